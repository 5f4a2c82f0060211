// The exercise list of the selected menu element: the grid, the kind chooser, creating, editing,
// removing and trying an exercise.
#include "Main.h"

#include "AppError.h"
#include "AuthoringTexts.h"
#include "DataMessages.h"
#include "ExerciseList.h"
#include "ExerciseRunner.h"
#include "Messages.h"
#include "SafeWrite.h"
#include "Ttipas.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int NumberWidth = 77, KindWidth = 300, RowHeight = 20;

void setHint(QWidget *w, const QString &hint)
{
    w->setToolTip(hint);
    w->setStatusTip(hint);
}

// A caption whose letter at `at` is the button's access key.
QString withAccessKey(QString caption, int at)
{
    return caption.insert(at, QLatin1Char('&'));
}

QPushButton *button(const QString &caption, const char *name, const QString &hint)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    setHint(b, hint);
    return b;
}

} // namespace

// The group is shown or hidden by the tree (UpdateTreeButtons): hidden while the tree is empty and while
// the selected item has children.
QWidget *TMainForm::createExerciseGroup()
{
    using namespace AuthoringTexts;
    auto *group = new QGroupBox(AuthoringTexts::ExerciseGroup);
    group->setObjectName(QStringLiteral("ExerciseGroup"));
    group->setMinimumWidth(330);

    TestaiStrGrid = new QTableWidget(0, 2);
    TestaiStrGrid->setObjectName(QStringLiteral("TestaiStrGrid"));
    TestaiStrGrid->setHorizontalHeaderLabels({NumberColumn, KindColumn});
    TestaiStrGrid->verticalHeader()->hide();
    TestaiStrGrid->verticalHeader()->setDefaultSectionSize(RowHeight);
    TestaiStrGrid->verticalHeader()->setMinimumSectionSize(RowHeight / 2);
    TestaiStrGrid->horizontalHeader()->setFixedHeight(RowHeight);
    TestaiStrGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    TestaiStrGrid->horizontalHeader()->setHighlightSections(false);
    TestaiStrGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TestaiStrGrid->setColumnWidth(0, NumberWidth);
    TestaiStrGrid->setColumnWidth(1, KindWidth);
    TestaiStrGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    TestaiStrGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    TestaiStrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TestaiStrGrid->setWordWrap(false);
    setHint(TestaiStrGrid, HintExerciseGrid);
    connect(TestaiStrGrid, &QTableWidget::currentCellChanged, this, [this] { TestaiStrGridClick(); });

    // Each with an access key (Alt and the underlined letter), none taken by another control.
    Naujas = button(withAccessKey(NewExercise, 0), "Naujas", HintNewExercise);
    KoreguotiBtn = button(withAccessKey(EditExercise, 0), "KoreguotiBtn", HintEditExercise);
    TrintiBtn = button(withAccessKey(DeleteExercise, 1), "TrintiBtn", HintDeleteExercise);
    TestuotiBtn = button(withAccessKey(TryExercise, 0), "TestuotiBtn", HintTryExercise);
    connect(Naujas, &QPushButton::clicked, this, &TMainForm::NaujasClick);
    connect(KoreguotiBtn, &QPushButton::clicked, this, &TMainForm::KoreguotiBtnClick);
    connect(TrintiBtn, &QPushButton::clicked, this, &TMainForm::TrintiBtnClick);
    connect(TestuotiBtn, &QPushButton::clicked, this, &TMainForm::TestuotiBtnClick);

    auto *row = new QHBoxLayout;
    row->addWidget(Naujas);
    row->addWidget(KoreguotiBtn);
    row->addWidget(TrintiBtn);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(TestaiStrGrid, 1);
    layout->addLayout(row);
    layout->addWidget(TestuotiBtn);

    // The list follows the menu table: every move to another record and every change of it.
    connect(&MainMeniuLentele, &Table::recordChanged, this, &TMainForm::MeniuDSDataChange);
    connect(&MainMeniuLentele, &Table::fieldChanged, this, &TMainForm::MeniuDSDataChange);
    MeniuDSDataChange();
    return group;
}

