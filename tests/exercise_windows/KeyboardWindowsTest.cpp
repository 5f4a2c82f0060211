/*
 * Checks that every exercise window can be worked from the keyboard alone and that it tells
 * assistive technology what has the focus. KeyboardInstallation stores a theory book, two
 * underline texts, one simple exercise and three movable exercises, with pictures and sound files.
 * typeKeys sends letter-coded keys to whichever widget has the focus at each step. The data-driven
 * tests run a key sequence to the finish, then give the same answers with the mouse on a fresh,
 * identically arranged window, and require both scores to match. Other tests follow the focus
 * across buttons and page breaks, read accessible names and count focus-ring pixels in grabbed
 * images.
 */
#include "FocusOutline.h"
#include "JetButton.h"
#include "MovableForm.h"
#include "Pabrform.h"
#include "PaprTest.h"
#include "StoreFixture.h"
#include "Teorform.h"
#include "WidgetTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QRadioButton>

// Every exercise window done from the keyboard alone. Key sequences are written one letter a key:
// T Tab, B Shift+Tab, R/L/D/U arrows, S Space, E Enter, X Esc.

namespace {

const QString Radio = QStringLiteral("Pasirenkamasis mygtukas");

// Answer row for exercise 1 only, with X fixed at 10.
QVariantMap answer(int question, int number, const QString &text, QVariant correct, int y)
{
    return {{"TestoID", 1},
            {"KlausimoID", question},
            {"AtsakymoID", number},
            {"Atsakymas", text},
            {"Teisingas", correct},
            {"X", 10},
            {"Y", y}};
}

// Question box for exercise 1 with a fixed 250 × 140 size.
QVariantMap question(int number, int x, int y, const QString &text, const QString &kind)
{
    return {{"TestoID", 1},   {"KlausimoID", number}, {"X", x},       {"Y", y}, {"Ilgis", 250},
            {"Aukstis", 140}, {"Klausimas", text},    {"Tipas", kind}};
}

// Movable record with a fixed width of 600 and a LangIlgis of 100; the height and type decide the
// layout and the window class.
QVariantMap movable(int id, const QString &sentences, const QString &words, int height, int type)
{
    return {{"Id", id},     {"Uzduotis", "Pratimas"}, {"Sakiniai", sentences}, {"Zodziai", words},
            {"Ilgis", 600}, {"Aukstis", height},      {"LangIlgis", 100},      {"Tipas", type}};
}

// A heading followed by 60 numbered paragraphs, joined with CRLF, spans several spreads of the
// book. On the first page the heading and paragraph 0 are expected joined by a space.
QString theoryText()
{
    QString text = QStringLiteral("Antraštė");
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("\r\nTai pastraipa numeris %1 apie žodžius ir jų linksnius.").arg(i);
    return text;
}

// Each test makes its own instance, so stored data and the recorded sounds start fresh every time.
class KeyboardInstallation : public TestInstallation
{
public:
    KeyboardInstallation()
    {
        writePicture(TheoryDir + "Piesin/knyga.bmp", QSize(705, 505), Qt::white);
        writePicture(SimpleDir + "FONAS.BMP", QSize(800, 600), QColor(200, 230, 255));
        // The only movable picture, so every movable window in these tests draws over this dark
        // background.
        writePicture(MovablePicturesDir + "A.BMP", QSize(100, 100), QColor(15, 25, 80)); // a night sky
        // Two small sound files in each of the theory, underline and strike-out sound folders, so
        // marking and page turns have sounds to play.
        for (const char *name : {"1.WAV", "2.WAV"}) {
            writeFile(TheoryDir + "Garsai/" + name, "RIFF");
            writeFile(UnderlineDir + "Garsai/BRAUK/" + name, "RIFF");
            writeFile(UnderlineDir + "Garsai/TRINT/" + name, "RIFF");
        }
        saveStore(StoreTable::Theory, {{{"Id", 1}, {"Teorija", theoryText()}}});
        // Record 1 has two @-marked words among six and fits one page. Record 2 repeats a marked
        // and an unmarked word 60 times in a small window, so it spans pages and has 60 marked
        // words.
        saveStore(StoreTable::Underline, {{{"Id", 1},
                                           {"Caption", "Testas"},
                                           {"Antraste", "Pabrauk daiktavardžius"},
                                           {"Tekstas", "@Katė miega ant @kilimo. Šuo loja."},
                                           {"PabrIsbr", "Pabraukiami"},
                                           {"Lango ilgis", 500},
                                           {"Lango aukstis", 300}},
                                          {{"Id", 2},
                                           {"Caption", "Ilgas"},
                                           {"Antraste", "Išbrauk"},
                                           {"PabrIsbr", "Išbraukiami"},
                                           {"Tekstas", QString("@žodis kitas ").repeated(60)},
                                           {"Lango ilgis", 300},
                                           {"Lango aukstis", 260}}});
        saveStore(StoreTable::SimpleWindows,
                  {{{"TestoId", 1}, {"LangIlg", 600}, {"LangAukst", 450}, {"LangCaption", "Testas"}}});
        saveStore(StoreTable::SimpleQuestions,
                  {question(1, 10, 10, "Kuris žodis – daiktavardis?", Radio),
                   question(2, 280, 10, "Pažymėk tikrinius.", "Žymimasis laukelis")});
        saveStore(StoreTable::SimpleAnswers,
                  {answer(1, 1, "bėga", false, 30), answer(1, 2, "stalas", true, 55),
                   answer(2, 1, "Vilnius", true, 30), answer(2, 2, "upė", false, 55),
                   answer(2, 3, "Jonas", true, 80)});
        saveStore(
            StoreTable::Movable,
            {movable(1, "Ant stalo guli\r\nKieme loja\r\n\r\n", "knyga\r\nšuo\r\nkatė\r\n", 300, 1),
             movable(2, "Sninga.\r\nČiuožiame.\r\nŠilta.\r\n", "žiema\r\n@žiema\r\nvasara\r\n", 300, 2),
             movable(3, QString("Sakinys\r\n").repeated(12), QString("žodis\r\n").repeated(12), 200, 1)});
    }
};

// Each key goes to the widget focused at that moment, so focus moves caused by earlier keys are
// followed. A failed QVERIFY2 or QFAIL returns from this helper only; the test is still marked
// failed.
void typeKeys(const QString &keys)
{
    for (QChar c : keys) {
        QWidget *target = QApplication::focusWidget();
        QVERIFY2(target, "no widget has the keyboard focus");
        switch (c.unicode()) {
        case 'T':
            QTest::keyClick(target, Qt::Key_Tab);
            break;
        case 'B':
            // Shift+Tab is sent as Backtab with the Shift modifier, as a real keyboard delivers
            // it.
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case 'R':
            QTest::keyClick(target, Qt::Key_Right);
            break;
        case 'L':
            QTest::keyClick(target, Qt::Key_Left);
            break;
        case 'D':
            QTest::keyClick(target, Qt::Key_Down);
            break;
        case 'U':
            QTest::keyClick(target, Qt::Key_Up);
            break;
        case 'S':
            QTest::keyClick(target, Qt::Key_Space);
            break;
        case 'E':
            QTest::keyClick(target, Qt::Key_Return);
            break;
        case 'X':
            QTest::keyClick(target, Qt::Key_Escape);
            break;
        default:
            QFAIL(qPrintable(QStringLiteral("unknown key %1").arg(c)));
        }
    }
}

// Tabs on until `button` has the focus, then presses Enter: how a pupil finishes from the keyboard.
void finishWithTheKeyboard(QWidget *button)
{
    // Forty Tabs at most, so a button that never takes the focus fails the check below instead of
    // looping.
    for (int i = 0; i < 40 && !button->hasFocus(); ++i)
        typeKeys(QStringLiteral("T"));
    QVERIFY(button->hasFocus());
    typeKeys(QStringLiteral("E"));
}

void showActive(QWidget *w)
{
    w->show();
    // Activating and waiting gives the window the keyboard focus before typeKeys asks for the
    // focus widget.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Name of the focused accessible child of `area`, or an empty string when the area has no
// interface or no focused child.
QString focusedName(QWidget *area)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(area);
    if (!iface || !iface->focusChild())
        return {};
    return iface->focusChild()->text(QAccessible::Name);
}

// Counts pixels whose colour equals `colour` exactly.
int countColour(const QImage &image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)) == colour;
    return n;
}

