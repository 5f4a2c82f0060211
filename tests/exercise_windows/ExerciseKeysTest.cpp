/*
 * Tests the keyboard handling of the exercise windows: which focus action each key asks for, how
 * focus steps over stops, and when the theory book turns a page. In the underline and
 * movable-words exercises, scripted key strings must leave the same marks, box contents and scores
 * as mouse clicks or drags on the same words. UnderlineRun and MovableRun each hold one exercise's
 * items, current page layout and keyboard handler. They lay the page out again after every
 * next-page step and put the focus back on its first stop. A Scripted generator fixes the word
 * shuffle, so the tests know which box holds which word.
 */
#include "ExerciseKeys.h"
#include "FixedMeasure.h"
#include "Random.h"

#include <gtest/gtest.h>

namespace {

// A key sequence written one letter a key: T Tab, B Shift+Tab, R/L/D/U arrows, S Space, E Enter,
// X Esc, N the next-page button (pressed from the keyboard once the focus has left the page).
struct Key
{
    int key;
    Qt::KeyboardModifiers modifiers;
};
// 'N' never reaches here, because both runners intercept it first; any other unlisted letter fails
// the test and yields key 0.
Key keyOf(char c)
{
    switch (c) {
    case 'T':
        return {Qt::Key_Tab, Qt::NoModifier};
    case 'B':
        return {Qt::Key_Backtab, Qt::ShiftModifier};
    case 'R':
        return {Qt::Key_Right, Qt::NoModifier};
    case 'L':
        return {Qt::Key_Left, Qt::NoModifier};
    case 'D':
        return {Qt::Key_Down, Qt::NoModifier};
    case 'U':
        return {Qt::Key_Up, Qt::NoModifier};
    case 'S':
        return {Qt::Key_Space, Qt::NoModifier};
    case 'E':
        return {Qt::Key_Return, Qt::NoModifier};
    case 'X':
        return {Qt::Key_Escape, Qt::NoModifier};
    default:
        ADD_FAILURE() << "unknown key " << c;
        return {0, Qt::NoModifier};
    }
}

class Scripted : public RandomGenerator
{
public:
    explicit Scripted(std::vector<int> v) : values(std::move(v)) {}
    int random(int n) override
    {
        // Once the list is used up every call gives 0, and each value is reduced modulo n; for
        // example, values {1, 2, 0, 0} with random(4) return 1, 2, 0, 0.
        const int v = next < values.size() ? values[next++] : 0;
        return n > 0 ? v % n : 0;
    }
    std::vector<int> values;
    size_t next = 0;
};

// The underline exercise of the tests, 10 pixels a character in a 120 × 40 area:
//   page 0, line 0: "Katė miega"   line 1: "ant kilimo."   page 1: "Šuo loja."
// Katė and kilimo must be marked.
struct UnderlineRun
{
    // The words prefixed with '@' are Katė and kilimo, the two that the comment above says must be
    // marked.
    std::vector<WordItem> items = buildWordList(QStringLiteral("@Katė miega ant @kilimo. Šuo loja."));
    UnderlinePages pages;
    UnderlinePage page;
    UnderlineKeyboard keys;
    FixedMeasure measure;
    static constexpr QSize Area{120, 40};

