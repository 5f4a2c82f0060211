/*
 * Tests the simple question window (TPaprTestForma) and the two word-moving windows (TNesiotiForm,
 * TNesMazForm) against exercise data that ExerciseInstallation stores before each test. Each test
 * builds a form, then calls prepare to check layout and drive it with the mouse, or calls
 * RunExercise with a whenShown callback that acts on the shown window and closes it. The
 * right/total counters are passed by reference and added onto, so several tests start them at
 * non-zero values or reuse them across runs. Where shuffling matters, the installation's random
 * values are set before prepare so the word arrangement is fixed, and words are looked up by text
 * rather than by position.
 */
#include "JetButton.h"
#include "MovableForm.h"
#include "PaprTest.h"
#include "StoreFixture.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QRadioButton>

namespace {

// Question kind that yields radio buttons; any other kind, including a missing one, yields check
// boxes (see the check on controls[7]).
const QString Radio = QStringLiteral("Pasirenkamasis mygtukas");
// Question kind that yields check boxes.
const QString Check = QStringLiteral("Žymimasis laukelis");

// Builds one answer row with X fixed at 10 and Y as its offset inside the question box; `correct`
// may be an invalid QVariant for an answer with no mark at all.
QVariantMap answer(int test, int question, int number, const QString &text, QVariant correct, int y)
{
    return {{"TestoID", test},
            {"KlausimoID", question},
            {"AtsakymoID", number},
            {"Atsakymas", text},
            {"Teisingas", correct},
            {"X", 10},
            {"Y", y}};
}

// Writes the background and movable pictures and fills every store table these tests read; each
// test makes its own instance, so no state carries between tests.
class ExerciseInstallation : public TestInstallation
{
public:
    ExerciseInstallation()
    {
        // Background of the simple window; one test deletes it to check that RunExercise throws
        // AppError.
        writePicture(SimpleDir + "FONAS.BMP", QSize(800, 600), QColor(200, 230, 255));
        // Three candidate pictures, one with a lower-case extension, from which the movable
        // windows pick their background by the random value.
        for (const char *name : {"A.BMP", "B.bmp", "C.BMP"})
            writePicture(MovablePicturesDir + name, QSize(100, 100), QColor(240, 240, 200));
        // Record 2 has no size, as a new exercise is saved, so the window must fall back to
        // DesignClientSize. Record 3's caption differs from "Testas" only by a suffix, to show
        // that only the exact caption is replaced.
        saveStore(StoreTable::SimpleWindows,
                  {{{"TestoId", 1}, {"LangIlg", 600}, {"LangAukst", 450}, {"LangCaption", "Testas"}},
                   {{"TestoId", 2}, {"LangCaption", "Naujas"}}, // as a new exercise is stored: no size
                   {{"TestoId", 3}, {"LangIlg", 400}, {"LangAukst", 300}, {"LangCaption", "Testas 3"}}});
        // Exercise 1 has four questions: two radio, one check box and one with no kind. Exercise 2
        // has a single question with only a position.
        saveStore(StoreTable::SimpleQuestions, {{{"TestoID", 1},
                                                 {"KlausimoID", 1},
                                                 {"X", 10},
                                                 {"Y", 10},
                                                 {"Ilgis", 250},
                                                 {"Aukstis", 150},
                                                 {"Klausimas", "Kuris žodis – daiktavardis?"},
                                                 {"Tipas", Radio}},
                                                {{"TestoID", 1},
                                                 {"KlausimoID", 2},
                                                 {"X", 280},
                                                 {"Y", 10},
                                                 {"Ilgis", 250},
                                                 {"Aukstis", 150},
                                                 {"Klausimas", "Pažymėk tikrinius."},
                                                 {"Tipas", Check}},
                                                {{"TestoID", 1},
                                                 {"KlausimoID", 3},
                                                 {"X", 10},
                                                 {"Y", 180},
                                                 {"Ilgis", 250},
                                                 {"Aukstis", 120},
                                                 {"Klausimas", "Du teisingi"},
                                                 {"Tipas", Radio}},
                                                {{"TestoID", 1},
                                                 {"KlausimoID", 4},
                                                 {"X", 280},
                                                 {"Y", 180},
                                                 {"Ilgis", 250},
                                                 {"Aukstis", 100},
                                                 {"Klausimas", "Tuščias tipas"}},
                                                {{"TestoID", 2}, {"KlausimoID", 1}, {"X", 21}, {"Y", 21}}});
        // Exercise 1 has 1 + 2 + 2 + 0 correct answers, which gives the total of 5 per run that
        // the closing test expects. Question 4's answer and exercise 2's answer carry no correct
        // mark.
        saveStore(StoreTable::SimpleAnswers,
                  {answer(1, 1, 1, "bėga", false, 30), answer(1, 1, 2, "stalas", true, 55),
                   answer(1, 2, 1, "Vilnius", true, 30), answer(1, 2, 2, "upė", false, 55),
                   answer(1, 2, 3, "Jonas", true, 80), answer(1, 3, 1, "a", true, 30),
                   answer(1, 3, 2, "b", true, 55), answer(1, 4, 1, "x", QVariant(), 30),
                   answer(2, 1, 1, "Atsakymas", QVariant(), 0)});
        // Record 1 is type 1 with two sentences and a blank one. Record 2 is type 2, with a second
        // word written "@žiema". Record 3 has twelve rows for paging, record 4 is only 40 high,
        // and record 5 has no word lines.
        saveStore(StoreTable::Movable, {{{"Id", 1},
                                         {"Uzduotis", "Nutempk žodžius"},
                                         {"Sakiniai", "Ant stalo guli\r\nKieme loja\r\n\r\n"},
                                         {"Zodziai", "knyga\r\nšuo\r\nkatė\r\n"},
                                         {"Ilgis", 600},
                                         {"Aukstis", 300},
                                         {"LangIlgis", 100},
                                         {"Tipas", 1}},
                                        {{"Id", 2},
                                         {"Uzduotis", "Metų laikai"},
                                         {"Sakiniai", "Sninga.\r\nČiuožiame.\r\nŠilta.\r\n"},
                                         {"Zodziai", "žiema\r\n@žiema\r\nvasara\r\n"},
                                         {"Ilgis", 600},
                                         {"Aukstis", 300},
                                         {"LangIlgis", 100},
                                         {"Tipas", 2}},
                                        {{"Id", 3},
                                         {"Uzduotis", "Daug"},
                                         {"Sakiniai", QString("Sakinys\r\n").repeated(12)},
                                         {"Zodziai", QString("žodis\r\n").repeated(12)},
                                         {"Ilgis", 600},
                                         {"Aukstis", 200},
                                         {"LangIlgis", 100},
                                         {"Tipas", 1}},
                                        {{"Id", 4},
                                         {"Uzduotis", "Žemas"},
                                         {"Sakiniai", "a\r\n"},
                                         {"Zodziai", "b\r\n"},
                                         {"Ilgis", 600},
                                         {"Aukstis", 40},
                                         {"LangIlgis", 100},
                                         {"Tipas", 1}},
                                        {{"Id", 5},
                                         {"Uzduotis", "Be žodžių"},
                                         {"Sakiniai", "a\r\n"},
                                         {"Ilgis", 600},
                                         {"Aukstis", 300},
                                         {"LangIlgis", 100},
                                         {"Tipas", 1}}});
    }
};

QPoint centre(const QRect &r)
{
    return r.center();
}
// Rectangle of an entry's answer box; it has the same size as the word box and sits at a different
// origin.
QRect answerBox(const WordEntry &e)
{
    return QRect(e.AnswerLeft, e.AnswerTop, e.BoxWidth, e.BoxHeight);
}
// Rectangle of an entry's word (bank) box.
QRect bankBox(const WordEntry &e)
{
    return QRect(e.BankLeft, e.BankTop, e.BoxWidth, e.BoxHeight);
}

// A drag with the mouse inside the drawing area: press, move, release.
void drag(QWidget *area, QPoint from, QPoint to)
{
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    // A move to the midpoint before the target gives the area a move event between the press and
    // the destination, as a hand-made drag would.
    QTest::mouseMove(area, (from + to) / 2);
    QTest::mouseMove(area, to);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
}

// Index of the first entry whose word box holds `text`, or -1 when none does; entries are ordered
// by the random draw, so tests find words by text.
int entryWithBank(const MovableForm &w, const QString &text)
{
    for (size_t i = 0; i < w.entries().size(); ++i)
        if (w.entries()[i].BankText == text)
            return int(i);
    return -1;
}

} // namespace

