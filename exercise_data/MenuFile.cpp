/*
 * Reads and writes the menu file and the lines of exercise lists. Node lines have two readings
 * side by side. ParseNodeLine and ParseNodeText count only TABs and take the Id from the text's
 * end. loadMenuTree counts TABs and spaces alike and checks length, level jumps and unusable
 * characters before building MenuTreeItems. writeMenuFile checks every item against the level of
 * the one before and encodes it into one buffer. That buffer goes to writeFileAtomically only
 * after all items pass, so a refusal leaves the file as it was. Exercise-list lines use fixed
 * columns: a five-digit Id, ten spaces, then the kind name.
 */
#include "MenuFile.h"

#include "AppError.h"
#include "DataMessages.h"
#include "SafeWrite.h"
#include "Encoding.h"
#include "Konstant.h"

#include <QFile>

int readNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    // A 64-bit sum lets the check below catch overflow before it wraps. Digits beyond int's range
    // give INT_MAX instead of a wrong number.
    qint64 value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        if (value > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }
    return int(value);
}

NodeLine ParseNodeLine(const QString &line)
{
    NodeLine node;
    // Only TABs count here: "\t\tX" gives depth 2 and text "X", while a leading space stays in the
    // text.
    while (node.depth < line.size() && line[node.depth] == QLatin1Char('\t'))
        ++node.depth;
    node.text = line.mid(node.depth);
    return node;
}

NodeText ParseNodeText(const QString &text)
{
    NodeText node;
    if (text.endsWith(QLatin1Char(']'))) {
        // For "Sum[00042]", idPart is "[00042]". Dropping its first and last characters leaves
        // "00042", so the Id is 42. A short text such as "a]" leaves nothing to read and gives 0.
        const QString idPart = text.right(7);
        node.id = readNumber(QStringView(idPart).mid(1, qMax<qsizetype>(0, idPart.size() - 2)));
    }
    const qsizetype bracket = text.indexOf(QLatin1Char('['));
    // A caption that itself contains "[" is cut at that bracket.
    node.caption = bracket < 0 ? text : text.left(bracket);
    return node;
}

AuthoringNodeText splitNodeText(const QString &text)
{
    if (!text.endsWith(QLatin1Char(']')))
        return {text, QString()};
    // For "Sum[00042]", cut is 3, giving {"Sum", "[00042]"}. A text shorter than seven characters
    // puts everything into idPart.
    const qsizetype cut = qMax<qsizetype>(0, text.size() - 7);
    return {text.left(cut), text.mid(cut)};
}

namespace {

void requireWritableId(int id)
{
    // 99999 is the largest Id that fits the five-digit field.
    if (id > 99999)
        throw AppError(DataMessages::idTooLarge(id));
    if (id < 1)
        throw AppError(DataMessages::idNotPositive(id));
}

QString fiveDigits(int id)
{
    // Pads with zeros to five digits: 7 becomes "00007".
    return QStringLiteral("%1").arg(id, 5, 10, QLatin1Char('0'));
}

// CR LF, LF or a lone CR each end a line. Empty lines are skipped; `numbers` gets each line's own number.
QStringList splitLines(const QString &text, QList<int> *numbers = nullptr)
{
    QStringList lines;
    qsizetype start = 0;
    int number = 0;
    // The loop runs to i == size so that a last line without a line end is still taken.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != QLatin1Char('\n') && text[i] != QLatin1Char('\r'))
            continue;
        // Empty lines are counted too, so numbers stay the file's own. For example, "a\r\n\r\nb"
        // gives lines "a" and "b" numbered 1 and 3.
        ++number;
        if (i > start) {
            lines << text.mid(start, i - start);
            if (numbers)
                *numbers << number;
        }
        // CR LF is one line end, not two.
        if (i + 1 < text.size() && text[i] == QLatin1Char('\r') && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    return lines;
}

} // namespace

QList<QByteArray> splitFileLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        // Unlike splitLines, an empty line between two line ends is kept as an empty array.
        lines << bytes.mid(start, i - start);
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines << bytes.mid(start);
    return lines;
}

bool hasLoneCarriageReturn(const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return true;
    return false;
}

QString formatIdPart(int id)
{
    requireWritableId(id);
    return QLatin1Char('[') + fiveDigits(id) + QLatin1Char(']');
}

bool hasUndefinedMenuCharacter(const QString &line)
{
    for (QChar c : line) {
        const char16_t u = c.unicode();
        // Catches U+FFFD, C0 controls except TAB, DEL and the C1 range 0x80 to 0x9F.
        if (u == QChar::ReplacementCharacter || (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F))
            return true;
    }
    return false;
}

