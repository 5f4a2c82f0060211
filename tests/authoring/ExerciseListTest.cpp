// The exercise list of the selected menu element: the grid, new exercises and their Ids, editing,
// removing and trying an exercise.
#include "ExerciseList.h"
#include "EditorTyping.h"
#include "ExerciseListFixture.h"
#include "Grading.h"
#include "JetButton.h"
#include "Pabrform.h"
#include "Teorform.h"

#include <QDir>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>

class ExerciseListTest : public QObject
{
    Q_OBJECT
private slots:
    void percentText_data();
    void percentText();
    void gridFollowsTheSelectedElement();
    void newExerciseInAnEmptyKindTable_data();
    void newExerciseInAnEmptyKindTable();
    void newIdIsOneAboveTheHighestAndNothingIsCreatedWithoutAKind();
    void newIdIsAboveEveryIdInUse_data();
    void newIdIsAboveEveryIdInUse();
    void editorChangesAreReloadedAndKeptByLaterWrites();
    void failedReloadKeepsTheFileForRepair();
    void editAndTryReadTheIdAsThePlayerDoes();
    void editorClosedWithoutSavingLeavesTheCopyAsTheFile();
    void removingALineKeepsTheExerciseRecords();
    void tryShowsThePercentageOfRightAnswers();
    void tryOnAnEmptyExerciseSaysSo();
    void listButtonsHaveAccessKeys();
    void onlyTablesChangedHereAreWritten();
    void strayRecordAtTheTopGivesTheLowestFreeId_data();
    void strayRecordAtTheTopGivesTheLowestFreeId();
    void failedCreationChangesNothing_data();
    void failedCreationChangesNothing();
    void newIsRefusedWithoutAReadableTableOrAnElement_data();
    void newIsRefusedWithoutAReadableTableOrAnElement();
    void listLineEdits_data();
    void listLineEdits();
    void titles_data();
    void titles();
    void listShowsTitlesAndKeepsTheNumbersInSight();
    void movingALineChangesThePupilsOrder();
    void copyIsANewExerciseAfterTheLine();
};

void ExerciseListTest::percentText_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("1 of 2") << 1 << 2 << " 50";
    QTest::newRow("2 of 2") << 2 << 2 << "100";
    QTest::newRow("1 of 8 rounds the half upward") << 1 << 8 << " 13";
    QTest::newRow("1 of 30") << 1 << 30 << "  3";
    QTest::newRow("0 of 3") << 0 << 3 << "0";
    QTest::newRow("negative right") << -2 << 3 << "0";
    QTest::newRow("1 of 3 rounds down") << 1 << 3 << " 33";
    QTest::newRow("23 of 40, an exact half in whole numbers") << 23 << 40 << " 58";
    QTest::newRow("7 of 200") << 7 << 200 << "  4";
}

void ExerciseListTest::percentText()
{
    QFETCH(int, right);
    QFETCH(int, total);
    QTEST(tryPercentText(right, total), "text");
    // The player grades the same counters with the same percentage.
    for (int t = 1; t <= 200; ++t)
        for (int r = 1; r <= t; ++r)
            QCOMPARE(tryPercentText(r, t).trimmed().toInt(), gradePercent(r, t));
}

void ExerciseListTest::gridFollowsTheSelectedElement()
{
    AuthoringInstallation inst;
    saveStore(StoreTable::Menu, {{{"Id", 1},
                                  {"Komandos", listLine(1, "Teorijos langas") + "\r\n" +
                                                   listLine(1, "Paprastas pratimas") + "\r\n"}},
                                 {{"Id", 2}},
                                 {{"Id", 3}, {"Komandos", listLine(4, "Nežinomas") + "\r\n"}}});
    TMainForm w;
    letIn(w);
    QTableWidget *g = grid(w);
    QCOMPARE(g->horizontalHeaderItem(0)->text(), QStringLiteral("Numeris"));
    QCOMPARE(g->horizontalHeaderItem(1)->text(), QStringLiteral("Tipas"));
    QCOMPARE(g->columnWidth(0), 77);
    QCOMPARE(g->columnWidth(1), 150); // narrower than at first, so that the titles show
    QCOMPARE(g->horizontalHeaderItem(2)->text(), QStringLiteral("Pavadinimas"));
    QCOMPARE(g->toolTip(),
             QStringLiteral("Pratimai, kuriuos turės atlikti mokinys, pasirinkęs aktyvų meniu elementą"));

    clickItem(w, "Daiktavardis[00001]");
    QCOMPARE(gridRows(w), (QStringList{"00001|Teorijos langas", "00001|Paprastas pratimas", "|"}));
    QCOMPARE(g->rowHeight(0), 20);
    QCOMPARE(g->currentRow(), 0); // another element starts on its first line
    QCOMPARE(lineButtons(w), "TTT");
    clickGridRow(w, 2); // the blank last row
    QCOMPARE(lineButtons(w), "---");
    QVERIFY(child<QAbstractButton>(w, "Naujas")->isEnabled());
    clickGridRow(w, 1);
    QCOMPARE(lineButtons(w), "TTT");
    QCOMPARE(g->selectionModel()->selectedIndexes().size(), 3); // the whole row

    // An element with an empty list: the blank row alone, only "Naujas" enabled.
    clickItem(w, "Veiksmažodis[00002]");
    QCOMPARE(gridRows(w), QStringList{"|"});
    QCOMPARE(lineButtons(w), "---");
    QVERIFY(child<QAbstractButton>(w, "Naujas")->isEnabled());

    // A line of no known kind is shown as it stands; its editor does not open.
    EditorDouble *editors = useEditorDouble(w);
    clickItem(w, "Gamta[00003]");
    QCOMPARE(gridRows(w), (QStringList{"00004|Nežinomas", "|"}));
    click(w, "KoreguotiBtn");
    QVERIFY(editors->opened.isEmpty());
    QVERIFY(inst.messages.isEmpty());
}

