// golden-vectors: the contract between the desktop programs and the browser player. Runs the exercise
// logic of exercise_data and exercise_windows (the very functions the windows call) over hand-picked and
// generated inputs, and writes every input with its results as JSON:
//   golden-vectors OUT.json
// The browser player's logic tests (web/tests/logic/golden.test.ts) read the file and must reproduce every
// result. Sections: grading, simple, theory, underline, movable; each an array of vectors.
//
// Two definitions are shared with those tests and must stay the same on both sides:
// - The fixed measure: per UTF-16 unit of the text, 3 pixels for a space, 4 for each of ! , - . : ; ?
//   and 7 for any other unit; bold adds 1 pixel and sizeDelta adds sizeDelta pixels to every unit.
//   A line is 16 + sizeDelta pixels high.
// - The shuffle's generators. "lcg": x := (x * 1103515245 + 12345) mod 2^31 on every call, x starting at
//   the vector's seed mod 2^31; random(n) = x mod n, or 0 when n < 1 (x moves all the same).
//   "zero": always 0, which drives the shuffle into its fallback (the block's first free place).
//
// Records that repeat many times are written as arrays (tuples) with their booleans as 0 and 1, to keep the
// file small; the browser's tests name every tuple's fields.

#include "AppError.h"
#include "Grading.h"
#include "Konstant.h"
#include "MovableWords.h"
#include "Random.h"
#include "SimpleScore.h"
#include "TheoryLayout.h"
#include "UnderlineText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <climits>
#include <cstdio>
#include <random>

namespace {

// ---- the definitions shared with the browser's tests ----

class GoldenMeasure : public TextMeasure
{
public:
    // Sums a width for each UTF-16 unit of the text, so a character outside the Basic Multilingual
    // Plane counts as two units of 7. For example, "a b" plain gives 7 + 3 + 7 = 17; bold with
    // sizeDelta 2 adds 3 to every unit and gives 10 + 6 + 10 = 26. The browser's tests apply the
    // same rule, so isPunctuationMark must be true for just the seven marks of the shared
    // definition.
    int width(const QString &text, TextStyle style) const override
    {
        int w = 0;
        for (QChar c : text) {
            // A space is checked first, so it gets 3 even if isPunctuationMark were to accept it.
            const int unit = c == QLatin1Char(' ') ? 3 : isPunctuationMark(c) ? 4 : 7;
            w += unit + (style.bold ? 1 : 0) + style.sizeDelta;
        }
        return w;
    }
    // A line's height depends only on sizeDelta; bold does not change it.
    int height(TextStyle style) const override { return 16 + style.sizeDelta; }
};

// Must produce the same sequence as the browser's "lcg" generator for the same seed, because the
// shuffled banks in the file are checked call by call.
class LcgRandom : public RandomGenerator
{
public:
    // Masking with 0x7fffffff is seed mod 2^31; for example, a seed of 0x80000001 starts the state
    // at 1.
    explicit LcgRandom(quint32 seed) : m_x(seed & 0x7fffffffu) {}
    int random(int n) override
    {
        // Unsigned multiplication wraps mod 2^32, and because 2^31 divides 2^32, masking
        // afterwards gives the product mod 2^31. For example, x = 1 becomes 1103515245 + 12345 =
        // 1103527590, which is below 2^31 and is kept as is; random(10) then returns 0.
        m_x = (m_x * 1103515245u + 12345u) & 0x7fffffffu;
        // The state has already advanced, so a call with n < 1 still uses up one step of the
        // sequence, as the shared definition requires.
        return n < 1 ? 0 : int(m_x % quint32(n));
    }

private:
    quint32 m_x;
};

// Returning 0 every time makes the shuffle take its fallback: the first free place of the block.
class ZeroRandom : public RandomGenerator
{
public:
    int random(int) override { return 0; }
};

// The single measure used by every layout in this tool, so all recorded positions follow the
// shared definition.
const GoldenMeasure Measure;

// ---- generated inputs ----

// The generator of the inputs. The inputs themselves go into the file: the browser's tests never repeat it.
class InputRandom
{
public:
    // The engine is seeded once from main, and each generated input depends on the exact order of
    // calls made on it. Adding, removing or reordering any draw changes every vector produced
    // after that point.
    explicit InputRandom(unsigned seed) : m_engine(seed) {}
    // Unlike LcgRandom, this does not touch the engine when n < 1. For example, below(0) returns 0
    // and leaves the sequence where it was.
    int below(int n) { return n < 1 ? 0 : int(m_engine() % unsigned(n)); }
    // Inclusive at both ends: between(1, 300) is 1 + below(300), which is 1 to 300.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // chance(0) is never true and chance(100) is always true; either way it uses one draw.
    bool chance(int percent) { return below(100) < percent; }
    // Returns the engine's full 32-bit output; it is used for seeds and for large totals.
    quint32 raw() { return quint32(m_engine()); }

private:
    std::mt19937 m_engine;
};

// One choice group of an alphabet: weight decides how often the group is picked, and a member is
// then drawn uniformly from choices.
struct Weighted
{
    QStringList choices;
    int weight;
};
using Alphabet = std::vector<Weighted>;

// Splits the UTF-8 text into one-unit strings. The alphabets below hold only Basic Multilingual
// Plane characters, so each character is exactly one unit.
QStringList units(const char *utf8)
{
    QStringList out;
    for (QChar c : QString::fromUtf8(utf8))
        out << QString(c);
    return out;
}

// Lowercase and uppercase letters with the Lithuanian diacritics, so the layouts measure non-ASCII
// text.
const QStringList Letters = units("abdegiklmnoprstuvyząčęėįšųūžAĄČĘĖĮŠŲŪŽ");
// The seven marks that the shared measure gives 4 pixels.
const QStringList Marks = units("!,-.:;?");

// Picks a group by weight, then a member of it uniformly. For TheoryAlphabet the weights sum to
// 94; r from 0 to 59 yields a letter, 60 to 75 a space, and so on down the list.
QString pick(InputRandom &rnd, const Alphabet &alphabet)
{
    int sum = 0;
    for (const Weighted &w : alphabet)
        sum += w.weight;
    int r = rnd.below(sum);
    for (const Weighted &w : alphabet) {
        if (r < w.weight)
            return w.choices[rnd.below(int(w.choices.size()))];
        r -= w.weight;
    }
    // Reached only when the weights sum to zero, for example with an empty alphabet; the piece is
    // then empty.
    return {};
}

// Counts pieces, not units: a "\r\n" piece adds two units, so the text can be longer than pieces.
QString generated(InputRandom &rnd, const Alphabet &alphabet, int pieces)
{
    QString text;
    for (int i = 0; i < pieces; ++i)
        text += pick(rnd, alphabet);
    return text;
}

// Mixes markup characters, CR LF, a lone LF, a lone CR and a tab among the letters, so the
// tokenizer meets every kind of separator.
const Alphabet TheoryAlphabet = {
    {Letters, 60}, {{" "}, 16}, {{"@"}, 2},  {{"#"}, 2}, {{"$"}, 1},           {{"~"}, 1},
    {{"\r\n"}, 4}, {{"\n"}, 1}, {{"\r"}, 1}, {Marks, 4}, {{"x", "X", "*"}, 1}, {{"\t"}, 1},
};
// Weights "@" more heavily than the theory alphabet, so more words are marked to be underlined.
const Alphabet UnderlineAlphabet = {
    {Letters, 55}, {{" "}, 18}, {{"@"}, 5},           {Marks, 7},           {{"\r\n"}, 3},
    {{"\n"}, 1},   {{"\r"}, 1}, {{"x", "X", "*"}, 3}, {{"#", "$", "~"}, 2}, {{"\t"}, 1},
};
// Has no line breaks because each of its texts becomes a single memo line; the control characters
// are folded into one rare group.
const Alphabet LineAlphabet = {
    {Letters, 55}, {{" "}, 18}, {{"@"}, 4}, {Marks, 7}, {{"x", "X", "*", "#", "$", "~", "\t"}, 2},
};

// Draws the length first and then each letter. A lo of 0 can return an empty word.
QString word(InputRandom &rnd, int lo, int hi)
{
    QString w;
    for (int n = rnd.between(lo, hi); n > 0; --n)
        w += Letters[rnd.below(int(Letters.size()))];
    return w;
}

// Keeps one memo's breaks all of one style; joinedMemo picks the style once.
QString lineBreak(bool lfOnly)
{
    return lfOnly ? QStringLiteral("\n") : QStringLiteral("\r\n");
}

// Joins the lines as a stored memo would hold them. An empty list gives an empty memo, and no
// trailing break is drawn for it.
QString joinedMemo(InputRandom &rnd, const QStringList &lines)
{
    // One in five memos uses LF alone; the rest use CR LF.
    const bool lfOnly = rnd.chance(20);
    QString memo;
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            memo += lineBreak(lfOnly);
        memo += lines[i];
    }
    // The two trailing breaks are drawn independently: half the memos get one final break, and one
    // in twenty gets another after it.
    if (!lines.isEmpty() && rnd.chance(50))
        memo += lineBreak(lfOnly);
    if (!lines.isEmpty() && rnd.chance(5))
        memo += lineBreak(lfOnly);
    return memo;
}