// Rectangle of an entry's word box when `bank` is true, otherwise of its answer box.
QRect boxRect(const WordEntry &e, bool bank)
{
    return QRect(bank ? e.BankLeft : e.AnswerLeft, bank ? e.BankTop : e.AnswerTop, e.BoxWidth, e.BoxHeight);
}

} // namespace

class KeyboardWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    // The forward and back keys must turn the book exactly as the arrows do, with one sound per
    // turn.
    void theoryPageKeysTurnAsTheArrowsDo();

    void underlineFromTheKeyboard_data();
    // Each row has the exercise scored once from its key sequence and once from the listed mouse
    // clicks. A marked right word adds 1 and a marked wrong word costs 1, so "wrong word" gives −1
    // and "back from the end" gives −2.
    void underlineFromTheKeyboard();
    void underlineFocusGoesOnToTheButtonAndTheNextPage();
    void underlineTellsTheFocusedWord();

    void movableFromTheKeyboard_data();
    void movableFromTheKeyboard();
    void movableRefusedDropAndEscDuringAPick();
    void movableFocusCrossesThePageBreak();
    void movableTellsTheFocusedBox();

    void simpleExerciseFromTheKeyboard_data();
    void simpleExerciseFromTheKeyboard();
};

void KeyboardWindowsTest::theoryPageKeysTurnAsTheArrowsDo()
{
    KeyboardInstallation inst;
    TTeorijosForma w;
    QVERIFY(w.prepare(1));
    showActive(&w);
    const QString firstPage = w.leftPage()->accessibleDescription();
    QVERIFY(firstPage.startsWith(QStringLiteral("Antraštė Tai pastraipa numeris 0")));
    QCOMPARE(w.leftPage()->accessibleName(), QStringLiteral("Kairysis puslapis"));
    QVERIFY(!w.accessibleDescription().isEmpty());
    // Three forward keys, then three back keys, with the expected spread after each key. The last
    // Left returns to spread 0.
    const struct
    {
        Qt::Key key;
        int spread;
    } steps[] = {{Qt::Key_PageDown, 1}, {Qt::Key_Right, 2}, {Qt::Key_Space, 3},
                 {Qt::Key_PageUp, 2},   {Qt::Key_Left, 1},  {Qt::Key_Left, 0}};
    for (const auto &step : steps) {
        QTest::keyClick(&w, step.key);
        QCOMPARE(w.book().spread(), step.spread);
    }
    QCOMPARE(inst.sound.played.size(), 6); // a page-turn sound each, as a click on an arrow
    QCOMPARE(w.leftPage()->accessibleDescription(), firstPage);
    // Keys for a hidden arrow do nothing, and play nothing.
    QTest::keyClick(&w, Qt::Key_PageUp);
    QCOMPARE(inst.sound.played.size(), 6);
    // Fifty presses at most to reach the last spread; after that a further PageDown must change
    // nothing.
    for (int i = 0; i < 50 && w.nextArrow()->isVisible(); ++i)
        QTest::keyClick(&w, Qt::Key_PageDown);
    QVERIFY(!w.nextArrow()->isVisible());
    const int last = w.book().spread(), sounds = int(inst.sound.played.size());
    QTest::keyClick(&w, Qt::Key_PageDown);
    QCOMPARE(w.book().spread(), last);
    QCOMPARE(inst.sound.played.size(), sounds);
    // Escape closes the theory window.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

void KeyboardWindowsTest::underlineFromTheKeyboard_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("clicks"); // the same answers given with the mouse
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("total");
    QTest::newRow("nothing") << "" << QStringList{} << 0 << 2;
    QTest::newRow("first word") << "S" << QStringList{"Katė"} << 1 << 2;
    QTest::newRow("both") << "SRRRE" << QStringList{"Katė", "kilimo"} << 2 << 2;
    QTest::newRow("tab and down") << "STDTS" << QStringList{"Katė", "kilimo"} << 2 << 2;
    QTest::newRow("wrong word") << "RS" << QStringList{"miega"} << -1 << 2;
    QTest::newRow("marked and unmarked") << "SS" << QStringList{"Katė", "Katė"} << 0 << 2;
    QTest::newRow("back from the end") << "RRRRRSLS" << QStringList{"loja", "Šuo"} << -2 << 2;
}

