// What the exercise windows take from the settings file and the store: fonts, and stored sizes far
// outside anything a teacher would type (a damaged or hostile file), which still open windows of a sane
// size with no overflow in the arithmetic behind them.
#include "MovableForm.h"
#include "Pabrform.h"
#include "PaprTest.h"
#include "Store.h"
#include "StoreFixture.h"
#include "WidgetTestSupport.h"

#include "JetButton.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

// Qt Test runs the slots in declaration order; the _data slot supplies the rows for the slot of
// the same name.
class WindowSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void simpleAndMovableWindowsTakeTheirFontsFromTheSettingsFile();
    void windowsStaySaneWithExtremeStoredSizes_data();
    void windowsStaySaneWithExtremeStoredSizes();
    void windowLargerThanTheScreenKeepsItsButtonsOnIt();
};

// Each window reads its own section of the settings file: TNesiotiForm the first section and
// TPaprTestForma the second, as the font checks at the end show.
void WindowSettingsTest::simpleAndMovableWindowsTakeTheirFontsFromTheSettingsFile()
{
    TestInstallation inst;
    writePicture(SimpleDir + "FONAS.BMP", QSize(100, 100), Qt::white);
    writePicture(MovablePicturesDir + "A.BMP", QSize(100, 100), Qt::white);
    writeFile(SettingsFile, "[Testas su nesiojamais zodziais]\r\nSriftName=DejaVu Serif\r\nSriftSize=17\r\n"
                            "SriftColor=255\r\n[Paprastas testas]\r\nSriftName=DejaVu Sans Mono\r\n"
                            "SriftSize=13\r\nSriftColor=0xFF0000\r\n");
    // The store holds one movable-word exercise and a simple test with one window, one question
    // and one answer, all with id 1, so RunExercise(1, ...) finds them.
    saveStore(StoreTable::Movable, {{{"Id", 1},
                                     {"Uzduotis", "Šriftas"},
                                     {"Sakiniai", "Ant stalo guli\r\n"},
                                     {"Zodziai", "knyga\r\n"},
                                     {"Ilgis", 600},
                                     {"Aukstis", 300},
                                     {"LangIlgis", 100},
                                     {"Tipas", 1}}});
    saveStore(StoreTable::SimpleWindows, {{{"TestoId", 1}, {"LangIlg", 600}, {"LangAukst", 400}}});
    saveStore(StoreTable::SimpleQuestions,
              {{{"TestoID", 1}, {"KlausimoID", 1}, {"X", 10}, {"Y", 10}, {"Ilgis", 300}, {"Aukstis", 100}}});
    saveStore(StoreTable::SimpleAnswers,
              {{{"TestoID", 1}, {"KlausimoID", 1}, {"AtsakymoID", 1}, {"Atsakymas", "a"}}});
    int right = 0, total = 0;
    QFont movableFont, simpleFont;
    QColor simpleText;
    {
        TNesiotiForm w;
        // RunExercise returns only after the window closes, so the font is read and the window
        // closed from the whenShown callback.
        whenShown([&](QWidget *shown) {
            movableFont = w.exerciseFont();
            shown->close();
        });
        w.RunExercise(1, right, total);
    }
    {
        TPaprTestForma w;
        whenShown([&](QWidget *shown) {
            simpleFont = w.exerciseFont();
            // The simple window's text colour is read from its palette's WindowText role.
            simpleText = w.palette().color(QPalette::WindowText);
            shown->close();
        });
        w.RunExercise(1, right, total);
    }
    QCOMPARE(movableFont.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(movableFont.pointSize(), 17);
    QCOMPARE(simpleFont.family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(simpleFont.pointSize(), 13);
    QCOMPARE(simpleText, QColor(0, 0, 255)); // red in the low byte, blue in the high byte
}

void WindowSettingsTest::windowsStaySaneWithExtremeStoredSizes_data()
{
    // Doubles allow stored values beyond int range: 2e9 is just below 2147483647, and 1e12 lies
    // far outside it. The third row pairs a huge window with negative box sizes.
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("box");
    QTest::newRow("huge") << 2e9 << 2e9;
    QTest::newRow("hugely negative") << -1e12 << -1e12;
    QTest::newRow("window huge, boxes negative") << 1e12 << -2e9;
}

void WindowSettingsTest::windowsStaySaneWithExtremeStoredSizes()
{
    QFETCH(double, size);
    QFETCH(double, box);
    TestInstallation inst;
    writePicture(SimpleDir + "FONAS.BMP", QSize(100, 100), Qt::white);
    writePicture(MovablePicturesDir + "A.BMP", QSize(100, 100), Qt::white);
    // 2147483647 is the largest int, given as the font size in the sections of all three windows.
    writeFile(SettingsFile, "[Testas su nesiojamais zodziais]\r\nSriftSize=2147483647\r\n"
                            "[Paprastas testas]\r\nSriftSize=2147483647\r\n"
                            "[Pabraukiami zodziai]\r\nSriftSize=2147483647\r\n");
    // size goes into every window dimension, and box into every question, answer and word-box
    // coordinate or length.
    saveStore(StoreTable::Movable, {{{"Id", 1},
                                     {"Uzduotis", "Didelis"},
                                     {"Sakiniai", "Ant stalo guli\r\n"},
                                     {"Zodziai", "knyga\r\n"},
                                     {"Ilgis", size},
                                     {"Aukstis", size},
                                     {"LangIlgis", box},
                                     {"Tipas", 1}}});
    saveStore(StoreTable::SimpleWindows, {{{"TestoId", 1}, {"LangIlg", size}, {"LangAukst", size}}});
    saveStore(
        StoreTable::SimpleQuestions,
        {{{"TestoID", 1}, {"KlausimoID", 1}, {"X", box}, {"Y", box}, {"Ilgis", box}, {"Aukstis", box}}});
    saveStore(
        StoreTable::SimpleAnswers,
        {{{"TestoID", 1}, {"KlausimoID", 1}, {"AtsakymoID", 1}, {"Atsakymas", "a"}, {"X", box}, {"Y", box}}});
    saveStore(StoreTable::Underline, {{{"Id", 1},
                                       {"Caption", "Testas"},
                                       {"Tekstas", "Katė @miega.\r\n"},
                                       {"PabrIsbr", "Pabraukiami"},
                                       {"Lango ilgis", size},
                                       {"Lango aukstis", size}}});

    // Whatever window opens is measured and closed; a window too small for its content may not open.
    QList<QSize> shown;
    // A zero-interval timer fires on each pass of whatever event loop is running, including each
    // window's own loop. It records the size of the active modal widget and then closes it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            shown << w->size();
            w->close();
        }
    });
    closer.start(0);
    int right = 0, total = 0;
    {
        TNesiotiForm w;
        w.RunExercise(1, right, total);
    }
    {
        TPaprTestForma w;
        w.RunExercise(1, right, total);
    }
    {
        TTestoSuIsbrPabrZodziaisForma w;
        w.Execute(1, right, total);
    }
    closer.stop();
    // At least one window must have opened, or the size checks below would pass on nothing.
    QVERIFY(!shown.isEmpty());
    for (const QSize &s : shown) {
        QVERIFY2(s.width() >= 0 && s.width() <= MaxStoredPixels, qPrintable(QString::number(s.width())));
        QVERIFY2(s.height() >= 0 && s.height() <= MaxStoredPixels, qPrintable(QString::number(s.height())));
    }
    // right and total are shared by all three runs, and these bounds show that no count ran away
    // with the extreme sizes.
    QVERIFY(qAbs(right) <= 1 && total >= 0 && total <= 2);
}

