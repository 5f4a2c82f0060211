// The authoring program's start-up, password gate and store lifetime.
#include "Apie.h"
#include "AuthoringFixture.h"
#include "Encoding.h"
#include "Help.h"
#include "Password.h"
#include "Settings.h"

#include <QAccessible>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Argon2id with the smallest limits, so that the tests stay quick; the verifier reads them from the hash.
QString quickHash(const QString &password)
{
    return hashPassword(password, 1, 8192);
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void coursePackagesOutAndIn();
    void importIntoAPartlyReadMenuFileAsksFirst();
    void rimvelaSpeaksToAssistiveTechnology();
    void passwordGate_data();
    void passwordGate();
    void passwordDialogIsLeftByGeraiEscOrClose();
    void passwordThatCannotBeCheckedIsSaidSo_data();
    void passwordThatCannotBeCheckedIsSaidSo();
    void refusedPasswordKeepsStoreAndMenuFile_data();
    void refusedPasswordKeepsStoreAndMenuFile();
    void exitButtonWritesTablesAndAsksTheMenuQuestionOnce();
    void noToTheCloseQuestionLeavesTheMenuFile();
    void menuWriteThatFailsKeepsTheWindowOpen();
    void unreadableMenuFileIsReplacedOnlyWhenTheTeacherSaysSo();
    void closingQuestionPutAwayKeepsTheWindow_data();
    void closingQuestionPutAwayKeepsTheWindow();
    void nothingIsReadBeforeTheInstallationIsLocked();
    void damagedTableFileIsNeverOverwritten();
    void missingTableFile_data();
    void missingTableFile();
    void missingMenuFileGivesAnEmptyTreeAndIsCreatedAtTheFirstWrite();
    void secondInstanceEndsWithoutWriting();
    void folderThatCannotBeWrittenIsReportedOnce();
    void fullDiskAtStartIsSaidSo();
    void storeToolSetsAHashedPassword();
    void windowRegionsToolbarAndHints();
    void windowCanBeMadeLarger();
    void helpAndPopupMenu();
    void aboutBox();
    void questionDialog();
};

void MainWindowTest::passwordGate_data()
{
    QTest::addColumn<QByteArray>("settings"); // empty: no settings file
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("accepted");
    const QByteArray hashed =
        "[Fonas]\r\nFono failas=Fonas2\r\n[Pasw]\r\nPasw=" + quickHash("Slaptas 7").toLatin1() + "\r\n";
    QTest::newRow("default password") << QByteArray() << "gonduvi" << true;
    QTest::newRow("letter case") << QByteArray() << "Gonduvi" << false;
    QTest::newRow("trailing space") << QByteArray() << "gonduvi " << false;
    QTest::newRow("part of it") << QByteArray() << "gonduv" << false;
    QTest::newRow("absent key") << QByteArray("[Fonas]\r\nFono failas=Fonas2\r\n") << "gonduvi" << true;
    QTest::newRow("empty value, empty entry") << QByteArray("[Pasw]\r\nPasw=\r\n") << "" << true;
    QTest::newRow("empty value, default entry") << QByteArray("[Pasw]\r\nPasw=\r\n") << "gonduvi" << false;
    QTest::newRow("own plain password") << QByteArray("[pasw]\r\npasw=Mokytoja\r\n") << "Mokytoja" << true;
    QTest::newRow("own plain password, default entry")
        << QByteArray("[Pasw]\r\nPasw=Mokytoja\r\n") << "gonduvi" << false;
    QTest::newRow("hash") << hashed << "Slaptas 7" << true;
    QTest::newRow("wrong password against a hash") << hashed << "slaptas 7" << false;
    QTest::newRow("the hash itself") << hashed
                                     << QString::fromLatin1(hashed.mid(hashed.indexOf("$argon2id")).trimmed())
                                     << false;
}

void MainWindowTest::passwordGate()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, entered);
    QFETCH(bool, accepted);
    AuthoringInstallation inst;
    if (!settings.isEmpty())
        inst.setSettings(settings);
    TMainForm w;
    QVERIFY(!w.startRefused());
    typePassword(entered);
    QCOMPARE(w.FormShow(), accepted);
    QCOMPARE(w.menuSaveFlag(), accepted);
    if (accepted) {
        QVERIFY(inst.messages.isEmpty());
    } else {
        QCOMPARE(inst.messages.size(), 1);
        QCOMPARE(inst.messages[0].text, QStringLiteral("Jūsų įvestas slaptažodis yra neteisingas"));
        QCOMPARE(inst.messages[0].title, QStringLiteral("Perspėjimas"));
        QCOMPARE(inst.messages[0].icon, MessageIcon::Error);
    }
    if (accepted) {
        QuestionAnswerer no({false});
        w.close();
    }
}

