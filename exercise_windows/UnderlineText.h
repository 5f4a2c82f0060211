#pragma once

#include "TextMeasure.h"

#include <QPoint>
#include <QString>
#include <array>
#include <vector>

// The underline/strike-out exercise: the text cut into word items, laid out page by page, the hit test
// that finds the word under the pointer, and the score.

inline constexpr int UnderlineTextLimit = 6000; // characters of the text that are read
inline constexpr int WordItemLimit = 80;        // a longer word is cut

struct WordItem
{
    QString Text; // the word (without "@"), a separator, or " " for a paragraph ending without a word
    bool PupilMarked = false;
    bool MustMark = false;     // an "@" stood in the word
    bool ParagraphEnd = false; // a line break follows
    bool KeepWithNext = false; // placed only where the next item fits on the same line too
    int X = 0, Y = 0, Height = 0, Width = 0;
};

// Space ! , - . : ; ?
bool isUnderlineSeparator(QChar c);

std::vector<WordItem> buildWordList(const QString &text);

// What drawing a page puts where. Items are referred to by their index in the list.
struct UnderlinePage
{
    struct Piece
    {
        int item; // -1 for the gap drawn before a word
        QString text;
        QPoint position;
    };
    std::vector<Piece> pieces;
    int next = -1; // the first item not drawn, or -1 when none is left
};

// Lays out the page that starts at item `start` in a text area of the given size, storing each item's
// X, Y, Width and Height as it goes.
UnderlinePage layoutUnderlinePage(std::vector<WordItem> &items, int start, QSize area,
                                  const TextMeasure &measure);

// Whether the pupil can mark an item: not a separator, and none of "x", "X", "*" in it.
bool isMarkable(const WordItem &item);

// The markable item of the page under the point, or -1: the first item drawn on the page that covers
// the point, if it does not start with a separator and holds none of "x", "X", "*".
int underlineHitTest(const std::vector<WordItem> &items, int pageStart, int pageEnd, QPoint point);

struct Score
{
    int right = 0, total = 0;
};
// Every must-mark item counts in total and, when marked, one point; a marked item that must not be
// marked takes one point away.
Score scoreUnderline(const std::vector<WordItem> &items);

// The pages shown so far, forward only, at most 100.
class UnderlinePages
{
public:
    static constexpr int MaxPage = 99;
    void reset(int itemCount);
    // Lays out the current page and records where the next one starts.
    UnderlinePage layoutCurrent(std::vector<WordItem> &items, QSize area, const TextMeasure &measure);
    bool nextPage(); // false on the last possible page
    int current() const { return m_current; }
    int start(int page) const { return m_start[size_t(page)]; }
    int end() const; // the first item not on the current page, for the hit test
    // After the current page was laid out: true when the next-page button is offered, false for finish.
    bool offersNextPage() const { return m_itemsLeft && m_current < MaxPage; }

private:
    std::array<int, MaxPage + 1> m_start{};
    int m_current = 0;
    int m_count = 0;
    int m_currentEnd = 0;
    bool m_itemsLeft = false;
};
