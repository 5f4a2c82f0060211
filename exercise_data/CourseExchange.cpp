/*
 * Exports a subtree of the menu tree, with the exercises its elements' lists name, into a
 * CoursePackage, and imports such a package into the store as new elements and exercises. Exporter
 * walks the tree from an item, reads each element's menu record by the Id in its tree line, and
 * adds each (kind, Id) exercise once; for a Simple exercise it also gathers questions and answers
 * from row indexes built once per export. Importer works on copies of all seven tables and of the
 * tree, gives every element and exercise a fresh Id through nextId and appends their records. Only
 * at the end of run are the copies' records and the tree written back to the store. findMenuPath
 * turns a "/"-joined caption path into the index of a single tree item.
 */
#include "CourseExchange.h"

#include "AppError.h"
#include "DataMessages.h"
#include "Store.h"
#include "Table.h"

#include <array>
#include <map>

namespace {

using namespace DataMessages;

// The caption of a tree item and its element's Id (0 for a catalog or an unreadable number).
struct ItemText
{
    QString caption;
    int id = 0;
};

ItemText itemText(const MenuTreeItem &item)
{
    // splitNodeText separates the caption from the bracketed Id part. Only an Id part longer than
    // its two brackets is read: "[00012]" becomes mid(1, 5) = "00012", which gives 12. A zero,
    // negative or unreadable number leaves id at 0, so the item counts as a catalog.
    const AuthoringNodeText split = splitNodeText(item.text);
    ItemText t{split.caption, 0};
    if (split.idPart.size() > 2) {
        bool ok = false;
        const int id = split.idPart.mid(1, split.idPart.size() - 2).toInt(&ok);
        if (ok && id > 0)
            t.id = id;
    }
    return t;
}

// The first item after `item`'s subtree.
int subtreeEnd(const std::vector<MenuTreeItem> &tree, int item)
{
    // The tree is stored in preorder, with a level on each item, so an item's subtree is the run
    // of following items with a greater level. For levels 1, 2, 3, 2, 1 the item at index 0 ends
    // at 4.
    int end = item + 1;
    while (end < int(tree.size()) && tree[size_t(end)].level > tree[size_t(item)].level)
        ++end;
    return end;
}

Table &kindTable(const CourseStore &store, ExerciseKind kind)
{
    // CourseStore's members are references, so a const store still yields writable tables. A kind
    // value outside the four cases falls through to the theory table.
    switch (kind) {
    case ExerciseKind::Theory:
        return store.theory;
    case ExerciseKind::Simple:
        return store.windows;
    case ExerciseKind::Movable:
        return store.movable;
    case ExerciseKind::Underline:
        return store.underline;
    }
    return store.theory;
}

// The non-empty fields of record `row` of a table, but those in `skip`.
QVariantMap recordFields(const Table &table, size_t row, const QStringList &skip)
{
    QVariantMap fields;
    for (int f = 0; f < table.fieldCount(); ++f) {
        const QString &name = table.definition().fields[f].name;
        if (skip.contains(name))
            continue;
        // An invalid value marks an empty field, which is left out, so the package carries only
        // the fields that are filled.
        if (const QVariant v = table.valueAt(row, f); v.isValid())
            fields.insert(name, v);
    }
    return fields;
}

// Rows of a table by the value of its first key field, for the questions and answers of an exercise.
std::map<int, std::vector<size_t>> rowsByExercise(const Table &table)
{
    std::map<int, std::vector<size_t>> rows;
    // A table with no key yields an empty map, and no rows are then found for any exercise.
    if (table.definition().key.isEmpty())
        return rows;
    const int f = table.field(table.definition().key.front());
    for (size_t r = 0; r < table.allRecords().size(); ++r)
        rows[qRound(table.valueAt(r, f).toDouble())].push_back(r);
    return rows;
}

class Exporter
{
public:
    explicit Exporter(const CourseStore &store)
        : m_store(store), m_questions(rowsByExercise(store.questions)),
          m_answers(rowsByExercise(store.answers))
    {
    }

