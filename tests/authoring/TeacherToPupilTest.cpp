// The road from teacher to pupil: exercises created in Rimvela's main window under a new menu element,
// the menu written, and the player running that element's exercises to a grade.
//
// Rimvela's and Tilvora's main windows both live in a unit called Main; each is included by its folder.
#include "../../authoring/Main.h"
#include "../../player/Main.h"
#include "CourseExchange.h"
#include "DataControls.h"
#include "EditorTyping.h"
#include "ExerciseListFixture.h"
#include "Isbrt.h"
#include "Ivert.h"
#include "JetButton.h"
#include "Meniut.h"
#include "MovableForm.h"
#include "Nest.h"
#include "Pabrform.h"
#include "PaprTest.h"
#include "Paprt.h"
#include "Teorform.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <array>

namespace {

// What the teacher types in each editor, then closes it (which writes the table files). The first
// movable-words exercise is of type 1, the second of type 2. Other windows are left alone.
void fillEditor(QWidget *w, int &movableCount)
{
    if (auto *e = qobject_cast<TTeorijosTForm *>(w)) {
        typeAtEnd(e->DBMemo1, "Linksniai\nDaiktavardis turi septynis linksnius.");
    } else if (auto *e = qobject_cast<TPaprTestKur *>(w)) {
        typeOver(e->DBEdit1, "600");
        typeOver(e->DBEdit2, "400");
        typeOver(e->DBEdit3, "Klausimai");
        typeOver(e->EditIlgis, "250");
        typeOver(e->EditAukstis, "120");
        typeOver(e->EditKlausimas, "Kas?");
        e->DBListBox1->setCurrentRow(0); // "Pasirenkamasis mygtukas"
        typeOver(e->DBEdit6, "Vardininkas");
        typeOver(e->DBEdit5, "10");
        typeOver(e->DBEdit4, "35");
        QTest::mouseClick(e->DBRadioGroup1->buttons()->button(0), Qt::LeftButton); // "Teisingas"
    } else if (auto *e = qobject_cast<TTestoSuNesiojZodForma *>(w)) {
        const bool first = ++movableCount == 1;
        QTest::mouseClick(e->DBRadioGroup1->buttons()->button(first ? 0 : 1), Qt::LeftButton);
        typeOver(e->DBEdit1, "600");
        typeOver(e->DBEdit2, "300");
        typeOver(e->DBEdit3, "80");
        typeOver(e->EditUzduotis, first ? "Vienas vienam" : "Vienas keletui");
        typeAtEnd(e->MemoSakiniai, first ? "pirmas\nantras" : "x1\nx2");
        typeAtEnd(e->MemoZodziai, first ? "a\nb" : "x\n@x");
    } else if (auto *e = qobject_cast<TTestoSuIsbrZodzApras *>(w)) {
        QTest::mouseClick(e->RBpabr, Qt::LeftButton);
        typeOver(e->DBEdit1, "500");
        typeOver(e->DBEdit2, "300");
        typeOver(e->EditCaption, "Testas");
        typeOver(e->EditAntraste, "Pabraukite daiktavardžius");
        typeAtEnd(e->MemoTekstas, "@a b @c");
    } else {
        return;
    }
    w->close();
}

void dragTo(QWidget *area, QPoint from, QPoint to)
{
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QTest::mouseMove(area, to);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
}

// The pupil: closes the theory, answers the simple question, places both words of the first movable-words
// exercise, leaves the second one empty, underlines one of two words, and reads the grade.
void answerAsPupil(QWidget *w, QString &grade)
{
    if (auto *theory = qobject_cast<TTeorijosForma *>(w)) {
        QTest::keyClick(theory, Qt::Key_Escape);
    } else if (auto *simple = qobject_cast<TPaprTestForma *>(w)) {
        simple->answerControls().at(0)->click();
        QTest::mouseClick(simple->button(), Qt::LeftButton, {}, QPoint(30, 30));
    } else if (auto *movable = qobject_cast<MovableForm *>(w)) {
        if (movable->type() == MovableType::OneToOne) {
            const QStringList words = {"a", "b"};
            for (int row = 0; row < 2; ++row)
                for (size_t i = 0; i < movable->entries().size(); ++i)
                    if (movable->entries()[i].BankText == words[row]) {
                        const WordEntry &from = movable->entries()[i], &to = movable->entries()[size_t(row)];
                        dragTo(movable->drawingArea(),
                               QRect(from.BankLeft, from.BankTop, from.BoxWidth, from.BoxHeight).center(),
                               QRect(to.AnswerLeft, to.AnswerTop, to.BoxWidth, to.BoxHeight).center());
                        break;
                    }
        }
        QTest::mouseClick(movable->finishButton(), Qt::LeftButton, {}, QPoint(30, 30));
    } else if (auto *underline = qobject_cast<TTestoSuIsbrPabrZodziaisForma *>(w)) {
        const WordItem &a = underline->items()[0];
        QTest::mouseClick(underline->textArea(), Qt::LeftButton, {}, QPoint(a.X + 1, a.Y + 1));
        QTest::mouseClick(underline->finishButton(), Qt::LeftButton, {}, QPoint(30, 30));
    } else if (auto *evaluation = qobject_cast<TIvertinimoForma *>(w)) {
        grade = evaluation->windowTitle();
        evaluation->close();
    } else {
        w->close();
    }
}

} // namespace

