/*
 * Tests the menu file along two paths. The player parses each line into a depth, a caption and a
 * numeric id, while authoring splits, loads and writes a tree of levelled items. Reading goes
 * through readMenuFileLines, which decodes Windows-1257, splits the lines, drops blank ones and
 * reports their original numbers. loadMenuTree then turns leading whitespace into levels and stops
 * at the first bad line. writeMenuFile is the reverse, and it refuses a tree it cannot reproduce
 * before touching the file. The exercise-list tests cover list lines read by fixed character
 * position.
 */
#include "MenuFile.h"
#include "AppError.h"
#include "Encoding.h"
#include "TestSupport.h"

TEST(MenuFile, PlayerReadsDepthAndNodeText)
{
    // Each case gives a raw line, the depth counted from leading tabs, and the caption and id that
    // ParseNodeText takes from the text.
    struct Case
    {
        QString line;
        int depth;
        QString caption;
        int id;
    } cases[] = {
        {"Lietuvių kalba", 0, "Lietuvių kalba", 0},
        {"\tDaiktavardis[00003]", 1, "Daiktavardis", 3},
        {"\t\tŽodžiai [1 dalis][00007]", 2, "Žodžiai ", 7},
        {"  \tTarpai[00012]", 0, "  \tTarpai", 12}, // spaces do not count as depth
        {"\tBe numerio[ab]", 1, "Be numerio", 0},
        {"\tNulis[00000]", 1, "Nulis", 0},
        {"]", 0, "]", 0},
    };
    for (const Case &c : cases) {
        // Only leading tabs count as depth. In "  \tTarpai[00012]" the first character is a space,
        // so the depth stays 0 and the spaces and tab stay in the caption.
        const NodeLine node = ParseNodeLine(c.line);
        EXPECT_EQ(node.depth, c.depth) << c.line.toStdString();
        // The player cuts the caption at the first '[', so "Žodžiai [1 dalis][00007]" gives
        // "Žodžiai ". A non-numeric bracket gives id 0 with the bracket dropped, while a line that
        // is only "]" is kept whole.
        const NodeText text = ParseNodeText(node.text);
        EXPECT_EQ(text.caption, c.caption) << c.line.toStdString();
        EXPECT_EQ(text.id, c.id) << c.line.toStdString();
    }
}

TEST(MenuFile, AuthoringKeepsEverythingBeforeTheIdPart)
{
    // Authoring detaches only a final "[ddddd]". "Katalogas [A]x" has no such ending, so the whole
    // text is the caption and idPart is empty.
    const AuthoringNodeText element = splitNodeText("Žodžiai [1 dalis][00007]");
    EXPECT_EQ(element.caption, QStringLiteral("Žodžiai [1 dalis]"));
    EXPECT_EQ(element.idPart, QStringLiteral("[00007]"));
    const AuthoringNodeText catalog = splitNodeText("Katalogas [A]x");
    EXPECT_EQ(catalog.caption, QStringLiteral("Katalogas [A]x"));
    EXPECT_EQ(catalog.idPart, QString());
    // formatIdPart pads the id to five digits. 100000 needs six digits and 0 is not positive, so
    // both throw AppError naming the broken rule.
    EXPECT_EQ(formatIdPart(7), QStringLiteral("[00007]"));
    EXPECT_APP_ERROR(formatIdPart(100000), "99999");
    EXPECT_APP_ERROR(formatIdPart(0), "teigiamas");
}

TEST(MenuFile, NumberReading)
{
    // readNumber skips leading spaces, reads digits up to the first non-digit, and gives 0 when no
    // digit comes first. A tab is not skipped, so "\t12" gives 0.
    EXPECT_EQ(readNumber(u"  12x"), 12);
    EXPECT_EQ(readNumber(u"00016"), 16);
    EXPECT_EQ(readNumber(u"x12"), 0);
    EXPECT_EQ(readNumber(u""), 0);
    EXPECT_EQ(readNumber(u"\t12"), 0);
}

