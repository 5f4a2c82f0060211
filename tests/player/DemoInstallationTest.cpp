// Runs every menu element of the demo installation, as a pupil who finishes each window at once would.
#include "Ivert.h"
#include "JetButton.h"
#include "Main.h"
#include "MovableForm.h"
#include "Pabrform.h"
#include "PaprTest.h"
#include "Teorform.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QDirIterator>
#include <QPointer>

class DemoInstallationTest : public QObject
{
    Q_OBJECT
private slots:
    void everyElementRunsItsListToTheEnd();
};

void DemoInstallationTest::everyElementRunsItsListToTheEnd()
{
    TestInstallation inst;
    for (const char *part : {"Data", "Testai", "Ivert", "Pagalba"})
        copyTree(QStringLiteral(DEMO_DIR "/") + part, InstallDir + part);
    QFile::copy(QStringLiteral(DEMO_DIR "/meniu.mnu"), MenuFile);

    TPagrindineForma main;
    QVERIFY(inst.messages.isEmpty());
    // The demo menu is expected to give at least seven commands, so the loop below runs that many
    // elements or more.
    QVERIFY(main.commandCount() >= 7);
    QStringList windows;
    QPointer<QWidget> last;
    QTimer driver;
    // Every 10 ms, handles the modal window that is on top if it has not been handled yet; last is
    // a QPointer, so it becomes null when its window is destroyed, and a new window at the same
    // address is still handled.
    connect(&driver, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == last || !w->isVisible())
            return;
        last = w;
        windows << w->metaObject()->className();
        // Each window is finished without an answer: the simple test's button is clicked, the
        // movable and underline windows are finished through their own handlers, and any other
        // window, such as theory or evaluation, is closed.
        if (auto *simple = qobject_cast<TPaprTestForma *>(w))
            QTest::mouseClick(simple->button(), Qt::LeftButton, {}, QPoint(30, 30));
        else if (auto *movable = qobject_cast<MovableForm *>(w))
            movable->finishClick();
        else if (auto *underline = qobject_cast<TTestoSuIsbrPabrZodziaisForma *>(w))
            underline->BitBtn2Click();
        else
            w->close();
    });
    driver.start(10);
    for (int entry = 1; entry <= main.commandCount(); ++entry) {
        windows.clear();
        const int element = main.RunMenuCommand(main.commandEntry(entry).commandId);
        QVERIFY2(element > 0, qPrintable(QString::number(entry)));
        QVERIFY2(inst.messages.isEmpty(), qPrintable(inst.messageTexts().join('\n')));
        QVERIFY2(!windows.isEmpty(), qPrintable(QString::number(element)));
        // Only an element that opened nothing but one theory window is ungraded; for example, a
        // theory window followed by a simple test counts as graded and must end with the
        // evaluation window.
        const bool graded = windows.size() > 1 || windows[0] != QLatin1String("TTeorijosForma");
        if (graded) // nothing was answered: the lowest grade, with its window
            QCOMPARE(windows.last(), QStringLiteral("TIvertinimoForma"));
    }
    QVERIFY(inst.sound.played.size() >= 5);
}

QTEST_MAIN(DemoInstallationTest)
#include "DemoInstallationTest.moc"
