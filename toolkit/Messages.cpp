/*
 * Shows the programs' message boxes and error reports, and sends each one to a recorder instead
 * while one is set. showMessage, askYesNo and reportError each check the shared recorder first;
 * otherwise they open a modal QMessageBox over the window chosen by messageOwner. runReported and
 * ReportingApplication::notify catch std::exception and let reportCurrentException rethrow the
 * active exception to tell AppError from the rest.
 */
#include "Messages.h"

#include "AppError.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// While set, no box is shown; askYesNo takes its answer from answerer.
MessageRecorder recorder;
std::function<bool(const ShownMessage &)> answerer;

} // namespace

QWidget *messageOwner(QWidget *parent)
{
    // A box over a window that is not shown (the main window before it appears) would sit where that
    // window will be, at a corner of the screen: it goes over the window in use, or the screen's centre.
    QWidget *w = parent ? parent->window() : nullptr;
    if (w && w->isVisible())
        return w;
    // Fallback order: the parent's window, then the active modal dialog, then the active window;
    // each must be visible.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    if (QWidget *active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    return nullptr;
}

void setMessageRecorder(MessageRecorder r, std::function<bool(const ShownMessage &)> answer)
{
    recorder = std::move(r);
    answerer = std::move(answer);
}

void showMessage(QWidget *parent, const QString &text, const QString &title, MessageIcon icon)
{
    if (recorder) {
        recorder({title, text, icon});
        return;
    }
    const QMessageBox::Icon boxIcon = icon == MessageIcon::Information ? QMessageBox::Information
                                      : icon == MessageIcon::Warning   ? QMessageBox::Warning
                                      : icon == MessageIcon::Error     ? QMessageBox::Critical
                                                                       : QMessageBox::NoIcon;
    QMessageBox box(boxIcon, title, text, QMessageBox::Ok, messageOwner(parent));
    box.exec();
}

bool askYesNo(QWidget *parent, const QString &text, const QString &title)
{
    if (recorder) {
        recorder({title, text});
        // With a recorder but no answerer, every question is answered no.
        return answerer ? answerer({title, text}) : false;
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, messageOwner(parent));
    QPushButton *yes = box.addButton(QStringLiteral("Taip"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    // Any outcome other than a click on the yes button returns false.
    return box.clickedButton() == yes;
}

void reportError(QWidget *parent, const QString &message)
{
    // The title is the application name, or the fixed fallback when the name is empty.
    const QString title = QApplication::applicationName().isEmpty() ? QStringLiteral("Klaida")
                                                                    : QApplication::applicationName();
    if (recorder) {
        recorder({title, message, MessageIcon::Error});
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, messageOwner(parent));
    box.exec();
}

namespace {

// Reports the exception being handled.
void reportCurrentException(QWidget *parent)
{
    try {
        // Rethrows the exception being handled so the catch clauses can tell its type; this only
        // works when called from inside a catch block.
        throw;
    } catch (const AppError &e) {
        reportError(parent, e.message());
    } catch (const std::exception &e) {
        // what() is read as local 8-bit text.
        reportError(parent,
                    QStringLiteral("Vidinė programos klaida: %1").arg(QString::fromLocal8Bit(e.what())));
    }
}

} // namespace

bool runReported(QWidget *parent, const std::function<void()> &operation)
{
    try {
        operation();
        return true;
    } catch (const std::exception &) {
        reportCurrentException(parent);
    }
    return false;
}

bool ReportingApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &) {
        // The error goes over the active window; false is returned as the result for the event.
        reportCurrentException(QApplication::activeWindow());
    }
    return false;
}