// A sound plays for every mark and unmark, so the keyboard run must play as many sounds as the
// matching list has clicks.
void KeyboardWindowsTest::underlineFromTheKeyboard()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, clicks);
    QFETCH(int, right);
    QFETCH(int, total);
    KeyboardInstallation inst;
    int keyRight = 0, keyTotal = 0;
    {
        TTestoSuIsbrPabrZodziaisForma w;
        whenShown([&](QWidget *shown) {
            QVERIFY(QTest::qWaitForWindowActive(shown));
            QVERIFY(w.textArea()->hasFocus());
            typeKeys(keys);
            finishWithTheKeyboard(w.finishButton());
        });
        QVERIFY(w.Execute(1, keyRight, keyTotal));
    }
    QCOMPARE(keyRight, right);
    QCOMPARE(keyTotal, total);
    const int sounds = int(inst.sound.played.size());
    QCOMPARE(sounds, int(clicks.size())); // a sound for every mark and unmark

    TTestoSuIsbrPabrZodziaisForma mouse;
    QVERIFY(mouse.prepare(1));
    showActive(&mouse);
    for (const QString &word : clicks) {
        const auto &items = mouse.items();
        const auto it =
            std::find_if(items.begin(), items.end(), [&](const WordItem &i) { return i.Text == word; });
        QVERIFY(it != items.end());
        // Clicks at the word's horizontal middle, two pixels below its top.
        QTest::mouseClick(mouse.textArea(), Qt::LeftButton, {}, QPoint(it->X + it->Width / 2, it->Y + 2));
    }
    int mouseRight = 0, mouseTotal = 0;
    mouse.score(mouseRight, mouseTotal);
    QCOMPARE(mouseRight, keyRight);
    QCOMPARE(mouseTotal, keyTotal);
}