    UnderlineRun()
    {
        // The pages must be sized to the item count before the first layout.
        pages.reset(int(items.size()));
        layout();
    }
    void layout()
    {
        // The order matters: lay out the page, give that page to the keyboard handler, then
        // enter(true), which by the tests puts the focus on the first stop (Katė); enter(false)
        // instead lands on the last stop.
        page = pages.layoutCurrent(items, Area, measure);
        keys.setPage(items, page);
        keys.enter(true);
    }
    QStringList stopWords() const
    {
        QStringList words;
        for (int item : keys.stops())
            words << items[size_t(item)].Text;
        return words;
    }
    QString focusedWord() const
    {
        // focusedItem is -1 once the focus has left the text, and an empty string is returned
        // then.
        return keys.focusedItem() >= 0 ? items[size_t(keys.focusedItem())].Text : QString();
    }
    void type(const char *sequence)
    {
        for (const char *c = sequence; *c; ++c) {
            // If there is no further page, nextPage fails and nothing changes, not even the focus.
            if (*c == 'N') {
                if (pages.nextPage())
                    layout();
                continue;
            }
            const Key k = keyOf(*c);
            // Only a Toggle outcome changes a mark; Moved, Leave and Ignored outcomes leave the
            // items alone.
            if (keys.key(k.key, k.modifiers) == UnderlineKeyboard::Outcome::Toggle)
                toggleMark(items, keys.focusedItem());
        }
    }
    // The same answers with the mouse: a click in the middle of each word, on the page it stands on.
    void click(const QString &word)
    {
        // It tries the current page, then at most one following page and never goes back, so
        // clicks must come in reading order.
        for (int attempt = 0; attempt < 2; ++attempt) {
            for (const UnderlinePage::Piece &piece : page.pieces) {
                if (piece.item < 0 || items[size_t(piece.item)].Text != word)
                    continue;
                const WordItem &it = items[size_t(piece.item)];
                // The hit test is given the word's centre and the item range from the current
                // page's start to pages.end(); a miss (-1) toggles nothing.
                const int hot = underlineHitTest(items, pages.start(pages.current()), pages.end(),
                                                 QPoint(it.X + it.Width / 2, it.Y + it.Height / 2));
                if (hot >= 0)
                    toggleMark(items, hot);
                // The search stops at the first piece with that text, even when the hit test
                // missed.
                return;
            }
            if (pages.nextPage())
                layout();
        }
    }
};

} // namespace

TEST(ExerciseKeys, WhatEachKeyAsksFor)
{
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        FocusKey expected;
    } cases[] = {
        {Qt::Key_Tab, Qt::NoModifier, FocusKey::Next},
        {Qt::Key_Tab, Qt::ShiftModifier, FocusKey::Previous},
        {Qt::Key_Backtab, Qt::ShiftModifier, FocusKey::Previous},
        {Qt::Key_Right, Qt::NoModifier, FocusKey::Next},
        {Qt::Key_Down, Qt::NoModifier, FocusKey::Next},
        {Qt::Key_Left, Qt::NoModifier, FocusKey::Previous},
        {Qt::Key_Up, Qt::NoModifier, FocusKey::Previous},
        {Qt::Key_Space, Qt::NoModifier, FocusKey::Activate},
        {Qt::Key_Return, Qt::NoModifier, FocusKey::Activate},
        {Qt::Key_Enter, Qt::KeypadModifier, FocusKey::Activate},
        {Qt::Key_Escape, Qt::NoModifier, FocusKey::Cancel},
        {Qt::Key_Tab, Qt::ControlModifier, FocusKey::None}, // the window's own business
        {Qt::Key_F4, Qt::AltModifier, FocusKey::None},
        {Qt::Key_A, Qt::NoModifier, FocusKey::None},
    };
    // Streaming c.key names the failing row, since the struct holds no label.
    for (const auto &c : cases)
        EXPECT_EQ(focusKeyFor(c.key, c.modifiers), c.expected) << c.key;
}

TEST(ExerciseKeys, StepsOverStops)
{
    auto even = [](int i) { return i % 2 == 0; };
    // With the focus outside (-1), going forward enters at 0 and going backward at count - 1, here
    // 3.
    EXPECT_EQ(stepFocus(4, -1, true), 0);
    EXPECT_EQ(stepFocus(4, -1, false), 3);
    // Stepping past either end gives -1 unless the fifth argument is true, which wraps 3 forward
    // to 0, as the next assert shows.
    EXPECT_EQ(stepFocus(4, 3, true), -1); // past the end: the focus leaves
    EXPECT_EQ(stepFocus(4, 0, false), -1);
    EXPECT_EQ(stepFocus(4, 3, true, {}, true), 0);
    // The predicate skips stops: from 0 going forward, 1 is odd and is passed over, so the focus
    // lands on 2; with wrapping, 4 goes on to 0.
    EXPECT_EQ(stepFocus(5, 0, true, even), 2);
    EXPECT_EQ(stepFocus(5, 4, true, even, true), 0);
    EXPECT_EQ(stepFocus(
                  5, 1, false, [](int) { return false; }, true),
              1); // nowhere to go: stays
    // With no stops at all, even entering yields -1.
    EXPECT_EQ(stepFocus(0, -1, true), -1);
}

