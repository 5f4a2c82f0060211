#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The menu file: one line per menu node in pre-order, indented by depth with TABs, Windows-1257, CR LF.
// An element's node text is its caption followed by "[" + the Id in five digits + "]"; a catalog's text
// is its caption alone. Readers skip empty lines (writers never produce one).

// Number reading: leading spaces skipped, then decimal digits up to the first non-digit (0 when none).
int readNumber(QStringView text);

// The player's reading of a line: depth = leading TABs (spaces do not count), text = the rest.
struct NodeLine
{
    int depth = 0;
    QString text;
};
NodeLine ParseNodeLine(const QString &line);

// The player's reading of a node text: Id from the five characters before a final "]" (0 when the text
// does not end with "]": a catalog); caption = the text before the first "[".
struct NodeText
{
    QString caption;
    int id = 0;
};
NodeText ParseNodeText(const QString &text);

// The authoring program's reading of a node text: when it ends with "]", the last seven characters are
// the Id part and the caption is the rest; otherwise the whole text is the caption.
struct AuthoringNodeText
{
    QString caption;
    QString idPart; // "[00007]", or empty for a catalog
};
AuthoringNodeText splitNodeText(const QString &text);

// "[" + five digits + "]". Throws AppError for an Id above 99999 or below 1.
QString formatIdPart(int id);

// The longest menu file line the readers take; a longer one stops reading with a message.
inline constexpr int MaxMenuLineLength = 1000;

// The lines of a file's bytes: CR LF, LF and a lone CR each end a line. Line ends removed; a final line
// end adds no empty line.
QList<QByteArray> splitFileLines(const QByteArray &bytes);
// True when some CR is not followed by LF.
bool hasLoneCarriageReturn(const QByteArray &bytes);

// True when the line holds a byte that Windows-1257 does not define (decoded as U+FFFD or as a C1
// control) or another control character but TAB: nothing a caption can show or be typed back as.
bool hasUndefinedMenuCharacter(const QString &line);

// Reads the menu file as lines (decoded, line ends removed, empty lines skipped; CR LF, LF or a lone CR
// end a line). `lineNumbers`, when given, gets each line's number in the file, for messages.
// Throws AppError when the file cannot be opened or read.
QStringList readMenuFileLines(const QString &path, QList<int> *lineNumbers = nullptr);

// The menu tree of the authoring program, flattened in pre-order: level 1 is the menu bar.
struct MenuTreeItem
{
    int level = 1;
    QString text;
    bool operator==(const MenuTreeItem &) const = default;
};

// The authoring loader: each leading TAB or space counts one level. A line up to two levels deeper than
// the line before becomes its child (one extra level is dropped); deeper lines stop the load with an error
// (the items read before it are kept), and so do a line longer than MaxMenuLineLength, a line with a byte
// that Windows-1257 does not define, and a line of nothing but indentation. The item text is
// the line without its leading TABs and spaces.
struct MenuTreeLoad
{
    std::vector<MenuTreeItem> items;
    QString error;     // empty when the whole file was read
    int errorLine = 0; // 1-based line of the menu file that stopped the load
};
// lineNumbers, when given, are the file's own numbers of the lines (for messages and errorLine).
MenuTreeLoad loadMenuTree(const QStringList &lines, const QList<int> &lineNumbers = {});

// Writes the tree: level - 1 TABs and the text per item, CR LF after every line, Windows-1257, replacing
// the file atomically. Refuses (AppError, file untouched) a tree whose first level is not 1 or that
// skips a level, an empty text or one with a line break, or a character Windows-1257 cannot hold.
void writeMenuFile(const QString &path, const std::vector<MenuTreeItem> &items);

// ---- exercise lists --------------------------------------------------------------------------

enum class ExerciseKind
{
    Theory,
    Simple,
    Movable,
    Underline
};

inline constexpr ExerciseKind AllExerciseKinds[] = {ExerciseKind::Theory, ExerciseKind::Simple,
                                                    ExerciseKind::Movable, ExerciseKind::Underline};

QString kindName(ExerciseKind kind);
// Exact, case-sensitive comparison of the whole text with the four kind names.
std::optional<ExerciseKind> kindFromName(const QString &name);

// One line of an exercise list: Id in characters 1 to 5, kind name from character 16 to the end.
struct ListLine
{
    int id = 0;
    QString kindName;
};
ListLine ParseListLine(const QString &line);
// The Id of a list line from its number column (characters 1 to 5): the one reading of both programs,
// for running, trying and editing alike ("  12a" is 12; 0 when no digit follows the leading spaces).
int listLineId(QStringView number);

// Five-digit Id, ten spaces, kind name. Throws AppError for an Id above 99999 or below 1.
QString formatListLine(int id, ExerciseKind kind);

// The lines of an exercise list memo (CR LF, LF or a lone CR), empty lines skipped.
QStringList listLines(const QString &memo);
// A memo made of the lines, each followed by CR LF.
QString joinListLines(const QStringList &lines);
