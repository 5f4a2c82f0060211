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
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The kind column leaves room for the titles at the window's opening size (the title column takes all the
// width there is); a kind too long for its column is shortened with "…" and shown whole in its hint.
constexpr int NumberWidth = 77, KindWidth = 150, TitleWidth = 80, RowHeight = 20;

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

// The grid's first column drawn again over its left edge, so that the exercise numbers stay in sight
// however far the grid is scrolled to the right. It shares the grid's model and selection: a click on it
// selects the same line.
class FrozenNumberColumn : public QTableView
{
public:
    explicit FrozenNumberColumn(QTableWidget *grid) : QTableView(grid), m_grid(grid)
    {
        setModel(grid->model());
        setSelectionModel(grid->selectionModel());
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setFocusPolicy(Qt::NoFocus);
        setWordWrap(false);
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(RowHeight);
        verticalHeader()->setMinimumSectionSize(RowHeight / 2);
        horizontalHeader()->setFixedHeight(RowHeight);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFrameShape(QFrame::NoFrame);
        for (int c = 1; c < model()->columnCount(); ++c)
            setColumnHidden(c, true);
        setColumnWidth(0, grid->columnWidth(0));
        connect(verticalScrollBar(), &QScrollBar::valueChanged, grid->verticalScrollBar(),
                &QScrollBar::setValue);
        connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
                &QScrollBar::setValue);
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this,
                [this](int section, int, int size) {
                    if (section == 0) {
                        setColumnWidth(0, size);
                        place();
                    }
                });
        grid->installEventFilter(this);
        grid->viewport()->stackUnder(this);
        place();
        show();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_grid && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            place();
        return QTableView::eventFilter(watched, event);
    }

private:
    void place()
    {
        const int frame = m_grid->frameWidth();
        setGeometry(frame, frame, m_grid->columnWidth(0),
                    m_grid->viewport()->height() + m_grid->horizontalHeader()->height());
    }
    QTableWidget *m_grid;
};

