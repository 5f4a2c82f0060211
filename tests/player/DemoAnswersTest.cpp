// The shared answer table (web/tests/fixtures/demo-answers.json) played in the desktop player on the demo
// installation: each element is chosen by its menu captions, its windows are answered as the table lists,
// and the grade the evaluation window shows, with the counts the windows gave, must be the table's. The
// browser player is held to the same table, so both players give the same grade for the same answers.
#include "Ivert.h"
#include "JetButton.h"
#include "Main.h"
#include "MovableForm.h"
#include "Pabrform.h"
#include "PaprTest.h"
#include "Teorform.h"
#include "WidgetTestSupport.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

// The table lives with the web player's tests, two folders up from this file's.
QString answersFile()
{
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
           QStringLiteral("/../../web/tests/fixtures/demo-answers.json");
}

void clickButton(TJetButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void dragTo(QWidget *area, QPoint from, QPoint to)
{
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QTest::mouseMove(area, to);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
}

// The window class each kind of the table opens.
QString windowClassOf(const QString &kind)
{
    if (kind == QLatin1String("theory"))
        return QStringLiteral("TTeorijosForma");
    if (kind == QLatin1String("simple"))
        return QStringLiteral("TPaprTestForma");
    if (kind == QLatin1String("underline"))
        return QStringLiteral("TTestoSuIsbrPabrZodziaisForma");
    if (kind == QLatin1String("movable"))
        return QStringLiteral("MovableForm"); // TNesiotiForm or TNesMazForm
    return kind;
}

// The command of the menu item reached through the captions, or 0 when the menu has no such item.
quint16 commandAt(const TPagrindineForma &player, const QStringList &path)
{
    QList<QAction *> level = player.menuBar()->actions();
    for (int depth = 0; depth < path.size(); ++depth) {
        QAction *found = nullptr;
        for (QAction *action : level)
            if (action->text() == path[depth] && action->isVisible() && action->isEnabled())
                found = action;
        if (!found)
            return 0;
        if (depth + 1 == path.size())
            return found->menu() ? 0 : quint16(found->data().toUInt());
        if (!found->menu())
            return 0;
        level = found->menu()->actions();
    }
    return 0;
}

// Simple: each [question, answer] is clicked at its check mark, questions and answers numbered as the
// window shows them.
QString answerSimple(TPaprTestForma *w, const QJsonArray &marks)
{
    for (const QJsonValue &mark : marks) {
        const int question = mark[0].toInt(), answer = mark[1].toInt();
        if (question < 1 || question > int(w->questionBoxes().size()))
            return QStringLiteral("no question %1").arg(question);
        const QList<QAbstractButton *> answers =
            w->questionBoxes()[size_t(question - 1)]->findChildren<QAbstractButton *>(
                Qt::FindDirectChildrenOnly);
        if (answer < 1 || answer > answers.size())
            return QStringLiteral("question %1 has no answer %2").arg(question).arg(answer);
        QAbstractButton *control = answers[answer - 1];
        const bool was = control->isChecked();
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
        const bool changed = control->isChecked() != was || (control->autoExclusive() && was);
        if (!changed)
            return QStringLiteral("the click on answer %1 of question %2 changed nothing").arg(answer).arg(question);
    }
    clickButton(w->button());
    return {};
}

// The box of the entry shown on the current page: its word box or its answer box.
std::optional<QRect> shownBox(const MovableForm *w, int entry, bool bank)
{
    for (const MovablePage::Box &box : w->page().boxes)
        if (box.entry == entry && box.bank == bank)
            return box.rect;
    return std::nullopt;
}

// Movable: each word is dragged from the word box of the row's page that shows it to the row's answer
// box. A row on a later page is reached with the next-page button (pages go forward only).
QString answerMovable(MovableForm *w, const QJsonArray &places)
{
    for (const QJsonValue &place : places) {
        const QString word = place[0].toString();
        const int row = place[1].toInt();
        if (row < 1 || row > int(w->entries().size()))
            return QStringLiteral("no row %1").arg(row);
        std::optional<QRect> to = shownBox(w, row - 1, false);
        while (!to && w->nextButton()->isVisible()) {
            clickButton(w->nextButton());
            to = shownBox(w, row - 1, false);
        }
        if (!to)
            return QStringLiteral("row %1 is on none of the pages still to come").arg(row);
        std::optional<QRect> from;
        for (const MovablePage::Box &box : w->page().boxes)
            if (box.bank && w->entries()[size_t(box.entry)].BankText == word) {
                from = box.rect;
                break;
            }
        if (!from)
            return QStringLiteral("no word box of row %1's page shows \"%2\"").arg(row).arg(word);
        dragTo(w->drawingArea(), from->center(), to->center());
        if (w->entries()[size_t(row - 1)].AnswerText != word)
            return QStringLiteral("\"%1\" was not taken into row %2").arg(word).arg(row);
    }
    while (w->nextButton()->isVisible())
        clickButton(w->nextButton());
    clickButton(w->finishButton());
    return {};
}

// Underline: the first markable word with the text is clicked, after the next-page button has brought
// its page (pages go forward only).
QString answerUnderline(TTestoSuIsbrPabrZodziaisForma *w, const QJsonArray &marks)
{
    for (const QJsonValue &mark : marks) {
        const QString word = mark.toString();
        int item = -1;
        for (size_t i = 0; i < w->items().size() && item < 0; ++i)
            if (isMarkable(w->items()[i]) && w->items()[i].Text == word)
                item = int(i);
        if (item < 0)
            return QStringLiteral("no markable word \"%1\"").arg(word);
        auto shown = [&] {
            const std::vector<int> &stops = w->keyboard().stops();
            return std::find(stops.begin(), stops.end(), item) != stops.end();
        };
        while (!shown() && w->nextButton()->isVisible())
            clickButton(w->nextButton());
        if (!shown())
            return QStringLiteral("\"%1\" is on none of the pages still to come").arg(word);
        const WordItem &it = w->items()[size_t(item)];
        const bool was = it.PupilMarked;
        QTest::mouseClick(w->textArea(), Qt::LeftButton, {}, QRect(it.X, it.Y, it.Width, it.Height).center());
        if (w->items()[size_t(item)].PupilMarked == was)
            return QStringLiteral("the click on \"%1\" changed nothing").arg(word);
    }
    while (w->nextButton()->isVisible())
        clickButton(w->nextButton());
    clickButton(w->finishButton());
    return {};
}

// One element played: the windows as they came, what went wrong, the counts the windows gave when they
// were finished, and the evaluation window's caption.
struct Play
{
    QStringList windows;
    QStringList problems;
    int right = 0, total = 0;
    QString caption;
};

// Answers a window with the table's answers for it and finishes it; its counts are then read from it, as
// the player reads them once the window is closed.
void answer(QWidget *w, const QJsonObject &window, Play &play)
{
    const QString kind = window[QLatin1String("kind")].toString();
    QString problem;
    if (play.windows.last() != windowClassOf(kind)) {
        problem = QStringLiteral("the player opened %1").arg(play.windows.last());
    } else if (auto *theory = qobject_cast<TTeorijosForma *>(w)) {
        QTest::keyClick(theory, Qt::Key_Escape);
    } else if (auto *simple = qobject_cast<TPaprTestForma *>(w)) {
        problem = answerSimple(simple, window[QLatin1String("mark")].toArray());
        if (problem.isEmpty())
            simple->score(play.right, play.total);
    } else if (auto *movable = qobject_cast<MovableForm *>(w)) {
        problem = answerMovable(movable, window[QLatin1String("place")].toArray());
        if (problem.isEmpty())
            movable->count(play.right, play.total);
    } else if (auto *underline = qobject_cast<TTestoSuIsbrPabrZodziaisForma *>(w)) {
        problem = answerUnderline(underline, window[QLatin1String("mark")].toArray());
        if (problem.isEmpty())
            underline->score(play.right, play.total);
    }
    if (problem.isEmpty() && w->isVisible())
        problem = QStringLiteral("the window stayed open");
    if (!problem.isEmpty()) {
        play.problems << QStringLiteral("window %1 (%2): %3").arg(play.windows.size()).arg(kind, problem);
        w->close();
    }
}

} // namespace

