/*
 * Turns key events of the exercise windows into moves of a focus index over the stops of a page,
 * and builds what a screen reader says. focusKeyFor maps a key to an intent and stepFocus moves an
 * index over a list. UnderlineKeyboard and MovableKeyboard each keep their stops and the focused
 * index. A page is set first (setPage or setStops), then the focus comes in with enter, then key
 * is called for each key press. For movable words, the caller owns the entries and the pick and
 * passes them to each key call, so a drop changes the caller's data.
 */
#include "ExerciseKeys.h"

#include "ExerciseTexts.h"

#include <algorithm>

FocusKey focusKeyFor(int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl, Alt and Meta combinations are left to other shortcuts. Shift only matters for Tab.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return FocusKey::None;
    switch (key) {
    case Qt::Key_Tab:
        return modifiers & Qt::ShiftModifier ? FocusKey::Previous : FocusKey::Next;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return FocusKey::Next;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up:
        return FocusKey::Previous;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return FocusKey::Activate;
    case Qt::Key_Escape:
        return FocusKey::Cancel;
    default:
        return FocusKey::None;
    }
}

// Example with count 3 and current 2 going forward: i becomes 3, which is past the end, so the
// result is -1, or 0 with wrap. With current -1, the start is -1 or count, so the first step lands
// on 0 or count-1. The loop tries each stop at most once, so when every stop is refused, wrap
// returns current.
int stepFocus(int count, int current, bool forward, const std::function<bool(int)> &allowed, bool wrap)
{
    if (count <= 0)
        return wrap ? current : -1;
    const int step = forward ? 1 : -1;
    int i = current < 0 ? (forward ? -1 : count) : current;
    for (int tried = 0; tried < count; ++tried) {
        i += step;
        if (i < 0 || i >= count) {
            if (!wrap)
                return -1;
            i = forward ? 0 : count - 1;
        }
        if (!allowed || allowed(i))
            return i;
    }
    return wrap ? current : -1;
}

PageTurn theoryPageTurn(int key, const TheoryBook &book)
{
    switch (key) {
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Space:
        return book.nextVisible() ? PageTurn::Next : PageTurn::None;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
        return book.previousVisible() ? PageTurn::Previous : PageTurn::None;
    default:
        return PageTurn::None;
    }
}

void UnderlineKeyboard::setPage(const std::vector<WordItem> &items, const UnderlinePage &page)
{
    m_stops.clear();
    m_focus = -1;
    // Pieces with a negative item are not words. piece.item must index items. An item listed by
    // several pieces gets a stop for each.
    for (const UnderlinePage::Piece &piece : page.pieces)
        if (piece.item >= 0 && isMarkable(items[size_t(piece.item)]))
            m_stops.push_back(piece.item);
}

void UnderlineKeyboard::enter(bool forward)
{
    // An existing focus is kept. With no stops, the focus stays at -1.
    if (m_focus < 0)
        m_focus = stepFocus(int(m_stops.size()), -1, forward);
}

UnderlineKeyboard::Outcome UnderlineKeyboard::key(int key, Qt::KeyboardModifiers modifiers)
{
    switch (focusKeyFor(key, modifiers)) {
    case FocusKey::Next:
    case FocusKey::Previous: {
        const bool forward = focusKeyFor(key, modifiers) == FocusKey::Next;
        const int next = stepFocus(int(m_stops.size()), m_focus, forward);
        // Running past either end clears the focus, so the next enter starts again at an end, and
        // the caller moves keyboard focus out of the text.
        if (next < 0) {
            m_focus = -1;
            return forward ? Outcome::LeaveForward : Outcome::LeaveBackward;
        }
        m_focus = next;
        return Outcome::Moved;
    }
    case FocusKey::Activate:
        // The caller does the marking, for example with toggleMark on focusedItem().
        return m_focus >= 0 ? Outcome::Toggle : Outcome::Ignored;
    default:
        return Outcome::Ignored;
    }
}

int UnderlineKeyboard::focusedItem() const
{
    // Returns an item index, not a stop index.
    return m_focus >= 0 && m_focus < int(m_stops.size()) ? m_stops[size_t(m_focus)] : -1;
}

bool toggleMark(std::vector<WordItem> &items, int item)
{
    WordItem &it = items[size_t(item)];
    it.PupilMarked = !it.PupilMarked;
    return it.PupilMarked;
}

// Stops keep the page's box order. Boxes with no size or outside the area are dropped.
std::vector<BoxStop> movableStops(const MovablePage &page, const std::vector<WordEntry> &entries, QSize area)
{
    std::vector<BoxStop> stops;
    const QRect visible(QPoint(0, 0), area);
    for (const MovablePage::Box &box : page.boxes) {
        const WordEntry &e = entries[size_t(box.entry)];
        if (e.BoxWidth <= 0 || e.BoxHeight <= 0 || !box.rect.intersects(visible))
            continue; // a box the mouse cannot hit either
        stops.push_back({box.entry, box.bank, box.rect});
    }
    return stops;
}

void MovableKeyboard::setStops(std::vector<BoxStop> stops)
{
    m_stops = std::move(stops);
    m_focus = -1;
    // The pick itself belongs to the caller and is not cleared here.
    m_source = -1;
}

