/*
 * Drives the theory window TTeorijosForma and the word-marking window
 * TTestoSuIsbrPabrZodziaisForma through Qt Test. Each test builds a fresh TextInstallation first,
 * because the windows read its pictures, sound files, store records and settings file when they
 * are built or prepared. A test either calls prepare and shows the window itself, or calls
 * Execute, which returns only once the window has closed. In that case the keys, clicks and
 * closing are done in a callback registered with whenShown. Sounds are checked through the paths
 * recorded in inst.sound.played, and the choice among sound files is steered by values queued in
 * inst.random.values.
 */
#include "JetButton.h"
#include "Pabrform.h"
#include "Store.h"
#include "StoreFixture.h"
#include "Table.h"
#include "Teorform.h"
#include "TextPrinter.h"
#include "WidgetTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

namespace {

// A heading word wrapped in @ and #, then 60 paragraphs joined by CRLF: enough that the book needs
// more than one spread and shows its next arrow.
QString longTheory()
{
    QString text = QStringLiteral("Antraštė apie @daiktavardį#");
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("\r\nTai pastraipa numeris %1 apie žodžius ir jų linksnius.").arg(i);
    return text;
}

class TextInstallation : public TestInstallation
{
public:
    // Theory record 1 holds the long text and record 2 a short one. Underline record 1 has two
    // @-marked words. Record 2 has no heading, no marks, no window size and an empty PabrIsbr.
    // Record 3 repeats an @-marked word 60 times in a small window.
    TextInstallation()
    {
        writePicture(TheoryDir + "Piesin/knyga.bmp", QSize(705, 505), Qt::white);
        // Every sound folder gets 1.WAV to 3.WAV, the files a window chooses among when it plays a
        // sound.
        for (const char *name : {"1.WAV", "2.WAV", "3.WAV"}) {
            writeFile(TheoryDir + "Garsai/" + name, "RIFF");
            writeFile(UnderlineDir + "Garsai/BRAUK/" + name, "RIFF");
            writeFile(UnderlineDir + "Garsai/TRINT/" + name, "RIFF");
        }
        saveStore(StoreTable::Theory,
                  {{{"Id", 1}, {"Teorija", longTheory()}}, {{"Id", 2}, {"Teorija", "Trumpa\r\nTeorija."}}});
        saveStore(
            StoreTable::Underline,
            {{{"Id", 1},
              {"Caption", "Testas"},
              {"Antraste", "Pabrauk daiktavardžius"},
              {"Tekstas", "@Katė miega ant @kilimo. Šuo loja."},
              {"PabrIsbr", "Pabraukiami"},
              {"Lango ilgis", 500},
              {"Lango aukstis", 300}},
             {{"Id", 2}, {"Caption", "Mano pratimas"}, {"Tekstas", "Žodžiai be žymių."}, {"PabrIsbr", ""}},
             {{"Id", 3},
              {"Caption", "Ilgas"},
              {"Antraste", "Išbrauk"},
              {"PabrIsbr", "Išbraukiami"},
              {"Tekstas", QString("@žodis kitas ").repeated(60)},
              {"Lango ilgis", 300},
              {"Lango aukstis", 260}}});
    }
};

// Counts pixels whose QColor equals the given one exactly; a shade that differs in any channel is
// not counted.
int countColour(const QImage &image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)) == colour;
    return n;
}

} // namespace

class TextWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void theoryWithoutRecordShowsNothing();
    void theoryWithoutBookPictureIsAnError();
    void arrowsTurnPagesWithASoundOnEveryClick();
    void theoryFontComesFromTheSettingsFileEachRun();
    void theoryPrintsTheWholeTextWithoutMarkup();
    void theoryClosesWithEscAndExecuteReturnsTrue();

    void underlineWithoutRecordCountsNothing();
    void clicksMarkAndUnmarkWithTheirSounds();
    void pointerBecomesAnUpArrowOverMarkableWords();
    void captionsHeadingAndMarkKind();
    void nextPagesThenFinishAndTheScore();
    void tooSmallWindowOpensAtTheFormsSize();
    void closingByTheWindowManagerStillScores();
};

