/*
 * Edits a simple exercise held in three linked tables: a window record (size and caption), its
 * questions, and the answers of the current question. FormCreate loads them and links them so that
 * the question table follows the window record and the answer table follows the current question.
 * The buttons add and delete questions and answers, numbering each new one after the last, and
 * Keisti re-spaces the answers' Y coordinates. InputState enables the question and answer fields
 * only when there is a record to edit. Any change in any table clears the markup notes, and
 * FormClose writes all three tables together.
 */
#include "Paprt.h"

#include "DataControls.h"
#include "EditorTexts.h"
#include "Messages.h"
#include "Pranes.h"
#include "Store.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

namespace {

// Builds a tool button with a standard icon from the parent's style, the hint as both tooltip and
// accessible name, and a fixed geometry; parent must not be null, because its style is read.
QToolButton *pictureButton(QWidget *parent, QStyle::StandardPixmap picture, const QString &hint,
                           const char *name, QRect geometry)
{
    auto *b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(picture));
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    return b;
}

// A raised panel; a height of 0 or less leaves the height free, which the bottom panel needs in
// order to stretch.
QFrame *panel(int height)
{
    auto *p = new QFrame;
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    if (height > 0)
        p->setFixedHeight(height);
    return p;
}

} // namespace

// Examples: "40" gives 40 and "-5" gives -5 straight from toInt; "12px" fails toInt, so the loop
// reads 1 and 2, stops at 'p' and gives 12; "x3" gives 0; "99999999999" fails toInt as too large
// and ends at 2147483647.
int leadingNumber(const QString &text)
{
    bool ok = false;
    const int whole = text.toInt(&ok);
    if (ok)
        return whole;
    qint64 n = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // Clamping at each step keeps n at or below INT_MAX, so n * 10 + 9 always fits in 64 bits
        // and the final cast to int is exact.
        n = std::min<qint64>(n * 10 + (c.unicode() - '0'), std::numeric_limits<int>::max());
    }
    return int(n);
}

TPaprTestKur::TPaprTestKur(TKlausDlg &ask, QWidget *parent)
    : ExerciseEditor(ask, EditorHelpTopics::Simple, parent), LangTable(QStringLiteral("TestLang")),
      KlausTable(QStringLiteral("PaprTest")), AtsakTable(QStringLiteral("PaprAtsa"))
{
    FormCreate();
    setWindowTitle(EditorTexts::SimpleCaption);
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(509, 469);

    // The top and middle panels have fixed heights of 65 and 140; the bottom panel takes all spare
    // height (stretch 1, at least 230), and the status line sits below it.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QFrame *top = panel(65), *middle = panel(140), *bottom = panel(0);
    top->setObjectName(QStringLiteral("Panel1"));
    middle->setObjectName(QStringLiteral("Panel2"));
    bottom->setObjectName(QStringLiteral("Panel3"));
    layout->addWidget(top);
    layout->addWidget(middle);
    layout->addWidget(bottom, 1);
    layout->addWidget(makeStatusLine());
    bottom->setMinimumHeight(230);
    buildTop(top);
    buildQuestion(middle);
    buildAnswers(bottom);

    // The loop links each widget to the next, giving tab stops in this order; the first entry only
    // starts the chain.
    const std::initializer_list<QWidget *> tabOrder = {
        DBEdit1, DBEdit2, DBEdit3,       DBNavigator1,  SpeedButton1, SpeedButton2, EditIlgis,    EditAukstis,
        EditX,   EditY,   DBListBox1,    EditKlausimas, DBGrid1,      SpeedButton3, SpeedButton4, DBEdit5,
        DBEdit4, DBEdit6, DBRadioGroup1, PrY,           Zingsn,       Keisti,       PreviewButton};
    const QWidget *previous = nullptr;
    for (QWidget *w : tabOrder) {
        if (previous)
            setTabOrder(const_cast<QWidget *>(previous), w);
        previous = w;
    }

    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { runReported(this, [this] { SpeedButton1Click(); }); });
    connect(SpeedButton2, &QToolButton::clicked, this,
            [this] { runReported(this, [this] { SpeedButton2Click(); }); });
    connect(SpeedButton3, &QToolButton::clicked, this,
            [this] { runReported(this, [this] { SpeedButton3Click(); }); });
    connect(SpeedButton4, &QToolButton::clicked, this,
            [this] { runReported(this, [this] { SpeedButton4Click(); }); });
    connect(Keisti, &QPushButton::clicked, this, [this] { runReported(this, [this] { KeistiClick(); }); });
    // Field enabling is recomputed whenever the current question or answer moves or either table's
    // state changes.
    for (Table *t : {&KlausTable, &AtsakTable}) {
        connect(t, &Table::recordChanged, this, &TPaprTestKur::InputState);
        connect(t, &Table::stateChanged, this, &TPaprTestKur::InputState);
    }
    // Any record move or field edit in any of the three tables clears the markup notes with an
    // empty list.
    for (Table *t : {&LangTable, &KlausTable, &AtsakTable}) {
        connect(t, &Table::recordChanged, this, [this] { showNotes({}); });
        connect(t, &Table::fieldChanged, this, [this] { showNotes({}); });
    }
}

