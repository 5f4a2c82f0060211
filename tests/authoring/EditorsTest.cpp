// The four exercise editors, typed and clicked as a teacher would; the records they leave on disk.
#include "AuthoringFixture.h"
#include "DataControls.h"
#include "EditorTexts.h"
#include "EditorTyping.h"
#include "ExerciseListFixture.h"
#include "ExerciseTexts.h"
#include "Help.h"
#include "Isbrt.h"
#include "Meniut.h"
#include "Nest.h"
#include "Paprt.h"
#include "Teorform.h"

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Selects which of the four editor classes runEditor builds and which store table mainTable
// returns; it is also a data-column type, so each data-driven slot runs once per kind.
enum class Kind
{
    Theory,
    Simple,
    Movable,
    Underline
};

// Opens the kind's editor on the Id; `action` runs once the editor is shown, and the editor is closed
// after it (unless the action closed it).
void runEditor(Kind kind, const QString &id, std::function<void(QDialog *)> action)
{
    // The question dialog handed to each editor's constructor; it is declared before the editor,
    // so it is destroyed after the editor in every case below.
    TKlausDlg ask;
    // The hook is set up before any editor exists, so it is in place when the editor appears
    // during Execute; the action is captured by value, so it stays valid for the whole run.
    whenShown([action](QWidget *w) {
        auto *editor = qobject_cast<QDialog *>(w);
        // A failing QVERIFY returns from this lambda only: the failure is recorded, but the action
        // and the close below are skipped.
        QVERIFY(editor);
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        action(editor);
        // Some actions close the editor themselves (a write that succeeds, Esc, "Taip"); closing
        // again is skipped so the editor's close handling does not run twice.
        if (editor->isVisible())
            editor->close();
    });
    // Each editor lives only inside its own case braces, so it is destroyed before runEditor
    // returns, and a later records() call reads what closing wrote.
    switch (kind) {
    case Kind::Theory: {
        TTeorijosTForm e(ask);
        e.Execute(id);
        break;
    }
    case Kind::Simple: {
        TPaprTestKur e(ask);
        e.Execute(id);
        break;
    }
    case Kind::Movable: {
        TTestoSuNesiojZodForma e(ask);
        e.Execute(id);
        break;
    }
    case Kind::Underline: {
        TTestoSuIsbrZodzApras e(ask);
        e.Execute(id);
        break;
    }
    }
}

// The records of a store table file, every field by name (empty fields left out), in key order.
QList<QVariantMap> records(StoreTable which)
{
    // The table is built from the file name and then filled from the file; a second Table over the
    // same file gives a fresh read after each editor run.
    Table t(storeFileName(which));
    loadStoreTable(t, which);
    QList<QVariantMap> all;
    // The row index is size_t because it is compared with allRecords().size(); valueAt takes the
    // same index.
    for (size_t r = 0; r < t.allRecords().size(); ++r) {
        QVariantMap m;
        // An invalid value means the field is empty in that record, so it is left out of the map;
        // this is why the expected maps in the slots list only the fields an editor actually
        // stored.
        for (int f = 0; f < t.fieldCount(); ++f)
            if (const QVariant v = t.valueAt(r, f); v.isValid())
                m.insert(t.definition().fields[f].name, v);
        all << m;
    }
    return all;
}

// Looks a child up by object name under the given type, QWidget by default; qFatal stops the whole
// test binary, not just the slot, so a misspelled or renamed control name ends the run at once.
template <typename T = QWidget> T *childOf(QDialog *editor, const char *name)
{
    T *found = editor->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Clicks the named button with the left mouse button; QTest clicks at the widget's centre when no
// position is given.
void click(QDialog *editor, const char *name)
{
    QTest::mouseClick(childOf<QAbstractButton>(editor, name), Qt::LeftButton);
}

// The table that holds the exercise's own record: for Simple it is the windows table, while that
// exercise's questions and answers sit in two more tables.
StoreTable mainTable(Kind kind)
{
    switch (kind) {
    case Kind::Theory:
        return StoreTable::Theory;
    case Kind::Simple:
        return StoreTable::SimpleWindows;
    case Kind::Movable:
        return StoreTable::Movable;
    case Kind::Underline:
        return StoreTable::Underline;
    }
    // Reached only if kind holds none of the four enumerators.
    return StoreTable::Theory;
}

// One field of every row, read as a double; a row without the field gives 0. For AtsakymoID over
// rows numbered 1, 3 and 4 this gives {1, 3, 4}.
QList<double> column(const QList<QVariantMap> &rows, const char *field)
{
    QList<double> values;
    for (const QVariantMap &r : rows)
        values << r.value(QString::fromLatin1(field)).toDouble();
    return values;
}

// Everything a window shows in words: its title, its labels, and the theory book's words.
QString shownText(QWidget *w)
{
    // The title comes first, then every label, then every button text; joining with spaces lets a
    // caller check for one word with contains() wherever it appeared.
    QStringList texts{w->windowTitle()};
    for (QLabel *l : w->findChildren<QLabel *>())
        texts << l->text();
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        texts << b->text();
    // Windows of class TTeorijosForma also add what their tokens() returns, since the preview slot
    // looks for the typed word in that window as well.
    if (auto *book = qobject_cast<TTeorijosForma *>(w))
        texts << book->tokens();
    return texts.join(QLatin1Char(' '));
}

// Callers pass only a QPlainTextEdit or a QLineEdit; anything else is treated as a QLineEdit.
QString fieldText(QWidget *field)
{
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        return memo->toPlainText();
    return qobject_cast<QLineEdit *>(field)->text();
}

// An exercise (Id 1) given as the records of its tables, and the notes its window gives.
struct FitCase
{
    // Passed to exerciseFitNotes to pick the layout rules for the exercise.
    ExerciseKind kind;
    // Each pair is one store table and its records; fitNotes saves and loads them in this order.
    QList<std::pair<StoreTable, QList<QVariantMap>>> tables;
};

// A Movable record for Id 1 with a window of width by height, a word box of width box and a type;
// for example movable("Ant @ guli", "knyga", 600, 400, 290) is a 600 by 400 window with 290-wide
// boxes.
QVariantMap movable(const QString &sentences, const QString &words, int width = 600, int height = 400,
                    int box = 100, int type = 1)
{
    return {{"Id", 1},          {"Tipas", type},  {"Uzduotis", "Sudėliok"}, {"Sakiniai", sentences},
            {"Zodziai", words}, {"Ilgis", width}, {"Aukstis", height},      {"LangIlgis", box}};
}

// A question of exercise 1 with its frame at x, y; the frame is 200 by 100 unless given, and its
// type text is always the same.
QVariantMap question(int number, const QString &text, int x, int y, int width = 200, int height = 100)
{
    return {{"TestoID", 1},
            {"KlausimoID", number},
            {"Klausimas", text},
            {"Tipas", "Pasirenkamasis mygtukas"},
            {"X", x},
            {"Y", y},
            {"Ilgis", width},
            {"Aukstis", height}};
}

// An answer placed at x, y inside question questionNumber's frame; x defaults to 10 and the answer
// is not marked right unless asked.
QVariantMap answer(int questionNumber, int number, const QString &text, int y, bool right = false, int x = 10)
{
    return {{"TestoID", 1},
            {"KlausimoID", questionNumber},
            {"AtsakymoID", number},
            {"Atsakymas", text},
            {"X", x},
            {"Y", y},
            {"Teisingas", right}};
}

// A Simple exercise with a 600 by 400 window; the window table's key is spelled TestoId, while
// questions and answers use TestoID, as in fillStore.
FitCase simple(const QList<QVariantMap> &questions, const QList<QVariantMap> &answers)
{
    return {ExerciseKind::Simple,
            {{StoreTable::SimpleWindows, {{{"TestoId", 1}, {"LangIlg", 600}, {"LangAukst", 400}}}},
             {StoreTable::SimpleQuestions, questions},
             {StoreTable::SimpleAnswers, answers}}};
}

} // namespace

// Registering both types lets QTest::addColumn and QFETCH carry them in the data rows.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(FitCase)

