/*
 * Describes the seven store tables, each with its file, its fields and its key, in one map, and
 * builds loading, checking, saving and Id allocation on it. A load runs table.load and then
 * storeDefinitionProblem, which compares the expected fields by name and type and the key in
 * order; a mismatch closes the table and throws. Saves use the path storeFilePath gives, singly or
 * as a group whose intent file lies in the installation's writer folder. New Ids come from nextId,
 * which goes above the table's highest key and every Id in a caller's IdSet before falling back to
 * the lowest free Id.
 */
#include "Store.h"

#include "AppError.h"
#include "DataMessages.h"
#include "InstallationLock.h"
#include "Konstant.h"
#include "Table.h"
#include "TableGroup.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Only text fields carry a size; the other types carry 0.
FieldDef number(const char *name)
{
    return {QString::fromUtf8(name), FieldType::Number, 0};
}
FieldDef text(const char *name, int size)
{
    return {QString::fromUtf8(name), FieldType::Text, size};
}
FieldDef memo(const char *name)
{
    return {QString::fromUtf8(name), FieldType::Memo, 0};
}
FieldDef boolean(const char *name)
{
    return {QString::fromUtf8(name), FieldType::Boolean, 0};
}

struct StoreInfo
{
    const char *file;
    TableDef def;
};

// Built once, on the first call. at() throws std::out_of_range for a table missing from the map;
// all seven enum values are listed. The key lists give the field order that storeDefinitionProblem
// requires.
const std::map<StoreTable, StoreInfo> &stores()
{
    static const std::map<StoreTable, StoreInfo> map = {
        {StoreTable::Menu,
         {"Data/Meniu.cds",
          {{number("Id"), text("Hint", 255), boolean("Matomas"), boolean("Pasiekiamas"), memo("Komandos")},
           {"Id"}}}},
        {StoreTable::Theory, {"Data/Teorija.cds", {{number("Id"), memo("Teorija")}, {"Id"}}}},
        {StoreTable::Underline,
         {"Data/TestPabr.cds",
          {{number("Id"), text("Caption", 255), text("Antraste", 255), memo("Tekstas"), text("PabrIsbr", 16),
            number("Lango ilgis"), number("Lango aukstis")},
           {"Id"}}}},
        {StoreTable::Movable,
         {"Data/Nesioj.cds",
          {{number("Id"), text("Uzduotis", 255), memo("Sakiniai"), memo("Zodziai"), number("Ilgis"),
            number("Aukstis"), number("LangIlgis"), number("Tipas")},
           {"Id"}}}},
        {StoreTable::SimpleWindows,
         {"Data/TestLang.cds",
          {{number("TestoId"), number("LangIlg"), number("LangAukst"), text("LangCaption", 255)},
           {"TestoId"}}}},
        {StoreTable::SimpleQuestions,
         {"Data/PaprTest.cds",
          {{number("TestoID"), number("KlausimoID"), number("X"), number("Y"), number("Ilgis"),
            number("Aukstis"), text("Klausimas", 255), text("Tipas", 30)},
           {"TestoID", "KlausimoID"}}}},
        {StoreTable::SimpleAnswers,
         {"Data/PaprAtsa.cds",
          {{number("TestoID"), number("KlausimoID"), number("AtsakymoID"), text("Atsakymas", 255),
            boolean("Teisingas"), number("X"), number("Y")},
           {"TestoID", "KlausimoID", "AtsakymoID"}}}},
    };
    return map;
}

} // namespace

QString storeFileName(StoreTable table)
{
    return QString::fromUtf8(stores().at(table).file);
}

QString storeFilePath(StoreTable table)
{
    return findPath(InstallDir + storeFileName(table));
}

const TableDef &storeDefinition(StoreTable table)
{
    return stores().at(table).def;
}