void TextWindowsTest::theoryWithoutRecordShowsNothing()
{
    TextInstallation inst;
    TTeorijosForma w;
    // An id with no record makes Execute return false without showing the window or playing any
    // sound.
    QVERIFY(!w.Execute(77));
    QVERIFY(!w.isVisible());
    QVERIFY(inst.sound.played.isEmpty());
}

void TextWindowsTest::theoryWithoutBookPictureIsAnError()
{
    TextInstallation inst;
    // The picture is removed before the window is built, because building the window is where the
    // missing file is reported, as an AppError naming it.
    QFile::remove(TheoryDir + "Piesin/knyga.bmp");
    try {
        TTeorijosForma w;
        QFAIL("no error");
    } catch (const AppError &e) {
        QVERIFY(e.message().contains("knyga.bmp"));
    }
}

void TextWindowsTest::arrowsTurnPagesWithASoundOnEveryClick()
{
    TextInstallation inst;
    TTeorijosForma w;
    QVERIFY(w.prepare(1));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(!w.previousArrow()->isVisible());
    QVERIFY(w.nextArrow()->isVisible());
    QCOMPARE(w.nextArrow()->cursor().shape(), Qt::UpArrowCursor);
    const QString firstWord = w.book().left().placed.front().text;

    // One draw is taken per click: next, previous and the double click each play a sound.
    inst.random.values = {0, 4, 9};
    QTest::mouseClick(w.nextArrow(), Qt::LeftButton);
    QCOMPARE(w.book().spread(), 1);
    QVERIFY(w.previousArrow()->isVisible());
    QTest::mouseClick(w.previousArrow(), Qt::LeftButton);
    QCOMPARE(w.book().spread(), 0);
    QCOMPARE(w.book().left().placed.front().text, firstWord);
    w.Image2DblClick(); // already on the first spread: the page stays, the sound plays
    QCOMPARE(w.book().spread(), 0);
    // k = 1 + 0, 1 + 4, 1 + 9 over three files: positions 1, 2, 1.
    QCOMPARE(inst.sound.played, (QStringList{TheoryDir + "Garsai/2.WAV", TheoryDir + "Garsai/3.WAV",
                                             TheoryDir + "Garsai/2.WAV"}));
}