TEST(MenuFile, AuthoringLoaderPlacesLinesByIndentation)
{
    struct Case
    {
        // levels lists the items kept before any error. errorLine is the 1-based line of the first
        // refused line, or 0 when every line loaded.
        QStringList lines;
        QList<int> levels;
        int errorLine;
    } cases[] = {
        {{"A", "\tB[00003]", "\tC[00012]"}, {1, 2, 2}, 0},
        {{"A", "  B", " C", "D"}, {1, 2, 2, 1}, 0}, // spaces count as levels too
        {{"A", "\t\tB", "\t\t\tC"}, {1, 2, 3}, 0},  // two deeper: one level dropped
        {{"A", "\t\t\tB", "C"}, {1}, 2},            // three deeper: refused, A kept
        {{"\tA", "B"}, {1, 1}, 0},                  // empty tree, depth 1 is top level
        {{"\t\tA"}, {}, 1},                         // empty tree, depth 2 refused
        {{"A", "\tB", "\t\tC", "\tD", "E"}, {1, 2, 3, 2, 1}, 0},
        {{"A", "\t" + QString(MaxMenuLineLength, 'x'), "B"}, {1}, 2}, // too long: refused, A kept
        {{"A", "\t\t", "B"}, {1}, 2},                                // only indentation: an empty item
        {{"A", " ", "B"}, {1}, 2},
        {{"A", QStringLiteral("\tB\uFFFD[00001]"), "C"}, {1}, 2}, // a byte Windows-1257 does not define
    };
    for (const Case &c : cases) {
        // Depth is the count of leading tabs or spaces. The level becomes the smaller of depth+1
        // and previous level+1. A depth above previous level+1 is refused, with the previous level
        // taken as 0 on an empty tree. Example: after A at level 1, a depth of 2 is clamped to
        // level 2 and a depth of 3 is refused. Loading also stops at a line over MaxMenuLineLength
        // (indentation counted), at a line of whitespace only, and at a U+FFFD character.
        const MenuTreeLoad load = loadMenuTree(c.lines);
        QList<int> levels;
        for (const MenuTreeItem &item : load.items)
            levels << item.level;
        EXPECT_EQ(levels, c.levels) << c.lines.join('|').toStdString();
        EXPECT_EQ(load.errorLine, c.errorLine) << c.lines.join('|').toStdString();
        // An error text is present exactly when errorLine is nonzero.
        EXPECT_EQ(load.error.isEmpty(), c.errorLine == 0);
    }
    // The item text drops the indentation but keeps the id part.
    EXPECT_EQ(loadMenuTree({"A", "\t\tB[00001]"}).items[1].text, QStringLiteral("B[00001]"));
}

class MenuFileWriteTest : public TempDirTest
{
};

TEST_F(MenuFileWriteTest, WritesPreOrderWithTabsCrLfInWindows1257)
{
    // Items are written in the order given, each preceded by level-1 tabs and ended with CRLF,
    // then encoded as Windows-1257. Reading the file back restores the indented lines.
    writeMenuFile(path("meniu.mnu"), {{1, "Ąžuolas"}, {2, "B[00003]"}, {2, "C[00012]"}});
    EXPECT_EQ(readBytes(path("meniu.mnu")), encodeWindows1257("Ąžuolas\r\n\tB[00003]\r\n\tC[00012]\r\n"));
    EXPECT_EQ(readMenuFileLines(path("meniu.mnu")), (QStringList{"Ąžuolas", "\tB[00003]", "\tC[00012]"}));
}

TEST_F(MenuFileWriteTest, RefusesTreesItCannotWriteFaithfullyAndLeavesTheFile)
{
    writeBytes(path("meniu.mnu"), "Senas\r\n");
    // These trees are refused: one starting above level 1, a jump of two levels, an empty text, a
    // text holding a line break, characters Windows-1257 lacks, and a line one over
    // MaxMenuLineLength. The old bytes remain after each throw.
    const std::vector<std::vector<MenuTreeItem>> bad = {
        {{2, "A"}}, {{1, "A"}, {3, "B"}}, {{1, ""}}, {{1, "A\r\nB"}}, {{1, QStringLiteral("中文")}},
        {{1, QString(MaxMenuLineLength + 1, 'x')}},
    };
    for (const auto &items : bad) {
        EXPECT_THROW(writeMenuFile(path("meniu.mnu"), items), AppError);
        EXPECT_EQ(readBytes(path("meniu.mnu")), QByteArray("Senas\r\n"));
    }
    // The message names the item and the line it would take.
    EXPECT_APP_ERROR(writeMenuFile(path("meniu.mnu"), {{1, "A"}, {2, "B[00001]"}, {2, QStringLiteral("Šypsena 😀")}}),
                     "Meniu failas neįrašytas: punktas „Šypsena 😀“ (3 failo eilutė). Ženklo „😀“ (U+1F600)");
}