// A teacher may choose a window larger than a pupil's screen: the window opens no larger than the screen,
// and the next-page and finish buttons lie wholly inside it, where the pupil can reach them.
void WindowSettingsTest::windowLargerThanTheScreenKeepsItsButtonsOnIt()
{
    TestInstallation inst;
    writePicture(SimpleDir + "FONAS.BMP", QSize(100, 100), Qt::white);
    writePicture(MovablePicturesDir + "A.BMP", QSize(100, 100), Qt::white);
    // The available geometry leaves out areas such as task bars, so the stored size is 300 by 200
    // pixels beyond what a window can use.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const int width = screen.width() + 300, height = screen.height() + 200;
    saveStore(StoreTable::Movable, {{{"Id", 1},
                                     {"Uzduotis", "Plati"},
                                     {"Sakiniai", "Ant stalo guli\r\n"},
                                     {"Zodziai", "knyga\r\n"},
                                     {"Ilgis", width},
                                     {"Aukstis", height},
                                     {"LangIlgis", 100},
                                     {"Tipas", 1}}});
    saveStore(StoreTable::SimpleWindows, {{{"TestoId", 1}, {"LangIlg", width}, {"LangAukst", height}}});
    saveStore(StoreTable::SimpleQuestions,
              {{{"TestoID", 1}, {"KlausimoID", 1}, {"X", 10}, {"Y", 10}, {"Ilgis", 300}, {"Aukstis", 100}}});
    saveStore(
        StoreTable::SimpleAnswers,
        {{{"TestoID", 1}, {"KlausimoID", 1}, {"AtsakymoID", 1}, {"Atsakymas", "a"}, {"X", 5}, {"Y", 5}}});
    saveStore(StoreTable::Underline, {{{"Id", 1},
                                       {"Caption", "Testas"},
                                       {"Antraste", "Pabrauk"},
                                       {"Tekstas", "Katė @miega.\r\n"},
                                       {"PabrIsbr", "Pabraukiami"},
                                       {"Lango ilgis", width},
                                       {"Lango aukstis", height}}});
    QStringList checked;
    // check defers its test with a zero single-shot timer that fires once the run below has
    // started the window's event loop. The frame must then fit the screen and each visible button
    // must lie inside the window. The class name is recorded before the window closes.
    const auto check = [&](QWidget *window, QList<TJetButton *> buttons) {
        // The window is the timer's context, so the callback is dropped if the window goes away
        // first. buttons and screen are copied into the callback, while checked is shared by
        // reference.
        QTimer::singleShot(0, window, [&checked, window, buttons, screen] {
            QVERIFY2(window->frameGeometry().width() <= screen.width() &&
                         window->frameGeometry().height() <= screen.height(),
                     qPrintable(QStringLiteral("%1x%2").arg(window->width()).arg(window->height())));
            for (TJetButton *b : buttons)
                if (b->isVisible())
                    QVERIFY2(window->rect().contains(b->geometry()),
                             qPrintable(window->metaObject()->className()));
            checked << QString::fromLatin1(window->metaObject()->className());
            window->close();
        });
    };
    int right = 0, total = 0;
    {
        TNesiotiForm w;
        check(&w, {w.nextButton(), w.finishButton()});
        w.RunExercise(1, right, total);
    }
    {
        TPaprTestForma w;
        // The simple window has a single button to check.
        check(&w, {w.button()});
        w.RunExercise(1, right, total);
    }
    {
        TTestoSuIsbrPabrZodziaisForma w;
        check(&w, {w.nextButton(), w.finishButton()});
        w.Execute(1, right, total);
    }
    // The list shows that every window opened and reached its check, in this order; a window that
    // failed to open would leave its name out.
    QCOMPARE(checked, (QStringList{"TNesiotiForm", "TPaprTestForma", "TTestoSuIsbrPabrZodziaisForma"}));
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(WindowSettingsTest)
#include "WindowSettingsTest.moc"
