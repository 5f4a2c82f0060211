// Store files changed by other tools, damaged or made to mislead: each is refused with a message that
// names the file and what is wrong, or read right; never read silently wrong.
#include "AppError.h"
#include "InstallationCheck.h"
#include "Konstant.h"
#include "MenuFile.h"
#include "Settings.h"
#include "Store.h"
#include "Table.h"
#include "TableFile.h"
#include "TestSupport.h"

#include <sqlite3.h>
#include <sys/stat.h>

class HostileFilesTest : public TempDirTest
{
protected:
    // Each call points InstallDir at the temporary folder and rewrites both tables from scratch.
    // The menu gets three records with hints "Užuomina 1" to "Užuomina 3", and the movable table
    // three records with Tipas 2. The cases rely on their Ids being 1 to 3.
    void SetUp() override
    {
        InstallDir = dir();
        BuildPaths();
        QDir().mkpath(path("Data"));
        Table menu("Meniu");
        openEmptyStoreTable(menu, StoreTable::Menu);
        for (int i = 1; i <= 3; ++i) {
            appendMenuRecord(menu);
            menu.edit();
            menu.setText("Hint", QStringLiteral("Užuomina %1").arg(i));
            menu.post();
        }
        saveStoreTable(menu, StoreTable::Menu);
        Table movable("Nesioj");
        openEmptyStoreTable(movable, StoreTable::Movable);
        for (int i = 1; i <= 3; ++i) {
            appendExerciseRecord(movable);
            movable.edit();
            movable.setInteger("Tipas", 2);
            movable.post();
        }
        saveStoreTable(movable, StoreTable::Movable);
    }
    QString menuFile() const { return path("Data/Meniu.cds"); }
    QString movableFile() const { return path("Data/Nesioj.cds"); }
};

TEST_F(HostileFilesTest, DamageIsRefusedNamingTheFileAndWhatIsWrong)
{
    // what labels the case, movable picks which table is damaged, statement is the SQL run on that
    // file, and each fragment must appear in the load error.
    struct Case
    {
        const char *what;
        bool movable;
        const char *statement;
        QStringList fragments;
    } cases[] = {
        // SQLite would read a missing double-quoted column as its own name.
        {"dropped text column", false, "ALTER TABLE records DROP COLUMN Hint;", {"„Hint“", "stulpelio"}},
        {"dropped memo column", false, "ALTER TABLE records DROP COLUMN Komandos;", {"„Komandos“"}},
        {"menu keyed on Hint", false,
         "UPDATE fields SET key_position = NULL; UPDATE fields SET key_position = 1 WHERE name = 'Hint';",
         {"raktas (Hint)", "turi būti (Id)"}},
        {"movable keyed on Tipas, Id", true,
         "UPDATE fields SET key_position = 1 WHERE name = 'Tipas';"
         "UPDATE fields SET key_position = 2 WHERE name = 'Id';",
         {"raktas (Tipas, Id)"}},
        {"invalid UTF-8", false, "UPDATE records SET Hint = CAST(x'C328' AS TEXT) WHERE Id = 2;",
         {"2 įrašo laukas „Hint“", "ne UTF-8"}},
        {"surrogate deep in a long memo", false,
         "UPDATE records SET Komandos = CAST(x'C5BEC5BEC5BEC5BEC5BE6161616161616161616161616161616161616161'"
         " || x'EDA080' || x'C4856161616161616161616161616161616161616161' AS TEXT) WHERE Id = 3;",
         {"3 įrašo laukas „Komandos“", "ne UTF-8"}},
        {"letter cut short at the end of a long memo", false,
         "UPDATE records SET Komandos = "
         "CAST(x'61616161616161616161616161616161616161616161616161616161616161C5' AS TEXT) WHERE Id = 1;",
         {"1 įrašo laukas „Komandos“", "ne UTF-8"}},
        {"fractional Id", false, "UPDATE records SET Id = 2.5 WHERE Id = 2;",
         {"laukas „Id“", "2.5", "nėra sveikasis"}},
        {"repeated key", false, "UPDATE records SET Id = 1 WHERE Id = 3;",
         {"3 įrašo raktas Id = 1 pasikartoja"}},
        {"repeated empty key", false, "UPDATE records SET Id = NULL WHERE Id > 1;",
         {"raktas Id = (tuščias) pasikartoja"}},
        {"text in a boolean", false, "UPDATE records SET Matomas = 'taip' WHERE Id = 1;",
         {"1 įrašo laukas „Matomas“", "boolean"}},
    };
    for (const Case &c : cases) {
        // Rebuilds the tables so each statement damages fresh files rather than the ones the
        // previous case left behind.
        SetUp();
        const QString file = c.movable ? movableFile() : menuFile();
        sql(file, c.statement);
        Table t("t");
        try {
            loadStoreTable(t, c.movable ? StoreTable::Movable : StoreTable::Menu);
            // Reaching this line means the damaged file loaded, which fails the case.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const AppError &e) {
            EXPECT_TRUE(e.message().contains(file)) << c.what << ": " << e.message().toStdString();
            for (const QString &f : c.fragments)
                EXPECT_TRUE(e.message().contains(f)) << c.what << ": " << e.message().toStdString();
            // The file is named without any ".." parts in its path.
            EXPECT_FALSE(e.message().contains("..")) << e.message().toStdString();
        }
        // A refused load leaves the table closed rather than half filled.
        EXPECT_FALSE(t.isOpen()) << c.what;
        // The installation check reports the same file.
        const QStringList problems = checkInstallation(dir());
        EXPECT_TRUE(problems.join('\n').contains(c.movable ? "Nesioj.cds" : "Meniu.cds")) << c.what;
    }
}

