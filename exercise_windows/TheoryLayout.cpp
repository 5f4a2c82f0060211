/*
 * Turns a theory text into marked tokens, lays them out one page at a time against a TextMeasure,
 * and tracks in TheoryBook where each spread's pages begin. The layouts themselves are recomputed
 * from those starts, not stored. theoryPrintLines works on the raw text, separately from the
 * tokens.
 */
#include "TheoryLayout.h"

QStringList tokenizeTheory(const QString &text)
{
    QStringList tokens;
    QString word = QStringLiteral(" ");
    QString prefix = QStringLiteral("$");
    bool wordBold = false, inHighlight = false;
    // The appended carriage return closes the last word and paragraph. "Ab cd\rEf" gives "$ Ab",
    // "$ cd", "~", "     Ef", "~".
    const QString input = text.left(TheoryTextLimit) + QLatin1Char('\r');
    auto emitWord = [&] {
        if (wordBold)
            word.prepend(QLatin1Char('#'));
        tokens << prefix + word;
        // Bold is decided when a word starts: in "@ab cd# ef", "cd" stays bold because the stretch
        // was open as it began.
        wordBold = inHighlight;
    };
    for (QChar c : input) {
        switch (c.unicode()) {
        case '\r':
            emitWord();
            prefix.clear();
            word = QStringLiteral("     ");
            tokens << QStringLiteral("~");
            break;
        case '@':
            inHighlight = wordBold = true;
            break;
        case '#':
            inHighlight = false;
            break;
        case '\n':
            break;
        case ' ':
            // Each space emits a token, so two spaces in a row give a token that is just " ".
            emitWord();
            word = QStringLiteral(" ");
            break;
        default:
            word += c;
            break;
        }
    }
    return tokens;
}

PageLayout layoutTheoryPage(const QStringList &tokens, int start, QSize page, const TextMeasure &measure)
{
    PageLayout layout;
    int x = 0, y = 0, h = 0;
    int i = start;
    while (i < tokens.size()) {
        QString t = tokens[i];
        // A paragraph end moves down by the height of the last measured token; at a page's top h
        // is still 0, so it adds no space there.
        if (t.startsWith(QLatin1Char('~'))) {
            x = 0;
            y += h;
            ++i;
            continue;
        }
        TextStyle style;
        // "$" gives the heading style, so a following "#" changes nothing.
        if (t.startsWith(QLatin1Char('$'))) {
            style = {true, 2};
            t.remove(0, 1);
        }
        if (t.startsWith(QLatin1Char('#'))) {
            style.bold = true;
            t.remove(0, 1);
        }
        const int w = measure.width(t, style);
        h = measure.height(style);
        // A token wider than the page never fits: each pass moves down one line until the height
        // runs out. The page then ends at that token, with nothing after it placed.
        if (x + w <= page.width() && y + h <= page.height()) {
            layout.placed.push_back({t, QPoint(x, y), style});
            x += w;
            ++i;
        } else if (y + h > page.height()) {
            break; // the page is full: token i opens the next page
        } else {
            x = 0; // only the width test failed: a new line
            y += h;
        }
    }
    layout.next = i;
    return layout;
}

void TheoryBook::reset(const QStringList &tokens)
{
    m_tokens = tokens;
    m_spread = 0;
    m_leftStart.fill(0);
    m_rightStart.fill(0);
    m_left = m_right = {};
    m_nextVisible = false;
}

void TheoryBook::layoutSpread(const TextMeasure &measure)
{
    const size_t s = size_t(m_spread);
    m_left = layoutTheoryPage(m_tokens, m_leftStart[s], LeftPage, measure);
    // The right page starts where the left ended, so a spread's starts are known only after the
    // spread before it was laid out; next() moves one spread at a time, which keeps that order.
    m_rightStart[s] = quint16(m_left.next);
    m_right = layoutTheoryPage(m_tokens, m_rightStart[s], RightPage, measure);
    const int r = m_right.next;
    if (m_spread < MaxSpread)
        m_leftStart[s + 1] = quint16(r);
    // At least two tokens must remain, since the closing "~" alone shows nothing.
    m_nextVisible = r + 1 < m_tokens.size() && m_spread < MaxSpread;
}

bool TheoryBook::previous()
{
    if (m_spread <= 0)
        return false;
    --m_spread;
    return true;
}

bool TheoryBook::next()
{
    if (m_spread >= MaxSpread)
        return false;
    ++m_spread;
    return true;
}

QStringList theoryPrintLines(const QString &text)
{
    QStringList lines;
    // An empty text gives no lines, where split would give one empty line.
    if (text.isEmpty())
        return lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // CR LF line breaks leave a trailing "\r", which is chopped: "a\r\nb\r\n" gives "a", "b".
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line.remove(QLatin1Char('@'));
        line.remove(QLatin1Char('#'));
        lines << line;
    }
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast(); // a final line break ends the last line; it adds no empty one
    return lines;
}
