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

// The memo with line `index` and its neighbour `index + step` (step -1 or 1) changed places; unchanged
// when either line does not exist.
QString moveExerciseLine(const QString &memo, int index, int step);
// The memo with `line` put after its line `index` (after the last line when there is no such line).
QString insertExerciseLine(const QString &memo, int index, const QString &line);

// What the list shows of an exercise: the first of the texts that has a word, on one line, without the
// markup characters "@" and "#", cut after a word at about TitleLength characters with "…".
inline constexpr int TitleLength = 60;
QString exerciseTitle(const QStringList &texts);

// The percentage of a try: the player's percentage (gradePercent) right-aligned in three characters;
// "0" when no answer was right.
QString tryPercentText(int right, int total);
