#pragma once

#include "Settings.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <functional>

class QFontComboBox;
class QSpinBox;
class QComboBox;
class QCheckBox;
class QLabel;

// Colours of the settings file: red, green and blue in the low, middle and high byte.
QColor colorFromSetting(int value);
int settingFromColor(const QColor &color);

// A font family that is installed: the face itself when it is, else a local equivalent of a well-known
// family of the platform the stored settings come from ("Arial", "Times New Roman", "TimesLT",
// "MS Sans Serif", "Courier New" …), else the face unchanged (the font system then picks a fallback).
// Looking a missing family up is slow; this keeps start-up and window opening quick.
QString localFontFamily(const QString &face);

// The font of an exercise window's text from its settings: the face (an empty face keeps the base
// font's face), the size in points, plain style.
QFont windowFont(const FontSettings &settings, const QFont &base = QFont());

// The choice a font dialog returns. The style flags are offered to the user but callers may ignore them.
struct FontChoice
{
    QString face;
    int size = 10;
    int color = 0;
    bool bold = false, italic = false, underline = false, strikeOut = false;
};

// The font dialog: face (only fonts that exist), size, colour and effects, with a sample.
class TFontDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TFontDialog(const FontChoice &initial, QWidget *parent = nullptr);
    FontChoice choice() const;

private:
    void updateSample();
    QFontComboBox *m_face;
    QSpinBox *m_size;
    QComboBox *m_color;
    QCheckBox *m_bold, *m_italic, *m_underline, *m_strike;
    QLabel *m_sample;
};

// Shows the font dialog; false when cancelled. Tests put their own chooser in (setFontChooser).
bool chooseFont(QWidget *parent, FontChoice &choice);
void setFontChooser(std::function<bool(FontChoice &)> chooser);
