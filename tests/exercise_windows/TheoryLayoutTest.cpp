#include "TheoryLayout.h"
#include "FixedMeasure.h"

#include <gtest/gtest.h>

namespace {

std::string joined(const QStringList &list)
{
    return list.join(QLatin1Char('|')).toStdString();
}

QStringList placedTexts(const PageLayout &page)
{
    QStringList out;
    for (const PlacedToken &t : page.placed)
        out << t.text;
    return out;
}

} // namespace

// In the expected tokens, a heading word carries $ and a bold word #. A paragraph's first word has
// a five-space lead, other words one space, and ~ ends a paragraph. Empty text still yields a
// blank heading.
TEST(TheoryTokenizer, TokensAsTheBookReadsThem)
{
    struct Case
    {
        const char *text;
        const char *tokens;
    } cases[] = {
        {"", "$ |~"},
        {"Antraštė\r\nPirmas žodis", "$ Antraštė|~|     Pirmas| žodis|~"},
        {"Visa antraštė be lūžio", "$ Visa|$ antraštė|$ be|$ lūžio|~"},
        {"A\r\nTai @labai svarbu# ir ne", "$ A|~|     Tai|# labai|# svarbu| ir| ne|~"},
        {"A\r\n@Be pabaigos\r\nkitas", "$ A|~|#     Be|# pabaigos|~|#     kitas|~"}, // unclosed "@" runs on
        {"A\r\nbe# žymės", "$ A|~|     be| žymės|~"},     // "#" alone changes nothing
        {"A\r\nžo@dis", "$ A|~|#     žodis|~"},           // "@" inside a word
        {"A\r\nvienas  du", "$ A|~|     vienas| | du|~"}, // two spaces: a lone lead
        {"A\r\nB\r\n", "$ A|~|     B|~|     |~"},         // trailing line break
        {"A\r\n\r\nC", "$ A|~|     |~|     C|~"},         // empty paragraph
    };
    for (const Case &c : cases)
        EXPECT_EQ(joined(tokenizeTheory(QString::fromUtf8(c.text))), c.tokens) << c.text;
}

TEST(TheoryTokenizer, OnlyTheFirst6000CharactersAreRead)
{
    const QString text =
        QStringLiteral("H\r\n") + QString(5990, QLatin1Char('a')) + QStringLiteral(" pabaiga");
    const QStringList tokens = tokenizeTheory(text);
    // 3 + 5990 characters, then " pabaig" reaches 6000: the last word is cut.
    EXPECT_EQ(tokens.mid(tokens.size() - 2).join('|').toStdString(), " pabaig|~");
}

TEST(TheoryLayout, WordsFillLinesAndPagesAndParagraphEndsBreakLines)
{
    FixedMeasure m;
    // Page 100 wide, 60 high: three lines of 20.
    const QStringList tokens = {"$ Ant", "~", "     aa", " bb", " cc", " dd", "~", "     ee", " ff", "~"};
    const PageLayout first = layoutTheoryPage(tokens, 0, QSize(100, 60), m);
    ASSERT_EQ(first.placed.size(), 3u);
    EXPECT_EQ(first.placed[0].position, QPoint(0, 0));
    EXPECT_EQ(first.placed[0].style, (TextStyle{true, 2}));
    EXPECT_EQ(first.placed[1].text, QStringLiteral("     aa"));
    EXPECT_EQ(first.placed[1].position, QPoint(0, 24));  // below the heading line (24 high)
    EXPECT_EQ(first.placed[2].position, QPoint(70, 24)); // exactly fills the line
    EXPECT_EQ(first.next, 4); // " cc" needs a new line at 44, which would end at 64 > 60: next page
    const PageLayout second = layoutTheoryPage(tokens, first.next, QSize(100, 60), m);
    // Page two starts at " cc", and the ~ after " dd" moves "     ee" to the next line. next is
    // 10, one past the last token, so the text has ended.
    EXPECT_EQ(placedTexts(second), (QStringList{" cc", " dd", "     ee", " ff"}));
    EXPECT_EQ(second.placed[1].position, QPoint(30, 0));
    EXPECT_EQ(second.placed[2].position, QPoint(0, 20));
    EXPECT_EQ(second.next, 10);
}

TEST(TheoryLayout, AParagraphEndAfterTheLastWordOfAFullPageBelongsToThatPage)
{
    FixedMeasure m;
    const QStringList tokens = {"$ A", "~", "     bb", "~", "     cc", "~"};
    // A heading of 24 plus one line of 20 fill the 44-high page exactly.
    const PageLayout page = layoutTheoryPage(tokens, 0, QSize(100, 44), m); // room for two lines
    EXPECT_EQ(page.next, 4); // the "~" after "     bb" is consumed; the next page starts with a word
    EXPECT_EQ(layoutTheoryPage(tokens, 4, QSize(100, 44), m).placed[0].text, QStringLiteral("     cc"));
}