// Stops on a page follow reading order across line breaks. Tab past the last word gives the focus
// to the button, which draws the focus colour itself, while the text's ring hides. Shift+Tab comes
// back, and Space on the button turns the page with the focus on the new page's first stop.
void KeyboardWindowsTest::underlineFocusGoesOnToTheButtonAndTheNextPage()
{
    KeyboardInstallation inst;
    TTestoSuIsbrPabrZodziaisForma w;
    QVERIFY(w.prepare(2));
    showActive(&w);
    const auto stops = w.keyboard().stops();
    QVERIFY(stops.size() > 4);
    // Reading order over the line breaks: every stop lies after the one before it.
    for (size_t i = 1; i < stops.size(); ++i) {
        const WordItem &a = w.items()[size_t(stops[i - 1])], &b = w.items()[size_t(stops[i])];
        QVERIFY(b.Y > a.Y || (b.Y == a.Y && b.X > a.X));
    }
    QVERIFY(w.items()[size_t(stops.back())].Y > w.items()[size_t(stops.front())].Y);
    QVERIFY(w.focusRing()->isVisible());
    // Stops − 1 Tabs move from the first stop to the last.
    typeKeys(QString(int(stops.size()) - 1, QLatin1Char('T')));
    QCOMPARE(w.keyboard().focusedItem(), stops.back());
    typeKeys(QStringLiteral("S"));
    typeKeys(QStringLiteral("T"));
    QVERIFY(w.nextButton()->hasFocus()); // after the last word: the button
    QVERIFY(!w.focusRing()->isVisible());
    QVERIFY(countColour(w.grab().toImage(), FocusColour) > 0); // the button shows the ring
    typeKeys(QStringLiteral("B"));
    QCOMPARE(w.keyboard().focusedItem(), stops.back()); // Shift+Tab comes back to the last word
    typeKeys(QStringLiteral("T"));
    typeKeys(QStringLiteral("S")); // the next page, from the keyboard
    QCOMPARE(w.currentPage(), 1);
    QVERIFY(w.textArea()->hasFocus());
    QCOMPARE(w.keyboard().focusedItem(), w.keyboard().stops().front());
    QVERIFY(w.keyboard().stops().front() > stops.back());
    typeKeys(QStringLiteral("S"));
    int right = 0, total = 0;
    w.score(right, total);
    QCOMPARE(total, 60);
    // A wrong "kitas" on page 0 costs 1 and a right "žodis" on page 1 adds 1: 0 right out of 60
    // marked words.
    QCOMPARE(right, 0); // "kitas" on page 0 (wrong) and "žodis" on page 1 (right)
}

