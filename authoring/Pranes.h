#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The authoring program's yes/no question, created once at start-up and used by every confirmation.
// Ask shows the message modally; the result stays in the dialog: Accepted for "Taip", Rejected for "Ne",
// and Dismissed when the question was put away with Esc or the window manager's close command: a caller
// that only asks "go on?" reads both of these as no; one that can also stay where it was (closing the
// program) stays.
//
// The question belongs to the window that is active when it is asked (an editor, or the main window):
// it stays above that window and is centred on it.
class TKlausDlg : public QDialog
{
    Q_OBJECT
public:
    enum Result
    {
        Dismissed = 2
    };
    enum class DefaultButton
    {
        Yes,
        No // for a question whose "Taip" destroys much: Enter alone must not do it
    };
    explicit TKlausDlg(QWidget *parent = nullptr);
    // Returns the modal result as well, for callers that read it at once.
    // With `offerCancel`, a third button "Atšaukti" answers Dismissed, as Esc does.
    int Ask(const QString &message, const QString &title, DefaultButton defaultButton = DefaultButton::Yes,
            bool offerCancel = false);
    QString message() const;
    void reject() override; // Esc and the close command: Dismissed

    QPlainTextEdit *Teiginys;
    QPushButton *TaipBtn;
    QPushButton *NeBtn;
    QPushButton *AtsauktiBtn;

private:
    QWidget *m_home; // the parent the dialog returns to after each question
};
