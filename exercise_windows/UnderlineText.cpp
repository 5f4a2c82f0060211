/*
 * Cuts an underline exercise's text into word items and lays them out page by page, writing each
 * placed item's position and size into the item itself. A click is mapped back to an item through
 * those boxes, so a page must be laid out before it is hit-tested. UnderlinePages keeps each
 * page's first item, which is known only once the page before it has been laid out.
 */
#include "UnderlineText.h"

bool isUnderlineSeparator(QChar c)
{
    return c == QLatin1Char(' ') || isPunctuationMark(c);
}

std::vector<WordItem> buildWordList(const QString &text)
{
    std::vector<WordItem> items;
    auto addWord = [&](const QString &word, bool mustMark, bool paragraphEnd, bool keepWithNext) {
        WordItem item;
        // Each item's text is cut to WordItemLimit characters.
        item.Text = word.left(WordItemLimit);
        item.MustMark = mustMark;
        item.ParagraphEnd = paragraphEnd;
        item.KeepWithNext = keepWithNext;
        items.push_back(item);
    };
    QString word;
    bool mustMark = false;
    for (QChar c : text.left(UnderlineTextLimit) + QLatin1Char('\r')) {
        if (c == QLatin1Char('\r')) {
            // Every carriage return adds a paragraph-end item, " " when no word is pending. "ab."
            // gives "ab", ".", " ", with the appended return making the last one.
            addWord(word.isEmpty() ? QStringLiteral(" ") : word, mustMark, true, false);
            word.clear();
            mustMark = false;
        } else if (c == QLatin1Char('@')) {
            // "@" anywhere in a word marks the whole word, and the mark ends at the next separator
            // or carriage return.
            mustMark = true;
        } else if (c == QLatin1Char('\n')) {
        } else if (isUnderlineSeparator(c)) {
            if (!word.isEmpty())
                addWord(word, mustMark, false, true);
            mustMark = false;
            // Every separator, space included, becomes its own item and is never to be marked.
            addWord(QString(c), false, false, false);
            word.clear();
        } else {
            word += c;
        }
    }
    return items;
}

UnderlinePage layoutUnderlinePage(std::vector<WordItem> &items, int start, QSize area,
                                  const TextMeasure &measure)
{
    UnderlinePage page;
    const int n = int(items.size());
    const TextStyle regular;
    const int spaceWidth = measure.width(QStringLiteral(" "), regular);
    // A negative start means there is no such page: the loop does not run, and the page comes back
    // empty with next -1.
    int item = start < 0 ? n : start;
    int x = 0, y = 0;
    while (item < n) {
        if (x == 0 && items[size_t(item)].Text == QLatin1String(" ")) {
            // Only one space is skipped, so a second one in a row is drawn at the line's start.
            ++item; // a space is not drawn at the start of a line (one at a time)
            if (item >= n)
                break;
        }
        WordItem &it = items[size_t(item)];
        if (x > 0 && !isUnderlineSeparator(it.Text.at(0))) {
            // This space piece has index -1 and no item holds its box, so a click on the gap hits
            // nothing.
            page.pieces.push_back({-1, QStringLiteral(" "), QPoint(x, y)});
            x += spaceWidth;
        }
        const int w = measure.width(it.Text, regular);
        it.Width = w;
        const int following =
            it.KeepWithNext && item + 1 < n ? measure.width(items[size_t(item + 1)].Text, regular) : 0;
        const int h = measure.height(regular);
        it.Height = h;
        if (x + w + following <= area.width() && y + h <= area.height()) {
            page.pieces.push_back({item, it.Text, QPoint(x, y)});
            it.X = x;
            it.Y = y;
            ++item;
            if (it.ParagraphEnd) {
                // A paragraph end always moves to a new line after it is placed.
                x = 0;
                y += h;
            } else {
                x += w;
            }
        } else if (y + h > area.height()) {
            break; // the page is full: this item opens the next page
        } else {
            x = 0; // only the width failed: a new line, and the item is tried again
            y += h;
        }
    }
    // -1 means every item has been placed.
    page.next = item < n ? item : -1;
    return page;
}

bool isMarkable(const WordItem &item)
{
    // Items starting with a separator, or containing "x", "X" or "*", can never be marked.
    return !item.Text.isEmpty() && !isUnderlineSeparator(item.Text.at(0)) &&
           !item.Text.contains(QLatin1Char('x')) && !item.Text.contains(QLatin1Char('X')) &&
           !item.Text.contains(QLatin1Char('*'));
}

int underlineHitTest(const std::vector<WordItem> &items, int pageStart, int pageEnd, QPoint point)
{
    if (pageStart < 0)
        return -1;
    // A negative pageEnd means the page runs to the last item.
    const int end = pageEnd < 0 ? int(items.size()) : pageEnd;
    for (int i = pageStart; i < end; ++i) {
        const WordItem &it = items[size_t(i)];
        if (it.X <= point.x() && point.x() < it.X + it.Width && it.Y <= point.y() &&
            point.y() < it.Y + it.Height) {
            // The first box containing the point decides: when its item cannot be marked, -1 is
            // returned and no later item is tried.
            return isMarkable(it) ? i : -1;
        }
    }
    return -1;
}

Score scoreUnderline(const std::vector<WordItem> &items)
{
    Score score;
    for (const WordItem &it : items) {
        if (it.MustMark) {
            ++score.total;
            if (it.PupilMarked)
                ++score.right;
        } else if (it.PupilMarked) {
            // A wrong mark subtracts, so right can fall below zero.
            --score.right;
        }
    }
    return score;
}

void UnderlinePages::reset(int itemCount)
{
    m_start.fill(-1);
    // With no items even page 0 has start -1, so laying it out gives an empty page.
    m_start[0] = itemCount > 0 ? 0 : -1;
    m_current = 0;
    m_count = itemCount;
    m_currentEnd = -1;
    m_itemsLeft = false;
}

UnderlinePage UnderlinePages::layoutCurrent(std::vector<WordItem> &items, QSize area,
                                            const TextMeasure &measure)
{
    UnderlinePage page = layoutUnderlinePage(items, m_start[size_t(m_current)], area, measure);
    if (m_current < MaxPage)
        m_start[size_t(m_current + 1)] = page.next;
    m_currentEnd = page.next;
    m_itemsLeft = page.next >= 0;
    return page;
}

bool UnderlinePages::nextPage()
{
    // nextPage checks only the MaxPage bound; whether items remain is told by the value
    // layoutCurrent stores.
    if (m_current >= MaxPage)
        return false;
    ++m_current;
    return true;
}

int UnderlinePages::end() const
{
    return m_currentEnd;
}