void ExerciseListTest::newExerciseInAnEmptyKindTable_data()
{
    QTest::addColumn<int>("kind");
    for (ExerciseKind kind : AllExerciseKinds)
        QTest::newRow(qPrintable(kindName(kind))) << int(kind);
}

void ExerciseListTest::newExerciseInAnEmptyKindTable()
{
    QFETCH(int, kind);
    const QString name = kindName(ExerciseKind(kind));
    AuthoringInstallation inst;
    for (StoreTable t : AllStoreTables)
        if (t != StoreTable::Menu)
            saveStore(t, {});
    TMainForm w;
    letIn(w);
    EditorDouble *editors = useEditorDouble(w);
    QStringList rowsWhenEditorOpened;
    editors->fill = [&](ExerciseKind, const QString &) { rowsWhenEditorOpened = gridRows(w); };
    clickItem(w, "Daiktavardis[00001]");
    newExercise(w, name);

    // Id 1, unless a list already names that exercise: the element's own list names theory 00001.
    const QString number = ExerciseKind(kind) == ExerciseKind::Theory ? "00002" : "00001";
    const QString line = number + QString(10, ' ') + name;
    QCOMPARE(storedList(1), listLine(1, "Teorijos langas") + "\r\n" + line + "\r\n");
    QCOMPARE(gridRows(w), (QStringList{"00001|Teorijos langas", number + "|" + name, "|"}));
    QCOMPARE(grid(w)->currentRow(), 1); // the new line, selected before its editor opened
    QCOMPARE(rowsWhenEditorOpened, gridRows(w));
    QCOMPARE(editors->opened, QStringList{name + " " + number});
    QCOMPARE(lineButtons(w), "TTT");

    // The records exist on disk with only their keys (a simple exercise with its first question and answer).
    const QMap<ExerciseKind, StoreTable> tables = {{ExerciseKind::Theory, StoreTable::Theory},
                                                   {ExerciseKind::Simple, StoreTable::SimpleWindows},
                                                   {ExerciseKind::Movable, StoreTable::Movable},
                                                   {ExerciseKind::Underline, StoreTable::Underline}};
    const QString key = ExerciseKind(kind) == ExerciseKind::Simple ? "TestoId" : "Id";
    // A new movable-words exercise has a type and an underline one its kind, so that each runs at once.
    const QString first = ExerciseKind(kind) == ExerciseKind::Movable     ? " Tipas=1"
                          : ExerciseKind(kind) == ExerciseKind::Underline ? " PabrIsbr=Pabraukiami"
                                                                          : "";
    QCOMPARE(storedRecords(tables[ExerciseKind(kind)]),
             QStringList{key + "=" + QString::number(number.toInt()) + first});
    if (ExerciseKind(kind) == ExerciseKind::Simple) {
        QCOMPARE(storedRecords(StoreTable::SimpleQuestions), QStringList{"TestoID=1 KlausimoID=1 X=21 Y=21"});
        QCOMPARE(storedRecords(StoreTable::SimpleAnswers),
                 QStringList{"TestoID=1 KlausimoID=1 AtsakymoID=1 Atsakymas=Atsakymas"});
    } else {
        QCOMPARE(storedIds(StoreTable::SimpleWindows), QList<int>{});
    }
    QVERIFY(inst.messages.isEmpty());
}

void ExerciseListTest::newIdIsOneAboveTheHighestAndNothingIsCreatedWithoutAKind()
{
    AuthoringInstallation inst;
    saveStore(StoreTable::Theory, {{{"Id", 1}}, {{"Id", 7}}}); // 2 to 6 are free
    TMainForm w;
    letIn(w);
    EditorDouble *editors = useEditorDouble(w);
    clickItem(w, "Veiksmažodis[00002]");
    const QList<QByteArray> before = AuthoringInstallation::storeBytes();
    newExercise(w, "Teorijos langas", /*cancel*/ true);
    // "Gerai" with no kind chosen says to choose one, and the chooser stays.
    whenShown([&inst](QWidget *dialog) {
        auto *chooser = qobject_cast<TTTipoForma *>(dialog);
        QVERIFY(chooser);
        QTest::mouseClick(chooser->OKBtn, Qt::LeftButton);
        QCOMPARE(inst.messageTexts(),
                 QStringList{"Pirmiausia pasirinkite pratimo tipą sąraše, tada spauskite „Gerai“."});
        QVERIFY(chooser->isVisible());
        QTest::mouseClick(chooser->CancelBtn, Qt::LeftButton);
    });
    click(w, "Naujas");
    QCOMPARE(AuthoringInstallation::storeBytes(), before);
    QCOMPARE(gridRows(w), QStringList{"|"});
    QVERIFY(editors->opened.isEmpty());

    newExercise(w, "Teorijos langas");
    QCOMPARE(storedIds(StoreTable::Theory), (QList<int>{1, 7, 8}));
    QCOMPARE(storedList(2), listLine(8, "Teorijos langas") + "\r\n");
    newExercise(w, "Teorijos langas");
    QCOMPARE(gridRows(w), (QStringList{"00008|Teorijos langas", "00009|Teorijos langas", "|"}));
    QCOMPARE(editors->opened, (QStringList{"Teorijos langas 00008", "Teorijos langas 00009"}));
}

