#pragma once

#include "MenuFile.h"
#include "Store.h"

#include <utility>
#include <vector>

class QWidget;
class Table;

// Runs one exercise of the given kind in its window, modally, and adds its score to the counters (the
// theory window counts nothing). For the movable-words kind the caller's copy of the movable-words table
// chooses the window by the record's type: type 1 or 2; no record or another type runs nothing.
// Ids are served as written (1 to 99999), never reduced to 16 bits.
void runExerciseWindow(ExerciseKind kind, int id, Table &movable, QWidget *parent, int &right, int &total);

// The exercise windows read their tables through this: the installation's file, or during a preview the
// records the preview was given for that table.
void loadExerciseTable(Table &table, StoreTable which);

// What the pupil would see of records not yet written: the kind's window runs on copies of the given
// tables in place of their files (a record being typed counts as it stands). Nothing is counted and
// nothing is written, and the given tables are left as they are. Throws AppError as the window does.
// `to` gets the definition and the records of `from` as it shows them: a record being typed counts as it
// stands, uncommitted; `from` is left as it is.
void copyShownRecords(Table &to, const Table &from);

using ExerciseRecords = std::vector<std::pair<StoreTable, const Table *>>;
void previewExerciseWindow(ExerciseKind kind, int id, const ExerciseRecords &records, QWidget *parent);

// The notes of the kind's window on the given records (see the windows' fitNotes): what the pupil would
// not see. The window is built and laid out but never shown; a record it cannot show gives no notes
// (the preview tells why).
QStringList exerciseFitNotes(ExerciseKind kind, int id, const ExerciseRecords &records);
