/*
 * Checks the player's smaller windows against a scratch installation: the evaluation window
 * (caption, size, which sound and picture are drawn), the settings dialog (defaults, font choice,
 * a write that fails, cancel, bytes it cannot decode), and the About window (picture choice, keys,
 * missing pictures, accessible names). Each test builds a PlayerInstallation whose path() places
 * files, whose messages and sound.played record what the player said and played, and whose
 * random.values feed the random draws in order. Tests that replace the font chooser with
 * setFontChooser set it back to empty afterwards, so later tests do not inherit the stub.
 */
#include "Apiedlg.h"
#include "FontChooser.h"
#include "Ivert.h"
#include "PlayerFixture.h"
#include "Prognust.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

class DialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void gradeCaptionAndWindowSize_data();
    void gradeCaptionAndWindowSize();
    void gradeSoundAndPictureAreDrawnInThatOrder();
    void gradeFolderWithoutPicturesIsAnError();
    void evaluationWindowShowsThePictureCentredAndIgnoresKeys();

    void settingsDialogWithoutAFileShowsDefaultsAndConfirmWritesThem();
    void chosenFontKeepsFaceSizeAndColourOnly();
    void settingsThatCannotBeWrittenAreSaidSo();
    void cancelWritesNothing();
    void unknownBackgroundNameIsKept();
    void sizeThatIsNotANumberIsReported();
    void settingsWithUndefinedBytesSaveAndTheDialogIsCentred();

    void aboutPictureChoice();
    void aboutClosesWithEscOnly();
    void aboutWithoutPicturesIsAnError();
    void evaluationAndAboutHaveSpokenNames();
};

// ---- evaluation ---------------------------------------------------------------------------------

void DialogsTest::gradeCaptionAndWindowSize_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    // Every grade has its own caption and client size; only grade 10 ends in "balų" rather than
    // "balai", so its row checks that other ending.
    QTest::newRow("3") << 3 << "BLOGAI.   Įvertinimas - 3 balai." << QSize(393, 443);
    QTest::newRow("4") << 4 << "SILPNAI.   Įvertinimas - 4 balai." << QSize(450, 335);
    QTest::newRow("5") << 5 << "VISAI PATENKINAMAI.   Įvertinimas - 5 balai." << QSize(354, 440);
    QTest::newRow("6") << 6 << "PATENKINAMAI.   Įvertinimas - 6 balai." << QSize(448, 310);
    QTest::newRow("7") << 7 << "VISAI GERAI.   Įvertinimas - 7 balai." << QSize(404, 419);
    QTest::newRow("8") << 8 << "GERAI!   Įvertinimas - 8 balai." << QSize(346, 449);
    QTest::newRow("9") << 9 << "LABAI GERAI!   Įvertinimas - 9 balai." << QSize(486, 316);
    QTest::newRow("10") << 10 << "PUIKU!   Įvertinimas - 10 balų." << QSize(512, 404);
}

void DialogsTest::gradeCaptionAndWindowSize()
{
    QFETCH(int, grade);
    PlayerInstallation inst;
    writePicture(inst.path(QStringLiteral("Ivert/%1/a.bmp").arg(grade)), QSize(100, 80), Qt::yellow);
    QTest::qWait(0);
    // ShowGrade is expected to block in a modal window; this zero timer fires inside that loop and
    // closes the window, so the test goes on to read the title and size.
    QTimer::singleShot(0, [] {
        QWidget *w = QApplication::activeModalWidget();
        QVERIFY(w);
        w->close();
    });
    TIvertinimoForma form;
    form.ShowGrade(inst.path(QStringLiteral("Ivert/%1/a.bmp").arg(grade)), gradeCaption(grade), grade);
    QTEST(form.windowTitle(), "caption");
    QTEST(form.size(), "size"); // the picture area; frame and title bar come from the window system
}

void DialogsTest::gradeSoundAndPictureAreDrawnInThatOrder()
{
    PlayerInstallation inst;
    for (const char *name : {"a.bmp", "b.bmp", "c.bmp"})
        writePicture(inst.path(QStringLiteral("Ivert/8/") + name), QSize(10, 10), Qt::yellow);
    // One sound has an upper-case extension and one a lower-case one, and both count, so the sound
    // is drawn from two files.
    for (const char *name : {"1.WAV", "2.wav"})
        writeFile(inst.path(QStringLiteral("Ivert/8/") + name), "RIFF");
    inst.random.values = {2, 4}; // the sound takes 1 + 2 steps, the picture 1 + 4
    // The first value drawn goes to the sound and the second to the picture, so the order of these
    // two calls matters.
    PlayGradeSound(8);
    QCOMPARE(inst.sound.played, QStringList{EvaluationDir + "8/2.wav"}); // 3 mod 2 = 1
    QCOMPARE(pickEvaluationPicture(8), EvaluationDir + "8/c.bmp");       // 5 mod 3 = 2
    QCOMPARE(inst.random.draws, 2);

    PlayGradeSound(9); // no folder: nothing played, nothing said
    QCOMPARE(inst.sound.played.size(), 1);
    QVERIFY(inst.messages.isEmpty());
}