void ExerciseListTest::newIdIsAboveEveryIdInUse_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("otherList"); // the list of element 2; element 1 lists theory 00001
    QTest::addColumn<bool>("emptyTable");   // the kind's table recreated empty
    QTest::addColumn<int>("strayQuestion"); // a question row of no exercise (0: none)
    QTest::addColumn<int>("id");
    QTest::newRow("recreated theory table, lists name 1") << "Teorijos langas" << QString() << true << 0 << 2;
    QTest::newRow("a list names an absent theory")
        << "Teorijos langas" << listLine(5, "Teorijos langas") + "\r\n"
        << false << 0 << 6;
    QTest::newRow("an Id read as the player reads it") << "Kilnojamų žodžių pratimas"
                                                       << "  12a          Kilnojamų žodžių pratimas\r\n"
                                                       << false << 0 << 13;
    QTest::newRow("lines of another kind do not count")
        << "Kilnojamų žodžių pratimas" << listLine(40, "Teorijos langas") + "\r\n"
        << false << 0 << 2;
    QTest::newRow("a stray question row") << "Paprastas pratimas" << QString() << false << 9 << 10;
    QTest::newRow("recreated simple tables, a list names 3")
        << "Paprastas pratimas" << listLine(3, "Paprastas pratimas") + "\r\n"
        << true << 0 << 4;
}

void ExerciseListTest::newIdIsAboveEveryIdInUse()
{
    QFETCH(QString, kind);
    QFETCH(QString, otherList);
    QFETCH(bool, emptyTable);
    QFETCH(int, strayQuestion);
    QFETCH(int, id);
    AuthoringInstallation inst;
    saveStore(StoreTable::Menu, {{{"Id", 1}, {"Komandos", listLine(1, "Teorijos langas") + "\r\n"}},
                                 {{"Id", 2}, {"Komandos", otherList}},
                                 {{"Id", 3}}});
    const ExerciseKind k = *kindFromName(kind);
    if (emptyTable) {
        saveStore(k == ExerciseKind::Simple   ? StoreTable::SimpleWindows
                  : k == ExerciseKind::Theory ? StoreTable::Theory
                                              : StoreTable::Movable,
                  {});
        if (k == ExerciseKind::Simple) {
            saveStore(StoreTable::SimpleQuestions, {});
            saveStore(StoreTable::SimpleAnswers, {});
        }
    }
    if (strayQuestion)
        saveStore(StoreTable::SimpleQuestions,
                  {{{"TestoID", 1}, {"KlausimoID", 1}}, {{"TestoID", strayQuestion}, {"KlausimoID", 1}}});
    TMainForm w;
    letIn(w);
    EditorDouble *editors = useEditorDouble(w);
    clickItem(w, "Gamta[00003]");
    newExercise(w, kind);
    QCOMPARE(storedList(3), listLine(id, kind) + "\r\n");
    QCOMPARE(editors->opened, QStringList{kind + QStringLiteral(" %1").arg(id, 5, 10, QLatin1Char('0'))});
    QVERIFY(inst.messages.isEmpty());
}

void ExerciseListTest::editorChangesAreReloadedAndKeptByLaterWrites()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    EditorDouble *editors = useEditorDouble(w);
    editors->fill = [](ExerciseKind kind, const QString &idText) {
        QCOMPARE(kind, ExerciseKind::Simple);
        editRecord(StoreTable::SimpleWindows, {idText}, {{"LangCaption", "Naujas langas"}});
        editRecord(StoreTable::SimpleAnswers, {idText.toInt(), 1, 1}, {{"Atsakymas", "Taisytas"}});
    };
    clickItem(w, "Gamta[00003]");
    newExercise(w, "Paprastas pratimas");
    QCOMPARE(editors->opened, QStringList{"Paprastas pratimas 00002"});
    QVERIFY(w.MainTestLangTable.findKey({2}));
    QCOMPARE(w.MainTestLangTable.asText("LangCaption"), QStringLiteral("Naujas langas"));
    QVERIFY(w.MainPaprAtsak.findKey({2, 1, 1}));
    QCOMPARE(w.MainPaprAtsak.asText("Atsakymas"), QStringLiteral("Taisytas"));

    // "Tikslinti" on the other line, then "Įrašyti meniu į diską": the later write carries the edits.
    editors->fill = [](ExerciseKind, const QString &idText) {
        editRecord(StoreTable::SimpleWindows, {idText}, {{"LangIlg", 640}});
    };
    clickItem(w, "Daiktavardis[00001]");
    clickGridRow(w, 0);
    click(w, "KoreguotiBtn");
    QCOMPARE(editors->opened.last(), QStringLiteral("Teorijos langas 00001"));
    QuestionAnswerer answers({false});
    click(w, "SpeedButton2");
    Table stored("TestLang");
    loadStoreTable(stored, StoreTable::SimpleWindows);
    QVERIFY(stored.findKey({2}));
    QCOMPARE(stored.asText("LangCaption"), QStringLiteral("Naujas langas"));
    QCOMPARE(storedList(3), listLine(2, "Paprastas pratimas") + "\r\n");
    QVERIFY(inst.messages.isEmpty());
}

// What an editor left cannot be read back: the main window marks the table unreadable and never writes
// its file again, neither with the next new exercise nor at exit.
void ExerciseListTest::failedReloadKeepsTheFileForRepair()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    EditorDouble *editors = useEditorDouble(w);
    editors->fill = [](ExerciseKind, const QString &) {
        writeFile(storeFilePath(StoreTable::Theory), "sugadinta");
    };
    clickItem(w, "Daiktavardis[00001]");
    clickGridRow(w, 0);
    click(w, "KoreguotiBtn");
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY(inst.messages[0].text.contains("Data/Teorija.cds"));
    editors->fill = {};
    newExercise(w, "Kilnojamų žodžių pratimas"); // writes every table it changed
    newExercise(w, "Teorijos langas");           // refused: its table was not read
    QCOMPARE(inst.messages.size(), 2);
    QVERIFY(inst.messages[1].text.contains("Data/Teorija.cds"));
    QuestionAnswerer no({false});
    w.close();
    QCOMPARE(fileBytes(storeFilePath(StoreTable::Theory)), QByteArray("sugadinta"));
    QCOMPARE(storedList(1),
             listLine(1, "Teorijos langas") + "\r\n" + listLine(2, "Kilnojamų žodžių pratimas") + "\r\n");
}

