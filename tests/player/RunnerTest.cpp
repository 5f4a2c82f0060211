/*
 * Checks how the main window runs the command list behind a menu element and grades the answers.
 * RunnerInstallation fills a scratch installation with three menu records whose Komandos field
 * holds lines made by ten(), plus the stores, pictures and sounds each exercise window reads. A
 * command opens its windows modally one after another, so every test creates a ModalDriver before
 * calling RunMenuCommand, and the driver answers or closes each window as it appears. Results are
 * read from the window classes seen, the grade window's title, inst.sound.played, inst.messages
 * and the recorded help topics.
 */
#include "Grading.h"
#include "Help.h"
#include "Ivert.h"
#include "JetButton.h"
#include "Main.h"
#include "MovableForm.h"
#include "Pabrform.h"
#include "PaprTest.h"
#include "PlayerFixture.h"
#include "StoreFixture.h"
#include "Teorform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// Answers each modal window as it appears, the way a test pupil would.
class ModalDriver : public QObject
{
public:
    explicit ModalDriver(std::function<void(QWidget *)> handle) : m_handle(std::move(handle))
    {
        // Polling is used because each exercise window runs its own modal loop, and a QTimer keeps
        // firing inside that nested loop.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *w = QApplication::activeModalWidget();
            // m_last keeps the handler from running twice on a window that stays open; as a
            // QPointer it turns null once that window is destroyed, so a later window at the same
            // address is still handled.
            if (w && w != m_last && w->isVisible()) {
                m_last = w;
                m_handle(w);
            }
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
    std::function<void(QWidget *)> m_handle;
};

// A drag made of three events, all given in area's own coordinates.
void dragTo(QWidget *area, QPoint from, QPoint to)
{
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QTest::mouseMove(area, to);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
}

// Builds one Komandos line from the id zero-padded to five digits, ten spaces and the window kind;
// ten(1, "Teorijos langas") gives "00001          Teorijos langas", while 70001 already has five
// digits and is written as is.
QString ten(int id, const char *kind)
{
    return QStringLiteral("%1          %2").arg(id, 5, 10, QLatin1Char('0')).arg(QString::fromUtf8(kind));
}

class RunnerInstallation : public PlayerInstallation
{
public:
    // Records 1 to 3 are all shown and enabled; the base constructor has already saved the table,
    // so it is loaded again to add the command lists.
    RunnerInstallation() : PlayerInstallation({{1, true, true, ""}, {2, true, true, ""}, {3, true, true, ""}})
    {
        Table menu("Meniu");
        menu.load(InstallDir + "Data/Meniu.cds");
        // The list also holds an unknown kind and id 9, whose movable record has Tipas 3; the
        // expected window list in the first runner test shows that neither opens a window.
        const QStringList everything = {ten(1, "Teorijos langas"),
                                        ten(1, "Paprastas pratimas"),
                                        ten(1, "Kilnojamų žodžių pratimas"),
                                        ten(2, "Kilnojamų žodžių pratimas"),
                                        ten(1, "Pratimas su pabraukiamais/išbraukiamais žodžiais"),
                                        ten(1, "Nežinomas pratimas"),
                                        ten(9, "Kilnojamų žodžių pratimas")};
        // Record 1 runs every kind in turn, record 2 only a theory window and record 3 only a
        // simple exercise; the menu file below links Viskas, Teorija and Klausimai to them in that
        // order.
        const QStringList lists[] = {everything, {ten(1, "Teorijos langas")}, {ten(1, "Paprastas pratimas")}};
        for (int id = 1; id <= 3; ++id) {
            menu.findKey({id});
            menu.edit();
            menu.setText("Komandos", lists[id - 1].join("\r\n") + "\r\n");
            menu.post();
        }
        menu.save(InstallDir + "Data/Meniu.cds");
        setMenuFile("Pratimai\r\n\tViskas[00001]\r\n\tTeorija[00002]\r\n\tKlausimai[00003]\r\n");

        // Every picture each window loads is written here; removing FONAS.BMP is how a later test
        // makes the simple exercise fail.
        writePicture(TheoryDir + "Piesin/knyga.bmp", QSize(705, 505), Qt::white);
        writePicture(SimpleDir + "FONAS.BMP", QSize(700, 500), Qt::white);
        writePicture(MovablePicturesDir + "A.BMP", QSize(50, 50), Qt::white);
        // Grade folders 3 to 10 each get a picture and a WAV, so whichever grade comes out has its
        // files.
        for (int g = 3; g <= 10; ++g) {
            writePicture(EvaluationDir + QStringLiteral("%1/a.bmp").arg(g), QSize(50, 50), Qt::yellow);
            writeFile(EvaluationDir + QStringLiteral("%1/a.WAV").arg(g), "RIFF");
        }
        saveStore(StoreTable::Theory, {{{"Id", 1}, {"Teorija", "Antraštė\r\nTekstas."}}});
        saveStore(StoreTable::SimpleWindows, {{{"TestoId", 1}, {"LangIlg", 600}, {"LangAukst", 400}}});
        saveStore(
            StoreTable::SimpleQuestions,
            {{{"TestoID", 1},
              {"KlausimoID", 1},
              {"X", 10},
              {"Y", 10},
              {"Ilgis", 250},
              {"Aukstis", 120},
              {"Tipas", "Pasirenkamasis mygtukas"}},
             {{"TestoID", 1}, {"KlausimoID", 2}, {"X", 270}, {"Y", 10}, {"Ilgis", 250}, {"Aukstis", 120}}});
        QList<QVariantMap> answers;
        const QList<std::tuple<int, int, bool>> rows = {
            {1, 1, false}, {1, 2, true}, {2, 1, true}, {2, 2, false}, {2, 3, true}};
        for (const auto &[q, a, correct] : rows)
            answers << QVariantMap{{"TestoID", 1},         {"KlausimoID", q},
                                   {"AtsakymoID", a},      {"Atsakymas", QString("ats%1%2").arg(q).arg(a)},
                                   {"Teisingas", correct}, {"X", 10},
                                   {"Y", 10 + 25 * a}};
        saveStore(StoreTable::SimpleAnswers, answers);
        // Record 1 is the one-to-one exercise with words a and b for two sentences, record 2 has
        // Tipas 2, and record 9 has Tipas 3.
        saveStore(StoreTable::Movable, {{{"Id", 1},
                                         {"Uzduotis", "Vienas vienam"},
                                         {"Sakiniai", "pirmas\r\nantras\r\n"},
                                         {"Zodziai", "a\r\nb\r\n"},
                                         {"Ilgis", 600},
                                         {"Aukstis", 300},
                                         {"LangIlgis", 80},
                                         {"Tipas", 1}},
                                        {{"Id", 2},
                                         {"Uzduotis", "Vienas keletui"},
                                         {"Sakiniai", "x1\r\nx2\r\n"},
                                         {"Zodziai", "x\r\n@x\r\n"},
                                         {"Ilgis", 600},
                                         {"Aukstis", 300},
                                         {"LangIlgis", 80},
                                         {"Tipas", 2}},
                                        {{"Id", 9},
                                         {"Uzduotis", "Kitas tipas"},
                                         {"Sakiniai", "s\r\n"},
                                         {"Zodziai", "w\r\n"},
                                         {"Tipas", 3}}});
        // Two of the three words in the text carry the @ mark.
        saveStore(StoreTable::Underline, {{{"Id", 1},
                                           {"Caption", "Testas"},
                                           {"Tekstas", "@a b @c"},
                                           {"PabrIsbr", "Pabraukiami"},
                                           {"Lango ilgis", 500},
                                           {"Lango aukstis", 300}}});
    }
};

} // namespace

