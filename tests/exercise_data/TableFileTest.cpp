/*
 * Checks how a Table is written to and read back from a .cds file, which is an SQLite database
 * holding a "records" table. The tests build tables in memory with fill(), save them, change the
 * files with raw SQL or by overwriting bytes, then load them again. Loading must keep the
 * definition, empty fields, memo text and key order, and must turn foreign, empty, damaged or
 * inconsistent files into an AppError that names the file, with the table left closed. Saving must
 * keep the old file whole when a write fails, keep the file's permissions, and commit a pending
 * record first.
 */
#include "TableFile.h"
#include "AppError.h"
#include "Table.h"
#include "TestSupport.h"

#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

// One field of each type, so a round trip covers number, text (size 20), memo and boolean columns
// together; only the text field has a size.
TableDef mixedDef()
{
    return {{{"Id", FieldType::Number, 0},
             {"Lango ilgis", FieldType::Number, 0},
             {"Pavadinimas", FieldType::Text, 20},
             {"Tekstas", FieldType::Memo, 0},
             {"Teisingas", FieldType::Boolean, 0}},
            {"Id"}};
}

// Ids run 1..count, and only odd ids get "Lango ilgis" (500 + i), so even records keep an empty
// number; Teisingas is true for multiples of 3. For i = 1 the record holds 501, "Žodis 1", ten 'a'
// plus CRLF and "ąčę" in the memo, and false. A large memoChars makes the file span many pages.
void fill(Table &t, int count, int memoChars = 10)
{
    t.setDefinition(mixedDef());
    t.open();
    for (int i = 1; i <= count; ++i) {
        t.append();
        t.setInteger("Id", i);
        if (i % 2)
            t.setInteger("Lango ilgis", 500 + i);
        t.setText("Pavadinimas", QStringLiteral("Žodis %1").arg(i));
        t.setText("Tekstas", QString(memoChars, QLatin1Char('a')) + QStringLiteral("\r\nąčę"));
        t.setBool("Teisingas", i % 3 == 0);
        t.post();
    }
}

} // namespace

class TableFileTest : public TempDirTest
{
};

TEST_F(TableFileTest, RoundTripKeepsDefinitionRecordsAndEmptyFields)
{
    Table t("t");
    fill(t, 5);
    t.save(path("Teorija.cds"));
    Table back("back");
    back.load(path("Teorija.cds"));
    EXPECT_EQ(back.definition(), mixedDef());
    EXPECT_EQ(back.allRecords(), t.allRecords());
    // Id 2 is even, so its "Lango ilgis" was never set and must still read as empty after the file
    // round trip; recNo 1 shows positions count from 0.
    back.findKey({2});
    EXPECT_TRUE(back.isNull("Lango ilgis"));
    EXPECT_EQ(back.asText("Tekstas"), QStringLiteral("aaaaaaaaaa\r\nąčę"));
    EXPECT_EQ(back.state(), Table::State::Browse);
    EXPECT_EQ(back.recNo(), 1);
}

