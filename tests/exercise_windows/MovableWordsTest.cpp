/*
 * Tests for the movable-words exercise: parsing sentence lines into pieces, splitting memo text
 * into lines, shuffling word lines in blocks, laying out rows, answer boxes and the word column
 * page by page, accepting and applying drags, and scoring. Scripted replaces chance with a fixed
 * list of draws, so shuffle orders are exact, and FixedMeasure gives the text widths that the
 * layout comments calculate with. The layout tests follow the order the code needs: parseSentences
 * and shuffleWords first, then MovablePages::reset, then layoutCurrent, and nextPage before laying
 * out a later page. layoutCurrent writes box positions back into the entries, and findAnswerBox,
 * acceptDrop and applyDrop then read them.
 */
#include "MovableWords.h"
#include "AppError.h"
#include "FixedMeasure.h"
#include "Random.h"

#include <gtest/gtest.h>

namespace {

// A RandomGenerator that replays a fixed list, so a test can name each draw and predict the
// resulting order.
class Scripted : public RandomGenerator
{
public:
    explicit Scripted(std::vector<int> v) : values(std::move(v)) {}
    int random(int n) override
    {
        // Once the list runs out every draw is 0, so an empty script such as Scripted({}) yields
        // zeros forever.
        const int v = next < values.size() ? values[next++] : 0;
        // The modulo keeps each draw in the range [0, n): a value of 7 with n 3 gives 1. If n is 0
        // or less, 0 is returned rather than dividing by zero.
        return n > 0 ? v % n : 0;
    }
    std::vector<int> values;
    // next is the index of the next unused value; it only grows.
    size_t next = 0;
};

// "text" with flags: M marked, G glued to next, E end of sentence.
std::string describe(const std::vector<SentencePiece> &pieces)
{
    std::string out;
    for (const SentencePiece &p : pieces) {
        // The '|' separator goes before every piece except the first.
        if (!out.empty())
            out += '|';
        out += p.Text.toStdString();
        // Flags are appended only when set, so an unflagged piece is just its text. For example,
        // 'bėga:G' is glued to the next piece and '.:E' ends the sentence.
        if (p.Marked || p.GluedToNext || p.EndOfSentence)
            out += std::string(":") + (p.Marked ? "M" : "") + (p.GluedToNext ? "G" : "") +
                   (p.EndOfSentence ? "E" : "");
    }
    return out;
}

// Returns the word-column texts in entry order, which is the order the shuffle produced.
QStringList bankTexts(const std::vector<WordEntry> &entries)
{
    QStringList out;
    for (const WordEntry &e : entries)
        out << e.BankText;
    return out;
}

} // namespace

TEST(MovableParse, PiecesOfSentenceLines)
{
    // pieces is the describe() form of the expected result. Trailing punctuation becomes its own
    // piece, and the word before it is glued to it, as in 'bėga:G|.:E'; the last piece of each
    // line carries E.
    struct Case
    {
        QStringList sentences;
        MovableType type;
        const char *pieces;
    } cases[] = {
        {{"Jis @greitai bėga."}, MovableType::OneToOne, "Jis|greitai:M|bėga:G|.:E"},
        {{"Ką?! sakai"}, MovableType::OneToOne, "Ką?:G|!|sakai:E"},
        {{"vienas - du  "}, MovableType::OneToOne, "vienas|:G|-|du:E"}, // a lone hyphen; trailing spaces go
        {{"a@b@c"}, MovableType::OneToOne, "ab@c:ME"},                  // only the first "@" is the marker
        {{"žodis @ kitas"}, MovableType::OneToOne, "žodis|:M|kitas:E"}, // a lone marker leaves an empty piece
        {{"", "Antras."},
         MovableType::OneToOne,
         "eilutė:E|Antras:G|.:E"}, // blank line: the word line (type 1)
        {{"   ", "Antras."}, MovableType::OneToMany, "   :E|Antras:G|.:E"}, // blank line as typed (type 2)
        {{"\tlangas"}, MovableType::OneToOne, "\tlangas:E"},                // a tab is an ordinary character
    };
    // All cases parse against the same two word lines. This is why a blank one-to-one line shows
    // up as 'eilutė', the first of them.
    for (const Case &c : cases)
        EXPECT_EQ(describe(parseSentences(c.sentences, {"eilutė", "kita"}, c.type)), c.pieces)
            << c.sentences.join('/').toStdString();
    // A 50-character sentence comes back as a single piece cut to MovableTextLimit characters;
    // only its length is checked.
    const auto cut = parseSentences({QString(50, 'a')}, {}, MovableType::OneToOne);
    EXPECT_EQ(cut[0].Text.size(), MovableTextLimit);
}

