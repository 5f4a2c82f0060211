/*
 * Edits a Komandos memo as a list of lines. Removing, moving and inserting split the memo with
 * listLines, change the list and join it again with joinListLines. appendExerciseLine instead
 * keeps the memo's own text and line breaks. exerciseTitle and tryPercentText format what the grid
 * shows.
 */
#include "ExerciseList.h"

#include "Grading.h"
#include "MenuFile.h"

std::vector<ExerciseRow> exerciseRows(const QString &memo)
{
    std::vector<ExerciseRow> rows;
    for (const QString &line : listLines(memo))
        rows.push_back({line.left(5), line.mid(15)});
    return rows;
}

QString appendExerciseLine(const QString &memo, const QString &line)
{
    QString text = memo;
    // A memo whose last line has no break gets CR LF first, so the new line never joins it; an
    // empty memo gets none.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')))
        text += QStringLiteral("\r\n");
    return text + line + QStringLiteral("\r\n");
}

QString removeExerciseLine(const QString &memo, int index)
{
    QStringList lines = listLines(memo);
    if (index >= 0 && index < lines.size())
        lines.removeAt(index);
    return joinListLines(lines);
}

QString moveExerciseLine(const QString &memo, int index, int step)
{
    QStringList lines = listLines(memo);
    const int other = index + step;
    if (index < 0 || other < 0 || index >= lines.size() || other >= lines.size())
        return memo;
    lines.swapItemsAt(index, other);
    return joinListLines(lines);
}

QString insertExerciseLine(const QString &memo, int index, const QString &line)
{
    QStringList lines = listLines(memo);
    // Any index outside the list, -1 included, puts the line at the end.
    lines.insert(index >= 0 && index < lines.size() ? index + 1 : lines.size(), line);
    return joinListLines(lines);
}

QString exerciseTitle(const QStringList &texts)
{
    for (QString text : texts) {
        text.remove(QLatin1Char('@'));
        text.remove(QLatin1Char('#'));
        text = text.simplified(); // line breaks and runs of blanks become one blank
        if (text.isEmpty())
            continue;
        if (text.size() <= TitleLength)
            return text;
        const qsizetype cut = text.lastIndexOf(QLatin1Char(' '), TitleLength);
        // Cuts at the last blank at or before position 60 when that blank lies past 30. Otherwise
        // the cut is at exactly 60 characters, so a single long word still gives a title.
        return text.left(cut > TitleLength / 2 ? cut : TitleLength) + QStringLiteral("…");
    }
    return {};
}

QString tryPercentText(int right, int total)
{
    // The player's percentage, in whole numbers: both programs round every count alike.
    if (right <= 0 || total <= 0)
        return QStringLiteral("0");
    return QStringLiteral("%1").arg(gradePercent(right, total), 3);
}
