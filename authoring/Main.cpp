/*
 * Builds the authoring program's main window in code: a toolbar of picture buttons, the menu tree
 * on the left, the element fields and exercise group on the right, and a status line showing each
 * widget's hint. The constructor first takes the installation lock. Only when it gets the lock
 * does it finish an interrupted group write and start the table reads. It then builds the widgets
 * and ends with FormCreate. Toolbar buttons, shortcuts and the pop-up menu lead to shared Click
 * handlers, and the destructor stores an unconfirmed hint before FormDestroy.
 */
#include "Main.h"

#include "Apie.h"
#include "AppError.h"
#include "AuthoringTexts.h"
#include "ControlTexts.h"
#include "EditorTexts.h"
#include "Encoding.h"
#include "FontChooser.h"
#include "Help.h"
#include "Messages.h"
#include "Picture.h"
#include "Pranes.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The window's starting and smallest client size in pixels. The toolbar and status line heights
// are fixed, and ButtonSize is the side of each square tool button.
constexpr int ClientWidth = 631, ClientHeight = 454;
constexpr int ToolbarHeight = 35, StatusHeight = 23, ButtonSize = 25;

// Sets the same text as tooltip and status tip; the status tip reaches the status line through
// TMainForm::event.
void setHint(QWidget *w, const QString &hint)
{
    w->setToolTip(hint);
    w->setStatusTip(hint);
}

} // namespace

// KlausDlg is built in the initialiser list, before the body runs, because makeExerciseEditors
// later keeps a reference to it.
TMainForm::TMainForm(QWidget *parent) : QWidget(parent), KlausDlg(new TKlausDlg(this))
{
    // The installation is ours before any file of it is read: another Rimvela may still be writing.
    m_lockProblem = lockInstallation();
    // With the lock refused, neither the group write nor the table reads run, so no file is
    // touched; m_lockProblem keeps the reason.
    if (m_lockProblem.isEmpty()) {
        // A group of tables whose writing a crash interrupted is finished before any of them is read.
        try {
            completeStoreGroupWrite();
        } catch (const AppError &e) {
            m_startProblem = e.message();
        }
        // Runs even when completeStoreGroupWrite threw; that failure is only recorded in
        // m_startProblem and not passed out of the constructor.
        startTableReads();
    }
    m_editors = makeExerciseEditors(*KlausDlg, this);
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(AuthoringTexts::AppTitle);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // This bold font is inherited by child widgets that set none; the tree and the status line set
    // a plain one of their own.
    QFont font(localFontFamily(QStringLiteral("MS Sans Serif")), 8);
    font.setBold(true);
    setFont(font);
    // It opens at its classic size, which is also the smallest; the tree and the exercise list take
    // whatever more the teacher gives it.
    setMinimumSize(ClientWidth, ClientHeight);
    resize(ClientWidth, ClientHeight);

    auto *toolbar = new QFrame;
    toolbar->setObjectName(QStringLiteral("Toolbar"));
    toolbar->setFixedHeight(ToolbarHeight);
    toolbar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    createToolbar(toolbar);

    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(createElementGroup());
    ExerciseGroup = createExerciseGroup();
    QSizePolicy keepPlace = ExerciseGroup->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true); // the element group stays where it is
    ExerciseGroup->setSizePolicy(keepPlace);
    // Stretch 1 gives the exercise group all extra height, since the element group has a fixed
    // height.
    right->addWidget(ExerciseGroup, 1);
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(4, 4, 4, 4);
    middle->setSpacing(4);
    // Both columns have stretch 1, so extra width is split evenly between the tree and the fields.
    middle->addWidget(createMenuGroup(), 1);
    middle->addLayout(right, 1);

    StatusLine = new QLabel;
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setFixedHeight(StatusHeight);
    StatusLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StatusLine->setFont(QFont(localFontFamily(QStringLiteral("MS Sans Serif")), 8));
    StatusLine->setMargin(2);

    // Toolbar and status line keep their fixed heights; only the middle row grows with the window.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addLayout(middle, 1);
    layout->addWidget(StatusLine);

    createPopupMenu();
    // FormCreate runs last, after every widget and the pop-up menu exist.
    FormCreate();
}