// Each slot builds its own installation and form, so the tests do not depend on their order.
class ExerciseWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void simpleExerciseBuildsItsBoxesAndScoresTheMarks();
    void radioButtonsAreGroupedPerBox();
    void newExerciseWithoutASizeOpensUsable();
    void simpleExerciseScoresHoweverItIsClosed();
    void simpleExerciseWithoutRecordOrPicture();

    void type1WordsMoveByDragging();
    void type1RefusesDropsOnFilledBoxes();
    void type2CopiesFromTheColumn();
    void pagesThenFinish();
    void backgroundPictureIsTheKthOfTheListing();
    void tooLowOrEmptyExercises();
    void movableClosedByTheWindowManagerIsCounted();
};

// Eight controls come from 2 + 3 + 2 + 1 answers. controls[3] ("upė") sits at its stored (10, 55),
// and its width is the box width minus X minus 2: 250 − 10 − 2 = 238.
void ExerciseWindowsTest::simpleExerciseBuildsItsBoxesAndScoresTheMarks()
{
    ExerciseInstallation inst;
    TPaprTestForma w;
    QVERIFY(w.prepare(1));
    // The stored caption "Testas" is shown as "Pratimas".
    QCOMPARE(w.windowTitle(), QStringLiteral("Pratimas"));
    QCOMPARE(w.questionBoxes().size(), size_t(4));
    QCOMPARE(w.questionBoxes()[1]->geometry(), QRect(280, 10, 250, 150));
    QCOMPARE(w.questionBoxes()[0]->palette().color(QPalette::Window), QColor(0xE4, 0xFE, 0xE4));
    const auto controls = w.answerControls();
    QCOMPARE(controls.size(), size_t(8));
    QVERIFY(qobject_cast<QRadioButton *>(controls[0]));
    QVERIFY(qobject_cast<QCheckBox *>(controls[2]));
    QVERIFY(qobject_cast<QCheckBox *>(controls[7])); // an empty kind gives check boxes
    QCOMPARE(controls[3]->geometry().topLeft(), QPoint(10, 55));
    QCOMPARE(controls[3]->width(), 250 - 10 - 2);
    for (QAbstractButton *b : controls)
        QVERIFY(!b->isChecked());
    // The button is placed against the outer window size, taken as the client size plus an 8 × 27
    // frame, 15 and 30 pixels in from the right and bottom past its own 59 × 69.
    const QSize outer = w.size() + QSize(8, 27);
    QCOMPARE(w.button()->pos(), QPoint(outer.width() - 59 - 15, outer.height() - 69 - 30));

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Radio: the correct "stalas". Check boxes: Vilnius (right), upė (wrong), Jonas left out.
    for (int i : {1, 2, 3})
        QTest::mouseClick(controls[size_t(i)], Qt::LeftButton, {},
                          QPoint(5, controls[size_t(i)]->height() / 2));
    // Non-zero starting values show that score adds onto the counters and does not reset them.
    int right = 10, total = 10;
    w.score(right, total);
    QCOMPARE(total, 10 + 1 + 2 + 2); // correct answers: 1 radio, 2 check boxes, 2 radios of question 3
    // "stalas" +1 and "Vilnius" +1, while "upė" costs 1. The omitted "Jonas" and the unanswered
    // question 3 cost nothing, so right grows by 1.
    QCOMPARE(right, 10 + 1 + 1 - 1);
}