TEST(ExerciseKeys, BookKeysTurnOnlyWhereAnArrowIsShown)
{
    QStringList tokens;
    // 200 repetitions make the text long enough for more than one spread, which the nextVisible
    // assert below confirms.
    for (int i = 0; i < 200; ++i)
        tokens << QStringLiteral(" žodis") << QStringLiteral("~");
    TheoryBook book;
    book.reset(tokenizeTheory(tokens.join(QString())));
    FixedMeasure m;
    book.layoutSpread(m);
    ASSERT_TRUE(book.nextVisible());
    for (int key : {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Space})
        EXPECT_EQ(theoryPageTurn(key, book), PageTurn::Next);
    // The back keys give None on the first spread, and Escape is never a page turn.
    for (int key : {Qt::Key_PageUp, Qt::Key_Left})
        EXPECT_EQ(theoryPageTurn(key, book), PageTurn::None); // no previous arrow on the first spread
    EXPECT_EQ(theoryPageTurn(Qt::Key_Escape, book), PageTurn::None);
    // After next() the spread is laid out again before the back keys are checked, since the arrows
    // come from the current spread's layout.
    book.next();
    book.layoutSpread(m);
    EXPECT_EQ(theoryPageTurn(Qt::Key_PageUp, book), PageTurn::Previous);
    EXPECT_EQ(theoryPageTurn(Qt::Key_Left, book), PageTurn::Previous);

    TheoryBook shortBook;
    shortBook.reset(tokenizeTheory(QStringLiteral("Trumpa")));
    shortBook.layoutSpread(m);
    // A one-word book fits on one spread, so even PageDown gives None.
    EXPECT_EQ(theoryPageTurn(Qt::Key_PageDown, shortBook), PageTurn::None);
}

TEST(UnderlineKeys, FocusFollowsReadingOrderOverALineBreakAndAPageBreak)
{
    UnderlineRun run;
    // Separators and the gap spaces are passed over; "ant" opens the second line.
    EXPECT_EQ(run.stopWords(), (QStringList{"Katė", "miega", "ant", "kilimo"}));
    // Y 20 puts "ant" on the second 20-pixel line of the 40-pixel-high area.
    EXPECT_EQ(run.items[size_t(run.keys.stops()[2])].Y, 20);
    EXPECT_EQ(run.focusedWord(), QStringLiteral("Katė"));
    // Right moves to miega and Down to ant, because Down, like Right, means the next stop in
    // reading order, not the stop below.
    run.type("RD");
    EXPECT_EQ(run.focusedWord(), QStringLiteral("ant")); // across the line break
    run.type("U");
    EXPECT_EQ(run.focusedWord(), QStringLiteral("miega"));
    // From miega, Right reaches ant and Tab reaches kilimo; one more Tab leaves the text.
    EXPECT_EQ(run.keys.key(Qt::Key_Right, {}), UnderlineKeyboard::Outcome::Moved);
    EXPECT_EQ(run.keys.key(Qt::Key_Tab, {}), UnderlineKeyboard::Outcome::Moved);
    // After the last word of the page the focus goes on to the button; Shift+Tab brings it back.
    EXPECT_EQ(run.keys.key(Qt::Key_Tab, {}), UnderlineKeyboard::Outcome::LeaveForward);
    EXPECT_EQ(run.keys.focusedItem(), -1);
    // With the focus away, Space does nothing, which is why the "BS" case below marks no word.
    EXPECT_EQ(run.keys.key(Qt::Key_Space, {}), UnderlineKeyboard::Outcome::Ignored);
    // enter(false) returns to the last stop, as Shift+Tab from the button does.
    run.keys.enter(false);
    EXPECT_EQ(run.focusedWord(), QStringLiteral("kilimo"));
    run.type("N"); // the next-page button
    EXPECT_EQ(run.stopWords(), (QStringList{"Šuo", "loja"}));
    EXPECT_EQ(run.focusedWord(), QStringLiteral("Šuo"));
    // On the first stop of the page, Left leaves backward instead of wrapping.
    EXPECT_EQ(run.keys.key(Qt::Key_Left, {}), UnderlineKeyboard::Outcome::LeaveBackward);
}