std::vector<std::pair<StoreTable, Table *>> TMainForm::kindTables(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Theory:
        return {{StoreTable::Theory, &MainTeorijaTable}};
    case ExerciseKind::Simple:
        return {{StoreTable::SimpleWindows, &MainTestLangTable},
                {StoreTable::SimpleQuestions, &MainPaprTestKlaus},
                {StoreTable::SimpleAnswers, &MainPaprAtsak}};
    case ExerciseKind::Movable:
        return {{StoreTable::Movable, &MainNesiojTable}};
    case ExerciseKind::Underline:
        return {{StoreTable::Underline, &MainTestPabrTable}};
    }
    return {};
}

// ---- the grid -----------------------------------------------------------------------------------

void TMainForm::MeniuDSDataChange()
{
    QString memo;
    int element = 0;
    Table &menu = MainMeniuLentele;
    if (menu.isOpen() && (menu.hasCurrent() || menu.isEditing()) &&
        menu.fieldIndex(QStringLiteral("Komandos")) >= 0) {
        memo = menu.asText(menu.fieldIndex(QStringLiteral("Komandos")));
        element = qRound(menu.asNumber(menu.fieldIndex(QStringLiteral("Id"))));
    }
    const std::vector<ExerciseRow> rows = exerciseRows(memo);
    const int n = int(rows.size());
    const int kept = TestaiStrGrid->currentRow();

    const QSignalBlocker blocker(TestaiStrGrid);
    TestaiStrGrid->clearContents();
    TestaiStrGrid->setRowCount(n + 1); // the data rows and one blank row
    for (int r = 0; r < n; ++r) {
        TestaiStrGrid->setItem(r, 0, new QTableWidgetItem(rows[size_t(r)].number));
        TestaiStrGrid->setItem(r, 1, new QTableWidgetItem(rows[size_t(r)].kind));
    }
    TestaiStrGrid->setItem(n, 0, new QTableWidgetItem);
    TestaiStrGrid->setItem(n, 1, new QTableWidgetItem);
    // Another element starts on its first line; the same element keeps its row, on a line when it has one.
    const int row = element != m_gridElement ? 0 : std::clamp(kept, 0, std::max(n - 1, 0));
    m_gridElement = element;
    TestaiStrGrid->setCurrentCell(row, 0);
    updateExerciseButtons();
}

int TMainForm::selectedListLine() const
{
    const int row = TestaiStrGrid->currentRow();
    return row >= 0 && row < TestaiStrGrid->rowCount() - 1 ? row : -1;
}

void TMainForm::selectListLine(int line)
{
    TestaiStrGrid->setCurrentCell(line, 0);
    TestaiStrGrid->scrollToItem(TestaiStrGrid->item(line, 0));
    updateExerciseButtons();
}

void TMainForm::updateExerciseButtons()
{
    const bool onLine = selectedListLine() >= 0;
    for (QPushButton *b : {KoreguotiBtn, TrintiBtn, TestuotiBtn})
        b->setEnabled(onLine);
    Naujas->setEnabled(true);
}

void TMainForm::TestaiStrGridClick()
{
    updateExerciseButtons();
}

// ---- a new exercise -----------------------------------------------------------------------------

void TMainForm::NaujasClick()
{
    QString chosen;
    {
        TTTipoForma chooser(this);
        if (!chooser.Execute(chosen))
            return;
    }
    if (const auto kind = kindFromName(chosen))
        createNewExercise(*kind);
}

void TMainForm::createNewExercise(ExerciseKind kind)
{
    int id = 0;
    IdSet named;
    const bool created = runReported(this, [&] {
        if (!MainMeniuLentele.isOpen() || !MainMeniuLentele.hasCurrent())
            throw AppError(AuthoringTexts::NoElementForExercise);
        std::vector<std::pair<StoreTable, Table *>> tables = kindTables(kind);
        tables.emplace_back(StoreTable::Menu, &MainMeniuLentele);
        for (auto [which, table] : tables)
            if (m_unreadable[size_t(which)] || !table->isOpen())
                throw AppError(AuthoringTexts::exerciseTableUnreadable(storeFileName(which)));
        try {
            // With every Id taken, this refuses.
            named = namedExerciseIds(kind);
            id = nextId(*kindTables(kind).front().second, named);
            writeNewExercise(kind, formatListLine(id, kind));
        } catch (const AppError &e) {
            throw AppError(AuthoringTexts::exerciseNotCreated(e.message()));
        }
    });
    if (!created)
        return;
    tellLowestFreeId(id, *kindTables(kind).front().second, named);
    runReported(this, [this] { SaveAllTables(); });
    selectListLine(TestaiStrGrid->rowCount() - 2);
    KoreguotiBtnClick();
}