    // Builds the node of tree item `item` and, recursively, of its children, adding exercises to
    // `result` as the lines name them.
    PackageNode node(int item)
    {
        const ItemText text = itemText(m_store.tree[size_t(item)]);
        PackageNode node;
        node.caption = text.caption;
        if (text.id > 0) {
            node.element = true;
            Table &menu = m_store.menu;
            // findKey makes the found record current, and asText and asBool read from it. An
            // element whose Id has no menu record is still exported as an element, with default
            // fields and no lines.
            if (menu.isOpen() && menu.findKey({text.id})) {
                node.hint = menu.asText(QStringLiteral("Hint"));
                node.visible = menu.asBool(QStringLiteral("Matomas"));
                node.available = menu.asBool(QStringLiteral("Pasiekiamas"));
                for (const QString &line : listLines(menu.asText(QStringLiteral("Komandos"))))
                    addLine(node, line);
            }
        }
        const int end = subtreeEnd(m_store.tree, item);
        // Stepping by subtreeEnd visits only the direct children; each child's own call handles
        // the deeper levels.
        for (int child = item + 1; child < end; child = subtreeEnd(m_store.tree, child))
            node.children.push_back(this->node(child));
        return node;
    }

    CourseExport result;

private:
    // Turns one list line into a package line. An exercise that several lines name, even under
    // different elements, is added once, and every later line points at the same index.
    void addLine(PackageNode &node, const QString &line)
    {
        const ListLine parsed = ParseListLine(line);
        const auto kind = kindFromName(parsed.kindName.trimmed());
        // A line of an unknown kind is reported in `missing` and gets no package line.
        if (!kind) { // a kind the package cannot name: reported, not exported
            result.missing << exerciseNotExported(parsed.id, parsed.kindName.trimmed());
            return;
        }
        PackageLine out{*kind, -1};
        const auto key = std::make_pair(int(*kind), parsed.id);
        if (const auto it = m_done.find(key); it != m_done.end()) {
            out.exercise = it->second;
        } else if (parsed.id > 0 && kindTable(m_store, *kind).isOpen() &&
                   kindTable(m_store, *kind).findKey({parsed.id})) {
            out.exercise = addExercise(*kind, parsed.id);
            m_done[key] = out.exercise;
        } else {
            // A missing exercise is not stored in m_done, so each line that names it adds its own
            // report and its own line with exercise -1.
            result.missing << exerciseNotExported(parsed.id, kindName(*kind));
        }
        node.lines.push_back(out);
    }

    // Relies on the findKey in addLine having just made the exercise's record current, because
    // recNo gives its row.
    int addExercise(ExerciseKind kind, int id)
    {
        const Table &table = kindTable(m_store, kind);
        PackageExercise e;
        e.kind = kind;
        // The store's tables have no master: the record's place among those shown is its place in all.
        e.fields = recordFields(table, size_t(table.recNo()), table.definition().key);
        if (kind == ExerciseKind::Simple) {
            // If two questions share a KlausimoID, the later one's index remains in the map, and
            // every answer with that number goes to it.
            std::map<int, size_t> byNumber; // question number -> its place in e.questions
            const QStringList questionKey{QStringLiteral("TestoID")};
            for (size_t r : rows(m_questions, id)) {
                PackageQuestion q;
                q.fields = recordFields(m_store.questions, r, questionKey);
                byNumber[qRound(q.fields.value(QStringLiteral("KlausimoID")).toDouble())] =
                    e.questions.size();
                e.questions.push_back(std::move(q));
            }
            const QStringList answerKey{QStringLiteral("TestoID"), QStringLiteral("KlausimoID")};
            const int questionField = m_store.answers.field(QStringLiteral("KlausimoID"));
            for (size_t r : rows(m_answers, id)) {
                const int question = qRound(m_store.answers.valueAt(r, questionField).toDouble());
                if (const auto it = byNumber.find(question); it != byNumber.end()) // an answer of no question
                    e.questions[it->second].answers.push_back(recordFields(m_store.answers, r, answerKey));
            }
        }
        result.package.exercises.push_back(std::move(e));
        return int(result.package.exercises.size()) - 1;
    }

    static const std::vector<size_t> &rows(const std::map<int, std::vector<size_t>> &map, int id)
    {
        // The static empty vector lets the function return a reference even for an Id with no
        // rows.
        static const std::vector<size_t> none;
        const auto it = map.find(id);
        return it == map.end() ? none : it->second;
    }

