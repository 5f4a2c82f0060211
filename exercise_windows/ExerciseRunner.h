#pragma once

#include "MenuFile.h"

class QWidget;
class Table;

// Runs one exercise of the given kind in its window, modally, and adds its score to the counters (the
// theory window counts nothing). For the movable-words kind the caller's copy of the movable-words table
// chooses the window by the record's type: type 1 or 2; no record or another type runs nothing.
// Ids are served as written (1 to 99999), never reduced to 16 bits.
void runExerciseWindow(ExerciseKind kind, int id, Table &movable, QWidget *parent, int &right, int &total);
