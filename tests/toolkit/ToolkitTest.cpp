/*
 * Checks the toolkit's pieces one at a time: random picking of files and sounds, reporting of
 * errors that leave an event handler, where message boxes stand, the help file's format, viewer
 * and F1 entry, the hover button, picture loading, PDF printing, window fonts and colour settings,
 * and Qt's own texts. Most tests build a TestInstallation, so the program's folder paths point
 * into a temporary folder and messages, sounds and random draws are recorded instead of shown or
 * played. main runs the tests inside a ReportingApplication instead of using QTEST_MAIN. Qt runs
 * the slots in the order they are declared.
 */
#include "FontChooser.h"
#include "Help.h"
#include "JetButton.h"
#include "Picture.h"
#include "QtTexts.h"
#include "TextPrinter.h"
#include "WidgetTestSupport.h"

#include <QAction>
#include <QLibrary>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

// Throws an AppError out of its event handler when it receives a QEvent::User event; every other
// event goes to QObject as usual.
class Thrower : public QObject
{
public:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw AppError(QStringLiteral("Negaliu atidaryti failo „x.bmp“."));
        return QObject::event(e);
    }
};

class ToolkitTest : public QObject
{
    Q_OBJECT
private slots:
    void pickRandomFileStepsThroughTheListingWithWrapAround();
    void playRandomSoundSkipsEmptyFolders();
    void soundBackendLoadsFromTheInstallationFolder();
    void errorEscapingAnEventHandlerIsReportedAndTheProgramGoesOn();
    void messageBoxesSitOverTheWindowInUse();
    void helpFileTopicsParagraphsAndLinks();
    void helpViewerFollowsLinksAndFallsBackToContents();
    void helpEntryOpensTheWindowsTopicWithF1();
    void missingHelpFileIsReported();
    void jetButtonShowsItsHoverPictureAndWhiteIsTransparent();
    void picturesThatCannotBeReadNameTheFile();
    void textPrinterWritesPagesToAPdf();
    void windowFontKeepsFaceSizeAndDropsStyle();
    void qtsOwnTextsAreLithuanian(); // last: the translations stay installed
};

void ToolkitTest::pickRandomFileStepsThroughTheListingWithWrapAround()
{
    TestInstallation inst;
    // EvaluationDir is expected to point at the Ivert folder of the scratch installation, so these
    // files land where PickRandomFile looks.
    for (const char *name : {"a.bmp", "B.BMP", "c.bmp", "zz.WAV"})
        writeFile(inst.path(QStringLiteral("Ivert/7/") + name), "x");
    QStringList chosen;
    // For *.bmp the listing holds a.bmp, B.BMP and c.bmp, so the match ignores case and leaves
    // zz.WAV out. The expected picks count the steps from the first file, modulo the number of
    // files: 1 gives B.BMP, 3 gives a.bmp and 4 gives B.BMP again.
    for (int steps = 1; steps <= 10; ++steps)
        chosen << PickRandomFile(EvaluationDir + "7/", "*.bmp", steps);
    QCOMPARE(chosen, (QStringList{"B.BMP", "c.bmp", "a.bmp", "B.BMP", "c.bmp", "a.bmp", "B.BMP", "c.bmp",
                                  "a.bmp", "B.BMP"}));
    QCOMPARE(PickRandomFile(EvaluationDir + "7/", "*.WAV", 5), QStringLiteral("zz.WAV"));
    // A folder with no files gives an empty string, not an error.
    QCOMPARE(PickRandomFile(EvaluationDir + "8/", "*.bmp", 1), QString());

    // With eleven files, 1 to 10 steps never reach the first one.
    for (int i = 0; i < 11; ++i)
        writeFile(inst.path(QStringLiteral("Testai/Apie/p%1.bmp").arg(i, 2, 10, QLatin1Char('0'))), "x");
    // With eleven files, steps 1 to 10 modulo 11 are 1 to 10 and never 0, which is p00.bmp's
    // place; the upper-case pattern also matches these lower-case names.
    for (int steps = 1; steps <= 10; ++steps)
        QVERIFY(PickRandomFile(AboutPicturesDir, "*.BMP", steps) != QStringLiteral("p00.bmp"));
}

void ToolkitTest::playRandomSoundSkipsEmptyFolders()
{
    TestInstallation inst;
    // Values queued for the scripted generator's draws. The first call below finds no files and
    // must play nothing.
    inst.random.values = {0, 4};
    playRandomSound(TheoryDir + "Garsai/");
    QVERIFY(inst.sound.played.isEmpty());
    writeFile(inst.path("Testai/Teorija/Garsai/a.wav"), "x");
    writeFile(inst.path("Testai/Teorija/Garsai/b.WAV"), "x");
    playRandomSound(TheoryDir + "Garsai/"); // k = 1 + 4 = 5: position 5 mod 2 = 1
    QCOMPARE(inst.sound.played, QStringList{TheoryDir + "Garsai/b.WAV"});
}