// Radio buttons exclude one another only within their own question box.
void ExerciseWindowsTest::radioButtonsAreGroupedPerBox()
{
    ExerciseInstallation inst;
    TPaprTestForma w;
    QVERIFY(w.prepare(1));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const auto controls = w.answerControls();
    controls[0]->click();
    controls[5]->click(); // another box: independent
    QVERIFY(controls[0]->isChecked());
    controls[1]->click();
    QVERIFY(!controls[0]->isChecked());
    QVERIFY(controls[5]->isChecked());
    // controls[5] and [6] are both correct radios of question 3; clicking [6] unchecks [5], so the
    // box adds 1 and the total is 1 (q1) + 1 (q3) = 2.
    controls[6]->click(); // the other correct answer of question 3: only one counts
    int right = 0, total = 0;
    w.score(right, total);
    QCOMPARE(right, 2);
}

// With no stored size the window opens at the design size and still keeps its button inside the
// client area.
void ExerciseWindowsTest::newExerciseWithoutASizeOpensUsable()
{
    ExerciseInstallation inst;
    TPaprTestForma w;
    QVERIFY(w.prepare(2));
    QCOMPARE(w.size(), TPaprTestForma::DesignClientSize);
    QVERIFY(w.rect().contains(w.button()->geometry()));
    QCOMPARE(w.questionBoxes()[0]->pos(), QPoint(21, 21));
    QCOMPARE(w.windowTitle(), QStringLiteral("Naujas"));
}