TEST(UnderlineKeys, KeysScoreAsClicksOnTheSameWords)
{
    const struct
    {
        const char *keys;
        QStringList clicks;
        int right, total;
    } cases[] = {
        {"", {}, 0, 2},
        {"S", {"Katė"}, 1, 2},
        {"SRRRS", {"Katė", "kilimo"}, 2, 2},
        {"SDDDE", {"Katė", "kilimo"}, 2, 2},
        {"RS", {"miega"}, -1, 2},
        {"SS", {"Katė", "Katė"}, 0, 2}, // marked and unmarked again
        {"RRRTNRS", {"loja"}, -1, 2},   // a wrong mark on the second page
        {"SRRRETNSRE", {"Katė", "kilimo", "Šuo", "loja"}, 0, 2},
        {"BS", {}, 0, 2}, // the focus left the text: Space marks nothing
    };
    // Each case builds two fresh runs, so no marks carry over. For "SRRRS", Space marks Katė,
    // three Rights reach kilimo and Space marks it: 2 of 2. For "RRRTNRS", the run moves to
    // kilimo, leaves, turns the page to Šuo, moves to loja and marks it; that one wrong mark gives
    // -1.
    for (const auto &c : cases) {
        UnderlineRun byKeys, byMouse;
        byKeys.type(c.keys);
        for (const QString &word : c.clicks)
            byMouse.click(word);
        // Both ways must agree on right and on total.
        const Score keys = scoreUnderline(byKeys.items), mouse = scoreUnderline(byMouse.items);
        EXPECT_EQ(keys.right, c.right) << c.keys;
        EXPECT_EQ(keys.total, c.total) << c.keys;
        EXPECT_EQ(mouse.right, keys.right) << c.keys;
        EXPECT_EQ(mouse.total, keys.total) << c.keys;
    }
}

TEST(UnderlineKeys, WordsThatCannotBeMarkedAreNoStops)
{
    // The two '@' words here give no stops, so the focus reaches only ir and namas.
    auto items = buildWordList(QStringLiteral("@Taxi, @A*B ir namas"));
    UnderlinePages pages;
    pages.reset(int(items.size()));
    FixedMeasure m;
    const UnderlinePage page = pages.layoutCurrent(items, QSize(400, 100), m);
    UnderlineKeyboard keys;
    keys.setPage(items, page);
    QStringList words;
    for (int item : keys.stops())
        words << items[size_t(item)].Text;
    EXPECT_EQ(words, (QStringList{"ir", "namas"}));
}

TEST(UnderlineKeys, NamesTellTheWordAndItsMark)
{
    WordItem item;
    item.Text = QStringLiteral("katė");
    EXPECT_EQ(underlineItemName(item, false), QStringLiteral("žodis „katė“"));
    item.PupilMarked = true;
    // The second argument changes only the word that describes the mark of a marked item; an
    // unmarked item gets no suffix at all.
    EXPECT_EQ(underlineItemName(item, false), QStringLiteral("žodis „katė“, pabrauktas"));
    EXPECT_EQ(underlineItemName(item, true), QStringLiteral("žodis „katė“, išbrauktas"));
}

namespace {

// A movable-words exercise in a 400 × 130 area with 80-pixel boxes: three rows a page.
struct MovableRun
{
    MovableType type;
    QStringList words;
    std::vector<SentencePiece> pieces;
    std::vector<WordEntry> entries;
    MovablePages pages;
    MovablePage page;
    MovableKeyboard keys;
    MovablePick pick;
    FixedMeasure measure;
    // These are the 400 × 130 area and 80-pixel boxes of the comment above; W and H also size the
    // stops.
    MovableGeometry g{400, 130, 80, 20};
    int columnTop = 0;