// ---- JSON helpers ----

QJsonArray strings(const QStringList &list)
{
    // Copies each string into a JSON array, keeping the order.
    QJsonArray out;
    for (const QString &s : list)
        out.append(s);
    return out;
}

QJsonArray ints(const std::vector<int> &list)
{
    // Copies each int into a JSON array, keeping the order.
    QJsonArray out;
    for (int i : list)
        out.append(i);
    return out;
}

QJsonArray pointJson(QPoint p)
{
    // A point is written as the tuple [x, y].
    return {p.x(), p.y()};
}

QJsonArray rectJson(const QRect &r)
{
    // A rectangle is written as the tuple [x, y, width, height], not as two corners.
    return {r.x(), r.y(), r.width(), r.height()};
}

// ---- grading ----

QJsonArray gradingSection(InputRandom &rnd)
{
    // Each vector names the function in "fn", gives its inputs, and gives in "expected" the result
    // of the desktop function itself.
    QJsonArray out;
    // Records one call of gradePercent with its two inputs.
    auto percent = [&](int right, int total) {
        out.append(QJsonObject{{"fn", "gradePercent"},
                               {"right", right},
                               {"total", total},
                               {"expected", gradePercent(right, total)}});
    };
    // Records one call of gradeForPercent.
    auto grade = [&](int p) {
        out.append(QJsonObject{{"fn", "gradeForPercent"}, {"percent", p}, {"expected", gradeForPercent(p)}});
    };
    // Hand-picked pairs: zero and negative totals, negative counts, counts above the total, exact
    // halves and thirds, and the int extremes.
    const struct
    {
        int right, total;
    } pairs[] = {
        {0, 0},
        {1, 0},
        {5, -3},
        {-5, 10},
        {-1, -1},
        {0, 1},
        {1, 1},
        {1, 8},
        {61, 200},
        {60, 200},
        {1, 2},
        {1, 3},
        {2, 3},
        {1, 200},
        {199, 200},
        {3, 400},
        {5, 1000},
        {995, 1000},
        {7, 7},
        {2, 4},
        {3, 2},
        {200, 100},
        {1000000, 3},
        {INT_MAX, INT_MAX},
        {INT_MAX, 1},
        {INT_MAX, 2},
        {1, INT_MAX},
        {INT_MAX - 1, INT_MAX},
        {INT_MIN, 5},
        {5, INT_MIN},
        {0, INT_MAX},
        {INT_MAX / 200, 1},
        {INT_MAX / 100, 1},
        {-3, 0},
    };
    // The hand-picked pairs come first and draw nothing from rnd.
    for (const auto &p : pairs)
        percent(p.right, p.total);
    // In 600 random pairs, right runs from -20 to total + 5, so some counts fall below zero or
    // above the total.
    for (int i = 0; i < 600; ++i) {
        const int total = rnd.between(1, 300);
        percent(rnd.between(-20, total + 5), total);
    }
    for (int i = 0; i < 60; ++i) {
        // Setting the low bit makes the total odd, so it is never zero and always lies between 1
        // and INT_MAX.
        const int total = int(rnd.raw() & 0x7fffffff) | 1;
        // right is a large random value, independent of total, so it is often far above it.
        percent(int(rnd.raw() & 0x7fffffff), total);
        // right lies between 0 and total - 1, always inside the range.
        percent(rnd.below(total), total);
    }
    // Each percent from -25 to 130 is covered, then four extremes far outside that range.
    for (int p = -25; p <= 130; ++p)
        grade(p);
    for (int p : {INT_MIN, -1000, 1000, INT_MAX - 9})
        grade(p);
    // Each grade from -1 to 12 is covered, then the two int extremes.
    for (int g = -1; g <= 12; ++g)
        out.append(QJsonObject{{"fn", "gradeWord"}, {"grade", g}, {"expected", gradeWord(g)}});
    for (int g : {INT_MIN, INT_MAX})
        out.append(QJsonObject{{"fn", "gradeWord"}, {"grade", g}, {"expected", gradeWord(g)}});
    return out;
}

// ---- simple exercise ----

QJsonArray entriesJson(const std::vector<AnswerEntry> &entries)
{
    // An entry is written as the tuple [checked, correct] with 0 and 1.
    QJsonArray out;
    for (const AnswerEntry &e : entries)
        out.append(QJsonArray{int(e.checked), int(e.correct)});
    return out;
}

