// Loading and saving a large table against plain SQLite doing the same work, the memory a loaded table
// takes against its raw text, and parsing a large menu file.

#include "BenchReport.h"
#include "Encoding.h"
#include "MenuFile.h"
#include "Table.h"

#include <QFile>
#include <QTemporaryDir>
#include <malloc.h>
#include <random>
#include <sqlite3.h>

namespace {

// All table cases and both SQLite baselines use this many rows.
constexpr int RecordCount = 100000;
QTemporaryDir *scratch = nullptr;

QString benchPath(const char *name)
{
    return scratch->path() + QLatin1Char('/') + QLatin1String(name);
}

struct Row
{
    qint64 id;
    QByteArray text, memo;
};

// Built once on first use with seed 7, so every case and every run sees identical rows. Letters
// are drawn uniformly from 33 characters, space included. The result is UTF-8, so 40 characters
// take 40 to 80 bytes, because the accented letters take two.
const std::vector<Row> &rows()
{
    static const std::vector<Row> data = [] {
        const QString letters = QStringLiteral("aąbcčdeęėfghiįyjklmnoprsštuųūvzž ");
        std::mt19937 gen(7);
        std::uniform_int_distribution<int> pick(0, int(letters.size()) - 1);
        auto text = [&](int n) {
            QString s;
            for (int i = 0; i < n; ++i)
                s += letters[pick(gen)];
            return s.toUtf8();
        };
        std::vector<Row> v;
        v.reserve(RecordCount);
        for (int i = 1; i <= RecordCount; ++i)
            v.push_back({i, text(40), text(300)});
        return v;
    }();
    return data;
}

TableDef benchDef()
{
    return {{{"Id", FieldType::Number, 0}, {"Tekstas", FieldType::Text, 40}, {"Pastaba", FieldType::Memo, 0}},
            {"Id"}};
}

// Built once and never freed, then shared by TableSave and TableLoad. Each record holds the id as
// a double and the same text and memo bytes that plainSqliteWrite binds.
Table &filledTable()
{
    static Table *table = [] {
        auto *t = new Table("bench");
        t->setDefinition(benchDef());
        std::vector<Record> records;
        records.reserve(RecordCount);
        for (const Row &r : rows())
            records.push_back({double(r.id), r.text, r.memo});
        t->setRecords(std::move(records));
        return t;
    }();
    return *table;
}

// Writes the benchmark rows as plain SQLite does: prepared statement, one transaction, default settings.
// Returns SQLite's error text, or an empty string.
std::string plainSqliteWrite(const QString &path)
{
    // Removing the file lets CREATE TABLE run against a new database on every call.
    QFile::remove(path);
    sqlite3 *db = nullptr;
    std::string error;
    // Only the first error is kept. SQLITE_DONE counts as success because a finished insert step
    // returns it. Once an error is set, every later ok returns false, so the insert loop stops.
    auto ok = [&](int rc) {
        if (rc != SQLITE_OK && rc != SQLITE_DONE && error.empty())
            error = sqlite3_errmsg(db);
        return error.empty();
    };
    ok(sqlite3_open(QFile::encodeName(path).constData(), &db));
    ok(sqlite3_exec(db, "CREATE TABLE records(Id NUMERIC, Tekstas TEXT, Pastaba TEXT); BEGIN;", nullptr,
                    nullptr, nullptr));
    sqlite3_stmt *st = nullptr;
    ok(sqlite3_prepare_v2(db, "INSERT INTO records VALUES(?,?,?)", -1, &st, nullptr));
    for (const Row &r : rows()) {
        sqlite3_bind_int64(st, 1, r.id);
        // SQLITE_STATIC is enough because rows() lives until the program ends, so SQLite need not
        // copy the bytes.
        sqlite3_bind_text(st, 2, r.text.constData(), int(r.text.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 3, r.memo.constData(), int(r.memo.size()), SQLITE_STATIC);
        if (!ok(sqlite3_step(st)))
            break;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    ok(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr));
    sqlite3_close(db);
    return error;
}

// ---- save -------------------------------------------------------------------------------------

void TableSave(benchmark::State &state)
{
    Table &t = filledTable();
    // Every iteration overwrites the same file.
    for (auto _ : state)
        t.save(benchPath("table.cds"));
}

void SqliteWrite(benchmark::State &state)
{
    for (auto _ : state)
        if (const std::string error = plainSqliteWrite(benchPath("plain.db")); !error.empty())
            state.SkipWithError(error.c_str());
}

// ---- load -------------------------------------------------------------------------------------

void TableLoad(benchmark::State &state)
{
    // The file is written once before the loop, so only loading is timed.
    filledTable().save(benchPath("load.cds"));
    double heapBytes = 0, rawBytes = 0;
    for (auto _ : state) {
        Table t("bench");
        // uordblks is the glibc count of heap bytes in use. The difference across load is what the
        // loaded table still holds.
        const size_t before = mallinfo2().uordblks;
        t.load(benchPath("load.cds"));
        state.PauseTiming();
        heapBytes = double(mallinfo2().uordblks - before);
        rawBytes = 0;
        // Raw size counts 8 bytes per id plus the byte lengths of both texts; a row with 60 text
        // bytes and 450 memo bytes counts 518. Only the last iteration's figures reach the
        // counters.
        for (const Record &r : t.allRecords())
            rawBytes += 8 + std::get<QByteArray>(r[1]).size() + std::get<QByteArray>(r[2]).size();
        state.ResumeTiming();
    }
    // main reads this through counter("TableLoad/memory_ratio").
    state.counters["memory_ratio"] = heapBytes / rawBytes;
    state.counters["raw_MB"] = rawBytes / 1e6;
    state.counters["heap_MB"] = heapBytes / 1e6;
}

void SqliteRead(benchmark::State &state)
{
    // The same rows, written by plain SQLite, read back into memory with plain SQLite.
    plainSqliteWrite(benchPath("plain-read.db"));
    // The database is written before the loop, so only reading is timed. A write error is not
    // reported here; the prepare below reports the result.
    const QByteArray file = QFile::encodeName(benchPath("plain-read.db"));
    for (auto _ : state) {
        struct Plain
        {
            sqlite3_int64 id;
            std::string text, memo;
        };
        std::vector<Plain> out;
        sqlite3 *db = nullptr;
        sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *st = nullptr;
        // ORDER BY rowid returns rows in insertion order, the order the loaded table holds them
        // in.
        if (sqlite3_prepare_v2(db, "SELECT Id, Tekstas, Pastaba FROM records ORDER BY rowid", -1, &st,
                               nullptr))
            state.SkipWithError(sqlite3_errmsg(db));
        while (sqlite3_step(st) == SQLITE_ROW)
            out.push_back({sqlite3_column_int64(st, 0),
                           std::string(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)),
                                       size_t(sqlite3_column_bytes(st, 1))),
                           std::string(reinterpret_cast<const char *>(sqlite3_column_text(st, 2)),
                                       size_t(sqlite3_column_bytes(st, 2)))});
        sqlite3_finalize(st);
        sqlite3_close(db);
        benchmark::DoNotOptimize(out.data());
    }
}