// The window record's width, height and caption are the LangIlg, LangAukst and LangCaption fields
// of LangTable.
void TPaprTestKur::buildTop(QWidget *p)
{
    auto *size = new QGroupBox(EditorTexts::WindowSize, p);
    size->setGeometry(8, 4, 198, 54);
    placeLabel(EditorTexts::Width, size, QPoint(8, 24));
    DBEdit1 = new DbEdit(LangTable, QStringLiteral("LangIlg"), EditorTexts::Width, size);
    DBEdit1->setGeometry(38, 20, 45, 21);
    placeLabel(EditorTexts::Height, size, QPoint(90, 24));
    DBEdit2 = new DbEdit(LangTable, QStringLiteral("LangAukst"), EditorTexts::Height, size);
    takeSizes({DBEdit1, DBEdit2});
    DBEdit2->setGeometry(142, 20, 48, 21);
    placeLabel(EditorTexts::WindowCaption, p, QPoint(214, 12));
    DBEdit3 = new DbEdit(LangTable, QStringLiteral("LangCaption"), EditorTexts::WindowCaption, p);
    DBEdit3->setGeometry(214, 28, 286, 21);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
    for (DbEdit *e : {DBEdit1, DBEdit2, DBEdit3})
        greyBackground(e);
}

void TPaprTestKur::buildQuestion(QWidget *p)
{
    placeLabel(EditorTexts::Questions, p, QPoint(8, 6), true);
    // The navigator pages through KlausTable one question at a time.
    DBNavigator1 = new DbNavigator(KlausTable, EditorTexts::NavigatorHints, p);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGeometry(8, 24, 100, 25);
    SpeedButton1 = pictureButton(p, QStyle::SP_FileIcon, EditorTexts::NewQuestion, "SpeedButton1",
                                 QRect(114, 24, 25, 25));
    SpeedButton2 = pictureButton(p, QStyle::SP_TrashIcon, EditorTexts::DeleteQuestion, "SpeedButton2",
                                 QRect(140, 24, 25, 25));

    auto *group = new QGroupBox(EditorTexts::QuestionGroup, p);
    group->setGeometry(8, 54, 244, 80);
    placeLabel(EditorTexts::Width, group, QPoint(6, 22));
    EditIlgis = new DbEdit(KlausTable, QStringLiteral("Ilgis"), EditorTexts::Width, group);
    EditIlgis->setGeometry(56, 18, 50, 21);
    placeLabel(EditorTexts::Height, group, QPoint(6, 52));
    EditAukstis = new DbEdit(KlausTable, QStringLiteral("Aukstis"), EditorTexts::Height, group);
    takeSizes({EditIlgis, EditAukstis});
    EditAukstis->setGeometry(56, 48, 50, 21);
    placeLabel(EditorTexts::CoordX, group, QPoint(112, 22));
    EditX = new DbEdit(KlausTable, QStringLiteral("X"), EditorTexts::CoordX, group);
    EditX->setGeometry(192, 18, 44, 21);
    placeLabel(EditorTexts::CoordY, group, QPoint(112, 52));
    EditY = new DbEdit(KlausTable, QStringLiteral("Y"), EditorTexts::CoordY, group);
    EditY->setGeometry(192, 48, 44, 21);

    placeLabel(EditorTexts::AnswerKind, p, QPoint(256, 6));
    // Tipas is shown as a list of two answer kinds: radio button and check box.
    DBListBox1 = new DbListBox(KlausTable, QStringLiteral("Tipas"), EditorTexts::AnswerKind,
                               {EditorTexts::Radio, EditorTexts::CheckBox}, p);
    DBListBox1->setGeometry(256, 22, 242, 40);
    placeLabel(EditorTexts::Question, p, QPoint(256, 70));
    EditKlausimas = new DbEdit(KlausTable, QStringLiteral("Klausimas"), EditorTexts::Question, p);
    EditKlausimas->setGeometry(256, 86, 242, 21);

    EditIlgis->setObjectName(QStringLiteral("EditIlgis"));
    EditAukstis->setObjectName(QStringLiteral("EditAukstis"));
    EditX->setObjectName(QStringLiteral("EditX"));
    EditY->setObjectName(QStringLiteral("EditY"));
    DBListBox1->setObjectName(QStringLiteral("DBListBox1"));
    EditKlausimas->setObjectName(QStringLiteral("EditKlausimas"));
}

