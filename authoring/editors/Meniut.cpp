/*
 * Edits the one text field of a theory exercise in a modal window. The constructor loads the
 * store's theory table and binds a memo to its "Teorija" field. Execute finds or creates the
 * record for the given id and runs the dialog, and FormClose posts a pending edit and writes the
 * table back to the store. Each field or record change re-runs the markup check on the text and
 * passes its notes to showNotes.
 */
#include "Meniut.h"

#include "DataControls.h"
#include "EditorTexts.h"
#include "MarkupChecks.h"
#include "Store.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

TTeorijosTForm::TTeorijosTForm(TKlausDlg &ask, QWidget *parent)
    : ExerciseEditor(ask, EditorHelpTopics::Theory, parent), TeorijaTable(QStringLiteral("Teorija"))
{
    FormCreate();
    setWindowTitle(EditorTexts::TheoryCaption);
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(661, 476);

    QWidget *area = buildPanels(EditorTexts::TheoryHelp, 41);
    ScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBMemo1 = new DbMemo(TeorijaTable, QStringLiteral("Teorija"), EditorTexts::TheoryField, true);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Created without a parent; adding noteRow to the area's layout gives it one.
    MarkupNote = makeNote(nullptr);
    MarkupNote->setWordWrap(true);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(DBMemo1, 1);
    auto *noteRow = new QHBoxLayout;
    noteRow->addWidget(MarkupNote, 1);
    PreviewButton = makePreviewButton(nullptr);
    noteRow->addWidget(PreviewButton);
    layout->addLayout(noteRow);

    // Both signals refresh the note: typing changes a field, and moving to another record changes
    // the text that is checked.
    connect(&TeorijaTable, &Table::fieldChanged, this, &TTeorijosTForm::updateNote);
    connect(&TeorijaTable, &Table::recordChanged, this, &TTeorijosTForm::updateNote);
}

void TTeorijosTForm::FormCreate()
{
    loadStoreTable(TeorijaTable, StoreTable::Theory);
}

void TTeorijosTForm::Execute(const QString &id)
{
    locateOrCreate(TeorijaTable, QStringLiteral("Id"), exerciseId(id));
    updateNote();
    // Centres the window: with the available area centred at (960, 520) and a 661×476 window,
    // whose rect centre is (330, 237), the window moves to (630, 283).
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    DBMemo1->setFocus();
    exec();
}

void TTeorijosTForm::FormClose()
{
    if (TeorijaTable.isEditing())
        TeorijaTable.post();
    saveStoreTable(TeorijaTable, StoreTable::Theory);
}

void TTeorijosTForm::closeTables()
{
    TeorijaTable.close();
}

ExerciseRecords TTeorijosTForm::previewTables()
{
    return {{StoreTable::Theory, &TeorijaTable}};
}

void TTeorijosTForm::updateNote()
{
    if (TeorijaTable.isOpen())
        showNotes(theoryMarkupNote(TeorijaTable.asText(QStringLiteral("Teorija"))));
}