class TeacherToPupilTest : public QObject
{
    Q_OBJECT
private slots:
    void exercisesMadeInRimvelaArePlayedToAGrade();
    void hintAndFlagsReachThePupilsMenu();
};

void TeacherToPupilTest::exercisesMadeInRimvelaArePlayedToAGrade()
{
    AuthoringInstallation inst;
    writeWindowPictures();
    writePicture(InstallDir + "Testai/Fonas1.bmp", QSize(600, 484), Qt::gray);
    for (int g = 3; g <= 10; ++g) {
        writePicture(EvaluationDir + QStringLiteral("%1/a.bmp").arg(g), QSize(50, 50), Qt::yellow);
        writeFile(EvaluationDir + QStringLiteral("%1/a.WAV").arg(g), "RIFF");
    }
    const QStringList kinds = {"Teorijos langas", "Paprastas pratimas", "Kilnojamų žodžių pratimas",
                               "Kilnojamų žodžių pratimas",
                               "Pratimas su pabraukiamais/išbraukiamais žodžiais"};
    {
        // The teacher: a new catalog with its first element, a new element after it, and under that element
        // one exercise of each kind, each typed into its editor; then the menu written.
        TMainForm w;
        letIn(w);
        int movableCount = 0, editorsShown = 0;
        ModalDriver teacher([&](QWidget *shown) {
            if (qobject_cast<ExerciseEditor *>(shown))
                ++editorsShown;
            fillEditor(shown, movableCount);
        });
        child<QLineEdit>(w, "Edit1")->setText("Žodžių pratimai");
        click(w, "NaujasKatalogasBtn");
        clickItem(w, "<Meniu elementas>[00004]");
        child<QLineEdit>(w, "Edit1")->setText("Linksniai");
        click(w, "NaujasElementasBtn");
        QCOMPARE(selectedText(w), QStringLiteral("Linksniai[00005]"));
        QCOMPARE(gridRows(w), QStringList{"|"});
        for (const QString &kind : kinds)
            newExercise(w, kind);
        QCOMPARE(gridRows(w),
                 (QStringList{"00002|Teorijos langas", "00002|Paprastas pratimas",
                              "00002|Kilnojamų žodžių pratimas", "00003|Kilnojamų žodžių pratimas",
                              "00002|Pratimas su pabraukiamais/išbraukiamais žodžiais", "|"}));
        QCOMPARE(editorsShown, 5);
        QuestionAnswerer answers({true});
        click(w, "SpeedButton2");
        QCOMPARE(answers.asked, QStringList{"Ar jūs tikrai norite įrašyti meniu į diską ?"});
        QVERIFY2(inst.messages.isEmpty(), qPrintable(inst.messageTexts().join('\n')));
    }
    QVERIFY(decodeWindows1257(inst.menuFile())
                .contains("Žodžių pratimai\r\n\t<Meniu elementas>[00004]\r\n"
                          "\tLinksniai[00005]\r\n"));

    // The pupil, in the player on the same installation, chooses "Linksniai".
    TPagrindineForma player;
    quint16 command = 0;
    for (int i = 1; i <= player.commandCount(); ++i)
        if (player.commandEntry(i).menuElementId == 5)
            command = player.commandEntry(i).commandId;
    QVERIFY(command != 0);
    QString grade;
    const QStringList windows = {
        "TTeorijosForma",  "TPaprTestForma", "TNesiotiForm", "TNesMazForm", "TTestoSuIsbrPabrZodziaisForma",
        "TIvertinimoForma"};
    {
        ModalDriver pupil([&](QWidget *w) { answerAsPupil(w, grade); });
        QCOMPARE(player.RunMenuCommand(command), 5); // the element run
        QCOMPARE(pupil.seen, windows);
    }
    // right 1 + 2 + 0 + 1 = 4 of 1 + 2 + 2 + 2 = 7: 57 % -> grade 6.
    QVERIFY2(grade.contains("Įvertinimas - 6 "), qPrintable(grade));
    QCOMPARE(inst.sound.played.last(), EvaluationDir + "6/a.WAV");
    QVERIFY2(inst.messages.isEmpty(), qPrintable(inst.messageTexts().join('\n')));

    // The element goes out in a course package and comes back in as a copy with Ids of its own: the same
    // answers give the same grade there.
    {
        std::array<Table, 7> tables;
        size_t i = 0;
        for (StoreTable t : AllStoreTables)
            loadStoreTable(tables[i++], t);
        std::vector<MenuTreeItem> tree = loadMenuTree(readMenuFileLines(MenuFile)).items;
        const CourseStore store{tables[0], tables[1], tables[2], tables[3],
                                tables[4], tables[5], tables[6], tree};
        writeCoursePackage(inst.path("linksniai.zip"),
                           takeCourse(store, findMenuPath(tree, "Žodžių pratimai/Linksniai")).package);
        putCourse(store, readCoursePackage(inst.path("linksniai.zip")), -1);
        std::vector<std::pair<Table *, StoreTable>> group;
        i = 0;
        for (StoreTable t : AllStoreTables)
            group.emplace_back(&tables[i++], t);
        saveStoreTablesTogether(group);
        writeMenuFile(MenuFile, tree);
        QCOMPARE(tree.back().text, QStringLiteral("Linksniai[00006]"));
    }
    TPagrindineForma again;
    quint16 copy = 0;
    for (int i = 1; i <= again.commandCount(); ++i)
        if (again.commandEntry(i).menuElementId == 6)
            copy = again.commandEntry(i).commandId;
    QVERIFY(copy != 0);
    QString copyGrade;
    ModalDriver samePupil([&](QWidget *w) { answerAsPupil(w, copyGrade); });
    QCOMPARE(again.RunMenuCommand(copy), 6);
    QCOMPARE(samePupil.seen, windows);
    QCOMPARE(copyGrade, grade);
}

