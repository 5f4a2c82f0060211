#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The start-up password dialog: one field that shows a star for every character, and "Gerai". There is
// no way to leave it but "Gerai": no cancel button, no close box, Esc does nothing.
class TPasswordDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TPasswordDlg(QWidget *parent = nullptr);
    // The entered text; the field is emptied, so the password stays nowhere in the dialog.
    QString takePassword();

    QLineEdit *Password;
    QPushButton *OKBtn;

public slots:
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override;
};