class RunnerTest : public QObject
{
    Q_OBJECT
private slots:
    void gradeFromCounters_data();
    void gradeFromCounters();
    void menuCommandRunsTheWholeListAndShowsTheGrade();
    void listWithoutCountedAnswersEndsWithoutAGrade();
    void anErrorInAWindowEndsTheCommandWithoutAGrade();
    void idsAbove65535AreServedAsWritten();
    void choosingMenuItemsRunsTheirLists();
    void f1OpensEachWindowsHelpTopic();
};

// percent is right * 100 / total rounded half up: 61/200 is 30.5 and gives 31, 1/8 is 12.5 and
// gives 13, and -3/5 gives 0. The grade rows pin each boundary: 30 or less gives 3, 31 gives 4, 41
// and 50 give 5, and above 50 each step of ten raises the grade by one, so 91 and 100 give 10.
void RunnerTest::gradeFromCounters_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("grade");
    QTest::newRow("3 - 1 of 4") << 2 << 4 << 50 << 5;
    QTest::newRow("30.5 rounds up") << 61 << 200 << 31 << 4;
    QTest::newRow("30") << 60 << 200 << 30 << 3;
    QTest::newRow("12.5") << 1 << 8 << 13 << 3;
    QTest::newRow("negative right") << -3 << 5 << 0 << 3;
    QTest::newRow("nothing right") << 0 << 4 << 0 << 3;
    QTest::newRow("all right") << 10 << 10 << 100 << 10;
    QTest::newRow("91") << 91 << 100 << 91 << 10;
    QTest::newRow("90") << 90 << 100 << 90 << 9;
    QTest::newRow("41") << 41 << 100 << 41 << 5;
    // The loop adds rows with right equal to percent out of 100, on both sides of each boundary
    // from 50 to 81.
    for (const auto &[percent, grade] : {std::pair{50, 5}, {51, 6}, {60, 6}, {61, 7}, {70, 7}, {71, 8}, {80, 8}, {81, 9}})
        QTest::newRow(qPrintable(QString::number(percent))) << percent << 100 << percent << grade;
}