// "  12a" in the number column is exercise 12 for the player, for "Bandyti" and for "Tikslinti" alike.
void ExerciseListTest::editAndTryReadTheIdAsThePlayerDoes()
{
    AuthoringInstallation inst;
    saveStore(StoreTable::Menu,
              {{{"Id", 1}}, {{"Id", 2}, {"Komandos", "  12a          Teorijos langas\r\n"}}, {{"Id", 3}}});
    saveStore(StoreTable::Theory, {{{"Id", 12}, {"Teorija", "Dvyliktas"}}});
    TMainForm w;
    letIn(w);
    clickItem(w, "Veiksmažodis[00002]");
    clickGridRow(w, 0);
    QString shown;
    whenShown([&](QWidget *editor) {
        auto *memo = editor->findChild<QPlainTextEdit *>("DBMemo1");
        QVERIFY(memo);
        shown = memo->toPlainText();
        editor->close();
    });
    click(w, "KoreguotiBtn");
    QCOMPARE(shown, QStringLiteral("Dvyliktas"));
    QVERIFY(inst.messages.isEmpty());
    QCOMPARE(storedIds(StoreTable::Theory), QList<int>{12}); // no record made for another Id
    QuestionAnswerer no({false});
    w.close();
}

// The real theory editor, whose write fails; the teacher closes it without saving. The main window's copy
// is then what the file holds, not what was typed.
void ExerciseListTest::editorClosedWithoutSavingLeavesTheCopyAsTheFile()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    clickItem(w, "Daiktavardis[00001]");
    clickGridRow(w, 0);
    const QString file = storeFilePath(StoreTable::Theory);
    const QByteArray original = fileBytes(file);
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        auto *question = qobject_cast<TKlausDlg *>(QApplication::activeModalWidget());
        if (!question)
            return;
        // "Close without saving?": the file comes back as it was, then "Taip".
        QVERIFY(QDir().rmdir(file));
        writeFile(file, original);
        question->TaipBtn->click();
    });
    whenShown([&](QWidget *editor) {
        auto *memo = editor->findChild<QPlainTextEdit *>("DBMemo1");
        QVERIFY(memo);
        typeAtEnd(memo, QStringLiteral(" nepriimtas"));
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file)); // the write fails: a folder has the file's name
        answering.start(5);
        editor->close();
    });
    click(w, "KoreguotiBtn");
    answering.stop();
    QCOMPARE(inst.messages.size(), 1); // the failed write
    QCOMPARE(tableToJson(w.MainTeorijaTable), AuthoringInstallation::tableJson(StoreTable::Theory));
    QVERIFY(w.MainTeorijaTable.findKey({1}));
    QCOMPARE(w.MainTeorijaTable.asText("Teorija"), QStringLiteral("Pirmas puslapis"));
    QuestionAnswerer no({false});
    w.close();
    QCOMPARE(fileBytes(file), original);
}

void ExerciseListTest::removingALineKeepsTheExerciseRecords()
{
    AuthoringInstallation inst;
    saveStore(StoreTable::Menu,
              {{{"Id", 1},
                {"Komandos", listLine(1, "Teorijos langas") + "\r\n" + listLine(1, "Paprastas pratimas") +
                                 "\r\n" + listLine(1, "Kilnojamų žodžių pratimas") + "\r\n"}}});
    TMainForm w;
    letIn(w);
    EditorDouble *editors = useEditorDouble(w);
    clickItem(w, "Daiktavardis[00001]");
    clickGridRow(w, 1);
    {
        QuestionAnswerer answers({false});
        click(w, "TrintiBtn");
        QCOMPARE(answers.asked, QStringList{"Ar jūs tikrai norite ištrinti aktyvų testą ?"});
        QCOMPARE(answers.titles, QStringList{"Įspėjimas"});
    }
    QCOMPARE(gridRows(w).size(), 4);
    {
        QuestionAnswerer answers({true});
        click(w, "TrintiBtn");
    }
    QCOMPARE(gridRows(w), (QStringList{"00001|Teorijos langas", "00001|Kilnojamų žodžių pratimas", "|"}));
    QCOMPARE(grid(w)->currentRow(), 1);
    QCOMPARE(storedList(1),
             listLine(1, "Teorijos langas") + "\r\n" + listLine(1, "Kilnojamų žodžių pratimas") + "\r\n");
    QCOMPARE(storedIds(StoreTable::SimpleWindows), QList<int>{1}); // the exercise stays in the store

    // Its Id stays taken: the next simple exercise gets a higher one.
    newExercise(w, "Paprastas pratimas");
    QCOMPARE(editors->opened, QStringList{"Paprastas pratimas 00002"});
    QCOMPARE(storedIds(StoreTable::SimpleWindows), (QList<int>{1, 2}));
}

// "Bandyti" on an exercise with nothing in it says so instead of opening an empty window.
// The list buttons have access keys (Alt+N, Alt+T, Alt+R, Alt+B, Alt+O) that no other control of the window
// takes.
void ExerciseListTest::listButtonsHaveAccessKeys()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    clickItem(w, "Daiktavardis[00001]");
    const QList<std::pair<const char *, QString>> buttons = {{"Naujas", "&Naujas"},
                                                             {"KoreguotiBtn", "&Tikslinti"},
                                                             {"TrintiBtn", "T&rinti"},
                                                             {"TestuotiBtn", "&Bandyti"},
                                                             {"KopijuotiBtn", "K&opijuoti"}};
    QSet<QString> keys;
    for (const auto &[name, text] : buttons) {
        QCOMPARE(child<QPushButton>(w, name)->text(), text);
        keys << text.mid(text.indexOf('&') + 1, 1).toLower();
    }
    for (QAbstractButton *other : w.findChildren<QAbstractButton *>()) // no other control takes them
        if (!QString::fromLatin1("Naujas KoreguotiBtn TrintiBtn TestuotiBtn KopijuotiBtn")
                 .split(' ')
                 .contains(other->objectName()) &&
            other->text().contains('&'))
            QVERIFY2(!keys.contains(other->text().mid(other->text().indexOf('&') + 1, 1).toLower()),
                     qPrintable(other->text()));
    QuestionAnswerer no({false});
    w.close();
}