void TPaprTestKur::buildAnswers(QWidget *p)
{
    placeLabel(EditorTexts::Answers, p, QPoint(8, 6), true);
    placeLabel(EditorTexts::AnswerList, p, QPoint(8, 24));
    // The grid lists the Atsakymas column of AtsakTable, the answers of the current question.
    DBGrid1 = new DbGrid(AtsakTable, QStringLiteral("Atsakymas"), EditorTexts::AnswerList, p);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(8, 40, 200, 120);
    SpeedButton3 =
        pictureButton(p, QStyle::SP_FileIcon, EditorTexts::NewAnswer, "SpeedButton3", QRect(8, 164, 25, 25));
    SpeedButton4 = pictureButton(p, QStyle::SP_TrashIcon, EditorTexts::DeleteAnswer, "SpeedButton4",
                                 QRect(34, 164, 25, 25));

    auto *group = new QGroupBox(EditorTexts::AnswerGroup, p);
    group->setGeometry(216, 4, 160, 76);
    placeLabel(EditorTexts::CoordX, group, QPoint(6, 22));
    DBEdit5 = new DbEdit(AtsakTable, QStringLiteral("X"), EditorTexts::CoordX, group);
    DBEdit5->setGeometry(90, 18, 60, 21);
    placeLabel(EditorTexts::CoordY, group, QPoint(6, 50));
    DBEdit4 = new DbEdit(AtsakTable, QStringLiteral("Y"), EditorTexts::CoordY, group);
    DBEdit4->setGeometry(90, 46, 60, 21);
    placeLabel(EditorTexts::Answer, p, QPoint(216, 84));
    DBEdit6 = new DbEdit(AtsakTable, QStringLiteral("Atsakymas"), EditorTexts::Answer, p);
    DBEdit6->setGeometry(216, 100, 282, 21);
    // Teisingas is stored as the text "True" for a right answer and "False" for a wrong one.
    DBRadioGroup1 = new DbRadioGroup(AtsakTable, QStringLiteral("Teisingas"), EditorTexts::AnswerIs,
                                     {EditorTexts::Right, EditorTexts::Wrong},
                                     {QStringLiteral("True"), QStringLiteral("False")}, 1, p);
    DBRadioGroup1->setGeometry(216, 126, 160, 64);

    placeLabel(EditorTexts::StartY, p, QPoint(384, 6));
    // PrY and Zingsn are plain line edits bound to no table: they start with their initial texts
    // and are read only by KeistiClick, through leadingNumber.
    PrY = new QLineEdit(EditorTexts::InitialStartY, p);
    PrY->setToolTip(EditorTexts::HintStartY);
    PrY->setAccessibleName(EditorTexts::StartY);
    PrY->setGeometry(384, 22, 60, 21);
    placeLabel(EditorTexts::Step, p, QPoint(384, 48));
    Zingsn = new QLineEdit(EditorTexts::InitialStep, p);
    Zingsn->setToolTip(EditorTexts::HintStep);
    Zingsn->setAccessibleName(EditorTexts::Step);
    Zingsn->setGeometry(384, 64, 60, 21);
    Keisti = new QPushButton(EditorTexts::Respace, p);
    Keisti->setToolTip(EditorTexts::HintRespace);
    Keisti->setGeometry(450, 62, 52, 25);
    PreviewButton = makePreviewButton(p);
    PreviewButton->setGeometry(384, 164, 114, 25);
    MarkupNote = makeNote(p);
    MarkupNote->setWordWrap(true);
    MarkupNote->setGeometry(8, 193, 490, 30);

    DBEdit5->setObjectName(QStringLiteral("DBEdit5"));
    DBEdit4->setObjectName(QStringLiteral("DBEdit4"));
    DBEdit6->setObjectName(QStringLiteral("DBEdit6"));
    DBRadioGroup1->setObjectName(QStringLiteral("DBRadioGroup1"));
    PrY->setObjectName(QStringLiteral("PrY"));
    Zingsn->setObjectName(QStringLiteral("Zingsn"));
    Keisti->setObjectName(QStringLiteral("Keisti"));
}