// Accessible names tell the word and whether it is marked. The text area has one child per word on
// the current page, six for record 1.
void KeyboardWindowsTest::underlineTellsTheFocusedWord()
{
    KeyboardInstallation inst;
    TTestoSuIsbrPabrZodziaisForma w;
    QVERIFY(w.prepare(1));
    showActive(&w);
    QCOMPARE(focusedName(w.textArea()), QStringLiteral("žodis „Katė“"));
    typeKeys(QStringLiteral("S"));
    QCOMPARE(focusedName(w.textArea()), QStringLiteral("žodis „Katė“, pabrauktas"));
    typeKeys(QStringLiteral("R"));
    QCOMPARE(focusedName(w.textArea()), QStringLiteral("žodis „miega“"));
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(w.textArea());
    QCOMPARE(area->text(QAccessible::Name), QStringLiteral("Pratimo tekstas"));
    QCOMPARE(area->childCount(), 6); // Katė, miega, ant, kilimo, Šuo, loja: one page
    QCOMPARE(QAccessible::queryAccessibleInterface(w.finishButton())->text(QAccessible::Name),
             QStringLiteral("Baigti"));

    TTestoSuIsbrPabrZodziaisForma strike;
    QVERIFY(strike.prepare(2));
    showActive(&strike);
    typeKeys(QStringLiteral("S"));
    // In a strike-out exercise a marked word is named as struck out.
    QCOMPARE(focusedName(strike.textArea()), QStringLiteral("žodis „žodis“, išbrauktas"));
}

void KeyboardWindowsTest::movableFromTheKeyboard_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QList<int>>("random");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("total");
    // Exercise 1 (one word a sentence) with the word boxes holding šuo, knyga, katė; stops in order:
    // answer 1, word 1, answer 2, word 2, answer 3, word 3.
    const QList<int> oneToOne{0, 1, 0, 0};
    // Space picks up or drops, and the arrows move between stops; the expected counts are for the
    // word boxes in the arrangement drawn from oneToOne.
    QTest::newRow("nothing moved") << 1 << oneToOne << "" << 0 << 3;
    QTest::newRow("knyga to row 1") << 1 << oneToOne << "RRRSLLS" << 1 << 3;
    QTest::newRow("all three") << 1 << oneToOne << "RRRSLLSRSRSRRRSLS" << 3 << 3;
    QTest::newRow("wrong rows") << 1 << oneToOne << "RSLSRRRSRS" << 0 << 3;
    QTest::newRow("put back, then right") << 1 << oneToOne << "RRRSXSLLS" << 1 << 3;
    // Exercise 2 (one word for several sentences): stops answer 1 to 3, then the column žiema, vasara.
    const QList<int> oneToMany{0, 0, 1, 2};
    // In type 2 the word is copied from the column, so a single word can fill several rows.
    QTest::newRow("copies from the column") << 2 << oneToMany << "RRRSRSRRRSRRSRRRSRRRS" << 3 << 3;
    QTest::newRow("one copy") << 2 << oneToMany << "RRRSRS" << 1 << 3;
}

// After the keyboard run, every filled answer box is recreated with a mouse drag from the word box
// holding that word in a fresh window. Both runs must score the same.
void KeyboardWindowsTest::movableFromTheKeyboard()
{
    QFETCH(int, id);
    QFETCH(QList<int>, random);
    QFETCH(QString, keys);
    QFETCH(int, right);
    QFETCH(int, total);
    KeyboardInstallation inst;
    inst.random.values = random;
    int keyRight = 0, keyTotal = 0;
    std::unique_ptr<MovableForm> w;
    if (id == 1)
        w = std::make_unique<TNesiotiForm>();
    else
        w = std::make_unique<TNesMazForm>();
    std::vector<WordEntry> after;
    whenShown([&](QWidget *shown) {
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QVERIFY(w->drawingArea()->hasFocus());
        typeKeys(keys);
        // All keys are done by now, so no pick may still be pending.
        QCOMPARE(w->draggedEntry(), -1);
        after = w->entries();
        finishWithTheKeyboard(w->finishButton());
    });
    QVERIFY(w->RunExercise(id, keyRight, keyTotal));
    QCOMPARE(keyRight, right);
    QCOMPARE(keyTotal, total);

    // The same moves with the mouse, read off the keyboard's result: every answer dragged from the
    // word box that held it, in the same window type and arrangement.
    inst.random.values = random;
    std::unique_ptr<MovableForm> mouse;
    if (id == 1)
        mouse = std::make_unique<TNesiotiForm>();
    else
        mouse = std::make_unique<TNesMazForm>();
    QVERIFY(mouse->prepare(id));
    showActive(mouse.get());
    for (size_t row = 0; row < after.size(); ++row) {
        if (after[row].AnswerText.isEmpty())
            continue;
        const auto &entries = mouse->entries();
        const auto from = std::find_if(entries.begin(), entries.end(), [&](const WordEntry &e) {
            return e.BankText == after[row].AnswerText;
        });
        QVERIFY(from != entries.end());
        QTest::mousePress(mouse->drawingArea(), Qt::LeftButton, {}, boxRect(*from, true).center());
        QTest::mouseMove(mouse->drawingArea(), boxRect(entries[row], false).center());
        QTest::mouseRelease(mouse->drawingArea(), Qt::LeftButton, {}, boxRect(entries[row], false).center());
    }
    int mouseRight = 0, mouseTotal = 0;
    mouse->count(mouseRight, mouseTotal);
    QCOMPARE(mouseRight, keyRight);
    QCOMPARE(mouseTotal, keyTotal);
}