// Escape must not close the window; the button does, and the run counts 1 right out of 5. A second
// run closed through close() is still counted, and its totals accumulate onto the same variables.
void ExerciseWindowsTest::simpleExerciseScoresHoweverItIsClosed()
{
    ExerciseInstallation inst;
    int right = 0, total = 0;
    {
        TPaprTestForma w;
        whenShown([&w](QWidget *shown) {
            w.answerControls()[1]->click();
            QTest::keyClick(shown, Qt::Key_Escape); // ignored
            QVERIFY(shown->isVisible());
            QTest::mouseClick(w.button(), Qt::LeftButton, {}, QPoint(30, 30));
        });
        QVERIFY(w.RunExercise(1, right, total));
    }
    QCOMPARE(right, 1);
    QCOMPARE(total, 5);
    TPaprTestForma again;
    whenShown([](QWidget *shown) { shown->close(); }); // the window manager's close command
    QVERIFY(again.RunExercise(1, right, total));
    QCOMPARE(right, 1); // counters accumulate
    QCOMPARE(total, 10);
    TPaprTestForma third;
    QVERIFY(third.prepare(3));
    QCOMPARE(third.windowTitle(), QStringLiteral("Testas 3")); // only exactly "Testas" is replaced
}

// An unknown exercise id returns false and leaves the counters untouched. A missing background
// picture throws AppError, again before total changes.
void ExerciseWindowsTest::simpleExerciseWithoutRecordOrPicture()
{
    ExerciseInstallation inst;
    int right = 3, total = 4;
    {
        TPaprTestForma w;
        QVERIFY(!w.RunExercise(9, right, total));
    }
    QCOMPARE(right, 3);
    QCOMPARE(total, 4);
    QFile::remove(SimpleDir + "FONAS.BMP");
    TPaprTestForma w;
    QVERIFY_THROWS_EXCEPTION(AppError, w.RunExercise(1, right, total));
    QCOMPARE(total, 4);
}