TEST(TheoryLayout, BoldMarkersAreRemovedAndMeasuredBold)
{
    FixedMeasure m;
    // "$# H" is a bold heading: both marker characters are stripped before measuring, and only "
    // H" is placed.
    const PageLayout page = layoutTheoryPage({"$# H", "~", "#     bold", " plain"}, 0, QSize(300, 100), m);
    ASSERT_EQ(page.placed.size(), 3u);
    EXPECT_EQ(page.placed[0].text, QStringLiteral(" H"));
    EXPECT_EQ(page.placed[0].style, (TextStyle{true, 2}));
    EXPECT_EQ(page.placed[1].text, QStringLiteral("     bold"));
    EXPECT_EQ(page.placed[1].style, (TextStyle{true, 0}));
    // "     bold" is 9 bold characters of 11 each, so " plain" starts at 99.
    EXPECT_EQ(page.placed[2].position.x(), 9 * 11);
}

TEST(TheoryBook, SpreadsArrowsAndStartsAreKept)
{
    FixedMeasure m;
    QString text = QStringLiteral("Antraštė");
    for (int i = 0; i < 120; ++i)
        text += QStringLiteral("\r\nPastraipa numeris %1 yra čia.").arg(i);
    TheoryBook book;
    // reset takes the tokens, and layoutSpread lays out the current spread. rightStart and
    // leftStart record each page's first token, so each page begins where the one before it ended.
    book.reset(tokenizeTheory(text));
    book.layoutSpread(m);
    EXPECT_FALSE(book.previousVisible());
    EXPECT_TRUE(book.nextVisible());
    EXPECT_EQ(book.rightStart(0), book.left().next);
    const int secondLeft = book.leftStart(1);
    EXPECT_EQ(secondLeft, book.right().next);
    ASSERT_TRUE(book.next());
    book.layoutSpread(m);
    EXPECT_TRUE(book.previousVisible());
    const auto firstPlaced = book.left().placed.front().text;
    ASSERT_TRUE(book.previous());
    book.layoutSpread(m);
    EXPECT_EQ(book.leftStart(1), secondLeft); // going back shows the same pages again
    EXPECT_FALSE(book.previous());
    // After paging back, the left page is spread 0's again and not the one seen on spread 1.
    EXPECT_NE(book.left().placed.front().text, firstPlaced);
}

TEST(TheoryBook, EmptyTextShowsABlankHeadingAndNoArrows)
{
    FixedMeasure m;
    TheoryBook book;
    book.reset(tokenizeTheory(QString()));
    book.layoutSpread(m);
    // The blank heading token yields a single " " on the left page.
    EXPECT_EQ(placedTexts(book.left()), QStringList{" "});
    EXPECT_TRUE(book.right().placed.empty());
    EXPECT_FALSE(book.previousVisible());
    EXPECT_FALSE(book.nextVisible());
}

TEST(TheoryBook, AWordWiderThanThePageIsNeverPlacedAndTheArrowStaysUntilTheLastSpread)
{
    FixedMeasure m;
    TheoryBook book;
    // A 40-character word wider than the page is never placed, so no later spread gets past it,
    // and the next arrow shows until MaxSpread.
    book.reset(tokenizeTheory(QStringLiteral("A\r\ntrumpas ") + QString(40, QLatin1Char('w')) +
                              QStringLiteral(" po")));
    book.layoutSpread(m);
    EXPECT_EQ(placedTexts(book.left()), (QStringList{" A", "     trumpas"}));
    EXPECT_TRUE(book.right().placed.empty());
    EXPECT_TRUE(book.nextVisible());
    while (book.next())
        book.layoutSpread(m);
    EXPECT_EQ(book.spread(), TheoryBook::MaxSpread);
    EXPECT_FALSE(book.nextVisible());
    EXPECT_TRUE(book.left().placed.empty());
}

TEST(TheoryPrint, WholeTextWithoutMarkup)
{
    // @ and # vanish from the printed lines, CRLF splits them, and the 7000-character line is kept
    // whole.
    const QString text = QStringLiteral("@Antraštė#\r\nTai #svarbu@\r\n") + QString(7000, QLatin1Char('z'));
    const QStringList lines = theoryPrintLines(text);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Antraštė"));
    EXPECT_EQ(lines[1], QStringLiteral("Tai svarbu"));
    EXPECT_EQ(lines[2].size(), 7000); // printing is not cut at 6000
    // A trailing line break adds no empty line, and empty text prints nothing.
    EXPECT_EQ(theoryPrintLines(QStringLiteral("a\r\nb\r\n")), (QStringList{"a", "b"}));
    EXPECT_TRUE(theoryPrintLines(QString()).isEmpty());
}