void RunnerTest::gradeFromCounters()
{
    QFETCH(int, right);
    QFETCH(int, total);
    QFETCH(int, percent);
    // The counters-to-percent step and the percent-to-grade step are checked separately.
    QCOMPARE(gradePercent(right, total), percent);
    QTEST(gradeForPercent(percent), "grade");
}

void RunnerTest::menuCommandRunsTheWholeListAndShowsTheGrade()
{
    RunnerInstallation inst;
    TPagrindineForma main;
    QStringList seen;
    QString evaluation, soundWhenGradeShown;
    // Answers each window so that the counted results are known in advance: theory is closed with
    // Escape, the simple exercise gets its three correct answers, and the movable and underline
    // windows are finished as described below.
    ModalDriver driver([&](QWidget *w) {
        seen << w->metaObject()->className();
        if (auto *theory = qobject_cast<TTeorijosForma *>(w)) {
            QTest::keyClick(theory, Qt::Key_Escape);
        } else if (auto *simple = qobject_cast<TPaprTestForma *>(w)) {
            const auto controls = simple->answerControls();
            for (int i : {1, 2, 4}) // the three correct answers
                controls[size_t(i)]->click();
            QTest::mouseClick(simple->button(), Qt::LeftButton, {}, QPoint(30, 30));
        } else if (auto *movable = qobject_cast<MovableForm *>(w)) {
            // Only the one-to-one exercise is answered; the other movable window is finished with
            // nothing placed, so it adds to the total but not to the right answers.
            if (movable->type() == MovableType::OneToOne) {
                const QStringList words = {"a", "b"};
                // For sentence rows 0 and 1 it finds the bank entry holding a or b and drags it
                // from its bank box to that row's answer box, so each word lands in its own
                // sentence; break stops at the first match.
                for (int row = 0; row < 2; ++row)
                    for (size_t i = 0; i < movable->entries().size(); ++i)
                        if (movable->entries()[i].BankText == words[row]) {
                            const WordEntry &from = movable->entries()[i],
                                            &to = movable->entries()[size_t(row)];
                            dragTo(movable->drawingArea(),
                                   QRect(from.BankLeft, from.BankTop, from.BoxWidth, from.BoxHeight).center(),
                                   QRect(to.AnswerLeft, to.AnswerTop, to.BoxWidth, to.BoxHeight).center());
                            break;
                        }
            }
            QTest::mouseClick(movable->finishButton(), Qt::LeftButton, {}, QPoint(30, 30));
        } else if (auto *underline = qobject_cast<TTestoSuIsbrPabrZodziaisForma *>(w)) {
            // Clicks just inside the first word item's top-left corner, which marks one word
            // before the window is finished.
            const WordItem &a = underline->items()[0];
            QTest::mouseClick(underline->textArea(), Qt::LeftButton, {}, QPoint(a.X + 1, a.Y + 1));
            QTest::mouseClick(underline->finishButton(), Qt::LeftButton, {}, QPoint(30, 30));
        } else if (auto *grade = qobject_cast<TIvertinimoForma *>(w)) {
            evaluation = grade->windowTitle();
            // The last sound is captured while the grade window is still open, so the check below
            // proves the sound started before the window showed.
            soundWhenGradeShown = inst.sound.played.isEmpty() ? QString() : inst.sound.played.last();
            grade->close();
        }
    });
    // RunMenuCommand returns after every window has been handled, and its result is the menu
    // record id, here 1.
    QCOMPARE(main.RunMenuCommand(main.commandEntry(1).commandId), 1);
    QCOMPARE(soundWhenGradeShown, EvaluationDir + "7/a.WAV"); // the sound starts before the window opens
    QCOMPARE(seen, (QStringList{"TTeorijosForma", "TPaprTestForma", "TNesiotiForm", "TNesMazForm",
                                "TTestoSuIsbrPabrZodziaisForma", "TIvertinimoForma"}));
    // right 3 + 2 + 0 + 1 = 6 of 3 + 2 + 2 + 2 = 9: 67 % -> grade 7.
    QCOMPARE(evaluation, QStringLiteral("VISAI GERAI.   Įvertinimas - 7 balai."));
    QCOMPARE(inst.sound.played.last(), EvaluationDir + "7/a.WAV");
    QVERIFY(inst.messages.isEmpty());
}