class EditorsTest : public QObject
{
    Q_OBJECT
private slots:
    // Each name_data slot fills the rows for the slot of the same name, and QtTest runs that slot
    // once per row.
    void closingUnchangedRewritesTheSameRecords_data();
    void closingUnchangedRewritesTheSameRecords();
    void missingIdCreatesItsOwnRecord_data();
    void missingIdCreatesItsOwnRecord();
    void theoryTextTypedReachesTheFile();
    void simpleExerciseFieldsAndNewQuestion();
    void answerNumbersContinueFromTheHighest();
    void deletedQuestionTakesItsAnswers();
    void respacing_data();
    void respacing();
    void movableEditorStoresTypeAndTexts();
    void markKindMapping_data();
    void markKindMapping();
    void failedWriteKeepsTheEdits();
    void closingWithoutSavingAfterAFailedWrite();
    void badInputIsRefusedAtOnce_data();
    void badInputIsRefusedAtOnce();
    void movingAwayFromRefusedInputAsksFirst();
    void markupNotesFollowTheTyping();
    void undoAndRedoInTheControls();
    void enterInAFieldRunsNoCommand_data();
    void enterInAFieldRunsNoCommand();
    void enterKeepsHandPlacedAnswers();
    void questionStaysAboveItsEditor();
    void tabOrderFollowsTheForm_data();
    void tabOrderFollowsTheForm();
    void previewShowsWhatIsTypedAndWritesNothing_data();
    void previewShowsWhatIsTypedAndWritesNothing();
    void fitNotes_data();
    void fitNotes();
    void fitNoteFollowsTheTyping();
    void escapeWithChangesAsks_data();
    void escapeWithChangesAsks();
    void letterInANumberFieldIsToldInTheStatusLine();

private:
    // Private and not a slot, so QtTest never runs it as a test of its own.
    void fillStore();
};

// Every slot starts from these records: exercise 1 in each table, plus a second exercise where a
// slot must show that another exercise is left untouched; no table has an exercise 7.
void EditorsTest::fillStore()
{
    // Theory has Ids 1 and 3, so opening "003" edits the second row.
    saveStore(StoreTable::Theory, {{{"Id", 1}, {"Teorija", "Pirmas"}}, {{"Id", 3}, {"Teorija", "Trečias"}}});
    saveStore(StoreTable::Underline, {{{"Id", 1},
                                       {"Caption", "Testas"},
                                       {"Antraste", "Pabrauk"},
                                       {"Tekstas", "@Žodis ir kitas"},
                                       {"PabrIsbr", "Pabraukiami"},
                                       {"Lango ilgis", 500},
                                       {"Lango aukstis", 400}}});
    // Record 1 stores its lines with "\r\n"; the editor shows them as plain newlines (the undo
    // slot reads "knyga\ngarsiai") and writes "\r\n" back.
    saveStore(StoreTable::Movable, {{{"Id", 1},
                                     {"Uzduotis", "Sudėliok"},
                                     {"Sakiniai", "Ant @stalo guli\r\nŠuo loja"},
                                     {"Zodziai", "knyga\r\ngarsiai"},
                                     {"Tipas", 1},
                                     {"Ilgis", 600},
                                     {"Aukstis", 400},
                                     {"LangIlgis", 100}},
                                    {{"Id", 2}, {"Uzduotis", "Kitas"}}});
    // Exercise 1's window has a caption and a width but no height; exercise 2 is there only so
    // slots can show that it stays as it was.
    saveStore(StoreTable::SimpleWindows, {{{"TestoId", 1}, {"LangCaption", "Testas"}, {"LangIlg", 500}},
                                          {{"TestoId", 2}, {"LangCaption", "Antras"}}});
    // Exercise 1 has a single question, so the navigator's next button is disabled when it opens.
    saveStore(StoreTable::SimpleQuestions,
              {{{"TestoID", 1}, {"KlausimoID", 1}, {"Klausimas", "Kas?"}, {"X", 21}, {"Y", 21}},
               {{"TestoID", 2}, {"KlausimoID", 1}, {"Klausimas", "Kitas?"}}});
    // Exercise 1's first answer is the right one; the answer of exercise 2 sorts last, which later
    // slots use as the untouched record.
    saveStore(
        StoreTable::SimpleAnswers,
        {{{"TestoID", 1}, {"KlausimoID", 1}, {"AtsakymoID", 1}, {"Atsakymas", "Taip"}, {"Teisingas", true}},
         {{"TestoID", 1}, {"KlausimoID", 1}, {"AtsakymoID", 2}, {"Atsakymas", "Ne"}, {"Teisingas", false}},
         {{"TestoID", 2}, {"KlausimoID", 1}, {"AtsakymoID", 1}, {"Atsakymas", "Kito"}}});
}

// helpTopic is the one topic number F1 must report for that kind's editor.
void EditorsTest::closingUnchangedRewritesTheSameRecords_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("helpTopic");
    QTest::newRow("theory") << Kind::Theory << 9;
    QTest::newRow("simple") << Kind::Simple << 11;
    QTest::newRow("movable") << Kind::Movable << 12;
    QTest::newRow("underline") << Kind::Underline << 14;
}

void EditorsTest::closingUnchangedRewritesTheSameRecords()
{
    QFETCH(Kind, kind);
    QFETCH(int, helpTopic);
    AuthoringInstallation install;
    fillStore();
    // Simple keeps its exercise across three tables, so all three are removed and checked.
    QList<StoreTable> tables = {mainTable(kind)};
    if (kind == Kind::Simple)
        tables << StoreTable::SimpleQuestions << StoreTable::SimpleAnswers;
    // Byte snapshots of each table, taken before the editor opens, to compare with what closing
    // rewrites.
    QList<QByteArray> before;
    for (StoreTable t : tables)
        before << AuthoringInstallation::tableJson(t);
    QList<int> topics;
    // The recorder captures topics by reference, so it is cleared again before topics goes out of
    // scope.
    setHelpRecorder([&](int topic) { topics << topic; });
    // Ids are given as strings with or without leading zeros ("00001", "1", "003") and all reach
    // the same numeric Id.
    runEditor(kind, QStringLiteral("00001"), [&](QDialog *editor) {
        // The files are gone while the editor is open: closing must write them again.
        for (StoreTable t : tables)
            QVERIFY(QFile::remove(storeFilePath(t)));
        QTest::keyClick(editor, Qt::Key_F1);
    });
    setHelpRecorder({});
    // F1 was pressed once, so exactly one topic must have been asked for.
    QCOMPARE(topics, QList<int>{helpTopic});
    // An unchanged exercise must be rewritten byte for byte as it was, even though its files were
    // deleted while the editor was open.
    for (int i = 0; i < tables.size(); ++i)
        QCOMPARE(AuthoringInstallation::tableJson(tables[i]), before[i]);
    QVERIFY(install.messages.isEmpty());
}

void EditorsTest::missingIdCreatesItsOwnRecord_data()
{
    // Reuses the four kind rows; the helpTopic column is present but this slot never fetches it.
    closingUnchangedRewritesTheSameRecords_data();
}

void EditorsTest::missingIdCreatesItsOwnRecord()
{
    QFETCH(Kind, kind);
    AuthoringInstallation install;
    fillStore();
    const QList<QVariantMap> before = records(mainTable(kind));
    // Exercise 7 is in no table; the empty action lets runEditor close the editor at once.
    runEditor(kind, QStringLiteral("00007"), [](QDialog *) {});
    // Exactly one message, the not-found text, under the message title checked next.
    QCOMPARE(install.messageTexts(), QStringList{EditorTexts::NotFound});
    QCOMPARE(install.messages.first().title, EditorTexts::Message);
    const QList<QVariantMap> after = records(mainTable(kind));
    // One record is appended and the earlier ones stay equal, so the new record is the last one.
    QCOMPARE(after.size(), before.size() + 1);
    QCOMPARE(after.mid(0, before.size()), before); // no other exercise changed
    // The Simple window table spells its key TestoId; the other three use Id.
    const QString key = kind == Kind::Simple ? QStringLiteral("TestoId") : QStringLiteral("Id");
    QCOMPARE(after.last().value(key).toInt(), 7);
    // A new Underline record gets the stored mark kind text at once.
    if (kind == Kind::Underline)
        QCOMPARE(after.last().value("PabrIsbr").toString(), EditorTexts::StoredUnderline);
    // A new Simple exercise also gets question 1 at 21, 21 and answer 1 with the default text; the
    // records hold only these fields.
    if (kind == Kind::Simple) {
        const QList<QVariantMap> questions = records(StoreTable::SimpleQuestions);
        QCOMPARE(questions.last(),
                 (QVariantMap{{"TestoID", 7.0}, {"KlausimoID", 1.0}, {"X", 21.0}, {"Y", 21.0}}));
        const QList<QVariantMap> answers = records(StoreTable::SimpleAnswers);
        QCOMPARE(answers.last(), (QVariantMap{{"TestoID", 7.0},
                                              {"KlausimoID", 1.0},
                                              {"AtsakymoID", 1.0},
                                              {"Atsakymas", QStringLiteral("Atsakymas")}}));
    }
}