QToolButton *arrowButton(Qt::ArrowType arrow, const char *name, const QString &hint)
{
    auto *b = new QToolButton;
    b->setArrowType(arrow);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setAccessibleName(hint);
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

    TestaiStrGrid = new QTableWidget(0, 3);
    TestaiStrGrid->setObjectName(QStringLiteral("TestaiStrGrid"));
    TestaiStrGrid->setHorizontalHeaderLabels({NumberColumn, KindColumn, TitleColumn});
    TestaiStrGrid->setAccessibleName(AuthoringTexts::ExerciseGroup);
    TestaiStrGrid->verticalHeader()->hide();
    TestaiStrGrid->verticalHeader()->setDefaultSectionSize(RowHeight);
    TestaiStrGrid->verticalHeader()->setMinimumSectionSize(RowHeight / 2);
    TestaiStrGrid->horizontalHeader()->setFixedHeight(RowHeight);
    TestaiStrGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    TestaiStrGrid->horizontalHeader()->setHighlightSections(false);
    TestaiStrGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TestaiStrGrid->setColumnWidth(0, NumberWidth);
    TestaiStrGrid->setColumnWidth(1, KindWidth);
    TestaiStrGrid->setColumnWidth(2, TitleWidth);
    TestaiStrGrid->horizontalHeader()->setStretchLastSection(true);
    TestaiStrGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    TestaiStrGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    TestaiStrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TestaiStrGrid->setWordWrap(false);
    TestaiStrGrid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHint(TestaiStrGrid, HintExerciseGrid);
    connect(TestaiStrGrid, &QTableWidget::currentCellChanged, this, [this] { TestaiStrGridClick(); });
    new FrozenNumberColumn(TestaiStrGrid);

    // Each with an access key (Alt and the underlined letter), none taken by another control.
    Naujas = button(withAccessKey(NewExercise, 0), "Naujas", HintNewExercise);
    KoreguotiBtn = button(withAccessKey(EditExercise, 0), "KoreguotiBtn", HintEditExercise);
    TrintiBtn = button(withAccessKey(DeleteExercise, 1), "TrintiBtn", HintDeleteExercise);
    TestuotiBtn = button(withAccessKey(TryExercise, 0), "TestuotiBtn", HintTryExercise);
    connect(Naujas, &QPushButton::clicked, this, &TMainForm::NaujasClick);
    connect(KoreguotiBtn, &QPushButton::clicked, this, &TMainForm::KoreguotiBtnClick);
    connect(TrintiBtn, &QPushButton::clicked, this, &TMainForm::TrintiBtnClick);
    connect(TestuotiBtn, &QPushButton::clicked, this, &TMainForm::TestuotiBtnClick);
    KopijuotiBtn = button(withAccessKey(CopyExercise, 1), "KopijuotiBtn", HintCopyExercise);
    connect(KopijuotiBtn, &QPushButton::clicked, this, &TMainForm::KopijuotiClick);
    ExerciseUpBtn = arrowButton(Qt::UpArrow, "ExerciseUpBtn", HintExerciseUp);
    ExerciseDownBtn = arrowButton(Qt::DownArrow, "ExerciseDownBtn", HintExerciseDown);
    connect(ExerciseUpBtn, &QToolButton::clicked, this, [this] { moveExercise(-1); });
    connect(ExerciseDownBtn, &QToolButton::clicked, this, [this] { moveExercise(1); });
    // The keys move the line while the list has the focus; elsewhere Ctrl+arrows keep their own use.
    for (const auto &[key, step] : {std::pair{Qt::Key_Up, -1}, std::pair{Qt::Key_Down, 1}}) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), TestaiStrGrid);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { moveExercise(step); });
    }

    auto *row = new QHBoxLayout;
    row->addWidget(Naujas);
    row->addWidget(KoreguotiBtn);
    row->addWidget(TrintiBtn);
    auto *second = new QHBoxLayout;
    second->addWidget(TestuotiBtn, 1);
    second->addWidget(KopijuotiBtn, 1);
    second->addWidget(ExerciseUpBtn);
    second->addWidget(ExerciseDownBtn);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(TestaiStrGrid, 1);
    layout->addLayout(row);
    layout->addLayout(second);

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
        auto *kind = new QTableWidgetItem(rows[size_t(r)].kind);
        kind->setToolTip(kind->text());
        TestaiStrGrid->setItem(r, 1, kind);
        auto *title = new QTableWidgetItem(listTitle(rows[size_t(r)].kind, rows[size_t(r)].number));
        title->setToolTip(title->text());
        TestaiStrGrid->setItem(r, 2, title);
    }
    for (int c = 0; c < 3; ++c)
        TestaiStrGrid->setItem(n, c, new QTableWidgetItem);
    // The rows' headers are hidden, but read out: a line's place in words, not a bare number.
    for (int r = 0; r <= n; ++r)
        TestaiStrGrid->setVerticalHeaderItem(r, new QTableWidgetItem(AuthoringTexts::listRowName(r + 1)));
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
    const int line = selectedListLine();
    const bool onLine = line >= 0;
    for (QPushButton *b : {KoreguotiBtn, TrintiBtn, TestuotiBtn, KopijuotiBtn})
        b->setEnabled(onLine);
    ExerciseUpBtn->setEnabled(line > 0);
    ExerciseDownBtn->setEnabled(onLine && line < TestaiStrGrid->rowCount() - 2);
    Naujas->setEnabled(true);
}

QString TMainForm::listTitle(const QString &kindName, const QString &number)
{
    const auto kind = kindFromName(kindName);
    if (!kind)
        return {};
    const auto [which, table] = kindTables(*kind).front();
    const int id = listLineId(number);
    if (m_unreadable[size_t(which)] || !table->isOpen() || id <= 0 || !table->findKey({id}))
        return {};
    const auto text = [table](const char *field) { return table->asText(QString::fromLatin1(field)); };
    switch (*kind) {
    case ExerciseKind::Theory:
        return exerciseTitle({text("Teorija")});
    case ExerciseKind::Simple:
        return exerciseTitle({text("LangCaption")});
    case ExerciseKind::Movable:
        return exerciseTitle({text("Uzduotis")});
    case ExerciseKind::Underline: // the task tells more than the window caption, which is often "Testas"
        return exerciseTitle({text("Antraste"), text("Caption")});
    }
    return {};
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

void TMainForm::createNewExercise(ExerciseKind kind, int source, int afterLine)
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
            writeNewExercise(kind, formatListLine(id, kind), source, afterLine);
        } catch (const AppError &e) {
            throw AppError(AuthoringTexts::exerciseNotCreated(e.message()));
        }
    });
    if (!created)
        return;
    tellLowestFreeId(id, *kindTables(kind).front().second, named);
    runReported(this, [this] { SaveAllTables(); });
    selectListLine(afterLine >= 0 ? afterLine + 1 : TestaiStrGrid->rowCount() - 2);
    KoreguotiBtnClick();
}

