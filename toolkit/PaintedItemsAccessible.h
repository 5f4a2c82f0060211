#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

class QWidget;

// A widget that paints items of its own (the words of a text, the boxes of a row) and lets the keyboard
// move among them implements this, so that a screen reader can name each item and follow the focus.
class PaintedItems
{
public:
    virtual ~PaintedItems() = default;
    virtual int accessibleItemCount() const = 0;
    virtual QString accessibleItemName(int index) const = 0;
    virtual QString accessibleItemDescription(int index) const
    {
        Q_UNUSED(index);
        return {};
    }
    virtual QRect accessibleItemRect(int index) const = 0; // in the widget's coordinates
    virtual int accessibleFocusItem() const = 0;           // -1: none
    virtual QAccessible::Role accessibleItemRole() const { return QAccessible::ListItem; }
};

// Makes Qt's accessibility ask PaintedItems for the children of every widget that implements it.
// Safe to call more than once; widgets that paint items call it when they are created.
void installPaintedItemsAccessibility();

// Tells assistive technology that the keyboard focus moved to `item` of the widget.
void notifyItemFocus(QWidget *widget, int item);
// Tells assistive technology that the name (the state) of `item` changed.
void notifyItemChanged(QWidget *widget, int item);