void EditorsTest::theoryTextTypedReachesTheFile()
{
    AuthoringInstallation install;
    fillStore();
    runEditor(Kind::Theory, QStringLiteral("003"), [](QDialog *editor) {
        // DBMemo1 holds the theory text; Memo1 holds the help lines shown beside it.
        auto *memo = childOf<QPlainTextEdit>(editor, "DBMemo1");
        QCOMPARE(memo->toPlainText(), QStringLiteral("Trečias"));
        QVERIFY(memo->lineWrapMode() == QPlainTextEdit::WidgetWidth);
        QCOMPARE(childOf<QPlainTextEdit>(editor, "Memo1")->toPlainText(),
                 EditorTexts::TheoryHelp.join(QLatin1Char('\n')));
        QCOMPARE(editor->windowTitle(), QStringLiteral("Teorijos lango kūrimas"));
        // typeAtEnd puts the cursor after "Trečias"; the Return that follows starts a second line.
        typeAtEnd(memo, QStringLiteral(" @žodis#"));
        QTest::keyClick(memo, Qt::Key_Return);
        typeText(memo, QStringLiteral("Antra pastraipa"));
    });
    const QList<QVariantMap> rows = records(StoreTable::Theory);
    // The typed newline is written as "\r\n" while row 0 (Id 1) stays as it was.
    QCOMPARE(rows[1].value("Teorija").toString(), QStringLiteral("Trečias @žodis#\r\nAntra pastraipa"));
    QCOMPARE(rows[0].value("Teorija").toString(), QStringLiteral("Pirmas"));
}

void EditorsTest::simpleExerciseFieldsAndNewQuestion()
{
    AuthoringInstallation install;
    fillStore();
    runEditor(Kind::Simple, QStringLiteral("00001"), [](QDialog *editor) {
        // The static_cast relies on runEditor having built a TPaprTestKur for Kind::Simple.
        auto *e = static_cast<TPaprTestKur *>(editor);
        QCOMPARE(e->EditKlausimas->text(), QStringLiteral("Kas?"));
        // Question 1 of exercise 1 has two answers, and the first is current.
        QCOMPARE(e->DBGrid1->count(), 2);
        QCOMPARE(e->DBGrid1->currentRow(), 0);
        // Exercise 1 has only one question, so there is nothing to move to.
        QVERIFY(!e->DBNavigator1->nextButton()->isEnabled());
        // DBEdit3 ends up as the window's LangCaption, and EditIlgis as question 1's Ilgis, as
        // checked after closing.
        typeOver(e->DBEdit3, QStringLiteral("Mano testas"));
        typeOver(e->EditIlgis, QStringLiteral("300"));
        // Choosing row 0 of DBListBox1 sets the question's Tipas, checked as EditorTexts::Radio
        // after closing.
        e->DBListBox1->setCurrentRow(0);
        // Second answer: click it in the list, mark it right.
        const QRect row = e->DBGrid1->visualItemRect(e->DBGrid1->item(1));
        QTest::mouseClick(e->DBGrid1->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(e->DBEdit6->text(), QStringLiteral("Ne"));
        // Button 0 of the group marks the current answer, answer 2, as right; after closing
        // answers[1] has Teisingas true.
        QTest::mouseClick(e->DBRadioGroup1->buttons()->button(0), Qt::LeftButton);
        // A new question: number 2 at 15, 15 with its own answer.
        click(editor, "SpeedButton1");
        QCOMPARE(e->EditX->text(), QStringLiteral("15"));
        QCOMPARE(e->EditY->text(), QStringLiteral("15"));
        QCOMPARE(e->DBGrid1->count(), 1);
        QCOMPARE(e->DBGrid1->item(0)->text(), QStringLiteral("Atsakymas"));
        QVERIFY(e->EditIlgis->hasFocus());
        typeText(e->EditIlgis, QStringLiteral("200"));
        typeOver(e->EditKlausimas, QStringLiteral("Antras?"));
        // Back to the first question through the navigator.
        QTest::mouseClick(e->DBNavigator1->firstButton(), Qt::LeftButton);
        QCOMPARE(e->EditKlausimas->text(), QStringLiteral("Kas?"));
        QCOMPARE(e->DBGrid1->count(), 2);
    });
    QCOMPARE(records(StoreTable::SimpleWindows).first().value("LangCaption").toString(),
             QStringLiteral("Mano testas"));
    // Three questions: exercise 1's two in number order, then exercise 2's.
    const QList<QVariantMap> questions = records(StoreTable::SimpleQuestions);
    QCOMPARE(questions.size(), 3);
    QCOMPARE(questions[0].value("Ilgis").toInt(), 300);
    QCOMPARE(questions[0].value("Tipas").toString(), EditorTexts::Radio);
    // The new question stores only what was set: no Tipas and no Aukstis, as Aukstis was never
    // typed.
    QCOMPARE(questions[1], (QVariantMap{{"TestoID", 1.0},
                                        {"KlausimoID", 2.0},
                                        {"X", 15.0},
                                        {"Y", 15.0},
                                        {"Ilgis", 200.0},
                                        {"Klausimas", QStringLiteral("Antras?")}}));
    const QList<QVariantMap> answers = records(StoreTable::SimpleAnswers);
    // The two old answers, the new question's answer and exercise 2's answer.
    QCOMPARE(answers.size(), 4);
    QCOMPARE(answers[1].value("Teisingas").toBool(), true);
    QCOMPARE(answers[2], (QVariantMap{{"TestoID", 1.0},
                                      {"KlausimoID", 2.0},
                                      {"AtsakymoID", 1.0},
                                      {"Atsakymas", QStringLiteral("Atsakymas")}}));
    QCOMPARE(answers[3].value("Atsakymas").toString(), QStringLiteral("Kito")); // another exercise's answer
}

void EditorsTest::answerNumbersContinueFromTheHighest()
{
    AuthoringInstallation install;
    fillStore();
    // The one queued reply is "Taip", given to the delete question.
    QuestionAnswerer answerer({true});
    runEditor(Kind::Simple, QStringLiteral("1"), [](QDialog *editor) {
        auto *e = static_cast<TPaprTestKur *>(editor);
        // SpeedButton3 adds answer 3 and moves focus to its text field, so the text can be typed
        // at once.
        click(editor, "SpeedButton3");   // answer 3
        QVERIFY(e->DBEdit6->hasFocus()); // the new answer's text is typed at once
        QCOMPARE(e->DBGrid1->count(), 3);
        typeText(editor->focusWidget(), QStringLiteral("Gal"));
        // DBEdit5 is the answer's X; answers[1] ends with X 7.
        typeOver(e->DBEdit5, QStringLiteral("7"));
        // Selects answer 2 so that SpeedButton4 deletes it.
        QTest::mouseClick(e->DBGrid1->viewport(), Qt::LeftButton, {},
                          e->DBGrid1->visualItemRect(e->DBGrid1->item(1)).center());
        click(editor, "SpeedButton4"); // answer 2, confirmed
        QCOMPARE(e->DBGrid1->count(), 2);
        // The new answer takes the highest number plus one: the remaining numbers are 1 and 3, so
        // it is 4, not the count plus one (2 + 1 = 3).
        click(editor, "SpeedButton3"); // answer 4, not 3
        typeOver(e->DBEdit6, QStringLiteral("Ketvirtas"));
    });
    QCOMPARE(answerer.asked, QStringList{EditorTexts::AskDeleteAnswer});
    QCOMPARE(answerer.titles, QStringList{EditorTexts::Confirm});
    const QList<QVariantMap> answers = records(StoreTable::SimpleAnswers);
    // Only exercise 1's three answers are read; exercise 2's answer follows them.
    QCOMPARE(column(answers.mid(0, 3), "AtsakymoID"), (QList<double>{1, 3, 4}));
    QCOMPARE(answers[1].value("Atsakymas").toString(), QStringLiteral("Gal"));
    QCOMPARE(answers[1].value("X").toInt(), 7);
    QCOMPARE(answers[2].value("Atsakymas").toString(), QStringLiteral("Ketvirtas"));
}

void EditorsTest::deletedQuestionTakesItsAnswers()
{
    AuthoringInstallation install;
    fillStore();
    // The first delete question gets "Ne" and the second "Taip".
    QuestionAnswerer answerer({false, true});
    runEditor(Kind::Simple, QStringLiteral("1"), [](QDialog *editor) {
        auto *e = static_cast<TPaprTestKur *>(editor);
        click(editor, "SpeedButton2"); // "Ne": nothing happens
        QCOMPARE(e->EditKlausimas->text(), QStringLiteral("Kas?"));
        // Deleting question 1 also deletes both of its answers; with no question left, the fields
        // take no input.
        click(editor, "SpeedButton2"); // "Taip"
        QCOMPARE(e->DBGrid1->count(), 0);
        QVERIFY(e->EditKlausimas->isReadOnly()); // no question: no input
        QVERIFY(e->DBEdit6->isReadOnly());
        // With no question left in exercise 1, numbering starts over at 1, placed at the default
        // 15, 15 with a fresh answer 1.
        click(editor, "SpeedButton1"); // question 1 again, with a fresh answer 1
        QCOMPARE(e->DBGrid1->count(), 1);
        QVERIFY(!e->EditKlausimas->isReadOnly());
        typeOver(e->EditKlausimas, QStringLiteral("Naujas?"));
    });
    QCOMPARE(answerer.asked, (QStringList{EditorTexts::AskDeleteQuestion, EditorTexts::AskDeleteQuestion}));
    QVERIFY(install.messages.isEmpty());
    const QList<QVariantMap> questions = records(StoreTable::SimpleQuestions);
    // The old question's 21, 21 is gone, since the record was deleted and made again.
    QCOMPARE(questions[0], (QVariantMap{{"TestoID", 1.0},
                                        {"KlausimoID", 1.0},
                                        {"X", 15.0},
                                        {"Y", 15.0},
                                        {"Klausimas", QStringLiteral("Naujas?")}}));
    const QList<QVariantMap> answers = records(StoreTable::SimpleAnswers);
    // The fresh answer and exercise 2's answer, so both old answers of question 1 are gone.
    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers[0].value("Atsakymas").toString(), QStringLiteral("Atsakymas"));
    QCOMPARE(answers[1].value("TestoID").toInt(), 2);
}