QJsonArray simpleSection(InputRandom &rnd)
{
    // Each vector holds both answer lists and the right/total pair that scoreSimple returns for
    // them.
    QJsonArray out;
    auto add = [&](const std::vector<AnswerEntry> &radio, const std::vector<AnswerEntry> &check) {
        const SimpleScore s = scoreSimple(radio, check);
        out.append(QJsonObject{{"radio", entriesJson(radio)},
                               {"check", entriesJson(check)},
                               {"expected", QJsonObject{{"right", s.right}, {"total", s.total}}}});
    };
    // The empty exercise, then small cases of radio only, check only and both lists.
    add({}, {});
    add({{true, true}, {false, true}, {false, false}}, {});
    add({{false, true}, {true, false}}, {});
    add({}, {{true, true}, {true, false}, {true, true}});
    add({}, {{true, false}, {true, false}});
    add({}, {{true, true}, {true, true}, {true, true}, {false, true}, {true, false}});
    add({{true, true}}, {{true, false}, {true, false}, {true, false}});
    // 300 random exercises, each list with 0 to 6 entries; each entry is checked with chance 40
    // and correct with chance 50.
    for (int i = 0; i < 300; ++i) {
        std::vector<AnswerEntry> radio(size_t(rnd.below(7))), check(size_t(rnd.below(7)));
        // Radio is filled before check, and within an entry checked is drawn before correct; this
        // order fixes how rnd is consumed.
        for (auto *list : {&radio, &check})
            for (AnswerEntry &e : *list)
                e = {rnd.chance(40), rnd.chance(50)};
        add(radio, check);
    }
    return out;
}

// ---- theory book ----

QJsonArray placedJson(const PageLayout &page)
{
    // A placed token is written as the tuple [text, x, y, bold, sizeDelta].
    QJsonArray out;
    for (const PlacedToken &t : page.placed)
        out.append(
            QJsonArray{t.text, t.position.x(), t.position.y(), t.style.bold ? 1 : 0, t.style.sizeDelta});
    return out;
}

QJsonObject spreadJson(const TheoryBook &book, bool withPlaced)
{
    // Records which spread is shown and the token index each of its two pages starts from.
    const int s = book.spread();
    QJsonObject left{{"next", book.left().next}}, right{{"next", book.right().next}};
    // Without the placed tokens only each page's next index is kept, which keeps the backward and
    // refused steps small.
    if (withPlaced) {
        left.insert("placed", placedJson(book.left()));
        right.insert("placed", placedJson(book.right()));
    }
    return {{"spread", s},
            {"leftStart", book.leftStart(s)},
            {"rightStart", book.rightStart(s)},
            {"left", left},
            {"right", right},
            {"previousVisible", book.previousVisible()},
            {"nextVisible", book.nextVisible()}};
}

// The book as the window shows it: the first spread, forward while the next arrow shows (ops "n", each
// spread recorded in full), then one step past the arrow (or a refused step at the last spread) and two
// steps back (ops "N", "P": recorded without the placed tokens).
// Page runs: the same tokens laid out page after page in pages of each given size, until the tokens end
// or a page places nothing new.
QJsonObject theoryVector(const QString &text, const std::vector<QSize> &sizes)
{
    // The tokens are computed once and shared by the page runs and the book, so both lay out the
    // same list.
    const QStringList tokens = tokenizeTheory(text);
    QJsonArray runs;
    for (QSize size : sizes) {
        QJsonArray pages;
        // Each run starts at token 0 and gets at most 60 pages.
        int start = 0;
        for (int k = 0; k < 60; ++k) {
            const PageLayout p = layoutTheoryPage(tokens, start, size, Measure);
            pages.append(QJsonObject{{"start", start}, {"next", p.next}, {"placed", placedJson(p)}});
            // Stops when the page reaches the end of the tokens, or when next equals start, since
            // a page that places nothing new would return the same page again.
            if (p.next >= tokens.size() || p.next == start)
                break;
            start = p.next;
        }
        runs.append(QJsonObject{{"size", QJsonArray{size.width(), size.height()}}, {"pages", pages}});
    }
    // The book is reset with the tokens and laid out before its first spread is recorded,
    // mirroring what the window does when it opens.
    TheoryBook book;
    book.reset(tokens);
    book.layoutSpread(Measure);
    // The first spread is recorded in full before any op, so ops holds one character less than the
    // number of spreads.
    QJsonArray spreads{spreadJson(book, true)};
    QString ops;
    // Both "n" and "N" call next() and "P" calls previous(); the case only decides whether the
    // placed tokens are recorded. The spread is laid out again even when the move was refused, and
    // "moved" records the refusal.
    auto step = [&](QChar op) {
        const bool moved = op.toLower() == QLatin1Char('n') ? book.next() : book.previous();
        book.layoutSpread(Measure);
        QJsonObject s = spreadJson(book, op.isLower());
        s.insert("moved", moved);
        spreads.append(s);
        ops += op;
    };
    // Stops at the first spread where the next arrow is hidden, so a book with one spread records
    // no "n" at all.
    while (book.nextVisible())
        step(QLatin1Char('n'));
    // Steps past the last spread; the book's own answer goes into "moved".
    step(QLatin1Char('N'));
    step(QLatin1Char('P'));
    step(QLatin1Char('P'));
    // The text, the tokens and every layout travel together, so the browser's tests can check its
    // tokenizer and its layout separately.
    return {
        {"text", text}, {"ops", ops}, {"tokens", strings(tokens)}, {"pageRuns", runs}, {"spreads", spreads}};
}

