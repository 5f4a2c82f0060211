#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The authoring program's yes/no question, created once at start-up and used by every confirmation.
// Ask shows the message modally; the result stays in the dialog: Accepted for "Taip", Rejected for "Ne".
class TKlausDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TKlausDlg(QWidget *parent = nullptr);
    // Returns the modal result as well, for callers that read it at once.
    int Ask(const QString &message, const QString &title);
    QString message() const;

    QPlainTextEdit *Teiginys;
    QPushButton *TaipBtn;
    QPushButton *NeBtn;
};