void ToolkitTest::soundBackendLoadsFromTheInstallationFolder()
{
    // Loads the sound module from the build's module folder, resolves its exported factory and
    // plays two files through the player it makes; the test passes if nothing fails or crashes.
    QLibrary module(QStringLiteral(SOUND_MODULE_DIR "tilvora-sound"));
    using Create = SoundPlayer *(*)();
    auto create = reinterpret_cast<Create>(module.resolve("tilvoraCreateSoundPlayer"));
    QVERIFY2(create, qPrintable(module.errorString()));
    std::unique_ptr<SoundPlayer> player(create());
    player->play(QStringLiteral(SOUND_MODULE_DIR "Ivert/10/garsas1.WAV")); // no audio device: no error
    player->play(QStringLiteral(SOUND_MODULE_DIR "Ivert/3/garsas1.WAV"));
    // Lets the event loop run for a moment while the player still exists, before it is destroyed.
    QTest::qWait(50);
}

void ToolkitTest::errorEscapingAnEventHandlerIsReportedAndTheProgramGoesOn()
{
    TestInstallation inst;
    Thrower thrower;
    QEvent event(QEvent::User);
    // The event is sent straight to the object. The test expects the thrown text to reach the
    // message recorder and the call to come back normally.
    QCoreApplication::sendEvent(&thrower, &event);
    QCOMPARE(inst.messageTexts(), QStringList{"Negaliu atidaryti failo „x.bmp“."});
    // runReported returns false when its function throws, and reports the error's text in the same
    // way.
    QVERIFY(!runReported(nullptr, [] { throw AppError(QStringLiteral("Antra klaida.")); }));
    QCOMPARE(inst.messageTexts().last(), QStringLiteral("Antra klaida."));
}

// A message about a window that is not shown yet (the refused password, before the main window appears)
// is centred on the screen, not on the hidden window's corner; one about a shown window is centred on it.
void ToolkitTest::messageBoxesSitOverTheWindowInUse()
{
    // Shows a message and returns where its box stood and which window it belonged to.
    const auto boxOf = [](QWidget *parent) {
        std::pair<QPoint, QWidget *> seen;
        // The zero timer set by whenShown fires inside showMessage's own event loop, so seen is
        // filled before showMessage returns; closing the box ends that loop.
        whenShown([&seen](QWidget *box) {
            seen = {box->frameGeometry().center(), box->parentWidget()};
            box->close();
        });
        showMessage(parent, QStringLiteral("Pranešimas"), QStringLiteral("Antraštė"));
        return seen;
    };
    QWidget hidden;
    // Given a geometry but never shown. The box is expected at the centre of the primary screen's
    // available area, within 8 pixels as a Manhattan distance, and with no parent widget.
    hidden.setGeometry(0, 0, 631, 454);
    const auto [alone, noOwner] = boxOf(&hidden);
    QVERIFY2((alone - QGuiApplication::primaryScreen()->availableGeometry().center()).manhattanLength() <= 8,
             qPrintable(QStringLiteral("%1,%2").arg(alone.x()).arg(alone.y())));
    QCOMPARE(noOwner, nullptr);

    QWidget shown;
    // A window that is shown. The box is expected over its frame centre and with this window as
    // its parent.
    shown.setGeometry(300, 200, 400, 300);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    const auto [over, owner] = boxOf(&shown);
    QVERIFY2((over - shown.frameGeometry().center()).manhattanLength() <= 8,
             qPrintable(QStringLiteral("%1,%2").arg(over.x()).arg(over.y())));
    QCOMPARE(owner, &shown);
}