void RunnerTest::listWithoutCountedAnswersEndsWithoutAGrade()
{
    RunnerInstallation inst;
    TPagrindineForma main;
    QStringList seen;
    ModalDriver driver([&](QWidget *w) {
        seen << w->metaObject()->className();
        w->close();
    });
    // Record 2 lists only a theory window, which counts no answers, so no grade window opens and
    // no sound plays.
    QCOMPARE(main.RunMenuCommand(main.commandEntry(2).commandId), 2);
    QCOMPARE(seen, QStringList{"TTeorijosForma"});
    QVERIFY(inst.sound.played.isEmpty());
}

void RunnerTest::anErrorInAWindowEndsTheCommandWithoutAGrade()
{
    RunnerInstallation inst;
    // Without its background picture the simple exercise fails, and that failure ends the whole
    // command.
    QFile::remove(SimpleDir + "FONAS.BMP");
    TPagrindineForma main;
    QStringList seen;
    ModalDriver driver([&](QWidget *w) {
        seen << w->metaObject()->className();
        w->close();
    });
    main.RunMenuCommand(main.commandEntry(1).commandId);
    QCOMPARE(seen, QStringList{"TTeorijosForma"}); // the simple exercise failed: nothing after it ran
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY(inst.messages[0].text.contains("FONAS.BMP"));
    QVERIFY(inst.sound.played.isEmpty());
}