TEST_F(MenuFileWriteTest, ReaderSkipsEmptyLinesAndReportsAMissingFile)
{
    // Blank lines are dropped whether they end in CRLF or LF.
    writeBytes(path("meniu.mnu"), "A\r\n\r\n\tB[00001]\n");
    EXPECT_EQ(readMenuFileLines(path("meniu.mnu")), (QStringList{"A", "\tB[00001]"}));
    // Messages name the file's own lines, the skipped ones counted: a level jump after blank lines, and a
    // byte Windows-1257 does not define (0x98).
    for (const QByteArray &bytes : {QByteArray("A\r\n\r\n\r\n\t\t\tB[00001]\r\n"), QByteArray("A\n\n\n\t\x98\n")}) {
        writeBytes(path("meniu.mnu"), bytes);
        QList<int> numbers;
        const QStringList lines = readMenuFileLines(path("meniu.mnu"), &numbers);
        EXPECT_EQ(numbers, (QList<int>{1, 4}));
        const MenuTreeLoad load = loadMenuTree(lines, numbers);
        EXPECT_EQ(load.errorLine, 4);
        EXPECT_TRUE(load.error.startsWith("Meniu failo 4 eilut")) << load.error.toStdString();
    }
    // A lone CR ends a line as well: the file is not one long menu-bar command.
    writeBytes(path("meniu.mnu"), "A\r\tB[00001]\r\tC[00002]\r");
    EXPECT_EQ(readMenuFileLines(path("meniu.mnu")), (QStringList{"A", "\tB[00001]", "\tC[00002]"}));
    // A missing file throws an AppError whose message names that file.
    EXPECT_APP_ERROR(readMenuFileLines(path("nera.mnu")), "nera.mnu");
}

TEST(ExerciseList, LinesAreReadByCharacterPosition)
{
    const QString ten(10, ' ');
    struct Case
    {
        QString line;
        int id;
        std::optional<ExerciseKind> kind;
    } cases[] = {
        {"00012" + ten + "Paprastas pratimas", 12, ExerciseKind::Simple},
        {"00016" + ten + "Teorijos langas", 16, ExerciseKind::Theory},
        {"00003" + ten + "Kilnojamų žodžių pratimas", 3, ExerciseKind::Movable},
        {"00004" + ten + "Pratimas su pabraukiamais/išbraukiamais žodžiais", 4, ExerciseKind::Underline},
        {"00012" + QString(9, ' ') + "Paprastas pratimas", 12, std::nullopt},
        {"00012" + QString(11, ' ') + "Paprastas pratimas", 12, std::nullopt},
        {"00012" + ten + "Paprastas pratimas ", 12, std::nullopt},
        {"00012" + ten + "paprastas pratimas", 12, std::nullopt},
        {"  12x" + ten + "Teorijos langas", 12, ExerciseKind::Theory},
        {"00007", 7, std::nullopt},
    };
    for (const Case &c : cases) {
        // The id is read from the first five characters with readNumber. The kind name starts
        // after the ten spaces that follow those five characters. With nine or eleven spaces the
        // name is shifted. kindFromName needs the exact name, so case or a trailing space gives
        // nullopt. A line of only "00007" still yields id 7.
        const ListLine line = ParseListLine(c.line);
        EXPECT_EQ(line.id, c.id) << c.line.toStdString();
        EXPECT_EQ(kindFromName(line.kindName), c.kind) << c.line.toStdString();
    }
}

TEST(ExerciseList, FormattingAndJoining)
{
    // A line is the id in five digits, ten spaces, then the kind name. joinListLines ends every
    // line with CRLF, the last one included.
    EXPECT_EQ(formatListLine(16, ExerciseKind::Theory), QStringLiteral("00016          Teorijos langas"));
    EXPECT_APP_ERROR(formatListLine(100000, ExerciseKind::Theory), "99999");
    const QString memo =
        joinListLines({formatListLine(1, ExerciseKind::Simple), formatListLine(2, ExerciseKind::Theory)});
    EXPECT_EQ(memo,
              QStringLiteral("00001          Paprastas pratimas\r\n00002          Teorijos langas\r\n"));
    // listLines ignores a trailing blank line and also splits at a lone CR.
    EXPECT_EQ(listLines(memo + "\r\n").size(), 2);
    EXPECT_EQ(listLines("00001          Teorijos langas\r00002          Teorijos langas").size(), 2);
}

TEST(MenuFile, FileLinesEndAtCrLfLfOrALoneCr)
{
    // A final terminator adds no empty entry, but a blank line between two terminators is kept as
    // an empty entry.
    EXPECT_EQ(splitFileLines("a\r\nb\nc\rd"), (QList<QByteArray>{"a", "b", "c", "d"}));
    EXPECT_EQ(splitFileLines("a\r\n\r\n"), (QList<QByteArray>{"a", ""}));
    // A CR not followed by LF counts as lone, including at the very end.
    EXPECT_TRUE(hasLoneCarriageReturn("a\rb"));
    EXPECT_TRUE(hasLoneCarriageReturn("a\r"));
    EXPECT_FALSE(hasLoneCarriageReturn("a\r\nb\n"));
}
