#pragma once

#include "MenuFile.h"

#include <QString>
#include <memory>

class QWidget;
class TKlausDlg;

// Where the exercise list opens an exercise's editor. Every opening goes through edit(): it shows the
// kind's editor modally for the exercise whose five-character Id text is given and returns once the
// editor has closed and written its table files. The main window then reloads its copies of them.
class ExerciseEditors
{
public:
    virtual ~ExerciseEditors() = default;
    virtual void edit(ExerciseKind kind, const QString &idText) = 0;
};

// The real editors: creates the kind's editor window (theory, simple exercise, movable words,
// underline/strike-out), runs its Execute with the Id text and destroys it. Questions go through `ask`.
std::unique_ptr<ExerciseEditors> makeExerciseEditors(TKlausDlg &ask, QWidget *parent);