TEST_F(TableFileTest, FileIsPlainSqliteReadableByAnyClient)
{
    Table t("t");
    fill(t, 3);
    t.save(path("Nesioj.cds"));
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path("Nesioj.cds")).constData(), &db, SQLITE_OPEN_READONLY,
                              nullptr),
              SQLITE_OK);
    sqlite3_stmt *st = nullptr;
    // The field name with a space needs double quotes in SQL. The first row by Id is record 1:
    // 501, "Žodis 1" and Teisingas 0 because 1 is not a multiple of 3.
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT \"Lango ilgis\", Pavadinimas, Teisingas FROM records ORDER BY Id",
                                 -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 501);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)), "Žodis 1");
    EXPECT_EQ(sqlite3_column_int(st, 2), 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(TableFileTest, MissingForeignAndDamagedFilesGiveAnErrorNamingTheFile)
{
    writeBytes(path("text.cds"), "[Fonas]\r\nFono failas=Fonas1\r\n");
    sql(path("foreign.cds"), "CREATE TABLE people(name TEXT); INSERT INTO people VALUES('x');");
    Table good("t");
    fill(good, 200, 300);
    good.save(path("damaged.cds"));
    // Every seventh byte from offset 4096 on is overwritten, and the first 4096 bytes, with the
    // SQLite header in them, are left alone. The file therefore still opens as a database, and the
    // damage shows only in the pages that follow.
    QByteArray bytes = readBytes(path("damaged.cds"));
    for (int i = 4096; i < bytes.size(); i += 7)
        bytes[i] = char(0xA5);
    writeBytes(path("damaged.cds"), bytes);
    writeBytes(path("empty.cds"), "");

    struct Case
    {
        const char *file;
        const char *message;
    } cases[] = {
        {"nera.cds", "Nerandu lentelės failo"},  {"text.cds", "nėra lentelės failas"},
        {"foreign.cds", "nėra lentelės failas"}, {"damaged.cds", "damaged.cds"},
        {"empty.cds", "nėra lentelės failas"},
    };
    // Each case is loaded twice, once to match the expected message and once to make sure the
    // message names the file; after the failed load the table must not be open.
    for (const Case &c : cases) {
        Table t("t");
        EXPECT_APP_ERROR(t.load(path(c.file)), c.message);
        EXPECT_APP_ERROR(t.load(path(c.file)), c.file);
        EXPECT_FALSE(t.isOpen()) << c.file;
    }
}

TEST_F(TableFileTest, ValuesOfTheWrongTypeOrRepeatedKeysAreDamage)
{
    Table t("t");
    fill(t, 3);
    t.save(path("a.cds"));
    QFile::copy(path("a.cds"), path("b.cds"));
    // SQLite stores the text 'trys' in the numeric Id column without complaint, so load itself has
    // to reject it. In b, the third record takes key 1, which the first record already holds.
    sql(path("a.cds"), "UPDATE records SET Id = 'trys' WHERE Id = 3;");
    sql(path("b.cds"), "UPDATE records SET Id = 1 WHERE Id = 3;");
    Table back("back");
    EXPECT_APP_ERROR(back.load(path("a.cds")), "„Id“");
    EXPECT_APP_ERROR(back.load(path("b.cds")), "3 įrašo raktas Id = 1 pasikartoja");
}

TEST_F(TableFileTest, RecordsOutOfOrderInTheFileAreSortedOnLoad)
{
    Table t("t");
    fill(t, 3);
    t.save(path("a.cds"));
    // Id 1 becomes 10. Load must hand the records back in key order 2, 3, 10, whatever order the
    // file gives them in.
    sql(path("a.cds"), "UPDATE records SET Id = 10 WHERE Id = 1;");
    Table back("back");
    back.load(path("a.cds"));
    QList<int> ids;
    for (back.first(); !back.eof(); back.next())
        ids << back.asInteger("Id");
    EXPECT_EQ(ids, (QList<int>{2, 3, 10}));
}

TEST_F(TableFileTest, ReadingWritesNothingBesideTheFile)
{
    Table t("t");
    fill(t, 3);
    t.save(path("a.cds"));
    // The folder listing and the file bytes are compared, so a load that left a journal, a lock
    // file or a changed header beside the file would fail here.
    const QStringList before = folderEntries(dir());
    const QByteArray bytes = readBytes(path("a.cds"));
    Table back("back");
    back.load(path("a.cds"));
    EXPECT_EQ(folderEntries(dir()), before);
    EXPECT_EQ(readBytes(path("a.cds")), bytes);
}

TEST_F(TableFileTest, FailedWriteLeavesTheOldFileWholeAndNoScraps)
{
    Table small("t");
    fill(small, 3);
    small.save(path("Meniu.cds"));
    // The owner-only mode is set before the failed write, so the successful write further down can
    // show it is kept.
    QFile::setPermissions(path("Meniu.cds"), QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray old = readBytes(path("Meniu.cds"));

    // A file size limit makes the write fail part way, as a full disk would.
    Table big("t");
    fill(big, 2000, 300);
    // RLIMIT_FSIZE is lowered to 64 KiB and SIGXFSZ is ignored. A write past the limit then fails
    // with an error rather than killing the test process, and 2000 records of 300 memo characters
    // are well past it. The limit and the handler are restored before any assertion, so the later
    // save runs without them.
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = saved;
    limit.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    bool failed = false;
    try {
        big.save(path("Meniu.cds"));
    } catch (const AppError &e) {
        failed = true;
        EXPECT_TRUE(e.message().contains("Meniu.cds")) << e.message().toStdString();
        // The cause of the failure is joined to this fixed closing sentence; the ".." check
        // catches a cause that already ended with a period.
        EXPECT_TRUE(e.message().endsWith(". Ankstesnis failas liko nepakeistas.")) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains("..")) << e.message().toStdString();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(failed);
    EXPECT_EQ(readBytes(path("Meniu.cds")), old);
    // Only Meniu.cds may be left, so the temporary file of the failed write must have been
    // removed.
    EXPECT_EQ(folderEntries(dir()), QStringList{"Meniu.cds"});

    // A successful write keeps the permissions the file had.
    big.save(path("Meniu.cds"));
    // In Qt's permission flags, 0x7000 are the owner bits, 0x0070 the group bits and 0x0007 the
    // other bits; the mask drops the 0x0700 "user" bits, which copy the owner bits.
    EXPECT_EQ(QFile::permissions(path("Meniu.cds")) & 0x7077,
              QFile::ReadOwner | QFile::WriteOwner); // owner, group, other
    Table back("back");
    back.load(path("Meniu.cds"));
    EXPECT_EQ(back.recordCount(), 2000);
}

TEST_F(TableFileTest, WriteIntoAMissingFolderFailsNamingTheFile)
{
    Table t("t");
    fill(t, 1);
    EXPECT_APP_ERROR(t.save(path("Nera/Meniu.cds")), "Meniu.cds");
}

TEST_F(TableFileTest, SavingCommitsThePendingRecord)
{
    Table t("t");
    fill(t, 1);
    // The appended record with Id 2 is never posted; save() must post it itself, so the file holds
    // 2 records and the table ends in Browse.
    t.append();
    t.setInteger("Id", 2);
    t.save(path("a.cds"));
    EXPECT_EQ(t.state(), Table::State::Browse);
    Table back("back");
    back.load(path("a.cds"));
    EXPECT_EQ(back.recordCount(), 2);
}
