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

QString tryPercentText(int right, int total)
{
    // The player's percentage, in whole numbers: both programs round every count alike.
    if (right <= 0 || total <= 0)
        return QStringLiteral("0");
    return QStringLiteral("%1").arg(gradePercent(right, total), 3);
}