void EditorsTest::respacing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");
    // Answers are placed at start, start + step, start + 2 × step; "12px" and "5 taškai" give 12,
    // 17 and 22 from their leading digits; an empty or digit-free entry counts as 0.
    QTest::addColumn<QList<double>>("ys");
    QTest::newRow("initial texts") << "30"
                                   << "20" << QList<double>{30, 50, 70};
    QTest::newRow("start 10 step 0") << "10"
                                     << "0" << QList<double>{10, 10, 10};
    QTest::newRow("empty start") << ""
                                 << "20" << QList<double>{0, 20, 40};
    QTest::newRow("leading digits") << "12px"
                                    << "5 taškai" << QList<double>{12, 17, 22};
    QTest::newRow("no digits") << "y"
                               << "x" << QList<double>{0, 0, 0};
}

void EditorsTest::respacing()
{
    QFETCH(QString, start);
    QFETCH(QString, step);
    QFETCH(QList<double>, ys);
    AuthoringInstallation install;
    fillStore();
    runEditor(Kind::Simple, QStringLiteral("1"), [&](QDialog *editor) {
        auto *e = static_cast<TPaprTestKur *>(editor);
        // The start and step fields open with 30 and 20.
        QCOMPARE(e->PrY->text(), QStringLiteral("30"));
        QCOMPARE(e->Zingsn->text(), QStringLiteral("20"));
        // A third answer is added first, so three answers are re-spaced and the new one is
        // current.
        click(editor, "SpeedButton3");
        typeOver(e->PrY, start);
        typeOver(e->Zingsn, step);
        // Keisti applies the start and step to every answer of the question.
        click(editor, "Keisti");
        // The answer that was being edited stays the current one.
        QCOMPARE(e->DBGrid1->currentRow(), 2);
        // The current answer's Y field shows the new value; QString::number(22.0) is "22".
        QCOMPARE(e->DBEdit4->text(), QString::number(ys.last()));
    });
    const QList<QVariantMap> answers = records(StoreTable::SimpleAnswers);
    QCOMPARE(column(answers.mid(0, 3), "Y"), ys);
    // Exercise 2's answer had no Y and still has none.
    QVERIFY(!answers[3].contains("Y")); // another exercise untouched
}

void EditorsTest::movableEditorStoresTypeAndTexts()
{
    AuthoringInstallation install;
    fillStore();
    // Exercise 2 has only a task text, so its type, sizes and texts are all set here.
    runEditor(Kind::Movable, QStringLiteral("2"), [](QDialog *editor) {
        auto *e = static_cast<TTestoSuNesiojZodForma *>(editor);
        QCOMPARE(e->DBRadioGroup1->checkedIndex(), -1); // no type yet
        QVERIFY(e->EditUzduotis->hasFocus());
        QVERIFY(e->MemoSakiniai->lineWrapMode() == QPlainTextEdit::NoWrap);
        // Button 1 of the group stores Tipas 2, one above the button index.
        QTest::mouseClick(e->DBRadioGroup1->buttons()->button(1), Qt::LeftButton);
        // DBEdit1 is stored as Ilgis and DBEdit3 as LangIlgis; DBEdit2 is left empty, so no
        // Aukstis is written.
        typeOver(e->DBEdit1, QStringLiteral("640"));
        typeOver(e->DBEdit3, QStringLiteral("120"));
        typeAtEnd(e->MemoSakiniai, QStringLiteral("Katė miega"));
        QTest::keyClick(e->MemoSakiniai, Qt::Key_Return);
        typeText(e->MemoSakiniai, QStringLiteral("Šuo miega"));
        typeAtEnd(e->MemoZodziai, QStringLiteral("garsiai"));
        QTest::keyClick(e->MemoZodziai, Qt::Key_Return);
        typeText(e->MemoZodziai, QStringLiteral("@garsiai"));
    });
    const QList<QVariantMap> rows = records(StoreTable::Movable);
    // The two lines of each memo are written joined with "\r\n".
    QCOMPARE(rows[1], (QVariantMap{{"Id", 2.0},
                                   {"Uzduotis", QStringLiteral("Kitas")},
                                   {"Tipas", 2.0},
                                   {"Ilgis", 640.0},
                                   {"LangIlgis", 120.0},
                                   {"Sakiniai", QStringLiteral("Katė miega\r\nŠuo miega")},
                                   {"Zodziai", QStringLiteral("garsiai\r\n@garsiai")}}));
    // Exercise 1 keeps its type.
    QCOMPARE(rows[0].value("Tipas").toInt(), 1);
}

void EditorsTest::markKindMapping_data()
{
    // stored is the PabrIsbr value on disk (left out when empty); strikeChecked is which button
    // must be on when the editor opens; clickOther switches to the other button; written is what
    // closing must leave.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("strikeChecked");
    QTest::addColumn<bool>("clickOther");
    QTest::addColumn<QString>("written");
    QTest::newRow("strike out") << "Išbraukiami" << true << false << "Išbraukiami";
    QTest::newRow("underline") << "Pabraukiami" << false << false << "Pabraukiami";
    // The player strikes out every value but "Pabraukiami": so does the editor, and what the teacher did
    // not change is written back as it was.
    QTest::newRow("another text") << "Isbraukiami" << true << false << "Isbraukiami";
    QTest::newRow("empty") << "" << true << false << "";
    QTest::newRow("another text switched to underline") << "Kita" << true << true << "Pabraukiami";
    QTest::newRow("switched to strike out") << "Pabraukiami" << false << true << "Išbraukiami";
    QTest::newRow("switched to underline") << "Išbraukiami" << true << true << "Pabraukiami";
}

void EditorsTest::markKindMapping()
{
    QFETCH(QString, stored);
    QFETCH(bool, strikeChecked);
    QFETCH(bool, clickOther);
    QFETCH(QString, written);
    AuthoringInstallation install;
    // An exercise made only for this slot, Id 4, whose text passes through unchanged.
    QVariantMap record{{"Id", 4}, {"Tekstas", "@Namas"}};
    if (!stored.isEmpty())
        record.insert("PabrIsbr", stored);
    saveStore(StoreTable::Underline, {record});
    runEditor(Kind::Underline, QStringLiteral("00004"), [&](QDialog *editor) {
        auto *e = static_cast<TTestoSuIsbrZodzApras *>(editor);
        QCOMPARE(e->RBisbr->isChecked(), strikeChecked);
        QCOMPARE(e->RBpabr->isChecked(), !strikeChecked);
        QVERIFY(e->RBpabr->font().underline());
        QVERIFY(e->RBisbr->font().strikeOut());
        QVERIFY(e->EditCaption->hasFocus());
        // Clicking the button that is not checked switches the mark kind.
        if (clickOther)
            QTest::mouseClick(strikeChecked ? e->RBpabr : e->RBisbr, Qt::LeftButton, {}, QPoint(6, 8));
        // Typing a caption gives a change, so closing writes the record and the mark value can be
        // read back.
        typeText(e->EditCaption, QStringLiteral("Pratimas"));
    });
    const QVariantMap after = records(StoreTable::Underline).first();
    QCOMPARE(after.value("PabrIsbr").toString(), written);
    QCOMPARE(after.value("Caption").toString(), QStringLiteral("Pratimas"));
    QCOMPARE(after.value("Tekstas").toString(), QStringLiteral("@Namas"));
}