void MovableKeyboard::enter(bool forward)
{
    if (m_focus < 0)
        m_focus = stepFocus(int(m_stops.size()), -1, forward);
}

const BoxStop *MovableKeyboard::focused() const
{
    return m_focus >= 0 && m_focus < int(m_stops.size()) ? &m_stops[size_t(m_focus)] : nullptr;
}

bool MovableKeyboard::accepts(int i, const std::vector<WordEntry> &entries, const MovablePick &pick,
                              int firstEntry, MovableType type) const
{
    if (!pick.active() || i < 0 || i >= int(m_stops.size()))
        return false;
    // The very rule of a mouse drop, asked at the middle of the box.
    const BoxStop &stop = m_stops[size_t(i)];
    // Accepted only when the drop rule lands on this very box and side; a drop that resolves to
    // another box does not count.
    const auto target = acceptDrop(entries, firstEntry, stop.rect.center(), type);
    return target && target->entry == stop.entry && target->toBank == stop.bank;
}

MovableKeyboard::Outcome MovableKeyboard::key(int key, Qt::KeyboardModifiers modifiers,
                                              std::vector<WordEntry> &entries, MovablePick &pick,
                                              int firstEntry, MovableType type)
{
    const FocusKey action = focusKeyFor(key, modifiers);
    const int count = int(m_stops.size());
    switch (action) {
    case FocusKey::Next:
    case FocusKey::Previous: {
        const bool forward = action == FocusKey::Next;
        // While a word is held, Tab and the arrows cannot leave the page. When no box accepts the
        // word, stepFocus keeps the focus where it is and the result is still Moved.
        if (pick.active()) {
            // Only the boxes that would take the word; round and round, the word stays in hand.
            m_focus = stepFocus(
                count, m_focus, forward, [&](int i) { return accepts(i, entries, pick, firstEntry, type); },
                true);
            return Outcome::Moved;
        }
        const int next = stepFocus(count, m_focus, forward);
        if (next < 0) {
            m_focus = -1;
            return forward ? Outcome::LeaveForward : Outcome::LeaveBackward;
        }
        m_focus = next;
        return Outcome::Moved;
    }
    case FocusKey::Activate: {
        const BoxStop *stop = focused();
        if (!stop)
            return Outcome::Ignored;
        if (!pick.active()) {
            const WordEntry &e = entries[size_t(stop->entry)];
            if ((stop->bank ? e.BankText : e.AnswerText).isEmpty())
                return Outcome::Ignored; // nothing to pick up, as a press on an empty box
            pick = {stop->entry, stop->bank};
            // The source is remembered so that Esc can bring the focus back to it.
            m_source = m_focus;
            return Outcome::Picked;
        }
        const bool accepted = accepts(m_focus, entries, pick, firstEntry, type);
        // The pick ends whether or not the drop was accepted. The focus stays on the box that was
        // tried.
        if (accepted)
            applyDrop(entries, pick.entry, pick.fromBank, {stop->entry, stop->bank}, type);
        pick = {};
        m_source = -1;
        return accepted ? Outcome::Dropped : Outcome::Refused;
    }
    case FocusKey::Cancel:
        if (!pick.active())
            return Outcome::Ignored;
        pick = {};
        // A pick made with the mouse has no source, so the focus stays where it is.
        if (m_source >= 0)
            m_focus = m_source;
        m_source = -1;
        return Outcome::PutBack;
    default:
        return Outcome::Ignored;
    }
}

QString underlineItemName(const WordItem &item, bool strike)
{
    QString name = ExerciseTexts::wordName(item.Text);
    if (item.PupilMarked)
        name += strike ? ExerciseTexts::StruckOut : ExerciseTexts::Underlined;
    return name;
}

QString movableBoxName(const BoxStop &stop, const std::vector<WordEntry> &entries,
                       const std::vector<BoxStop> &stops, const MovablePick &pick)
{
    // Boxes are numbered on the page, answer boxes and word boxes each from 1.
    int number = 0;
    // The count includes this stop, so the answer boxes of [answer, word, answer] number 1 and 2.
    // A stop that is not in stops gets the count of all stops of its kind.
    for (const BoxStop &s : stops) {
        if (s.bank == stop.bank)
            ++number;
        if (s == stop)
            break;
    }
    const WordEntry &e = entries[size_t(stop.entry)];
    QString name = ExerciseTexts::boxName(stop.bank, number, stop.bank ? e.BankText : e.AnswerText);
    if (pick.active() && pick.entry == stop.entry && pick.fromBank == stop.bank)
        name += ExerciseTexts::PickedUp;
    return name;
}

QString movableBoxDescription(const BoxStop &stop, const std::vector<SentencePiece> &pieces)
{
    if (stop.bank)
        return {};
    int row = 0;
    QString sentence;
    for (const SentencePiece &p : pieces) {
        if (row == stop.entry) {
            // Pieces are joined with spaces, except before a piece that is a single punctuation
            // mark.
            if (!sentence.isEmpty() && !(p.Text.size() == 1 && isPunctuationMark(p.Text.front())))
                sentence += QLatin1Char(' ');
            sentence += p.Text;
        }
        // Each piece ending a sentence closes a row. For entry 1 the text collected runs from
        // after the first sentence end through the second, and the loop stops there.
        if (p.EndOfSentence && ++row > stop.entry)
            break;
    }
    return sentence;
}
