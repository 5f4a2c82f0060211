/*
 * Checks what the main window TPagrindineForma builds when it starts: the menu bar from the
 * tab-indented menu file, one command per linked element, its own program menu, the background
 * picture, the status bar font and text, and the clock. The constructor reads the installation's
 * files, so each test writes them before it constructs the window. After that, a file change takes
 * effect only through ApplyAppearance or the settings dialog. Menu file lines end in CRLF and may
 * end with a five-digit record id in brackets. Each test checks problems through inst.messages and
 * expects an exact number of reports.
 */
#include "FontChooser.h"
#include "Main.h"
#include "PlayerFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace {

// Separators are skipped, so where a menu has separators the indices of this list differ from
// those of the raw action list.
QStringList captions(const QList<QAction *> &actions)
{
    QStringList out;
    for (QAction *a : actions)
        if (!a->isSeparator())
            out << a->text();
    return out;
}

// Gives the submenu of the index-th bar entry, or null when that entry is a plain command.
QMenu *barMenu(TPagrindineForma &w, int index)
{
    return w.menuBar()->actions().at(index)->menu();
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void catalogWithTwoElementsGivesASubmenuAndTwoEntries();
    void recordFlagsDecideVisibleEnabledAndHint_data();
    void recordFlagsDecideVisibleEnabledAndHint();
    void sameIdTwiceAndUnlinkedZeroId();
    void deeperCatalogsNestSubmenus();
    void entry3001IsRefusedAndTheRestOfTheStartSkipped();
    void brokenNestingStopsTheMenu_data();
    void brokenNestingStopsTheMenu();
    void everyElementKeepsItsOwnCommandBeyond65535Nodes();
    void windowIsCentredOnTheScreen();
    void missingMenuFileKeepsTheWindowWithoutMenus();
    void missingTableFileSkipsMenuAndBackground();
    void backgroundAndStatusFontComeFromTheSettingsFile();
    void missingBackgroundIsReportedAndThePreviousPictureStays();
    void clockShowsTheTimeEverySecond();
    void menuCommandFindsItsMenuRecord();
    void cancelledSettingsDialogStillReloadsTheAppearance();
};