TMainForm::~TMainForm()
{
    // A hint typed but not confirmed is kept, here, while the window is whole: the field's own signal
    // would come only while its parent is half destroyed.
    disconnect(HintEdit, nullptr, this, nullptr);
    // Skipped when the start or the password was refused; FormDestroy runs either way.
    if (!m_startRefused && !m_passwordRefused)
        storeElementField(QStringLiteral("Hint"), HintEdit->text());
    FormDestroy();
}

// Loads the icon from the resources by the picture's base name plus ".bmp" and passes it through
// withWhiteTransparent. The button takes no focus, so clicking it leaves focus in the caption
// field or the tree.
QToolButton *TMainForm::toolButton(QWidget *bar, const char *name, const char *picture, const QString &hint)
{
    auto *b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(ButtonSize, ButtonSize);
    b->setIconSize(QSize(20, 20));
    b->setIcon(QIcon(withWhiteTransparent(
        QPixmap(QStringLiteral(":/authoring-pictures/%1.bmp").arg(QString::fromLatin1(picture))))));
    b->setFocusPolicy(Qt::NoFocus);
    setHint(b, hint);
    b->setAccessibleName(hint); // a picture alone says nothing to a screen reader
    return b;
}

// Buttons are created, connected, then laid out in groups divided by 12-pixel gaps. The stretch
// pushes About, Help and Exit to the right edge.
void TMainForm::createToolbar(QWidget *bar)
{
    using namespace AuthoringTexts;
    SpeedButton1 = toolButton(bar, "SpeedButton1", "skaityti", HintReadMenu);
    SpeedButton2 = toolButton(bar, "SpeedButton2", "irasyti", HintWriteMenu);
    IVirsuButton = toolButton(bar, "IVirsuButton", "aukstyn", HintUp);
    IApaciaButton = toolButton(bar, "IApaciaButton", "zemyn", HintDown);
    TrintiButton = toolButton(bar, "TrintiButton", "trinti", HintDelete);
    SpeedButton3 = toolButton(bar, "SpeedButton3", "isplesti", HintExpand);
    SpeedButton4 = toolButton(bar, "SpeedButton4", "sutraukti", HintCollapse);
    SpeedButton5 = toolButton(bar, "SpeedButton5", "isplesti_visus", HintExpandAll);
    SpeedButton6 = toolButton(bar, "SpeedButton6", "sutraukti_visus", HintCollapseAll);
    SearchButton = toolButton(bar, "SearchButton", "ieskoti", HintSearch);
    ExportButton = toolButton(bar, "ExportButton", "eksportuoti", HintExport);
    ImportButton = toolButton(bar, "ImportButton", "importuoti", HintImport);
    SpeedButton10 = toolButton(bar, "SpeedButton10", "apie_mygtukas", HintAbout);
    SpeedButton9 = toolButton(bar, "SpeedButton9", "pagalba", HintHelp);
    SpeedButton8 = toolButton(bar, "SpeedButton8", "baigti", HintExit);

    connect(SpeedButton1, &QToolButton::clicked, this, &TMainForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TMainForm::SpeedButton2Click);
    connect(IVirsuButton, &QToolButton::clicked, this, &TMainForm::IVirsuButtonClick);
    connect(IApaciaButton, &QToolButton::clicked, this, &TMainForm::IApaciaButtonClick);
    connect(TrintiButton, &QToolButton::clicked, this, &TMainForm::TrintiButtonClick);
    connect(SpeedButton3, &QToolButton::clicked, this, &TMainForm::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TMainForm::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TMainForm::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TMainForm::SpeedButton6Click);
    // Shares Meniuelementopaieka1Click with the Ctrl+P action made in createPopupMenu.
    connect(SearchButton, &QToolButton::clicked, this, &TMainForm::Meniuelementopaieka1Click);
    connect(ExportButton, &QToolButton::clicked, this, &TMainForm::EksportuotiClick);
    connect(ImportButton, &QToolButton::clicked, this, &TMainForm::ImportuotiClick);
    connect(SpeedButton10, &QToolButton::clicked, this, &TMainForm::Apie1Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TMainForm::SpeedButton9Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &TMainForm::Baigtidarb1Click);

    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(1);
    row->addWidget(SpeedButton1);
    row->addWidget(SpeedButton2);
    row->addSpacing(12);
    row->addWidget(IVirsuButton);
    row->addWidget(IApaciaButton);
    row->addWidget(TrintiButton);
    row->addSpacing(12);
    row->addWidget(SpeedButton3);
    row->addWidget(SpeedButton4);
    row->addWidget(SpeedButton5);
    row->addWidget(SpeedButton6);
    row->addSpacing(12);
    row->addWidget(SearchButton);
    row->addSpacing(12);
    row->addWidget(ExportButton);
    row->addWidget(ImportButton);
    row->addStretch();
    row->addWidget(SpeedButton10);
    row->addWidget(SpeedButton9);
    row->addSpacing(12);
    row->addWidget(SpeedButton8);
}

