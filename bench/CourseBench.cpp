// Exporting and importing a catalog of 1,000 exercises as a course package, against plain SQLite reading
// (export) and writing (import) the same records in the same run.

#include "BenchReport.h"
#include "CourseExchange.h"
#include "Konstant.h"
#include "Store.h"
#include "Table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <sqlite3.h>
#include <string>
#include <variant>

namespace {

// Ids are numbered 1 to 1,000 across all elements, and makeSource picks each exercise's kind from
// id % 4, so element e holds ids 10(e−1)+1 to 10e (element 3 holds 21 to 30).
constexpr int Elements = 100, LinesPerElement = 10; // 1,000 exercises, 250 of each kind
// main points this at a QTemporaryDir that lives for the whole run. Every path helper dereferences
// it, so nothing may call folder before main sets it.
QTemporaryDir *scratch = nullptr;

QString folder(const QString &name)
{
    // The trailing slash lets callers append a file name directly, as in folder("pk") +
    // "kursas.zip".
    return scratch->path() + QLatin1Char('/') + name + QLatin1Char('/');
}

// Each benchmark calls this first because InstallDir is global and another case may have left it
// elsewhere; ImportCourse, for one, leaves it at a dstN folder.
void useInstallation(const QString &dir)
{
    InstallDir = dir;
    // BuildPaths is run after InstallDir changes, so globals such as MenuFile are derived again
    // from the new folder.
    BuildPaths();
}

using Tables = std::array<Table, 7>;

// Index i of Tables holds the table for the i-th entry of AllStoreTables, which is how
// loadInstallation fills it and how makeSource writes it.
CourseStore storeOf(Tables &tables, std::vector<MenuTreeItem> &tree)
{
    return {tables[0], tables[1], tables[2], tables[3], tables[4], tables[5], tables[6], tree};
}

// Each map entry is set by field name between append and post, so one call adds exactly one
// record. QVariantMap iterates in key order, so fields are set alphabetically.
void add(Table &t, const QVariantMap &fields)
{
    t.append();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        t.setValue(t.field(it.key()), it.value());
    t.post();
}

// The source installation: a catalog "Kursas" of 100 elements with ten exercises each.
void makeSource()
{
    // Each table is opened empty and saved only once all rows are added. t[0] gets one row per
    // element; t[1] to t[6] get the exercise rows chosen below.
    useInstallation(folder("src"));
    QDir().mkpath(InstallDir + "Data");
    Tables t;
    size_t i = 0;
    for (StoreTable s : AllStoreTables)
        openEmptyStoreTable(t[i++], s);
    // The tree starts with the single level-1 node "Kursas". Each element later adds a level-2
    // child "Tema e" carrying formatIdPart(e).
    std::vector<MenuTreeItem> tree{{1, QStringLiteral("Kursas")}};
    const QString text =
        QStringLiteral("Daiktavardis yra savarankiška kalbos dalis, kuri reiškia daiktą. ").repeated(6);
    int exercise = 0;
    for (int e = 1; e <= Elements; ++e) {
        QStringList lines;
        for (int l = 0; l < LinesPerElement; ++l) {
            const int id = ++exercise;
            // id % 4 chooses the kind: 1 is underline, 2 is movable, 3 is simple, and 0 is theory.
            switch (id % 4) {
            case 0:
                add(t[1], {{"Id", id}, {"Teorija", text}});
                lines << formatListLine(id, ExerciseKind::Theory);
                break;
            case 1:
                add(t[2], {{"Id", id},
                           {"Caption", "Testas"},
                           {"Antraste", "Pabrauk daiktavardžius"},
                           {"Tekstas", "@Namas stovi prie @upės. " + text},
                           {"PabrIsbr", "Pabraukiami"},
                           {"Lango ilgis", 600},
                           {"Lango aukstis", 400}});
                lines << formatListLine(id, ExerciseKind::Underline);
                break;
            case 2:
                add(t[3], {{"Id", id},
                           {"Uzduotis", "Sudėliok žodžius"},
                           {"Sakiniai", "Ant @ guli knyga\r\nŠuo @ loja\r\nVaikai @ žaidžia"},
                           {"Zodziai", "stalo\r\ngarsiai\r\nkieme"},
                           {"Tipas", 1},
                           {"Ilgis", 600},
                           {"Aukstis", 400},
                           {"LangIlgis", 100}});
                lines << formatListLine(id, ExerciseKind::Movable);
                break;
            default:
                // A simple exercise spans three tables: one window row, three questions and three
                // answers per question. The 250 simple exercises therefore add 750 question rows
                // and 2,250 answer rows.
                add(t[4], {{"TestoId", id}, {"LangCaption", "Testas"}, {"LangIlg", 600}, {"LangAukst", 500}});
                for (int q = 1; q <= 3; ++q) {
                    // Questions are stacked 150 apart, at Y = 20, 170 and 320.
                    add(t[5], {{"TestoID", id},
                               {"KlausimoID", q},
                               {"Klausimas", "Kuris žodis yra daiktavardis?"},
                               {"X", 20},
                               {"Y", 20 + 150 * (q - 1)},
                               {"Ilgis", 280},
                               {"Aukstis", 140},
                               {"Tipas", "Pasirenkamasis mygtukas"}});
                    // Only answer 1 is marked correct; the answers sit at Y = 54, 78 and 102.
                    for (int a = 1; a <= 3; ++a)
                        add(t[6], {{"TestoID", id},
                                   {"KlausimoID", q},
                                   {"AtsakymoID", a},
                                   {"Atsakymas", "stalas"},
                                   {"Teisingas", a == 1},
                                   {"X", 15},
                                   {"Y", 30 + 24 * a}});
                }
                lines << formatListLine(id, ExerciseKind::Simple);
            }
        }
        // Komandos joins the element's ten list lines in id order, linking the element row to its
        // exercises.
        add(t[0], {{"Id", e}, {"Matomas", true}, {"Pasiekiamas", true}, {"Komandos", joinListLines(lines)}});
        tree.push_back({2, QStringLiteral("Tema %1").arg(e) + formatIdPart(e)});
    }
    i = 0;
    for (StoreTable s : AllStoreTables)
        saveStoreTable(t[i++], s);
    // MenuFile here is the path BuildPaths derived from the src folder.
    writeMenuFile(MenuFile, tree);
}

void loadInstallation(Tables &t, std::vector<MenuTreeItem> &tree)
{
    size_t i = 0;
    for (StoreTable s : AllStoreTables)
        loadStoreTable(t[i++], s);
    // Only the tree's items are kept, in the same vector the caller later passes to storeOf.
    tree = loadMenuTree(readMenuFileLines(MenuFile)).items;
}

// ---- export against plain SQLite reading the same records -----------------------------------------

// What `tilvora-store export` does: the installation read, the course taken out and written.
void exportPackage()
{
    // Timed end to end, so every iteration also loads all seven tables and parses the menu file
    // before taking the course. The package overwrites pk/kursas.zip each time.
    useInstallation(folder("src"));
    Tables t;
    std::vector<MenuTreeItem> tree;
    loadInstallation(t, tree);
    const CourseStore store = storeOf(t, tree);
    writeCoursePackage(folder("pk") + "kursas.zip", takeCourse(store, findMenuPath(tree, "Kursas")).package);
}

void ExportCourse(benchmark::State &state)
{
    for (auto _ : state)
        exportPackage();
}

using Value = std::variant<std::monostate, sqlite3_int64, double, std::string>;

// This is the export baseline. It opens each source table file read-only, runs SELECT * and copies
// every column into a Value by its stored type, doing the reading side of export without building
// a package.
void SqliteRead(benchmark::State &state)
{
    useInstallation(folder("src"));
    for (auto _ : state) {
        std::vector<std::vector<Value>> out;
        for (StoreTable s : AllStoreTables) {
            sqlite3 *db = nullptr;
            sqlite3_open_v2(QFile::encodeName(storeFilePath(s)).constData(), &db, SQLITE_OPEN_READONLY,
                            nullptr);
            sqlite3_stmt *st = nullptr;
            // On a failed prepare the run is marked with an error, which RatioReporter skips, so
            // the ratio prints "not run". st stays null, and the while guard then skips stepping.
            if (sqlite3_prepare_v2(db, "SELECT * FROM records", -1, &st, nullptr) != SQLITE_OK)
                state.SkipWithError(sqlite3_errmsg(db));
            while (st && sqlite3_step(st) == SQLITE_ROW) {
                std::vector<Value> row;
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    switch (sqlite3_column_type(st, c)) {
                    case SQLITE_INTEGER:
                        row.emplace_back(sqlite3_column_int64(st, c));
                        break;
                    case SQLITE_FLOAT:
                        row.emplace_back(sqlite3_column_double(st, c));
                        break;
                    case SQLITE_NULL:
                        row.emplace_back();
                        break;
                    // This branch covers TEXT and BLOB. Copying by sqlite3_column_bytes keeps the
                    // full length, including any zero bytes.
                    default:
                        row.emplace_back(
                            std::string(reinterpret_cast<const char *>(sqlite3_column_text(st, c)),
                                        size_t(sqlite3_column_bytes(st, c))));
                    }
                }
                out.push_back(std::move(row));
            }
            sqlite3_finalize(st);
            sqlite3_close(db);
        }
        // Marking the result used keeps the copies from being optimized away.
        benchmark::DoNotOptimize(out.data());
    }
}