void TextWindowsTest::theoryFontComesFromTheSettingsFileEachRun()
{
    TextInstallation inst;
    {
        TTeorijosForma w;
        QVERIFY(w.prepare(2));
        QCOMPARE(w.baseFont().pointSize(), 14);
        QCOMPARE(w.textColor(), QColor(Qt::black));
    }
    writeFile(SettingsFile,
              "[Teorijos langas]\r\nSriftName=DejaVu Serif\r\nSriftSize=20\r\nSriftColor=0x0000FF\r\n");
    TTeorijosForma w;
    QVERIFY(w.prepare(2));
    QCOMPARE(w.baseFont().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(w.baseFont().pointSize(), 20);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(countColour(w.leftPage()->grab().toImage(), QColor(255, 0, 0)) > 20); // red text on the page
}

void TextWindowsTest::theoryPrintsTheWholeTextWithoutMarkup()
{
    // pdftotext turns the printed PDF back into text; without it the print cannot be checked, so
    // the test is skipped.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    TextInstallation inst;
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/teorija.pdf";
    // The chooser stands in for the print dialog: it sends output to a PDF file and returns true
    // to go ahead. It is cleared again afterwards so that later windows use the default.
    setPrinterChooser([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    TTeorijosForma w;
    QVERIFY(w.prepare(1));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    setPrinterChooser({});
    QProcess p;
    p.start(pdftotext, {"-layout", pdf, "-"});
    QVERIFY(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("Antraštė apie daiktavardį")), qPrintable(text.left(200)));
    // Paragraph 59 is the last one, so the print holds the whole text and not just the spread on
    // screen.
    QVERIFY(text.contains(QStringLiteral("Tai pastraipa numeris 59")));
    QVERIFY(!text.contains('@'));
    QVERIFY(!text.contains('#'));
    QVERIFY(inst.messages.isEmpty());
    QVERIFY(w.isVisible()); // printing leaves the window open
}

void TextWindowsTest::theoryClosesWithEscAndExecuteReturnsTrue()
{
    TextInstallation inst;
    TTeorijosForma w;
    // Execute does not return while the window is open, so the Esc press has to come from the
    // whenShown callback.
    whenShown([](QWidget *shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    QVERIFY(w.Execute(2));
    QVERIFY(!w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Teorija"));
    QCOMPARE(w.size(), QSize(714, 518));
}

void TextWindowsTest::underlineWithoutRecordCountsNothing()
{
    TextInstallation inst;
    TTestoSuIsbrPabrZodziaisForma w;
    // Non-zero starting counts show that a missing record leaves both out-parameters untouched.
    int right = 5, total = 7;
    QVERIFY(!w.Execute(70000, right, total));
    QCOMPARE(right, 5);
    QCOMPARE(total, 7);
}

void TextWindowsTest::clicksMarkAndUnmarkWithTheirSounds()
{
    TextInstallation inst;
    TTestoSuIsbrPabrZodziaisForma w;
    QVERIFY(w.prepare(1));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Item 0 is the @-marked Katė, and a point 2 pixels inside its box lands on the word.
    const WordItem &cat = w.items()[0]; // "Katė", must be marked
    const QPoint onCat(cat.X + 2, cat.Y + 2);
    // Two zero draws pick 2.WAV both from BRAUK, played on marking, and from TRINT, played on
    // unmarking.
    inst.random.values = {0, 0};
    QTest::mouseClick(w.textArea(), Qt::LeftButton, {}, onCat);
    QVERIFY(w.items()[0].PupilMarked);
    // Grabbed while the word is marked, to compare with the same rectangle once the mark is gone.
    const QImage marked = w.textArea()->grab(QRect(cat.X, cat.Y, cat.Width, cat.Height)).toImage();
    QTest::mouseClick(w.textArea(), Qt::RightButton, {}, onCat); // other buttons do nothing
    QVERIFY(w.items()[0].PupilMarked);
    QTest::mouseClick(w.textArea(), Qt::LeftButton, {}, onCat);
    QVERIFY(!w.items()[0].PupilMarked);
    const QImage plain = w.textArea()->grab(QRect(cat.X, cat.Y, cat.Width, cat.Height)).toImage();
    QVERIFY(marked != plain); // the underline came and went
    QCOMPARE(inst.sound.played,
             (QStringList{UnderlineDir + "Garsai/BRAUK/2.WAV", UnderlineDir + "Garsai/TRINT/2.WAV"}));
    int right = 0, total = 0;
    // total counts the two @-marked words, Katė and kilimo. With no mark left, right stays 0.
    w.score(right, total);
    QCOMPARE(right, 0);
    QCOMPARE(total, 2);
}

void TextWindowsTest::pointerBecomesAnUpArrowOverMarkableWords()
{
    TextInstallation inst;
    TTestoSuIsbrPabrZodziaisForma w;
    QVERIFY(w.prepare(1));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Items alternate words and separators: Katė, space, miega, space, ant, space, kilimo, then
    // the dot at index 7.
    const WordItem &word = w.items()[2]; // "miega"
    QTest::mouseMove(w.textArea(), QPoint(word.X + 1, word.Y + 1));
    QCOMPARE(w.hotWord(), 2);
    QCOMPARE(w.textArea()->cursor().shape(), Qt::UpArrowCursor);
    const WordItem &dot = w.items()[7]; // "."
    QCOMPARE(dot.Text, QStringLiteral("."));
    QTest::mouseMove(w.textArea(), QPoint(dot.X + 1, dot.Y + 1));
    QCOMPARE(w.hotWord(), -1);
    QCOMPARE(w.textArea()->cursor().shape(), Qt::ArrowCursor);
}

void TextWindowsTest::captionsHeadingAndMarkKind()
{
    TextInstallation inst;
    TTestoSuIsbrPabrZodziaisForma first;
    QVERIFY(first.prepare(1));
    // Record 1's stored caption Testas is shown as Pratimas, while record 2's own caption is kept.
    QCOMPARE(first.windowTitle(), QStringLiteral("Pratimas"));
    QCOMPARE(first.heading()->text(), QStringLiteral("Pabrauk daiktavardžius"));
    // Pabraukiami asks for underlining rather than strike-out, and the default font is 12 point.
    QVERIFY(!first.strikes());
    QCOMPARE(first.baseFont().pointSize(), 12);
    TTestoSuIsbrPabrZodziaisForma second;
    QVERIFY(second.prepare(2));
    QCOMPARE(second.windowTitle(), QStringLiteral("Mano pratimas"));
    QVERIFY(second.strikes()); // empty PabrIsbr: strike-out
}

void TextWindowsTest::nextPagesThenFinishAndTheScore()
{
    TextInstallation inst;
    TTestoSuIsbrPabrZodziaisForma w;
    int right = 0, total = 0;
    // Runs while the window is open: one right mark on the first @žodis, then next is pressed
    // until it hides and the finish button appears. The page guard stops a next button that never
    // hides.
    whenShown([&w](QWidget *) {
        QVERIFY(w.nextButton()->isVisible());
        QVERIFY(!w.finishButton()->isVisible());
        const WordItem &first = w.items()[0];
        QTest::mouseClick(w.textArea(), Qt::LeftButton, {}, QPoint(first.X + 2, first.Y + 2)); // a right mark
        int pages = 0;
        while (w.nextButton()->isVisible()) {
            QTest::mouseClick(w.nextButton(), Qt::LeftButton, {}, QPoint(20, 20));
            ++pages;
            QVERIFY(pages < 100);
        }
        QVERIFY(pages >= 1);
        QVERIFY(w.finishButton()->isVisible());
        QTest::mouseClick(w.finishButton(), Qt::LeftButton, {}, QPoint(20, 20));
    });
    QVERIFY(w.Execute(3, right, total));
    // Record 3 repeats @žodis 60 times, so total is 60, and the single right mark gives right 1.
    QCOMPARE(total, 60);
    QCOMPARE(right, 1);
}

void TextWindowsTest::tooSmallWindowOpensAtTheFormsSize()
{
    TextInstallation inst;
    TTestoSuIsbrPabrZodziaisForma w;
    QVERIFY(w.prepare(2)); // no window size stored
    QCOMPARE(w.size(), TTestoSuIsbrPabrZodziaisForma::DesignClientSize);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Even at the design size, the finish button must lie wholly inside the window.
    const QRect finish = w.finishButton()->geometry();
    QVERIFY(w.finishButton()->isVisible());
    QVERIFY(w.rect().contains(finish));
}

void TextWindowsTest::closingByTheWindowManagerStillScores()
{
    TextInstallation inst;
    TTestoSuIsbrPabrZodziaisForma w;
    int right = 0, total = 0;
    whenShown([&w](QWidget *shown) {
        QTest::keyClick(shown, Qt::Key_Escape); // Esc does not end the exercise
        QVERIFY(shown->isVisible());
        const WordItem &wrong = w.items()[2]; // "miega" must not be marked
        QTest::mouseClick(w.textArea(), Qt::LeftButton, {}, QPoint(wrong.X + 2, wrong.Y + 2));
        shown->close(); // the window manager's close command
    });
    QVERIFY(w.Execute(1, right, total));
    // Closing still scores: there are two @-marked words in total, and the one wrong mark takes
    // right from 0 to -1.
    QCOMPARE(total, 2);
    QCOMPARE(right, -1);
}

// QTEST_MAIN builds the QApplication the widgets need. The moc include supplies the Q_OBJECT code
// for a class declared in this .cpp file.
QTEST_MAIN(TextWindowsTest)
#include "TextWindowsTest.moc"
