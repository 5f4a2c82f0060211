/*
 * Turns an exercise's sentence lines and word lines into the data the movable-words window works
 * on, and answers its questions about that data. parseSentences cuts the sentences into pieces,
 * and shuffleWords makes one entry per word line. MovablePages::layoutCurrent then places one page
 * of rows and writes each entry's box positions into the entries; findBankBox, findAnswerBox and
 * acceptDrop read those positions back for hit tests. applyDrop moves texts between entries, and
 * countMovable compares the answers with the word lines. reset must run before the first layout,
 * and a page must be laid out before its boxes are hit-tested.
 */
#include "MovableWords.h"

#include "AppError.h"
#include "Random.h"

namespace {

// Every piece is cut to MovableTextLimit characters here, so a glued word and its mark are cut
// separately.
void appendPiece(std::vector<SentencePiece> &pieces, const QString &text, bool marked, bool end, bool glued)
{
    pieces.push_back({text.left(MovableTextLimit), marked, end, glued});
}

} // namespace

QStringList movableLines(const QString &memo)
{
    // Lines of a CRLF memo lose their trailing carriage return, so "a\r\nb" gives "a" and "b".
    QStringList lines = memo.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // a final line break adds no empty line (and an empty memo has none)
    return lines;
}

std::vector<SentencePiece> parseSentences(const QStringList &sentences, const QStringList &words,
                                          MovableType type)
{
    std::vector<SentencePiece> pieces;
    for (int i = 0; i < sentences.size(); ++i) {
        QString line = sentences[i];
        qsizetype end = line.size();
        // Trailing spaces are dropped first, so a line of spaces only counts as blank, like an
        // empty one.
        while (end > 0 && line[end - 1] == QLatin1Char(' '))
            --end;
        if (end == 0) {
            // QStringList::value gives an empty string when there is no word line i. A type 2
            // blank line keeps its spaces as its text. Either way the row gets one unmarked piece
            // that ends it.
            const QString blank = type == MovableType::OneToOne ? words.value(i) : sentences[i];
            appendPiece(pieces, blank, false, true, false);
            continue;
        }
        // The appended space is a sentinel. Each pass takes the leading spaces plus one run of
        // non-spaces, and the loop stops when only that space is left. For "a  b" the passes take
        // "a" and then "  b"; the second leaves " ", which ends the sentence.
        QString rest = line.left(end) + QLatin1Char(' ');
        while (rest != QLatin1String(" ")) {
            qsizetype k = 0;
            while (k < rest.size() && rest[k] == QLatin1Char(' '))
                ++k;
            while (k < rest.size() && rest[k] != QLatin1Char(' '))
                ++k;
            QString token = rest.left(k);
            rest.remove(0, k);
            bool marked = false;
            // Only the first "@" of a token is removed, and the token's word piece is then marked.
            const qsizetype at = token.indexOf(QLatin1Char('@'));
            if (at >= 0) {
                token.remove(at, 1);
                marked = true;
            }
            const bool isLast = rest == QLatin1String(" ");
            qsizetype lead = 0;
            while (lead < token.size() && token[lead] == QLatin1Char(' '))
                ++lead;
            token.remove(0, lead);
            // A token ending in a punctuation mark gives two pieces. The first is the word, marked
            // if the token was, and glued to the mark. The second is the unmarked mark, which
            // carries the end of the sentence. A lone mark gets an empty glued piece before it.
            if (!token.isEmpty() && isPunctuationMark(token.back())) {
                appendPiece(pieces, token.left(token.size() - 1), marked, false, true);
                appendPiece(pieces, QString(token.back()), false, isLast, false);
            } else {
                appendPiece(pieces, token, marked, isLast, false);
            }
        }
    }
    return pieces;
}