// Only the expected fields are checked, so extra fields pass; the first missing or retyped one is
// reported. A key of "KlausimoID, TestoID" fails against "TestoID, KlausimoID": names must match
// in order, though without regard to case.
QString storeDefinitionProblem(const Table &table, StoreTable which, const QString &path)
{
    const TableDef &expected = storeDefinition(which);
    for (const FieldDef &f : expected.fields) {
        const int i = table.fieldIndex(f.name);
        if (i < 0 || table.definition().fields[i].type != f.type)
            return DataMessages::tableFieldMissing(path, f.name);
    }
    // Lookups go by the key: a table keyed on other fields would find the wrong records.
    const QStringList &key = table.definition().key;
    bool sameKey = key.size() == expected.key.size();
    for (int i = 0; sameKey && i < key.size(); ++i)
        sameKey = key[i].compare(expected.key[i], Qt::CaseInsensitive) == 0;
    if (!sameKey)
        return DataMessages::tableKeyWrong(path, key.join(QStringLiteral(", ")),
                                           expected.key.join(QStringLiteral(", ")));
    return {};
}

// The table is closed before the throw, so a table of the wrong layout is not left open.
void loadStoreTable(Table &table, StoreTable which)
{
    const QString path = storeFilePath(which);
    table.load(path);
    const QString problem = storeDefinitionProblem(table, which, path);
    if (!problem.isEmpty()) {
        table.close();
        throw AppError(problem);
    }
}

StoreTable exerciseStoreTable(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Theory:
        return StoreTable::Theory;
    case ExerciseKind::Simple:
        return StoreTable::SimpleWindows;
    case ExerciseKind::Movable:
        return StoreTable::Movable;
    case ExerciseKind::Underline:
        return StoreTable::Underline;
    }
    // Reached only for a value outside the four kinds.
    return StoreTable::Theory;
}

void saveStoreTable(Table &table, StoreTable which)
{
    table.save(storeFilePath(which));
}

namespace {
// saveStoreTablesTogether and completeStoreGroupWrite both take the intent path from here, so
// finishing an interrupted group write looks where that write recorded its intent.
QString groupIntentPath()
{
    return writerFolder(InstallDir) + QStringLiteral(".rimvela.group");
}
} // namespace

// Each table is paired with the same path saveStoreTable would write it to.
void saveStoreTablesTogether(const std::vector<std::pair<Table *, StoreTable>> &tables)
{
    std::vector<std::pair<Table *, QString>> paths;
    for (auto [table, which] : tables)
        paths.emplace_back(table, storeFilePath(which));
    saveTablesTogether(paths, groupIntentPath());
}

void completeStoreGroupWrite()
{
    completeTableGroupWrite(groupIntentPath());
}

void openEmptyStoreTable(Table &table, StoreTable which)
{
    table.setDefinition(storeDefinition(which));
    table.open();
}

// A stored 2000000 reads as 8000, and -9000 as -8000.
int storedPixels(const Table &table, const QString &field)
{
    return std::clamp(table.asInteger(field), -MaxStoredPixels, MaxStoredPixels);
}

QStringList storedSizeFields(StoreTable table)
{
    switch (table) {
    case StoreTable::Underline:
        return {QStringLiteral("Lango ilgis"), QStringLiteral("Lango aukstis")};
    case StoreTable::Movable:
        return {QStringLiteral("Ilgis"), QStringLiteral("Aukstis"), QStringLiteral("LangIlgis")};
    case StoreTable::SimpleWindows:
        return {QStringLiteral("LangIlg"), QStringLiteral("LangAukst")};
    case StoreTable::SimpleQuestions:
        return {QStringLiteral("Ilgis"), QStringLiteral("Aukstis")};
    default:
        return {};
    }
}

// Takes the last record as the highest, as the header states. The key value is rounded, then
// clamped to 0 to 100000: a stored 123456 counts as 100000, which sends nextId to its fallback,
// and a negative or non-number key counts as 0.
int highestId(const Table &table)
{
    const Record *last = table.lastRecord();
    if (!last || table.definition().key.isEmpty())
        return 0;
    const int keyField = table.fieldIndex(table.definition().key.first());
    const double *d = keyField >= 0 ? std::get_if<double>(&(*last)[size_t(keyField)]) : nullptr;
    return d ? int(std::clamp(std::round(*d), 0.0, double(MaxId) + 1)) : 0;
}