// From word box 1 (entry 0) a pick by keyboard cannot be dropped back on its own box. Esc during a
// pick puts the word back, returns the focus to its word box and keeps the window open.
void KeyboardWindowsTest::movableRefusedDropAndEscDuringAPick()
{
    KeyboardInstallation inst;
    inst.random.values = {0, 1, 0, 0};
    TNesiotiForm w;
    QVERIFY(w.prepare(1));
    showActive(&w);
    const auto before = w.entries();
    typeKeys(QStringLiteral("R"));
    typeKeys(QStringLiteral("S"));
    QCOMPARE(w.draggedEntry(), 0);
    QVERIFY(w.pickedByKeyboard());
    typeKeys(QStringLiteral("E")); // onto the word box it came from, which holds it: refused
    QCOMPARE(w.draggedEntry(), -1);
    // While a word is picked, R goes on to the next empty answer box, here entry 1's.
    typeKeys(QStringLiteral("SR")); // picked again, on to the next empty answer box
    QCOMPARE(w.keyboard().focused()->bank, false);
    QCOMPARE(w.keyboard().focused()->entry, 1);
    typeKeys(QStringLiteral("X")); // Esc puts the word back and leaves the window open
    QVERIFY(w.isVisible());
    QCOMPARE(w.draggedEntry(), -1);
    QCOMPARE(w.keyboard().focused()->entry, 0);
    QCOMPARE(w.keyboard().focused()->bank, true);
    for (size_t i = 0; i < before.size(); ++i) {
        QCOMPARE(w.entries()[i].BankText, before[i].BankText);
        QCOMPARE(w.entries()[i].AnswerText, QString());
    }
    // The focus ring is drawn around the focused box, over the dark background picture.
    const QImage shot = w.drawingArea()->grab().toImage();
    // The ring is two pixels thick, 3 pixels outside the box. Its outer outline has 2(w + h − 2)
    // pixels and the one inside it 2((w − 2) + (h − 2) − 2). For a 106 × 46 ring that gives 300 +
    // 292 = 592 pixels, with the whole top edge in the focus colour.
    const QRect ring = w.keyboard().focused()->rect.adjusted(-3, -3, 3, 3);
    int ringPixels = 0;
    for (int x = ring.left(); x <= ring.right(); ++x)
        ringPixels += QColor(shot.pixel(x, ring.top())) == FocusColour;
    QCOMPARE(ringPixels, ring.width());
    QCOMPARE(countColour(shot, FocusColour),
             2 * (ring.width() + ring.height() - 2) + 2 * (ring.width() - 2 + ring.height() - 4));
}

// Each page has two stops per row, answer box then word box. Tab after the last stop gives the
// focus to Next, and Enter there opens page 1 with the focus on its first row's answer box.
void KeyboardWindowsTest::movableFocusCrossesThePageBreak()
{
    KeyboardInstallation inst;
    TNesiotiForm w;
    QVERIFY(w.prepare(3));
    showActive(&w);
    const int rows = w.rowsPerPage();
    QVERIFY(rows > 0 && rows < 12);
    QCOMPARE(int(w.keyboard().stops().size()), 2 * rows);
    for (int i = 1; i < 2 * rows; ++i) {
        typeKeys(QStringLiteral("T"));
        // For stop i the row is i / 2, and odd stops are word boxes: stop 3 is row 1's word box.
        QCOMPARE(w.keyboard().focused()->entry, i / 2); // row after row, answer box then word box
        QCOMPARE(w.keyboard().focused()->bank, i % 2 == 1);
    }
    typeKeys(QStringLiteral("T"));
    QVERIFY(w.nextButton()->hasFocus());
    typeKeys(QStringLiteral("E"));
    QCOMPARE(w.pageIndex(), 1);
    QVERIFY(w.drawingArea()->hasFocus());
    QCOMPARE(w.keyboard().focused()->entry, rows); // the first row of the new page
    QCOMPARE(w.keyboard().focused()->bank, false);
}