    const CourseStore &m_store;
    std::map<int, std::vector<size_t>> m_questions, m_answers;
    std::map<std::pair<int, int>, int> m_done; // (kind, Id) -> exercise index
};

// A copy of a table's definition and records, to change without touching the original until the end.
void copyTable(Table &to, const Table &from)
{
    to.setDefinition(from.definition());
    to.setRecords(from.allRecords());
}

std::array<Table *, 7> tablesOf(const CourseStore &s)
{
    // Importer pairs the store's tables with its copies by position, so both calls must list the
    // tables in the same order.
    return {&s.menu, &s.theory, &s.underline, &s.movable, &s.windows, &s.questions, &s.answers};
}

void appendRecord(Table &table, const QVariantMap &fields)
{
    // Fields that are not in `fields` keep whatever value append gives them.
    table.append();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        table.setValue(table.field(it.key()), it.value());
    table.post();
}

} // namespace

int findMenuPath(const std::vector<MenuTreeItem> &tree, const QString &path)
{
    // A caption that itself contains "/" can never be matched, because the path is split at every
    // "/".
    const QStringList parts = path.split(QLatin1Char('/'));
    std::vector<int> found;
    // Walk every item, keeping its captions from the top.
    QStringList trail;
    for (int i = 0; i < int(tree.size()); ++i) {
        const int level = tree[size_t(i)].level;
        // Cuts the trail back to the parent's captions. For levels 1 "A" and 2 "B[00003]", the
        // second item gives the trail ["A", "B"], which matches the path "A/B".
        while (trail.size() >= level)
            trail.removeLast();
        while (trail.size() < level - 1)
            trail << QString(); // a level jump: no caption there
        trail << itemText(tree[size_t(i)]).caption;
        if (trail == parts)
            found.push_back(i);
    }
    // Every item is checked before the result is chosen, so duplicates are counted and reported
    // instead of the first match being returned.
    if (found.empty())
        throw AppError(menuPathNotFound(path));
    if (found.size() > 1)
        throw AppError(menuPathAmbiguous(path, int(found.size())));
    return found.front();
}

CourseExport takeCourse(const CourseStore &store, int item)
{
    Exporter exporter(store);
    exporter.result.package.root = exporter.node(item);
    return exporter.result;
}

namespace {

class Importer
{
public:
    // Copies every table and the tree, and records the Ids already in use, so that each new Id is
    // above every Id a tree line or exercise list names.
    Importer(const CourseStore &store, const CoursePackage &package) : m_store(store), m_package(package)
    {
        const auto originals = tablesOf(store), copies = tablesOf(m_copies);
        for (size_t i = 0; i < copies.size(); ++i)
            copyTable(*copies[i], *originals[i]);
        m_tree = store.tree;
        for (const MenuTreeItem &item : m_tree)
            if (const int id = itemText(item).id; id > 0)
                m_namedMenu.insert(id);
        for (ExerciseKind kind : AllExerciseKinds)
            m_named[int(kind)] = namedExerciseIds(m_menu, kind, m_questions, m_answers);
        m_ids.assign(package.exercises.size(), 0);
    }

    CourseCounts run(int parent)
    {
        // With no parent, the subtree goes after the whole tree at level 1. Otherwise it goes
        // after the parent's subtree, one level deeper: a parent at index 2, level 1, whose
        // subtree ends at 5 puts the new items at 5, level 2.
        int at = int(m_tree.size());
        int level = 1;
        if (parent >= 0) {
            at = subtreeEnd(m_tree, parent);
            level = m_tree[size_t(parent)].level + 1;
        }
        std::vector<MenuTreeItem> items;
        // addNode appends to the table copies while it builds the items, and the tree copy takes
        // them in one insert.
        addNode(m_package.root, level, items);
        m_tree.insert(m_tree.begin() + at, items.begin(), items.end());

        // Everything succeeded: the store takes the new content.
        const auto originals = tablesOf(m_store), copies = tablesOf(m_copies);
        // The store's tables and tree change only here, after every node and exercise has been
        // added to the copies.
        for (size_t i = 0; i < copies.size(); ++i)
            originals[i]->setRecords(copies[i]->allRecords());
        m_store.tree = m_tree;
        CourseCounts counts = countCourse(m_package);
        // The catalogs and elements come from the package, but the exercise count is what was
        // actually added. A package exercise that no line names is never added.
        counts.exercises = m_exercisesAdded;
        return counts;
    }

private:
    Table &table(ExerciseKind kind) { return kindTable(m_copies, kind); }