// A damaged hash or a settings file that cannot be read is not the teacher's wrong password: the message
// says what is wrong, and no password is asked.
void MainWindowTest::passwordThatCannotBeCheckedIsSaidSo_data()
{
    QTest::addColumn<QByteArray>("settings"); // empty: a folder in place of the settings file
    QTest::addColumn<QString>("why");
    QTest::newRow("damaged hash") << QByteArray("[Pasw]\r\nPasw=$argon2id$v=19$m=8,t=1,p=1$sugadinta\r\n")
                                  << "Slaptažodžio maiša faile";
    // Cut so that its last group of Base64 cannot be decoded (41 characters of 43), whatever the salt;
    // a cut that leaves whole bytes may still read as a (shorter) hash.
    QTest::newRow("cut hash") << ("[Pasw]\r\nPasw=" + quickHash("Slaptas").toLatin1().chopped(2) + "\r\n")
                              << "Slaptažodžio maiša faile";
    QTest::newRow("folder") << QByteArray() << "yra aplankas, o ne failas";
}

void MainWindowTest::passwordThatCannotBeCheckedIsSaidSo()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, why);
    AuthoringInstallation inst;
    if (settings.isEmpty())
        QVERIFY(QDir().mkpath(SettingsFile));
    else
        inst.setSettings(settings);
    TMainForm w;
    bool asked = false;
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<TPasswordDlg *>(QApplication::activeModalWidget())) {
            asked = true;
            dialog->Password->setText(QStringLiteral("gonduvi"));
            dialog->accept();
        }
    });
    QVERIFY(!w.FormShow());
    QCoreApplication::processEvents();
    QVERIFY(!asked);
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY2(inst.messages[0].text.contains(why), qPrintable(inst.messages[0].text));
    QVERIFY(inst.messages[0].text.endsWith(
        QStringLiteral("Slaptažodžio patikrinti negaliu, todėl Rimvela baigia darbą nieko nepakeitusi.")));
}

