/*
 * Builds the fixed-size start-up password dialog: a masked, length-limited field in bold Courier
 * with a centred OK button. takePassword hands the typed text out and empties the field in the
 * same call.
 */
#include "Pasw.h"

#include "AuthoringTexts.h"
#include "FontChooser.h"
#include "Password.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPasswordDlg::TPasswordDlg(QWidget *parent)
    : QDialog(parent), Password(new QLineEdit), OKBtn(new QPushButton(AuthoringTexts::PasswordOk))
{
    setWindowTitle(AuthoringTexts::PasswordCaption);
    // Only the title hint goes with CustomizeWindowHint, so no close button is requested and OK or
    // Esc are the only ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(260, 110);
    Password->setEchoMode(QLineEdit::Password);
    // The field refuses any character past MaxPasswordLength, so no longer text can be entered.
    Password->setMaxLength(MaxPasswordLength);
    Password->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*"
    QFont courier(localFontFamily(QStringLiteral("Courier New")), 8);
    courier.setBold(true);
    Password->setFont(courier);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(AuthoringTexts::PasswordLabel));
    layout->addWidget(Password);
    layout->addLayout(buttons);
    Password->setFocus();
}

QString TPasswordDlg::takePassword()
{
    QString text = Password->text();
    // Cleared after copying, so a second call returns an empty string.
    Password->clear();
    return text;
}