void MainWindowTest::catalogWithTwoElementsGivesASubmenuAndTwoEntries()
{
    PlayerInstallation inst;
    // One catalog with two elements linked to records 1 and 2, which the fixture's default records
    // provide.
    inst.setMenuFile("Lietuvių kalba\r\n\tDaiktavardis[00001]\r\n\tVeiksmažodis[00002]\r\n");
    TPagrindineForma w;
    // The window adds its own &Programa menu after the menus read from the file.
    QCOMPARE(captions(w.menuBar()->actions()), (QStringList{"Lietuvių kalba", "&Programa"}));
    QCOMPARE(captions(barMenu(w, 0)->actions()), (QStringList{"Daiktavardis", "Veiksmažodis"}));
    // Command entries are numbered from 1 in file order, and each keeps the record id its element
    // was linked to.
    QCOMPARE(w.commandCount(), 2);
    QCOMPARE(w.commandEntry(1).menuElementId, 1);
    QCOMPARE(w.commandEntry(2).menuElementId, 2);
    QVERIFY(w.commandEntry(1).commandId != w.commandEntry(2).commandId);
    QCOMPARE(captions(w.programMenuAction()->menu()->actions()),
             (QStringList{"&Apie...", "&Pagalba", "Programos &parametrai", "Baigti darbą"}));
    // These indices count the separators too, unlike the captions list checked just above.
    const QList<QAction *> program = w.programMenuAction()->menu()->actions();
    QCOMPARE(program[1]->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(program[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(program[5]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    QVERIFY(inst.messages.isEmpty());
    QCOMPARE(w.centralWidget()->size(), QSize(600, 506));
    QCOMPARE(w.windowTitle(), QStringLiteral("Tilvora"));
}

void MainWindowTest::recordFlagsDecideVisibleEnabledAndHint_data()
{
    // QVariant columns are used so that the last row can pass invalid variants and leave both flag
    // fields empty.
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<QVariant>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("active");
    QTest::newRow("shown and enabled") << QVariant(true) << QVariant(true) << true << true;
    // An item that is not shown cannot be chosen either.
    QTest::newRow("hidden") << QVariant(false) << QVariant(true) << false << false;
    QTest::newRow("greyed") << QVariant(true) << QVariant(false) << true << false;
    // Empty flag fields act as false for both showing and enabling.
    QTest::newRow("flags never set") << QVariant() << QVariant() << false << false;
}

void MainWindowTest::recordFlagsDecideVisibleEnabledAndHint()
{
    QFETCH(QVariant, shown);
    QFETCH(QVariant, enabled);
    // Only record 4 exists, with this row's flags; in every row its hint becomes the item's
    // tooltip.
    PlayerInstallation inst({{4, shown, enabled, QStringLiteral("Linksniai ir giminė")}});
    inst.setMenuFile("Temos\r\n\tElementas[00004]\r\n");
    TPagrindineForma w;
    QAction *item = barMenu(w, 0)->actions().at(0);
    QTEST(item->isVisible(), "visible");
    QTEST(item->isEnabled(), "active");
    QCOMPARE(item->toolTip(), QStringLiteral("Linksniai ir giminė"));
    // A hidden or greyed element still gets its command entry.
    QCOMPARE(w.commandCount(), 1);
}

void MainWindowTest::sameIdTwiceAndUnlinkedZeroId()
{
    PlayerInstallation inst;
    // Two elements are linked to the same record, and one element has id 0.
    inst.setMenuFile("A[00001]\r\nB[00001]\r\nNulis[00000]\r\n");
    TPagrindineForma w;
    QCOMPARE(captions(w.menuBar()->actions()), (QStringList{"A", "B", "Nulis", "&Programa"}));
    // Each id-1 element gets its own entry, while id 0 counts as unlinked and gets none, so the
    // count is 2 and not 3.
    QCOMPARE(w.commandCount(), 2);
    QCOMPARE(w.commandEntry(1).menuElementId, 1);
    QCOMPARE(w.commandEntry(2).menuElementId, 1);
    // RunMenuCommand returns the id of the record it ran, so the second element also reaches
    // record 1.
    QCOMPARE(w.RunMenuCommand(w.commandEntry(2).commandId), 1);
    QAction *zero = w.menuBar()->actions().at(2);
    // The id-0 element stays visible and enabled, unlike an element whose id has no record.
    QVERIFY(zero->isVisible());
    QVERIFY(zero->isEnabled());
}

void MainWindowTest::deeperCatalogsNestSubmenus()
{
    PlayerInstallation inst;
    // Daiktavardis nests under Kalba and holds Teorija; Gamta has no children and no id.
    inst.setMenuFile("Kalba\r\n\tDaiktavardis\r\n\t\tTeorija[00001]\r\n\tKita[00002]\r\nGamta\r\n");
    TPagrindineForma w;
    QMenu *language = barMenu(w, 0);
    QCOMPARE(captions(language->actions()), (QStringList{"Daiktavardis", "Kita"}));
    QCOMPARE(captions(language->actions().at(0)->menu()->actions()), QStringList{"Teorija"});
    QVERIFY(w.menuBar()->actions().at(1)->menu() == nullptr); // a childless catalog is a command
    // Gamta has no id, so it adds no command entry.
    QCOMPARE(w.commandCount(), 2);
}

void MainWindowTest::entry3001IsRefusedAndTheRestOfTheStartSkipped()
{
    PlayerInstallation inst;
    QString menu = "Daug\r\n";
    // 3001 elements under one catalog, all linked to record 1.
    for (int i = 1; i <= 3001; ++i)
        menu += QStringLiteral("\tE%1[00001]\r\n").arg(i);
    inst.setMenuFile(menu);
    TPagrindineForma w;
    // The first 3000 elements are kept, and the 3001st is refused with one message that names the
    // limit.
    QCOMPARE(w.commandCount(), 3000);
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY(inst.messages[0].text.contains("3000"));
    // After the refusal the rest of the start is skipped, so there is no program menu and no
    // background picture.
    QVERIFY(!w.programMenuMerged());
    QCOMPARE(barMenu(w, 0)->actions().size(), 3000);
    QVERIFY(w.backgroundPicture().isNull());
}

void MainWindowTest::brokenNestingStopsTheMenu_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("bar");
    // line is the 1-based menu file line that the message must name; bar lists the bar entries
    // built before the error.
    QTest::addColumn<int>("line");
    // A first line cannot be indented, because no catalog sits above it, so nothing is built.
    QTest::newRow("first line indented") << "\tA[00001]\r\nB[00002]\r\n" << QStringList() << 1;
    QTest::newRow("two levels deeper") << "A\r\n\t\tB[00001]\r\nC[00002]\r\n" << QStringList{"A"} << 2;
    // A line of a megabyte is no menu caption: refused before it reaches a menu.
    QTest::newRow("line too long") << "A[00001]\r\n" + QString(1 << 20, 'x') + "[00002]\r\nC[00002]\r\n"
                                   << QStringList{"A"} << 2;
}

void MainWindowTest::brokenNestingStopsTheMenu()
{
    QFETCH(QString, menu);
    PlayerInstallation inst;
    inst.setMenuFile(menu);
    TPagrindineForma w;
    // Menus built before the bad line stay, but the program menu and the background are not added.
    QTEST(captions(w.menuBar()->actions()), "bar");
    QVERIFY(!w.programMenuMerged());
    QCOMPARE(inst.messages.size(), 1);
    QFETCH(int, line);
    QVERIFY2(inst.messages[0].text.contains(QString::number(line)), qPrintable(inst.messages[0].text));
    QVERIFY(w.backgroundPicture().isNull());
}

void MainWindowTest::everyElementKeepsItsOwnCommandBeyond65535Nodes()
{
    // Command identifiers are 16 bits: a node past the 65535th would share one with an earlier node, and
    // choosing it would run that node's exercises.
    PlayerInstallation inst;
    // Counting Kursas and A, the 65535 X lines take node numbers 3 to 65537, so B is node 65538.
    QString menu = "Kursas\r\n\tA[00001]\r\n";
    for (int i = 0; i < 65535; ++i)
        menu += "\tX\r\n";
    menu += "\tB[00002]\r\n";
    inst.setMenuFile(menu);
    TPagrindineForma w;
    // B is refused with one message naming the limit, which leaves A as the only command, and it
    // still runs record 1.
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY2(inst.messages[0].text.contains("65535"), qPrintable(inst.messages[0].text));
    QCOMPARE(w.commandCount(), 1);
    QCOMPARE(w.RunMenuCommand(w.commandEntry(1).commandId), 1);
}

void MainWindowTest::windowIsCentredOnTheScreen()
{
    PlayerInstallation inst;
    inst.setMenuFile("A[00001]\r\n");
    TPagrindineForma w;
    const QRect area = w.screen()->availableGeometry();
    // The window must be centred on the available screen area within 2 pixels; on failure the
    // message prints the actual centre.
    QVERIFY2((w.geometry().center() - area.center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(w.geometry().center().x()).arg(w.geometry().center().y())));
}

void MainWindowTest::missingMenuFileKeepsTheWindowWithoutMenus()
{
    // No menu file is written in this test.
    PlayerInstallation inst;
    TPagrindineForma w;
    QCOMPARE(inst.messages.size(), 1);
    QCOMPARE(inst.messages[0].text, QStringLiteral("Negaliu surasti failo MENIU.MNU"));
    // The message has an empty title.
    QCOMPARE(inst.messages[0].title, QString());
    QVERIFY(w.menuBar()->actions().isEmpty());
    QVERIFY(!w.backgroundPicture().isNull()); // the rest of the start goes on
}

void MainWindowTest::missingTableFileSkipsMenuAndBackground()
{
    PlayerInstallation inst;
    inst.setMenuFile("A[00001]\r\n");
    // The fixture wrote an empty Nesioj.cds; deleting it stops the start before the menu and the
    // background are built.
    QFile::remove(inst.path("Data/Nesioj.cds"));
    TPagrindineForma w;
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY(inst.messages[0].text.contains("Nesioj.cds"));
    QVERIFY(w.menuBar()->actions().isEmpty());
    QVERIFY(w.backgroundPicture().isNull());
}

void MainWindowTest::backgroundAndStatusFontComeFromTheSettingsFile()
{
    PlayerInstallation inst;
    inst.setMenuFile("A[00001]\r\n");
    {
        TPagrindineForma w;
        QCOMPARE(QColor(w.backgroundPicture().toImage().pixel(5, 5)), QColor(200, 0, 0)); // Fonas1 by default
        // "TimesLT" is not installed here: an installed serif face stands in for it.
        QCOMPARE(w.statusFont().family(), localFontFamily(QStringLiteral("TimesLT")));
        QVERIFY(QFontDatabase::families().contains(w.statusFont().family()));
        QVERIFY(w.statusFont().family().contains(QStringLiteral("Serif")));
        QCOMPARE(w.statusFont().pointSize(), 10);
        QCOMPARE(w.statusText(), QStringLiteral("Mielas"));
    }
    // Fono failas names the picture without its .bmp ending, and the Status Bar section sets the
    // font face and size; only a new window reads them here.
    writeFile(SettingsFile,
              "[Fonas]\r\nFono failas=Fonas2\r\n[Status Bar]\r\nSriftName=DejaVu Serif\r\nSriftSize=12\r\n");
    TPagrindineForma w;
    QCOMPARE(QColor(w.backgroundPicture().toImage().pixel(5, 5)), QColor(0, 0, 200));
    QCOMPARE(w.statusFont().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(w.statusFont().pointSize(), 12);
}

void MainWindowTest::missingBackgroundIsReportedAndThePreviousPictureStays()
{
    PlayerInstallation inst;
    inst.setMenuFile("A[00001]\r\n");
    TPagrindineForma w;
    // Fonas5.bmp was never written.
    writeFile(SettingsFile, "[Fonas]\r\nFono failas=Fonas5\r\n");
    // Reloading reports the missing file and keeps the red picture that was loaded at start.
    w.ApplyAppearance();
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY(inst.messages[0].text.contains("Fonas5.bmp"));
    QCOMPARE(QColor(w.backgroundPicture().toImage().pixel(5, 5)), QColor(200, 0, 0));
}

void MainWindowTest::clockShowsTheTimeEverySecond()
{
    PlayerInstallation inst;
    inst.setMenuFile("A[00001]\r\n");
    TPagrindineForma w;
    QCOMPARE(w.clockText(), QString()); // the first tick comes a second after the start
    // setClock swaps in a fixed time source for the ticks that follow.
    w.setClock([] { return QTime(9, 5, 7); });
    // The wait allows up to 2.5 s for the next tick; the time shows as hours, minutes and seconds
    // with leading zeros.
    QTRY_COMPARE_WITH_TIMEOUT(w.clockText(), QStringLiteral("09:05:07"), 2500);
}

void MainWindowTest::menuCommandFindsItsMenuRecord()
{
    // Only records 1 and 2 exist, so id 9 has none.
    PlayerInstallation inst({{1, true, true, ""}, {2, true, true, ""}});
    // In file order the entries are A (1), B (2), Be įrašo (9) and C (1).
    inst.setMenuFile("A[00001]\r\nB[00002]\r\nBe įrašo[00009]\r\nKatalogas\r\n\tC[00001]\r\n");
    TPagrindineForma w;
    QCOMPARE(w.RunMenuCommand(w.commandEntry(2).commandId), 2);
    QCOMPARE(w.RunMenuCommand(w.commandEntry(4).commandId), 1);
    QCOMPARE(w.RunMenuCommand(w.commandEntry(3).commandId), 0); // Id 9 has no menu record
    // A command id that no entry holds also returns 0.
    QCOMPARE(w.RunMenuCommand(60000), 0);
    QAction *noRecord = w.menuBar()->actions().at(2);
    QVERIFY(noRecord->isVisible());
    QVERIFY(!noRecord->isEnabled()); // an element without a record cannot run anything
}

void MainWindowTest::cancelledSettingsDialogStillReloadsTheAppearance()
{
    PlayerInstallation inst;
    inst.setMenuFile("A[00001]\r\n");
    TPagrindineForma w;
    // Programosnustatymai1Click blocks in the dialog's modal loop, so this zero-delay timer fires
    // inside that loop.
    QTimer::singleShot(0, [] {
        // Meanwhile the settings file changes; the dialog is cancelled.
        writeFile(SettingsFile, "[Fonas]\r\nFono failas=Fonas2\r\n");
        QDialog *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Programos parametrai"));
        dialog->reject();
    });
    w.Programosnustatymai1Click();
    // The blue picture shows that the appearance was reloaded even though the dialog was rejected.
    QCOMPARE(QColor(w.backgroundPicture().toImage().pixel(5, 5)), QColor(0, 0, 200));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