std::vector<WordEntry> shuffleWords(const QStringList &words, int rowsPerBlock, RandomGenerator &random)
{
    const int n = int(words.size());
    if (n == 0)
        throw AppError(QStringLiteral("Pratime nėra nė vieno žodžio."));
    if (n > MovableMaxWords)
        throw AppError(QStringLiteral("Pratime per daug žodžių: %1, telpa %2.").arg(n).arg(MovableMaxWords));
    // A block size below 1 is taken as 1, which leaves every word in its own row.
    const int b = std::max(1, rowsPerBlock);
    std::vector<bool> used(size_t(n), false);
    std::vector<WordEntry> entries;
    entries.reserve(size_t(n));
    int base = 0;
    for (int i = 0; i < n; ++i) {
        // Entries are filled block by block, and each entry draws its word from its own block
        // only. With n = 5 and b = 2 the blocks are 0–1, 2–3 and 4, so row i's word ends up in a
        // row of the same block.
        if (i > 0 && i % b == 0)
            base += b;
        int r = -1;
        for (int attempt = 0; attempt < 10000 && r < 0; ++attempt) {
            // A candidate past n (possible in a short last block) or a place already taken is
            // drawn again.
            const int candidate = base + random.random(b);
            if (candidate < n && !used[size_t(candidate)])
                r = candidate;
        }
        if (r < 0) // a generator that never hits a free place: take the block's first free one
            for (int j = base; j < std::min(n, base + b) && r < 0; ++j)
                if (!used[size_t(j)])
                    r = j;
        // r is never -1 here: before entry i only i − base of the block's places are taken, fewer
        // than the block holds.
        used[size_t(r)] = true;
        WordEntry entry;
        // The entry starts with only its word box filled; its answer is empty and its positions
        // come from the layout.
        entry.BankText = words[r].left(MovableTextLimit);
        entries.push_back(entry);
    }
    return entries;
}

QString expectedWord(const QString &wordLine, MovableType type)
{
    QString word = wordLine;
    // Only type 2 strips the "@"; a type 1 word line must be matched as typed, "@" included.
    if (type == MovableType::OneToMany) {
        const qsizetype at = word.indexOf(QLatin1Char('@'));
        if (at >= 0)
            word.remove(at, 1);
    }
    return word;
}

int bankColumnTop(const QStringList &words, int hL)
{
    const int n = int(words.size());
    int k = 0;
    for (const QString &w : words)
        k += !w.contains(QLatin1Char('@'));
    // This equals (hL + 14) × (n − k) div 2 + 20, half a row step for each line with "@". With hL
    // = 16, n = 5 and k = 3 it gives 30 + 20 = 50, which centres k boxes against n rows that start
    // at 20.
    return ((hL + 14) * n - (hL + 14) * k) / 2 + 20;
}

void MovablePages::reset(bool hasPieces, bool hasEntries)
{
    // Only page 0 gets a start here; each later page's start is written by layoutCurrent of the
    // page before it, so pages must be laid out in order.
    m_current = 0;
    m_firstPiece.fill(-1);
    m_firstEntry.fill(-1);
    m_firstPiece[0] = hasPieces ? 0 : -1;
    m_firstEntry[0] = hasEntries ? 0 : -1;
}