void ToolkitTest::helpFileTopicsParagraphsAndLinks()
{
    // The expectations below spell out the format: lines starting with ';' are skipped, text
    // before the first topic is dropped, '=N title' opens topic N with a trimmed title, a blank
    // line ends a paragraph, following lines are joined with a space, and '{N|text}' links to
    // topic N. The second '=5' topic does not replace the first one.
    const HelpFile help = parseHelpFile(QStringLiteral(
        "; komentaras\r\nprieš temas\r\n=1 Turinys\r\nPirma eilutė\r\nantra eilutė\r\n\r\n"
        "- {5|Teorija}\r\n- Antras\r\npunktas\r\nPo sąrašo\r\n=5  Teorijos langas \r\nTekstas\r\n"
        "=5 Kartojasi\r\nx\r\n"));
    QCOMPARE(help.keys(), (QList<int>{1, 5}));
    QCOMPARE(help[1].title, QStringLiteral("Turinys"));
    // Every "- " line is an item of its own; a line after one without "- " goes on with it.
    QCOMPARE(help[1].paragraphs,
             (QStringList{"Pirma eilutė antra eilutė", "- {5|Teorija}", "- Antras punktas Po sąrašo"}));
    QCOMPARE(help[5].title, QStringLiteral("Teorijos langas"));
    QCOMPARE(help[5].paragraphs, QStringList{"Tekstas"});
    QVERIFY(helpTopicHtml(help[1]).contains(
        "<p>Pirma eilutė antra eilutė</p><ul><li><a href='topic:5'>Teorija</a></li><li>Antras punktas Po "
        "sąrašo</li></ul>"));
    // A file without any topic line is refused with an AppError.
    QVERIFY_THROWS_EXCEPTION(AppError, parseHelpFile(QStringLiteral("be temų\r\n")));
}

void ToolkitTest::helpViewerFollowsLinksAndFallsBackToContents()
{
    // Lines end with a bare newline here, which the parser accepts as well.
    const HelpFile help = parseHelpFile(
        QStringLiteral("=1 Turinys\nŽr. {7|paprastą pratimą}\n=7 Paprastas pratimas\nKlausimai\n"));
    HelpViewer viewer(help);
    // Topic 42 does not exist, so the viewer shows topic 1, the contents; the link appears as its
    // text alone.
    viewer.showTopic(42);
    QCOMPARE(viewer.currentTopic(), 1);
    QVERIFY(viewer.shownText().contains(QStringLiteral("Žr. paprastą pratimą")));
    viewer.showTopic(7);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Pagalba – Paprastas pratimas"));
    QVERIFY(viewer.shownText().contains(QStringLiteral("Klausimai")));
}

void ToolkitTest::helpEntryOpensTheWindowsTopicWithF1()
{
    QList<int> topics;
    // Help requests go to this recorder instead of opening the viewer. It is reset at the end so
    // later tests open help normally.
    setHelpRecorder([&](int t) { topics << t; });
    QWidget window;
    QAction *entry = addHelpEntry(&window, 7);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(entry->text(), QStringLiteral("Pagalba"));
    // The entry also shows on the window's right-click menu.
    QCOMPARE(window.contextMenuPolicy(), Qt::ActionsContextMenu);
    QTest::keyClick(&window, Qt::Key_F1);
    QCOMPARE(topics, QList<int>{7});
    setHelpRecorder({});
}

void ToolkitTest::missingHelpFileIsReported()
{
    TestInstallation inst;
    // The help file path points into the empty scratch installation. Opening help must then report
    // exactly one message that names the file.
    setHelpFilePath(inst.path("Pagalba/pagalba.hlp"));
    openHelp(nullptr, 5);
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY(inst.messages[0].text.contains("pagalba.hlp"));
}

void ToolkitTest::jetButtonShowsItsHoverPictureAndWhiteIsTransparent()
{
    // Both pictures have a white first column. The rest is blue in the normal picture and red in
    // the hover one, on a green parent.
    QImage normal(20, 20, QImage::Format_RGB32), hover(20, 20, QImage::Format_RGB32);
    normal.fill(Qt::blue);
    hover.fill(Qt::red);
    for (int y = 0; y < 20; ++y) {
        normal.setPixel(0, y, qRgb(255, 255, 255));
        hover.setPixel(0, y, qRgb(255, 255, 255));
    }
    QWidget parent;
    parent.setAutoFillBackground(true);
    QPalette p = parent.palette();
    p.setColor(QPalette::Window, Qt::green);
    parent.setPalette(p);
    parent.resize(40, 40);
    TJetButton button(&parent);
    button.setPictures(QPixmap::fromImage(normal), QPixmap::fromImage(hover));
    // The button takes the size of its pictures.
    QCOMPARE(button.size(), QSize(20, 20));
    int clicks = 0;
    connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QEvent leave(QEvent::Leave);
    // Leave and enter events are sent directly, so the result does not depend on where the real
    // mouse pointer is.
    QCoreApplication::sendEvent(&button, &leave);
    QVERIFY(!button.isHot());
    QImage shot = parent.grab().toImage();
    QCOMPARE(QColor(shot.pixel(10, 10)), QColor(Qt::blue));
    QCOMPARE(QColor(shot.pixel(0, 10)), QColor(Qt::green)); // white shows what lies behind
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &enter);
    QVERIFY(button.isHot());
    shot = parent.grab().toImage();
    QCOMPARE(QColor(shot.pixel(10, 10)), QColor(Qt::red));
    // One click at the centre must emit clicked exactly once.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks, 1);
}