QWidget *TMainForm::createMenuGroup()
{
    MenuGroup = new QGroupBox(AuthoringTexts::MenuGroup);
    MenuGroup->setObjectName(QStringLiteral("MenuGroup"));
    MeniuOutline = new QTreeWidget;
    MeniuOutline->setObjectName(QStringLiteral("MeniuOutline"));
    MeniuOutline->setHeaderHidden(true);
    MeniuOutline->setHeaderLabel(AuthoringTexts::MenuGroup); // read out, though not shown
    MeniuOutline->setAccessibleName(AuthoringTexts::MenuGroup);
    MeniuOutline->setColumnCount(1);
    MeniuOutline->setUniformRowHeights(true);
    MeniuOutline->setSelectionMode(QAbstractItemView::SingleSelection);
    MeniuOutline->setFont(QFont(localFontFamily(QStringLiteral("MS Sans Serif")), 8));
    // Forces every row to 16 pixels; with uniform row heights set, the view measures only one row.
    MeniuOutline->setStyleSheet(QStringLiteral("QTreeView::item { height: 16px; }"));
    setHint(MeniuOutline, AuthoringTexts::HintTree);
    connect(MeniuOutline, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { treeCurrentChanged(current); });
    // Filters on the viewport, where the tree's mouse events arrive, so this window sees them
    // before the tree does.
    MeniuOutline->viewport()->installEventFilter(this);
    connect(MeniuOutline, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { treeItemClicked(item); });
    // Each item's id is kept in UserRole of column 0. An expansion made while m_showingOutline is
    // true is not copied into m_outline.
    connect(MeniuOutline, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        if (!m_showingOutline)
            m_outline.setExpanded(item->data(0, Qt::UserRole).toInt(), true);
    });
    connect(MeniuOutline, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        if (!m_showingOutline)
            m_outline.setExpanded(item->data(0, Qt::UserRole).toInt(), false);
    });
    auto *layout = new QVBoxLayout(MenuGroup);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(MeniuOutline);
    return MenuGroup;
}

