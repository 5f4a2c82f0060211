// The exercise texts: any text is cut into tokens, words or sentences and laid out page after page with a
// fixed measure; every page moves on (no endless paging), and scores stay within their totals.
#include "AppError.h"
#include "FixedMeasure.h"
#include "FuzzSupport.h"
#include "MovableWords.h"
#include "Random.h"
#include "TheoryLayout.h"
#include "UnderlineText.h"

#include <cstdint>

namespace {

// Hands out 0, 1, 2, … modulo n, so a shuffle depends only on the input; for n of 3 the calls give
// 0, 1, 2, 0.
class CountingRandom : public RandomGenerator
{
public:
    // A non-positive n gives 0 without moving the counter.
    int random(int n) override { return n > 0 ? int(m_next++ % unsigned(n)) : 0; }

private:
    unsigned m_next = 0;
};

// Shows at most MaxSpread + 1 spreads; each must end no earlier than the one before, and its right
// page no earlier than its left.
void theory(const QString &text, const TextMeasure &measure)
{
    const QStringList tokens = tokenizeTheory(text);
    TheoryBook book;
    book.reset(tokens);
    int previousEnd = 0;
    for (int spread = 0; spread <= TheoryBook::MaxSpread; ++spread) {
        book.layoutSpread(measure);
        FUZZ_CHECK(book.left().next >= previousEnd && book.right().next >= book.left().next,
                   "pages follow each other");
        if (!book.nextVisible())
            break;
        if (book.right().next == previousEnd) {
            // Only a word wider than a page stops the book (it is never placed; the pages after it stay
            // empty up to the last spread).
            const PageLayout alone =
                layoutTheoryPage({tokens[book.right().next]}, 0, QSize(1 << 24, 1000), measure);
            FUZZ_CHECK(!alone.placed.empty(), "a token fits an endless line");
            const PlacedToken &t = alone.placed.front();
            FUZZ_CHECK(measure.width(t.text, t.style) > TheoryBook::RightPage.width(),
                       "a spread shows nothing only before a word wider than a page");
        }
        previousEnd = book.right().next;
        FUZZ_CHECK(book.next(), "the next spread can be shown");
    }
    // Run only for crashes; its lines are not checked.
    theoryPrintLines(text);
}

// Pages through the word list in a 400 by 200 area, hit-tests every drawn item, then scores a
// fixed pattern of marks.
void underline(const QString &text, const TextMeasure &measure)
{
    constexpr QSize Area(400, 200);
    std::vector<WordItem> items = buildWordList(text);
    int start = items.empty() ? -1 : 0;
    for (int pages = 0; start >= 0; ++pages) {
        // Each page that goes on advances by at least one item, so more pages than items would
        // mean endless paging.
        FUZZ_CHECK(pages <= int(items.size()), "paging ends");
        const UnderlinePage page = layoutUnderlinePage(items, start, Area, measure);
        if (page.next == start) {
            // Only an item wider than the text area (with the item it keeps with) stops the pages: it is
            // never drawn, and the pages after it stay empty up to the last one.
            std::vector<WordItem> alone = items;
            layoutUnderlinePage(alone, start, QSize(1 << 24, Area.height()), measure);
            int width = alone[size_t(start)].Width;
            // The item and the one it keeps with must fit together: 350 + 80 = 430 exceeds the
            // 400-pixel width.
            if (alone[size_t(start)].KeepWithNext && size_t(start) + 1 < alone.size())
                width += alone[size_t(start) + 1].Width;
            FUZZ_CHECK(width > Area.width(), "a page shows nothing only before an item wider than the area");
            break;
        }
        FUZZ_CHECK(page.next == -1 || page.next > start, "every page moves on");
        const int end = page.next < 0 ? int(items.size()) : page.next;
        for (int i = start; i < end; ++i)
            underlineHitTest(items, start, end, QPoint(items[size_t(i)].X + 1, items[size_t(i)].Y + 1));
        start = page.next;
    }
    for (WordItem &item : items)
        item.PupilMarked = item.Text.size() % 2 == 0;
    const Score score = scoreUnderline(items);
    FUZZ_CHECK(score.right <= score.total, "right answers never exceed the total");
}

void movable(const QByteArray &sentencesText, const QByteArray &wordsText, MovableType type,
             const TextMeasure &measure)
{
    const QStringList sentences = movableLines(QString::fromUtf8(sentencesText));
    const QStringList words = movableLines(QString::fromUtf8(wordsText));
    const MovableGeometry g{700, 400, 100, measure.height({})};
    CountingRandom random;
    std::vector<WordEntry> entries;
    try {
        // A refused word list ends the case without checks.
        entries = shuffleWords(words, g.rowsPerPage(), random);
    } catch (const AppError &) {
        return;
    }
    FUZZ_CHECK(entries.size() == size_t(words.size()), "every word line gets an entry");
    const std::vector<SentencePiece> pieces = parseSentences(sentences, words, type);
    MovablePages pages;
    pages.reset(!pieces.empty(), !entries.empty());
    // At most MovableMaxPage + 1 pages; paging stops when no next page is offered or nextPage
    // refuses.
    for (int n = 0; n <= MovableMaxPage; ++n) {
        const MovablePage page =
            pages.layoutCurrent(pieces, entries, g, measure, type, bankColumnTop(words, g.hL));
        if (!page.offersNextPage || !pages.nextPage())
            break;
    }
    const MovableScore score = countMovable(entries, words, type);
    // Every entry counts once in the total.
    FUZZ_CHECK(score.right <= score.total && score.total == int(entries.size()), "the count is sound");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte picks the target (modulo 4: 0 theory, 1 underline, 2 one-to-one, 3
    // one-to-many); the rest is the text.
    if (size < 1)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const FixedMeasure measure;
    switch (data[0] % 4) {
    case 0:
        theory(QString::fromUtf8(input), measure);
        break;
    case 1:
        underline(QString::fromUtf8(input), measure);
        break;
    default: {
        // Sentences before the first NUL, word lines after it.
        const QList<QByteArray> parts = splitInput(input, 2);
        movable(parts[0], parts[1], data[0] % 4 == 2 ? MovableType::OneToOne : MovableType::OneToMany, measure);
        break;
    }
    }
    return 0;
}