QJsonArray theorySection(InputRandom &rnd)
{
    // Hand-picked texts cover the heading line, the "@" and "#" marks at every position, "$" and
    // "~", blank lines, each line-break style, tabs, a character of two units and an overlong
    // word.
    QJsonArray out;
    const char *texts[] = {
        "",
        "Antraštė\r\nPirmas žodis",
        "Visa antraštė be lūžio",
        "A\r\nTai @labai svarbu# ir ne",
        "A\r\n@Be pabaigos\r\nkitas",
        "A\r\nbe# žymės",
        "A\r\nžo@dis",
        "A\r\nvienas  du",
        "A\r\nB\r\n",
        "A\r\n\r\nC",
        "@Antraštė#\r\nTai #svarbu@ čia",
        "@",
        "#",
        "@#",
        "#@x",
        "@@a##b",
        "$",
        "~",
        "$ ~ $~",
        "~\r\n~ ~",
        " A",
        "A   ",
        "   ",
        "A\nB\nC",
        "A\rB",
        "\r\n\r\n",
        "\n\r",
        "@\r\n",
        "A\r\n@\r\nb",
        "A\r\n\tlangas ir\ttabai",
        "A\r\nžodis \xF0\x9F\x98\x80 ąčęėįšųūž ĄČĘĖĮŠŲŪŽ",
        "Kas? Taip! Ne, - gal: taip; ne.",
        "A\r\ntrumpas wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww po",
    };
    // Each hand-picked text is laid out at the book's left-page size and on a 40 by 40 page, which
    // forces many small pages.
    const std::vector<QSize> bookAndSmall = {TheoryBook::LeftPage, QSize(40, 40)};
    const std::vector<QSize> book = {TheoryBook::LeftPage};
    // Hand-picked vectors draw nothing from rnd.
    for (const char *t : texts)
        out.append(theoryVector(QString::fromUtf8(t), bookAndSmall));
    // Texts around the 6000-character limit: a word cut, a carriage return kept or cut, "@" as the last
    // character read.
    auto repeated = [](const char *piece, int times) {
        QString out;
        for (int i = 0; i < times; ++i)
            out += QString::fromUtf8(piece);
        return out;
    };
    // 3 + 1198 × 5 + 8 = 6001 units, so unit 6000 falls inside the final word "pabaiga".
    out.append(
        theoryVector(QStringLiteral("H\r\n") + repeated("abcd ", 1198) + QStringLiteral(" pabaiga"), book));
    // 1499 × 4 + 3 = 5999 units come before the CR LF, so the CR is unit 6000 and its LF is unit
    // 6001.
    out.append(theoryVector(repeated("bbb ", 1499) + QStringLiteral("bbb\r\nc"), book));
    // 1500 × 4 = 6000 units come before the CR LF, so both the CR and the LF lie past unit 6000.
    out.append(theoryVector(repeated("bbb ", 1500) + QStringLiteral("\r\nc"), book));
    // 3 + 1998 × 3 + 2 = 5999, so the "@" is unit 6000. The vector after this one puts a two-unit
    // character at units 6000 and 6001 instead.
    out.append(
        theoryVector(QStringLiteral("H\r\n") + repeated("ab ", 1998) + QStringLiteral("cd@tai"), book));
    // The limit counts UTF-16 units: it cuts a character outside the Basic Multilingual Plane in two.
    out.append(theoryVector(
        QStringLiteral("H\r\n") + repeated("ab ", 1998) + QString::fromUtf8("cd\xF0\x9F\x98\x80"), book));
    {
        // Each heading word "antraštės" with a digit and a space is 11 units, so the first line
        // runs 3300 units before its only line break.
        QString heading;
        for (int i = 0; i < 300; ++i)
            heading += QStringLiteral("antraštės%1 ").arg(i % 10);
        out.append(theoryVector(heading + QStringLiteral("\r\ntekstas"), book));
    }
    {
        // A heading and 120 short paragraphs make a book with many spreads.
        QString text = QStringLiteral("Antraštė");
        for (int i = 0; i < 120; ++i)
            text += QStringLiteral("\r\nPastraipa numeris %1 yra čia.").arg(i);
        out.append(theoryVector(text, book));
        // "H" followed by 600 CR LF pairs makes 1201 units of empty lines.
        QString blank = QStringLiteral("H");
        for (int i = 0; i < 600; ++i)
            blank += QStringLiteral("\r\n");
        out.append(theoryVector(blank, book));
    }
    // A page exactly as wide as a word, one unit too narrow, exactly as high as a line.
    out.append(theoryVector(QStringLiteral("Ab\r\naaa bbb"),
                            {QSize(6 * 7 + 3, 18 + 16), QSize(6 * 7 + 2, 18 + 16 - 1)}));
    // Generated texts; a text whose book runs past 40 spreads (a word wider than the page) is left out
    // to keep the file small: the hand-picked ones above cover that.
    for (int i = 0; i < 460; ++i) {
        // Only i = 229 and i = 459 produce a long text, which gives exactly two of them.
        const bool whole = i % 230 == 229; // two texts past the limit
        // The length counts pieces, not units. Most texts have fewer than 110 pieces, and about
        // one in seven has 110 to 500.
        const int length = whole            ? rnd.between(5500, 6500)
                           : rnd.chance(85) ? rnd.below(110)
                                            : rnd.between(110, 500);
        // Each generated text gets a single random page size, from 15 by 10 up to 300 by 200.
        const std::vector<QSize> sizes = {QSize{rnd.between(15, 300), rnd.between(10, 200)}};
        const QJsonObject v = theoryVector(generated(rnd, TheoryAlphabet, length), sizes);
        // A text with too many spreads is dropped only after being built, so it has already used
        // its draws from rnd and the texts after it stay the same.
        if (v.value("spreads").toArray().size() <= 40)
            out.append(v);
    }
    return out;
}

// ---- underline exercise ----

QPoint hitPoint(const std::vector<WordItem> &items, const UnderlinePage &page, QSize area, InputRandom &rnd)
{
    // Kind 7, or a page with no pieces, gives a random point anywhere in the area or up to 5
    // pixels outside it.
    const int kind = rnd.below(8);
    if (page.pieces.empty() || kind == 7)
        return {rnd.between(-5, area.width() + 5), rnd.between(-5, area.height() + 5)};
    const UnderlinePage::Piece &piece = page.pieces[size_t(rnd.below(int(page.pieces.size())))];
    // A piece with a negative item index belongs to no word item, so the point goes one pixel
    // inside its drawn position.
    if (piece.item < 0)
        return piece.position + QPoint(1, 1);
    const WordItem &it = items[size_t(piece.item)];
    switch (kind) {
    case 0:
    case 1:
    case 2:
        // Kinds 0 to 2 aim at the item's centre, so three times as many points land there as on
        // any single edge case.
        return {it.X + it.Width / 2, it.Y + it.Height / 2};
    case 3:
        // The item's top-left pixel.
        return {it.X, it.Y};
    case 4:
        // X + Width is the first column to the right of the item, one row below its top.
        return {it.X + it.Width, it.Y + 1};
    case 5:
        // The item's bottom-right pixel, the last one inside it.
        return {it.X + it.Width - 1, it.Y + it.Height - 1};
    default:
        // Y + Height is the first row below the item, one pixel in from its left edge.
        return {it.X + 1, it.Y + it.Height};
    }
}

