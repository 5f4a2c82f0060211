#include "ExerciseRunner.h"

#include "MovableForm.h"
#include "Pabrform.h"
#include "PaprTest.h"
#include "Table.h"
#include "Teorform.h"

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