void TPaprTestKur::FormCreate()
{
    loadStoreTable(LangTable, StoreTable::SimpleWindows);
    loadStoreTable(KlausTable, StoreTable::SimpleQuestions);
    loadStoreTable(AtsakTable, StoreTable::SimpleAnswers);
    // The question table is linked to the window record by its test id, and the answer table to
    // the current question by test id and question number; all three tables are loaded before the
    // links are set.
    KlausTable.setMaster(&LangTable, {QStringLiteral("TestoId")}, {QStringLiteral("TestoID")});
    AtsakTable.setMaster(&KlausTable, {QStringLiteral("TestoID"), QStringLiteral("KlausimoID")},
                         {QStringLiteral("TestoID"), QStringLiteral("KlausimoID")});
}

void TPaprTestKur::Execute(const QString &id)
{
    // Kept for SpeedButton1Click, which writes it into the TestoID of the question and the first
    // answer it adds.
    m_id = exerciseId(id);
    if (!locateOrCreate(LangTable, QStringLiteral("TestoId"), m_id)) {
        // A new exercise starts with its first question and that question's first answer.
        KlausTable.append();
        // The first question is number 1 at (21, 21); its answer, number 1, starts with the
        // default answer text.
        KlausTable.setInteger(QStringLiteral("KlausimoID"), 1);
        KlausTable.setInteger(QStringLiteral("X"), 21);
        KlausTable.setInteger(QStringLiteral("Y"), 21);
        KlausTable.post();
        AtsakTable.append();
        AtsakTable.setInteger(QStringLiteral("AtsakymoID"), 1);
        AtsakTable.setText(QStringLiteral("Atsakymas"), EditorTexts::Answer);
        AtsakTable.post();
    }
    InputState();
    showNotes({});
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    exec();
}

void TPaprTestKur::InputState()
{
    // An open table counts as having input when it holds a record or is in edit state, so a newly
    // appended, still unposted record is editable; each control is changed only when its state
    // differs.
    const bool questions = KlausTable.isOpen() && (KlausTable.recordCount() > 0 || KlausTable.isEditing());
    const bool answers = AtsakTable.isOpen() && (AtsakTable.recordCount() > 0 || AtsakTable.isEditing());
    for (FieldBinding *b : std::initializer_list<FieldBinding *>{EditIlgis, EditAukstis, EditX, EditY,
                                                                 DBListBox1, EditKlausimas})
        if (b->inputAllowed() != questions)
            b->setInputAllowed(questions);
    for (FieldBinding *b : std::initializer_list<FieldBinding *>{DBEdit5, DBEdit4, DBEdit6, DBRadioGroup1})
        if (b->inputAllowed() != answers)
            b->setInputAllowed(answers);
}

void TPaprTestKur::SpeedButton1Click()
{
    // Without a current window record there is no exercise to add to, so nothing happens.
    if (!LangTable.hasCurrent())
        return;
    KlausTable.last(); // commits the question being edited
    // The new number follows the last question's: questions 1, 2 and 3 give 4; with none, 1.
    const int number = KlausTable.isEmpty() ? 1 : KlausTable.asInteger(QStringLiteral("KlausimoID")) + 1;
    // A pending answer is posted first, so its edits are stored before the new answer is appended.
    if (AtsakTable.isEditing())
        AtsakTable.post();
    // Its first answer goes in first: the question's number must be free in the answer table too.
    AtsakTable.append();
    AtsakTable.setInteger(QStringLiteral("TestoID"), m_id);
    AtsakTable.setInteger(QStringLiteral("KlausimoID"), number);
    AtsakTable.setInteger(QStringLiteral("AtsakymoID"), 1);
    AtsakTable.setText(QStringLiteral("Atsakymas"), EditorTexts::Answer);
    AtsakTable.post();
    KlausTable.append();
    KlausTable.setInteger(QStringLiteral("TestoID"), m_id);
    KlausTable.setInteger(QStringLiteral("KlausimoID"), number);
    KlausTable.setInteger(QStringLiteral("X"), 15);
    KlausTable.setInteger(QStringLiteral("Y"), 15);
    // Posted at once so that its answer is listed; it stays in the edit state for the teacher.
    KlausTable.post();
    KlausTable.edit();
    EditIlgis->setFocus();
    InputState();
}

