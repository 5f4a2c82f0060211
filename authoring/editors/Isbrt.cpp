/*
 * The editor for underline or strike-out exercises, built on the ExerciseEditor base with a fixed
 * layout over one store table. The constructor loads the table and binds the size, caption, task
 * and text fields to its columns. Execute finds or creates the record and runs the dialog modally.
 * The mark kind is the one value not bound to a column: it lives in two radio buttons, and
 * takeMarkKind writes it into the record only when it differs from the stored kind, either at
 * close or before a preview. Changes to the table refresh the markup and fit note.
 */
#include "Isbrt.h"

#include "DataControls.h"
#include "EditorTexts.h"
#include "MarkupChecks.h"
#include "Store.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>

namespace {

// Places a label at fixed geometry, always centred vertically within it.
QLabel *label(const QString &text, QWidget *parent, QRect geometry, Qt::Alignment align = Qt::AlignLeft)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

} // namespace

TTestoSuIsbrZodzApras::TTestoSuIsbrZodzApras(TKlausDlg &ask, QWidget *parent)
    : ExerciseEditor(ask, EditorHelpTopics::Underline, parent), TestoAprasTable(QStringLiteral("TestPabr"))
{
    // The table is loaded before any field control is created on it.
    FormCreate();
    setWindowTitle(EditorTexts::UnderlineCaption);
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(480, 518);

    QWidget *area = buildPanels(EditorTexts::UnderlineHelp, 49);
    // Both scroll bars are off, and the area's minimum size covers every fixed control.
    ScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setMinimumSize(458, 425);

    RadioGroup1 = new QGroupBox(EditorTexts::MarkKind, area);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(10, 5, 223, 52);
    RBpabr = new QRadioButton(EditorTexts::Underlined, area);
    RBpabr->setObjectName(QStringLiteral("RBpabr"));
    RBpabr->setGeometry(26, 27, 113, 17);
    QFont underlined = RBpabr->font();
    underlined.setUnderline(true);
    RBpabr->setFont(underlined);
    RBisbr = new QRadioButton(EditorTexts::StruckOut, area);
    RBisbr->setObjectName(QStringLiteral("RBisbr"));
    RBisbr->setGeometry(139, 27, 87, 17);
    QFont struck = RBisbr->font();
    struck.setStrikeOut(true);
    RBisbr->setFont(struck);

    GroupBox1 = new QGroupBox(EditorTexts::WindowSize, area);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(244, 6, 210, 53);
    label(EditorTexts::Width, GroupBox1, QRect(8, 13, 80, 16));
    label(EditorTexts::Height, GroupBox1, QRect(110, 13, 80, 16));
    DBEdit1 = new DbEdit(TestoAprasTable, QStringLiteral("Lango ilgis"), EditorTexts::Width, GroupBox1);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setGeometry(7, 29, 85, 21);
    DBEdit2 = new DbEdit(TestoAprasTable, QStringLiteral("Lango aukstis"), EditorTexts::Height, GroupBox1);
    takeSizes({DBEdit1, DBEdit2});
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setGeometry(112, 29, 85, 21);

    EditCaption = new DbEdit(TestoAprasTable, QStringLiteral("Caption"), EditorTexts::WindowCaption, area);
    EditCaption->setObjectName(QStringLiteral("EditCaption"));
    EditCaption->setGeometry(98, 62, 356, 21);
    label(EditorTexts::WindowCaption, area, QRect(11, 65, 83, 13), Qt::AlignRight)->setBuddy(EditCaption);
    EditAntraste = new DbEdit(TestoAprasTable, QStringLiteral("Antraste"), EditorTexts::Task, area);
    EditAntraste->setObjectName(QStringLiteral("EditAntraste"));
    EditAntraste->setGeometry(98, 84, 356, 21);
    label(EditorTexts::Task, area, QRect(10, 85, 79, 13), Qt::AlignRight)->setBuddy(EditAntraste);
    MemoTekstas = new DbMemo(TestoAprasTable, QStringLiteral("Tekstas"), EditorTexts::Sentences, true, area);
    MemoTekstas->setObjectName(QStringLiteral("MemoTekstas"));
    MemoTekstas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The text box leaves a line below it for the note on its marks.
    MemoTekstas->setGeometry(2, 116, 455, 275);
    label(EditorTexts::Sentences, area, QRect(4, 101, 60, 13))->setBuddy(MemoTekstas);
    MarkupNote = makeNote(area);
    MarkupNote->setGeometry(2, 393, 364, 30);
    MarkupNote->setWordWrap(true);
    PreviewButton = makePreviewButton(area);
    PreviewButton->setGeometry(372, 393, 85, 23);
    for (DbEdit *e : {DBEdit1, DBEdit2, EditCaption, EditAntraste})
        greyBackground(e);

    setTabOrder(RBpabr, RBisbr);
    setTabOrder(RBisbr, DBEdit1);
    setTabOrder(DBEdit1, DBEdit2);
    setTabOrder(DBEdit2, EditCaption);
    setTabOrder(EditCaption, EditAntraste);
    setTabOrder(EditAntraste, MemoTekstas);
    setTabOrder(DBEdit2, PreviewButton); // last, after the window size

    connect(&TestoAprasTable, &Table::fieldChanged, this, &TTestoSuIsbrZodzApras::updateNote);
    connect(&TestoAprasTable, &Table::recordChanged, this, &TTestoSuIsbrZodzApras::updateNote);
}