// Accessible names number the boxes per row and tell the held word and a pending pick; an answer
// box's description is its sentence. Three rows give six children, with each word box 100 wide,
// the same as the record's LangIlgis.
void KeyboardWindowsTest::movableTellsTheFocusedBox()
{
    KeyboardInstallation inst;
    inst.random.values = {0, 1, 0, 0};
    TNesiotiForm w;
    QVERIFY(w.prepare(1));
    showActive(&w);
    QCOMPARE(focusedName(w.drawingArea()), QStringLiteral("atsakymo langelis 1: tuščias"));
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(w.drawingArea());
    QCOMPARE(area->focusChild()->text(QAccessible::Description), QStringLiteral("Ant stalo guli"));
    typeKeys(QStringLiteral("R"));
    QCOMPARE(focusedName(w.drawingArea()), QStringLiteral("žodžio langelis 1: „šuo“"));
    typeKeys(QStringLiteral("S"));
    QCOMPARE(focusedName(w.drawingArea()), QStringLiteral("žodžio langelis 1: „šuo“, žodis paimtas"));
    typeKeys(QStringLiteral("RS"));
    QCOMPARE(focusedName(w.drawingArea()), QStringLiteral("atsakymo langelis 2: „šuo“"));
    QCOMPARE(area->childCount(), 6);
    // After "šuo" was dropped into answer box 2, word box 1 is empty.
    QCOMPARE(area->child(1)->text(QAccessible::Name), QStringLiteral("žodžio langelis 1: tuščias"));
    QCOMPARE(area->child(1)->rect().size(), QSize(100, w.entries()[0].BoxHeight));
}

void KeyboardWindowsTest::simpleExerciseFromTheKeyboard_data()
{
    // Answers in order: bėga, stalas (the right one of the radio question); Vilnius (right), upė,
    // Jonas (right) as check boxes.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("total");
    QTest::newRow("nothing") << "" << QList<int>{} << 0 << 3;
    QTest::newRow("all right") << "DSTSTTS" << QList<int>{1, 2, 4} << 3 << 3;
    QTest::newRow("a wrong check box") << "DSTSTS" << QList<int>{1, 2, 3} << 1 << 3;
    // A wrong radio costs nothing and a wrong check box costs 1, so "bėga" and "upė" together give
    // −1.
    QTest::newRow("wrong radio, arrows in the check boxes") << "STDS" << QList<int>{0, 3} << -1 << 3;
    QTest::newRow("back with Shift+Tab") << "TTTBBS" << QList<int>{2} << 1 << 3;
}

// The focus must start on the first answer control, and each question box is named by its number.
void KeyboardWindowsTest::simpleExerciseFromTheKeyboard()
{
    QFETCH(QString, keys);
    QFETCH(QList<int>, clicks);
    QFETCH(int, right);
    QFETCH(int, total);
    KeyboardInstallation inst;
    int keyRight = 0, keyTotal = 0;
    {
        TPaprTestForma w;
        whenShown([&](QWidget *shown) {
            QVERIFY(QTest::qWaitForWindowActive(shown));
            // The first answer control must already have the focus when the window is shown.
            QCOMPARE(QApplication::focusWidget(), w.answerControls().front());
            QCOMPARE(w.questionBoxes()[0]->accessibleName(), QStringLiteral("1 klausimas"));
            typeKeys(keys);
            finishWithTheKeyboard(w.button());
        });
        QVERIFY(w.RunExercise(1, keyRight, keyTotal));
    }
    QCOMPARE(keyRight, right);
    QCOMPARE(keyTotal, total);

    TPaprTestForma mouse;
    QVERIFY(mouse.prepare(1));
    showActive(&mouse);
    for (int i : clicks) {
        QAbstractButton *b = mouse.answerControls()[size_t(i)];
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    }
    int mouseRight = 0, mouseTotal = 0;
    mouse.score(mouseRight, mouseTotal);
    QCOMPARE(mouseRight, keyRight);
    QCOMPARE(mouseTotal, keyTotal);
}

QTEST_MAIN(KeyboardWindowsTest)
#include "KeyboardWindowsTest.moc"