void TPaprTestKur::SpeedButton2Click()
{
    // Nothing is deleted unless the confirmation returns Accepted.
    if (m_ask.Ask(EditorTexts::AskDeleteQuestion, EditorTexts::Confirm) != QDialog::Accepted)
        return;
    if (!KlausTable.hasCurrent()) {
        InputState();
        return;
    }
    // The question's answers go with it, so a question that later takes its number starts clean.
    AtsakTable.cancel();
    while (AtsakTable.recordCount() > 0) {
        AtsakTable.first();
        AtsakTable.remove();
    }
    KlausTable.remove();
    InputState();
}

void TPaprTestKur::SpeedButton3Click()
{
    if (!KlausTable.hasCurrent())
        return;
    AtsakTable.last(); // commits the answer being edited
    // Numbered after the last answer of the current question: answers 1 and 2 give 3; with none,
    // 1. The new answer is left unposted, in edit state.
    const int number = AtsakTable.isEmpty() ? 1 : AtsakTable.asInteger(QStringLiteral("AtsakymoID")) + 1;
    AtsakTable.append();
    AtsakTable.setInteger(QStringLiteral("AtsakymoID"), number);
    DBEdit6->setFocus(); // the teacher types the answer first
    InputState();
}

void TPaprTestKur::SpeedButton4Click()
{
    if (m_ask.Ask(EditorTexts::AskDeleteAnswer, EditorTexts::Confirm) != QDialog::Accepted)
        return;
    // Removes the current answer, or an appended one not yet posted; InputState then disables the
    // answer fields if none remain.
    if (AtsakTable.hasCurrent() || AtsakTable.isEditing())
        AtsakTable.remove();
    InputState();
}

void TPaprTestKur::KeistiClick()
{
    // qint64 keeps y from overflowing as the step is added once per answer; each value is stored
    // as a double.
    qint64 y = leadingNumber(PrY->text());
    const qint64 step = leadingNumber(Zingsn->text());
    if (AtsakTable.isEditing())
        AtsakTable.post();
    // After the pending answer is posted, an empty answer table leaves nothing to re-space.
    if (AtsakTable.isEmpty())
        return;
    const int current = AtsakTable.recNo();
    AtsakTable.first();
    // Walks every answer from the first, setting Y to the start plus k steps: start "20" and step
    // "25" give 20, 45 and 70 for three answers. The answer that was current is restored
    // afterwards by its record number.
    for (;;) {
        AtsakTable.edit();
        AtsakTable.setNumber(QStringLiteral("Y"), double(y));
        AtsakTable.post();
        y += step;
        if (!AtsakTable.next())
            break;
    }
    AtsakTable.moveTo(current);
}

void TPaprTestKur::FormClose()
{
    // The window, its questions and their answers are one exercise: written together or not at all.
    const std::vector<std::pair<Table *, StoreTable>> group{{&LangTable, StoreTable::SimpleWindows},
                                                            {&KlausTable, StoreTable::SimpleQuestions},
                                                            {&AtsakTable, StoreTable::SimpleAnswers}};
    // Each pending edit is posted first, so the typed values are in what saveStoreTablesTogether
    // writes.
    for (auto [table, which] : group)
        if (table->isEditing())
            table->post();
    saveStoreTablesTogether(group);
}

ExerciseRecords TPaprTestKur::previewTables()
{
    // All three tables go to the preview, each paired with the store table it is written to.
    return {{StoreTable::SimpleWindows, &LangTable},
            {StoreTable::SimpleQuestions, &KlausTable},
            {StoreTable::SimpleAnswers, &AtsakTable}};
}

void TPaprTestKur::closeTables()
{
    // Closed in reverse of the links: answers, then questions, then the window table.
    AtsakTable.close();
    KlausTable.close();
    LangTable.close();
}
