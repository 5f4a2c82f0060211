/*
 * Exposes widgets that paint their own items to Qt accessibility as a list whose children are
 * virtual per-item interfaces. A factory, installed once, makes a PaintedAreaAccessible for any
 * widget that implements PaintedItems. That interface answers child count, hit tests and focus by
 * asking the widget, and on first request it creates and registers a PaintedItemAccessible for an
 * index, caching its id. Item interfaces hold only a guarded widget pointer and an index, so each
 * answer is read live from the widget. notifyItemFocus and notifyItemChanged post focus and
 * name-change events naming the item as the event's child.
 */
#include "PaintedItemsAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

// Null when the object does not implement PaintedItems, so every caller checks the result.
PaintedItems *itemsOf(QObject *object)
{
    return dynamic_cast<PaintedItems *>(object);
}

class PaintedItemAccessible;

// The painted area itself: a list of its items.
class PaintedAreaAccessible : public QAccessibleWidget
{
public:
    explicit PaintedAreaAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::List) {}
    ~PaintedAreaAccessible() override
    {
        // Unregisters each item interface that child() registered; slots still 0 were never
        // requested.
        for (QAccessible::Id id : m_children)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override
    {
        const PaintedItems *items = itemsOf(object());
        return items ? items->accessibleItemCount() : 0;
    }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override
    {
        const PaintedItems *items = itemsOf(object());
        // There is no focused child unless the widget has focus and its focus item is in range; -1
        // ends here.
        if (!items || !widget()->hasFocus())
            return nullptr;
        const int focus = items->accessibleFocusItem();
        return focus >= 0 && focus < childCount() ? child(focus) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const PaintedItems *items = itemsOf(object());
        if (!items)
            return nullptr;
        // x and y are screen coordinates, mapped into the widget before testing; the first item
        // whose rect holds the point wins.
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < items->accessibleItemCount(); ++i)
            if (items->accessibleItemRect(i).contains(local))
                return child(i);
        return nullptr;
    }

private:
    // Registered interface ids by item index, 0 where none is made yet; mutable because the const
    // child() fills it on demand.
    mutable std::vector<QAccessible::Id> m_children;
};

// One painted item: its name, description, place and focus come from the widget on every question, so
// they follow the page and the pupil's marks without being told.
class PaintedItemAccessible : public QAccessibleInterface
{
public:
    PaintedItemAccessible(QWidget *widget, int index) : m_widget(widget), m_index(index) {}

    bool isValid() const override
    {
        const PaintedItems *items = m_widget ? itemsOf(m_widget) : nullptr;
        // Invalid once the widget is destroyed (the QPointer turns null) or once the item count
        // falls to this index or below.
        return items && m_index < items->accessibleItemCount();
    }
    QObject *object() const override { return nullptr; }
    // The native window of the widget's top-level window.
    QWindow *window() const override { return m_widget ? m_widget->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_widget); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const PaintedItems *items = itemsOf(m_widget);
        if (t == QAccessible::Name)
            return items->accessibleItemName(m_index);
        if (t == QAccessible::Description)
            return items->accessibleItemDescription(m_index);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = itemsOf(m_widget)->accessibleItemRect(m_index);
        // Item rects are in widget coordinates and are returned in screen coordinates: (10,20,
        // 30×15) in a widget whose origin is at screen (100,200) gives (110,220, 30×15).
        return QRect(m_widget->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        return isValid() ? itemsOf(m_widget)->accessibleItemRole() : QAccessible::NoRole;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // Every item reports focusable; an invalid one is also marked invisible.
        s.focusable = true;
        if (isValid() && m_widget->hasFocus() && itemsOf(m_widget)->accessibleFocusItem() == m_index)
            s.focused = true;
        if (!isValid())
            s.invisible = true;
        return s;
    }
    int index() const { return m_index; }

private:
    QPointer<QWidget> m_widget;
    int m_index;
};

QAccessibleInterface *PaintedAreaAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Grows the cache with zero ids to cover the index; asking for child 4 of an empty cache makes
    // five slots, four of them still 0.
    if (size_t(index) >= m_children.size())
        m_children.resize(size_t(index) + 1, 0);
    QAccessible::Id &id = m_children[size_t(index)];
    // Made once per index and reused, so later calls return the same interface, which indexOfChild
    // relies on when it compares pointers.
    if (!id)
        id = QAccessible::registerAccessibleInterface(new PaintedItemAccessible(widget(), index));
    return QAccessible::accessibleInterface(id);
}

int PaintedAreaAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Only items already created can be found; the cache is searched in order.
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i] && QAccessible::accessibleInterface(m_children[i]) == child)
            return int(i);
    return -1;
}

QAccessibleInterface *paintedItemsFactory(const QString &, QObject *object)
{
    // isWidgetType is checked so that the static_cast below is valid.
    if (object && object->isWidgetType() && itemsOf(object))
        return new PaintedAreaAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installPaintedItemsAccessibility()
{
    // The static initializer runs the install only once per process, so later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(paintedItemsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void notifyItemFocus(QWidget *widget, int item)
{
    // A negative item (no focus) or inactive accessibility skips building the event.
    if (item < 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    // The child index names the item within the widget's interface, the same index
    // PaintedAreaAccessible::child takes.
    event.setChild(item);
    QAccessible::updateAccessibility(&event);
}

void notifyItemChanged(QWidget *widget, int item)
{
    if (item < 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    event.setChild(item);
    QAccessible::updateAccessibility(&event);
}