void MainWindowTest::passwordDialogIsLeftByGeraiEscOrClose()
{
    TPasswordDlg dialog;
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Slaptažodis"));
    QCOMPARE(dialog.OKBtn->text(), QStringLiteral("Gerai"));
    QVERIFY(dialog.OKBtn->isDefault());
    QCOMPARE(dialog.findChildren<QPushButton *>().size(), 1);
    whenShown([](QWidget *w) {
        auto *d = static_cast<TPasswordDlg *>(w);
        QTest::keyClicks(d->Password, "abc");
        QCOMPARE(d->Password->displayText(), QStringLiteral("***"));
        QTest::keyClick(d->Password, Qt::Key_Return); // the default button
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.takePassword(), QStringLiteral("abc"));
    QCOMPARE(dialog.Password->text(), QString()); // the password is not kept in the dialog
    whenShown([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    whenShown([](QWidget *w) { w->close(); }); // the window manager's close box
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void MainWindowTest::refusedPasswordKeepsStoreAndMenuFile_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("wrong password") << false << QStringList{"Jūsų įvestas slaptažodis yra neteisingas"};
    QTest::newRow("Esc in the dialog") << true << QStringList{};
}

// A wrong password, or Esc in its dialog, ends the program with nothing written, not even the same bytes.
void MainWindowTest::refusedPasswordKeepsStoreAndMenuFile()
{
    QFETCH(bool, escape);
    AuthoringInstallation inst;
    QList<QByteArray> tables;
    std::vector<FileStamp> stamps; // a file written again, even with the same records, is another file
    for (StoreTable t : AllStoreTables) {
        tables << AuthoringInstallation::tableJson(t);
        stamps.push_back(fileStamp(storeFilePath(t)));
    }
    const QByteArray menu = inst.menuFile();
    const QDateTime menuTime = QFileInfo(MenuFile).lastModified();
    QuestionAnswerer answers;
    {
        TMainForm w;
        if (escape)
            whenShown([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        else
            typePassword("blogas");
        QVERIFY(!w.FormShow());
    }
    QVERIFY(answers.asked.isEmpty()); // no menu question after a refused password
    QTEST(inst.messageTexts(), "messages");
    int i = 0;
    for (StoreTable t : AllStoreTables) {
        QCOMPARE(AuthoringInstallation::tableJson(t), tables[i]);
        QVERIFY2(fileStamp(storeFilePath(t)) == stamps[size_t(i++)], qPrintable(storeFileName(t)));
    }
    QCOMPARE(inst.menuFile(), menu);
    QCOMPARE(QFileInfo(MenuFile).lastModified(), menuTime);
}

void MainWindowTest::exitButtonWritesTablesAndAsksTheMenuQuestionOnce()
{
    AuthoringInstallation inst;
    QuestionAnswerer answers({true});
    {
        TMainForm w;
        letIn(w);
        // A pending edit of a record is committed by the write.
        w.MainTeorijaTable.first();
        w.MainTeorijaTable.edit();
        w.MainTeorijaTable.setText("Teorija", "Pakeista");
        child<QLineEdit>(w, "Edit1")->setText("Naujas");
        click(w, "NaujasElementasBtn");
        click(w, "SpeedButton8");
        QVERIFY(!w.isVisible());
        QVERIFY(AuthoringInstallation::tableJson(StoreTable::Theory).contains("Pakeista"));
    }
    QCOMPARE(answers.asked, QStringList{QStringLiteral("Ar jūs norite įrašyti meniu į diską ?")});
    QCOMPARE(answers.titles, QStringList{QStringLiteral("Dėmesio !")});
    QVERIFY(inst.menuFile().endsWith(
        encodeWindows1257("\tVeiksmažodis[00002]\r\nNaujas[00004]\r\nGamta[00003]\r\n")));
    QCOMPARE(AuthoringInstallation::menuIds(), (QList<int>{1, 2, 3, 4}));
    QVERIFY(inst.messages.isEmpty());
}

void MainWindowTest::noToTheCloseQuestionLeavesTheMenuFile()
{
    AuthoringInstallation inst;
    const QByteArray menu = inst.menuFile();
    QuestionAnswerer answers({false});
    {
        TMainForm w;
        letIn(w);
        child<QLineEdit>(w, "Edit1")->setText("Naujas");
        click(w, "NaujasElementasBtn");
        w.close();
    }
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(inst.menuFile(), menu);
    // The tables are written all the same: the new element's record exists, the menu file does not know it.
    QCOMPARE(AuthoringInstallation::menuIds(), (QList<int>{1, 2, 3, 4}));
}

void MainWindowTest::menuWriteThatFailsKeepsTheWindowOpen()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("Žodžiai"));
    click(w, "NaujasElementasBtn");
    // The menu file cannot be replaced (a folder has taken its name): the tree must not be lost.
    QVERIFY(QFile::remove(MenuFile));
    QVERIFY(QDir().mkdir(MenuFile));
    {
        QuestionAnswerer answers({true});
        QVERIFY(!w.close());
        QCOMPARE(answers.asked.size(), 1);
    }
    QVERIFY(w.isVisible());
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY(outlineTexts(w).contains(QStringLiteral("Žodžiai[00004]")));
    QuestionAnswerer no({false});
    QVERIFY(w.close());
}

// A menu file another user owns (mode 600) cannot be read: the tree is empty, and writing the menu would
// destroy the file. The teacher is told that and writes only by saying "Taip" to it.
void MainWindowTest::unreadableMenuFileIsReplacedOnlyWhenTheTeacherSaysSo()
{
    AuthoringInstallation inst;
    const QByteArray menu = inst.menuFile();
    QVERIFY(QFile(MenuFile).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // The superuser reads every file: the window is then started as another user, who may write the
    // installation but not read the menu file.
    const bool superuser = geteuid() == 0;
    if (superuser)
        for (const QString &folder : {InstallDir, InstallDir + QStringLiteral("Data")})
            QVERIFY(QFile(folder).setPermissions(QFileDevice::Permissions(0x7777)));
    if (superuser)
        QCOMPARE(seteuid(65534), 0);
    auto w = std::make_unique<TMainForm>();
    if (superuser)
        QCOMPARE(seteuid(0), 0);
    letIn(*w);
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY(outlineTexts(*w).isEmpty());
    child<QLineEdit>(*w, "Edit1")->setText(QStringLiteral("Naujas"));
    click(*w, "NaujasElementasBtn");
    {
        QuestionAnswerer answers({true, false});
        QVERIFY(!w->close());
        QCOMPARE(answers.asked.size(), 2);
        QVERIFY(answers.asked[1].startsWith(QStringLiteral("Meniu failo")));
        QVERIFY(answers.asked[1].contains(QStringLiteral("jo turinys dings")));
    }
    QVERIFY(w->isVisible());
    QCOMPARE(inst.menuFile(), menu);
    QuestionAnswerer yes({true, true});
    QVERIFY(w->close());
    QCOMPARE(inst.menuFile(), encodeWindows1257("Naujas[00004]\r\n"));
}

// Esc and the close box on the closing question keep the window and the tree; only "Ne" discards.
void MainWindowTest::closingQuestionPutAwayKeepsTheWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("close box") << "close";
}

void MainWindowTest::closingQuestionPutAwayKeepsTheWindow()
{
    QFETCH(QString, how);
    AuthoringInstallation inst;
    const QByteArray menu = inst.menuFile();
    TMainForm w;
    letIn(w);
    child<QLineEdit>(w, "Edit1")->setText("Naujas");
    click(w, "NaujasElementasBtn");
    QStringList asked;
    whenShown([&](QWidget *d) {
        auto *question = qobject_cast<TKlausDlg *>(d);
        QVERIFY(question);
        asked << question->message();
        if (how == "Esc")
            QTest::keyClick(question, Qt::Key_Escape);
        else
            question->close();
    });
    QVERIFY(!w.close());
    QCOMPARE(asked, QStringList{QStringLiteral("Ar jūs norite įrašyti meniu į diską ?")});
    QVERIFY(w.isVisible());
    QVERIFY(outlineTexts(w).contains(QStringLiteral("Naujas[00004]")));
    QCOMPARE(inst.menuFile(), menu);
    QuestionAnswerer yes({true});
    QVERIFY(w.close());
    QVERIFY(inst.menuFile().contains("Naujas[00004]"));
}

void MainWindowTest::damagedTableFileIsNeverOverwritten()
{
    AuthoringInstallation inst;
    const QByteArray damaged = "Tai ne lentelė, o tekstas, kurį dar galima atkurti.";
    writeFile(storeFilePath(StoreTable::Theory), damaged);
    QuestionAnswerer answers({false, true});
    {
        TMainForm w;
        QVERIFY(!w.startRefused());
        letIn(w);
        QCOMPARE(inst.messages.size(), 1);
        QVERIFY(inst.messages[0].text.contains(QStringLiteral("Teorija.cds")));
        w.MainNesiojTable.first();
        w.MainNesiojTable.edit();
        w.MainNesiojTable.setText("Uzduotis", "Pakeista");
        click(w, "SpeedButton2"); // all tables, then the question: "Ne"
        QCOMPARE(fileBytes(storeFilePath(StoreTable::Theory)), damaged);
        QVERIFY(AuthoringInstallation::tableJson(StoreTable::Movable).contains("Pakeista"));
        w.close(); // "Taip": the menu is written
    }
    QCOMPARE(fileBytes(storeFilePath(StoreTable::Theory)), damaged);
    QCOMPARE(answers.asked.size(), 2);
}

void MainWindowTest::missingTableFile_data()
{
    QTest::addColumn<bool>("create");
    QTest::newRow("created empty") << true;
    QTest::newRow("program ends") << false;
}

void MainWindowTest::missingTableFile()
{
    QFETCH(bool, create);
    AuthoringInstallation inst;
    QFile::remove(storeFilePath(StoreTable::Movable));
    const QList<QByteArray> before = AuthoringInstallation::storeBytes();
    QuestionAnswerer answers({create});
    {
        TMainForm w;
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY(answers.asked[0].contains(QStringLiteral("Data/Nesioj.cds")));
        QCOMPARE(w.startRefused(), !create);
        if (create) {
            QVERIFY(QFileInfo::exists(storeFilePath(StoreTable::Movable)));
            QVERIFY(w.MainNesiojTable.isOpen() && w.MainNesiojTable.isEmpty());
            QuestionAnswerer no({false});
            letIn(w);
            w.close();
        } else {
            QVERIFY(!w.FormShow()); // no password is asked
        }
    }
    if (!create) {
        QCOMPARE(AuthoringInstallation::storeBytes(), before);
        QVERIFY(!QFileInfo::exists(storeFilePath(StoreTable::Movable)));
    }
}

void MainWindowTest::missingMenuFileGivesAnEmptyTreeAndIsCreatedAtTheFirstWrite()
{
    AuthoringInstallation inst;
    QFile::remove(MenuFile);
    TMainForm w;
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY(inst.messages[0].text.contains(QStringLiteral("meniu.mnu")));
    QVERIFY(w.outline().isEmpty());
    letIn(w);
    child<QLineEdit>(w, "Edit1")->setText("Pirmas");
    click(w, "NaujasElementasBtn");
    QuestionAnswerer yes({true, false});
    click(w, "SpeedButton2");
    QCOMPARE(inst.menuFile(), QByteArray("Pirmas[00004]\r\n"));
    w.close();
}

void MainWindowTest::secondInstanceEndsWithoutWriting()
{
    AuthoringInstallation inst;
    TMainForm first;
    letIn(first);
    child<QLineEdit>(first, "Edit1")->setText("Pirmojo");
    click(first, "NaujasElementasBtn");
    const QList<QByteArray> before = AuthoringInstallation::storeBytes();
    {
        TMainForm second;
        QVERIFY(second.startRefused());
        QVERIFY(!second.FormShow());
    }
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY(inst.messages[0].text.contains(QStringLiteral("jau dirba kita programa")));
    QCOMPARE(AuthoringInstallation::storeBytes(), before);
    QuestionAnswerer no({false});
    first.close();
}

// A second Rimvela reads no file of an installation that another one holds: the first may be writing it.
void MainWindowTest::nothingIsReadBeforeTheInstallationIsLocked()
{
    AuthoringInstallation inst;
    QLockFile other(InstallDir + QStringLiteral("Data/.rimvela.lock"));
    QVERIFY(other.tryLock(0));
    const int watch = inotify_init1(IN_NONBLOCK);
    QVERIFY(watch >= 0);
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(InstallDir + QStringLiteral("Data")).constData(),
                              IN_OPEN) >= 0);
    {
        TMainForm second; // its reader, if any, has ended when it is destroyed
        QVERIFY(second.startRefused());
    }
    alignas(inotify_event) char events[4096];
    const ssize_t got = ::read(watch, events, sizeof events);
    ::close(watch);
    // No file of the store was opened; the lock file beside the tables was (to name its holder).
    QStringList opened;
    for (ssize_t at = 0; at < got;) {
        const auto *e = reinterpret_cast<const inotify_event *>(events + at);
        const QString name = e->len ? QString::fromLocal8Bit(e->name) : QString();
        if (!name.startsWith(QStringLiteral(".rimvela.lock")))
            opened << name;
        at += ssize_t(sizeof(inotify_event) + e->len);
    }
    QCOMPARE(opened, QStringList());
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY(inst.messages[0].text.contains(QStringLiteral("jau dirba kita programa")));
}

void MainWindowTest::folderThatCannotBeWrittenIsReportedOnce()
{
    if (geteuid() == 0)
        QSKIP("the superuser can write in any folder");
    AuthoringInstallation inst;
    const QString data = InstallDir + QStringLiteral("Data"); // where a writer keeps its lock
    QFile(data).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        TMainForm w;
        QVERIFY(w.startRefused());
    }
    QFile(data).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY(inst.messages[0].text.contains(QStringLiteral("Negaliu rašyti")));
}