void DialogsTest::gradeFolderWithoutPicturesIsAnError()
{
    PlayerInstallation inst;
    writeFile(inst.path("Ivert/5/garsas.WAV"), "RIFF");
    // The folder has a sound but no picture, so ShowEvaluation throws; afterwards no top-level
    // window may be left visible.
    QVERIFY_THROWS_EXCEPTION(AppError, ShowEvaluation(5));
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!w->isVisible());
}

void DialogsTest::evaluationWindowShowsThePictureCentredAndIgnoresKeys()
{
    PlayerInstallation inst;
    writePicture(inst.path("Ivert/10/a.bmp"), QSize(100, 80), QColor(255, 0, 255));
    TIvertinimoForma form;
    form.prepare(inst.path("Ivert/10/a.bmp"), gradeCaption(10), 10);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage shot = form.grab().toImage();
    // The 100 x 80 picture sits in the middle of grade 10's 512 x 404 area, so its centre pixel is
    // magenta and a corner pixel is the white background.
    QCOMPARE(QColor(shot.pixel(256, 202)), QColor(255, 0, 255)); // centre of 512 x 404
    QCOMPARE(QColor(shot.pixel(5, 5)), QColor(Qt::white));
    // Esc does not close the evaluation window, and the window stays on top of the others.
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
}

// ---- settings dialog ----------------------------------------------------------------------------