    MovableRun(MovableType t, const QStringList &sentences, const QStringList &w, std::vector<int> shuffle)
        : type(t), words(w)
    {
        pieces = parseSentences(sentences, words, type);
        Scripted random(std::move(shuffle));
        // The scripted values fix where each word lands; rowsPerPage is passed along with them.
        entries = shuffleWords(words, g.rowsPerPage(), random);
        columnTop = bankColumnTop(words, g.hL);
        pages.reset(true, true);
        layout();
    }
    void layout()
    {
        page = pages.layoutCurrent(pieces, entries, g, measure, type, columnTop);
        // enter(true) starts on the first stop, A0 in the tests.
        keys.setStops(movableStops(page, entries, QSize(g.W, g.H)));
        keys.enter(true);
    }
    // "A0" for the answer box of entry 0, "W2" for the word box of entry 2.
    QString name(const BoxStop &s) const { return (s.bank ? "W" : "A") + QString::number(s.entry); }
    QStringList stopNames() const
    {
        QStringList out;
        for (const BoxStop &s : keys.stops())
            out << name(s);
        return out;
    }
    QString focused() const { return keys.focused() ? name(*keys.focused()) : QString(); }
    // 'N' adds no outcome, so back() is always the outcome of the last real key.
    std::vector<MovableKeyboard::Outcome> type_(const char *sequence)
    {
        std::vector<MovableKeyboard::Outcome> outcomes;
        for (const char *c = sequence; *c; ++c) {
            if (*c == 'N') {
                if (pages.nextPage())
                    layout();
                continue;
            }
            const Key k = keyOf(*c);
            // The keyboard edits the same entries and pick that the mouse path uses, so both can
            // be compared entry by entry.
            outcomes.push_back(keys.key(k.key, k.modifiers, entries, pick, pages.firstEntry(), type));
        }
        return outcomes;
    }
    // The same moves with the mouse: press on one box, release on another ("W2>A0").
    void drag(const QString &move)
    {
        const QStringList ends = move.split(QLatin1Char('>'));
        auto rectOf = [&](const QString &box) {
            for (const BoxStop &s : keys.stops())
                if (name(s) == box)
                    return s.rect;
            ADD_FAILURE() << box.toStdString();
            return QRect();
        };
        // A name missing from the current stops fails the test and falls back to the centre of an
        // empty rectangle.
        const QPoint from = rectOf(ends[0]).center(), to = rectOf(ends[1]).center();
        const int bank = findBankBox(entries, pages.firstEntry(), from);
        const int answer = findAnswerBox(entries, pages.firstEntry(), from);
        MovablePick mouse;
        // A bank box with a word wins over an answer box; an empty box leaves the pick inactive,
        // and then nothing is dropped.
        if (bank >= 0 && !entries[size_t(bank)].BankText.isEmpty())
            mouse = {bank, true};
        else if (answer >= 0 && !entries[size_t(answer)].AnswerText.isEmpty())
            mouse = {answer, false};
        // acceptDrop can return nothing, as in "W0>W0", and then the entries stay untouched.
        const auto target = acceptDrop(entries, pages.firstEntry(), to, type);
        if (mouse.active() && target)
            applyDrop(entries, mouse.entry, mouse.fromBank, *target, type);
    }
    MovableScore score() const { return countMovable(entries, words, type); }
};

const QStringList OneToOneSentences{"Ant stalo guli", "Kieme loja", "Dangus", "Medis"};
const QStringList OneToOneWords{"knyga", "šuo", "mėlynas", "žalias"};
// The shuffle puts the words in the word boxes as šuo, mėlynas, knyga | žalias.
const std::vector<int> OneToOneShuffle{1, 2, 0, 0};

// Each call builds a fresh, identical run, so keyboard and mouse start from the same state.
MovableRun oneToOne()
{
    return MovableRun(MovableType::OneToOne, OneToOneSentences, OneToOneWords, OneToOneShuffle);
}

} // namespace