class DemoAnswersTest : public QObject
{
    Q_OBJECT
private slots:
    void theTablesAnswersEarnTheTablesGrade_data();
    void theTablesAnswersEarnTheTablesGrade();
};

void DemoAnswersTest::theTablesAnswersEarnTheTablesGrade_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QJsonArray>("windows");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("grade");

    QFile file(answersFile());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonArray elements = doc[QLatin1String("elements")].toArray();
    QVERIFY(!elements.isEmpty());
    for (const QJsonValue &element : elements) {
        QStringList path;
        for (const QJsonValue &caption : element[QLatin1String("path")].toArray())
            path << caption.toString();
        QTest::newRow(qPrintable(path.join(QStringLiteral(" / "))))
            << path << element[QLatin1String("windows")].toArray() << element[QLatin1String("right")].toInt()
            << element[QLatin1String("total")].toInt() << element[QLatin1String("grade")].toInt();
    }
}

void DemoAnswersTest::theTablesAnswersEarnTheTablesGrade()
{
    QFETCH(QStringList, path);
    QFETCH(QJsonArray, windows);
    QFETCH(int, right);
    QFETCH(int, total);
    QFETCH(int, grade);

    TestInstallation inst;
    for (const char *part : {"Data", "Testai", "Ivert", "Pagalba"})
        copyTree(QStringLiteral(DEMO_DIR "/") + part, InstallDir + part);
    QFile::copy(QStringLiteral(DEMO_DIR "/meniu.mnu"), MenuFile);
    // The word boxes are not in their rows' order, so each word is found where the shuffle put it.
    for (int i = 0; i < 200; ++i)
        inst.random.values << (i * 7 + 3) % 11;

    TPagrindineForma player;
    QVERIFY2(inst.messages.isEmpty(), qPrintable(inst.messageTexts().join('\n')));
    const quint16 command = commandAt(player, path);
    QVERIFY2(command != 0, "the menu has no such element");

    Play play;
    QPointer<QWidget> last;
    QTimer driver;
    connect(&driver, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == last || !w->isVisible())
            return;
        last = w;
        play.windows << QString::fromLatin1(qobject_cast<MovableForm *>(w) ? "MovableForm"
                                                                           : w->metaObject()->className());
        if (auto *evaluation = qobject_cast<TIvertinimoForma *>(w)) {
            play.caption = evaluation->windowTitle();
            evaluation->close();
        } else if (play.windows.size() <= windows.size()) {
            answer(w, windows[play.windows.size() - 1].toObject(), play);
        } else {
            play.problems << QStringLiteral("a window the table does not list: %1").arg(play.windows.last());
            w->close();
        }
    });
    driver.start(10);
    QVERIFY(player.RunMenuCommand(command) > 0);
    driver.stop();

    QVERIFY2(inst.messages.isEmpty(), qPrintable(inst.messageTexts().join('\n')));
    QVERIFY2(play.problems.isEmpty(), qPrintable(play.problems.join('\n')));
    QStringList expected;
    for (const QJsonValue &window : windows)
        expected << windowClassOf(window[QLatin1String("kind")].toString());
    expected << QStringLiteral("TIvertinimoForma");
    QCOMPARE(play.windows, expected);

    QCOMPARE(play.right, right);
    QCOMPARE(play.total, total);
    const QRegularExpressionMatch shown =
        QRegularExpression(QStringLiteral("Įvertinimas - (\\d+) bal")).match(play.caption);
    QVERIFY2(shown.hasMatch(), qPrintable(play.caption));
    QCOMPARE(shown.captured(1).toInt(), grade);
    // The grade's own sound was the last one played.
    QVERIFY(!inst.sound.played.isEmpty());
    QVERIFY2(inst.sound.played.last().startsWith(gradeFolder(grade)), qPrintable(inst.sound.played.last()));
}

QTEST_MAIN(DemoAnswersTest)
#include "DemoAnswersTest.moc"