void RunnerTest::idsAbove65535AreServedAsWritten()
{
    RunnerInstallation inst;
    // Record 4465 is present so that reading the id cut to 16 bits would find a real row and show
    // the wrong heading instead of failing.
    saveStore(StoreTable::Theory,
              {{{"Id", 4465}, {"Teorija", "Kitas"}}, {{"Id", 70001}, {"Teorija", "Tikrasis"}}});
    Table menu("Meniu");
    menu.load(InstallDir + "Data/Meniu.cds");
    menu.findKey({2});
    menu.edit();
    menu.setText("Komandos", ten(70001, "Teorijos langas") + "\r\n");
    menu.post();
    menu.save(InstallDir + "Data/Meniu.cds");
    TPagrindineForma main;
    QString heading;
    ModalDriver driver([&](QWidget *w) {
        if (auto *theory = qobject_cast<TTeorijosForma *>(w))
            heading = theory->tokens().value(0);
        w->close();
    });
    main.RunMenuCommand(main.commandEntry(2).commandId);
    QCOMPARE(heading, QStringLiteral("$ Tikrasis")); // not 70001 mod 65536 = 4465
}

void RunnerTest::choosingMenuItemsRunsTheirLists()
{
    RunnerInstallation inst;
    // Both elements link to record 2, which runs one theory window, so each choice adds one
    // TTeorijosForma to seen.
    inst.setMenuFile("Pratimai\r\n\tGilus\r\n\t\tTeorija[00002]\r\nBaras[00002]\r\n");
    TPagrindineForma main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QStringList seen;
    ModalDriver driver([&](QWidget *w) {
        seen << w->metaObject()->className();
        w->close();
    });
    // A command two menus deep, chosen with the mouse in its menu: it runs once.
    QMenu *outer = main.menuBar()->actions().at(0)->menu();
    QMenu *inner = outer->actions().at(0)->menu();
    // The popup opens at the main window's top-left corner, so it is on screen and can be clicked.
    inner->popup(main.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(inner));
    QTest::mouseClick(inner, Qt::LeftButton, {}, inner->actionGeometry(inner->actions().at(0)).center());
    // QTRY waits because the driver only notices the window on its next 10 ms poll.
    QTRY_COMPARE(seen, QStringList{"TTeorijosForma"});
    // A command on the menu bar itself, and one chosen from the keyboard or by accessibility tools.
    main.menuBar()->actions().at(1)->trigger();
    QTRY_COMPARE(seen.size(), 2);
    inner->actions().at(0)->trigger();
    QTRY_COMPARE(seen.size(), 3);
}

void RunnerTest::f1OpensEachWindowsHelpTopic()
{
    RunnerInstallation inst;
    QStringList topics;
    // Each help request is recorded with the class of the window that made it: the modal window
    // when one is open, otherwise the active window.
    setHelpRecorder([&](int topic) {
        QWidget *w = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                       : QApplication::activeWindow();
        topics << QStringLiteral("%1 %2").arg(w ? w->metaObject()->className() : "?").arg(topic);
    });
    // F1 reaches a window's shortcut once the window is active; on a busy machine that can take a while.
    auto pressF1 = [&](QWidget *w) {
        QVERIFY(QTest::qWaitForWindowActive(w));
        const qsizetype before = topics.size();
        // Up to 50 presses 20 ms apart, stopping at the first recorded topic, so each window adds
        // one entry.
        for (int tries = 0; tries < 50 && topics.size() == before; ++tries) {
            QTest::keyClick(w, Qt::Key_F1);
            if (topics.size() == before)
                QTest::qWait(20);
        }
    };
    TPagrindineForma main;
    main.show();
    pressF1(&main);
    ModalDriver driver([&](QWidget *w) {
        // A grade window is closed without F1, so it adds no topic.
        if (!qobject_cast<TIvertinimoForma *>(w))
            pressF1(w);
        w->close();
    });
    main.RunMenuCommand(main.commandEntry(1).commandId);
    // Opens the settings dialog, whose F1 gives the last expected topic.
    main.Programosnustatymai1Click();
    // Clears the recorder before topics goes out of scope, because the lambda holds topics by
    // reference.
    setHelpRecorder({});
    QCOMPARE(topics, (QStringList{"TPagrindineForma 1", "TTeorijosForma 5", "TPaprTestForma 7", "TNesiotiForm 6",
                                  "TNesMazForm 6", "TTestoSuIsbrPabrZodziaisForma 4", "TProgNustForm 2"}));
}

QTEST_MAIN(RunnerTest)
#include "RunnerTest.moc"
