#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

// What the page layouts measure text with. Windows give the real font metrics; tests give fixed widths,
// so page breaks can be checked exactly.
struct TextStyle
{
    bool bold = false;
    int sizeDelta = 0; // points added to the base size
    bool operator==(const TextStyle &) const = default;
};

class TextMeasure
{
public:
    virtual ~TextMeasure() = default;
    virtual int width(const QString &text, TextStyle style) const = 0;
    // The height of a line of text in the style.
    virtual int height(TextStyle style) const = 0;
};

// Measures with a font and its bold / larger variants.
class FontMeasure : public TextMeasure
{
public:
    explicit FontMeasure(const QFont &base);
    int width(const QString &text, TextStyle style) const override;
    int height(TextStyle style) const override;
    QFont font(TextStyle style) const;

private:
    const QFontMetrics &metrics(TextStyle style) const;
    QFont m_base;
    QFontMetrics m_regular, m_bold, m_heading;
};