QStringList readMenuFileLines(const QString &path, QList<int> *lineNumbers)
{
    // Refuses a folder or other non-regular file before trying to open it.
    requireRegularFileToRead(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(DataMessages::cannotOpen(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(DataMessages::cannotRead(path, file.errorString()));
    // Cleared so that the numbers line up one-to-one with the returned lines.
    if (lineNumbers)
        lineNumbers->clear();
    return splitLines(decodeWindows1257(bytes), lineNumbers);
}

MenuTreeLoad loadMenuTree(const QStringList &lines, const QList<int> &lineNumbers)
{
    MenuTreeLoad load;
    int lastLevel = 0;
    for (int n = 0; n < lines.size(); ++n) {
        const QString &line = lines[n];
        // Without a matching number, the line's position counted from 1 stands in.
        const int number = n < lineNumbers.size() ? lineNumbers[n] : n + 1;
        if (line.size() > MaxMenuLineLength) {
            load.error = DataMessages::menuLineTooLong(number, int(line.size()), MaxMenuLineLength);
            load.errorLine = number;
            return load;
        }
        int b = 0;
        while (b < line.size() && (line[b] == QLatin1Char('\t') || line[b] == QLatin1Char(' ')))
            ++b;
        // After a level-1 line, an indent of 2 is still taken but 3 stops the load.
        if (b >= lastLevel + 2) {
            load.error = DataMessages::menuLevelJump(number);
            load.errorLine = number;
            return load;
        }
        // A byte that Windows-1257 does not define, and a line of nothing but indentation, would come back
        // from the tree as something else or not at all.
        const QString problem = hasUndefinedMenuCharacter(line)
                                    ? DataMessages::menuLineUndefinedByte(number)
                                : b == line.size() ? DataMessages::menuLineEmptyItem(number)
                                                   : QString();
        if (!problem.isEmpty()) {
            load.error = problem;
            load.errorLine = number;
            return load;
        }
        // A line deeper than allowed is placed one level below the last. For example, after level
        // 1, an indent of 2 gives level 2, not 3. The first line is always level 1, since
        // lastLevel starts at 0.
        const int level = b <= lastLevel ? b + 1 : lastLevel + 1;
        load.items.push_back({level, line.mid(b)});
        lastLevel = level;
    }
    return load;
}

void writeMenuFile(const QString &path, const std::vector<MenuTreeItem> &items)
{
    QByteArray bytes;
    int lastLevel = 0;
    for (size_t n = 0; n < items.size(); ++n) {
        const MenuTreeItem &item = items[n];
        // Every refusal names the item and the line it would take in the file.
        try {
            // lastLevel starts at 0, so the first item must be level 1.
            if (item.level < 1 || item.level > lastLevel + 1)
                throw AppError(DataMessages::menuTreeBadLevels());
            if (item.text.isEmpty() || item.text.contains(QLatin1Char('\n')) ||
                item.text.contains(QLatin1Char('\r')) || item.text.startsWith(QLatin1Char('\t')) ||
                item.text.startsWith(QLatin1Char(' ')))
                throw AppError(DataMessages::menuItemBadText(item.text));
            // The limit counts characters of TABs plus text, matching how loadMenuTree measures a
            // read line.
            if (item.level - 1 + item.text.size() > MaxMenuLineLength)
                throw AppError(DataMessages::menuItemTooLong(item.text.left(40), MaxMenuLineLength));
            bytes += QByteArray(item.level - 1, '\t') + encodeWindows1257(item.text) + "\r\n";
        } catch (const AppError &e) {
            throw AppError(DataMessages::menuItemNotWritten(int(n) + 1, item.text.left(80), e.message()));
        }
        lastLevel = item.level;
    }
    // Reached only when every item passed, so the file is replaced whole or not at all.
    writeFileAtomically(path, bytes);
}

// ---- exercise lists --------------------------------------------------------------------------

QString kindName(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Theory:
        return QStringLiteral("Teorijos langas");
    case ExerciseKind::Simple:
        return QStringLiteral("Paprastas pratimas");
    case ExerciseKind::Movable:
        return QStringLiteral("Kilnojamų žodžių pratimas");
    case ExerciseKind::Underline:
        return QStringLiteral("Pratimas su pabraukiamais/išbraukiamais žodžiais");
    }
    // Reached only for a value outside the four kinds; it gives an empty name.
    return {};
}

std::optional<ExerciseKind> kindFromName(const QString &name)
{
    for (ExerciseKind kind : AllExerciseKinds)
        if (kindName(kind) == name)
            return kind;
    return std::nullopt;
}

ListLine ParseListLine(const QString &line)
{
    // Characters from index 15 onward, which is column 16, form the kind name.
    return {listLineId(line), line.mid(15)};
}

int listLineId(QStringView number)
{
    return readNumber(number.left(5));
}

QString formatListLine(int id, ExerciseKind kind)
{
    requireWritableId(id);
    // Five digits plus ten spaces fill 15 characters, so the kind name starts exactly where
    // ParseListLine reads it.
    return fiveDigits(id) + QString(10, QLatin1Char(' ')) + kindName(kind);
}

QStringList listLines(const QString &memo)
{
    return splitLines(memo);
}

QString joinListLines(const QStringList &lines)
{
    QString memo;
    for (const QString &line : lines)
        memo += line + QStringLiteral("\r\n");
    return memo;
}