void DialogsTest::settingsDialogWithoutAFileShowsDefaultsAndConfirmWritesThem()
{
    PlayerInstallation inst;
    TProgNustForm dialog;
    // The four font rows follow the order of the sections in the written file: 0 is theory, 1 is
    // the movable-word test, 2 is underline and 3 is the simple test.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(dialog.row(i).face->text(), QString());
        QCOMPARE(dialog.row(i).size->text(), QStringLiteral("10"));
    }
    // Background button i is saved as "Fonas" followed by i + 1, so the default button 0 writes
    // Fonas1 and button 3 writes Fonas4.
    QVERIFY(dialog.backgroundButton(0)->isChecked());
    QCOMPARE(dialog.backgroundButton(2)->text(), QStringLiteral("Trečias piešinys"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Sections end with CRLF and are separated by a blank line; with no file to read, the face is
    // empty, the size is 10 and the colour is 0.
    const QByteArray expected =
        "[Teorijos langas]\r\nSriftName=\r\nSriftSize=10\r\nSriftColor=0\r\n\r\n"
        "[Testas su nesiojamais zodziais]\r\nSriftName=\r\nSriftSize=10\r\nSriftColor=0\r\n\r\n"
        "[Pabraukiami zodziai]\r\nSriftName=\r\nSriftSize=10\r\nSriftColor=0\r\n\r\n"
        "[Paprastas testas]\r\nSriftName=\r\nSriftSize=10\r\nSriftColor=0\r\n\r\n"
        "[Fonas]\r\nFono failas=Fonas1\r\n";
    QCOMPARE(fileBytes(SettingsFile), expected);
    // Every exercise window now reads size 10, not its own default.
    const Settings settings(SettingsFile);
    QCOMPARE(readFontSettings(settings, FontKind::Theory).size, 10);
    QCOMPARE(readFontSettings(settings, FontKind::Underline).size, 10);
}

void DialogsTest::chosenFontKeepsFaceSizeAndColourOnly()
{
    PlayerInstallation inst;
    FontChoice offered;
    // The stub records the choice it was offered and returns a face, size and colour with all four
    // flags set; only the face, size and colour may reach the file.
    setFontChooser([&](FontChoice &c) {
        offered = c;
        c = {QStringLiteral("DejaVu Serif"), 16, 0x0000FF, true, true, true, true};
        return true;
    });
    TProgNustForm dialog;
    QTest::mouseClick(dialog.row(2).change, Qt::LeftButton);
    // With no settings file, the chooser is offered the default size 10.
    QCOMPARE(offered.size, 10);
    QCOMPARE(dialog.row(2).face->text(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(dialog.row(2).size->text(), QStringLiteral("16"));
    // The background buttons are on another tab page, and clicking there still counts: button 3 is
    // saved as Fonas4.
    dialog.backgroundButton(3)->click(); // on the other tab page
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    setFontChooser({});
    const Settings settings(SettingsFile);
    const FontSettings font = readFontSettings(settings, FontKind::Underline);
    QCOMPARE(font.face, QStringLiteral("DejaVu Serif"));
    QCOMPARE(font.size, 16);
    // The colour 0x0000FF is read back as the integer 255.
    QCOMPARE(font.color, 255);
    QCOMPARE(settings.readString("Fonas", "Fono failas", ""), QStringLiteral("Fonas4"));
    QVERIFY(!fileBytes(SettingsFile).contains("Underline"));
    // Only row 2 changed; the theory row still has an empty face.
    QCOMPARE(readFontSettings(settings, FontKind::Theory).face, QString());
}

// A pupil who may not write the settings file (a school's shared installation, where only teachers
// write): "Gerai" says why the settings were not kept, the dialog stays for "Atšaukti", nothing else
// changes.
void DialogsTest::settingsThatCannotBeWrittenAreSaidSo()
{
    PlayerInstallation inst;
    // The settings file is a link into a folder this user cannot write (one that is not there stands
    // for it, also for the superuser).
    QVERIFY(QFile::link(QDir::tempPath() + "/nera-tokio-aplanko-tilvora/TILVORA.INI", SettingsFile));
    TProgNustForm dialog;
    QCOMPARE(dialog.row(0).size->text(), QStringLiteral("10")); // the defaults: nothing to read yet
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    // One message names the file, the dialog is not accepted, and the link is still a link, so
    // nothing replaced it.
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY2(inst.messages[0].text.contains("TILVORA.INI"), qPrintable(inst.messages[0].text));
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    QVERIFY(QFileInfo(SettingsFile).isSymLink());
}

void DialogsTest::cancelWritesNothing()
{
    PlayerInstallation inst;
    // The file holds only a size for the simple test, so row 3 shows 12; the chooser would change
    // it to 20, but cancelling must leave the bytes as they were.
    const QByteArray before = "[Paprastas testas]\r\nSriftSize=12\r\n";
    writeFile(SettingsFile, before);
    setFontChooser([](FontChoice &c) {
        c.size = 20;
        return true;
    });
    TProgNustForm dialog;
    QCOMPARE(dialog.row(3).size->text(), QStringLiteral("12"));
    QTest::mouseClick(dialog.row(3).change, Qt::LeftButton);
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    setFontChooser({});
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(fileBytes(SettingsFile), before);
}

void DialogsTest::unknownBackgroundNameIsKept()
{
    PlayerInstallation inst;
    // "Jura" is none of the five background names, so no button is checked, and "Gerai" writes the
    // name back unchanged.
    writeFile(SettingsFile, "[Fonas]\r\nFono failas=Jura\r\n");
    TProgNustForm dialog;
    for (int i = 0; i < 5; ++i)
        QVERIFY(!dialog.backgroundButton(i)->isChecked());
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(Settings(SettingsFile).readString("Fonas", "Fono failas", ""), QStringLiteral("Jura"));
}

void DialogsTest::sizeThatIsNotANumberIsReported()
{
    PlayerInstallation inst;
    // A size that is not a number is reported as soon as the font is to be changed; the chooser is
    // never opened and the field keeps the text.
    writeFile(SettingsFile, "[Teorijos langas]\r\nSriftSize=didelis\r\n");
    bool asked = false;
    setFontChooser([&](FontChoice &) { return asked = true; });
    TProgNustForm dialog;
    QTest::mouseClick(dialog.row(0).change, Qt::LeftButton);
    setFontChooser({});
    QVERIFY(!asked);
    QCOMPARE(inst.messageTexts(), QStringList{"„didelis“ nėra sveikasis skaičius."});
    QCOMPARE(dialog.row(0).size->text(), QStringLiteral("didelis"));
}

void DialogsTest::settingsWithUndefinedBytesSaveAndTheDialogIsCentred()
{
    // 0xA1 and 0xA5 have no character in Windows-1257; the values holding them are written back as they
    // were, and "Gerai" saves.
    PlayerInstallation inst;
    writeFile(SettingsFile, "[Teorijos langas]\r\nSriftName=Ar\xa1ial\r\n[Fonas]\r\nFono failas=Fonas2\xa5\r\n");
    TProgNustForm dialog;
    const QRect area = dialog.screen()->availableGeometry();
    // The dialog's centre must lie within 2 pixels (Manhattan distance) of the centre of the
    // screen's available area.
    QVERIFY((dialog.geometry().center() - area.center()).manhattanLength() <= 2);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(inst.messageTexts(), QStringList());
    const QByteArray saved = fileBytes(SettingsFile);
    // The bytes that cannot be decoded come back as they were, and the size missing from the file
    // is written with its default, 10.
    QVERIFY2(saved.startsWith("[Teorijos langas]\r\nSriftName=Ar\xa1ial\r\nSriftSize=10\r\n"), saved.constData());
    QVERIFY(saved.contains("Fono failas=Fonas2\xa5\r\n"));
}

// ---- About --------------------------------------------------------------------------------------

void DialogsTest::aboutPictureChoice()
{
    PlayerInstallation inst;
    for (const char *name : {"a.bmp", "b.BMP", "c.bmp", "d.bmp"})
        writePicture(inst.path(QStringLiteral("Testai/Apie/") + name), QSize(600, 600), Qt::cyan);
    QStringList chosen;
    // A drawn value v picks picture v mod 4 from a, b.BMP, c, d, so 4 gives a.bmp again and 9
    // gives b.BMP; the upper-case extension is counted too.
    for (int steps = 0; steps <= 9; ++steps) {
        inst.random.values = {steps};
        TApie about;
        about.loadRandomPicture();
        chosen << QFileInfo(about.pictureFile()).fileName();
    }
    QCOMPARE(chosen, (QStringList{"a.bmp", "b.BMP", "c.bmp", "d.bmp", "a.bmp", "b.BMP", "c.bmp", "d.bmp",
                                  "a.bmp", "b.BMP"}));
}

void DialogsTest::aboutClosesWithEscOnly()
{
    PlayerInstallation inst;
    writePicture(inst.path("Testai/Apie/a.bmp"), QSize(600, 600), Qt::cyan);
    TApie about;
    about.loadRandomPicture();
    QCOMPARE(about.windowTitle(), QStringLiteral("Apie"));
    // The window keeps its fixed 520 x 515 size although the picture is 600 x 600.
    QCOMPARE(about.size(), QSize(520, 515));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Neither Return nor a letter closes About; only Esc does.
    QTest::keyClick(&about, Qt::Key_Return);
    QTest::keyClick(&about, Qt::Key_A);
    QVERIFY(about.isVisible());
    QTest::keyClick(&about, Qt::Key_Escape);
    QVERIFY(!about.isVisible());
}

void DialogsTest::aboutWithoutPicturesIsAnError()
{
    PlayerInstallation inst;
    TApie about;
    // With no Testai/Apie pictures, ShowRandomPicture throws and the window is never shown.
    QVERIFY_THROWS_EXCEPTION(AppError, about.ShowRandomPicture());
    QVERIFY(!about.isVisible());
}

void DialogsTest::evaluationAndAboutHaveSpokenNames()
{
    PlayerInstallation inst;
    writePicture(inst.path("Ivert/8/a.bmp"), QSize(100, 80), Qt::yellow);
    writePicture(inst.path("Testai/Apie/a.bmp"), QSize(100, 80), Qt::cyan);
    TIvertinimoForma form;
    form.prepare(inst.path("Ivert/8/a.bmp"), gradeCaption(8), 8);
    QAccessibleInterface *evaluation = QAccessible::queryAccessibleInterface(&form);
    // The evaluation window's spoken name is its caption; because Esc is ignored there, its
    // description names Alt+F4, while About's description names Esc.
    QCOMPARE(evaluation->text(QAccessible::Name), QStringLiteral("GERAI!   Įvertinimas - 8 balai."));
    QVERIFY(evaluation->text(QAccessible::Description).contains(QStringLiteral("Alt+F4")));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(const_cast<QLabel *>(form.picture()))->text(QAccessible::Name),
        QStringLiteral("Įvertinimo piešinys"));
    TApie about;
    about.loadRandomPicture();
    QAccessibleInterface *aboutWindow = QAccessible::queryAccessibleInterface(&about);
    QCOMPARE(aboutWindow->text(QAccessible::Name), QStringLiteral("Apie"));
    QVERIFY(aboutWindow->text(QAccessible::Description).contains(QStringLiteral("Esc")));
}

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