QWidget *TMainForm::createElementGroup()
{
    using namespace AuthoringTexts;
    ElementGroup = new QGroupBox(AuthoringTexts::ElementGroup);
    ElementGroup->setObjectName(QStringLiteral("ElementGroup"));
    // The fixed height and minimum width keep the group's size whatever the window's size.
    ElementGroup->setFixedHeight(150);
    ElementGroup->setMinimumWidth(330);
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    setHint(Edit1, HintCaption);
    IdNm = new QLineEdit;
    IdNm->setObjectName(QStringLiteral("IdNm"));
    IdNm->setReadOnly(true);
    IdNm->setFixedWidth(70);
    setHint(IdNm, HintNumber);
    BitBtn3 = new QPushButton(Rename);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    setHint(BitBtn3, HintRename);
    NaujasElementasBtn = new QPushButton(NewElement);
    NaujasElementasBtn->setObjectName(QStringLiteral("NaujasElementasBtn"));
    setHint(NaujasElementasBtn, HintNewElement);
    NaujasKatalogasBtn = new QPushButton(NewCatalog);
    NaujasKatalogasBtn->setObjectName(QStringLiteral("NaujasKatalogasBtn"));
    setHint(NaujasKatalogasBtn, HintNewCatalog);
    // A character the menu file cannot hold is refused as it is typed (or pasted), as in the editors.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString &text) {
        // On refusal the field goes back to m_typedCaption, the last text that fitted, and bad
        // receives a refused character for the message.
        char32_t bad = 0;
        if (fitsWindows1257(text, &bad)) {
            m_typedCaption = text;
            return;
        }
        // The cursor moves back by as many characters as the edit added. Typing one letter at
        // position 4 leaves the cursor at 5 with text one longer, so it returns to 4. std::max
        // keeps the position from falling below 0.
        const int cursor = Edit1->cursorPosition() - int(text.size() - m_typedCaption.size());
        Edit1->setText(m_typedCaption);
        Edit1->setCursorPosition(std::max(0, cursor));
        showMessage(this, ControlTexts::badCharacter(AuthoringTexts::CaptionField, bad),
                    ControlTexts::RefusedTitle, MessageIcon::Warning);
    });
    // textChanged also fires for setText from code, so a caption the program shows becomes the
    // fallback too; text that does not fit is never taken.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (fitsWindows1257(text))
            m_typedCaption = text;
    });
    HintEdit = new QLineEdit;
    HintEdit->setObjectName(QStringLiteral("HintEdit"));
    setHint(HintEdit, HintHint);
    HintEdit->setAccessibleName(HintLabel);
    MatomasBox = new QCheckBox(Visible);
    MatomasBox->setObjectName(QStringLiteral("MatomasBox"));
    setHint(MatomasBox, HintVisible);
    PasiekiamasBox = new QCheckBox(Available);
    PasiekiamasBox->setObjectName(QStringLiteral("PasiekiamasBox"));
    setHint(PasiekiamasBox, HintAvailable);
    // Stores the hint when editing finishes on Enter or loss of focus. The destructor disconnects
    // this signal and stores the field itself.
    connect(HintEdit, &QLineEdit::editingFinished, this,
            [this] { storeElementField(QStringLiteral("Hint"), HintEdit->text()); });
    // clicked fires only for the user's clicks, not for setChecked, so filling the boxes from code
    // writes nothing back.
    connect(MatomasBox, &QCheckBox::clicked, this,
            [this](bool on) { storeElementField(QStringLiteral("Matomas"), on); });
    connect(PasiekiamasBox, &QCheckBox::clicked, this,
            [this](bool on) { storeElementField(QStringLiteral("Pasiekiamas"), on); });
    showElementFields(false);
    connect(BitBtn3, &QPushButton::clicked, this, &TMainForm::BitBtn3Click);
    connect(NaujasElementasBtn, &QPushButton::clicked, this, &TMainForm::NaujasElementasBtnClick);
    connect(NaujasKatalogasBtn, &QPushButton::clicked, this, &TMainForm::NaujasKatalogasBtnClick);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(CaptionLabel), 0, 0);
    fields->addWidget(new QLabel(NumberLabel), 0, 1);
    fields->addWidget(Edit1, 1, 0);
    fields->addWidget(IdNm, 1, 1);
    fields->addWidget(BitBtn3, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(NaujasElementasBtn);
    buttons->addWidget(NaujasKatalogasBtn);
    auto *layout = new QVBoxLayout(ElementGroup);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    auto *hintRow = new QHBoxLayout;
    hintRow->addWidget(new QLabel(HintLabel));
    hintRow->addWidget(HintEdit, 1);
    layout->addLayout(hintRow);
    auto *flags = new QHBoxLayout;
    flags->addWidget(MatomasBox);
    flags->addWidget(PasiekiamasBox);
    flags->addStretch(1);
    layout->addLayout(flags);
    return ElementGroup;
}