TEST(MovableParse, MemoLines)
{
    // movableLines splits on CRLF. A final CRLF adds no empty line, an inner blank line is kept,
    // and empty text gives an empty list.
    EXPECT_EQ(movableLines("a\r\nb\r\n"), (QStringList{"a", "b"}));
    EXPECT_EQ(movableLines("a\r\n\r\nb"), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(movableLines("").isEmpty());
}

TEST(MovableShuffle, EachBlockGetsAnArrangementOfItsOwnWords)
{
    const QStringList words = {"w0", "w1", "w2", "w3", "w4", "w5", "w6"};
    // B = 3: blocks 0-2, 3-5, 6. Draws that hit used or missing places are drawn again.
    Scripted random({2, 2, 0, 1, /*block 2*/ 1, 0, 0, 2, /*block 3*/ 2, 1, 0});
    // With B = 3 the seven words fall into blocks of 3, 3 and 1. The expected order rearranges
    // each block only among its own places, so w6, alone in the last block, stays last.
    const auto entries = shuffleWords(words, 3, random);
    EXPECT_EQ(bankTexts(entries), (QStringList{"w2", "w0", "w1", "w4", "w3", "w5", "w6"}));
    // A fresh shuffle leaves every answer empty and every box unsized until layoutCurrent runs.
    for (const WordEntry &e : entries) {
        EXPECT_EQ(e.AnswerText, QString());
        EXPECT_EQ(e.BoxWidth, 0); // never laid out: cannot be hit
    }
}

TEST(MovableShuffle, WholeListIsOneBlockWhenItFitsAndLimitsAreErrors)
{
    // B = 10 is more than the five words, so they form one block and the draws 4, 0, 3, 1, 2 yield
    // e, a, d, b, c.
    Scripted random({4, 0, 3, 1, 2});
    EXPECT_EQ(bankTexts(shuffleWords({"a", "b", "c", "d", "e"}, 10, random)),
              (QStringList{"e", "a", "d", "b", "c"}));
    Scripted any({});
    // An empty word list throws AppError, as do 1002 words; the next line shows 1001 is accepted,
    // so 1001 is the largest count allowed.
    EXPECT_THROW(shuffleWords({}, 5, any), AppError);
    QStringList many;
    for (int i = 0; i < 1002; ++i)
        many << QString::number(i);
    EXPECT_THROW(shuffleWords(many, 5, any), AppError);
    many.removeLast();
    EXPECT_EQ(shuffleWords(many, 5, any).size(), 1001u); // block starts far above 255 work
}

TEST(MovableWords, ExpectedWordAndColumnTop)
{
    // In one-to-many the first '@' anywhere in the line is removed ('a@b@' becomes 'ab@');
    // one-to-one keeps the line exactly as typed.
    EXPECT_EQ(expectedWord("@kelias", MovableType::OneToMany), QStringLiteral("kelias"));
    EXPECT_EQ(expectedWord("@kelias", MovableType::OneToOne), QStringLiteral("@kelias"));
    EXPECT_EQ(expectedWord("a@b@", MovableType::OneToMany), QStringLiteral("ab@"));
    EXPECT_EQ(bankColumnTop({"a", "b", "c"}, 20), 20); // no "@": level with the rows
    // Rows are 34 apart in smallArea (54 − 20). With three '@' lines the column starts 3 × 34 / 2
    // = 51 below the first row, at 71; with none it starts level with the rows, at 20.
    EXPECT_EQ(bankColumnTop({"a", "@a", "b", "@b", "@b"}, 20), 3 * 34 / 2 + 20);
}

namespace {

// A drawing area 400 × 160 with boxes 60 wide and lines 20 high: rows at 20, 54, 88, 122; B = (160-20)/34
// = 4.
MovableGeometry smallArea()
{
    // rowsPerPage() of this area is 4. The layout tests pass it to shuffleWords, so each shuffle
    // block matches one page.
    return {400, 160, 60, 20};
}

} // namespace

TEST(MovableLayout, RowsBoxesAndPagesOfType1)
{
    FixedMeasure m;
    const QStringList words = {"w0", "w1", "w2", "w3", "w4", "w5"};
    const auto pieces = parseSentences({"s0", "s1", "s2", "s3", "s4", "s5"}, words, MovableType::OneToOne);
    Scripted random({0, 1, 2, 3, 0, 1});
    // The draws 0, 1, 2, 3, 0, 1 keep both blocks in order, so entries[i] holds w i.
    auto entries = shuffleWords(words, smallArea().rowsPerPage(), random);
    MovablePages pages;
    pages.reset(true, true);
    const MovablePage first = pages.layoutCurrent(pieces, entries, smallArea(), m, MovableType::OneToOne, 20);
    EXPECT_EQ(first.frames.size(), 4u);
    // The first frame starts 3 above its row top (20 − 3 = 17) and is 26 high. It ends 120 + 38
    // before the right edge, so its width is 400 − 158 − 7 = 235.
    EXPECT_EQ(first.frames[0], QRect(7, 17, 400 - 120 - 38 - 7, 26));
    // The answer boxes are at x 400 − 120 − 24 = 256 and the word column at 400 − 60 − 10 = 330.
    // Box tops sit 3 above the rows, giving 17, 51 and 119 for rows 0, 1 and 3.
    EXPECT_EQ(entries[0].AnswerLeft, 400 - 120 - 24);
    EXPECT_EQ(entries[0].AnswerTop, 17);
    EXPECT_EQ(entries[1].AnswerTop, 51);
    EXPECT_EQ(entries[0].BankLeft, 400 - 60 - 10);
    EXPECT_EQ(entries[3].BankTop, 119);
    EXPECT_EQ(entries[4].BoxWidth, 0); // on the next page
    // Four rows, each with one answer box and one word box, give 8 boxes.
    EXPECT_EQ(first.boxes.size(), 8u);
    EXPECT_TRUE(first.offersNextPage);
    // nextEntry is the first entry of the following page: 4 rows per page, so entry 4.
    EXPECT_EQ(first.nextEntry, 4);
    ASSERT_TRUE(pages.nextPage());
    const MovablePage second =
        pages.layoutCurrent(pieces, entries, smallArea(), m, MovableType::OneToOne, 20);
    EXPECT_EQ(entries[4].AnswerTop, 17);
    EXPECT_FALSE(second.offersNextPage); // the last rows: the finish button
    EXPECT_EQ(pages.firstEntry(), 4);
    // Entry 4 now occupies row 0's place on page two, so a point in that place finds entry 4 and
    // not entry 0.
    EXPECT_EQ(findAnswerBox(entries, pages.firstEntry(), QPoint(entries[0].AnswerLeft + 1, 20)),
              4); // page 0's boxes are gone
}

TEST(MovableLayout, PiecesThatDoNotFitAreLeftOutAndGluedPiecesGoTogether)
{
    FixedMeasure m;
    // SR = 400 - 120 - 38 = 242. "vienas" from 8: gap 10, word 60 -> 78; "du" (gap, 20) -> 108;
    // "trylika," needs its "," too: 118 + 70 + 10 = 198 fits; "labai" 208..258 does not fit, nor do the rest.
    const auto pieces = parseSentences({"vienas du trylika, labai ilgas"}, {"x"}, MovableType::OneToOne);
    Scripted random({});
    auto entries = shuffleWords({"x"}, 4, random);
    MovablePages pages;
    pages.reset(true, true);
    const MovablePage page = pages.layoutCurrent(pieces, entries, smallArea(), m, MovableType::OneToOne, 20);
    // Spaces come back as their own ' ' text items; skipping them leaves only the words and
    // punctuation, in order.
    QStringList drawn;
    for (const auto &t : page.texts)
        if (t.text != QLatin1String(" "))
            drawn << t.text;
    EXPECT_EQ(drawn, (QStringList{"vienas", "du", "trylika", ","}));
    EXPECT_EQ(entries[0].AnswerTop, 17); // the row keeps its boxes

    const auto glued = parseSentences({"abcdefghijklmnopqrst žodis."}, {"x"}, MovableType::OneToOne);
    // 8 + 10 + 200 = 218; "žodis" needs 60 and its "." 10 more: 228 + 50 + 10 = 288 > 242: neither is drawn.
    MovablePages again;
    again.reset(true, true);
    const MovablePage p2 = again.layoutCurrent(glued, entries, smallArea(), m, MovableType::OneToOne, 20);
    // Neither the glued word nor its full stop may appear anywhere on the page.
    for (const auto &t : p2.texts)
        EXPECT_TRUE(t.text != QLatin1String("žodis") && t.text != QLatin1String(".")) << t.text.toStdString();
}

TEST(MovableLayout, MoreSentencesThanWordsAndTheReverse)
{
    FixedMeasure m;
    Scripted random({});
    MovablePages pages;
    auto fewWords = shuffleWords({"a"}, 4, random);
    pages.reset(true, true);
    const auto moreSentences = parseSentences({"s0", "s1", "s2"}, {"a"}, MovableType::OneToOne);
    const MovablePage page =
        pages.layoutCurrent(moreSentences, fewWords, smallArea(), m, MovableType::OneToOne, 20);
    // Three sentences but only one entry, so only row 0 gets its answer box and word box.
    EXPECT_EQ(page.boxes.size(), 2u);  // one row: the entries ran out
    EXPECT_FALSE(page.offersNextPage); // so the finish button shows
    auto manyWords = shuffleWords({"a", "b", "c"}, 4, random);
    // The same MovablePages is reset before being reused for a new layout.
    pages.reset(true, true);
    pages.layoutCurrent(parseSentences({"s0"}, {}, MovableType::OneToOne), manyWords, smallArea(), m,
                        MovableType::OneToOne, 20);
    EXPECT_EQ(manyWords[1].BoxWidth, 0); // no row: no answer box
    // total counts all three entries, laid out or not; an empty answer is never right.
    const MovableScore score = countMovable(manyWords, {"a", "b", "c"}, MovableType::OneToOne);
    EXPECT_EQ(score.total, 3);
    EXPECT_EQ(score.right, 0);
}

TEST(MovableLayout, Type2ColumnFromThePagesFirstEntry)
{
    FixedMeasure m;
    const QStringList words = {"žiema", "vasara", "@žiema", "ruduo"};
    Scripted random({0, 1, 2, 3});
    auto entries = shuffleWords(words, 4, random);
    const auto pieces = parseSentences({"s0", "s1", "s2", "s3"}, words, MovableType::OneToMany);
    MovablePages pages;
    pages.reset(true, true);
    const int top = bankColumnTop(words, 20);
    EXPECT_EQ(top, 34 / 2 + 20);
    const MovablePage page =
        pages.layoutCurrent(pieces, entries, smallArea(), m, MovableType::OneToMany, top);
    // Word boxes sit 3 above their row and step down by 34. The '@' entry at index 2 takes no
    // slot, so entry 3 is at +68, not +102.
    EXPECT_EQ(entries[0].BankTop, top - 3);
    EXPECT_EQ(entries[1].BankTop, top - 3 + 34);
    EXPECT_EQ(entries[2].BankLeft, -300); // "@" entries are never drawn nor hit
    EXPECT_EQ(entries[3].BankTop, top - 3 + 68);
    // b.bank is summed as 0 or 1: three of the four entries place a word box on this page, and the
    // '@' one places none.
    int banks = 0;
    for (const auto &b : page.boxes)
        banks += b.bank;
    EXPECT_EQ(banks, 3);
}

TEST(MovableLayout, Type2ColumnRestartsOnALaterPage)
{
    FixedMeasure m;
    const QStringList words = {"a", "b", "c", "d", "e", "f"};
    Scripted random({0, 0, 0, 0, 0, 0});
    auto entries = shuffleWords(words, 4, random); // four rows a page
    const auto pieces = parseSentences({"s0", "s1", "s2", "s3", "s4", "s5"}, words, MovableType::OneToMany);
    MovablePages pages;
    pages.reset(true, true);
    const int top = bankColumnTop(words, 20);
    const MovablePage first = pages.layoutCurrent(pieces, entries, smallArea(), m, MovableType::OneToMany, top);
    ASSERT_TRUE(first.offersNextPage);
    ASSERT_TRUE(pages.nextPage());
    // Four rows per page put entries 4 and 5 on page two.
    EXPECT_EQ(pages.firstEntry(), 4);
    pages.layoutCurrent(pieces, entries, smallArea(), m, MovableType::OneToMany, top);
    EXPECT_EQ(entries[4].BankTop, top - 3); // the column starts again at its top
    EXPECT_EQ(entries[5].BankTop, top - 3 + 34);
}

TEST(MovableDrops, Type1WordsMoveOnlyIntoEmptyBoxes)
{
    // Rows are 40 apart. Answer boxes span x 200–260 and word boxes x 300–360, each 26 high, so
    // the lambdas below hit a box 10 across and 5 down from its corner.
    std::vector<WordEntry> e(3);
    for (int i = 0; i < 3; ++i) {
        e[size_t(i)].BankLeft = 300;
        e[size_t(i)].AnswerLeft = 200;
        e[size_t(i)].BankTop = e[size_t(i)].AnswerTop = i * 40;
        e[size_t(i)].BoxWidth = 60;
        e[size_t(i)].BoxHeight = 26;
    }
    e[0].BankText = "namą";
    e[1].BankText = "katę";
    auto answer = [](int row) { return QPoint(210, row * 40 + 5); };
    auto bank = [](int row) { return QPoint(310, row * 40 + 5); };
    const auto toAnswer = acceptDrop(e, 0, answer(1), MovableType::OneToOne);
    ASSERT_TRUE(toAnswer);
    // The source here is word box 0 (true). In one-to-one the word leaves the column and fills
    // answer 1.
    applyDrop(e, 0, true, *toAnswer, MovableType::OneToOne);
    EXPECT_EQ(e[1].AnswerText, QStringLiteral("namą"));
    EXPECT_EQ(e[0].BankText, QString());
    EXPECT_FALSE(acceptDrop(e, 0, answer(1), MovableType::OneToOne)); // a box holding a word refuses
    // Word box 1 still holds 'katę', so a drop there is refused as well.
    EXPECT_FALSE(acceptDrop(e, 0, bank(1), MovableType::OneToOne));
    EXPECT_FALSE(acceptDrop(e, 0, QPoint(5, 5), MovableType::OneToOne)); // no box there
    // Word box 2 is empty, so dropping answer 1's word there is accepted.
    const auto back = acceptDrop(e, 0, bank(2), MovableType::OneToOne);
    ASSERT_TRUE(back);
    applyDrop(e, 1, false, *back, MovableType::OneToOne); // the answer goes back to the word column
    EXPECT_EQ(e[2].BankText, QStringLiteral("namą"));
    EXPECT_EQ(e[1].AnswerText, QString());
    EXPECT_EQ(findBankBox(e, 2, bank(1)), -1); // entries before the page's first are never found
}

TEST(MovableDrops, Type2CopiesFromTheColumnAndSwapsAnswers)
{
    std::vector<WordEntry> e(3);
    for (int i = 0; i < 3; ++i) {
        e[size_t(i)].AnswerLeft = 200;
        e[size_t(i)].AnswerTop = i * 40;
        e[size_t(i)].BankLeft = 300;
        e[size_t(i)].BankTop = i * 40;
        e[size_t(i)].BoxWidth = 60;
        e[size_t(i)].BoxHeight = 26;
    }
    e[0].BankText = "žiema";
    e[1].BankText = "vasara";
    e[2].AnswerText = "ruduo";
    const QPoint answer0(210, 5), answer2(210, 85), bank2(310, 85);
    // In one-to-many, dragging from the column leaves the word box unchanged.
    applyDrop(e, 0, true, *acceptDrop(e, 0, answer0, MovableType::OneToMany), MovableType::OneToMany);
    // Word 'vasara' dropped on answer 2, which already holds 'ruduo', overwrites it.
    applyDrop(e, 1, true, *acceptDrop(e, 0, answer2, MovableType::OneToMany), MovableType::OneToMany);
    EXPECT_EQ(e[0].AnswerText, QStringLiteral("žiema"));
    EXPECT_EQ(e[0].BankText, QStringLiteral("žiema"));    // a copy
    EXPECT_EQ(e[2].AnswerText, QStringLiteral("vasara")); // replaced
    // Dropping answer 2 onto the filled answer 0 exchanges the two words.
    applyDrop(e, 2, false, *acceptDrop(e, 0, answer0, MovableType::OneToMany), MovableType::OneToMany);
    EXPECT_EQ(e[0].AnswerText, QStringLiteral("vasara")); // swapped
    EXPECT_EQ(e[2].AnswerText, QStringLiteral("žiema"));
    // bank2 points into entry 2's empty word box; acceptDrop still returns a target there.
    const auto onEmptyBank = acceptDrop(e, 0, bank2, MovableType::OneToMany);
    ASSERT_TRUE(onEmptyBank);
    applyDrop(e, 0, false, *onEmptyBank, MovableType::OneToMany); // onto a word box: nothing changes
    EXPECT_EQ(e[0].AnswerText, QStringLiteral("vasara"));
    EXPECT_EQ(e[2].BankText, QString());
}

TEST(MovableCount, RightWhenTheAnswerIsTheRowsExpectedWord)
{
    std::vector<WordEntry> e(4);
    e[0].AnswerText = "žiema";
    e[1].AnswerText = "Vasara"; // letter case counts
    e[2].AnswerText = "žiema";
    const QStringList words = {"žiema", "vasara", "@žiema", QString(45, 'x')};
    // One-to-many: rows 0 and 2 both expect 'žiema', since row 2 loses its '@', so 2 are right.
    // 'Vasara' fails only on letter case, and row 3 is empty.
    const MovableScore two = countMovable(e, words, MovableType::OneToMany);
    EXPECT_EQ(two.total, 4);
    EXPECT_EQ(two.right, 2);
    const MovableScore one = countMovable(e, words, MovableType::OneToOne);
    EXPECT_EQ(one.right, 1); // type 1 expects "@žiema" as typed

    // A word line longer than 40 characters is shown cut; the cut word is never its row's whole line.
    Scripted random({0});
    const auto shuffled = shuffleWords({QString(45, 'x')}, 4, random);
    ASSERT_EQ(shuffled[0].BankText, QString(40, 'x'));
    e[3].AnswerText = shuffled[0].BankText;
    EXPECT_EQ(countMovable(e, words, MovableType::OneToOne).right, 1);
    // Row 3's 40-character cut word never equals its 45-character line, so the counts stay at 1
    // and 2.
    EXPECT_EQ(countMovable(e, words, MovableType::OneToMany).right, 2);
}