// ---- import against plain SQLite writing the same records -------------------------------------------

int importRound = 0;

// A fresh installation with empty tables and an empty menu.
QString emptyInstallation()
{
    // Each call takes a new folder (dst1, dst2, …), so no import iteration sees records left by an
    // earlier one. All of them are removed with the scratch directory at exit.
    const QString dir = folder(QStringLiteral("dst%1").arg(++importRound));
    useInstallation(dir);
    QDir().mkpath(dir + "Data");
    for (StoreTable s : AllStoreTables) {
        Table t;
        openEmptyStoreTable(t, s);
        saveStoreTable(t, s);
    }
    writeMenuFile(MenuFile, {});
    return dir;
}

// Creating the empty installation is paused. The timed part is reading the package, loading the
// empty installation, putCourse, saving all seven tables and writing the menu file.
void ImportCourse(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        emptyInstallation();
        state.ResumeTiming();
        const CoursePackage package = readCoursePackage(folder("pk") + "kursas.zip");
        Tables t;
        std::vector<MenuTreeItem> tree;
        loadInstallation(t, tree);
        const CourseStore store = storeOf(t, tree);
        putCourse(store, package, -1);
        std::vector<std::pair<Table *, StoreTable>> group;
        size_t i = 0;
        for (StoreTable s : AllStoreTables)
            group.emplace_back(&t[i++], s);
        // All seven tables are saved in a single call, while SqliteWrite commits each file in its
        // own transaction.
        saveStoreTablesTogether(group);
        writeMenuFile(MenuFile, tree);
    }
}

