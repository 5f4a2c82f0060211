// The menu tree as plain values: which item is selected after a deletion, and sibling moves.
#include "MenuOutline.h"

#include <gtest/gtest.h>

namespace {

// "A{a1,a2{x}}, B{b1}, C" as (level, text) items.
MenuOutline sample()
{
    MenuOutline o;
    o.setItems({{1, "A"}, {2, "a1"}, {2, "a2"}, {3, "x"}, {1, "B"}, {2, "b1"}, {1, "C"}});
    return o;
}

QStringList texts(const MenuOutline &o)
{
    QStringList out;
    for (const OutlineItem &i : o.items())
        out << QString::number(i.level) + i.text;
    return out;
}

int indexOf(const MenuOutline &o, const QString &text)
{
    for (int i = 0; i < o.count(); ++i)
        if (o.item(i).text == text)
            return i;
    return -1;
}

} // namespace

TEST(MenuOutline, SelectionAfterDeletion)
{
    struct Case
    {
        const char *removed, *selected;
    } cases[] = {
        {"a1", "a2"}, // the next sibling
        {"a2", "a1"}, // the previous sibling, not its last descendant
        {"x", "a2"},  // an only child: its parent
        {"A", "B"},   {"C", "B"}, {"b1", "B"},
    };
    for (const Case &c : cases) {
        MenuOutline o = sample();
        o.select(indexOf(o, c.removed));
        o.removeSelected();
        EXPECT_EQ(indexOf(o, c.removed), -1) << c.removed;
        EXPECT_EQ(o.item(o.selected()).text, QString(c.selected)) << c.removed;
    }
    MenuOutline one;
    one.setItems({{1, "A"}});
    one.removeSelected();
    EXPECT_TRUE(one.isEmpty());
    EXPECT_EQ(one.selected(), -1);
}

TEST(MenuOutline, NewItemsGoAfterTheSelectedSubtree)
{
    MenuOutline o = sample();
    o.select(indexOf(o, "a2"));
    const int n = o.insertAfterSelected("new");
    EXPECT_EQ(texts(o), (QStringList{"1A", "2a1", "2a2", "3x", "2new", "1B", "2b1", "1C"}));
    EXPECT_EQ(o.selected(), n);
    o.addLastChild(n, "child");
    EXPECT_EQ(o.item(n + 1).level, 3);
    EXPECT_EQ(o.selected(), n);
    // A child added above the selection keeps the selection on its item.
    o.select(indexOf(o, "C"));
    o.addLastChild(0, "late");
    EXPECT_EQ(o.item(o.selected()).text, QStringLiteral("C"));
}

TEST(MenuOutline, SiblingsAndSearch)
{
    MenuOutline o = sample();
    EXPECT_EQ(o.previousSibling(indexOf(o, "a1")), -1);
    EXPECT_EQ(o.nextSibling(indexOf(o, "a2")), -1);
    EXPECT_EQ(o.nextSibling(0), indexOf(o, "B"));
    EXPECT_EQ(o.subtreeEnd(0), indexOf(o, "B"));
    EXPECT_EQ(o.findCaption(""), -1);
    EXPECT_EQ(o.findCaption("a"), 0); // "A": letter case ignored
    EXPECT_EQ(o.findCaption("A1"), indexOf(o, "a1"));
    EXPECT_EQ(o.findCaption("a", indexOf(o, "a1")), indexOf(o, "a2"));  // the next one
    EXPECT_EQ(o.findCaption("a1", indexOf(o, "a1")), indexOf(o, "a1")); // around to itself
    EXPECT_EQ(o.findCaption("zz"), -1);
}