void ToolkitTest::picturesThatCannotBeReadNameTheFile()
{
    TestInstallation inst;
    // A file that exists but is not a picture must fail with a message naming it. A file that does
    // not exist must fail as well.
    writeFile(inst.path("Testai/Fonas9.bmp"), "not a picture");
    QVERIFY_THROWS_EXCEPTION(AppError, loadPicture(inst.path("Testai/Fonas8.bmp")));
    try {
        loadPicture(inst.path("Testai/Fonas9.bmp"));
        QFAIL("no error");
    } catch (const AppError &e) {
        QVERIFY(e.message().contains("Fonas9.bmp"));
    }
    writePicture(inst.path("IVERT/3/a.BMP"), QSize(3, 2), Qt::red);
    // Written as IVERT/3/a.BMP and read as EvaluationDir + '3/A.bmp': the lookup must ignore case
    // in both folder and file names. This matters on file systems that are case-sensitive.
    QCOMPARE(loadPicture(EvaluationDir + "3/A.bmp").size(), QSize(3, 2)); // found ignoring case
}

void ToolkitTest::textPrinterWritesPagesToAPdf()
{
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/teorija.pdf";
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        TextPrinter out(printer);
        for (int i = 0; i < 150; ++i)
            out.writeLine(QStringLiteral("Eilutė %1: daiktavardis, veiksmažodis.").arg(i));
    }
    const QByteArray bytes = fileBytes(pdf);
    QVERIFY(bytes.startsWith("%PDF"));
    // Each page object carries '/Type /Page' followed by a newline, a space or '>', so the page
    // tree's '/Type /Pages' is not counted.
    QVERIFY2(bytes.count("/Type /Page\n") + bytes.count("/Type /Page ") + bytes.count("/Type /Page>") >= 2,
             "150 lines take more than one page");
}

void ToolkitTest::windowFontKeepsFaceSizeAndDropsStyle()
{
    QFont base(QStringLiteral("DejaVu Sans"), 9);
    base.setBold(true);
    // An empty face keeps the base font's family. The size 14 is taken and the base font's bold is
    // dropped.
    const QFont f = windowFont({QString(), 14, 255}, base);
    QCOMPARE(f.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(f.pointSize(), 14);
    QVERIFY(!f.bold());
    QCOMPARE(windowFont({QStringLiteral("DejaVu Serif"), 12, 0}, base).family(),
             QStringLiteral("DejaVu Serif"));
    // Colour settings keep red in the low byte and blue in the high byte: 0x0000FF is red, and
    // pure blue becomes 0xFF0000.
    QCOMPARE(colorFromSetting(0x0000FF), QColor(Qt::red));
    QCOMPARE(settingFromColor(QColor(0, 0, 255)), 0xFF0000);
}

int main(int argc, char *argv[])
{
    // The program's own application class is used instead of a plain one, so events in these
    // tests, the Thrower's among them, are dispatched as they are in the program.
    ReportingApplication app(argc, argv);
    ToolkitTest test;
    return QTest::qExec(&test, argc, argv);
}

void ToolkitTest::qtsOwnTextsAreLithuanian()
{
    // Installs the translations into the running application for the rest of the process.
    installQtTranslations(*qApp);
    QMessageBox box(QMessageBox::Question, "Klausimas", "?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("Gerai"));
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Taip"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Ne"));
    // A one-line field's menu from Debian's file, a multi-line field's from ours.
    QLineEdit line;
    std::unique_ptr<QMenu> lineMenu(line.createStandardContextMenu());
    QPlainTextEdit memo;
    std::unique_ptr<QMenu> memoMenu(memo.createStandardContextMenu());
    for (QMenu *menu : {lineMenu.get(), memoMenu.get()}) {
        QStringList texts;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                texts << a->text().section('\t', 0, 0);
        QVERIFY2(!texts.contains("&Undo") && !texts.contains("&Paste") && !texts.contains("Select All"),
                 qPrintable(texts.join(", ")));
    }
    // The first entry of the multi-line field's menu, its undo action, must carry the translated
    // text.
    QCOMPARE(memoMenu->actions().first()->text().section('\t', 0, 0), QStringLiteral("&Atšaukti"));
}

#include "ToolkitTest.moc"