MovablePage MovablePages::layoutCurrent(const std::vector<SentencePiece> &pieces,
                                        std::vector<WordEntry> &entries, const MovableGeometry &g,
                                        const TextMeasure &measure, MovableType type, int columnTop)
{
    MovablePage page;
    const TextStyle plain;
    const int boxHeight = g.boxHeight();
    const int sr = g.sentenceRight();
    const int rowsPerPage = g.rowsPerPage();
    const int np = int(pieces.size()), ne = int(entries.size());
    int piece = m_firstPiece[size_t(m_current)];
    int entry = m_firstEntry[size_t(m_current)];
    // A frame is the band of one sentence row, from x = 7 to the sentence limit SR, starting 3
    // pixels above the text line.
    auto frameAt = [&](int y) { page.frames.push_back(QRect(7, y - 3, sr - 7, boxHeight)); };
    int x = 8, y = 20, rows = 0;
    if (y + boxHeight <= g.H && piece >= 0)
        frameAt(y);
    // Rows stop at the first of these: pieces used up, entries used up, no room for another line,
    // or B rows.
    while (piece >= 0 && piece < np && entry >= 0 && entry < ne) {
        // A page shows at most B rows, so each page's word boxes hold that page's words.
        if (y + g.hL > g.H || rows >= rowsPerPage)
            break;
        for (bool rowEnded = false; !rowEnded && piece < np; ++piece) {
            const SentencePiece &p = pieces[size_t(piece)];
            // A space goes before every piece that does not start with a punctuation mark, so
            // marks sit right after their word.
            if (p.Text.isEmpty() || !isPunctuationMark(p.Text.front())) {
                page.texts.push_back({QStringLiteral(" "), QPoint(x, y), false});
                x += measure.width(QStringLiteral(" "), plain);
            }
            const int w = measure.width(p.Text, plain);
            // A word glued to its mark is drawn only when both fit before SR. A piece that does
            // not fit is left out, and its row's entry is listed once in cutRows. x still moves
            // on, so the rest of that row is left out too.
            const int w2 =
                p.GluedToNext && piece + 1 < np ? measure.width(pieces[size_t(piece + 1)].Text, plain) : 0;
            if (x + w + w2 <= sr)
                page.texts.push_back({p.Text, QPoint(x, y), p.Marked});
            else if (page.cutRows.empty() || page.cutRows.back() != entry)
                page.cutRows.push_back(entry);
            // The sentence's last piece ends the row; x is reset to 8 for the next row either way.
            if (p.EndOfSentence)
                rowEnded = true;
            else
                x += w;
        }
        // Each row uses one entry. Its answer box, and in type 1 also its word box, lies in that
        // row, 3 pixels above the line.
        WordEntry &e = entries[size_t(entry)];
        e.AnswerLeft = g.answerLeft();
        e.AnswerTop = y - 3;
        e.BoxWidth = g.L;
        e.BoxHeight = boxHeight;
        page.boxes.push_back({entry, false, QRect(e.AnswerLeft, e.AnswerTop, g.L, boxHeight)});
        if (type == MovableType::OneToOne) {
            e.BankLeft = g.bankLeft();
            e.BankTop = y - 3;
            page.boxes.push_back({entry, true, QRect(e.BankLeft, e.BankTop, g.L, boxHeight)});
        } else {
            e.BankLeft = e.BankTop = -300; // outside the drawing area: the column holds the words
        }
        ++entry;
        ++rows;
        x = 8;
        // Rows are hL + 14 apart. The next row's frame is drawn only when that row fits and pieces
        // remain.
        y += g.hL + 14;
        if (y + g.hL <= g.H && piece < np && rows < rowsPerPage)
            frameAt(y);
    }
    // -1 marks pieces or entries used up; a page whose start is -1 lays out nothing.
    if (piece >= np)
        piece = -1;
    if (entry >= ne)
        entry = -1;
    // The type 2 column covers every entry from the page's first entry to the last entry of all.
    // Each entry whose word has no "@" gets a box, one row step apart, starting from columnTop;
    // entries with "@" get none.
    if (type == MovableType::OneToMany) {
        int e = columnTop;
        for (int i = m_firstEntry[size_t(m_current)]; i >= 0 && i < ne; ++i) {
            WordEntry &we = entries[size_t(i)];
            if (we.BankText.contains(QLatin1Char('@')))
                continue;
            we.BankLeft = g.bankLeft();
            we.BankTop = e - 3;
            page.boxes.push_back({i, true, QRect(we.BankLeft, we.BankTop, g.L, boxHeight)});
            e += g.hL + 14;
        }
    }
    // The last of the MovableMaxPage + 1 slots has no next slot to write, so that page never
    // offers a next one.
    if (m_current >= MovableMaxPage) {
        page.offersNextPage = false;
    } else {
        m_firstPiece[size_t(m_current + 1)] = piece;
        m_firstEntry[size_t(m_current + 1)] = entry;
        // A next page is offered only while both pieces and entries remain.
        page.offersNextPage = piece >= 0 && entry >= 0;
    }
    page.nextPiece = piece;
    page.nextEntry = entry;
    return page;
}