void EditorsTest::failedWriteKeepsTheEdits()
{
    AuthoringInstallation install;
    fillStore();
    // With no queued replies, the question gets "Ne", as the note says.
    QuestionAnswerer answerer; // "Ne": keep the editor open
    bool stayedOpen = false;
    runEditor(Kind::Theory, QStringLiteral("1"), [&](QDialog *editor) {
        auto *memo = childOf<QPlainTextEdit>(editor, "DBMemo1");
        typeAtEnd(memo, QStringLiteral(" tekstas"));
        // The table file cannot be written: a folder stands in its place.
        const QString file = storeFilePath(StoreTable::Theory);
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file));
        // The failed write keeps the editor open with its text and shows one error message naming
        // the file.
        editor->close();
        // Kept outside QVERIFY so the slot can check after runEditor that the action really got
        // this far; if the editor never showed, no QVERIFY inside the lambda would run.
        stayedOpen = editor->isVisible();
        QVERIFY(stayedOpen);
        QCOMPARE(memo->toPlainText(), QStringLiteral("Pirmas tekstas"));
        QCOMPARE(install.messages.size(), 1);
        QCOMPARE(install.messages.first().icon, MessageIcon::Error);
        QVERIFY(install.messages.first().text.contains(QStringLiteral("Teorija.cds")));
        // A further edit, after which removing the folder lets the second close write.
        typeText(memo, QStringLiteral("!"));
        QVERIFY(QDir().rmdir(file));
        editor->close(); // tries again
        QVERIFY(!editor->isVisible());
    });
    QVERIFY(stayedOpen);
    // Only the first close asks; the second one writes without a question.
    QCOMPARE(answerer.asked, QStringList{EditorTexts::CloseWithoutSaving});
    QCOMPARE(records(StoreTable::Theory).first().value("Teorija").toString(),
             QStringLiteral("Pirmas tekstas!"));
}

void EditorsTest::closingWithoutSavingAfterAFailedWrite()
{
    AuthoringInstallation install;
    fillStore();
    // "Taip" closes the editor even though the write failed.
    QuestionAnswerer answerer({true}); // "Taip": close, losing the changes
    const QString file = storeFilePath(StoreTable::Underline);
    runEditor(Kind::Underline, QStringLiteral("1"), [&](QDialog *editor) {
        typeText(childOf<QLineEdit>(editor, "EditCaption"), QStringLiteral("x"));
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file));
        editor->close();
        QVERIFY(!editor->isVisible());
    });
    QCOMPARE(answerer.asked, QStringList{EditorTexts::CloseWithoutSaving});
    // A folder still stands where the file was, so the editor wrote nothing after agreeing to
    // close.
    QVERIFY(QFileInfo(file).isDir()); // nothing was written in its place
}

void EditorsTest::badInputIsRefusedAtOnce_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    // named: texts the refusal message must contain, such as the field's label and the offending
    // value or character.
    QTest::addColumn<QStringList>("named"); // what the message must name
    // stored: the value fillStore gave the field, kept because the refused value is not written.
    QTest::addColumn<QString>("stored");    // the field's value after closing
    QTest::newRow("letter in a number") << "DBEdit1"
                                        << "5x0" << QStringList{"Ilgis", "„5x0“", "„x“"} << "500";
    QTest::newRow("fraction in a number") << "DBEdit2"
                                          << "4.5" << QStringList{"Aukštis", "„.“"} << "400";
    QTest::newRow("negative window size") << "DBEdit1"
                                          << "-1" << QStringList{"Ilgis", "-1", "nuo 0 iki 8000"} << "500";
    QTest::newRow("window size no screen has")
        << "DBEdit2"
        << "2147483647" << QStringList{"Aukštis", "2147483647", "nuo 0 iki 8000"} << "400";
    QTest::newRow("character outside the code page")
        << "EditCaption"
        << "Testas Ω" << QStringList{"Lango antraštė", "„Ω“", "U+03A9"} << "Testas";
    // One character more than the field's limit of 255.
    QTest::newRow("text longer than its field") << "EditAntraste" << QString(256, QLatin1Char('a'))
                                                << QStringList{"Užduotis", "255", "256"} << "Pabrauk";
    QTest::newRow("pasted into the text")
        << "MemoTekstas"
        << "@Žodis ir ☺" << QStringList{"Sakiniai", "„☺“"} << "@Žodis ir kitas";
}

// Text typed after a refused character is not dropped in silence when the teacher moves to another record
// (the answer list, the question navigator): "Ne" keeps the record and the text, "Taip" moves on.
void EditorsTest::movingAwayFromRefusedInputAsksFirst()
{
    AuthoringInstallation install;
    fillStore();
    // Exercise 1 gets a second question, so the navigator has somewhere to move.
    saveStore(StoreTable::SimpleQuestions,
              {{{"TestoID", 1}, {"KlausimoID", 1}, {"Klausimas", "Kas?"}, {"X", 21}, {"Y", 21}},
               {{"TestoID", 1}, {"KlausimoID", 2}, {"Klausimas", "Kodėl?"}, {"X", 21}, {"Y", 121}}});
    // The replies in order: "Ne" and "Taip" for the answer list, then "Ne" and "Taip" for the
    // navigator; the final check shows no fifth question is asked.
    QuestionAnswerer answerer({false, true, false, true, true});
    const QString typed = QStringLiteral("Taip ☺ ir dar daug žodžių");
    runEditor(Kind::Simple, QStringLiteral("1"), [&](QDialog *editor) {
        auto *answer = childOf<QLineEdit>(editor, "DBEdit6");
        auto *list = editor->findChild<QListWidget *>("DBGrid1");
        QCOMPARE(answer->text(), QStringLiteral("Taip"));
        // The refused character brings one message while typing, and the whole text stays in the
        // field.
        typeOver(answer, typed);
        QCOMPARE(install.messages.size(), 1);

        // The answer list: "Ne" stays on the answer with its text; "Taip" moves to the other answer.
        list->setCurrentRow(1);
        QCOMPARE(answerer.asked.size(), 1);
        QVERIFY(answerer.asked[0].startsWith(install.messages[0].text));
        QVERIFY(answerer.asked[0].endsWith(
            QStringLiteral("Ar pereiti prie kito įrašo? Ši netinkama reikšmė nebus "
                           "įrašyta.")));
        // "Ne": the current row, the typed text and the focus all stay.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(answer->text(), typed);
        QCOMPARE(editor->focusWidget(), answer);
        list->setCurrentRow(1);
        QCOMPARE(answerer.asked.size(), 2);
        // "Taip": the list moves on and the field shows answer 2's text.
        QCOMPARE(answer->text(), QStringLiteral("Ne"));

        // The question navigator the same way.
        auto *question = childOf<QLineEdit>(editor, "EditKlausimas");
        typeOver(question, QStringLiteral("Kas ☺ čia?"));
        auto *next = editor->findChild<DbNavigator *>("DBNavigator1")->nextButton();
        next->click();
        QCOMPARE(answerer.asked.size(), 3);
        // "Ne" on the navigator leaves the typed question in the field.
        QCOMPARE(question->text(), QStringLiteral("Kas ☺ čia?"));
        next->click();
        QCOMPARE(answerer.asked.size(), 4);
        // "Taip" moves to question 2.
        QCOMPARE(question->text(), QStringLiteral("Kodėl?"));
    });
    QCOMPARE(answerer.asked.size(), 4); // nothing refused is left at closing
    const QList<QVariantMap> questions = records(StoreTable::SimpleQuestions);
    // Question 1 stores what came before the refused character.
    QCOMPARE(questions.first().value("Klausimas").toString(),
             QStringLiteral("Kas ")); // up to the refused one
}

void EditorsTest::badInputIsRefusedAtOnce()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QStringList, named);
    QFETCH(QString, stored);
    AuthoringInstallation install;
    fillStore();
    // One "Taip", so closing goes ahead without the refused value.
    QuestionAnswerer answerer({true}); // close all the same, without the refused value
    runEditor(Kind::Underline, QStringLiteral("1"), [&](QDialog *editor) {
        QWidget *w = editor->findChild<QWidget *>(control);
        QVERIFY(w);
        w->setFocus();
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            edit->selectAll();
            // insert puts the whole text in at once, so refusal must also work on a paste, not
            // only on single key presses.
            edit->insert(typed); // as typed or pasted
            // The refused text stays visible in the field, so the teacher can see what was
            // refused.
            QCOMPARE(edit->text(), typed);
        } else {
            auto *memo = qobject_cast<QPlainTextEdit *>(w);
            memo->selectAll();
            memo->insertPlainText(typed);
            QCOMPARE(memo->toPlainText(), typed);
        }
        // The message comes at once, before any close.
        QCOMPARE(install.messages.size(), 1);
        QCOMPARE(install.messages.first().title, QStringLiteral("Netinkama reikšmė"));
        for (const QString &n : named)
            QVERIFY2(install.messages.first().text.contains(n), qPrintable(install.messages.first().text));
        QVERIFY(w->hasFocus());
        // The editor marks which control holds the refused input.
        QVERIFY(!findRefusedInput(editor)->objectName().isEmpty());
        // Another field typed meanwhile is kept.
        typeText(childOf<QLineEdit>(editor, control == "EditCaption" ? "EditAntraste" : "EditCaption"),
                 QStringLiteral("2"));
    });
    // Closing asks once, repeating the refusal message at the start of the question.
    QCOMPARE(answerer.asked.size(), 1);
    QVERIFY(answerer.asked.first().startsWith(install.messages.first().text));
    const QVariantMap row = records(StoreTable::Underline).first();
    // Control names map to the Underline record's field names.
    const QMap<QString, QString> fields = {{"DBEdit1", "Lango ilgis"},
                                           {"DBEdit2", "Lango aukstis"},
                                           {"EditCaption", "Caption"},
                                           {"EditAntraste", "Antraste"},
                                           {"MemoTekstas", "Tekstas"}};
    QCOMPARE(row.value(fields[control]).toString(), stored);
    const QString other = control == "EditCaption" ? "Antraste" : "Caption";
    QCOMPARE(row.value(other).toString().remove(QLatin1Char('2')),
             other == "Caption" ? QStringLiteral("Testas") : QStringLiteral("Pabrauk"));
    QVERIFY(row.value(other).toString().contains(QLatin1Char('2')));
}