// Only the first key field counts, so for questions and answers these are TestoID values. The
// range test comes before rounding: 0.6 is left out, 1.4 gives 1.
IdSet keyIds(const Table &table)
{
    IdSet ids;
    if (table.definition().key.isEmpty())
        return ids;
    const int keyField = table.fieldIndex(table.definition().key.first());
    for (const Record &r : table.allRecords()) {
        const double *d = keyField >= 0 ? std::get_if<double>(&r[size_t(keyField)]) : nullptr;
        if (d && *d >= 1 && *d <= MaxId)
            ids.insert(int(std::round(*d)));
    }
    return ids;
}

// Non-positive Ids are skipped; an Id above 99999 is stored as 100000, so it still marks the top
// as taken and nextId falls back instead of going past five digits.
IdSet listedIds(const Table &menu, ExerciseKind kind)
{
    IdSet ids;
    const int komandos = menu.fieldIndex(QStringLiteral("Komandos"));
    if (komandos < 0)
        return ids;
    const QString name = kindName(kind);
    for (size_t r = 0; r < menu.allRecords().size(); ++r) {
        for (const QString &text : listLines(menu.valueAt(r, komandos).toString())) {
            const ListLine line = ParseListLine(text);
            if (line.kindName == name && line.id > 0)
                ids.insert(std::min(line.id, MaxId + 1));
        }
    }
    return ids;
}

IdSet namedExerciseIds(const Table &menu, ExerciseKind kind, const Table &questions, const Table &answers)
{
    IdSet named = listedIds(menu, kind);
    if (kind == ExerciseKind::Simple) {
        named.merge(keyIds(questions));
        named.merge(keyIds(answers));
    }
    return named;
}

// A std::set is sorted, so rbegin gives its largest Id.
int highestTakenId(const Table &table, const IdSet &named)
{
    const int highestNamed = named.empty() ? 0 : std::clamp(*named.rbegin(), 0, MaxId + 1);
    return std::max(highestId(table), highestNamed);
}

// A table whose highest Id is 7, with named {3, 12}, gives 13. With a record at 99999 the
// candidate is 100000, so the scan from 1 returns the first Id that neither the records nor named
// use; when none is free, the message names that candidate.
int nextId(const Table &table, const IdSet &named)
{
    const int id = highestTakenId(table, named) + 1;
    if (id <= MaxId)
        return id;
    // The Ids above are used up: the lowest one that nothing uses.
    const IdSet used = keyIds(table);
    for (int free = 1; free <= MaxId; ++free)
        if (!used.count(free) && !named.count(free))
            return free;
    throw AppError(DataMessages::idTooLarge(id));
}

int appendMenuRecord(Table &menu, const IdSet &named)
{
    const int id = nextId(menu, named);
    menu.append();
    menu.setInteger(QStringLiteral("Id"), id);
    menu.setBool(QStringLiteral("Matomas"), true);
    menu.setBool(QStringLiteral("Pasiekiamas"), true);
    menu.post();
    return id;
}

// The key field is the first of the table's key: Id for theory, underline and movable words,
// TestoId for the window table.
int appendExerciseRecord(Table &exercises, const IdSet &named, const QVariantMap &fields)
{
    const int id = nextId(exercises, named);
    exercises.append();
    exercises.setInteger(exercises.definition().key.first(), id);
    for (auto f = fields.begin(); f != fields.end(); ++f)
        exercises.setValue(exercises.field(f.key()), f.value());
    exercises.post();
    return id;
}

// Each of the three records is posted before the next table is touched; none of the tables is
// written here.
int appendSimpleExercise(Table &windows, Table &questions, Table &answers, const IdSet &named)
{
    // Stray questions and answers would join a new exercise of their Id.
    IdSet taken = named;
    taken.merge(keyIds(questions));
    taken.merge(keyIds(answers));
    const int id = appendExerciseRecord(windows, taken);
    questions.append();
    questions.setInteger(QStringLiteral("TestoID"), id);
    questions.setInteger(QStringLiteral("KlausimoID"), 1);
    questions.setInteger(QStringLiteral("X"), 21);
    questions.setInteger(QStringLiteral("Y"), 21);
    questions.post();
    answers.append();
    answers.setInteger(QStringLiteral("TestoID"), id);
    answers.setInteger(QStringLiteral("KlausimoID"), 1);
    answers.setInteger(QStringLiteral("AtsakymoID"), 1);
    answers.setText(QStringLiteral("Atsakymas"), QStringLiteral("Atsakymas"));
    answers.post();
    return id;
}