void ExerciseListTest::tryOnAnEmptyExerciseSaysSo()
{
    AuthoringInstallation inst;
    saveStore(StoreTable::Theory, {{{"Id", 1}, {"Teorija", "Pirmas"}}, {{"Id", 2}, {"Teorija", " \r\n "}}});
    saveStore(StoreTable::Underline, {{{"Id", 3}, {"Caption", "Testas"}}});
    saveStore(StoreTable::Movable, {{{"Id", 4}, {"Uzduotis", "Sudėliok"}, {"Tipas", 1}}});
    saveStore(StoreTable::SimpleWindows, {{{"TestoId", 1}}, {{"TestoId", 6}}});
    saveStore(StoreTable::Menu,
              {{{"Id", 1},
                {"Komandos", listLine(2, "Teorijos langas") + "\r\n" +
                                 listLine(3, "Pratimas su pabraukiamais/išbraukiamais žodžiais") + "\r\n" +
                                 listLine(4, "Kilnojamų žodžių pratimas") + "\r\n" +
                                 listLine(6, "Paprastas pratimas") + "\r\n"}},
               {{"Id", 2}},
               {{"Id", 3}}});
    TMainForm w;
    letIn(w);
    clickItem(w, "Daiktavardis[00001]");
    ModalDriver driver([](QWidget *window) { window->close(); });
    const QStringList missing = {"teksto", "teksto", "sakinių", "klausimų"};
    const int ids[] = {2, 3, 4, 6};
    for (int row = 0; row < 4; ++row) {
        clickGridRow(w, row);
        click(w, "TestuotiBtn");
        QCOMPARE(inst.messages.size(), row + 1);
        QCOMPARE(inst.messages[row].text,
                 QStringLiteral("Pratimas tuščias: pratime Nr. %1 dar nėra %2, todėl nėra ką bandyti. "
                                "Užpildykite jį redaktoriuje (mygtukas „Tikslinti“).")
                     .arg(ids[row])
                     .arg(missing[row]));
    }
    QVERIFY(driver.seen.isEmpty());
}

void ExerciseListTest::tryShowsThePercentageOfRightAnswers()
{
    AuthoringInstallation inst;
    writeWindowPictures();
    saveStore(StoreTable::Underline, {{{"Id", 70001},
                                       {"Caption", "Testas"},
                                       {"Tekstas", "@a b @c"},
                                       {"PabrIsbr", "Pabraukiami"},
                                       {"Lango ilgis", 500},
                                       {"Lango aukstis", 300}}});
    saveStore(StoreTable::Menu,
              {{{"Id", 1},
                {"Komandos", listLine(1, "Teorijos langas") + "\r\n" +
                                 listLine(70001, "Pratimas su pabraukiamais/išbraukiamais žodžiais") +
                                 "\r\n" + listLine(1, "Kilnojamų žodžių pratimas") + "\r\n" +
                                 listLine(5, "Paprastas pratimas") + "\r\n"}}});
    saveStore(StoreTable::Movable, {{{"Id", 1}, {"Uzduotis", "Sudėliok"}}}); // no type: nothing to run
    TMainForm w;
    letIn(w);
    clickItem(w, "Daiktavardis[00001]");
    ModalDriver driver([](QWidget *window) {
        if (auto *underline = qobject_cast<TTestoSuIsbrPabrZodziaisForma *>(window)) {
            const WordItem &a = underline->items()[0]; // one of the two words to underline
            QTest::mouseClick(underline->textArea(), Qt::LeftButton, {}, QPoint(a.X + 1, a.Y + 1));
            QTest::mouseClick(underline->finishButton(), Qt::LeftButton, {}, QPoint(30, 30));
        } else {
            window->close();
        }
    });

    click(w, "TestuotiBtn"); // a theory window alone gives no message
    QCOMPARE(driver.seen, QStringList{"TTeorijosForma"});
    QVERIFY(inst.messages.isEmpty());

    clickGridRow(w, 1); // an Id above 65535 runs as written
    click(w, "TestuotiBtn");
    QCOMPARE(driver.seen.last(), QStringLiteral("TTestoSuIsbrPabrZodziaisForma"));
    QCOMPARE(inst.messages.size(), 1);
    QCOMPARE(inst.messages[0].title, QStringLiteral("Įvertinimas"));
    QCOMPARE(inst.messages[0].text, QStringLiteral("Jūs teisingai atsakėte  50% testo"));
    QCOMPARE(inst.messages[0].icon, MessageIcon::Information);

    // A movable-words exercise of no type, and a simple exercise that is not in the store: no window, and
    // a message that says why.
    for (int row : {2, 3}) {
        clickGridRow(w, row);
        click(w, "TestuotiBtn");
    }
    QCOMPARE(driver.seen.size(), 2);
    QCOMPARE(inst.messages.size(), 3);
    QCOMPARE(inst.messages[1].text,
             QStringLiteral("Kilnojamų žodžių pratimo Nr. 1 tipas („“) netinka: turi būti 1 "
                            "arba 2. Pasirinkite tipą pratimo redaktoriuje (mygtukas "
                            "„Tikslinti“)."));
    QCOMPARE(inst.messages[2].text,
             QStringLiteral("Pratimo Nr. 5 lentelėje Data/TestLang.cds nėra, todėl nėra ką "
                            "bandyti. Ištrinkite šią eilutę arba sukurkite pratimą iš "
                            "naujo."));
}

