/*
 * Builds the player's main window: a fixed-size client area with a sunken picture panel above a
 * white status line that holds a label and a clock refreshed each second. At construction,
 * FormCreate loads the menu and movable tables. BuildMenu then turns the menu file's indented
 * lines into a tree of nodes and then into actions, and ApplyAppearance takes the status font and
 * background picture from the settings file. Every node gets a fresh 16-bit command identifier,
 * and m_commandTable maps the identifiers of nodes that name a menu element to that element's Id.
 * A chosen command reaches RunMenuCommand, which runs each line of the element's command list as
 * an exercise window and then grades the counted answers.
 */
#include "Main.h"

#include "Apiedlg.h"
#include "AppError.h"
#include "DataMessages.h"
#include "ExerciseRunner.h"
#include "FontChooser.h"
#include "Grading.h"
#include "Help.h"
#include "Ivert.h"
#include "Konstant.h"
#include "MenuFile.h"
#include "Messages.h"
#include "Picture.h"
#include "PlayerTexts.h"
#include "Prognust.h"
#include "Settings.h"
#include "Store.h"
#include "WindowFrame.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>
#include <memory>
#include <vector>

namespace {

const QColor Maroon(0x80, 0x00, 0x00);
const QColor Navy(0x00, 0x00, 0x80);

// A node of the menu bar while it is read from the menu file.
struct MenuNode
{
    QString caption;
    QString hint;
    bool visible = true;
    bool enabled = true;
    quint16 commandId = 0;
    std::vector<std::unique_ptr<MenuNode>> children;
};

void setLabelColors(QWidget *w, const QColor &background, const QColor &text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

TPagrindineForma::TPagrindineForma(QWidget *parent)
    : QMainWindow(parent), Panel1(new QFrame), Image1(new QLabel), StatusLine(new QFrame),
      m_statusLabel(new QLabel), LaikasPanel(new QLabel), TimerLaikas(new QTimer(this))
{
    setWindowTitle(PlayerTexts::AppTitle);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    QFont font(localFontFamily(QStringLiteral("Arial")), 8);
    setFont(font);
    setLabelColors(this, Maroon, Navy);

    auto *client = new QWidget;
    // The client's fixed 600×506 size, together with the fixed size constraint set at the end of
    // the constructor, decides the window's size; the menu bar is added on top of it.
    client->setFixedSize(600, 506);
    setLabelColors(client, Maroon, Navy);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setParent(Panel1);
    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    panelLayout->addWidget(Image1);
    // With Ignored size policies, the picture's size never grows the panel; a larger background is
    // shown cut off at the panel's top-left corner.
    Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    StatusLine->setFixedHeight(22);
    StatusLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLabelColors(StatusLine, Qt::white, Qt::white);
    m_statusLabel->setText(PlayerTexts::StatusText);
    m_statusLabel->setFont(font);
    setLabelColors(m_statusLabel, Qt::white, Qt::white);
    LaikasPanel->setFixedWidth(148);
    LaikasPanel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LaikasPanel->setFont(font);
    // Mouse clicks on the clock pass through to the status line beneath it.
    LaikasPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    setLabelColors(LaikasPanel, Qt::white, Maroon);
    auto *statusLayout = new QHBoxLayout(StatusLine);
    statusLayout->setContentsMargins(4, 1, 4, 1);
    statusLayout->addWidget(m_statusLabel, 1);
    statusLayout->addWidget(LaikasPanel);

    auto *clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    clientLayout->addWidget(Panel1, 1);
    clientLayout->addWidget(StatusLine);
    setCentralWidget(client);

    // The menu bar keeps the system's look and menu font, not the window's colours and 8-point font.
    QPalette systemPalette = QApplication::palette();
    systemPalette.setResolveMask(~QPalette::ResolveMask(0)); // all roles set here, none taken from the window
    menuBar()->setPalette(systemPalette);
    menuBar()->setFont(QApplication::font());
    menuBar()->setAutoFillBackground(true);
    setAccessibleDescription(PlayerTexts::MainWindowDescription);
    menuBar()->setAccessibleName(PlayerTexts::MenuBarName);
    Image1->setAccessibleName(PlayerTexts::BackgroundName);
    StatusLine->setAccessibleName(PlayerTexts::StatusName);
    LaikasPanel->setAccessibleName(PlayerTexts::ClockName);
    // The program menu must exist before the next lines add Turinys1 to the panel and the window.
    createProgramMenu();
    // The pop-up menu of the window: help at its contents page.
    Panel1->setContextMenuPolicy(Qt::ActionsContextMenu);
    Panel1->addAction(Turinys1);
    // The help action is also added to the window itself, so its window-context F1 shortcut works
    // even when the program menu never joins the bar.
    addAction(Turinys1);

    // The clock label stays empty until the first tick, one second after start, because nothing
    // sets it earlier.
    TimerLaikas->setInterval(1000);
    connect(TimerLaikas, &QTimer::timeout, this, &TPagrindineForma::TimerLaikasTimer);
    TimerLaikas->start();

    // FormCreate fills the menu bar and the background, so it runs after all widgets exist; the
    // size is fixed only afterwards, once the bar has its final content.
    FormCreate();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centreOnScreen(this);
}

TPagrindineForma::~TPagrindineForma()
{
    // FormDestroy: the tables are closed; nothing is written.
    MenuTable.close();
    NesTable.close();
}

void TPagrindineForma::createProgramMenu()
{
    // Programa1 is parented to the window, so it is deleted with the window even when BuildMenu
    // never adds it to the bar.
    Programa1 = new QMenu(PlayerTexts::ProgramMenu, this);
    Apie1 = Programa1->addAction(PlayerTexts::About, this, &TPagrindineForma::Apie1Click);
    Turinys1 = Programa1->addAction(PlayerTexts::Help, this, &TPagrindineForma::Turinys1Click);
    Turinys1->setShortcut(QKeySequence(Qt::Key_F1));
    Turinys1->setShortcutContext(Qt::WindowShortcut);
    Programa1->addSeparator();
    Programosnustatymai1 =
        Programa1->addAction(PlayerTexts::Settings, this, &TPagrindineForma::Programosnustatymai1Click);
    Programosnustatymai1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Programa1->addSeparator();
    // The Quit action's field is Baigtidarb2, but its slot is Baigtidarb1Click.
    Baigtidarb2 = Programa1->addAction(PlayerTexts::Quit, this, &TPagrindineForma::Baigtidarb1Click);
    Baigtidarb2->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
}

QAction *TPagrindineForma::programMenuAction() const
{
    return Programa1->menuAction();
}

void TPagrindineForma::FormCreate()
{
    setHelpFilePath(InstallDir + QStringLiteral("Pagalba/pagalba.hlp"));
    // m_commandCount restarts at zero, so addCommandEntry fills the table from its first slot.
    m_commandCount = 0;
    const bool loaded = runReported(this, [this] {
        loadStoreTable(MenuTable, StoreTable::Menu);
        loadStoreTable(NesTable, StoreTable::Movable);
    });
    // runReported gives false when the loading threw and the error was reported; in that case
    // neither the menu nor the background is built.
    if (!loaded)
        return; // no menu, no background; the window still opens
    // When the menu file fails to parse, ApplyAppearance is skipped: the status line keeps its
    // 8-point Arial and the panel shows no background.
    if (!BuildMenu())
        return;
    ApplyAppearance();
}

void TPagrindineForma::addCommandEntry(int menuElementId, quint16 commandId)
{
    // With CommandCapacity 3000, the 3001st linked element throws; inside BuildMenu this stops
    // parsing, but nodes read before it are still shown.
    if (m_commandCount >= CommandCapacity)
        throw AppError(PlayerTexts::tooManyMenuElements(CommandCapacity));
    m_commandTable[size_t(m_commandCount)] = {menuElementId, commandId};
    ++m_commandCount;
}

bool TPagrindineForma::BuildMenu()
{
    QStringList lines;
    try {
        // A missing menu file returns true before the merge at the end, so the bar gets neither
        // file menus nor the program menu, but ApplyAppearance still runs.
        lines = readMenuFileLines(MenuFile);
    } catch (const AppError &) {
        showMessage(this, PlayerTexts::NoMenuFile, QString());
        return true; // the menu bar stays empty; the rest of the start goes on
    }

    std::vector<std::unique_ptr<MenuNode>> bar;
    // A command's identifier is its action's data. Each menu (and the bar) reports the commands it
    // holds with one connection, instead of one per command.
    auto reportCommands = [this](auto *container) {
        connect(container, &std::remove_pointer_t<decltype(container)>::triggered, this,
                [this, container](QAction *action) {
                    if (action->data().isValid() && container->actions().contains(action))
                        RunMenuCommand(quint16(action->data().toUInt()));
                });
    };
    reportCommands(menuBar());
    // A generic lambda cannot name itself, so it receives itself as self. A submenu's children are
    // built and connected before the submenu is added to its parent.
    auto materialize = [&](auto &self, MenuNode &node, QWidget *parent) -> void {
        QAction *action;
        if (node.children.empty()) {
            action = new QAction(node.caption, parent);
            action->setData(node.commandId);
        } else {
            auto *menu = new QMenu(node.caption, parent);
            menu->setToolTipsVisible(true);
            for (auto &child : node.children)
                self(self, *child, menu);
            reportCommands(menu);
            action = menu->menuAction();
        }
        if (!node.visible)
            action->setVisible(false);
        if (!node.enabled)
            action->setEnabled(false);
        if (!node.hint.isEmpty())
            action->setToolTip(node.hint); // shown while the pointer rests on the item
        parent->addAction(action);
    };
    // finish runs even after a parse error, so every node read before the failing line still
    // appears on the bar.
    auto finish = [&] {
        for (auto &node : bar)
            materialize(materialize, *node, menuBar());
    };

    // The menu records by Id, read once (an empty flag counts as false).
    struct ElementRecord
    {
        bool visible, enabled;
        QString hint;
    };
    QHash<int, ElementRecord> records;
    // Field indices are looked up once, outside the loop over records.
    const int idField = MenuTable.field(QStringLiteral("Id")),
              shownField = MenuTable.field(QStringLiteral("Matomas")),
              enabledField = MenuTable.field(QStringLiteral("Pasiekiamas")),
              hintField = MenuTable.field(QStringLiteral("Hint"));
    // Ids are read as numbers and rounded. When two records share an Id, QHash::insert keeps the
    // later one.
    for (size_t i = 0; i < MenuTable.allRecords().size(); ++i)
        records.insert(qRound(MenuTable.valueAt(i, idField).toDouble()),
                       {MenuTable.valueAt(i, shownField).toBool(),
                        MenuTable.valueAt(i, enabledField).toBool(),
                        MenuTable.valueAt(i, hintField).toString()});

    bool complete = runReported(this, [&] {
        for (int n = 0; n < lines.size(); ++n) {
            if (lines[n].size() > MaxMenuLineLength)
                throw AppError(DataMessages::menuLineTooLong(n + 1, int(lines[n].size()), MaxMenuLineLength));
            // Every node takes a 16-bit command identifier; past the last one they would repeat, and an
            // element would run another element's exercises.
            if (m_nextCommandId == 0)
                throw AppError(PlayerTexts::tooManyMenuNodes(std::numeric_limits<quint16>::max()));
            const NodeLine line = ParseNodeLine(lines[n]);
            auto node = std::make_unique<MenuNode>();
            // Submenu nodes also use up an identifier, even though a submenu's action carries no
            // data and so never reports one.
            node->commandId = m_nextCommandId++;
            const NodeText text = ParseNodeText(line.text);
            // A node with Id 0 names no element: it stays visible and enabled, and it gets no
            // command entry.
            if (text.id != 0) {
                const auto record = records.constFind(text.id);
                if (record != records.constEnd()) {
                    node->visible = record->visible;
                    node->enabled = record->enabled;
                    node->hint = record->hint;
                } else {
                    node->enabled = false; // no record: nothing it could run
                }
                addCommandEntry(text.id, node->commandId);
            }
            node->caption = text.caption;
            if (line.depth == 0) {
                bar.push_back(std::move(node));
                continue;
            }
            // A node at depth d hangs under the last node at depth d−1, found by following last
            // children d−1 times from the bar's last node. For example, a depth-2 line goes under
            // the last child of the bar's last node. A first line that is indented, or a jump from
            // depth 0 to depth 2, finds no parent.
            MenuNode *parent = bar.empty() ? nullptr : bar.back().get();
            for (int step = 1; parent && step < line.depth; ++step)
                parent = parent->children.empty() ? nullptr : parent->children.back().get();
            if (!parent)
                throw AppError(PlayerTexts::brokenNesting(n + 1));
            parent->children.push_back(std::move(node));
        }
    });
    finish();
    if (!complete)
        return false;
    // The program menu goes last on the bar, and only when the whole file parsed.
    menuBar()->addMenu(Programa1);
    m_programMenuMerged = true;
    return true;
}

void TPagrindineForma::ApplyAppearance()
{
    runReported(this, [this] {
        // The settings file is read anew on each call, at start and after the settings dialog
        // closes.
        const Settings settings(SettingsFile);
        const QString background = settings.readString(
            SettingsKeys::BackgroundSection, SettingsKeys::BackgroundFile, SettingsKeys::BackgroundDefault);
        QFont font = m_statusLabel->font();
        font.setFamily(localFontFamily(settings.readString(
            SettingsKeys::StatusBarSection, SettingsKeys::FontName, SettingsKeys::StatusBarFontDefault)));
        const int size = saneFontSize(settings.readInteger(
            SettingsKeys::StatusBarSection, SettingsKeys::FontSize, SettingsKeys::StatusBarSizeDefault));
        // A size of zero or less leaves the label's current point size unchanged.
        if (size > 0)
            font.setPointSize(size);
        m_statusLabel->setFont(font);
        // The setting names a file without its extension, for example "Fonas2" gives TestsDir +
        // "Fonas2.bmp".
        Image1->setPixmap(loadPicture(TestsDir + background + QStringLiteral(".bmp")));
    });
}

void TPagrindineForma::TimerLaikasTimer()
{
    LaikasPanel->setText(m_clock().toString(QStringLiteral("HH:mm:ss")));
}

QString TPagrindineForma::clockText() const
{
    return LaikasPanel->text();
}
QString TPagrindineForma::statusText() const
{
    return m_statusLabel->text();
}
QFont TPagrindineForma::statusFont() const
{
    return m_statusLabel->font();
}

QPixmap TPagrindineForma::backgroundPicture() const
{
    return Image1->pixmap();
}

int TPagrindineForma::RunMenuCommand(quint16 commandId)
{
    // right and total add up over every line of the list, so the grade covers all of the element's
    // exercises together.
    int right = 0, total = 0;
    int elementId = 0;
    // Linear search over the filled entries only; the first match wins.
    for (int i = 0; i < m_commandCount; ++i) {
        if (m_commandTable[size_t(i)].commandId == commandId) {
            elementId = m_commandTable[size_t(i)].menuElementId;
            break;
        }
    }
    // 0 is returned for a node without an element, for a menu table that is not open after failed
    // loading, and for an Id with no record.
    if (elementId == 0 || !MenuTable.isOpen() || !MenuTable.findKey({elementId}))
        return 0;
    // Each line of the Komandos field names one window, for example "00001          Teorijos
    // langas".
    const QStringList lines = listLines(MenuTable.asText(QStringLiteral("Komandos")));
    // An error a window reports (a missing picture or table file) ends the command: no later line, no grade.
    const bool completed = runReported(this, [&] {
        for (const QString &text : lines)
            runListLine(ParseListLine(text), right, total);
    });
    // A grade is given only when every line ran and at least one answer was counted.
    if (completed && total != 0) {
        const int grade = gradeForPercent(gradePercent(right, total));
        // The sound starts before the window opens, because PlayGradeSound returns at once.
        PlayGradeSound(grade);
        // An evaluation error, such as a grade folder without pictures, is reported here; the
        // element Id is still returned.
        runReported(this, [&] { ShowEvaluation(grade, this); });
    }
    return elementId;
}

void TPagrindineForma::runListLine(const ListLine &line, int &right, int &total)
{
    const auto kind = kindFromName(line.kindName);
    if (kind) // any other text runs nothing
        runExerciseWindow(*kind, line.id, NesTable, this, right, total);
}

void TPagrindineForma::Turinys1Click()
{
    openHelp(this, HelpContents);
}

void TPagrindineForma::Programosnustatymai1Click()
{
    {
        // The dialog is scoped so that it is destroyed before ApplyAppearance rereads the file.
        // After a cancel, the file is unchanged, so the appearance stays as it was.
        TProgNustForm dialog(this);
        dialog.exec();
    }
    ApplyAppearance();
}

void TPagrindineForma::Apie1Click()
{
    // Errors raised while the about window picks or loads its picture are reported instead of
    // escaping the slot.
    runReported(this, [this] {
        TApie about(this);
        about.ShowRandomPicture();
    });
}

void TPagrindineForma::Baigtidarb1Click()
{
    close();
}
