/*
 * Edits one movable-words exercise, stored as a single record: its type (one-to-one or
 * one-to-many), window width and height, box width, task, sentences and words. Each control is
 * bound to a field of TestoAprasTable and placed at fixed coordinates. Execute finds or creates
 * the record for the given id and runs the window modally, and FormClose posts the record and
 * writes the table back to the store. Each field or record change re-runs the markup check on the
 * sentences and words under the chosen type.
 */
#include "Nest.h"

#include "AppError.h"
#include "DataControls.h"
#include "EditorTexts.h"
#include "MarkupChecks.h"
#include "Store.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>

TTestoSuNesiojZodForma::TTestoSuNesiojZodForma(TKlausDlg &ask, QWidget *parent)
    : ExerciseEditor(ask, EditorHelpTopics::Movable, parent), TestoAprasTable(QStringLiteral("Nesioj"))
{
    FormCreate();
    setWindowTitle(EditorTexts::MovableCaption);
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(595, 454);

    QWidget *area = buildPanels(EditorTexts::MovableHelp, 49);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The fixed geometries below reach x 573 (box-width group at 448, 125 wide) and y 365 (note at
    // 335, 30 high), so this minimum keeps all of them inside the area.
    area->setMinimumSize(575, 368);

    // The type is stored in Tipas as "1" for one-to-one and "2" for one-to-many; updateNote reads
    // it back as an integer.
    DBRadioGroup1 = new DbRadioGroup(TestoAprasTable, QStringLiteral("Tipas"), EditorTexts::MovableType,
                                     {EditorTexts::OneToOne, EditorTexts::OneToMany},
                                     {QStringLiteral("1"), QStringLiteral("2")}, 2, area);
    DBRadioGroup1->setObjectName(QStringLiteral("DBRadioGroup1"));
    DBRadioGroup1->setGeometry(0, 4, 229, 48);

    GroupBox1 = new QGroupBox(EditorTexts::WindowSize, area);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(236, 4, 205, 48);
    placeLabel(EditorTexts::Width, GroupBox1, QPoint(6, 24))->setObjectName(QStringLiteral("Label5"));
    DBEdit1 = new DbEdit(TestoAprasTable, QStringLiteral("Ilgis"), EditorTexts::Width, GroupBox1);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setGeometry(32, 20, 49, 21);
    placeLabel(EditorTexts::Height, GroupBox1, QPoint(102, 24))->setObjectName(QStringLiteral("Label6"));
    DBEdit2 = new DbEdit(TestoAprasTable, QStringLiteral("Aukstis"), EditorTexts::Height, GroupBox1);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setGeometry(144, 20, 49, 21);

    GroupBox2 = new QGroupBox(EditorTexts::BoxWidth, area);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(448, 4, 125, 48);
    DBEdit3 = new DbEdit(TestoAprasTable, QStringLiteral("LangIlgis"), EditorTexts::BoxWidth, GroupBox2);
    takeSizes({DBEdit1, DBEdit2, DBEdit3});
    DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
    DBEdit3->setGeometry(13, 20, 100, 21);

    placeLabel(EditorTexts::Task, area, QPoint(6, 58))->setObjectName(QStringLiteral("Label2"));
    EditUzduotis = new DbEdit(TestoAprasTable, QStringLiteral("Uzduotis"), EditorTexts::Task, area);
    EditUzduotis->setObjectName(QStringLiteral("EditUzduotis"));
    EditUzduotis->setGeometry(58, 55, 511, 21);
    placeLabel(EditorTexts::Sentences, area, QPoint(6, 80))->setObjectName(QStringLiteral("Label3"));
    MemoSakiniai =
        new DbMemo(TestoAprasTable, QStringLiteral("Sakiniai"), EditorTexts::Sentences, false, area);
    MemoSakiniai->setObjectName(QStringLiteral("MemoSakiniai"));
    MemoSakiniai->setGeometry(8, 95, 385, 238);
    placeLabel(EditorTexts::Words, area, QPoint(402, 80))->setObjectName(QStringLiteral("Label4"));
    MemoZodziai = new DbMemo(TestoAprasTable, QStringLiteral("Zodziai"), EditorTexts::Words, false, area);
    MemoZodziai->setObjectName(QStringLiteral("MemoZodziai"));
    MemoZodziai->setGeometry(404, 95, 165, 238);
    // Both lists show both scroll bars at all times.
    for (DbMemo *m : {MemoSakiniai, MemoZodziai}) {
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    MarkupNote = makeNote(area);
    MarkupNote->setGeometry(8, 335, 468, 30);
    MarkupNote->setWordWrap(true);
    PreviewButton = makePreviewButton(area);
    PreviewButton->setGeometry(484, 335, 85, 23);
    for (DbEdit *e : {DBEdit1, DBEdit2, DBEdit3, EditUzduotis})
        greyBackground(e);

    // Tab runs task, sentences, words, each type button in turn, width, height, then box width;
    // the loop chains the radio buttons from the words list to the width field, however many the
    // group holds.
    setTabOrder(EditUzduotis, MemoSakiniai);
    setTabOrder(MemoSakiniai, MemoZodziai);
    QWidget *previous = MemoZodziai;
    for (QAbstractButton *b : DBRadioGroup1->buttons()->buttons()) {
        setTabOrder(previous, b);
        previous = b;
    }
    setTabOrder(previous, DBEdit1);
    setTabOrder(DBEdit1, DBEdit2);
    setTabOrder(DBEdit2, DBEdit3);

    connect(&TestoAprasTable, &Table::fieldChanged, this, &TTestoSuNesiojZodForma::updateNote);
    connect(&TestoAprasTable, &Table::recordChanged, this, &TTestoSuNesiojZodForma::updateNote);
}

void TTestoSuNesiojZodForma::FormCreate()
{
    loadStoreTable(TestoAprasTable, StoreTable::Movable);
}

void TTestoSuNesiojZodForma::Execute(const QString &id)
{
    locateOrCreate(TestoAprasTable, QStringLiteral("Id"), exerciseId(id));
    // Fills the note for the located record before the window is shown.
    updateNote();
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    EditUzduotis->setFocus();
    exec();
}

void TTestoSuNesiojZodForma::FormClose()
{
    // The record is put in edit state whenever it is not, so a post happens on every close,
    // changed or not, before the table is saved.
    if (!TestoAprasTable.isEditing())
        TestoAprasTable.edit();
    TestoAprasTable.post();
    saveStoreTable(TestoAprasTable, StoreTable::Movable);
}

void TTestoSuNesiojZodForma::closeTables()
{
    TestoAprasTable.close();
}

ExerciseRecords TTestoSuNesiojZodForma::previewTables()
{
    return {{StoreTable::Movable, &TestoAprasTable}};
}

void TTestoSuNesiojZodForma::updateNote()
{
    // Nothing is read from a closed table.
    if (!TestoAprasTable.isOpen())
        return;
    // One-to-one is used when Tipas cannot be read as an integer (asInteger throws AppError) and
    // for any value other than 2.
    int type = 1;
    try {
        type = TestoAprasTable.asInteger(QStringLiteral("Tipas"));
    } catch (const AppError &) {
    }
    showNotes(movableMarkupNote(TestoAprasTable.asText(QStringLiteral("Sakiniai")),
                                TestoAprasTable.asText(QStringLiteral("Zodziai")),
                                type == 2 ? MovableType::OneToMany : MovableType::OneToOne));
}