QJsonObject underlineVector(const QString &text, QSize area, InputRandom &rnd)
{
    // items is copied out because PupilMarked is set on it later for scoring.
    std::vector<WordItem> items = buildWordList(text);
    const int n = int(items.size());
    QJsonArray itemsJson;
    // An item is written as the tuple [Text, MustMark, ParagraphEnd, KeepWithNext, markable], with
    // the booleans as 0 and 1.
    for (const WordItem &it : items)
        itemsJson.append(QJsonArray{it.Text, int(it.MustMark), int(it.ParagraphEnd), int(it.KeepWithNext),
                                    int(isMarkable(it))});
    // The pages are reset to the item count before the first layout, as the window does.
    UnderlinePages pages;
    pages.reset(n);
    QJsonArray pagesJson;
    for (;;) {
        // The page's start is read before layoutCurrent, and the geometry loop below runs from
        // that index.
        const int start = pages.start(pages.current());
        const UnderlinePage page = pages.layoutCurrent(items, area, Measure);
        QJsonArray pieces, geometry, hits;
        for (const UnderlinePage::Piece &p : page.pieces)
            pieces.append(QJsonArray{p.item, p.text, p.position.x(), p.position.y()});
        // Every item the layout may have measured: from the page's start to the one that opens the next page.
        const int last = page.next < 0 ? n - 1 : page.next;
        // With no items and no next page, last is -1 and the loop does not run; the i >= 0 check
        // also covers a negative start.
        for (int i = start; i >= 0 && i <= last; ++i) {
            const WordItem &it = items[size_t(i)];
            geometry.append(QJsonArray{it.X, it.Y, it.Width, it.Height});
        }
        // Each page gets 0 to 6 hit tests.
        for (int k = rnd.below(7); k > 0; --k) {
            const QPoint p = hitPoint(items, page, area, rnd);
            // The hit test is given the range the pages report after layout, not the items the
            // page happened to place.
            const int hit = underlineHitTest(items, pages.start(pages.current()), pages.end(), p);
            hits.append(QJsonArray{p.x(), p.y(), hit});
        }
        pagesJson.append(QJsonObject{{"current", pages.current()},
                                     {"start", start},
                                     {"next", page.next},
                                     {"end", pages.end()},
                                     {"offersNextPage", pages.offersNextPage()},
                                     {"pieces", pieces},
                                     {"geometry", geometry},
                                     {"hits", hits}});
        // nextPage is called only when a next page is offered; if it refuses, the loop also ends.
        if (!pages.offersNextPage() || !pages.nextPage())
            break;
    }
    // Marks are drawn only after all pages are laid out, so they cannot change any layout. Even
    // items are marked with chance 35 and odd ones with chance 10.
    std::vector<int> marks;
    for (int i = 0; i < n; ++i)
        if (rnd.chance(i % 2 == 0 ? 35 : 10)) {
            marks.push_back(i);
            items[size_t(i)].PupilMarked = true;
        }
    // The score sees the items with PupilMarked set by the drawn marks.
    const Score score = scoreUnderline(items);
    return {{"text", text},         {"area", QJsonArray{area.width(), area.height()}},
            {"marks", ints(marks)}, {"items", itemsJson},
            {"pages", pagesJson},   {"score", QJsonObject{{"right", score.right}, {"total", score.total}}}};
}

QJsonArray underlineSection(InputRandom &rnd)
{
    // Hand-picked texts cover marks attached to words and punctuation, blank lines, each
    // line-break style, "x", "X" and "*", "#", "$" and "~", an 80-unit cut and a character of two
    // units.
    QJsonArray out;
    const char *texts[] = {
        "",
        "@Katė miega.",
        "Ką?! @ne",
        "@, lieka",
        "žodis @\r\nkitas",
        "a\r\n\r\nb",
        "ta@s #x",
        "vienas  du",
        "ab cd, ef",
        "a\r\n\r\nb\r\nc",
        "taxi, *žvaigždė ir katė",
        "@a b @c @d e",
        "be žymių",
        "X-ray ir x, * žvaigždutė; Xx",
        "a\nb\nc",
        "a\rb",
        "a   ",
        "   a",
        " ",
        "a@",
        "@@a",
        "@",
        "@\r\n",
        "a\r\n",
        "\r\n\r\n",
        "...",
        "a-b",
        "--@x",
        "ką?!:;",
        "\tlangas ir\ttabai",
        "ąčęėįšųūž ĄČĘĖĮŠŲŪŽ @šešėlis",
        "žodis \xF0\x9F\x98\x80 katė",
        "#$~ @#$~",
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa@b",
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
        "ab wwwwwwwwwwwwwwwwwwww",
        // 79 units and a character of two: the cut at 80 leaves its first half.
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\xF0\x9F\x98\x80 b",
    };
    // Each hand-picked text is laid out in a roomy area and in a 45 by 40 area. Unlike the theory
    // vectors, these still draw from rnd for hits and marks.
    for (const char *t : texts) {
        out.append(underlineVector(QString::fromUtf8(t), QSize(400, 300), rnd));
        out.append(underlineVector(QString::fromUtf8(t), QSize(45, 40), rnd));
    }
    // One 100-unit word is 700 pixels, which fits the 800-pixel width.
    out.append(underlineVector(QString(100, QLatin1Char('a')), QSize(800, 100), rnd));
    // Two 3100-unit words joined by a space make 6201 units, so the second word crosses unit 6000.
    out.append(
        underlineVector(QString(3100, QLatin1Char('a')) + QLatin1Char(' ') + QString(3100, QLatin1Char('b')),
                        QSize(800, 100), rnd));
    // 5999 + 2 = 6001 units, so the "@" is unit 6000 and the "d" falls past it.
    out.append(underlineVector(QString(5999, QLatin1Char('c')) + QStringLiteral("@d"), QSize(400, 300), rnd));
    // 5996 + 5 = 6001 units: the "@" is unit 5998, the "d" is unit 5999, the space is unit 6000
    // and the "e" falls past it.
    out.append(
        underlineVector(QString(5996, QLatin1Char('c')) + QStringLiteral(" @d e"), QSize(400, 300), rnd));
    {
        // 700 short marked items, each "@ž", a digit, a comma and a space, laid out in a 120 by 60
        // area.
        QString many;
        for (int i = 0; i < 700; ++i)
            many += QStringLiteral("@ž%1, ").arg(i % 7);
        out.append(underlineVector(many, QSize(120, 60), rnd)); // more than 100 pages
    }
    // Areas exactly as wide as "ab cd," needs (ab:K keeps " " with it), and one unit narrower.
    out.append(underlineVector(QStringLiteral("ab cd, ef"), QSize(14 + 3 + 3 + 14 + 4, 32), rnd));
    // 38 - 1 = 37 pixels: one pixel narrower than the vector before it.
    out.append(underlineVector(QStringLiteral("ab cd, ef"), QSize(14 + 3 + 3 + 14 + 4 - 1, 32), rnd));
    // "ab" plus its space is 14 + 3 = 17 pixels wide, and one line is 16 pixels high.
    out.append(underlineVector(QStringLiteral("ab cd"), QSize(17, 16), rnd));
    // Here the area is one pixel shorter than a line.
    out.append(underlineVector(QStringLiteral("ab cd"), QSize(17, 15), rnd));
    // Generated texts; one that runs past 30 pages (an item wider than the area) is left out to keep the
    // file small: the hand-picked ones above cover that.
    for (int i = 0; i < 620; ++i) {
        // Only i = 309 and i = 619 produce a long text, which gives exactly two of them.
        const bool whole = i % 310 == 309; // two texts past the limit
        const int length = whole            ? rnd.between(5500, 6300)
                           : rnd.chance(85) ? rnd.below(90)
                                            : rnd.between(90, 400);
        // A braced initializer list evaluates its elements left to right, so the width is drawn
        // before the height. Function arguments would not fix that order. Long texts get at least
        // 300 by 250.
        const QSize area{rnd.between(whole ? 300 : 40, 420),
                         rnd.between(whole ? 250 : 14, 320)}; // braces: drawn in order
        const QJsonObject v = underlineVector(generated(rnd, UnderlineAlphabet, length), area, rnd);
        // As with the theory texts, a dropped vector has already used its draws from rnd.
        if (v.value("pages").toArray().size() <= 30)
            out.append(v);
    }
    return out;
}