void TTestoSuIsbrZodzApras::FormCreate()
{
    loadStoreTable(TestoAprasTable, StoreTable::Underline);
}

void TTestoSuIsbrZodzApras::Execute(const QString &id)
{
    // A bad Id makes exerciseId throw before anything is located, so the exception leaves Execute
    // without the dialog being shown.
    if (!locateOrCreate(TestoAprasTable, QStringLiteral("Id"), exerciseId(id))) {
        // A new exercise starts as an underline one, as a new one from the exercise list does.
        TestoAprasTable.edit();
        TestoAprasTable.setText(QStringLiteral("PabrIsbr"), UnderlineMarkKind);
        TestoAprasTable.post();
    }
    // The player's rule; the value stays as it is unless the teacher chooses the other kind.
    m_storedStrike = strikesOut(TestoAprasTable.asText(QStringLiteral("PabrIsbr")));
    (m_storedStrike ? RBisbr : RBpabr)->setChecked(true);
    // Called before exec so the note appears at once and the first fit check is already timed.
    updateNote();
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    EditCaption->setFocus();
    exec();
}

void TTestoSuIsbrZodzApras::FormClose()
{
    // The chosen kind goes into the record before the post, so a single post commits it together
    // with the field edits. A failing save throws back into done().
    takeMarkKind();
    TestoAprasTable.post();
    saveStoreTable(TestoAprasTable, StoreTable::Underline);
}

void TTestoSuIsbrZodzApras::takeMarkKind()
{
    // The record is put into edit mode even when the kind is unchanged; the caller's post ends it.
    if (!TestoAprasTable.isEditing())
        TestoAprasTable.edit();
    // Writes only a changed choice, so an untouched stored value keeps its exact text. For
    // example, stored strike-out with RBisbr checked: the two sides are equal and nothing is
    // written.
    if (RBisbr->isChecked() != m_storedStrike) {
        TestoAprasTable.setText(QStringLiteral("PabrIsbr"),
                                RBpabr->isChecked() ? UnderlineMarkKind : StrikeOutMarkKind);
        m_storedStrike = RBisbr->isChecked();
    }
}

ExerciseRecords TTestoSuIsbrZodzApras::previewTables()
{
    // Only a changed choice is written here, so the preview and the change snapshot both see the
    // kind now chosen.
    if (RBisbr->isChecked() != m_storedStrike)
        takeMarkKind();
    return {{StoreTable::Underline, &TestoAprasTable}};
}

void TTestoSuIsbrZodzApras::closeTables()
{
    TestoAprasTable.close();
}

void TTestoSuIsbrZodzApras::updateNote()
{
    // The table signals can still arrive after closeTables, so a closed table is not read.
    if (TestoAprasTable.isOpen())
        showNotes(underlineMarkupNote(TestoAprasTable.asText(QStringLiteral("Tekstas"))));
}
