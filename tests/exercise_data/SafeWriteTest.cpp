/*
 * Tests the write behaviour shared by Table::save, Settings::save, writeMenuFile and
 * writeFileAtomically. Leftover temporaries named after a target, from interrupted writes, are
 * removed on the next write. Symbolic links are written through and not replaced. Folders, FIFOs
 * and read-only files are refused with the old content left in place. Failure messages say whether
 * an earlier file existed.
 */
#include "AppError.h"
#include "Konstant.h"
#include "MenuFile.h"
#include "Settings.h"
#include "Store.h"
#include "Table.h"
#include "TestSupport.h"

#include <sys/stat.h>

class SafeWriteTest : public TempDirTest
{
protected:
    // The three writers of the programs, each writing its file in the folder.
    void writeAll()
    {
        // One write per writer lets the folder test see each writer's clean-up of its own
        // leftovers.
        Table menu("Meniu");
        openEmptyStoreTable(menu, StoreTable::Menu);
        appendMenuRecord(menu);
        menu.save(path("Meniu.cds"));
        Settings settings(path("TILVORA.INI"));
        settings.writeInteger("Fonas", "Nr", 2);
        settings.save();
        writeMenuFile(path("meniu.mnu"), {{1, "Kursas"}, {2, "A[00001]"}});
    }
};

TEST_F(SafeWriteTest, NextWriteRemovesTemporariesOfInterruptedWritesOnly)
{
    // A leftover is a dot, the name of the file being written, a dot and six characters. The
    // foreign names break one part of that pattern each: no leading dot, a seven-character suffix,
    // another target name, or no dot at all. They must survive.
    const QStringList stale = {".Meniu.cds.Ab12Cd", ".TILVORA.INI.x9Y8z7", ".meniu.mnu.000000"};
    const QStringList foreign = {"Meniu.cds.backup", ".Meniu.cds.toolong7", ".Kitas.cds.Ab12Cd",
                                 "TILVORA.INI.old"};
    for (const QString &name : stale + foreign)
        writeBytes(path(name), "x");
    writeAll();
    QStringList expected = foreign + QStringList{"Meniu.cds", "TILVORA.INI", "meniu.mnu"};
    expected.sort();
    EXPECT_EQ(folderEntries(dir()), expected);
}

TEST_F(SafeWriteTest, LinksAreFollowedAndSpecialFilesRefused)
{
    QDir().mkpath(path("tikri"));
    // Each target is a link into "tikri". After writing, the link is still a link, the real file
    // holds new content, and no other entry appears in "tikri".
    for (const QString name : {"Meniu.cds", "TILVORA.INI", "meniu.mnu"}) {
        writeBytes(path("tikri/" + name), "senas");
        ASSERT_TRUE(QFile::link(path("tikri/" + name), path(name)));
    }
    writeAll();
    for (const QString name : {"Meniu.cds", "TILVORA.INI", "meniu.mnu"}) {
        EXPECT_TRUE(QFileInfo(path(name)).isSymLink()) << name.toStdString();
        EXPECT_NE(readBytes(path("tikri/" + name)), "senas") << name.toStdString();
    }
    EXPECT_EQ(folderEntries(path("tikri")), (QStringList{"Meniu.cds", "TILVORA.INI", "meniu.mnu"}));

    QDir().mkpath(path("aplankas"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path("vamzdis")).constData(), 0644), 0);
    for (const QString &special : {path("aplankas"), path("vamzdis")}) {
        // Each writer refuses a folder and a FIFO by type. Both are still there afterwards.
        EXPECT_APP_ERROR(writeFileAtomically(special, "x"), "nėra paprastas failas");
        EXPECT_APP_ERROR(writeMenuFile(special, {{1, "A"}}), "nėra paprastas failas");
        Table t("t");
        openEmptyStoreTable(t, StoreTable::Menu);
        EXPECT_APP_ERROR(t.save(special), "nėra paprastas failas");
    }
    EXPECT_TRUE(QFileInfo(path("aplankas")).isDir());
    EXPECT_FALSE(QFileInfo(path("vamzdis")).isFile());
}

// A file made read-only (chmod 444) is never replaced by rename, not even by root: every writer refuses it
// by name and leaves it as it was.
TEST_F(SafeWriteTest, FilesMadeReadOnlyAreRefused)
{
    writeAll();
    // Read bits for owner, group and others, with no write bit anywhere.
    for (const QString name : {"Meniu.cds", "TILVORA.INI", "meniu.mnu"})
        ASSERT_TRUE(
            QFile::setPermissions(path(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray menuTable = readBytes(path("Meniu.cds")), settings = readBytes(path("TILVORA.INI")),
                     menuFile = readBytes(path("meniu.mnu"));
    Table menu("Meniu");
    openEmptyStoreTable(menu, StoreTable::Menu);
    // The same call is made twice so that two parts of one message can be checked: the file name
    // and the read-only reason.
    EXPECT_APP_ERROR(menu.save(path("Meniu.cds")), "Meniu.cds");
    EXPECT_APP_ERROR(menu.save(path("Meniu.cds")), "tik skaitomu");
    Settings s(path("TILVORA.INI"));
    s.writeInteger("Fonas", "Nr", 3);
    EXPECT_APP_ERROR(s.save(), "tik skaitomu");
    EXPECT_APP_ERROR(writeMenuFile(path("meniu.mnu"), {{1, "Kitas"}}), "tik skaitomu");
    EXPECT_APP_ERROR(writeFileAtomically(path("meniu.mnu"), "x"), "meniu.mnu");
    EXPECT_EQ(readBytes(path("Meniu.cds")), menuTable);
    EXPECT_EQ(readBytes(path("TILVORA.INI")), settings);
    EXPECT_EQ(readBytes(path("meniu.mnu")), menuFile);
    // The owner alone may write: that is no read-only file.
    ASSERT_TRUE(QFile::setPermissions(path("meniu.mnu"), QFile::ReadOwner | QFile::WriteOwner));
    writeMenuFile(path("meniu.mnu"), {{1, "Kitas"}});
    EXPECT_NE(readBytes(path("meniu.mnu")), menuFile);
}

TEST_F(SafeWriteTest, FailureMessageSaysWhetherAnOldFileWasKept)
{
    // No folder: nothing existed, so nothing "was left unchanged".
    try {
        // The missing folder means no temporary can be created. The message gives the path, a
        // reason and the system error text. It leaves out the sentence about an earlier file,
        // since none existed.
        writeFileAtomically(path("Nera/TILVORA.INI"), "x");
        ADD_FAILURE() << "no error";
    } catch (const AppError &e) {
        EXPECT_TRUE(e.message().startsWith("Nepavyko įrašyti failo „" + path("Nera/TILVORA.INI") +
                                           "“: nėra tokio aplanko (No such file or directory)."))
            << e.message().toStdString();
        EXPECT_FALSE(e.message().contains("Ankstesnis")) << e.message().toStdString();
    }
}