namespace {

// The first values of a new exercise beyond its Id: a movable-words exercise is one word per sentence and
// an underline/strike-out exercise underlines, so that each runs at once and shows what its editor shows.
QVariantMap newExerciseFields(ExerciseKind kind)
{
    if (kind == ExerciseKind::Movable)
        return {{QStringLiteral("Tipas"), 1}};
    if (kind == ExerciseKind::Underline)
        return {{QStringLiteral("PabrIsbr"), UnderlineMarkKind}};
    return {};
}

} // namespace

IdSet TMainForm::namedExerciseIds(ExerciseKind kind)
{
    IdSet named = listedIds(MainMeniuLentele, kind);
    if (kind == ExerciseKind::Simple) { // stray questions and answers would join a new exercise of their Id
        named.merge(keyIds(MainPaprTestKlaus));
        named.merge(keyIds(MainPaprAtsak));
    }
    return named;
}

void TMainForm::appendExerciseRecords(ExerciseKind kind)
{
    const IdSet named = namedExerciseIds(kind);
    if (kind == ExerciseKind::Simple)
        appendSimpleExercise(MainTestLangTable, MainPaprTestKlaus, MainPaprAtsak, named);
    else
        appendExerciseRecord(*kindTables(kind).front().second, named, newExerciseFields(kind));
}

// The records, the files of the kind, the list line and the menu table: written together as one group,
// so that on any failure, and after a crash at any moment, none of them or all of them are there (the
// records and the line leave the tables again when the write fails).
void TMainForm::writeNewExercise(ExerciseKind kind, const QString &line)
{
    const int id = ParseListLine(line).id;
    const int element = MainMeniuLentele.asInteger(QStringLiteral("Id"));
    const QString memo = MainMeniuLentele.asText(QStringLiteral("Komandos"));
    // The keys the new records take in the kind's tables (the window record, question 1, answer 1), and
    // whether a damaged store already held one of them: that record is not ours to remove.
    const QVariantList keys[] = {{id}, {id, 1}, {id, 1, 1}};
    const std::vector<std::pair<StoreTable, Table *>> tables = kindTables(kind);
    std::vector<bool> heldBefore;
    for (size_t i = 0; i < tables.size(); ++i)
        heldBefore.push_back(tables[i].second->findKey(keys[i]));
    bool linked = false;
    try {
        appendExerciseRecords(kind);
        MainMeniuLentele.edit();
        MainMeniuLentele.setText(QStringLiteral("Komandos"), appendExerciseLine(memo, line));
        MainMeniuLentele.post();
        linked = true;
        std::vector<std::pair<Table *, StoreTable>> group;
        for (auto [which, table] : tables)
            group.emplace_back(table, which);
        group.emplace_back(&MainMeniuLentele, StoreTable::Menu);
        saveStoreTablesTogether(group);
    } catch (const AppError &) {
        for (size_t i = 0; i < tables.size(); ++i) {
            tables[i].second->cancel();
            if (!heldBefore[i] && tables[i].second->findKey(keys[i]))
                tables[i].second->remove();
        }
        MainMeniuLentele.cancel();
        if (linked && MainMeniuLentele.findKey({element})) {
            MainMeniuLentele.edit();
            MainMeniuLentele.setText(QStringLiteral("Komandos"), memo);
            MainMeniuLentele.post();
        }
        throw;
    }
}

// ---- edit, remove, try --------------------------------------------------------------------------

void TMainForm::KoreguotiBtnClick()
{
    const int line = selectedListLine();
    if (line < 0)
        return;
    const auto kind = kindFromName(TestaiStrGrid->item(line, 1)->text());
    if (!kind)
        return; // a line of no known kind has no editor
    const QString idText = TestaiStrGrid->item(line, 0)->text();
    runReported(this, [&] { m_editors->edit(*kind, idText); });
    // The editor wrote its tables when it closed (even one that ended with an error may have).
    reloadKindTables(*kind);
}

