/*
 * Tests Store, which defines each table (file name, fields in order, key) and builds records for
 * it. nextId picks new ids, and the append helpers add default records. loadStoreTable and
 * saveStoreTable move tables between memory and the data folder under InstallDir. A Table is
 * opened empty from its definition before records are added or loaded, and loading checks the
 * file's fields against that definition.
 */
#include "Store.h"
#include "AppError.h"
#include "Konstant.h"
#include "Table.h"
#include "TestSupport.h"

TEST(Store, FileNamesAreSpelledExactly)
{
    // The order follows AllStoreTables, and names are compared exactly, case included.
    const QStringList expected = {"Data/Meniu.cds",   "Data/Teorija.cds",  "Data/TestPabr.cds",
                                  "Data/Nesioj.cds",  "Data/TestLang.cds", "Data/PaprTest.cds",
                                  "Data/PaprAtsa.cds"};
    QStringList names;
    for (StoreTable t : AllStoreTables)
        names << storeFileName(t);
    EXPECT_EQ(names, expected);
}

TEST(Store, UnderlineTableFieldsStandInTheirOrder)
{
    // The underline window addresses its first fields by position.
    const TableDef &def = storeDefinition(StoreTable::Underline);
    QStringList names;
    for (const FieldDef &f : def.fields)
        names << f.name;
    EXPECT_EQ(names, (QStringList{"Id", "Caption", "Antraste", "Tekstas", "PabrIsbr", "Lango ilgis",
                                  "Lango aukstis"}));
    // PabrIsbr, at position 4, has size 16.
    EXPECT_EQ(def.fields[4].size, 16);
    // The answers key is composite: exercise, question and answer.
    EXPECT_EQ(storeDefinition(StoreTable::SimpleAnswers).key,
              (QStringList{"TestoID", "KlausimoID", "AtsakymoID"}));
}

TEST(Store, NewIdIsOneMoreThanTheLastKey)
{
    Table menu("Meniu");
    openEmptyStoreTable(menu, StoreTable::Menu);
    // An empty table gives 1, and the next seven appends return 1 to 7.
    EXPECT_EQ(nextId(menu), 1);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(appendMenuRecord(menu), i);
    // Removing 5 leaves the last key at 7, so the next id is 8 and the gap is not reused. A new
    // menu record defaults to visible and reachable, with empty Komandos.
    menu.findKey({5});
    menu.remove();
    EXPECT_EQ(nextId(menu), 8);
    menu.findKey({7});
    EXPECT_TRUE(menu.asBool("Matomas"));
    EXPECT_TRUE(menu.asBool("Pasiekiamas"));
    EXPECT_EQ(menu.asText("Komandos"), QString());

    // A stray record at 99999: the lowest Id that neither a record nor anything named uses.
    menu.append();
    menu.setInteger("Id", 99999);
    menu.post();
    // With a record at 99999, one more than the last key would need six digits, so the lowest
    // unused id is taken: 5. Ids in the passed set count as used, so excluding 5 and 8 gives 9.
    // When 1 to 99998 are all excluded, no id is left. appendMenuRecord then throws and adds
    // nothing, leaving 7 records: 1-4, 6, 7 and 99999.
    EXPECT_EQ(nextId(menu), 5);
    EXPECT_EQ(nextId(menu, {5, 8}), 9);
    IdSet all;
    for (int id = 1; id < 99999; ++id)
        all.insert(id);
    EXPECT_APP_ERROR(appendMenuRecord(menu, all), "99999");
    EXPECT_EQ(menu.recordCount(), 7);
}

