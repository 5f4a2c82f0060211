#pragma once

#include <QApplication>
#include <QString>
#include <functional>

class QWidget;

// The icon of a message box.
enum class MessageIcon
{
    None,
    Information,
    Warning,
    Error
};

// The window a message box belongs to, stays above and is centred on: the parent's window when it is
// shown, else the window in use; nullptr (the screen's centre) when no window is shown.
QWidget *messageOwner(QWidget *parent);

// Message boxes of the programs. Every message goes through showMessage, so a test can take the
// messages instead of a modal box (setMessageRecorder).
void showMessage(QWidget *parent, const QString &text, const QString &title = QString(),
                 MessageIcon icon = MessageIcon::None);
// A yes/no question; true for "Taip".
bool askYesNo(QWidget *parent, const QString &text, const QString &title);

struct ShownMessage
{
    QString title, text;
    MessageIcon icon = MessageIcon::None;
};
using MessageRecorder = std::function<void(const ShownMessage &)>;
// While set, messages go to the recorder and questions are answered by `answer`.
void setMessageRecorder(MessageRecorder recorder, std::function<bool(const ShownMessage &)> answer = {});

// The application's error report: the message box that shows an error which ended an operation.
void reportError(QWidget *parent, const QString &message);

// Runs an operation; an AppError (or any other exception) ends it and is reported, and the program goes on.
// Returns false when the operation ended with an error.
bool runReported(QWidget *parent, const std::function<void()> &operation);

// The application object of both programs: an error that escapes an event handler ends that handler's
// operation and is shown by the error report; the event loop goes on.
class ReportingApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};