// Writing the tables ("Įrašyti meniu į diską", closing) writes only what was changed here: a change
// another program made to a table file meanwhile stays, and a table changed on both sides is not written
// over the other program's change: the teacher is told.
void ExerciseListTest::onlyTablesChangedHereAreWritten()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    useEditorDouble(w);
    clickItem(w, "Veiksmažodis[00002]");
    newExercise(w, "Teorijos langas");
    // Behind the window's back: one file removed, one replaced by another state.
    QVERIFY(QFile::remove(storeFilePath(StoreTable::Theory)));
    saveStore(StoreTable::Menu, {{{"Id", 1}}});
    const QList<QByteArray> changed = AuthoringInstallation::storeBytes();
    QuestionAnswerer answers; // "Ne" to every menu question
    click(w, "SpeedButton2");
    QCOMPARE(AuthoringInstallation::storeBytes(), changed);
    QVERIFY(inst.messages.isEmpty());

    // A table changed here is written; its file, removed meanwhile, comes back.
    QVERIFY(w.MainTeorijaTable.findKey({2}));
    w.MainTeorijaTable.edit();
    w.MainTeorijaTable.setText("Teorija", "Pakeista");
    w.MainTeorijaTable.post();
    click(w, "SpeedButton2");
    QCOMPARE(storedRecords(StoreTable::Theory).last(), QStringLiteral("Id=2 Teorija=Pakeista"));
    QCOMPARE(AuthoringInstallation::storeBytes().at(0), changed.at(0));

    // The menu table changed here too: the file the other program wrote is kept, and the message says so.
    w.MainMeniuLentele.first();
    w.MainMeniuLentele.edit();
    w.MainMeniuLentele.setText("Hint", "Užuomina");
    w.MainMeniuLentele.post();
    click(w, "SpeedButton2");
    QCOMPARE(AuthoringInstallation::storeBytes().at(0), changed.at(0));
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY(inst.messages[0].text.contains(
        QStringLiteral("Failą „%1“ po to, kai jis buvo perskaitytas, pakeitė kita programa")
            .arg(storeFilePath(StoreTable::Menu))));
}

// A stray record at Id 99999 (or a stray question row there) does not block new exercises of its kind:
// the new one takes the lowest Id that no record and no list line of the kind uses, and the teacher is told.
void ExerciseListTest::strayRecordAtTheTopGivesTheLowestFreeId_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("id");
    QTest::newRow("theory") << "Teorijos langas" << 3; // 1 is a record, 2 is named by a list line
    QTest::newRow("simple, stray question") << "Paprastas pratimas" << 2;
}

void ExerciseListTest::strayRecordAtTheTopGivesTheLowestFreeId()
{
    QFETCH(QString, kind);
    QFETCH(int, id);
    AuthoringInstallation inst;
    saveStore(StoreTable::Theory, {{{"Id", 1}}, {{"Id", 99999}}});
    saveStore(StoreTable::SimpleQuestions, {{{"TestoID", 1}, {"KlausimoID", 1}, {"Klausimas", "Kas?"}},
                                            {{"TestoID", 99999}, {"KlausimoID", 1}}});
    saveStore(StoreTable::Menu, {{{"Id", 1}, {"Komandos", listLine(1, "Teorijos langas") + "\r\n"}},
                                 {{"Id", 2}, {"Komandos", listLine(2, "Teorijos langas") + "\r\n"}},
                                 {{"Id", 3}}});
    TMainForm w;
    letIn(w);
    EditorDouble *editors = useEditorDouble(w);
    clickItem(w, "Gamta[00003]");
    newExercise(w, kind);
    QCOMPARE(editors->opened,
             QStringList{QStringLiteral("%1 %2").arg(kind).arg(id, 5, 10, QLatin1Char('0'))});
    QCOMPARE(storedList(3), listLine(id, kind) + "\r\n");
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY(inst.messages[0].text.endsWith(QStringLiteral("mažiausias laisvas numeris %1.").arg(id)));
}

void ExerciseListTest::failedCreationChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("the answers table cannot be written") << "Paprastas pratimas"
                                                         << "Data/PaprAtsa.cds";
    QTest::newRow("the menu table cannot be written") << "Kilnojamų žodžių pratimas"
                                                      << "Data/Meniu.cds";
}

void ExerciseListTest::failedCreationChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    EditorDouble *editors = useEditorDouble(w);
    clickItem(w, "Daiktavardis[00001]");
    if (why.endsWith(".cds")) {
        // The file now leads to a folder that does not exist: it is read as before, but cannot be written.
        QVERIFY(QFile::remove(InstallDir + why));
        QVERIFY(QFile::link(InstallDir + "nera/" + QFileInfo(why).fileName(), InstallDir + why));
    }
    const QList<QByteArray> before = AuthoringInstallation::storeBytes();
    const auto counts = [&] {
        return QList<int>{w.MainTeorijaTable.recordCount(), w.MainTestLangTable.recordCount(),
                          w.MainPaprTestKlaus.recordCount(), w.MainPaprAtsak.recordCount(),
                          w.MainNesiojTable.recordCount()};
    };
    const QList<int> countsBefore = counts();

    newExercise(w, kind);
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY2(inst.messages[0].text.contains("Naujas pratimas nesukurtas"), qPrintable(inst.messages[0].text));
    QVERIFY2(inst.messages[0].text.contains(why), qPrintable(inst.messages[0].text));
    QCOMPARE(AuthoringInstallation::storeBytes(), before);
    QCOMPARE(counts(), countsBefore);
    QCOMPARE(gridRows(w), (QStringList{"00001|Teorijos langas", "|"}));
    QCOMPARE(w.MainMeniuLentele.asText("Komandos"), listLine(1, "Teorijos langas") + "\r\n");
    QVERIFY(editors->opened.isEmpty());
}