void EditorsTest::markupNotesFollowTheTyping()
{
    AuthoringInstallation install;
    fillStore();
    runEditor(Kind::Underline, QStringLiteral("1"), [](QDialog *editor) {
        auto *note = childOf<QLabel>(editor, "MarkupNote");
        // "@Žodis ir kitas" has one marked word.
        QCOMPARE(note->text(), QStringLiteral("Pažymėtų žodžių: 1."));
        typeAtEnd(childOf<QPlainTextEdit>(editor, "MemoTekstas"), QStringLiteral(" @namas @"));
        QCOMPARE(note->text(),
                 QStringLiteral("Pažymėtų žodžių: 2. 1 eilutėje „@“ nieko nežymi: po jo turi iškart "
                                "eiti žodis."));
    });
    // A second editor in the same slot, on the Movable exercise.
    runEditor(Kind::Movable, QStringLiteral("1"), [](QDialog *editor) {
        auto *note = childOf<QLabel>(editor, "MarkupNote");
        // Exercise 1 has two sentence lines and two word lines.
        QCOMPARE(note->text(), QStringLiteral("Sakinių eilučių: 2, žodžių eilučių: 2."));
        auto *sentences = childOf<QPlainTextEdit>(editor, "MemoSakiniai");
        // A third sentence line against two word lines makes the note go on with more than the
        // counts.
        typeAtEnd(sentences, QStringLiteral("\nTrečias"));
        QVERIFY(note->text().startsWith(QStringLiteral("Sakinių eilučių: 3, žodžių eilučių: 2. Kiekvienam")));
    });
}

void EditorsTest::undoAndRedoInTheControls()
{
    AuthoringInstallation install;
    fillStore();
    runEditor(Kind::Movable, QStringLiteral("1"), [](QDialog *editor) {
        auto *task = childOf<QLineEdit>(editor, "EditUzduotis");
        task->setFocus();
        // end(false) moves the cursor to the end without selecting.
        task->end(false);
        typeText(task, QStringLiteral(" žodžius"));
        // One undo removes the whole typed text, not just the last character.
        QTest::keyClick(task, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(task->text(), QStringLiteral("Sudėliok"));
        // Ctrl+Shift+Z redoes it.
        QTest::keyClick(task, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(task->text(), QStringLiteral("Sudėliok žodžius"));
        auto *words = childOf<QPlainTextEdit>(editor, "MemoZodziai");
        typeAtEnd(words, QStringLiteral("x"));
        QTest::keyClick(words, Qt::Key_Z, Qt::ControlModifier);
        // The memo's undo removes the "x"; the memo shows its lines with a plain newline.
        QCOMPARE(words->toPlainText(), QStringLiteral("knyga\ngarsiai"));
    });
    const QVariantMap row = records(StoreTable::Movable).first();
    QCOMPARE(row.value("Uzduotis").toString(), QStringLiteral("Sudėliok žodžius"));
    // The undone "x" is not written, while the redone task text is.
    QCOMPARE(row.value("Zodziai").toString(), QStringLiteral("knyga\r\ngarsiai"));
}

void EditorsTest::enterInAFieldRunsNoCommand_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("theory") << Kind::Theory;
    QTest::newRow("simple") << Kind::Simple;
    QTest::newRow("movable") << Kind::Movable;
    QTest::newRow("underline") << Kind::Underline;
}

// Enter in any one-line field finishes the field and nothing else: no button of the editor is pressed
// and the editor stays open. Esc closes it, writing what was typed, as the close box does.
void EditorsTest::enterInAFieldRunsNoCommand()
{
    QFETCH(Kind, kind);
    AuthoringInstallation install;
    fillStore();
    // fields counts the line edits tried, and pressed counts button clicks while they are tried.
    int fields = 0, pressed = 0;
    bool closedByEsc = false;
    runEditor(kind, QStringLiteral("1"), [&](QDialog *editor) {
        // Every button of the editor counts clicks; the editor is the connection's context, so the
        // connections go with it.
        for (QAbstractButton *b : editor->findChildren<QAbstractButton *>())
            QObject::connect(b, &QAbstractButton::clicked, editor, [&pressed] { ++pressed; });
        for (QLineEdit *edit : editor->findChildren<QLineEdit *>()) {
            // Only fields that can take input are tried.
            if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly())
                continue;
            ++fields;
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Return);
            // Both the main Return and the keypad Enter are tried on each field.
            QTest::keyClick(edit, Qt::Key_Enter);
            QVERIFY2(editor->isVisible(), qPrintable(edit->objectName()));
            QCOMPARE(pressed, 0);
        }
        // Esc is sent to the focused widget, as a key press would be.
        QTest::keyClick(editor->focusWidget(), Qt::Key_Escape);
        closedByEsc = !editor->isVisible();
    });
    // The theory editor may have no line edit at all, so zero fields is allowed only for it.
    QVERIFY(fields > 0 || kind == Kind::Theory); // the theory editor has its text alone
    QVERIFY(closedByEsc);
}

// The simple editor's only push button re-spaces every answer; Enter in a Y typed by hand must not.
void EditorsTest::enterKeepsHandPlacedAnswers()
{
    AuthoringInstallation install;
    fillStore();
    runEditor(Kind::Simple, QStringLiteral("1"), [&](QDialog *editor) {
        auto *e = static_cast<TPaprTestKur *>(editor);
        // DBEdit4 is the Y of answer 1; Return after it must not re-space the answers.
        typeOver(e->DBEdit4, QStringLiteral("77"));
        QTest::keyClick(e->DBEdit4, Qt::Key_Return);
        // If Return here pressed Keisti, start 5 with step 20 would give the two answers Y 5 and
        // 25, and answer 2 would gain a Y.
        typeOver(e->PrY, QStringLiteral("5"));
        QTest::keyClick(e->PrY, Qt::Key_Return);
        QVERIFY(editor->isVisible());
    });
    const QList<QVariantMap> answers = records(StoreTable::SimpleAnswers);
    QCOMPARE(answers[0].value("Y").toInt(), 77);
    // Answer 2 had no Y and still has none.
    QVERIFY(!answers[1].contains("Y"));
}

// A question asked from inside an editor belongs to the editor: it is above it and centred on it, not on
// the main window (which would come in front and hide the editor); afterwards it goes home.
void EditorsTest::questionStaysAboveItsEditor()
{
    AuthoringInstallation install;
    fillStore();
    QWidget mainWindow;
    // The main window's frame centre is near 315, 227, well away from the editor moved below.
    mainWindow.setGeometry(0, 0, 631, 454);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    // The question dialog's parent is the main window before and after the editor runs.
    TKlausDlg ask(&mainWindow);
    QWidget *owner = nullptr;
    QPoint centre, editorCentre;
    whenShown([&](QWidget *w) {
        auto *editor = qobject_cast<QDialog *>(w);
        QVERIFY(editor);
        // Moving the editor makes its centre clearly differ from the main window's, so centring on
        // the wrong window would show.
        editor->move(380, 260);
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        editorCentre = editor->frameGeometry().center();
        // A second hook catches the question dialog, records its parent and centre, and answers
        // "Ne".
        whenShown([&](QWidget *q) {
            owner = q->parentWidget();
            centre = q->frameGeometry().center();
            QTest::mouseClick(static_cast<TKlausDlg *>(q)->NeBtn, Qt::LeftButton);
        });
        // SpeedButton4 asks whether to delete the answer, which the hook answers "Ne".
        click(editor, "SpeedButton4"); // delete the answer? "Ne"
        editor->close();
    });
    {
        // The editor is in its own block so it is gone before the dialog's parent is checked
        // below.
        TPaprTestKur editor(ask);
        editor.Execute(QStringLiteral("1"));
        // Compared while the editor still exists.
        QCOMPARE(owner, &editor);
    }
    // The dialog's centre must be within 8 pixels, in x plus y, of the editor's.
    QVERIFY2((centre - editorCentre).manhattanLength() <= 8, qPrintable(QStringLiteral("%1,%2 / %3,%4")
                                                                            .arg(centre.x())
                                                                            .arg(centre.y())
                                                                            .arg(editorCentre.x())
                                                                            .arg(editorCentre.y())));
    // Once the editor is gone, the dialog has the main window as its parent again.
    QCOMPARE(ask.parentWidget(), &mainWindow);
    // "Ne" deleted nothing: three answers, as fillStore left them.
    QCOMPARE(records(StoreTable::SimpleAnswers).size(), 3); // "Ne" deleted nothing
}