// A full disk is not a missing permission: the message says which it is and what to do.
void MainWindowTest::fullDiskAtStartIsSaidSo()
{
    AuthoringInstallation inst;
    // The installation moved onto a small file system of its own, filled up.
    const QString folder = QDir::cleanPath(InstallDir);
    QTemporaryDir saved;
    QCOMPARE(QProcess::execute("cp", {"-a", folder + "/.", saved.path()}), 0);
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=512k", "tmpfs", folder}) != 0)
        QSKIP("no tmpfs can be mounted here (needs the superuser)");
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {folder}); });
    QCOMPARE(QProcess::execute("cp", {"-a", saved.path() + "/.", folder}), 0);
    QProcess::execute("dd", {"if=/dev/zero", "of=" + folder + "/uzpildas", "bs=4k"});
    {
        TMainForm w;
        QVERIFY(w.startRefused());
    }
    QCOMPARE(inst.messages.size(), 1);
    const QString text = inst.messages[0].text;
    QVERIFY2(text.contains(QStringLiteral("diske nebėra vietos")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("Atlaisvinkite vietos diske ir bandykite dar kartą.")),
             qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("leidimo")));
}

void MainWindowTest::storeToolSetsAHashedPassword()
{
    AuthoringInstallation inst;
    inst.setSettings("[Fonas]\r\nFono failas=Fonas3\r\n[Pasw]\r\nPasw=gonduvi\r\n");
    QProcess tool;
    tool.start(QStringLiteral(STORE_TOOL), {QStringLiteral("password"), InstallDir});
    QVERIFY(tool.waitForStarted());
    tool.write("Naujas slaptažodis\n");
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    const QByteArray settings = fileBytes(SettingsFile);
    QVERIFY(settings.startsWith("[Fonas]\r\nFono failas=Fonas3\r\n[Pasw]\r\nPasw=$argon2id$"));
    QVERIFY(!settings.contains("Naujas"));
    QVERIFY(!settings.contains("gonduvi"));
    for (const auto &[entered, accepted] : {std::pair{QStringLiteral("Naujas slaptažodis"), true},
                                            std::pair{QStringLiteral("gonduvi"), false}}) {
        TMainForm w;
        typePassword(entered);
        QCOMPARE(w.FormShow(), accepted);
        if (accepted) {
            QuestionAnswerer no({false});
            w.close();
        }
    }
}

