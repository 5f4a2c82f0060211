#include "Main.h"

#include "AuthoringTexts.h"

#include <QGroupBox>

// The exercises of the selected menu element. The tree shows or hides this group (UpdateTreeButtons):
// it is hidden while the tree is empty and while the selected item has children.
QWidget *TMainForm::createExerciseGroup()
{
    auto *group = new QGroupBox(AuthoringTexts::ExerciseGroup);
    group->setObjectName(QStringLiteral("ExerciseGroup"));
    group->setFixedWidth(330);
    return group;
}