bool MovablePages::nextPage()
{
    // On the last slot it stays put and returns false, so m_current never passes the array's end.
    if (m_current >= MovableMaxPage)
        return false;
    ++m_current;
    return true;
}

namespace {

bool inside(int left, int top, const WordEntry &e, QPoint p)
{
    // A half-open box test using the entry's own size; an entry never laid out has width 0 and is
    // never hit.
    return left <= p.x() && p.x() < left + e.BoxWidth && top <= p.y() && p.y() < top + e.BoxHeight;
}

} // namespace

int findBankBox(const std::vector<WordEntry> &entries, int from, QPoint point)
{
    // A negative from (a page without entries) finds nothing. Starting at the page's first entry
    // skips earlier pages' entries, whose positions are still stored.
    for (int i = std::max(0, from); from >= 0 && i < int(entries.size()); ++i)
        if (inside(entries[size_t(i)].BankLeft, entries[size_t(i)].BankTop, entries[size_t(i)], point))
            return i;
    return -1;
}

int findAnswerBox(const std::vector<WordEntry> &entries, int from, QPoint point)
{
    for (int i = std::max(0, from); from >= 0 && i < int(entries.size()); ++i)
        if (inside(entries[size_t(i)].AnswerLeft, entries[size_t(i)].AnswerTop, entries[size_t(i)], point))
            return i;
    return -1;
}

std::optional<DropTarget> acceptDrop(const std::vector<WordEntry> &entries, int from, QPoint point,
                                     MovableType type)
{
    const int bank = findBankBox(entries, from, point);
    // The word box is tried first and takes a drop only while it is empty. An answer box takes any
    // drop in type 2, replacing its text, but in type 1 only while empty.
    if (bank >= 0 && entries[size_t(bank)].BankText.isEmpty())
        return DropTarget{bank, true};
    const int answer = findAnswerBox(entries, from, point);
    if (answer >= 0 && (type == MovableType::OneToMany || entries[size_t(answer)].AnswerText.isEmpty()))
        return DropTarget{answer, false};
    return std::nullopt;
}

void applyDrop(std::vector<WordEntry> &entries, int dragged, bool fromBank, DropTarget target,
               MovableType type)
{
    WordEntry &source = entries[size_t(dragged)];
    WordEntry &to = entries[size_t(target.entry)];
    QString &sourceText = fromBank ? source.BankText : source.AnswerText;
    if (type == MovableType::OneToOne) {
        // Type 1 swaps the texts. Since acceptDrop lets only empty boxes take a drop, the word
        // moves and the source box is left empty.
        std::swap(target.toBank ? to.BankText : to.AnswerText, sourceText);
        return;
    }
    if (target.toBank)
        return; // a drop on a word box changes nothing
    // A word from the column is copied. A drop from another answer box swaps the two answers, so
    // an empty target leaves the source empty.
    if (fromBank)
        to.AnswerText = source.BankText; // a copy: the word stays in the column
    else
        std::swap(to.AnswerText, source.AnswerText);
}

MovableScore countMovable(const std::vector<WordEntry> &entries, const QStringList &words, MovableType type)
{
    MovableScore score;
    for (size_t i = 0; i < entries.size(); ++i) {
        ++score.total;
        // Entry i is compared with word line i, its row's expected word, not with the word it
        // started with. An entry without a word line counts only in total.
        if (i < size_t(words.size()) && entries[i].AnswerText == expectedWord(words[int(i)], type))
            ++score.right;
    }
    return score;
}
