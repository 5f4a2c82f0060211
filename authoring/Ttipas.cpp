/*
 * A modal chooser for the kind of a new exercise. The constructor fills a drop-down with every
 * name in AllExerciseKinds and leaves none selected. Execute centres the dialog, runs it and hands
 * back the chosen name. The OK handler keeps the dialog open until an entry is picked, and Execute
 * checks the selection again.
 */
#include "Ttipas.h"

#include "AuthoringTexts.h"
#include "MenuFile.h"
#include "Messages.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TTTipoForma::TTTipoForma(QWidget *parent)
    : QDialog(parent), Label1(new QLabel(AuthoringTexts::ChooseKindLabel)), ComboBox1(new QComboBox),
      OKBtn(new QPushButton(AuthoringTexts::Ok)), CancelBtn(new QPushButton(AuthoringTexts::Cancel))
{
    setObjectName(QStringLiteral("TTipoForma"));
    setWindowTitle(AuthoringTexts::ChooseKindCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); // no border icons
    // The fixed size and the missing border icons leave OK, Cancel and Esc as the only ways out.
    setFixedSize(395, 102);

    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false); // the list only, no typing
    ComboBox1->setMaxVisibleItems(10);
    for (ExerciseKind kind : AllExerciseKinds)
        ComboBox1->addItem(kindName(kind));
    // Index -1 leaves the box empty, so the teacher must pick a kind; the first entry is never
    // taken by default.
    ComboBox1->setCurrentIndex(-1);
    Label1->setBuddy(ComboBox1);

    OKBtn->setDefault(true);
    CancelBtn->setAutoDefault(false);
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        // Only a picked entry closes the dialog here; with none, the dialog stays open.
        if (ComboBox1->currentIndex() >= 0) {
            accept();
            return;
        }
        // Nothing chosen yet: the teacher is told what to do and stays in the chooser.
        showMessage(this, AuthoringTexts::ChooseKindFirst, AuthoringTexts::ChooseKindCaption,
                    MessageIcon::Information);
        ComboBox1->setFocus();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject); // also Esc

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ComboBox1);
    layout->addStretch();
    layout->addLayout(buttons);
}

bool TTTipoForma::Execute(QString &kind)
{
    // Centred on the free area of the screen the dialog belongs to; when Qt reports no screen, the
    // position is left as it is.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    ComboBox1->setFocus();
    // kind is written only on success, so on false it keeps whatever the caller passed in.
    if (exec() != QDialog::Accepted || ComboBox1->currentIndex() < 0)
        return false;
    kind = ComboBox1->currentText();
    return true;
}