TEST(Store, NewSimpleExerciseHoldsOneQuestionAndOneAnswer)
{
    Table windows("TestLang"), questions("PaprTest"), answers("PaprAtsa");
    openEmptyStoreTable(windows, StoreTable::SimpleWindows);
    openEmptyStoreTable(questions, StoreTable::SimpleQuestions);
    openEmptyStoreTable(answers, StoreTable::SimpleAnswers);
    appendSimpleExercise(windows, questions, answers);
    // The second exercise gets id 2. Its question (2,1) defaults X and Y to 21 with null Ilgis and
    // Klausimas. Its answer (2,1,1) reads "Atsakymas" and is not marked correct.
    EXPECT_EQ(appendSimpleExercise(windows, questions, answers), 2);

    ASSERT_TRUE(questions.findKey({2, 1}));
    EXPECT_EQ(questions.asInteger("X"), 21);
    EXPECT_EQ(questions.asInteger("Y"), 21);
    EXPECT_TRUE(questions.isNull("Ilgis"));
    EXPECT_TRUE(questions.isNull("Klausimas"));
    ASSERT_TRUE(answers.findKey({2, 1, 1}));
    EXPECT_EQ(answers.asText("Atsakymas"), QStringLiteral("Atsakymas"));
    EXPECT_FALSE(answers.asBool("Teisingas"));
    EXPECT_TRUE(windows.findKey({2}));
    EXPECT_TRUE(windows.isNull("LangIlg"));
}

class StoreFilesTest : public TempDirTest
{
};

TEST_F(StoreFilesTest, LoadsFromTheInstallationFolderAndChecksTheFields)
{
    InstallDir = dir();
    BuildPaths();
    QDir().mkpath(path("data"));
    Table theory("Teorija");
    openEmptyStoreTable(theory, StoreTable::Theory);
    appendExerciseRecord(theory);
    // The file is saved under a lower-case folder and an upper-case name, and loading still finds
    // it.
    theory.save(path("data/TEORIJA.cds")); // installed in another case
    Table back("Teorija");
    loadStoreTable(back, StoreTable::Theory);
    EXPECT_EQ(back.recordCount(), 1);

    Table wrong("w");
    // This table lacks Uzduotis, so loading it as Movable fails naming that field and leaves the
    // table closed.
    wrong.setDefinition({{{"Id", FieldType::Number, 0}, {"Kita", FieldType::Memo, 0}}, {"Id"}});
    wrong.open();
    wrong.save(path("data/Nesioj.cds"));
    Table movable("Nesioj");
    EXPECT_APP_ERROR(loadStoreTable(movable, StoreTable::Movable), "Uzduotis");
    EXPECT_FALSE(movable.isOpen());
}

TEST_F(StoreFilesTest, TablesLinkedBeforeLoadingFollowTheirMasterAfterwards)
{
    InstallDir = dir();
    BuildPaths();
    QDir().mkpath(path("Data"));
    {
        // Two exercises are saved inside a scope, so these tables are gone before the loading
        // below.
        Table windows("w"), questions("q"), answers("a");
        openEmptyStoreTable(windows, StoreTable::SimpleWindows);
        openEmptyStoreTable(questions, StoreTable::SimpleQuestions);
        openEmptyStoreTable(answers, StoreTable::SimpleAnswers);
        appendSimpleExercise(windows, questions, answers);
        appendSimpleExercise(windows, questions, answers);
        saveStoreTable(windows, StoreTable::SimpleWindows);
        saveStoreTable(questions, StoreTable::SimpleQuestions);
        saveStoreTable(answers, StoreTable::SimpleAnswers);
    }
    Table windows("w"), questions("q");
    openEmptyStoreTable(windows, StoreTable::SimpleWindows);
    openEmptyStoreTable(questions, StoreTable::SimpleQuestions);
    // The questions table is linked to its master before either is loaded, and it is loaded first.
    // Positioning windows at exercise 2 afterwards still restricts questions to that exercise's
    // single question.
    questions.setMaster(&windows, {"TestoId"}, {"TestoID"});
    loadStoreTable(questions, StoreTable::SimpleQuestions);
    loadStoreTable(windows, StoreTable::SimpleWindows);
    ASSERT_TRUE(windows.findKey({2}));
    EXPECT_EQ(questions.recordCount(), 1);
    EXPECT_EQ(questions.asInteger("TestoID"), 2);
}
