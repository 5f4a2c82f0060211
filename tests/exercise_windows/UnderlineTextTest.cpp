#include "UnderlineText.h"
#include "FixedMeasure.h"

#include <gtest/gtest.h>

namespace {

// "text:flags" per item; flags: M must mark, P paragraph end, K keep with next.
std::string describe(const std::vector<WordItem> &items)
{
    std::string out;
    for (const WordItem &it : items) {
        if (!out.empty())
            out += '|';
        out += it.Text.toStdString();
        if (it.MustMark || it.ParagraphEnd || it.KeepWithNext)
            out += std::string(":") + (it.MustMark ? "M" : "") + (it.ParagraphEnd ? "P" : "") +
                   (it.KeepWithNext ? "K" : "");
    }
    return out;
}

} // namespace

TEST(UnderlineWords, ItemsAsTheExerciseReadsThem)
{
    struct Case
    {
        const char *text;
        const char *items;
    } cases[] = {
        {"", " :P"},
        {"@Katė miega.", "Katė:MK| |miega:K|.| :P"},
        {"Ką?! @ne", "Ką:K|?|!| |ne:MP"},
        {"@, lieka", ",| |lieka:P"},                    // "@" before a separator is lost
        {"žodis @\r\nkitas", "žodis:K| | :MP|kitas:P"}, // "@" before a line end: a must-mark " "
        {"a\r\n\r\nb", "a:P| :P|b:P"},                  // an empty paragraph: one " " item
        {"ta@s #x", "tas:MK| |#x:P"},
        {"vienas  du", "vienas:K| | |du:P"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(describe(buildWordList(QString::fromUtf8(c.text))), c.items) << c.text;
}

TEST(UnderlineWords, LongWordsAndLongTextsAreCut)
{
    const auto items = buildWordList(QString(100, QLatin1Char('a')));
    EXPECT_EQ(items[0].Text.size(), WordItemLimit);
    const auto many =
        buildWordList(QString(3100, QLatin1Char('a')) + QLatin1Char(' ') + QString(3100, QLatin1Char('b')));
    ASSERT_EQ(many.size(), 3u); // "aaa…", " ", "bbb…": the text ends at its 6000th character
    EXPECT_TRUE(many[2].ParagraphEnd);
    EXPECT_EQ(many[2].Text.size(), WordItemLimit);
}

TEST(UnderlineLayout, GapsSeparatorsAndKeepWithNext)
{
    FixedMeasure m;
    auto items = buildWordList(QStringLiteral("ab cd, ef"));
    // ab:K  " "  cd:K  ","  " "  ef:P
    const UnderlinePage page = layoutUnderlinePage(items, 0, QSize(90, 100), m);
    EXPECT_EQ(items[0].X, 0);
    EXPECT_EQ(items[1].X, 20); // the separator " " follows directly
    EXPECT_EQ(items[2].X, 40); // a gap of one space is drawn before a word that is not at a line start
    EXPECT_EQ(items[3].X, 60); // "," stays with "cd"
    EXPECT_EQ(items[5].Y, 20); // at 70 " " fits; "ef" needs 10 + 20: a new line
    EXPECT_EQ(items[5].X, 0);
    EXPECT_EQ(page.next, -1);
    // "cd" is kept with "," : in an area 55 wide "cd," would end at 60, so "cd" moves down with it.
    auto narrow = buildWordList(QStringLiteral("ab cd, ef"));
    layoutUnderlinePage(narrow, 0, QSize(55, 100), m);
    EXPECT_EQ(narrow[2].Y, 20);
    EXPECT_EQ(narrow[2].X, 0);
    EXPECT_EQ(narrow[3].X, 20);
}

TEST(UnderlineLayout, ASpaceAtALineStartIsSkippedAndPagesBreak)
{
    FixedMeasure m;
    auto items = buildWordList(QStringLiteral("a\r\n\r\nb\r\nc"));
    // a:P  " ":P  b:P  c:P -- the empty paragraph's " " opens a line and is skipped: no blank line.
    const UnderlinePage first = layoutUnderlinePage(items, 0, QSize(100, 40), m);
    EXPECT_EQ(items[2].Y, 20);
    EXPECT_EQ(first.next, 3); // the page holds two lines
    const UnderlinePage second = layoutUnderlinePage(items, first.next, QSize(100, 40), m);
    EXPECT_EQ(items[3].Y, 0);
    EXPECT_EQ(second.next, -1);
}

TEST(UnderlineLayout, AnItemWiderThanTheAreaEndsEveryPage)
{
    FixedMeasure m;
    auto items = buildWordList(QStringLiteral("ab ") + QString(20, QLatin1Char('w')));
    UnderlinePages pages;
    pages.reset(int(items.size()));
    pages.layoutCurrent(items, QSize(100, 60), m);
    EXPECT_TRUE(pages.offersNextPage());
    while (pages.nextPage()) {
        const UnderlinePage page = pages.layoutCurrent(items, QSize(100, 60), m);
        EXPECT_TRUE(page.pieces.empty());
    }
    EXPECT_EQ(pages.current(), UnderlinePages::MaxPage);
    EXPECT_FALSE(pages.offersNextPage()); // page 99: the finish button, items left or not
}

TEST(UnderlineHitTest, OnlyWordsWithoutXOrStarCanBeMarked)
{
    FixedMeasure m;
    auto items = buildWordList(QStringLiteral("taxi, *žvaigždė ir katė"));
    // taxi:K  ","  " "  *žvaigždė:K  " "  ir:K  " "  katė:P
    layoutUnderlinePage(items, 0, QSize(500, 100), m);
    auto hit = [&](int item, int from = 0) {
        return underlineHitTest(items, from, -1, QPoint(items[size_t(item)].X + 1, 5));
    };
    EXPECT_EQ(hit(0), -1); // holds an "x"
    EXPECT_EQ(hit(1), -1); // a separator
    EXPECT_EQ(hit(3), -1); // holds a "*"
    EXPECT_EQ(hit(5), 5);
    EXPECT_EQ(hit(7), 7);
    EXPECT_EQ(hit(5, 6), -1); // not on the page being shown
    EXPECT_EQ(underlineHitTest(items, 0, -1, QPoint(items[5].X + 1, 50)), -1);
}

TEST(UnderlineScore, RightMarksGainWrongMarksLose)
{
    auto items = buildWordList(QStringLiteral("@a b @c @d e"));
    // a:MK " " b:K " " c:MK " " d:MK " " e:P
    items[0].PupilMarked = true; // right
    items[2].PupilMarked = true; // wrong
    items[8].PupilMarked = true; // wrong
    const Score s = scoreUnderline(items);
    EXPECT_EQ(s.total, 3);
    EXPECT_EQ(s.right, -1);
    const Score none = scoreUnderline(buildWordList(QStringLiteral("be žymių")));
    EXPECT_EQ(none.total, 0);
    EXPECT_EQ(none.right, 0);
}
