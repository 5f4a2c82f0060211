// The road from teacher to pupil: exercises created in Rimvela's main window under a new menu element,
// the menu written, and the player running that element's exercises to a grade.
//
// Rimvela's and Tilvora's main windows both live in a unit called Main; each is included by its folder.
#include "../../authoring/Main.h"
#include "../../player/Main.h"
#include "ExerciseListFixture.h"
#include "Ivert.h"
#include "JetButton.h"
#include "MovableForm.h"
#include "Pabrform.h"
#include "PaprTest.h"
#include "Teorform.h"

#include <QAbstractButton>

namespace {

// What the teacher writes in each editor, done here to the table files as the editor does when it closes.
// The first movable-words exercise is of type 1, the second of type 2.
void fillExercise(ExerciseKind kind, const QString &idText, int &movableCount)
{
    const int id = idText.toInt();
    switch (kind) {
    case ExerciseKind::Theory:
        editRecord(StoreTable::Theory, {id},
                   {{"Teorija", "Linksniai\r\nDaiktavardis turi septynis linksnius."}});
        break;
    case ExerciseKind::Simple:
        editRecord(StoreTable::SimpleWindows, {id},
                   {{"LangIlg", 600}, {"LangAukst", 400}, {"LangCaption", "Klausimai"}});
        editRecord(
            StoreTable::SimpleQuestions, {id, 1},
            {{"Ilgis", 250}, {"Aukstis", 120}, {"Klausimas", "Kas?"}, {"Tipas", "Pasirenkamasis mygtukas"}});
        editRecord(StoreTable::SimpleAnswers, {id, 1, 1},
                   {{"Atsakymas", "Vardininkas"}, {"Teisingas", true}, {"X", 10}, {"Y", 35}});
        break;
    case ExerciseKind::Movable:
        if (++movableCount == 1)
            editRecord(StoreTable::Movable, {id},
                       {{"Uzduotis", "Vienas vienam"},
                        {"Sakiniai", "pirmas\r\nantras\r\n"},
                        {"Zodziai", "a\r\nb\r\n"},
                        {"Ilgis", 600},
                        {"Aukstis", 300},
                        {"LangIlgis", 80},
                        {"Tipas", 1}});
        else
            editRecord(StoreTable::Movable, {id},
                       {{"Uzduotis", "Vienas keletui"},
                        {"Sakiniai", "x1\r\nx2\r\n"},
                        {"Zodziai", "x\r\n@x\r\n"},
                        {"Ilgis", 600},
                        {"Aukstis", 300},
                        {"LangIlgis", 80},
                        {"Tipas", 2}});
        break;
    case ExerciseKind::Underline:
        editRecord(StoreTable::Underline, {id},
                   {{"Caption", "Testas"},
                    {"Antraste", "Pabraukite daiktavardžius"},
                    {"Tekstas", "@a b @c"},
                    {"PabrIsbr", "Pabraukiami"},
                    {"Lango ilgis", 500},
                    {"Lango aukstis", 300}});
        break;
    }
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
        // one exercise of each kind, each filled in its editor; then the menu written.
        TMainForm w;
        letIn(w);
        EditorDouble *editors = useEditorDouble(w);
        int movableCount = 0;
        editors->fill = [&](ExerciseKind kind, const QString &idText) {
            fillExercise(kind, idText, movableCount);
        };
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
        QCOMPARE(editors->opened.size(), 5);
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
    ModalDriver pupil([&](QWidget *w) { answerAsPupil(w, grade); });
    QCOMPARE(player.RunMenuCommand(command), 5);
    QCOMPARE(pupil.seen, (QStringList{"TTeorijosForma", "TPaprTestForma", "TNesiotiForm", "TNesMazForm",
                                      "TTestoSuIsbrPabrZodziaisForma", "TIvertinimoForma"}));
    // right 1 + 2 + 0 + 1 = 4 of 1 + 2 + 2 + 2 = 7: 57 % -> grade 6.
    QVERIFY2(grade.contains("Įvertinimas - 6 "), qPrintable(grade));
    QCOMPARE(inst.sound.played.last(), EvaluationDir + "6/a.WAV");
    QVERIFY2(inst.messages.isEmpty(), qPrintable(inst.messageTexts().join('\n')));
}

QTEST_MAIN(TeacherToPupilTest)
#include "TeacherToPupilTest.moc"