// ---- movable words ----

struct MovableInput
{
    // The two memos as the exercise stores them; movableVector splits them into lines.
    QString sentencesMemo, wordsMemo;
    MovableType type = MovableType::OneToOne;
    MovableGeometry g;
    // "lcg" or "zero": the name of the shared generator that the shuffle uses, written into the
    // vector.
    QString randomKind = QStringLiteral("lcg");
    // The seed is used only by the "lcg" generator, but it is written into every vector.
    quint32 seed = 1;
};

QJsonArray entryJson(const WordEntry &e)
{
    // An entry is written as the tuple [BankText, AnswerText, BankLeft, AnswerLeft, BankTop,
    // AnswerTop, BoxHeight, BoxWidth].
    return {e.BankText, e.AnswerText, e.BankLeft,  e.AnswerLeft,
            e.BankTop,  e.AnswerTop,  e.BoxHeight, e.BoxWidth};
}

QPoint dropPoint(const MovablePage &page, const MovableGeometry &g, InputRandom &rnd)
{
    // Kinds 8 and 9, or a page with no boxes, give a random point in the window or up to 10 pixels
    // outside it.
    const int kind = rnd.below(10);
    if (page.boxes.empty() || kind >= 8)
        return {rnd.between(-10, g.W + 10), rnd.between(-10, g.H + 10)};
    const QRect r = page.boxes[size_t(rnd.below(int(page.boxes.size())))].rect;
    switch (kind) {
    case 5:
        return r.topLeft();
    case 6:
        // x + width is the first column to the right of the box.
        return {r.x() + r.width(), r.y()}; // just right of the box
    case 7:
        // rnd.below(2) picks between the box's last row and the first row below it.
        return {r.x(), r.y() + r.height() - 1 + rnd.below(2)}; // its last row, or just below
    default:
        // Kinds 0 to 4 give a random pixel inside the box.
        return {r.x() + rnd.below(r.width()), r.y() + rnd.below(r.height())};
    }
}

// The exercise as the window runs it: memos split into lines, sentences parsed, words shuffled in blocks of
// rowsPerBlock, then every page laid out in turn (forward while the next-page button is offered), with
// drops made on each page; at the end the entries and the count.
QJsonObject movableVector(const MovableInput &in, InputRandom &rnd)
{
    // The lines are split here, and they are recorded below next to the memos, so the browser's
    // tests can check the split itself.
    const QStringList sentences = movableLines(in.sentencesMemo);
    const QStringList words = movableLines(in.wordsMemo);
    const std::vector<SentencePiece> pieces = parseSentences(sentences, words, in.type);
    // The shuffle uses blocks of this many rows, which ties the blocks to the page geometry.
    const int rowsPerBlock = in.g.rowsPerPage();
    // The inputs go into the vector before the shuffle, so a vector that ends in an error still
    // carries them.
    QJsonObject v{{"sentencesMemo", in.sentencesMemo},
                  {"wordsMemo", in.wordsMemo},
                  {"type", int(in.type)},
                  {"geometry", QJsonArray{in.g.W, in.g.H, in.g.L, in.g.hL}},
                  {"rowsPerBlock", rowsPerBlock},
                  {"random", QJsonArray{in.randomKind, qint64(in.seed)}},
                  {"sentences", strings(sentences)},
                  {"words", strings(words)}};
    QJsonArray piecesJson;
    for (const SentencePiece &p : pieces)
        piecesJson.append(QJsonArray{p.Text, int(p.Marked), int(p.EndOfSentence), int(p.GluedToNext)});
    v.insert("pieces", piecesJson);
    // One expected word per word line, for the given exercise type.
    QStringList expected;
    for (const QString &w : words)
        expected << expectedWord(w, in.type);
    v.insert("expectedWords", strings(expected));
    v.insert("columnTop", bankColumnTop(words, in.g.hL));

    // When the shuffle throws AppError, as with no words or too many words, the vector gets
    // "error" and has no bank, pages, entries or score.
    std::vector<WordEntry> entries;
    try {
        // Both generators are constructed and a reference picks one; any kind other than "zero"
        // falls back to "lcg".
        LcgRandom lcg(in.seed);
        ZeroRandom zero;
        RandomGenerator &random = in.randomKind == QLatin1String("zero")
                                      ? static_cast<RandomGenerator &>(zero)
                                      : static_cast<RandomGenerator &>(lcg);
        entries = shuffleWords(words, rowsPerBlock, random);
    } catch (const AppError &e) {
        v.insert("error", e.message());
        return v;
    }
    QJsonArray bank;
    for (const WordEntry &e : entries)
        bank.append(e.BankText);
    v.insert("bank", bank);

    const int columnTop = bankColumnTop(words, in.g.hL);
    MovablePages pages;
    // The pages are told whether there is any sentence piece and any entry before the first
    // layout.
    pages.reset(!pieces.empty(), !entries.empty());
    QJsonArray pagesJson;
    for (;;) {
        const MovablePage page = pages.layoutCurrent(pieces, entries, in.g, Measure, in.type, columnTop);
        QJsonArray frames, texts, boxes, drops;
        for (const QRect &r : page.frames)
            frames.append(rectJson(r));
        for (const MovablePage::Text &t : page.texts)
            texts.append(QJsonArray{t.text, t.position.x(), t.position.y(), int(t.underlined)});
        for (const MovablePage::Box &b : page.boxes)
            boxes.append(
                QJsonArray{b.entry, int(b.bank), b.rect.x(), b.rect.y(), b.rect.width(), b.rect.height()});
        // The page's first entry index goes to the box finders and to acceptDrop, together with
        // the drop point.
        const int from = pages.firstEntry();
        for (int k = rnd.below(6); k > 0; --k) {
            // A page with no boxes drags a random entry index; otherwise the dragged index comes
            // from one of its boxes.
            const int dragged = page.boxes.empty()
                                    ? rnd.below(int(entries.size()))
                                    : page.boxes[size_t(rnd.below(int(page.boxes.size())))].entry;
            const bool fromBank = rnd.chance(60);
            const QPoint point = dropPoint(page, in.g, rnd);
            // "found" records what both finders return for the point, whether or not the drop is
            // accepted.
            QJsonObject drop{{"dragged", dragged},
                             {"fromBank", fromBank},
                             {"point", pointJson(point)},
                             {"found", QJsonArray{findBankBox(entries, from, point),
                                                  findAnswerBox(entries, from, point)}}};
            // applyDrop changes entries in place, so later drops, later pages and the final score
            // all see the result of earlier drops.
            const std::optional<DropTarget> target = acceptDrop(entries, from, point, in.type);
            if (target) {
                applyDrop(entries, dragged, fromBank, *target, in.type);
                // The dragged and target entries are recorded after the drop, as [BankText,
                // AnswerText] pairs.
                const WordEntry &s = entries[size_t(dragged)], &t = entries[size_t(target->entry)];
                drop.insert("target", QJsonArray{target->entry, int(target->toBank)});
                drop.insert("after", QJsonArray{QJsonArray{s.BankText, s.AnswerText},
                                                QJsonArray{t.BankText, t.AnswerText}});
            } else {
                drop.insert("target", QJsonValue::Null);
            }
            drops.append(drop);
        }
        pagesJson.append(QJsonObject{{"current", pages.current()},
                                     {"firstEntry", from},
                                     {"frames", frames},
                                     {"texts", texts},
                                     {"boxes", boxes},
                                     {"cutRows", ints(page.cutRows)},
                                     {"nextPiece", page.nextPiece},
                                     {"nextEntry", page.nextEntry},
                                     {"offersNextPage", page.offersNextPage},
                                     {"drops", drops}});
        // nextPage is called only when the page offers a next one; if it refuses, the loop also
        // ends.
        if (!page.offersNextPage || !pages.nextPage())
            break;
    }
    v.insert("pages", pagesJson);
    QJsonArray entriesJson;
    for (const WordEntry &e : entries)
        entriesJson.append(entryJson(e));
    v.insert("entries", entriesJson);
    // The count is taken after every drop on every page.
    const MovableScore score = countMovable(entries, words, in.type);
    v.insert("score", QJsonObject{{"right", score.right}, {"total", score.total}});
    return v;
}