TEST_F(HostileFilesTest, WalModeFileIsReadWithoutWritingBesideIt)
{
    // Switches the file to WAL mode and changes record 2. The leftover log files are then removed
    // so only the main file remains.
    sql(menuFile(), "PRAGMA journal_mode=WAL; UPDATE records SET Hint = 'Nauja' WHERE Id = 2;");
    QFile::remove(menuFile() + "-wal");
    QFile::remove(menuFile() + "-shm");
    // The folder listing is taken before the read so that any file created beside the table would
    // show up as a difference.
    const QStringList before = folderEntries(path("Data"));
    Table t("t");
    loadStoreTable(t, StoreTable::Menu);
    ASSERT_TRUE(t.findKey({2}));
    EXPECT_EQ(t.asText("Hint"), "Nauja");
    EXPECT_EQ(folderEntries(path("Data")), before);

    // Changes still waiting in a log beside it cannot be read without writing: say so.
    writeBytes(menuFile() + "-wal", QByteArray(4096, 'x'));
    Table again("t");
    // A log file beside the table would have to be written back to read the pending changes, so
    // the load refuses and names WAL and the log file. Two calls check one fragment each.
    EXPECT_APP_ERROR(loadStoreTable(again, StoreTable::Menu), "WAL");
    EXPECT_APP_ERROR(loadStoreTable(again, StoreTable::Menu), "Meniu.cds-wal");
}

TEST_F(HostileFilesTest, CheckListsValuesTheDataModelForbids)
{
    // SQLite's printf repeats the character, giving a 300-character hint. The second hint holds
    // letters outside Windows-1257.
    sql(menuFile(), "UPDATE records SET Hint = printf('%.300c', 'a') WHERE Id = 1;"
                    "UPDATE records SET Hint = '漢字' WHERE Id = 2;");
    sql(movableFile(), "UPDATE records SET LangIlgis = 120.5 WHERE Id = 3;"
                       "UPDATE records SET Ilgis = -1 WHERE Id = 1;"
                       "UPDATE records SET Aukstis = 2147483647 WHERE Id = 2;");
    Table t("t");
    // Values the data model forbids still load as they are; only checkInstallation reports them,
    // each with file, record, Id and field.
    loadStoreTable(t, StoreTable::Menu); // they load: nothing is misread
    const QString problems = checkInstallation(dir()).join('\n');
    for (const char *fragment :
         {"Data/Meniu.cds: 1 įrašas (Id = 1), laukas „Hint“: tekstas per ilgas: 300 ženklų, telpa 255.",
          "Data/Meniu.cds: 2 įrašas (Id = 2), laukas „Hint“: ženklo „漢“ (U+6F22)",
          "Data/Nesioj.cds: 3 įrašas (Id = 3), laukas „LangIlgis“: skaičius 120.5 nėra sveikasis.",
          "Data/Nesioj.cds: 1 įrašas (Id = 1), laukas „Ilgis“: dydis -1 netinka, turi būti nuo 0 iki 8000.",
          "Data/Nesioj.cds: 2 įrašas (Id = 2), laukas „Aukstis“: dydis 2147483647 netinka, turi būti nuo 0 iki "
          "8000."})
        EXPECT_TRUE(problems.contains(QString::fromUtf8(fragment))) << problems.toStdString();
}