void TMainForm::reloadKindTables(ExerciseKind kind)
{
    QStringList errors;
    for (auto [which, table] : kindTables(kind)) {
        try {
            Table fresh(table->name());
            const FileStamp stamp = fileStamp(storeFilePath(which));
            loadStoreTable(fresh, which);
            table->setDefinition(fresh.definition());
            table->setRecords(std::vector<Record>(fresh.allRecords()));
            table->setFileOrigin(storeFilePath(which), stamp); // the copy is what the file held
            m_unreadable[size_t(which)] = false;
        } catch (const AppError &e) {
            // What the editor left cannot be read: the file is kept for repair, not overwritten.
            m_unreadable[size_t(which)] = true;
            errors << e.message() + QLatin1Char('\n') + AuthoringTexts::tableNotWritten(storeFileName(which));
        }
    }
    if (!errors.isEmpty())
        reportError(this, errors.join(QStringLiteral("\n\n")));
}

void TMainForm::TrintiBtnClick()
{
    const int line = selectedListLine();
    if (line < 0 || !confirmed(AuthoringTexts::AskDeleteExercise, AuthoringTexts::Caution))
        return;
    // Only the line goes: the exercise's records stay in their tables, so its Id stays taken.
    runReported(this, [&] {
        const QString memo = MainMeniuLentele.asText(QStringLiteral("Komandos"));
        MainMeniuLentele.edit();
        MainMeniuLentele.setText(QStringLiteral("Komandos"), removeExerciseLine(memo, line));
        MainMeniuLentele.post();
        try {
            saveMenuTable();
        } catch (const AppError &) {
            MainMeniuLentele.edit();
            MainMeniuLentele.setText(QStringLiteral("Komandos"), memo);
            MainMeniuLentele.post();
            throw;
        }
    });
}

// What an exercise positioned in its table lacks to be shown ("teksto", "sakinių", "klausimų"), or empty
// when it has it.
QString TMainForm::emptyExerciseContent(ExerciseKind kind, const Table &table, int id)
{
    const auto blank = [&](const char *field) {
        return table.asText(QString::fromLatin1(field)).trimmed().isEmpty();
    };
    switch (kind) {
    case ExerciseKind::Theory:
        return blank("Teorija") ? AuthoringTexts::NoText : QString();
    case ExerciseKind::Underline:
        return blank("Tekstas") ? AuthoringTexts::NoText : QString();
    case ExerciseKind::Movable:
        return blank("Sakiniai") ? AuthoringTexts::NoSentences : QString();
    case ExerciseKind::Simple:
        return keyIds(MainPaprTestKlaus).count(id) ? QString() : AuthoringTexts::NoQuestions;
    }
    return {};
}

void TMainForm::TestuotiBtnClick()
{
    const int line = selectedListLine();
    if (line < 0)
        return;
    const auto kind = kindFromName(TestaiStrGrid->item(line, 1)->text());
    const int id = listLineId(TestaiStrGrid->item(line, 0)->text());
    int right = 0, total = 0;
    if (!kind)
        return;
    // An exercise that its window would not show is said so, not tried in silence.
    const auto [which, table] = kindTables(*kind).front();
    if (!m_unreadable[size_t(which)] && table->isOpen()) {
        if (!table->findKey({id})) {
            showMessage(this, AuthoringTexts::cannotTryMissing(id, storeFileName(which)),
                        AuthoringTexts::TryTitle, MessageIcon::Warning);
            return;
        }
        if (*kind == ExerciseKind::Movable) {
            const QVariant type = table->value(table->field(QStringLiteral("Tipas")));
            if (type != QVariant(1.0) && type != QVariant(2.0)) {
                showMessage(this, AuthoringTexts::cannotTryMovableType(id, type.toString()),
                            AuthoringTexts::TryTitle, MessageIcon::Warning);
                return;
            }
        }
        // An exercise with nothing in it would open an empty window.
        const QString missing = emptyExerciseContent(*kind, *table, id);
        if (!missing.isEmpty()) {
            showMessage(this, AuthoringTexts::cannotTryEmpty(id, missing), AuthoringTexts::TryTitle,
                        MessageIcon::Warning);
            return;
        }
    }
    // Every Id the list can hold (1 to 99999) runs as written.
    const bool ran =
        runReported(this, [&] { runExerciseWindow(*kind, id, MainNesiojTable, this, right, total); });
    if (!ran || total == 0)
        return;
    showMessage(this, AuthoringTexts::tryResult(tryPercentText(right, total)), AuthoringTexts::TryTitle,
                MessageIcon::Information);
}