void TMainForm::createPopupMenu()
{
    // A right-click anywhere in the window emits customContextMenuRequested, which the last
    // connect here answers by popping the menu at the mapped point.
    setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    Pagalba1 = addHelpEntry(this, EditorHelpTopics::Teacher); // F1
    PopupMenu1->addAction(Pagalba1);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(AuthoringTexts::ExportEntry, this, &TMainForm::EksportuotiClick);
    PopupMenu1->addAction(AuthoringTexts::ImportEntry, this, &TMainForm::ImportuotiClick);
    // Ctrl+P works in the whole window, but the entry is not shown in the pop-up menu.
    Meniuelementopaieka1 = new QAction(AuthoringTexts::SearchEntry, this);
    Meniuelementopaieka1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // WindowShortcut lets the key fire whenever this window is active, although the action sits on
    // no button or menu.
    Meniuelementopaieka1->setShortcutContext(Qt::WindowShortcut);
    connect(Meniuelementopaieka1, &QAction::triggered, this, &TMainForm::Meniuelementopaieka1Click);
    addAction(Meniuelementopaieka1);
    // Keys for the work done most: F2 to the caption, Enter there renames ("Keisti"), Delete in the tree
    // deletes the item (after the usual question), Ctrl+S writes the menu.
    auto *toCaption = new QAction(this);
    toCaption->setShortcut(QKeySequence(Qt::Key_F2));
    connect(toCaption, &QAction::triggered, this, [this] {
        Edit1->setFocus(Qt::ShortcutFocusReason);
        Edit1->selectAll();
    });
    addAction(toCaption);
    auto *findAgain = new QAction(this);
    findAgain->setShortcut(QKeySequence(Qt::Key_F3));
    connect(findAgain, &QAction::triggered, this, &TMainForm::findNextClick);
    addAction(findAgain);
    auto *writeMenu = new QAction(this);
    writeMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(writeMenu, &QAction::triggered, this, &TMainForm::SpeedButton2Click);
    addAction(writeMenu);
    // Parented to the tree and added to the tree's own actions, so together with WidgetShortcut
    // the key acts only while the tree has focus.
    auto *deleteItem = new QAction(MeniuOutline);
    deleteItem->setShortcut(QKeySequence(Qt::Key_Delete));
    deleteItem->setShortcutContext(Qt::WidgetShortcut); // in the caption field Delete deletes letters
    connect(deleteItem, &QAction::triggered, this, &TMainForm::TrintiButtonClick);
    MeniuOutline->addAction(deleteItem);
    // Enter in the caption field runs the same handler as the rename button.
    connect(Edit1, &QLineEdit::returnPressed, this, &TMainForm::BitBtn3Click);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(mapToGlobal(at)); });
}

// Status tips from child widgets arrive here as StatusTip events and are shown in the status line.
// Returning true accepts them, so they go no further up.
bool TMainForm::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QWidget::event(event);
}

void TMainForm::ShowHint(const QString &hint)
{
    StatusLine->setText(hint);
}

// Returns what the status line shows now, which is the last hint set through ShowHint.
QString TMainForm::statusText() const
{
    return StatusLine->text();
}

void TMainForm::Pagalba1Click()
{
    openHelp(this, EditorHelpTopics::Teacher);
}

// Opens the same Teacher help topic as Pagalba1Click.
void TMainForm::SpeedButton9Click()
{
    openHelp(this, EditorHelpTopics::Teacher);
}

void TMainForm::Apie1Click()
{
    // The dialog lives on the stack, and exec blocks until it closes.
    TAboutBox about(this);
    about.exec();
}

void TMainForm::Baigtidarb1Click()
{
    // close runs only when runReported returns true for the SaveAllTables call; otherwise the
    // window stays open.
    if (runReported(this, [this] { SaveAllTables(); }))
        close();
}