// ---- menu file --------------------------------------------------------------------------------

void MenuFileParse(benchmark::State &state)
{
    QString text;
    int id = 1;
    // This builds 100 catalog headings with 30 linked lines each, ids 1 to 3,000. Each id is
    // written zero-padded to five digits, so id 42 ends in "[00042]".
    for (int catalog = 0; id <= 3000; ++catalog) {
        text += QStringLiteral("Skyrius %1\r\n").arg(catalog);
        for (int i = 0; i < 30 && id <= 3000; ++i, ++id)
            text += QStringLiteral("\tŽodžių pratimas %1[%2]\r\n").arg(id).arg(id, 5, 10, QLatin1Char('0'));
    }
    QFile f(benchPath("meniu.mnu"));
    f.open(QIODevice::WriteOnly);
    // The menu file is written as Windows-1257 bytes.
    f.write(encodeWindows1257(text));
    f.close();
    for (auto _ : state) {
        int linked = 0;
        // Each iteration reads the file twice: once to count lines whose parsed id is nonzero, and
        // once to build the tree.
        for (const QString &line : readMenuFileLines(benchPath("meniu.mnu")))
            linked += ParseNodeText(ParseNodeLine(line).text).id != 0;
        benchmark::DoNotOptimize(linked);
        benchmark::DoNotOptimize(loadMenuTree(readMenuFileLines(benchPath("meniu.mnu"))));
    }
}

} // namespace

// MinTime(2) keeps each table case running for at least two seconds.
BENCHMARK(TableSave)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(SqliteWrite)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(TableLoad)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(SqliteRead)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(MenuFileParse)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    scratch = &dir;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios({
        {"table save / plain SQLite write (100,000 records)", "TableSave", "SqliteWrite", 1.5},
        {"table load / plain SQLite read (100,000 records)", "TableLoad", "SqliteRead", 1.5},
    });
    const double memory = reporter.counter("TableLoad/memory_ratio");
    // counter returns 0 when TableLoad did not run or failed, so the memory line is left out then.
    // Its target is a heap size of at most twice the raw text.
    if (memory > 0)
        std::printf("%-72s %8.2f %8.2f  %s\n", "loaded table memory / raw text size", memory, 2.0,
                    memory <= 2.0 ? "met" : "MISSED");
    benchmark::Shutdown();
    return 0;
}
