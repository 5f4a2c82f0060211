/*
 * Builds the player's settings dialog, with a fonts tab holding one read-only row per exercise
 * font kind and a background tab with five radio buttons. FormCreate fills the rows and the chosen
 * background from the settings file. Each row's "Keisti" button opens the font chooser with the
 * row's face, size and colour, and writes the choice back into the row. Clicking a radio button
 * sets the background name. Nothing reaches the file until "Gerai", which writes every row and the
 * background and saves; the dialog is accepted only when that succeeds.
 */
#include "Prognust.h"

#include "AppError.h"
#include "FontChooser.h"
#include "Help.h"
#include "Konstant.h"
#include "Messages.h"
#include "PlayerTexts.h"
#include "WindowFrame.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct RowInfo
{
    FontKind kind;
    const char *label;
};
// The order here is the order of m_rows and of changeFont's rowIndex; the four entries match the
// array size and the build loop.
const RowInfo rowInfo[] = {
    {FontKind::Theory, "Teorijos lango šriftas"},
    {FontKind::Movable, "Kilnojamų žodžių pratimo\nšriftas"},
    {FontKind::Underline, "Pratimo su pabraukiamais/\nišbraukiamais  žodžiais šriftas"},
    {FontKind::Simple, "Paprasto pratimo šriftas"},
};

// Five captions, one per radio button; a caption's index is also the button's id in the group.
const char *backgroundCaptions[] = {"Pirmas piešinys", "Antras piešinys", "Trečias piešinys",
                                    "Ketvirtas piešinys", "Penktas piešinys"};

// Index 0 gives "Fonas1" and index 4 gives "Fonas5"; FormCreate matches the stored name against
// these, and BitBtn1Click writes it.
QString backgroundNameOf(int index)
{
    return QStringLiteral("Fonas%1").arg(index + 1);
}

} // namespace

TProgNustForm::TProgNustForm(QWidget *parent) : QDialog(parent), m_backgroundGroup(new QButtonGroup(this))
{
    setWindowTitle(PlayerTexts::SettingsCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont(localFontFamily(QStringLiteral("MS Sans Serif")), 8));
    setFixedSize(426, 281);

    auto *tabs = new QTabWidget(this);
    auto *fontsPage = new QWidget;
    auto *grid = new QGridLayout(fontsPage);
    grid->addWidget(new QLabel(QStringLiteral("Pavadinimas")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Dydis")), 0, 2);
    for (int i = 0; i < 4; ++i) {
        FontRow &r = m_rows[size_t(i)];
        r.kind = rowInfo[i].kind;
        r.face = new QLineEdit;
        // Read-only, so only changeFont can change a row; the size field keeps whatever text the
        // settings held.
        r.face->setReadOnly(true);
        r.size = new QLineEdit;
        r.size->setReadOnly(true);
        r.size->setFixedWidth(40);
        r.change = new QPushButton(QStringLiteral("Keisti"));
        grid->addWidget(new QLabel(QString::fromUtf8(rowInfo[i].label)), i + 1, 0);
        grid->addWidget(r.face, i + 1, 1);
        grid->addWidget(r.size, i + 1, 2);
        grid->addWidget(r.change, i + 1, 3);
        // i is captured by value, so each button changes its own row.
        connect(r.change, &QPushButton::clicked, this, [this, i] { changeFont(i); });
    }
    grid->setRowStretch(5, 1);
    tabs->addTab(fontsPage, QStringLiteral("Šriftai"));

    auto *backgroundPage = new QWidget;
    auto *group = new QGroupBox(QStringLiteral("Pasirinkite fono piešinio numerį"));
    auto *groupLayout = new QVBoxLayout(group);
    for (int i = 0; i < 5; ++i) {
        m_backgrounds[size_t(i)] = new QRadioButton(QString::fromUtf8(backgroundCaptions[i]));
        m_backgroundGroup->addButton(m_backgrounds[size_t(i)], i);
        groupLayout->addWidget(m_backgrounds[size_t(i)]);
        connect(m_backgrounds[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { m_background = backgroundNameOf(i); });
    }
    auto *backgroundLayout = new QVBoxLayout(backgroundPage);
    backgroundLayout->addWidget(group);
    backgroundLayout->addStretch();
    tabs->addTab(backgroundPage, QStringLiteral("Fono piešinys"));

    BitBtn1 = new QPushButton(QStringLiteral("Gerai"));
    BitBtn1->setToolTip(QStringLiteral("Įrašyti pakeitimus"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Atsisakyti"));
    BitBtn2->setToolTip(QStringLiteral("Atsisakyti pakeitimų"));
    BitBtn3 = new QPushButton(QStringLiteral("Pagalba"));
    connect(BitBtn1, &QPushButton::clicked, this, &TProgNustForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { openHelp(this, 2); });
    addHelpEntry(this, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);

    FormCreate();
    adjustSize();
    centreOnScreen(this);
}

void TProgNustForm::FormCreate()
{
    runReported(this, [this] {
        const Settings settings(SettingsFile);
        for (FontRow &r : m_rows) {
            const QString section = fontSection(r.kind);
            r.face->setText(settings.readString(section, SettingsKeys::FontName, QString()));
            // The size is read as text, with "10" when absent; the colour defaults to 0.
            r.size->setText(settings.readString(section, SettingsKeys::FontSize, QStringLiteral("10")));
            r.color = settings.readInteger(section, SettingsKeys::FontColor, 0);
        }
        // A stored name other than Fonas1 to Fonas5 checks no button, but it is kept and written
        // back unchanged on "Gerai".
        m_background = settings.readString(SettingsKeys::BackgroundSection, SettingsKeys::BackgroundFile,
                                           SettingsKeys::BackgroundDefault);
        for (int i = 0; i < 5; ++i)
            if (backgroundNameOf(i) == m_background)
                m_backgrounds[size_t(i)]->setChecked(true);
    });
}

void TProgNustForm::changeFont(int rowIndex)
{
    FontRow &r = m_rows[size_t(rowIndex)];
    runReported(this, [&] {
        bool ok = false;
        // The size must be a whole number: "12 " gives 12 after trimming, while "12pt" reports an
        // error and the chooser does not open.
        const int size = r.size->text().trimmed().toInt(&ok);
        if (!ok)
            throw AppError(PlayerTexts::notAWholeNumber(r.size->text()));
        FontChoice choice;
        choice.face = r.face->text();
        choice.size = size;
        choice.color = r.color;
        // When the chooser returns false, the row is left as it was.
        if (!chooseFont(this, choice))
            return;
        // Only face, size and colour are kept; a style chosen in the dialog is not.
        r.face->setText(choice.face);
        r.size->setText(QString::number(choice.size));
        r.color = choice.color;
    });
}

void TProgNustForm::BitBtn1Click()
{
    const bool written = runReported(this, [this] {
        Settings settings(SettingsFile);
        for (const FontRow &r : m_rows) {
            const QString section = fontSection(r.kind);
            settings.writeString(section, SettingsKeys::FontName, r.face->text());
            settings.writeString(section, SettingsKeys::FontSize, r.size->text());
            settings.writeInteger(section, SettingsKeys::FontColor, r.color);
        }
        settings.writeString(SettingsKeys::BackgroundSection, SettingsKeys::BackgroundFile, m_background);
        // Every row is written even if unchanged; saving is the step whose failure leaves
        // runReported false.
        settings.save();
    });
    if (written)
        accept(); // when the file could not be written the dialog stays open with the user's choices
}