void ExerciseListTest::newIsRefusedWithoutAReadableTableOrAnElement_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("damaged"); // a table file that cannot be read at start
    QTest::addColumn<QString>("why");
    QTest::newRow("theory table unreadable") << "Teorijos langas"
                                             << "Data/Teorija.cds"
                                             << "Data/Teorija.cds";
    QTest::newRow("one of three simple tables unreadable") << "Paprastas pratimas"
                                                           << "Data/PaprAtsa.cds"
                                                           << "Data/PaprAtsa.cds";
    QTest::newRow("no menu record to list it in") << "Teorijos langas"
                                                  << "Data/Meniu.cds"
                                                  << "jo įrašo meniu lentelėje nėra";
}

void ExerciseListTest::newIsRefusedWithoutAReadableTableOrAnElement()
{
    QFETCH(QString, kind);
    QFETCH(QString, damaged);
    QFETCH(QString, why);
    AuthoringInstallation inst;
    writeFile(InstallDir + damaged, "ne lentelė");
    TMainForm w;
    letIn(w);
    EditorDouble *editors = useEditorDouble(w);
    clickItem(w, "Daiktavardis[00001]");
    QCOMPARE(inst.messages.size(), 1); // the damaged file, at start
    const QList<QByteArray> before = AuthoringInstallation::storeBytes();
    newExercise(w, kind);
    QCOMPARE(inst.messages.size(), 2);
    QVERIFY2(inst.messages[1].text.contains(why), qPrintable(inst.messages[1].text));
    QCOMPARE(AuthoringInstallation::storeBytes(), before);
    QVERIFY(editors->opened.isEmpty());
    QuestionAnswerer no({false});
    w.close();
    QCOMPARE(AuthoringInstallation::storeBytes(), before); // the damaged file stays for repair
}

void ExerciseListTest::listLineEdits_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");
    const QString memo = "A\r\nB\r\nC\r\n";
    QTest::newRow("down") << moveExerciseLine(memo, 0, 1) << "B\r\nA\r\nC\r\n";
    QTest::newRow("up") << moveExerciseLine(memo, 2, -1) << "A\r\nC\r\nB\r\n";
    QTest::newRow("first cannot go up") << moveExerciseLine(memo, 0, -1) << memo;
    QTest::newRow("last cannot go down") << moveExerciseLine(memo, 2, 1) << memo;
    QTest::newRow("no such line") << moveExerciseLine(memo, 7, -1) << memo;
    QTest::newRow("insert after the first") << insertExerciseLine(memo, 0, "X") << "A\r\nX\r\nB\r\nC\r\n";
    QTest::newRow("insert after the last") << insertExerciseLine(memo, 2, "X") << "A\r\nB\r\nC\r\nX\r\n";
    QTest::newRow("insert into an empty list") << insertExerciseLine("", 0, "X") << "X\r\n";
}

void ExerciseListTest::listLineEdits()
{
    QFETCH(QString, result);
    QTEST(result, "expected");
}

void ExerciseListTest::titles_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("title");
    QTest::newRow("markup and line breaks go")
        << QStringList{"Daiktavardis yra @kalbos dalis#.\r\nAntra"} << "Daiktavardis yra kalbos dalis. Antra";
    QTest::newRow("the first text with a word") << QStringList{" \r\n ", "Testas"} << "Testas";
    QTest::newRow("nothing") << QStringList{"", "@#"} << "";
    QTest::newRow("cut after a word")
        << QStringList{"Vienas du trys keturi penki šeši septyni aštuoni devyni dešimt vienuolika dvylika"}
        << "Vienas du trys keturi penki šeši septyni aštuoni devyni…";
    QTest::newRow("one long word is cut where it must")
        << QStringList{QString(70, 'a')} << QString(60, 'a') + "…";
}

void ExerciseListTest::titles()
{
    QFETCH(QStringList, texts);
    QTEST(exerciseTitle(texts), "title");
}

// The third column tells the exercises apart by their own words; the numbers stay in sight when the
// list is scrolled to the right.
void ExerciseListTest::listShowsTitlesAndKeepsTheNumbersInSight()
{
    AuthoringInstallation inst;
    saveStore(StoreTable::Theory, {{{"Id", 1}, {"Teorija", "Daiktavardis yra @kalbos dalis#."}}});
    saveStore(StoreTable::Underline,
              {{{"Id", 2}, {"Caption", "Testas"}, {"Antraste", "Pabrauk daiktavardžius"}}});
    saveStore(StoreTable::Movable, {{{"Id", 3}, {"Uzduotis", "Sudėliok žodžius"}, {"Tipas", 1}}});
    saveStore(StoreTable::SimpleWindows, {{{"TestoId", 4}, {"LangCaption", "Testas: gyvūnai"}}});
    saveStore(StoreTable::Menu,
              {{{"Id", 1},
                {"Komandos", listLine(1, "Teorijos langas") + "\r\n" +
                                 listLine(2, "Pratimas su pabraukiamais/išbraukiamais žodžiais") + "\r\n" +
                                 listLine(3, "Kilnojamų žodžių pratimas") + "\r\n" +
                                 listLine(4, "Paprastas pratimas") + "\r\n" + listLine(9, "Teorijos langas") +
                                 "\r\n"}},
               {{"Id", 2}},
               {{"Id", 3}}});
    TMainForm w;
    letIn(w);
    clickItem(w, "Daiktavardis[00001]");
    QTableWidget *g = grid(w);
    QStringList titles;
    for (int r = 0; r < g->rowCount(); ++r)
        titles << g->item(r, 2)->text();
    QCOMPARE(titles,
             (QStringList{"Daiktavardis yra kalbos dalis.", "Pabrauk daiktavardžius", "Sudėliok žodžius",
                          "Testas: gyvūnai", "", ""})); // a missing exercise has no title

    g->setColumnWidth(1, 600); // the teacher widens the kinds and scrolls to the titles
    QTRY_VERIFY(g->horizontalScrollBar()->maximum() > g->columnWidth(0));
    g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
    QVERIFY(g->horizontalScrollBar()->value() > g->columnWidth(0)); // the grid's own number column is gone
    QTableView *numbers = nullptr;
    for (QTableView *v : g->findChildren<QTableView *>())
        if (v != g)
            numbers = v;
    QVERIFY(numbers && numbers->isVisible());
    QCOMPARE(numbers->geometry().topLeft(), QPoint(g->frameWidth(), g->frameWidth()));
    QCOMPARE(numbers->width(), g->columnWidth(0));
    QCOMPARE(numbers->model()->index(3, 0).data().toString(), QStringLiteral("00004"));
    // A click on a number selects its line.
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {},
                      numbers->visualRect(numbers->model()->index(2, 0)).center());
    QCOMPARE(g->currentRow(), 2);
    QuestionAnswerer no({false});
    w.close();
}

