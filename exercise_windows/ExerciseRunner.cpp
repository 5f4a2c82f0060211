/*
 * Opens the exercise windows either on the installation's tables or, for a preview, on Table
 * copies the caller passes in. A file-scope pointer tells loadExerciseTable which source to use:
 * PreviewScope sets it around previewExerciseWindow and exerciseFitNotes, and while it is set the
 * matching Table is copied through copyShownRecords instead of calling loadStoreTable.
 * runExerciseWindow picks the window class by kind, and for movable words by the Tipas field of
 * the caller's table. exerciseFitNotes builds the same windows without showing them, collects
 * their fitNotes and turns any AppError into an empty list.
 */
#include "ExerciseRunner.h"

#include "AppError.h"
#include "ExerciseTexts.h"

#include "MovableForm.h"
#include "Pabrform.h"
#include "PaprTest.h"
#include "Table.h"
#include "Teorform.h"

#include <optional>

namespace {
// Null outside a preview. While set, it points at a list owned by the caller of the preview, which
// must outlive the PreviewScope that set it.
const ExerciseRecords *previewRecords = nullptr; // set while a preview runs

// The preview's records are in place while it runs, and gone after it, however it ends.
class PreviewScope
{
public:
    explicit PreviewScope(const ExerciseRecords &records) { previewRecords = &records; }
    ~PreviewScope() { previewRecords = nullptr; }
    PreviewScope(const PreviewScope &) = delete;
    PreviewScope &operator=(const PreviewScope &) = delete;
};

} // namespace

// Copies the definition and the committed records first, then replays an edit in progress: the row
// whose key equals the edited key values is edited, or a new row is appended if none matches.
// Every field is then set by index and posted. The indexes line up because the same definition was
// copied just before.
void copyShownRecords(Table &to, const Table &from)
{
    to.setDefinition(from.definition());
    to.setRecords(from.allRecords());
    if (!from.isEditing())
        return;
    // The key is built from the key fields in definition order, taking the values as they stand in
    // the edit, not as they were committed.
    QVariantList key;
    for (const QString &field : from.definition().key)
        key << from.value(from.field(field));
    if (to.findKey(key))
        to.edit();
    else
        to.append();
    for (int f = 0; f < from.fieldCount(); ++f)
        to.setValue(f, from.value(f));
    to.post();
}

namespace {
// The window type of the movable-words exercise with the Id; none without a record or with another type.
std::optional<MovableType> movableTypeOf(Table &movable, int id)
{
    // A closed table and a missing Id both give no type, so runExerciseWindow runs nothing and
    // exerciseFitNotes returns no notes.
    if (!movable.isOpen() || !movable.findKey({id}))
        return std::nullopt;
    const int type = movable.asInteger(QStringLiteral("Tipas"));
    if (type == 1)
        return MovableType::OneToOne;
    if (type == 2)
        return MovableType::OneToMany;
    return std::nullopt;
}
} // namespace

void loadExerciseTable(Table &table, StoreTable which)
{
    // The first entry for the table wins. A table the preview does not list still comes from the
    // store: a preview that gives only Movable reads every other table from the installation.
    if (previewRecords)
        for (const auto &[kind, records] : *previewRecords)
            if (kind == which) {
                copyShownRecords(table, *records);
                return;
            }
    loadStoreTable(table, which);
}

void runExerciseWindow(ExerciseKind kind, int id, Table &movable, QWidget *parent, int &right, int &total)
{
    switch (kind) {
    case ExerciseKind::Theory: {
        TTeorijosForma window(parent);
        window.Execute(id);
        break;
    }
    case ExerciseKind::Simple: {
        TPaprTestForma window(parent);
        window.RunExercise(id, right, total);
        break;
    }
    case ExerciseKind::Movable: {
        // An empty optional equals neither enumerator, so no window opens and the counters stay as
        // they were.
        const auto type = movableTypeOf(movable, id);
        if (type == MovableType::OneToOne) {
            TNesiotiForm window(parent);
            window.RunExercise(id, right, total);
        } else if (type == MovableType::OneToMany) {
            TNesMazForm window(parent);
            window.RunExercise(id, right, total);
        }
        break;
    }
    case ExerciseKind::Underline: {
        TTestoSuIsbrPabrZodziaisForma window(parent);
        window.Execute(id, right, total);
        break;
    }
    }
}

void previewExerciseWindow(ExerciseKind kind, int id, const ExerciseRecords &records, QWidget *parent)
{
    // Declared before anything else, so the records are installed through the whole modal run,
    // including the window's constructor, and are removed even if the window throws.
    const PreviewScope scope(records);
    Table movable(QStringLiteral("Nesioj"));
    // Only the movable kind needs this table to choose its window; for the other kinds it stays
    // unloaded.
    if (kind == ExerciseKind::Movable)
        loadExerciseTable(movable, StoreTable::Movable);
    // These counters are local, so a preview's score is thrown away.
    int right = 0, total = 0;
    runExerciseWindow(kind, id, movable, parent, right, total);
}

QStringList exerciseFitNotes(ExerciseKind kind, int id, const ExerciseRecords &records)
{
    const PreviewScope scope(records);
    // An AppError from building or preparing any of the windows ends in an empty list.
    try {
        switch (kind) {
        case ExerciseKind::Theory: {
            TTeorijosForma window;
            return window.prepare(id) ? window.fitNotes() : QStringList();
        }
        case ExerciseKind::Simple: {
            TPaprTestForma window;
            return window.prepare(id) ? window.fitNotes() : QStringList();
        }
        case ExerciseKind::Movable: {
            Table movable(QStringLiteral("Nesioj"));
            loadExerciseTable(movable, StoreTable::Movable);
            const auto type = movableTypeOf(movable, id);
            if (!type)
                return {};
            MovableForm window(*type);
            // Here a false prepare is reported as a window too low for one row: the record was
            // already found by movableTypeOf in the same data. For the other kinds a false prepare
            // gives no notes at all.
            return window.prepare(id) ? window.fitNotes() : QStringList{ExerciseTexts::WindowTooLow};
        }
        case ExerciseKind::Underline: {
            TTestoSuIsbrPabrZodziaisForma window;
            return window.prepare(id) ? window.fitNotes() : QStringList();
        }
        }
    } catch (const AppError &) {
    }
    return {};
}
