/*
 * Converts stored font and colour settings to Qt fonts and colours, replaces font families that
 * are not installed with installed look-alikes, and offers a modal font dialog. chooseFont runs
 * the dialog on the caller's choice and writes back only on acceptance, unless setFontChooser has
 * installed a function that answers instead. Inside the dialog every control change calls
 * updateSample, which rebuilds the choice from the controls and redraws the sample text with it.
 */
#include "FontChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// When set, chooseFont calls this instead of showing the dialog; setting an empty function brings
// the dialog back.
std::function<bool(FontChoice &)> testChooser;

struct NamedColor
{
    const char *name;
    QRgb rgb;
};

// The sixteen colours such a font dialog offers.
const NamedColor namedColors[] = {
    {"Juoda", 0x000000},          {"Kaštoninė", 0x800000},
    {"Žalia", 0x008000},          {"Alyvuogių", 0x808000},
    {"Tamsiai mėlyna", 0x000080}, {"Purpurinė", 0x800080},
    {"Žalsvai mėlyna", 0x008080}, {"Pilka", 0x808080},
    {"Sidabrinė", 0xC0C0C0},      {"Raudona", 0xFF0000},
    {"Salotinė", 0x00FF00},       {"Geltona", 0xFFFF00},
    {"Mėlyna", 0x0000FF},         {"Rausvai violetinė", 0xFF00FF},
    {"Žydra", 0x00FFFF},          {"Balta", 0xFFFFFF},
};

// A 16 by 12 colour chip with a one-pixel black frame on its outermost pixels, used as a colour
// item's icon.
QIcon swatch(const QColor &c)
{
    QPixmap p(16, 12);
    p.fill(c);
    QPainter painter(&p);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 15, 11);
    return QIcon(p);
}

} // namespace