void TMainForm::KopijuotiClick()
{
    const int line = selectedListLine();
    if (line < 0)
        return;
    const auto kind = kindFromName(TestaiStrGrid->item(line, 1)->text());
    if (!kind)
        return;
    const int source = listLineId(TestaiStrGrid->item(line, 0)->text());
    const auto [which, table] = kindTables(*kind).front();
    if (!m_unreadable[size_t(which)] && table->isOpen() && !table->findKey({source})) {
        showMessage(this, AuthoringTexts::cannotCopyMissing(source, storeFileName(which)),
                    AuthoringTexts::Caution, MessageIcon::Warning);
        return;
    }
    createNewExercise(*kind, source, line);
}

void TMainForm::copyExerciseRecords(ExerciseKind kind, int source, int id)
{
    // Every record of the exercise (for a simple one: the window, its questions and their answers), the
    // first key field, the exercise Id, changed to the new Id.
    for (auto [which, table] : kindTables(kind)) {
        const int idField = table->field(table->definition().key.front());
        std::vector<size_t> rows;
        for (size_t r = 0; r < table->allRecords().size(); ++r)
            if (table->valueAt(r, idField) == QVariant(double(source)))
                rows.push_back(r);
        std::vector<std::vector<QVariant>> values;
        for (size_t r : rows) {
            std::vector<QVariant> record;
            for (int f = 0; f < table->fieldCount(); ++f)
                record.push_back(table->valueAt(r, f));
            values.push_back(std::move(record));
        }
        for (const std::vector<QVariant> &record : values) {
            table->append();
            for (int f = 0; f < table->fieldCount(); ++f)
                table->setValue(f, f == idField ? QVariant(id) : record[size_t(f)]);
            table->post();
        }
    }
}

void TMainForm::moveExercise(int step)
{
    const int line = selectedListLine();
    const int rows = TestaiStrGrid->rowCount() - 1;
    if (line < 0 || line + step < 0 || line + step >= rows || !MainMeniuLentele.hasCurrent())
        return;
    const QString memo = MainMeniuLentele.asText(QStringLiteral("Komandos"));
    const bool moved = writeMenuField(QStringLiteral("Komandos"), moveExerciseLine(memo, line, step));
    selectListLine(moved ? line + step : line);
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
    return ::namedExerciseIds(MainMeniuLentele, kind, MainPaprTestKlaus, MainPaprAtsak);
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
void TMainForm::writeNewExercise(ExerciseKind kind, const QString &line, int source, int afterLine)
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
        if (source > 0)
            copyExerciseRecords(kind, source, id);
        else
            appendExerciseRecords(kind);
        MainMeniuLentele.edit();
        MainMeniuLentele.setText(QStringLiteral("Komandos"), afterLine >= 0
                                                                 ? insertExerciseLine(memo, afterLine, line)
                                                                 : appendExerciseLine(memo, line));
        MainMeniuLentele.post();
        linked = true;
        std::vector<std::pair<Table *, StoreTable>> group;
        for (auto [which, table] : tables)
            group.emplace_back(table, which);
        group.emplace_back(&MainMeniuLentele, StoreTable::Menu);
        saveStoreTablesTogether(group);
    } catch (const AppError &) {
        for (size_t i = 0; i < tables.size(); ++i) {
            Table &t = *tables[i].second;
            t.cancel();
            if (source > 0) { // a copy: every record of the new Id is ours (the Id was free in every table)
                const int idField = t.field(t.definition().key.front());
                for (t.first(); !t.eof();)
                    if (t.asInteger(idField) == id)
                        t.remove();
                    else if (!t.next())
                        break;
            } else if (!heldBefore[i] && t.findKey(keys[i])) {
                t.remove();
            }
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
    MeniuDSDataChange(); // the titles may have changed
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
    const QString memo = MainMeniuLentele.asText(QStringLiteral("Komandos"));
    writeMenuField(QStringLiteral("Komandos"), removeExerciseLine(memo, line));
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
