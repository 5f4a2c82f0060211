#pragma once

#include "CoursePackage.h"
#include "MenuFile.h"

#include <QStringList>
#include <vector>

class Table;

// An installation's tables and menu tree as the course exchange reads and changes them. Rimvela passes
// its own open tables; tilvora-store loads them from the files.
struct CourseStore
{
    Table &menu, &theory, &underline, &movable, &windows, &questions, &answers;
    std::vector<MenuTreeItem> &tree;
};

// The tree item at a menu path: captions from the top, joined by "/", an element's caption without its
// "[00012]". Throws AppError naming the path when no item has it, or more than one.
int findMenuPath(const std::vector<MenuTreeItem> &tree, const QString &path);

// The package of tree item `item` and everything under it: its elements' fields and exercise lists, and
// every exercise the lists name, each once. A line whose exercise is not in its table (or whose kind is
// unknown) is exported as a line that names nothing and reported in `missing`.
struct CourseExport
{
    CoursePackage package;
    QStringList missing; // "Pratimas Nr. 12 (Teorijos langas) nerastas, neeksportuotas."
};
CourseExport takeCourse(const CourseStore &store, int item);

// Adds the package to the store: the subtree goes last under catalog item `parent` (-1: at the top level),
// every menu element and every exercise with a new Id (as "Naujas" gives them: above the highest of its
// kind and above every Id a tree line or exercise list names), the list lines rewritten to them. A line
// that named nothing gets an Id that names nothing here either. The tables and the tree change only when
// all of it succeeded. Returns what was added.
CourseCounts putCourse(const CourseStore &store, const CoursePackage &package, int parent);

// What an import will add, for the teacher's question: "1 katalogas, 4 elementai, 11 pratimų".
QString courseCountsText(const CourseCounts &counts);