QColor colorFromSetting(int value)
{
    // Settings keep red in the lowest byte, then green, then blue; bits above the third byte are
    // ignored. Example: 0x000080 gives red 128, green 0, blue 0.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int settingFromColor(const QColor &color)
{
    // The inverse of colorFromSetting: QColor(0x800000), which is red 128, becomes 0x000080.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QString localFontFamily(const QString &face)
{
    // The installed families, listed once. Asking the font system for a family that is not installed
    // makes it search fallbacks on every use, which costs more than the rest of a window's start.
    static const QStringList installed = QFontDatabase::families();
    auto has = [](const QString &family) { return installed.contains(family, Qt::CaseInsensitive); };
    if (face.isEmpty() || has(face))
        return face;
    static const QList<QPair<QString, QStringList>> equivalents = {
        {QStringLiteral("times"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
        {QStringLiteral("courier"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
        {QStringLiteral("arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("helvetica"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("sans serif"), {QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("tahoma"), {QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("verdana"), {QStringLiteral("DejaVu Sans")}},
    };
    // Stems are searched as substrings of the lowercased name in table order, and the first
    // installed family of a matching stem wins: "Times New Roman" contains "times" and gets
    // Liberation Serif, or DejaVu Serif when only that is installed. A name matching no stem, or
    // whose listed families are all missing, comes back unchanged.
    const QString lower = face.toLower();
    for (const auto &[stem, families] : equivalents)
        if (lower.contains(stem))
            for (const QString &family : families)
                if (has(family))
                    return family;
    return face;
}

QFont windowFont(const FontSettings &settings, const QFont &base)
{
    QFont font = base;
    // Only the face and a positive size come from the settings; effects are always cleared, so a
    // window font is never bold, italic, underlined or struck out, whatever the base had.
    if (!settings.face.isEmpty())
        font.setFamily(localFontFamily(settings.face));
    if (settings.size > 0)
        font.setPointSize(settings.size);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

TFontDialog::TFontDialog(const FontChoice &initial, QWidget *parent)
    : QDialog(parent), m_face(new QFontComboBox(this)), m_size(new QSpinBox(this)),
      m_color(new QComboBox(this)), m_bold(new QCheckBox(QStringLiteral("Pusjuodis"), this)),
      m_italic(new QCheckBox(QStringLiteral("Kursyvas"), this)),
      m_underline(new QCheckBox(QStringLiteral("Pabrauktas"), this)),
      m_strike(new QCheckBox(QStringLiteral("Perbrauktas"), this)), m_sample(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Šriftas"));
    m_face->setFontFilters(QFontComboBox::ScalableFonts);
    if (!initial.face.isEmpty())
        m_face->setCurrentFont(QFont(initial.face));
    // QSpinBox clamps its value, so a stored size outside 4 to 96 opens at the nearer limit.
    m_size->setRange(4, 96);
    m_size->setValue(initial.size);
    bool found = false;
    // Each item carries its colour in setting form as its data, which choice() reads back; the
    // chip is made from the same value.
    for (const NamedColor &c : namedColors) {
        m_color->addItem(swatch(QColor(c.rgb)), QString::fromUtf8(c.name), settingFromColor(QColor(c.rgb)));
        if (settingFromColor(QColor(c.rgb)) == initial.color) {
            m_color->setCurrentIndex(m_color->count() - 1);
            found = true;
        }
    }
    // A stored colour outside the sixteen is kept as an extra item "Kita", so accepting without
    // touching the colour returns it unchanged.
    if (!found) {
        m_color->addItem(swatch(colorFromSetting(initial.color)), QStringLiteral("Kita"), initial.color);
        m_color->setCurrentIndex(m_color->count() - 1);
    }
    m_bold->setChecked(initial.bold);
    m_italic->setChecked(initial.italic);
    m_underline->setChecked(initial.underline);
    m_strike->setChecked(initial.strikeOut);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Šriftas:"), m_face);
    form->addRow(QStringLiteral("Dydis:"), m_size);
    form->addRow(QStringLiteral("Spalva:"), m_color);
    auto *effects = new QGroupBox(QStringLiteral("Efektai"), this);
    auto *effectsLayout = new QHBoxLayout(effects);
    for (QCheckBox *b : {m_bold, m_italic, m_underline, m_strike})
        effectsLayout->addWidget(b);
    auto *sampleBox = new QGroupBox(QStringLiteral("Pavyzdys"), this);
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    m_sample->setText(QStringLiteral("AaĄąČčĘęŽž"));
    m_sample->setMinimumHeight(60);
    m_sample->setAlignment(Qt::AlignCenter);
    sampleLayout->addWidget(m_sample);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Gerai"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Atsisakyti"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(effects);
    layout->addWidget(sampleBox);
    layout->addWidget(buttons);

    // These are connected only after the controls hold the initial values, so setting them up
    // triggers no redraw; the explicit call below draws the first sample.
    connect(m_face, &QFontComboBox::currentFontChanged, this, &TFontDialog::updateSample);
    connect(m_size, &QSpinBox::valueChanged, this, &TFontDialog::updateSample);
    connect(m_color, &QComboBox::currentIndexChanged, this, &TFontDialog::updateSample);
    for (QCheckBox *b : {m_bold, m_italic, m_underline, m_strike})
        connect(b, &QCheckBox::toggled, this, &TFontDialog::updateSample);
    updateSample();
}

FontChoice TFontDialog::choice() const
{
    FontChoice c;
    c.face = m_face->currentFont().family();
    c.size = m_size->value();
    c.color = m_color->currentData().toInt();
    c.bold = m_bold->isChecked();
    c.italic = m_italic->isChecked();
    c.underline = m_underline->isChecked();
    c.strikeOut = m_strike->isChecked();
    return c;
}

void TFontDialog::updateSample()
{
    const FontChoice c = choice();
    // The sample shows the chosen face, size, effects and colour together; the colour goes through
    // the label's WindowText palette role.
    QFont f(c.face, c.size);
    f.setBold(c.bold);
    f.setItalic(c.italic);
    f.setUnderline(c.underline);
    f.setStrikeOut(c.strikeOut);
    m_sample->setFont(f);
    QPalette p = m_sample->palette();
    p.setColor(QPalette::WindowText, colorFromSetting(c.color));
    m_sample->setPalette(p);
}

bool chooseFont(QWidget *parent, FontChoice &choice)
{
    // A test function gets the caller's choice directly and its answer is returned; no dialog is
    // built.
    if (testChooser)
        return testChooser(choice);
    TFontDialog dialog(choice, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's choice is replaced only on acceptance; on cancel it stays as it was.
    choice = dialog.choice();
    return true;
}

void setFontChooser(std::function<bool(FontChoice &)> chooser)
{
    testChooser = std::move(chooser);
}