TEST(MovableKeys, FocusGoesRowByRowAndOnToTheNextPage)
{
    MovableRun run = oneToOne();
    // Page 0 holds three rows, each giving its answer box before its word box.
    EXPECT_EQ(run.stopNames(), (QStringList{"A0", "W0", "A1", "W1", "A2", "W2"}));
    EXPECT_EQ(run.focused(), QStringLiteral("A0"));
    run.type_("RR");
    EXPECT_EQ(run.focused(), QStringLiteral("A1")); // the next row
    run.type_("LL");
    EXPECT_EQ(run.focused(), QStringLiteral("A0"));
    // From A0, five Tabs reach W2; the sixth leaves the page.
    EXPECT_EQ(run.type_("TTTTTT").back(), MovableKeyboard::Outcome::LeaveForward);
    run.type_("N");
    // Page 1 holds only the fourth row.
    EXPECT_EQ(run.stopNames(), (QStringList{"A3", "W3"}));
    EXPECT_EQ(run.focused(), QStringLiteral("A3"));
}

TEST(MovableKeys, KeysCountAsTheSameMovesWithTheMouse)
{
    const struct
    {
        const char *keys;
        QStringList drags; // on page 0, then "N", then on page 1
        int right;
    } cases[] = {
        {"", {}, 0},
        {"RRRRRSRS", {"W2>A0"}, 1},
        {"RRRRRSRSRSRSRSRSRSRSTTNRSRS", {"W2>A0", "W0>A1", "W1>A2", "N", "W3>A3"}, 4},
        {"RSRS", {"W0>A1"}, 1},              // šuo into the second row's answer box
        {"RSS", {"W0>W0"}, 0},               // dropped where it came from: refused
        {"RSXRRSRS", {"W1>A2"}, 1},          // picked, put back, then mėlynas to row 2
        {"RSRSSLLS", {"W0>A1", "A1>A0"}, 0}, // an answer moves on to another row
    };
    // Trace of "RRRRRSRS": five Rights go from A0 to W2 (knyga), and Space picks it. The next
    // Right, which visits only boxes that take the word, wraps to A0, and Space drops it there,
    // giving 1 right, the same as the drag "W2>A0".
    for (const auto &c : cases) {
        MovableRun keys = oneToOne(), mouse = oneToOne();
        keys.type_(c.keys);
        for (const QString &d : c.drags) {
            if (d == QLatin1String("N")) {
                mouse.pages.nextPage();
                mouse.layout();
            } else {
                mouse.drag(d);
            }
        }
        EXPECT_EQ(keys.score().right, c.right) << c.keys;
        EXPECT_EQ(keys.score().total, 4) << c.keys;
        EXPECT_EQ(mouse.score().right, keys.score().right) << c.keys;
        // All box texts are compared, not just the score, so the two paths must leave every entry
        // the same.
        for (size_t i = 0; i < keys.entries.size(); ++i) {
            EXPECT_EQ(keys.entries[i].BankText, mouse.entries[i].BankText) << c.keys << " entry " << i;
            EXPECT_EQ(keys.entries[i].AnswerText, mouse.entries[i].AnswerText) << c.keys << " entry " << i;
        }
    }
}

TEST(MovableKeys, APickedWordVisitsOnlyTheBoxesThatTakeIt)
{
    MovableRun run = oneToOne();
    // Right goes from A0 to W0, which holds šuo.
    run.type_("R"); // W0: šuo
    EXPECT_EQ(run.type_("S").back(), MovableKeyboard::Outcome::Picked);
    EXPECT_TRUE(run.pick.active());
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(run.type_("T").back(), MovableKeyboard::Outcome::Moved); // Tab does not leave with a word
        visited << run.focused();
    }
    // While a word is held, Tab wraps round the answer boxes of the page and skips the filled word
    // boxes.
    EXPECT_EQ(visited, (QStringList{"A1", "A2", "A0", "A1"})); // the filled word boxes refuse it
    // Two Lefts from A1 go to A0, then wrap backward to A2.
    run.type_("LL");
    EXPECT_EQ(run.focused(), QStringLiteral("A2"));
}