    // The element's Id is taken before its children are visited, and the items are pushed in
    // preorder, so they match the order of the tree.
    void addNode(const PackageNode &node, int level, std::vector<MenuTreeItem> &items)
    {
        QString text = node.caption;
        if (node.element) {
            const int id = nextId(m_menu, m_namedMenu);
            m_namedMenu.insert(id);
            QStringList lines;
            for (const PackageLine &line : node.lines)
                lines << formatListLine(exerciseId(line), line.kind);
            appendRecord(m_menu, {{QStringLiteral("Id"), id},
                                  {QStringLiteral("Hint"), node.hint},
                                  {QStringLiteral("Matomas"), node.visible},
                                  {QStringLiteral("Pasiekiamas"), node.available},
                                  {QStringLiteral("Komandos"), joinListLines(lines)}});
            text += formatIdPart(id);
        }
        items.push_back({level, text});
        for (const PackageNode &child : node.children)
            addNode(child, level + 1, items);
    }

    // The Id of a line's exercise here: the exercise's records are added at its first line; a line that
    // named nothing gets an Id that names nothing.
    int exerciseId(const PackageLine &line)
    {
        IdSet &named = m_named[int(line.kind)];
        if (line.exercise >= 0 && m_ids[size_t(line.exercise)] > 0)
            return m_ids[size_t(line.exercise)];
        // The new Id goes into the kind's named set, so the next call moves past it. Two lines
        // that name nothing therefore get two different Ids, and neither has records.
        const int id = nextId(table(line.kind), named);
        named.insert(id);
        if (line.exercise < 0)
            return id;
        m_ids[size_t(line.exercise)] = id;
        addExercise(m_package.exercises[size_t(line.exercise)], id);
        return id;
    }

    void addExercise(const PackageExercise &e, int id)
    {
        Table &t = table(e.kind);
        QVariantMap fields = e.fields;
        // The table's first key field takes the new Id. Questions and answers are tied to it
        // through TestoID, and each answer also gets its question's KlausimoID.
        fields.insert(t.definition().key.front(), id);
        appendRecord(t, fields);
        for (const PackageQuestion &q : e.questions) {
            QVariantMap question = q.fields;
            question.insert(QStringLiteral("TestoID"), id);
            appendRecord(m_questions, question);
            for (const QVariantMap &a : q.answers) {
                QVariantMap answer = a;
                answer.insert(QStringLiteral("TestoID"), id);
                answer.insert(QStringLiteral("KlausimoID"), q.fields.value(QStringLiteral("KlausimoID")));
                appendRecord(m_answers, answer);
            }
        }
        ++m_exercisesAdded;
    }

    const CourseStore &m_store;
    const CoursePackage &m_package;
    Table m_menu, m_theory, m_underline, m_movable, m_windows, m_questions, m_answers;
    std::vector<MenuTreeItem> m_tree;
    // Presents the copies as a store, so kindTable and tablesOf work on them just as they do on
    // the real tables.
    const CourseStore m_copies{m_menu,    m_theory,    m_underline, m_movable,
                               m_windows, m_questions, m_answers,   m_tree};
    IdSet m_namedMenu;
    std::map<int, IdSet> m_named;
    std::vector<int> m_ids; // the Id each package exercise got (0: not yet added)
    int m_exercisesAdded = 0;
};

} // namespace

CourseCounts putCourse(const CourseStore &store, const CoursePackage &package, int parent)
{
    // A parent out of range is refused, and so is an element with no children. An element that has
    // children is accepted as a parent. When the index is out of range, the message names an empty
    // caption.
    if (parent >= 0 && (parent >= int(store.tree.size()) || (itemText(store.tree[size_t(parent)]).id > 0 &&
                                                             subtreeEnd(store.tree, parent) == parent + 1)))
        throw AppError(importTargetNotCatalog(
            parent < int(store.tree.size()) ? itemText(store.tree[size_t(parent)]).caption : QString()));
    return Importer(store, package).run(parent);
}

QString courseCountsText(const CourseCounts &counts)
{
    return QStringLiteral("%1, %2, %3")
        .arg(countOf(counts.catalogs, "katalogas", "katalogai", "katalogų"),
             countOf(counts.elements, "elementas", "elementai", "elementų"),
             countOf(counts.exercises, "pratimas", "pratimai", "pratimų"));
}
