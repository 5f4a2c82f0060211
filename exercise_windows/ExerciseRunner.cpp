#include "ExerciseRunner.h"

#include "MovableForm.h"
#include "Pabrform.h"
#include "PaprTest.h"
#include "Table.h"
#include "Teorform.h"

namespace {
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

void copyRecords(Table &to, const Table &from)
{
    to.setDefinition(from.definition());
    to.setRecords(from.allRecords());
}
} // namespace

void loadExerciseTable(Table &table, StoreTable which)
{
    if (previewRecords)
        for (const auto &[kind, records] : *previewRecords)
            if (kind == which) {
                copyRecords(table, *records);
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
        if (!movable.isOpen() || !movable.findKey({id}))
            return;
        const int type = movable.asInteger(QStringLiteral("Tipas"));
        if (type == 1) {
            TNesiotiForm window(parent);
            window.RunExercise(id, right, total);
        } else if (type == 2) {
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
    const PreviewScope scope(records);
    Table movable(QStringLiteral("Nesioj"));
    if (kind == ExerciseKind::Movable)
        loadExerciseTable(movable, StoreTable::Movable);
    int right = 0, total = 0;
    runExerciseWindow(kind, id, movable, parent, right, total);
}