void MainWindowTest::windowRegionsToolbarAndHints()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    QCOMPARE(w.windowTitle(), QStringLiteral("Rimvela"));
    QCOMPARE(w.size(), QSize(631, 454));
    QCOMPARE(child<QGroupBox>(w, "MenuGroup")->title(), QStringLiteral("Programos meniu"));
    QCOMPARE(child<QGroupBox>(w, "ElementGroup")->title(), QStringLiteral("Meniu elementas"));
    QCOMPARE(child<QGroupBox>(w, "ExerciseGroup")->title(),
             QStringLiteral("Pratimai, susieti su meniu elementu"));
    const QList<std::pair<const char *, QString>> buttons = {
        {"SpeedButton1", "Perskaityti meniu iš disko"},
        {"SpeedButton2", "Įrašyti meniu į diską"},
        {"IVirsuButton", "Pakelti sužadintą meniu elementą viena pozicija aukščiau"},
        {"IApaciaButton", "Nuleisti sužadintą meniu elementą viena pozicija žemyn"},
        {"TrintiButton", "Trinti sužadintą meniu elementą"},
        {"SpeedButton3", "Išplėsti katalogą"},
        {"SpeedButton4", "Sutraukti katalogą"},
        {"SpeedButton5", "Išplėsti visus katalogus"},
        {"SpeedButton6", "Sutraukti visus katalogus"},
        {"SpeedButton10", "Apie programą"},
        {"SpeedButton9", "Pagalba"},
        {"SpeedButton8", "Baigti Rimvela darbą"},
    };
    int lastX = -1;
    for (const auto &[name, hint] : buttons) {
        auto *b = child<QToolButton>(w, name);
        QCOMPARE(b->size(), QSize(25, 25));
        QVERIFY2(!b->icon().isNull(), name);
        QVERIFY2(b->x() > lastX, name); // left to right in this order
        lastX = b->x();
        QCOMPARE(b->toolTip(), hint);
        // The status line shows the hint of the control under the pointer.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), b->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(b, &enter);
        QCOMPARE(w.statusText(), hint);
    }
    QVERIFY(child<QToolButton>(w, "SpeedButton10")->x() > w.width() / 2); // at the right
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(child<QLineEdit>(w, "IdNm"), &enter);
    QCOMPARE(w.statusText(), QStringLiteral("Meniu elemento numeris"));
    QVERIFY(child<QLineEdit>(w, "IdNm")->isReadOnly());
    QuestionAnswerer no({false});
    w.close();
}

