#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The start-up password dialog: one field that shows a star for every character, and "Gerai". Esc or the
// close box leave it without a password (exec() returns Rejected).
class TPasswordDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TPasswordDlg(QWidget *parent = nullptr);
    // The entered text; the field is emptied, so the password stays nowhere in the dialog.
    QString takePassword();

    QLineEdit *Password;
    QPushButton *OKBtn;
};