QString sentenceLine(InputRandom &rnd)
{
    // 8% of lines are empty, 6% hold 1 to 4 spaces, 36% are random text of up to 44 pieces, and
    // the rest are built from words.
    const int r = rnd.below(100);
    if (r < 8)
        return {};
    if (r < 14)
        return QString(rnd.between(1, 4), QLatin1Char(' '));
    if (r < 50)
        return generated(rnd, LineAlphabet, rnd.below(45));
    QStringList tokens;
    for (int n = rnd.between(1, 8); n > 0; --n) {
        // A token may have no letters, so it can end up as a lone "@", a lone mark or nothing at
        // all.
        QString t = word(rnd, 0, 9);
        // The "@" can go at any position, including before the first letter and after the last.
        if (rnd.chance(15))
            t.insert(rnd.below(int(t.size()) + 1), QLatin1Char('@'));
        if (rnd.chance(25))
            t += Marks[rnd.below(int(Marks.size()))];
        if (rnd.chance(4))
            t += Marks[rnd.below(int(Marks.size()))];
        tokens << t;
    }
    // 15% of lines join their tokens with two spaces.
    QString line = tokens.join(rnd.chance(15) ? QStringLiteral("  ") : QStringLiteral(" "));
    if (rnd.chance(10))
        line.prepend(QLatin1Char(' '));
    if (rnd.chance(15))
        line += QString(rnd.between(1, 3), QLatin1Char(' '));
    return line;
}

QString wordLine(InputRandom &rnd, const QStringList &earlier, MovableType type)
{
    // 8% of lines are empty, 8% are words of 35 to 48 letters around the 40-unit cut, 10% are
    // random text, 14% repeat an earlier line, and the rest are short words.
    const int r = rnd.below(100);
    if (r < 8)
        return {};
    if (r < 16)
        return word(rnd, 35, 48);
    if (r < 26)
        return generated(rnd, LineAlphabet, rnd.below(15));
    // With no earlier lines, this branch is skipped and a short word is used instead. For
    // OneToMany, a repeated word gets an "@" prefix.
    if (r < 40 && !earlier.isEmpty()) {
        const QString w = earlier[rnd.below(int(earlier.size()))];
        return type == MovableType::OneToMany ? QStringLiteral("@") + w : w;
    }
    QString w = word(rnd, 1, 12);
    // In 10% of the short words, an "@" goes at a random position, possibly at either end.
    if (rnd.chance(10))
        w.insert(rnd.below(int(w.size()) + 1), QLatin1Char('@'));
    return w;
}

