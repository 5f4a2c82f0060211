// The exercise list of the selected menu element: the grid, new exercises and their Ids, editing,
// removing and trying an exercise.
#include "ExerciseList.h"
#include "ExerciseListFixture.h"
#include "JetButton.h"
#include "Pabrform.h"
#include "Teorform.h"

#include <QHeaderView>
#include <QPlainTextEdit>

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
    void editorChangesAreReloadedAndKeptByLaterWrites();
    void removingALineKeepsTheExerciseRecords();
    void tryShowsThePercentageOfRightAnswers();
    void writingAllTablesSkipsOnlyFilesThatHoldTheirTable();
    void failedCreationChangesNothing_data();
    void failedCreationChangesNothing();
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
}

void ExerciseListTest::percentText()
{
    QFETCH(int, right);
    QFETCH(int, total);
    QTEST(tryPercentText(right, total), "text");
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
    QCOMPARE(g->columnWidth(1), 300);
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
    QCOMPARE(g->selectionModel()->selectedIndexes().size(), 2); // the whole row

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

    const QString line = "00001" + QString(10, ' ') + name;
    QCOMPARE(storedList(1), listLine(1, "Teorijos langas") + "\r\n" + line + "\r\n");
    QCOMPARE(gridRows(w), (QStringList{"00001|Teorijos langas", "00001|" + name, "|"}));
    QCOMPARE(grid(w)->currentRow(), 1); // the new line, selected before its editor opened
    QCOMPARE(rowsWhenEditorOpened, gridRows(w));
    QCOMPARE(editors->opened, QStringList{name + " 00001"});
    QCOMPARE(lineButtons(w), "TTT");

    // The records exist on disk with only their keys (a simple exercise with its first question and answer).
    const QMap<ExerciseKind, StoreTable> tables = {{ExerciseKind::Theory, StoreTable::Theory},
                                                   {ExerciseKind::Simple, StoreTable::SimpleWindows},
                                                   {ExerciseKind::Movable, StoreTable::Movable},
                                                   {ExerciseKind::Underline, StoreTable::Underline}};
    const QString key = ExerciseKind(kind) == ExerciseKind::Simple ? "TestoId" : "Id";
    QCOMPARE(storedRecords(tables[ExerciseKind(kind)]), QStringList{key + "=1"});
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
    newExercise(w, QString()); // "Gerai" with no kind chosen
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
    saveStore(StoreTable::Menu, {}); // the main window's copy is what gets written next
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

    // A movable-words exercise of no type, and a simple exercise that is not in the store: nothing shown.
    for (int row : {2, 3}) {
        clickGridRow(w, row);
        click(w, "TestuotiBtn");
    }
    QCOMPARE(driver.seen.size(), 2);
    QCOMPARE(inst.messages.size(), 1);
}

void ExerciseListTest::writingAllTablesSkipsOnlyFilesThatHoldTheirTable()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    useEditorDouble(w);
    clickItem(w, "Veiksmažodis[00002]");
    newExercise(w, "Teorijos langas");
    const QList<QByteArray> written = AuthoringInstallation::storeBytes();
    // Behind the window's back: one file removed, one replaced by an older state.
    QVERIFY(QFile::remove(storeFilePath(StoreTable::Theory)));
    saveStore(StoreTable::Menu, {{{"Id", 1}}});
    QuestionAnswerer answers({false});
    click(w, "SpeedButton2");
    QCOMPARE(AuthoringInstallation::storeBytes(), written);
    QCOMPARE(storedIds(StoreTable::Theory), (QList<int>{1, 2}));
    QCOMPARE(storedList(2), listLine(2, "Teorijos langas") + "\r\n");

    // A table changed since its last write is written.
    QVERIFY(w.MainTeorijaTable.findKey({2}));
    w.MainTeorijaTable.edit();
    w.MainTeorijaTable.setText("Teorija", "Pakeista");
    w.MainTeorijaTable.post();
    click(w, "SpeedButton2");
    QCOMPARE(storedRecords(StoreTable::Theory).last(), QStringLiteral("Id=2 Teorija=Pakeista"));
    QList<QByteArray> now = AuthoringInstallation::storeBytes(), others = written;
    now.removeAt(1); // the theory table
    others.removeAt(1);
    QCOMPARE(now, others); // the other files as they were
}

void ExerciseListTest::failedCreationChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("Id above 99999") << "Teorijos langas"
                                    << "99999";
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
    saveStore(StoreTable::Theory, {{{"Id", 1}}, {{"Id", 99999}}});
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

QTEST_MAIN(ExerciseListTest)
#include "ExerciseListTest.moc"
