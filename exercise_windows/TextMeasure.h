#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <array>
#include <vector>

// The seven punctuation marks the exercise texts split off words: ! , - . : ; ?
inline bool isPunctuationMark(QChar c)
{
    switch (c.unicode()) {
    case '!':
    case ',':
    case '-':
    case '.':
    case ':':
    case ';':
    case '?':
        return true;
    default:
        return false;
    }
}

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

// Measures with a font and its bold / larger variants. The fonts are set up without kerning and
// shaping (the exercise texts are Lithuanian in a Latin script), so a word's width is the sum of its
// characters' advances: measured once per character and reused, which keeps laying out many pages
// quick. Windows draw with font() so that what is drawn has exactly the measured width.
class FontMeasure : public TextMeasure
{
public:
    explicit FontMeasure(const QFont &base);
    int width(const QString &text, TextStyle style) const override;
    int height(TextStyle style) const override;
    QFont font(TextStyle style) const;

private:
    struct Variant
    {
        QFont font;
        QFontMetricsF metrics;
        int height;
        mutable std::vector<qreal>
            advances; // by character code below CachedRange; negative: not yet measured
    };
    static constexpr int CachedRange = 0x250; // Latin, Latin-1 and Latin Extended-A/B: the Lithuanian letters
    const Variant &variant(TextStyle style) const;
    std::array<Variant, 3> m_variants; // regular, bold, heading (bold, 2 points larger)
};