// The window opens at its classic size, which is also its smallest, with its regions where they always
// were; made larger or maximised, the tree and the exercise list take the room.
void MainWindowTest::windowCanBeMadeLarger()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    clickItem(w, "Daiktavardis[00001]");
    QCOMPARE(w.size(), QSize(631, 454));
    QCOMPARE(w.minimumSize(), QSize(631, 454));
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    auto *tree = child<QWidget>(w, "MeniuOutline");
    auto *list = child<QWidget>(w, "TestaiStrGrid");
    QCOMPARE(child<QGroupBox>(w, "MenuGroup")->geometry(), QRect(4, 39, 289, 388));
    // The element group is taller than at first by the hint and the two flags.
    QCOMPARE(child<QGroupBox>(w, "ElementGroup")->geometry(), QRect(297, 39, 330, 150));
    QCOMPARE(child<QWidget>(w, "ExerciseGroup")->geometry(), QRect(297, 193, 330, 234));
    const QSize treeBefore = tree->size(), listBefore = list->size();
    w.resize(1031, 754);
    // The 400 more pixels of width go to the two, about half each; all the height to both.
    QCOMPARE(tree->width() - treeBefore.width() + list->width() - listBefore.width(), 400);
    QVERIFY(tree->width() > treeBefore.width() + 150);
    QVERIFY(list->width() > listBefore.width() + 150);
    QCOMPARE(tree->height(), treeBefore.height() + 300);
    QCOMPARE(list->height(), listBefore.height() + 300);
    QCOMPARE(child<QWidget>(w, "ElementGroup")->height(), 150);
    w.resize(300, 200);
    QCOMPARE(w.size(), QSize(631, 454));
    QuestionAnswerer no({false});
    w.close();
}

void MainWindowTest::helpAndPopupMenu()
{
    AuthoringInstallation inst;
    QList<int> topics;
    setHelpRecorder([&](int topic) { topics << topic; });
    {
        TMainForm w;
        letIn(w);
        QTest::keyClick(&w, Qt::Key_F1);
        click(w, "SpeedButton9");
        QCOMPARE(topics, (QList<int>{8, 8})); // the teachers' topic; its links lead to the rest
        auto *popup = w.findChild<QMenu *>();
        QVERIFY(popup);
        QCOMPARE(popup->actions().size(), 4); // help, a separator, export and import
        QCOMPARE(popup->actions()[2]->text(), QStringLiteral("Eksportuoti..."));
        QCOMPARE(popup->actions()[3]->text(), QStringLiteral("Importuoti..."));
        QCOMPARE(popup->actions()[0]->text(), QStringLiteral("Pagalba"));
        QCOMPARE(popup->actions()[0]->shortcut(), QKeySequence(Qt::Key_F1));
        QuestionAnswerer no({false});
        w.close();
    }
    setHelpRecorder({});
}

