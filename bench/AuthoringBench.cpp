// The authoring main window with a large store (3,000 linked menu elements, 10,000 records in each exercise
// table), against plain SQLite writing the same records into seven database files:
// - "Įrašyti meniu į diską": the seven tables and the menu file;
// - "Naujas": from the kind chosen to the editor shown (the new records, the kind's tables and the menu
//   table written at once, then the write of all seven, which finds every file holding its table already),
//   the four kinds in turn.

#include "BenchReport.h"
#include "LargeInstall.h"
#include "Main.h"
#include "Messages.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

TMainForm *window = nullptr;
QString plainDir;

// Writes one table's records as plain SQLite does: prepared statement, one transaction, default settings.
std::string plainSqliteWrite(const QString &path, const Table &table)
{
    QFile::remove(path);
    sqlite3 *db = nullptr;
    std::string error;
    auto ok = [&](int rc) {
        if (rc != SQLITE_OK && rc != SQLITE_DONE && error.empty())
            error = sqlite3_errmsg(db);
        return error.empty();
    };
    ok(sqlite3_open(QFile::encodeName(path).constData(), &db));
    QString columns, marks;
    for (int f = 0; f < table.fieldCount(); ++f) {
        columns += QStringLiteral("%1\"c%2\"").arg(f ? QStringLiteral(",") : QString()).arg(f);
        marks += f ? QStringLiteral(",?") : QStringLiteral("?");
    }
    ok(sqlite3_exec(db, QStringLiteral("CREATE TABLE records(%1); BEGIN;").arg(columns).toUtf8().constData(),
                    nullptr, nullptr, nullptr));
    sqlite3_stmt *st = nullptr;
    ok(sqlite3_prepare_v2(db,
                          QStringLiteral("INSERT INTO records VALUES(%1)").arg(marks).toUtf8().constData(),
                          -1, &st, nullptr));
    for (const Record &r : table.allRecords()) {
        for (size_t f = 0; f < r.size(); ++f) {
            const int column = int(f) + 1;
            if (const double *d = std::get_if<double>(&r[f]))
                sqlite3_bind_double(st, column, *d);
            else if (const bool *b = std::get_if<bool>(&r[f]))
                sqlite3_bind_int(st, column, *b);
            else if (const QByteArray *t = std::get_if<QByteArray>(&r[f]))
                sqlite3_bind_text(st, column, t->constData(), int(t->size()), SQLITE_STATIC);
            else
                sqlite3_bind_null(st, column);
        }
        if (!ok(sqlite3_step(st)))
            break;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    ok(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr));
    sqlite3_close(db);
    return error;
}

// A record of every table is posted again before each write, so that all seven are written: a table
// whose file already holds it is skipped.
void touchAllTables()
{
    for (Table *t : {&window->MainMeniuLentele, &window->MainTeorijaTable, &window->MainTestPabrTable,
                     &window->MainNesiojTable, &window->MainTestLangTable, &window->MainPaprTestKlaus,
                     &window->MainPaprAtsak}) {
        if (!t->hasCurrent())
            t->first();
        t->edit();
        t->post();
    }
}

void MenuWrite(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        touchAllTables();
        state.ResumeTiming();
        window->SaveAllTables();
        writeMenuFile(MenuFile, window->outline().menuItems());
    }
}

// Stands in for the editor: "shown" is where the measured step ends.
class NoEditors : public ExerciseEditors
{
public:
    void edit(ExerciseKind, const QString &) override { ++opened; }
    int opened = 0;
};

void NewExercise(benchmark::State &state)
{
    auto editors = std::make_unique<NoEditors>();
    NoEditors *shown = editors.get();
    window->setExerciseEditors(std::move(editors));
    std::string message; // a message box would stop the run: what it says ends the benchmark instead
    setMessageRecorder([&](const ShownMessage &m) { message = m.text.toStdString(); });
    int kind = 0;
    for (auto _ : state)
        window->createNewExercise(AllExerciseKinds[kind++ % 4]);
    setMessageRecorder({});
    if (!message.empty())
        state.SkipWithError(message.c_str());
    else if (shown->opened != kind)
        state.SkipWithError("an editor was not opened");
}

void PlainSqliteWrite(benchmark::State &state)
{
    const Table *tables[] = {&window->MainMeniuLentele,  &window->MainTeorijaTable,
                             &window->MainTestPabrTable, &window->MainNesiojTable,
                             &window->MainTestLangTable, &window->MainPaprTestKlaus,
                             &window->MainPaprAtsak};
    for (auto _ : state)
        for (int i = 0; i < 7; ++i)
            if (const std::string error =
                    plainSqliteWrite(plainDir + QStringLiteral("/t%1.db").arg(i), *tables[i]);
                !error.empty())
                state.SkipWithError(error.c_str());
}

} // namespace

BENCHMARK(MenuWrite)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(NewExercise)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(PlainSqliteWrite)->Unit(benchmark::kMillisecond)->MinTime(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir install, plain;
    plainDir = plain.path();
    makeLargeInstall(install.path(), 10000);
    {
        TMainForm form;
        window = &form;
        if (form.startRefused() || form.outline().count() != 3100) {
            std::fprintf(stderr, "the large installation did not load\n");
            return 1;
        }
        form.SaveAllTables(); // the exercise tables are filled, as after the password
        benchmark::Initialize(&argc, argv);
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.printRatios(
            {{"\"Įrašyti meniu į diską\" (7 tables, menu file) / plain SQLite write", "MenuWrite",
              "PlainSqliteWrite", 1.5},
             {"\"Naujas\" (new records, kind table, menu table, 7 tables) / plain SQLite write",
              "NewExercise", "PlainSqliteWrite", 1.5}});
        benchmark::Shutdown();
    }
    return 0;
}