TEST(MovableKeys, ARefusedDropAndEscLeaveEverythingAsItWas)
{
    MovableRun run = oneToOne();
    const auto before = run.entries;
    run.type_("RS");
    // Dropping a word on its own box is refused, and the pick is cleared.
    EXPECT_EQ(run.type_("E").back(), MovableKeyboard::Outcome::Refused); // on its own filled box
    EXPECT_FALSE(run.pick.active());
    run.type_("S");
    EXPECT_TRUE(run.pick.active());
    run.type_("R");
    EXPECT_EQ(run.focused(), QStringLiteral("A1"));
    // Esc puts the word back and returns the focus to the box it came from; a second Esc has
    // nothing to undo.
    EXPECT_EQ(run.type_("X").back(), MovableKeyboard::Outcome::PutBack);
    EXPECT_FALSE(run.pick.active());
    EXPECT_EQ(run.focused(), QStringLiteral("W0")); // back where the word was picked up
    EXPECT_EQ(run.type_("X").back(), MovableKeyboard::Outcome::Ignored);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(run.entries[i].BankText, before[i].BankText);
        EXPECT_EQ(run.entries[i].AnswerText, before[i].AnswerText);
    }
    // Left goes from W0 to the empty A0, so Space finds nothing to pick.
    EXPECT_EQ(run.type_("LS").back(), MovableKeyboard::Outcome::Ignored); // an empty box: nothing to pick
}

TEST(MovableKeys, OneWordForSeveralSentencesFromTheKeyboard)
{
    MovableRun run(MovableType::OneToMany, {"Sninga.", "Čiuožiame.", "Šilta."}, {"žiema", "@žiema", "vasara"},
                   {0, 1, 2});
    // No stop is offered for "@žiema", so the column shows W0 and W2 only.
    EXPECT_EQ(run.stopNames(), (QStringList{"A0", "A1", "A2", "W0", "W2"})); // "@žiema" is not offered
    // Three Rights go from A0 to W0 (žiema), Space picks it, Right goes to A0, and Space drops it
    // there.
    run.type_("RRRSRS");                                                     // žiema into row 0
    run.type_("RRRSRRS");                                                    // a copy into row 1
    run.type_("RRRSRRRS"); // vasara: from the end of the column round to row 2
    EXPECT_EQ(run.entries[0].AnswerText, QStringLiteral("žiema"));
    EXPECT_EQ(run.entries[1].AnswerText, QStringLiteral("žiema"));
    EXPECT_EQ(run.entries[2].AnswerText, QStringLiteral("vasara"));
    EXPECT_EQ(run.entries[0].BankText, QStringLiteral("žiema")); // still in the column
    EXPECT_EQ(run.score().right, 3);
    EXPECT_EQ(run.score().total, 3);
    // A picked answer may go onto a filled answer box: the two change places.
    run.type_("SLL");
    // Picking row 2's answer and stepping left twice reaches A0; dropping it there swaps vasara
    // and žiema.
    EXPECT_EQ(run.focused(), QStringLiteral("A0"));
    run.type_("S");
    EXPECT_EQ(run.entries[0].AnswerText, QStringLiteral("vasara"));
    EXPECT_EQ(run.entries[2].AnswerText, QStringLiteral("žiema"));
}

TEST(MovableKeys, NamesTellTheBoxAndWhatItHolds)
{
    MovableRun run = oneToOne();
    const auto &stops = run.keys.stops();
    // Stop 0 is A0 and stop 3 is W1, which holds mėlynas; boxes are numbered from 1 in the names.
    EXPECT_EQ(movableBoxName(stops[0], run.entries, stops, run.pick),
              QStringLiteral("atsakymo langelis 1: tuščias"));
    EXPECT_EQ(movableBoxName(stops[3], run.entries, stops, run.pick),
              QStringLiteral("žodžio langelis 2: „mėlynas“"));
    // An answer box is described by its row's sentence; a word box has no description.
    EXPECT_EQ(movableBoxDescription(stops[2], run.pieces), QStringLiteral("Kieme loja"));
    EXPECT_EQ(movableBoxDescription(stops[3], run.pieces), QString());
    // After Right and Space the word in W0 is held, and its box name adds a phrase saying so.
    run.type_("RS");
    EXPECT_EQ(movableBoxName(stops[1], run.entries, stops, run.pick),
              QStringLiteral("žodžio langelis 1: „šuo“, žodis paimtas"));
}