void MainWindowTest::aboutBox()
{
    TAboutBox about;
    QCOMPARE(about.windowTitle(), QStringLiteral("Apie programą"));
    QCOMPARE(about.size(), QSize(362, 162));
    QCOMPARE(about.Version->text(), QStringLiteral("Tilvora"));
    QVERIFY(about.Version->font().bold());
    QCOMPARE(about.ProductName->text(), QStringLiteral("Rimvela"));
    QVERIFY(!about.Label1->text().isEmpty());
    QVERIFY(!about.AuthorLabel->text().isEmpty());
    QCOMPARE(about.Panel1->geometry(), QRect(4, 8, 354, 113));
    QCOMPARE(about.OKButton->geometry(), QRect(132, 130, 98, 27));
    QCOMPARE(about.OKButton->text(), QStringLiteral("&Gerai"));
    QVERIFY(!about.ProgramIcon->pixmap().isNull());
    QVERIFY(about.ProgramIcon->pixmap().width() <= 65 && about.ProgramIcon->pixmap().height() <= 57);
    whenShown([](QWidget *w) { QTest::keyClick(w, Qt::Key_Return); });
    QCOMPARE(about.exec(), int(QDialog::Accepted));
}

void MainWindowTest::questionDialog()
{
    TKlausDlg dialog;
    // Esc is not "Ne": it puts the question away (Dismissed), which a caller that can stay reads as "stay".
    for (const auto &[key, result] : {std::pair{Qt::Key_Return, int(QDialog::Accepted)},
                                      std::pair{Qt::Key_Escape, int(TKlausDlg::Dismissed)},
                                      std::pair{Qt::Key_N, int(QDialog::Rejected)}}) {
        whenShown([key](QWidget *w) {
            auto *d = static_cast<TKlausDlg *>(w);
            QCOMPARE(d->windowTitle(), QStringLiteral("Antraštė"));
            QCOMPARE(d->Teiginys->toPlainText(), QStringLiteral("Ar tikrai?"));
            QVERIFY(d->Teiginys->isReadOnly());
            QVERIFY(d->TaipBtn->x() < d->NeBtn->x());
            if (key == Qt::Key_N)
                QTest::mouseClick(d->NeBtn, Qt::LeftButton);
            else
                QTest::keyClick(d, key);
        });
        QCOMPARE(dialog.Ask(QStringLiteral("Ar tikrai?"), QStringLiteral("Antraštė")), result);
        QCOMPARE(dialog.result(), result); // the result stays in the dialog
    }
}

// Every button says what it does, the tree and the list have names, and no header is read out as a bare
// number.
void MainWindowTest::rimvelaSpeaksToAssistiveTechnology()
{
    AuthoringInstallation inst;
    saveStore(StoreTable::Menu,
              {{{"Id", 1}, {"Komandos", "00001          Teorijos langas\r\n"}}, {{"Id", 2}}, {{"Id", 3}}});
    TMainForm w;
    letIn(w);
    clickItem(w, "Daiktavardis[00001]");
    for (QAbstractButton *b : w.findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(&w))
            continue;
        const QString name = QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(b->objectName()));
    }
    QCOMPARE(
        QAccessible::queryAccessibleInterface(child<QWidget>(w, "MeniuOutline"))->text(QAccessible::Name),
        QStringLiteral("Programos meniu"));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(child<QWidget>(w, "TestaiStrGrid"));
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Pratimai, susieti su meniu elementu"));
    const QRegularExpression bareNumber(QStringLiteral("^\\s*\\d+\\s*$"));
    int headers = 0;
    for (QAccessibleInterface *tree :
         {list, QAccessible::queryAccessibleInterface(child<QWidget>(w, "MeniuOutline"))})
        for (int i = 0; i < tree->childCount(); ++i) {
            QAccessibleInterface *c = tree->child(i);
            if (c && (c->role() == QAccessible::RowHeader || c->role() == QAccessible::ColumnHeader)) {
                ++headers;
                QVERIFY2(!bareNumber.match(c->text(QAccessible::Name)).hasMatch(),
                         qPrintable(c->text(QAccessible::Name)));
            }
        }
    QVERIFY(headers > 0);
    QuestionAnswerer no({false});
    w.close();
}

namespace {
// Answers the next file dialog with a file, as a teacher who types its name and presses Enter.
void chooseFile(const QString &file)
{
    whenShown([file](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        QVERIFY(dialog);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(file);
        QTest::keyClick(name, Qt::Key_Return);
    });
}
} // namespace