TEST_F(HostileFilesTest, RowidsFarBeyondTheRecordCountAreReadRight)
{
    // The reader sizes its record list by the largest rowid; another tool may leave one far beyond the count.
    sql(menuFile(), "UPDATE records SET rowid = 9000000000000000000 WHERE Id = 2;"
                    "UPDATE records SET rowid = 4000000000 WHERE Id = 3;");
    Table t("t");
    loadStoreTable(t, StoreTable::Menu);
    // Three records, each found by its key with its own hint, despite rowids in the billions.
    ASSERT_EQ(t.recordCount(), 3);
    for (int id = 1; id <= 3; ++id) {
        ASSERT_TRUE(t.findKey({id}));
        EXPECT_EQ(t.asText("Hint"), QStringLiteral("Užuomina %1").arg(id));
    }
}

// A named pipe or a folder where the menu file, the settings file or a table belongs: every reader (and
// check) refuses it by name at once; none waits on the pipe.
TEST_F(HostileFilesTest, SpecialFilesInPlaceOfFilesAreRefusedWithoutWaiting)
{
    // The first pass puts named pipes in place of the files, the second puts folders, each with
    // its own expected message.
    for (const bool folder : {false, true}) {
        for (const QString &name : {QStringLiteral("meniu.mnu"), QStringLiteral("TILVORA.INI")}) {
            QFile::remove(path(name));
            // Clears whatever the previous pass left at that name, whether a file or a folder.
            QDir(path(name)).removeRecursively();
            if (folder)
                ASSERT_TRUE(QDir().mkpath(path(name)));
            else
                ASSERT_EQ(mkfifo(QFile::encodeName(path(name)).constData(), 0644), 0);
        }
        // In the first pass this removes the table file written by SetUp; in the second, the pipe
        // left by the first pass.
        QFile::remove(movableFile());
        if (folder)
            ASSERT_TRUE(QDir().mkpath(movableFile()));
        else
            ASSERT_EQ(mkfifo(QFile::encodeName(movableFile()).constData(), 0644), 0);
        const char *what = folder ? "yra aplankas, o ne failas" : "nėra paprastas failas";
        // Opening a pipe for reading blocks until a writer opens it, and none ever does. So a
        // reader that opened it instead of refusing it would hang the test here.
        EXPECT_APP_ERROR(readMenuFileLines(path("meniu.mnu")), what);
        EXPECT_APP_ERROR(Settings(path("TILVORA.INI")), what);
        EXPECT_APP_ERROR(readTableFile(movableFile()), what);
        // The installation check names both the menu file and the table with the same phrase as
        // the readers.
        const QString problems = checkInstallation(dir()).join('\n');
        EXPECT_TRUE(problems.contains(QStringLiteral("„%1“ %2").arg(path("meniu.mnu"), what))) << problems.toStdString();
        EXPECT_TRUE(problems.contains(QStringLiteral("„%1“ %2").arg(movableFile(), what))) << problems.toStdString();
        // Removes the folder made in the folder pass so that it does not remain in the temporary
        // folder.
        QDir(movableFile()).removeRecursively();
    }
}