// The order of the list is the pupils' order: a moved line is written at once, and the player reads it
// in the new order.
void ExerciseListTest::movingALineChangesThePupilsOrder()
{
    AuthoringInstallation inst;
    const QString a = listLine(1, "Teorijos langas"), b = listLine(2, "Teorijos langas"),
                  c = listLine(3, "Teorijos langas");
    saveStore(StoreTable::Menu,
              {{{"Id", 1}, {"Komandos", a + "\r\n" + b + "\r\n" + c + "\r\n"}}, {{"Id", 2}}, {{"Id", 3}}});
    TMainForm w;
    letIn(w);
    clickItem(w, "Daiktavardis[00001]");
    auto *up = child<QAbstractButton>(w, "ExerciseUpBtn");
    auto *down = child<QAbstractButton>(w, "ExerciseDownBtn");
    QVERIFY(!up->isEnabled()); // the first line cannot go up
    QVERIFY(down->isEnabled());

    clickGridRow(w, 1);
    QTest::keyClick(grid(w), Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(storedList(1), a + "\r\n" + c + "\r\n" + b + "\r\n");
    QCOMPARE(grid(w)->currentRow(), 2); // the line moved is still the selected one
    QVERIFY(!down->isEnabled());        // and it is now the last
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(storedList(1), b + "\r\n" + a + "\r\n" + c + "\r\n");
    QCOMPARE(grid(w)->currentRow(), 0);
    // A menu table that cannot be written: the error is shown and the list stays as it is, here and there.
    QVERIFY(QFile::setPermissions(storeFilePath(StoreTable::Menu),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    QTest::keyClick(grid(w), Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(inst.messages.size(), 1);
    QCOMPARE(gridRows(w).first(), QStringLiteral("00002|Teorijos langas"));
    QCOMPARE(grid(w)->currentRow(), 0);
    QVERIFY(QFile::setPermissions(storeFilePath(StoreTable::Menu),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    inst.messages.clear();
    QCOMPARE(storedList(1), b + "\r\n" + a + "\r\n" + c + "\r\n");
    QuestionAnswerer no({false});
    w.close();
}

// "Kopijuoti": a new exercise with the selected one's content and a new Id, after the selected line, and
// its editor opened; the original stays as it was.
void ExerciseListTest::copyIsANewExerciseAfterTheLine()
{
    AuthoringInstallation inst;
    saveStore(StoreTable::SimpleWindows,
              {{{"TestoId", 1}, {"LangCaption", "Testas: gyvūnai"}, {"LangIlg", 500}},
               {{"TestoId", 5}, {"LangCaption", "Kitas"}}});
    saveStore(StoreTable::SimpleQuestions,
              {{{"TestoID", 1}, {"KlausimoID", 1}, {"Klausimas", "Kas?"}, {"X", 21}},
               {{"TestoID", 1}, {"KlausimoID", 2}, {"Klausimas", "Kur?"}, {"X", 30}}});
    saveStore(
        StoreTable::SimpleAnswers,
        {{{"TestoID", 1}, {"KlausimoID", 1}, {"AtsakymoID", 1}, {"Atsakymas", "Taip"}, {"Teisingas", true}},
         {{"TestoID", 1}, {"KlausimoID", 2}, {"AtsakymoID", 1}, {"Atsakymas", "Čia"}}});
    const QString first = listLine(1, "Paprastas pratimas"), last = listLine(5, "Paprastas pratimas");
    saveStore(StoreTable::Menu,
              {{{"Id", 1}, {"Komandos", first + "\r\n" + last + "\r\n"}}, {{"Id", 2}}, {{"Id", 3}}});
    TMainForm w;
    EditorDouble *editors = useEditorDouble(w);
    letIn(w);
    clickItem(w, "Daiktavardis[00001]");
    clickGridRow(w, 0);
    click(w, "KopijuotiBtn");
    QCOMPARE(editors->opened, QStringList{"Paprastas pratimas 00006"});
    QCOMPARE(storedList(1), first + "\r\n" + listLine(6, "Paprastas pratimas") + "\r\n" + last + "\r\n");
    QCOMPARE(grid(w)->currentRow(), 1);
    QCOMPARE(grid(w)->item(1, 2)->text(), QStringLiteral("Testas: gyvūnai"));
    // Every record of the exercise, under the new Id, and the original's records as they were.
    const auto ofExercise = [](StoreTable which, int id) {
        QStringList rows;
        for (const QString &r : storedRecords(which))
            if (r.section(' ', 0, 0).section('=', 1) == QString::number(id))
                rows << r.section(' ', 1);
        return rows;
    };
    for (StoreTable t : {StoreTable::SimpleWindows, StoreTable::SimpleQuestions, StoreTable::SimpleAnswers}) {
        QVERIFY(!ofExercise(t, 1).isEmpty());
        QCOMPARE(ofExercise(t, 6), ofExercise(t, 1));
    }
    QuestionAnswerer no({false});
    w.close();
}

QTEST_MAIN(ExerciseListTest)
#include "ExerciseListTest.moc"