void SqliteWrite(benchmark::State &state)
{
    // The records the import writes: the source installation's, held in memory as values.
    useInstallation(folder("src"));
    // Loading the source tables happens before the timed loop, so only the writing is measured.
    Tables src;
    std::vector<MenuTreeItem> tree;
    loadInstallation(src, tree);
    const QString dir = folder("plain");
    QDir().mkpath(dir);
    for (auto _ : state) {
        for (size_t k = 0; k < src.size(); ++k) {
            const Table &t = src[k];
            const QString path = dir + QString::number(k) + ".db";
            // Deleting the file first lets CREATE TABLE succeed on every iteration.
            QFile::remove(path);
            sqlite3 *db = nullptr;
            sqlite3_open(QFile::encodeName(path).constData(), &db);
            QStringList columns, marks;
            for (const FieldDef &f : t.definition().fields) {
                columns << QLatin1Char('"') + f.name + QLatin1Char('"');
                marks << QStringLiteral("?");
            }
            // One column per field, named in double quotes so names with spaces such as "Lango
            // ilgis" stay valid. BEGIN opens the transaction that COMMIT closes after the inserts.
            sqlite3_exec(db, ("CREATE TABLE records(" + columns.join(',') + "); BEGIN;").toUtf8().constData(),
                         nullptr, nullptr, nullptr);
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(db,
                               ("INSERT INTO records VALUES(" + marks.join(',') + ")").toUtf8().constData(),
                               -1, &st, nullptr);
            for (size_t r = 0; r < t.allRecords().size(); ++r) {
                for (int f = 0; f < t.fieldCount(); ++f) {
                    const QVariant v = t.valueAt(r, f);
                    // An invalid value binds NULL. A string binds as UTF-8 that SQLite copies
                    // (SQLITE_TRANSIENT), since utf8 is destroyed at the end of the branch. Any
                    // other value binds as a double, so true goes in as 1.0.
                    if (!v.isValid()) {
                        sqlite3_bind_null(st, f + 1);
                    } else if (v.typeId() == QMetaType::QString) {
                        const QByteArray utf8 = v.toString().toUtf8();
                        sqlite3_bind_text(st, f + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                    } else {
                        sqlite3_bind_double(st, f + 1, v.toDouble());
                    }
                }
                sqlite3_step(st);
                // Resetting lets the single prepared statement be reused; every field is bound
                // again on the next row.
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
            sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
    }
}

} // namespace

BENCHMARK(ExportCourse)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportCourse)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteWrite)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    scratch = &dir;
    QDir().mkpath(folder("pk"));
    makeSource();
    // The import reads pk/kursas.zip, so the file is written once here even when a filter leaves
    // ExportCourse out.
    exportPackage(); // the package the import reads, whichever cases run
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Each measured case must take at most twice its baseline. main returns 0 whatever printRatios
    // reports.
    reporter.printRatios({
        {"course export / plain SQLite reading the same records (1,000 exercises)", "ExportCourse",
         "SqliteRead", 2},
        {"course import / plain SQLite writing the same records (1,000 exercises)", "ImportCourse",
         "SqliteWrite", 2},
    });
    return 0;
}
