#pragma once

#include "MenuFile.h"
#include "Store.h"

#include <QString>
#include <vector>

// The menu tree of the authoring program as plain values: items in tree order (a parent before its
// children, siblings in order), each with its level (1 on the menu bar), text and expanded state, and
// the one selected item. Items are counted from 0 here (the first item of the tree is index 0). The
// window's tree control only shows this outline and turns clicks into calls on it.
struct OutlineItem
{
    int level = 1;
    QString text;
    bool expanded = false;
};

class MenuOutline
{
public:
    const std::vector<OutlineItem> &items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    const OutlineItem &item(int index) const { return m_items[size_t(index)]; }

    // The selected item: -1 only when the outline is empty.
    int selected() const { return m_selected; }
    void select(int index);

    // Replaces everything by the items read from a menu file, all collapsed, the first one selected.
    void setItems(const std::vector<MenuTreeItem> &items);
    // The items to write into a menu file.
    std::vector<MenuTreeItem> menuItems() const;

    // One past the last item of the subtree of `index`.
    int subtreeEnd(int index) const;
    bool hasChildren(int index) const;
    // The sibling before or after `index` (same parent), or -1.
    int previousSibling(int index) const;
    int nextSibling(int index) const;

    // A new collapsed item right after the selected item and its subtree, at its level (in an empty
    // outline: the first item, level 1); it becomes the selected item. Returns its index.
    int insertAfterSelected(const QString &text);
    // A new collapsed last child of `parent`; the selection stays. Returns its index.
    int addLastChild(int parent, const QString &text);
    // The selected item with its subtree changes places with its previous or next sibling and that
    // sibling's subtree; without such a sibling nothing moves. The selection stays on the moved item.
    // Returns whether anything moved.
    bool moveSelectedUp();
    bool moveSelectedDown();
    // Removes the selected item and its subtree. Then the next sibling is selected, or else the previous
    // sibling, or else the parent (the first item when there is none).
    void removeSelected();
    void setText(int index, const QString &text);
    // The element Ids that the items name, each read as the player reads a node text.
    IdSet elementIds() const;

    void setExpanded(int index, bool expanded);
    void collapseSubtree(int index); // the item and every item below it
    void setAllExpanded(bool expanded);

    // The first item after `after`, in tree order and around again from the top, whose caption (without
    // its "[00012]") holds `text` anywhere, ignoring letter case (Lithuanian letters too); -1 when none
    // does or the text is empty. `after` -1 searches from the top.
    int findCaption(const QString &text, int after = -1) const;

private:
    void swapRanges(int firstBegin, int secondBegin, int secondEnd);

    std::vector<OutlineItem> m_items;
    int m_selected = -1;
};
