#pragma once

#include "MenuFile.h"
#include "TableTypes.h"

#include <QString>
#include <QVariantMap>
#include <set>

class Table;

// The seven tables of the exercise store, each in its own file under "Data" of the installation folder.
enum class StoreTable
{
    Menu,            // "Data/Meniu.cds", key Id
    Theory,          // "Data/Teorija.cds", key Id
    Underline,       // "Data/TestPabr.cds", key Id
    Movable,         // "Data/Nesioj.cds", key Id
    SimpleWindows,   // "Data/TestLang.cds", key TestoId
    SimpleQuestions, // "Data/PaprTest.cds", key TestoID, KlausimoID
    SimpleAnswers,   // "Data/PaprAtsa.cds", key TestoID, KlausimoID, AtsakymoID
};

inline constexpr StoreTable AllStoreTables[] = {
    StoreTable::Menu,          StoreTable::Theory,          StoreTable::Underline,    StoreTable::Movable,
    StoreTable::SimpleWindows, StoreTable::SimpleQuestions, StoreTable::SimpleAnswers};

// The file name relative to the installation folder, spelled exactly as installed ("Data/Nesioj.cds").
QString storeFileName(StoreTable table);
// InstallDir + the file name, found ignoring letter case when installed in another case.
QString storeFilePath(StoreTable table);
// The table's fields in their stored order, and its key.
const TableDef &storeDefinition(StoreTable table);

// Loads a store table from the installation folder and opens it. Throws AppError naming the file when it
// cannot be loaded or lacks a field of the store's definition (extra fields are kept).
void loadStoreTable(Table &table, StoreTable which);
// The table that holds an exercise kind's records (for a simple exercise: its window records).
StoreTable exerciseStoreTable(ExerciseKind kind);
// Writes a store table to its file in the installation folder.
void saveStoreTable(Table &table, StoreTable which);
// Writes store tables as one group (see TableGroup.h), the intent recorded in the installation folder.
void saveStoreTablesTogether(const std::vector<std::pair<Table *, StoreTable>> &tables);
// Finishes a group write of the installation's tables that a crash interrupted. Called under the
// installation lock before the tables are read.
void completeStoreGroupWrite();
// An open, empty table with the store's definition.
void openEmptyStoreTable(Table &table, StoreTable which);
// The store's definition check alone, for a loaded table: empty text when it fits, else the message.
QString storeDefinitionProblem(const Table &table, StoreTable which, const QString &path);

// Pixel values of the store (window sizes, box sizes and positions) are read through this, kept to a sane
// range before any arithmetic: a damaged or hostile value never overflows a computation or opens a window
// millions of pixels wide.
inline constexpr int MaxStoredPixels = 8000;
int storedPixels(const Table &table, const QString &field);
// The fields of a store table that hold a window's or a frame's size: the editors take 0 to
// MaxStoredPixels there, and check reports other values.
QStringList storedSizeFields(StoreTable table);

// The two words of an underline/strike-out exercise's PabrIsbr. Both programs follow one rule: the words
// are underlined when the value is exactly "Pabraukiami", struck out for every other value.
inline const QString UnderlineMarkKind = QStringLiteral("Pabraukiami");
inline const QString StrikeOutMarkKind = QStringLiteral("Išbraukiami");
inline bool strikesOut(const QString &markKind)
{
    return markKind != UnderlineMarkKind;
}

// Highest Id we can write into a menu file or an exercise list (five digits).
inline constexpr int MaxId = 99999;

// The highest value of the table's first key field (its last record in key order), or 0 when empty.
int highestId(const Table &table);
// Ids that something other than a table's own records already names: the menu tree's elements, the lines
// of the exercise lists, stray question and answer rows.
using IdSet = std::set<int>;
// Every value of the table's first key field that an Id can take (1 to 99999).
IdSet keyIds(const Table &table);
// The Ids that the lines of kind `kind` name in the exercise lists of every menu record. Each line is read
// as the player reads it.
IdSet listedIds(const Table &menu, ExerciseKind kind);

// The Ids a new exercise of the kind must not take besides its table's own: those the exercise lists
// name, and for simple exercises also the stray question and answer rows (they would join it).
IdSet namedExerciseIds(const Table &menu, ExerciseKind kind, const Table &questions, const Table &answers);

// The highest Id that the table's records or `named` use (above 99999 counts as 100000).
int highestTakenId(const Table &table, const IdSet &named);

// A new Id: one above the table's highest Id and above every Id in `named`, so that a new record never
// takes an Id that an old tree line or list line would then run; 1 for an empty table with nothing
// named. When that would not fit five digits (a stray record at 99999), the lowest Id that neither a
// record of the table nor `named` uses; the caller tells the teacher (the Id is then below
// highestTakenId). Throws AppError when every Id is taken.
int nextId(const Table &table, const IdSet &named = {});

// Appends a new menu record (Id, empty Komandos, shown and enabled, no hint) and posts it; returns its Id.
// The caller writes the table.
int appendMenuRecord(Table &menu, const IdSet &named = {});
// Appends a new exercise record with only its key set; returns the Id. For the theory, underline,
// movable-words and simple-exercise window tables.
// `fields` gives other fields their first values.
int appendExerciseRecord(Table &exercises, const IdSet &named = {}, const QVariantMap &fields = {});
// A new simple exercise: its window record, question 1 at 21, 21 and that question's answer 1
// "Atsakymas". The three tables must be unlinked; returns the Id, which is also above every exercise
// that a stray question or answer row names.
int appendSimpleExercise(Table &windows, Table &questions, Table &answers, const IdSet &named = {});