// Random values {0, 1, 0, 0} fix the word arrangement. A drop moves the word out of its word box,
// draggedEntry falls back to -1 after release, and an answer can be dragged on to another empty
// answer box.
void ExerciseWindowsTest::type1WordsMoveByDragging()
{
    ExerciseInstallation inst;
    inst.random.values = {0, 1, 0, 0};
    TNesiotiForm w;
    QVERIFY(w.prepare(1));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The blank third sentence shows its own word line as its text.
    QCOMPARE(w.pieces().back().Text, QStringLiteral("katė"));
    const int knyga = entryWithBank(w, "knyga");
    QVERIFY(knyga >= 0);
    drag(w.drawingArea(), centre(bankBox(w.entries()[size_t(knyga)])), centre(answerBox(w.entries()[0])));
    QCOMPARE(w.entries()[0].AnswerText, QStringLiteral("knyga"));
    QCOMPARE(w.entries()[size_t(knyga)].BankText, QString());
    QCOMPARE(w.draggedEntry(), -1);
    // The answer moves on to another row's empty answer box.
    drag(w.drawingArea(), centre(answerBox(w.entries()[0])), centre(answerBox(w.entries()[1])));
    QCOMPARE(w.entries()[0].AnswerText, QString());
    QCOMPARE(w.entries()[1].AnswerText, QStringLiteral("knyga"));
    const int suo = entryWithBank(w, "šuo");
    drag(w.drawingArea(), centre(bankBox(w.entries()[size_t(suo)])), centre(answerBox(w.entries()[0])));
    int right = 0, total = 0;
    w.count(right, total);
    QCOMPARE(total, 3);
    // Three rows give total 3; both placed words sit on the wrong row, and right stays 0.
    QCOMPARE(right, 0); // "šuo" on row 0 and "knyga" on row 1 are both wrong
}

// While an entry is picked, hovering a filled word box shows the forbidden cursor and hovering an
// empty answer box shows the move cursor. Releasing over a filled box drops nothing and leaves
// every entry as it was.
void ExerciseWindowsTest::type1RefusesDropsOnFilledBoxes()
{
    ExerciseInstallation inst;
    TNesiotiForm w;
    QVERIFY(w.prepare(1));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const auto before = w.entries();
    QTest::mousePress(w.drawingArea(), Qt::LeftButton, {}, centre(bankBox(before[0])));
    QCOMPARE(w.draggedEntry(), 0);
    QTest::mouseMove(w.drawingArea(), centre(bankBox(before[1])));
    QCOMPARE(w.drawingArea()->cursor().shape(), Qt::ForbiddenCursor);
    QTest::mouseMove(w.drawingArea(), centre(answerBox(before[2])));
    QCOMPARE(w.drawingArea()->cursor().shape(), Qt::DragMoveCursor);
    QTest::mouseRelease(w.drawingArea(), Qt::LeftButton, {}, centre(bankBox(before[1]))); // a filled word box
    QCOMPARE(w.draggedEntry(), -1);
    for (size_t i = 0; i < before.size(); ++i) {
        QCOMPARE(w.entries()[i].BankText, before[i].BankText);
        QCOMPARE(w.entries()[i].AnswerText, QString());
    }
    // An empty answer box has nothing to pick, so a press there starts no drag.
    QTest::mousePress(w.drawingArea(), Qt::LeftButton, {}, centre(answerBox(before[0]))); // nothing to drag
    QCOMPARE(w.draggedEntry(), -1);
}

// In type 2 the "@"-written word is placed at BankLeft −300, outside the column. Dragging the
// column word copies it into each answer box and leaves it in its word box.
void ExerciseWindowsTest::type2CopiesFromTheColumn()
{
    ExerciseInstallation inst;
    inst.random.values = {0, 0, 1, 2};
    TNesMazForm w;
    QVERIFY(w.prepare(2));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const int winter = entryWithBank(w, "žiema");
    QVERIFY(winter >= 0);
    QVERIFY(w.entries()[size_t(entryWithBank(w, "@žiema"))].BankLeft == -300); // not in the column
    for (int row : {0, 1})
        drag(w.drawingArea(), centre(bankBox(w.entries()[size_t(winter)])),
             centre(answerBox(w.entries()[size_t(row)])));
    QCOMPARE(w.entries()[0].AnswerText, QStringLiteral("žiema"));
    QCOMPARE(w.entries()[1].AnswerText, QStringLiteral("žiema"));
    QCOMPARE(w.entries()[size_t(winter)].BankText, QStringLiteral("žiema")); // still in the column
    int right = 0, total = 0;
    w.count(right, total);
    QCOMPARE(total, 3);
    // Two of the three rows expect "žiema", so both copies score and the third row, left empty,
    // adds nothing.
    QCOMPARE(right, 2); // rows 0 and 1 expect "žiema" (the second written "@žiema")
}

