/*
 * Builds the fixed-size search dialog: a label, one text field, and OK and Cancel buttons aligned
 * to the right below it.
 */
#include "Paieska.h"

#include "AuthoringTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPaieskosForma::TPaieskosForma(QWidget *parent)
    : QDialog(parent), Edit1(new QLineEdit), OKBtn(new QPushButton(AuthoringTexts::SearchOk)),
      CancelBtn(new QPushButton(AuthoringTexts::Cancel))
{
    setWindowTitle(AuthoringTexts::SearchCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(320, 110);
    // As the default button, OK answers Enter typed in the field with accept().
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject); // also Esc
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(AuthoringTexts::SearchLabel));
    layout->addWidget(Edit1);
    layout->addLayout(buttons);
    // Focus starts in the field, so typing can begin at once.
    Edit1->setFocus();
}
