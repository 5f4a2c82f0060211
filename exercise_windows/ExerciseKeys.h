#pragma once

#include "MovableWords.h"
#include "TheoryLayout.h"
#include "UnderlineText.h"

#include <QRect>
#include <QString>
#include <Qt>
#include <functional>
#include <vector>

// The keyboard in the exercise windows: which key does what, and which word or box comes next. The
// windows only pass their key events here, as they pass mouse events to the hit tests.

// What a key asks for, whatever the window.
enum class FocusKey
{
    None,
    Next,     // Tab, Right, Down
    Previous, // Shift+Tab (Backtab), Left, Up
    Activate, // Space, Return, Enter
    Cancel    // Esc
};
FocusKey focusKeyFor(int key, Qt::KeyboardModifiers modifiers);

// One step over `count` stops from `current` (-1: none yet, so the step lands on the first or the last
// stop), passing over stops that `allowed` refuses. -1 when the step runs past either end; with `wrap`
// it starts again at the other end instead (and stays put when no stop is allowed).
int stepFocus(int count, int current, bool forward, const std::function<bool(int)> &allowed = {},
              bool wrap = false);

// The theory book: Page Down, Right and Space turn forward, Page Up and Left back, as a click on the
// arrow that is shown; a key for an arrow that is hidden does nothing.
enum class PageTurn
{
    None,
    Previous,
    Next
};
PageTurn theoryPageTurn(int key, const TheoryBook &book);

// The underline/strike-out text: a focus mark over the markable words of the page in reading order.
class UnderlineKeyboard
{
public:
    enum class Outcome
    {
        Ignored,
        Moved,
        Toggle, // mark or unmark the focused word, as a click on it does
        LeaveForward,
        LeaveBackward
    };
    // A new page: the words that can be marked, none focused.
    void setPage(const std::vector<WordItem> &items, const UnderlinePage &page);
    void enter(bool forward); // the focus comes in: on the first word (forward) or the last
    Outcome key(int key, Qt::KeyboardModifiers modifiers);
    int focusedItem() const; // the item under the focus mark, or -1
    const std::vector<int> &stops() const { return m_stops; }
    int focusIndex() const { return m_focus; }

private:
    std::vector<int> m_stops; // item indexes
    int m_focus = -1;
};

// Marks or unmarks an item, as a click does; returns whether it is marked now.
bool toggleMark(std::vector<WordItem> &items, int item);

// The movable-words page: a focus over its answer and word boxes in reading order; Space or Enter picks
// up the word of the focused box, after which the focus moves only over the boxes that accept it, and
// Space or Enter drops it there; Esc puts it back.
struct BoxStop
{
    int entry;
    bool bank; // the entry's word box; otherwise its answer box
    QRect rect;
    bool operator==(const BoxStop &) const = default;
};

// The boxes of the page that the mouse can reach: inside the drawing area and laid out for a hit.
std::vector<BoxStop> movableStops(const MovablePage &page, const std::vector<WordEntry> &entries, QSize area);

// The word being moved, by the mouse or the keyboard.
struct MovablePick
{
    int entry = -1;
    bool fromBank = false;
    bool active() const { return entry >= 0; }
};

class MovableKeyboard
{
public:
    enum class Outcome
    {
        Ignored,
        Moved,
        Picked,
        Dropped,
        Refused, // the focused box does not take the word: nothing changes, the pick ends
        PutBack,
        LeaveForward,
        LeaveBackward
    };
    void setStops(std::vector<BoxStop> stops); // a new page: none focused
    void enter(bool forward);
    Outcome key(int key, Qt::KeyboardModifiers modifiers, std::vector<WordEntry> &entries, MovablePick &pick,
                int firstEntry, MovableType type);
    // Whether a drop of the picked word on stop i would be accepted (the drop rules of the mouse).
    bool accepts(int i, const std::vector<WordEntry> &entries, const MovablePick &pick, int firstEntry,
                 MovableType type) const;
    const BoxStop *focused() const;
    int focusIndex() const { return m_focus; }
    const std::vector<BoxStop> &stops() const { return m_stops; }

private:
    std::vector<BoxStop> m_stops;
    int m_focus = -1;
    int m_source = -1; // the stop the picked word came from
};

// What a screen reader says for an underline item and for a movable-words box.
QString underlineItemName(const WordItem &item, bool strike);
QString movableBoxName(const BoxStop &stop, const std::vector<WordEntry> &entries,
                       const std::vector<BoxStop> &stops, const MovablePick &pick);
// The sentence of the row an answer box belongs to, as the row reads (empty for a word box).
QString movableBoxDescription(const BoxStop &stop, const std::vector<SentencePiece> &pieces);