// "Eksportuoti" writes the selected catalog with its exercises to a package; "Importuoti" adds a package
// at the top level (an element is selected), after a question that says what comes, and writes the tables
// and the menu file. A package that is refused changes nothing.
void MainWindowTest::coursePackagesOutAndIn()
{
    AuthoringInstallation inst;
    inst.addWebPlayer();
    const QString package = inst.path("kalba.zip");
    TMainForm w;
    letIn(w);
    clickItem(w, "Lietuvių kalba");
    chooseFile(package);
    click(w, "ExportButton");
    QCOMPARE(inst.messageTexts(), QStringList{"Eksportuota: 1 katalogas, 2 elementai, 1 pratimas."});
    inst.messages.clear();
    QVERIFY(fileBytes(package).contains("grotuvas/kursas.js")); // the web player went with it

    clickItem(w, "Gamta[00003]");
    QuestionAnswerer yes({true});
    chooseFile(package);
    click(w, "ImportButton");
    QCOMPARE(yes.asked,
             QStringList{"Bus pridėta meniu viršuje: 1 katalogas, 2 elementai, 1 pratimas. Tęsti?"});
    QCOMPARE(
        inst.messageTexts(),
        QStringList{"Importuota: 1 katalogas, 2 elementai, 1 pratimas. Lentelės ir meniu failas įrašyti."});
    inst.messages.clear();
    QCOMPARE(
        decodeWindows1257(inst.menuFile()),
        QStringLiteral("Lietuvių kalba\r\n\tDaiktavardis[00001]\r\n\tVeiksmažodis[00002]\r\nGamta[00003]\r\n"
                       "Lietuvių kalba\r\n\tDaiktavardis[00004]\r\n\tVeiksmažodis[00005]\r\n"));
    QCOMPARE(selectedText(w), QStringLiteral("Lietuvių kalba")); // the new part, selected
    QCOMPARE(AuthoringInstallation::menuIds(), (QList<int>{1, 2, 3, 4, 5}));
    Table theory(QStringLiteral("Teorija"));
    loadStoreTable(theory, StoreTable::Theory);
    QCOMPARE(theory.allRecords().size(), size_t(2)); // the one theory text, again, with Id 2

    const QList<QByteArray> before = AuthoringInstallation::storeBytes();
    writeFile(inst.path("blogas.zip"), "ne zip");
    chooseFile(inst.path("blogas.zip"));
    click(w, "ImportButton");
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY(inst.messageTexts().first().startsWith("Kurso paketo"));
    QCOMPARE(AuthoringInstallation::storeBytes(), before);
    QCOMPARE(yes.asked.size(), 1); // no question for a package that is refused
    QuestionAnswerer no({false});
    w.close();
}

// A menu file read only in part: an import would replace it, so the teacher is asked as for any menu
// write. "Ne" leaves every file and the tree as they were; "Taip" writes the import.
void MainWindowTest::importIntoAPartlyReadMenuFileAsksFirst()
{
    AuthoringInstallation inst;
    inst.addWebPlayer();
    inst.setMenuFile("Lietuvių kalba\r\n\tDaiktavardis[00001]\r\n\t\t\t\tPer giliai[00002]\r\nGamta[00003]\r\n");
    const QByteArray menu = inst.menuFile();
    TMainForm w;
    QCOMPARE(inst.messages.size(), 1); // the menu file read in part
    inst.messages.clear();
    letIn(w);
    const QString package = inst.path("kalba.zip");
    clickItem(w, "Lietuvių kalba");
    chooseFile(package);
    click(w, "ExportButton");
    QCOMPARE(inst.messageTexts(), QStringList{"Eksportuota: 1 katalogas, 1 elementas, 1 pratimas."});
    inst.messages.clear();

    const QList<QByteArray> before = AuthoringInstallation::storeBytes();
    const QStringList tree = outlineTexts(w);
    {
        QuestionAnswerer answers({true, false});
        chooseFile(package);
        click(w, "ImportButton");
        QCOMPARE(answers.asked.size(), 2);
        QVERIFY(answers.asked[1].startsWith("Meniu faile yra 2 eil., kurios nebuvo perskaitytos."));
    }
    QVERIFY(inst.messages.isEmpty());
    QCOMPARE(AuthoringInstallation::storeBytes(), before);
    QCOMPARE(inst.menuFile(), menu);
    QCOMPARE(outlineTexts(w), tree);

    QuestionAnswerer yes({true, true});
    chooseFile(package);
    click(w, "ImportButton");
    QCOMPARE(inst.messageTexts(),
             QStringList{"Importuota: 1 katalogas, 1 elementas, 1 pratimas. Lentelės ir meniu failas įrašyti."});
    QCOMPARE(decodeWindows1257(inst.menuFile()),
             QStringLiteral("Lietuvių kalba\r\n\tDaiktavardis[00001]\r\n\tLietuvių kalba\r\n"
                            "\t\tDaiktavardis[00004]\r\n"));
    QVERIFY(AuthoringInstallation::storeBytes() != before);
    QuestionAnswerer no({false});
    w.close();
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
