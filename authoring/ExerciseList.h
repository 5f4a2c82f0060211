#pragma once

#include <QString>
#include <vector>

// The exercise list of a menu element as the main window's grid shows and edits it: no widget here.

// One data row of the grid: characters 1-5 of a list line and characters 16 to its end.
struct ExerciseRow
{
    QString number;
    QString kind;
};
// The rows of a Komandos memo, in list order (a last empty line after a final line break is no line).
std::vector<ExerciseRow> exerciseRows(const QString &memo);

// The memo with `line` appended as its last line, every other line kept as it stands.
QString appendExerciseLine(const QString &memo, const QString &line);
// The memo without its line `index` (0-based, counted as exerciseRows counts).
QString removeExerciseLine(const QString &memo, int index);

// The percentage of a try: the player's percentage (gradePercent) right-aligned in three characters;
// "0" when no answer was right.
QString tryPercentText(int right, int total);
