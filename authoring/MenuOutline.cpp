/*
 * Keeps the menu tree as one flat vector in tree order, where a subtree is the item plus the
 * unbroken run after it of items with a higher level. Structure such as subtree ends, siblings and
 * children is worked out by scanning levels, never stored. Edits insert, rotate or erase whole
 * runs and then move m_selected so it stays on the intended item. m_selected is -1 only when the
 * vector is empty.
 */
#include "MenuOutline.h"

#include <algorithm>

void MenuOutline::select(int index)
{
    // An out-of-range index is ignored, so the selection never points outside the items.
    if (index >= 0 && index < count())
        m_selected = index;
}

void MenuOutline::setItems(const std::vector<MenuTreeItem> &items)
{
    m_items.clear();
    m_items.reserve(items.size());
    // The menu file has no expanded state, so every item starts collapsed.
    for (const MenuTreeItem &i : items)
        m_items.push_back({i.level, i.text, false});
    m_selected = m_items.empty() ? -1 : 0;
}

std::vector<MenuTreeItem> MenuOutline::menuItems() const
{
    std::vector<MenuTreeItem> out;
    out.reserve(m_items.size());
    for (const OutlineItem &i : m_items)
        out.push_back({i.level, i.text});
    return out;
}

int MenuOutline::subtreeEnd(int index) const
{
    const int level = m_items[size_t(index)].level;
    int end = index + 1;
    // Levels [1,2,3,2,1]: subtreeEnd(1) passes index 2 (3 > 2) and stops at index 3 (2 is not >
    // 2), returning 3.
    while (end < count() && m_items[size_t(end)].level > level)
        ++end;
    return end;
}

bool MenuOutline::hasChildren(int index) const
{
    // Only the next item needs checking, since any child directly follows its parent.
    return index + 1 < count() && m_items[size_t(index + 1)].level > m_items[size_t(index)].level;
}

int MenuOutline::previousSibling(int index) const
{
    const int level = m_items[size_t(index)].level;
    // A lower level on the way back means the parent was reached, so no earlier item can be a
    // sibling.
    for (int i = index - 1; i >= 0; --i) {
        if (m_items[size_t(i)].level == level)
            return i;
        if (m_items[size_t(i)].level < level)
            return -1; // the parent: `index` is its first child
    }
    return -1;
}

int MenuOutline::nextSibling(int index) const
{
    const int end = subtreeEnd(index);
    // The item after the subtree is either the next sibling (same level) or something shallower
    // such as the parent's next sibling.
    return end < count() && m_items[size_t(end)].level == m_items[size_t(index)].level ? end : -1;
}

int MenuOutline::insertAfterSelected(const QString &text)
{
    int at = 0, level = 1;
    if (m_selected >= 0) {
        // Inserting at the subtree end, not at m_selected + 1, keeps the new item out of the
        // selected item's children.
        at = subtreeEnd(m_selected);
        level = m_items[size_t(m_selected)].level;
    }
    m_items.insert(m_items.begin() + at, OutlineItem{level, text, false});
    m_selected = at;
    return at;
}

int MenuOutline::addLastChild(int parent, const QString &text)
{
    const int at = subtreeEnd(parent);
    m_items.insert(m_items.begin() + at, OutlineItem{m_items[size_t(parent)].level + 1, text, false});
    // The insert shifts every item from `at` down one place, so a selection there must follow it.
    if (m_selected >= at)
        ++m_selected;
    return at;
}

// Moves the items [secondBegin, secondEnd) in front of [firstBegin, secondBegin).
void MenuOutline::swapRanges(int firstBegin, int secondBegin, int secondEnd)
{
    std::rotate(m_items.begin() + firstBegin, m_items.begin() + secondBegin, m_items.begin() + secondEnd);
}

bool MenuOutline::moveSelectedUp()
{
    if (m_selected < 0)
        return false;
    // The previous sibling's subtree fills exactly [previous, m_selected), so the two rotated
    // ranges are whole subtrees.
    const int previous = previousSibling(m_selected);
    if (previous < 0)
        return false;
    const int end = subtreeEnd(m_selected);
    // With previous = 0, m_selected = 2 and end = 4, items 2 and 3 move to 0 and 1, and the
    // selected item lands at `previous`.
    swapRanges(previous, m_selected, end);
    m_selected = previous;
    return true;
}

bool MenuOutline::moveSelectedDown()
{
    if (m_selected < 0)
        return false;
    const int next = nextSibling(m_selected);
    if (next < 0)
        return false;
    const int nextEnd = subtreeEnd(next);
    swapRanges(m_selected, next, nextEnd);
    // The selection moves down by the size of the next subtree: with m_selected = 0, next = 2 and
    // nextEnd = 5, the selected item ends at 3.
    m_selected += nextEnd - next;
    return true;
}

void MenuOutline::removeSelected()
{
    if (m_selected < 0)
        return;
    const int begin = m_selected, end = subtreeEnd(begin);
    const int level = m_items[size_t(begin)].level;
    // Taken before the erase, which leaves indices below `begin` unchanged, so `previous` stays
    // valid afterwards.
    const int previous = previousSibling(begin);
    m_items.erase(m_items.begin() + begin, m_items.begin() + end);
    if (m_items.empty())
        m_selected = -1;
    else if (begin < count() && m_items[size_t(begin)].level == level)
        m_selected = begin; // the next sibling
    else if (previous >= 0)
        m_selected = previous;
    else
        m_selected = std::max(0, begin - 1); // the parent
}

void MenuOutline::setText(int index, const QString &text)
{
    m_items[size_t(index)].text = text;
}

void MenuOutline::setExpanded(int index, bool expanded)
{
    m_items[size_t(index)].expanded = expanded;
}

void MenuOutline::collapseSubtree(int index)
{
    const int end = subtreeEnd(index);
    for (int i = index; i < end; ++i)
        m_items[size_t(i)].expanded = false;
}

void MenuOutline::setAllExpanded(bool expanded)
{
    for (OutlineItem &i : m_items)
        i.expanded = expanded;
}

int MenuOutline::findCaption(const QString &text, int after) const
{
    if (text.isEmpty())
        return -1;
    // Visits every item once, starting just after `after` and wrapping around: with 5 items and
    // `after` 3, it checks 4, 0, 1, 2 and then 3 last.
    for (int step = 1; step <= count(); ++step) {
        const int i = (after + step) % count();
        if (splitNodeText(m_items[size_t(i)].text).caption.contains(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

IdSet MenuOutline::elementIds() const
{
    IdSet ids;
    for (const OutlineItem &i : m_items)
        if (const int id = ParseNodeText(i.text).id; id > 0)
            ids.insert(std::min(id, MaxId + 1));
    return ids;
}