void EditorsTest::tabOrderFollowsTheForm_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("order"); // from the control that has the focus when the editor opens
    QTest::newRow("theory") << Kind::Theory << QStringList{"DBMemo1", "PreviewButton"};
    QTest::newRow("simple") << Kind::Simple
                            << QStringList{"DBEdit1",      "DBEdit2",       "DBEdit3",       "SpeedButton1",
                                           "SpeedButton2", "EditIlgis",     "EditAukstis",   "EditX",
                                           "EditY",        "DBListBox1",    "EditKlausimas", "DBGrid1",
                                           "SpeedButton3", "SpeedButton4",  "DBEdit5",       "DBEdit4",
                                           "DBEdit6",      "DBRadioGroup1", "PrY",           "Zingsn",
                                           "Keisti",       "PreviewButton"};
    QTest::newRow("movable") << Kind::Movable
                             << QStringList{"EditUzduotis", "MemoSakiniai", "MemoZodziai", "DBRadioGroup1",
                                            "DBEdit1",      "DBEdit2",      "DBEdit3",     "PreviewButton"};
    QTest::newRow("underline") << Kind::Underline
                               << QStringList{"EditCaption", "EditAntraste", "MemoTekstas",  "RBpabr",
                                              "DBEdit1",     "DBEdit2",      "PreviewButton"};
}

// Tab goes through the editor's controls group by group, as they stand in the window, each once, and
// back to the first; a text field takes no Tab character.
void EditorsTest::tabOrderFollowsTheForm()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, order);
    AuthoringInstallation install;
    fillStore();
    // Snapshot of the exercise's records, to show that no Tab went into a text.
    const QList<QVariantMap> before = records(mainTable(kind));
    QStringList chain;
    runEditor(kind, QStringLiteral("1"), [&](QDialog *editor) {
        QWidget *start = editor->focusWidget();
        QVERIFY(start);
        QWidget *w = start;
        // At most 40 presses, so a cycle that never returns to the start still ends.
        for (int i = 0; i < 40; ++i) {
            // A radio button of a group stands for its group.
            chain << (w->objectName().isEmpty() ? w->parentWidget()->objectName() : w->objectName());
            QTest::keyClick(w, Qt::Key_Tab);
            w = editor->focusWidget();
            // Stops when focus is back at the start, so each control is listed once.
            if (w == start)
                break;
        }
        QCOMPARE(w, start);
    });
    QCOMPARE(chain, order);
    QCOMPARE(records(mainTable(kind)), before); // no Tab went into a text
    QVERIFY(install.messages.isEmpty());
}

void EditorsTest::previewShowsWhatIsTypedAndWritesNothing_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("window");
    QTest::newRow("theory") << Kind::Theory << QByteArray("DBMemo1") << "TTeorijosForma";
    QTest::newRow("simple") << Kind::Simple << QByteArray("EditKlausimas") << "TPaprTestForma";
    QTest::newRow("movable") << Kind::Movable << QByteArray("EditUzduotis") << "TNesiotiForm";
    QTest::newRow("underline") << Kind::Underline << QByteArray("EditCaption")
                               << "TTestoSuIsbrPabrZodziaisForma";
}

void EditorsTest::previewShowsWhatIsTypedAndWritesNothing()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, field);
    QFETCH(QString, window);
    AuthoringInstallation install;
    fillStore();
    // Done before the snapshot, so files written here do not count as a change.
    writeWindowPictures();
    // Snapshot of every store file, to show the preview writes nothing.
    const QList<QByteArray> before = AuthoringInstallation::storeBytes();
    runEditor(kind, QStringLiteral("1"), [&](QDialog *editor) {
        QWidget *input = childOf(editor, field.constData());
        input->setFocus();
        // Typing goes to the end of the field, so the field's text ends with the word.
        if (auto *memo = qobject_cast<QPlainTextEdit *>(input))
            memo->moveCursor(QTextCursor::End);
        else
            qobject_cast<QLineEdit *>(input)->end(false);
        typeText(input, QStringLiteral(" Zuikis"));
        QString shown, shownClass;
        // Handles each window that is shown except the editor: records its class and words, then
        // closes it so control returns.
        ModalDriver pupil([&](QWidget *w) {
            if (w == editor)
                return;
            shownClass = QString::fromLatin1(w->metaObject()->className());
            shown = shownText(w);
            w->close();
        });
        // F5 shows the exercise window built from what is typed.
        QTest::keyClick(input, Qt::Key_F5);
        QCOMPARE(shownClass, window);
        QVERIFY2(shown.contains(QStringLiteral("Zuikis")), qPrintable(shown));
        QCOMPARE(AuthoringInstallation::storeBytes(), before); // nothing written
        QVERIFY(fieldText(input).endsWith(QStringLiteral(" Zuikis")));
        // After the preview, focus is back in the field.
        QCOMPARE(editor->focusWidget(), input);

        // Cleared so the next check proves the button showed the window again.
        shownClass.clear();
        click(editor, "PreviewButton"); // the button does the same
        QCOMPARE(shownClass, window);
    });
    // The typed word is a change, so closing writes as usual.
    QVERIFY(AuthoringInstallation::storeBytes() != before); // closing writes, as before
}

void EditorsTest::fitNotes_data()
{
    QTest::addColumn<FitCase>("exercise");
    QTest::addColumn<QStringList>("notes");
    const QString longSentence =
        QStringLiteral("Vakar mes visi kartu ėjome per didelį žalią mišką ir @ ieškojome "
                       "grybų bei uogų");
    // Wraps one Movable record into a case.
    const auto movableCase = [](const QVariantMap &record) {
        return FitCase{ExerciseKind::Movable, {{StoreTable::Movable, {record}}}};
    };
    // Both sentences and both words fit the default 600 by 400 window.
    QTest::newRow("movable fits") << movableCase(movable("Ant @ guli\r\nŠuo @", "knyga\r\nloja"))
                                  << QStringList{};
    QTest::newRow("second sentence too wide")
        << movableCase(movable("Ant @ guli\r\n" + longSentence + "\r\n" + longSentence, "knyga\r\nx\r\ny"))
        << QStringList{ExerciseTexts::sentenceCut(2, 1)};
    // Boxes 290 wide in a 600 wide window.
    QTest::newRow("boxes leave no room") << movableCase(movable("Ant @ guli", "knyga", 600, 400, 290))
                                         << QStringList{ExerciseTexts::BoxesTooWide};
    QTest::newRow("word wider than its box")
        << movableCase(movable("Ant @ guli\r\nŠuo @", "knyga\r\nnepaprastai-ilgas", 600, 400, 80))
        << QStringList{ExerciseTexts::wordWiderThanBox(2, QStringLiteral("nepaprastai-ilgas"))};
    // A window only 60 high.
    QTest::newRow("window too low") << movableCase(movable("Ant @ guli", "knyga", 600, 60))
                                    << QStringList{ExerciseTexts::WindowTooLow};
    // Six lines of type 2 in a window 160 high.
    QTest::newRow("word column below the window")
        << movableCase(movable("a @\r\nb @\r\nc @\r\nd @\r\ne @\r\nf @", "k\r\nl\r\nm\r\nn\r\no\r\np", 600,
                               160, 100, 2))
        << QStringList{ExerciseTexts::BoxesOutside};

    // A 300 by 300 Underline window with the given text.
    const auto underline = [](const QString &text) {
        return FitCase{ExerciseKind::Underline,
                       {{StoreTable::Underline,
                         {{{"Id", 1},
                           {"Caption", "Testas"},
                           {"Antraste", "Pabrauk"},
                           {"Tekstas", text},
                           {"Lango ilgis", 300},
                           {"Lango aukstis", 300}}}}}};
    };
    QTest::newRow("underline fits") << underline("Mano @namas ir sodas.") << QStringList{};
    // Sixty "m"s, one word too wide for the 300 wide area and for the theory page.
    const QString wide = QString(60, QLatin1Char('m'));
    QTest::newRow("underline word wider than the area")
        << underline("Mano @namas " + wide + " sodas.")
        << QStringList{ExerciseTexts::wordWiderThanArea(wide)};

    const auto theory = [](const QString &text) {
        return FitCase{ExerciseKind::Theory, {{StoreTable::Theory, {{{"Id", 1}, {"Teorija", text}}}}}};
    };
    QTest::newRow("theory fits") << theory("Daiktavardis yra @kalbos dalis#.") << QStringList{};
    QTest::newRow("theory word wider than the page")
        << theory("Pirmas " + wide + " paskutinis") << QStringList{ExerciseTexts::wordWiderThanPage(wide)};

    const QList<QVariantMap> twoAnswers{answer(1, 1, "Taip", 30, true), answer(1, 2, "Ne", 55)};
    QTest::newRow("simple fits") << simple({question(1, "Kas?", 20, 20)}, twoAnswers) << QStringList{};
    // Empty question text, an empty answer text, and neither answer marked right: three notes, in
    // this order.
    QTest::newRow("simple without texts or a right answer")
        << simple({question(1, "", 20, 20)}, {answer(1, 1, "", 30), answer(1, 2, "Ne", 55)})
        << QStringList{ExerciseTexts::questionWithoutText(1), ExerciseTexts::answerWithoutText(1, 1),
                       ExerciseTexts::NoRightAnswer};
    // Question 1 covers 20..220 by 20..120 and question 2 starts at 100, 60 inside it; question 3
    // runs from x 500 to 700, past the 600 wide window.
    QTest::newRow("frame outside the window, frames overlapping")
        << simple({question(1, "Kas?", 20, 20), question(2, "Kur?", 100, 60), question(3, "Kada?", 500, 20)},
                  {answer(1, 1, "Taip", 30, true), answer(2, 1, "Čia", 30, true),
                   answer(3, 1, "Dabar", 30, true)})
        << QStringList{ExerciseTexts::framesOverlap(1, 2), ExerciseTexts::frameOutside(3)};
    // Answer 4 starts at x 250, past the frame's width of 200; question 2 has width 0, so its
    // frame is empty.
    QTest::newRow("answers outside the frame or over each other")
        << simple({question(1, "Kas?", 20, 20), question(2, "Kur?", 250, 20, 0, 100)},
                  {answer(1, 1, "Taip", 30, true), answer(1, 2, "Ne", 35), answer(1, 3, "Gal", 95),
                   answer(1, 4, "Niekas", 30, false, 250), answer(2, 1, "Čia", 30, true)})
        << QStringList{ExerciseTexts::answersOverlap(1, 1, 2), ExerciseTexts::answerOutside(1, 3),
                       ExerciseTexts::answerOutside(1, 4), ExerciseTexts::frameEmpty(2)};
}