// The element's hint and its two flags, set in Rimvela's element group, are written at once and are what
// the player's menu shows: the hint as the item's tooltip, a hidden item hidden, a locked one disabled. A
// catalog has none of them.
void TeacherToPupilTest::hintAndFlagsReachThePupilsMenu()
{
    AuthoringInstallation inst;
    writePicture(InstallDir + "Testai/Fonas1.bmp", QSize(600, 484), Qt::gray);
    {
        TMainForm w;
        letIn(w);
        auto *hint = child<QLineEdit>(w, "HintEdit");
        auto *visible = child<QCheckBox>(w, "MatomasBox");
        auto *available = child<QCheckBox>(w, "PasiekiamasBox");
        clickItem(w, "Lietuvių kalba");
        QVERIFY(!hint->isEnabled() && !visible->isEnabled() && !available->isEnabled());
        clickItem(w, "Daiktavardis[00001]");
        QVERIFY(hint->isEnabled() && hint->text().isEmpty());
        QVERIFY(visible->isChecked() && available->isChecked()); // what every element has at first
        hint->setFocus();
        typeText(hint, "Pirmoji tema");
        QTest::keyClick(hint, Qt::Key_Return);
        clickItem(w, "Veiksmažodis[00002]");
        QTest::mouseClick(available, Qt::LeftButton);
        clickItem(w, "Gamta[00003]");
        QTest::mouseClick(visible, Qt::LeftButton);
        clickItem(w, "Daiktavardis[00001]");
        QCOMPARE(hint->text(), QStringLiteral("Pirmoji tema"));
        QVERIFY(
            AuthoringInstallation::tableJson(StoreTable::Menu).contains("Pirmoji tema")); // already written
        // A character the store cannot hold is refused with a message; the record keeps its hint.
        typeOver(hint, QStringLiteral("Tema Ж"));
        QTest::keyClick(hint, Qt::Key_Return);
        QCOMPARE(inst.messages.size(), 1);
        QCOMPARE(hint->text(), QStringLiteral("Pirmoji tema"));
        inst.messages.clear();
        clickItem(w, "Gamta[00003]");
        typeOver(hint, QStringLiteral("Gamtos pamoka")); // no Enter: closing keeps it
    }
    TPagrindineForma player;
    QMenu *catalog = player.menuBar()->actions().at(0)->menu();
    QCOMPARE(catalog->actions().at(0)->toolTip(), QStringLiteral("Pirmoji tema"));
    QVERIFY(!catalog->actions().at(1)->isEnabled());
    QVERIFY(!player.menuBar()->actions().at(1)->isVisible()); // Gamta
    QCOMPARE(player.menuBar()->actions().at(1)->toolTip(), QStringLiteral("Gamtos pamoka"));
    QVERIFY2(inst.messages.isEmpty(), qPrintable(inst.messageTexts().join('\n')));
}

QTEST_MAIN(TeacherToPupilTest)
#include "TeacherToPupilTest.moc"