// The twelve rows are split into pages of rowsPerPage rows each. Next is clicked until it hides,
// so the page count is ceil(12 / rows); for example, 5 rows give 3 pages. Finish then closes the
// window with every row empty: total 12, right 0.
void ExerciseWindowsTest::pagesThenFinish()
{
    ExerciseInstallation inst;
    TNesiotiForm w;
    int right = 0, total = 0;
    whenShown([&w](QWidget *) {
        const int rows = w.rowsPerPage();
        QVERIFY(rows > 0 && rows < 12);
        QVERIFY(w.nextButton()->isVisible());
        int pages = 1;
        while (w.nextButton()->isVisible()) {
            QTest::mouseClick(w.nextButton(), Qt::LeftButton, {}, QPoint(30, 30));
            ++pages;
            QVERIFY(pages < 20);
        }
        QCOMPARE(pages, (12 + rows - 1) / rows); // at most B rows a page
        QVERIFY(w.finishButton()->isVisible());
        QTest::mouseClick(w.finishButton(), Qt::LeftButton, {}, QPoint(30, 30));
    });
    QVERIFY(w.RunExercise(3, right, total));
    QCOMPARE(total, 12);
    QCOMPARE(right, 0);
}

// Each drawn value alone decides which listed picture becomes the background. With all three
// pictures removed, prepare throws AppError.
void ExerciseWindowsTest::backgroundPictureIsTheKthOfTheListing()
{
    ExerciseInstallation inst;
    const QList<QPair<int, QString>> draws = {{4, "B.bmp"}, {2, "C.BMP"}, {0, "A.BMP"}}; // k = 5, 3, 1
    for (const auto &[draw, file] : draws) {
        inst.random.values = {draw};
        TNesiotiForm w;
        QVERIFY(w.prepare(1));
        QCOMPARE(QFileInfo(w.backgroundFile()).fileName(), file);
    }
    for (const char *name : {"A.BMP", "B.bmp", "C.BMP"})
        QFile::remove(MovablePicturesDir + name);
    TNesiotiForm w;
    QVERIFY_THROWS_EXCEPTION(AppError, w.prepare(1));
}

// A window too low for one row, or an unknown id, makes RunExercise return false without counting.
// A record without word lines throws, and total stays 0.
void ExerciseWindowsTest::tooLowOrEmptyExercises()
{
    ExerciseInstallation inst;
    int right = 0, total = 0;
    {
        TNesiotiForm w;
        QVERIFY(!w.RunExercise(4, right, total)); // too low for one row: nothing shown, nothing counted
        QVERIFY(!w.RunExercise(77, right, total));
    }
    TNesiotiForm w;
    QVERIFY_THROWS_EXCEPTION(AppError, w.RunExercise(5, right, total)); // no word lines
    QCOMPARE(total, 0);
}

// Like the simple window, a type 2 window ignores Escape, and a close through close() still adds
// its three rows to total.
void ExerciseWindowsTest::movableClosedByTheWindowManagerIsCounted()
{
    ExerciseInstallation inst;
    TNesMazForm w;
    int right = 0, total = 0;
    whenShown([](QWidget *shown) {
        QTest::keyClick(shown, Qt::Key_Escape); // ignored
        QVERIFY(shown->isVisible());
        shown->close();
    });
    QVERIFY(w.RunExercise(2, right, total));
    QCOMPARE(total, 3);
}

QTEST_MAIN(ExerciseWindowsTest)
#include "ExerciseWindowsTest.moc"