// The notes come from the exercise window itself, laid out on the records as they stand.
void EditorsTest::fitNotes()
{
    QFETCH(FitCase, exercise);
    QFETCH(QStringList, notes);
    AuthoringInstallation install;
    writeWindowPictures();
    // A std::list keeps each Table at one address while more are added, and records holds pointers
    // to them.
    std::list<Table> tables;
    // This local shadows the records() function for the rest of the slot.
    ExerciseRecords records;
    for (const auto &[which, rows] : exercise.tables) {
        saveStore(which, rows);
        loadStoreTable(tables.emplace_back(storeFileName(which)), which);
        records.emplace_back(which, &tables.back());
    }
    // The notes are compared as a list, so both their texts and their order must match.
    QCOMPARE(exerciseFitNotes(exercise.kind, 1, records), notes);
}

// A sentence typed too long for the window is flagged while the teacher types, and the note goes when it
// is shortened; the editor saves all the same.
void EditorsTest::fitNoteFollowsTheTyping()
{
    AuthoringInstallation install;
    fillStore();
    writeWindowPictures();
    runEditor(Kind::Movable, QStringLiteral("1"), [](QDialog *editor) {
        auto *note = childOf<QLabel>(editor, "MarkupNote");
        auto *sentences = childOf<QPlainTextEdit>(editor, "MemoSakiniai");
        // QTRY waits for the note, as it may change only after the event loop has run.
        QTRY_VERIFY(!note->text().contains(QStringLiteral("netelpa")));
        // The text goes on the end of the memo, which is the second sentence line, "Šuo loja".
        typeAtEnd(sentences, QStringLiteral(" ir dar labai labai ilgas sakinio galas be jokios pabaigos"));
        QTRY_VERIFY2(note->text().contains(ExerciseTexts::sentenceCut(2, 0)), qPrintable(note->text()));
        // Fifty backspaces leave the first 8 of the 58 typed characters, " ir dar ", short enough
        // for the note to go.
        for (int i = 0; i < 50; ++i)
            QTest::keyClick(sentences, Qt::Key_Backspace);
        QTRY_VERIFY2(!note->text().contains(QStringLiteral("netelpa")), qPrintable(note->text()));
    });
}

void EditorsTest::escapeWithChangesAsks_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("answer"); // the question's button
    // Whether the editor is still open after the answer.
    QTest::addColumn<bool>("open");         // the editor after the answer
    QTest::addColumn<bool>("written");      // the typed text in the file in the end
    QTest::newRow("Taip writes") << Kind::Theory << QByteArray("DBMemo1") << QByteArray("TaipBtn") << false
                                 << true;
    QTest::newRow("Ne writes nothing")
        << Kind::Theory << QByteArray("DBMemo1") << QByteArray("NeBtn") << false << false;
    QTest::newRow("Ne in the simple editor")
        << Kind::Simple << QByteArray("EditKlausimas") << QByteArray("NeBtn") << false << false;
    QTest::newRow("Atšaukti goes back to the editor")
        << Kind::Movable << QByteArray("EditUzduotis") << QByteArray("AtsauktiBtn") << true << true;
}

// Esc after a change asks "Įrašyti pakeitimus?"; "Ne" leaves every file byte for byte as it was.
void EditorsTest::escapeWithChangesAsks()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, answer);
    QFETCH(bool, open);
    QFETCH(bool, written);
    AuthoringInstallation install;
    fillStore();
    const QList<QByteArray> before = AuthoringInstallation::storeBytes();
    QStringList asked;
    runEditor(kind, QStringLiteral("1"), [&](QDialog *editor) {
        QWidget *input = childOf(editor, field.constData());
        input->setFocus();
        typeText(input, QStringLiteral("Zuikis"));
        // Queued before Esc: the keyClick does not return while the question is open, so the
        // question's own event loop runs this timer and answers it.
        QTimer::singleShot(0, [&] {
            auto *question = qobject_cast<TKlausDlg *>(QApplication::activeModalWidget());
            QVERIFY(question);
            asked << question->message();
            // The question has a third button, Atšaukti, as well as Taip and Ne.
            QVERIFY(question->AtsauktiBtn->isVisible());
            QCOMPARE(question->AtsauktiBtn->text(), QStringLiteral("Atšaukti"));
            QPushButton *button = answer == "TaipBtn" ? question->TaipBtn
                                  : answer == "NeBtn" ? question->NeBtn
                                                      : question->AtsauktiBtn;
            QTest::mouseClick(button, Qt::LeftButton);
        });
        QTest::keyClick(input, Qt::Key_Escape);
        // Atšaukti leaves the editor open with the typed word still there.
        QCOMPARE(editor->isVisible(), open);
        if (open)
            QVERIFY(fieldText(input).contains(QStringLiteral("Zuikis")));
    });
    // One question per Esc, and only because something was changed.
    QCOMPARE(asked, QStringList{"Įrašyti pakeitimus?"});
    if (written)
        QVERIFY(AuthoringInstallation::storeBytes() != before);
    else
        QCOMPARE(AuthoringInstallation::storeBytes(), before);
}

void EditorsTest::letterInANumberFieldIsToldInTheStatusLine()
{
    AuthoringInstallation install;
    fillStore();
    runEditor(Kind::Movable, QStringLiteral("1"), [&](QDialog *editor) {
        auto *width = childOf<QLineEdit>(editor, "DBEdit1");
        // The letter is dropped as it is typed, so the field holds "70".
        typeOver(width, QStringLiteral("7o0"));
        QCOMPARE(width->text(), QStringLiteral("70"));
        QCOMPARE(childOf<QLabel>(editor, "StatusLine")->text(),
                 QStringLiteral("Lauke „Ilgis“ rašomi tik skaitmenys: „o“ neįrašyta."));
    });
    // A letter in a number field is told in the status line, with no message box.
    QVERIFY(install.messages.isEmpty());
    QCOMPARE(records(StoreTable::Movable).first().value("Ilgis").toInt(), 70);
}

// QTEST_MAIN makes the application object and runs every private slot of EditorsTest in order.
QTEST_MAIN(EditorsTest)
#include "EditorsTest.moc"