QJsonArray movableSection(InputRandom &rnd)
{
    QJsonArray out;
    // The geometry that the memo vectors and the zero-generator vector use.
    const MovableGeometry small{400, 160, 60, 20};
    // Lines are joined with CR LF. Each vector's seed is drawn from rnd before movableVector makes
    // its own draws.
    auto add = [&](const QStringList &sentences, const QStringList &words, MovableType type,
                   MovableGeometry g = {400, 160, 60, 20}, const char *kind = "lcg") {
        MovableInput in;
        in.sentencesMemo = sentences.join(QStringLiteral("\r\n"));
        in.wordsMemo = words.join(QStringLiteral("\r\n"));
        in.type = type;
        in.g = g;
        in.randomKind = QString::fromLatin1(kind);
        in.seed = rnd.raw();
        out.append(movableVector(in, rnd));
    };
    // Type 1 and type 2, written into each vector as int(type).
    const MovableType one = MovableType::OneToOne, two = MovableType::OneToMany;
    const QStringList twoWords = {"eilutė", "kita"};
    // Each hand-picked case runs once with each type.
    for (MovableType t : {one, two}) {
        add({"Jis @greitai bėga."}, twoWords, t);
        add({"Ką?! sakai"}, twoWords, t);
        add({"vienas - du  "}, twoWords, t);
        add({"a@b@c"}, twoWords, t);
        add({"žodis @ kitas"}, twoWords, t);
        add({"", "Antras."}, twoWords, t);
        add({"   ", "Antras."}, twoWords, t);
        add({"", "", ""}, twoWords, t); // blank lines beyond the word lines
        add({"\tlangas"}, twoWords, t);
        add({QString(50, QLatin1Char('a')), QString(40, QLatin1Char('b')) + QStringLiteral("."), "@."},
            twoWords, t);
        add({"@", "@@", ". , !", "žodis@ kitas@.", "x X *"}, {"a", "b", "c", "d", "e"}, t);
        add({"s0", "s1", "s2", "s3", "s4", "s5"}, {"w0", "w1", "w2", "w3", "w4", "w5"}, t);
        add({"vienas du trylika, labai ilgas"}, {"x"}, t);
        add({"abcdefghijklmnopqrst žodis."}, {"x"}, t);
        add({"abcdefghijklmnopqrstuvwxyzab žodis."}, {"x"}, t);
        add({"s0", "s1", "s2"}, {"a"}, t);
        add({"s0"}, {"a", "b", "c"}, t);
        add({"s0", "s1", "s2", "s3"}, {"žiema", "vasara", "@žiema", "ruduo"}, t);
        add({"s0", "s1", "s2", "s3", "s4", "s5"}, {"a", "b", "c", "d", "e", "f"}, t);
        add({}, {"a", "@b", "c"}, t);                                       // no sentences
        add({"s0"}, {}, t);                                                 // no words: an error
        add({"s0", "s1"}, {"a", "b"}, t, {400, 30, 60, 20});                // no row fits a page
        add({"s0", "s1"}, {"a", "b"}, t, {400, 10, 60, 20});                // (H - 20) / 34 rounds toward 0
        add({"s0", "s1"}, {"a", "b"}, t, {400, 54, 60, 20});                // exactly one row a page
        add({"s0", "s1"}, {"a", "b"}, t, {100, 160, 60, 20});               // no room left of the boxes
        add({"s0 ilgas sakinys"}, {QString(41, 'z'), QString(40, 'z')}, t); // words cut at 40
        // Cuts at 40 UTF-16 units through a character of two units.
        add({QString(39, 'a') + QString::fromUtf8("\xF0\x9F\x98\x80 b")},
            {QString(39, 'z') + QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("\xF0\x9F\x98\x80")},
            t);
        // With the "zero" generator, every word goes to its block's first free place.
        add({"s0", "s1", "s2", "s3", "s4"}, {"a", "b", "c", "d", "e"}, t, small, "zero");
        {
            // One row a page: the 100-page limit is reached. Type 2's column holds one word in five.
            QStringList s, w;
            // 105 sentences and 105 words; every fifth word lacks the "@".
            for (int i = 0; i < 105; ++i) {
                s << QStringLiteral("s%1.").arg(i);
                w << (i % 5 == 4 ? QStringLiteral("ž%1").arg(i % 3) : QStringLiteral("@ž%1").arg(i % 3));
            }
            // A page height of 54 gives one row per page, per the earlier comment.
            add(s, w, t, {400, 54, 60, 20});
        }
    }
    {
        // 1002 word lines, numbered 0 to 1001.
        QStringList many;
        for (int i = 0; i < 1002; ++i)
            many << QString::number(i);
        add({"s"}, many, one); // too many words
        // One line fewer, 1001 words, laid out one row per page.
        many.removeLast();
        add({"s"}, many, one, {400, 54, 60, 20}); // the most words an exercise may have
    }
    // Memos as stored: CR LF or LF alone, final line breaks, a carriage return left inside a line.
    const struct
    {
        const char *sentences, *words;
    } memos[] = {
        {"a\r\nb\r\n", "x\r\ny\r\n"},
        {"a\r\n\r\nb", "x\r\n\r\ny"},
        {"", "x"},
        {"\r\n", "x"},
        {"\n\n", "x\n"},
        {"a\r\r\nb", "x\r\r\ny"},
        {"a\nb", "x\ny"},
        {"a\r\n\r\n", "x\r\n\r\n"},
        {"  \r\n  ", "x\r\ny"},
        {"a\rb c", "x\ry"},
        {"a\n\r\nb", "x"},
    };
    // Each stored memo pair runs with both types in the small geometry, with the default "lcg"
    // generator.
    for (const auto &m : memos)
        for (MovableType t : {one, two}) {
            MovableInput in;
            in.sentencesMemo = QString::fromUtf8(m.sentences);
            in.wordsMemo = QString::fromUtf8(m.words);
            in.type = t;
            in.g = small;
            in.seed = rnd.raw();
            out.append(movableVector(in, rnd));
        }
    for (int i = 0; i < 600; ++i) {
        MovableInput in;
        in.type = rnd.chance(50) ? one : two;
        // 90% of exercises have 0 to 7 rows; the rest have 8 to 20.
        const int rows = rnd.chance(90) ? rnd.below(8) : rnd.between(8, 20);
        QStringList sentences, words;
        for (int k = 0; k < rows; ++k)
            sentences << sentenceLine(rnd);
        // In 25% of exercises the word count differs from the row count by up to 3, and it is
        // never below zero.
        int wordCount = rows;
        if (rnd.chance(25))
            wordCount = std::max(0, rows + rnd.between(-3, 3));
        for (int k = 0; k < wordCount; ++k)
            words << wordLine(rnd, words, in.type);
        in.sentencesMemo = joinedMemo(rnd, sentences);
        in.wordsMemo = joinedMemo(rnd, words);
        // hL is drawn before the geometry, because the height's lower bound depends on it.
        const int hL = rnd.between(8, 26);
        // Braced order draws the width, then the height, then L. In 3% of cases the height may be
        // as low as 20 + hL; otherwise it is at least 20 + hL + 14.
        in.g = {rnd.between(120, 700), rnd.between(20 + hL + (rnd.chance(3) ? 0 : 14), 420),
                rnd.between(20, 140), hL};
        // The chance is always drawn first, so rnd advances the same way whatever wordCount is.
        // "zero" is used only with at most 60 words.
        in.randomKind = rnd.chance(8) && wordCount <= 60 ? QStringLiteral("zero") : QStringLiteral("lcg");
        in.seed = rnd.raw();
        // One that runs past 30 pages is left out to keep the file small (the hand-picked ones reach 100).
        const QJsonObject v = movableVector(in, rnd);
        // A dropped vector has already used its draws from rnd, so the vectors after it stay the
        // same.
        if (v.value("pages").toArray().size() <= 30)
            out.append(v);
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    // The only argument is the output path.
    if (argc != 2) {
        std::fprintf(stderr, "usage: golden-vectors OUT.json\n");
        return 2;
    }
    // A fixed seed makes the file the same on every run; changing it changes every generated
    // vector.
    InputRandom rnd(20240611u);
    QJsonObject root;
    // The shared definitions are also written into the file as text, next to the sections.
    root.insert("measure", QStringLiteral("per UTF-16 unit: space 3, ! , - . : ; ? 4, other 7; +1 bold, "
                                          "+sizeDelta; height 16 + sizeDelta"));
    root.insert("random", QStringLiteral("lcg: x = (x * 1103515245 + 12345) mod 2^31 per call from seed mod "
                                         "2^31, random(n) = n < 1 ? 0 : x mod n; zero: 0"));
    // The braced list builds the sections left to right, so grading draws from rnd first and
    // movable last.
    const std::pair<const char *, QJsonArray> sections[] = {
        {"grading", gradingSection(rnd)}, {"simple", simpleSection(rnd)},
        {"theory", theorySection(rnd)},   {"underline", underlineSection(rnd)},
        {"movable", movableSection(rnd)},
    };
    // Each section's vector count is printed to standard output.
    for (const auto &[name, vectors] : sections) {
        root.insert(QLatin1String(name), vectors);
        std::printf("%-10s %lld vectors\n", name, qlonglong(vectors.size()));
    }
    // The path is decoded with the local 8-bit encoding, as the command line gives it.
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "golden-vectors: cannot write %s\n", argv[1]);
        return 1;
    }
    // Compact output keeps the file small; the browser's tests only parse it.
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Compact);
    // A short write or a failed flush is reported and the tool exits with 1.
    if (file.write(json) != json.size() || !file.flush()) {
        std::fprintf(stderr, "golden-vectors: cannot write %s\n", argv[1]);
        return 1;
    }
    // On success the tool prints the byte count and returns 0.
    std::printf("%lld bytes\n", qlonglong(json.size()));
    return 0;
}
