// An installation whose data lives apart from its programs, as the Debian package lays it out: Data/,
// meniu.mnu and TILVORA.INI are links into a folder teachers may write. Writing goes through the links,
// and nothing is written beside the programs: no lock, no journal, no temporary file, no replaced link.
#include "InstallationLock.h"
#include "Konstant.h"
#include "MenuFile.h"
#include "Settings.h"
#include "Store.h"
#include "Table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SplitInstallation, EverythingIsWrittenThroughTheLinksAndNothingBesideThePrograms)
{
    QTemporaryDir root;
    const QString programs = root.path() + "/opt/", data = root.path() + "/var/";
    QDir().mkpath(programs);
    QDir().mkpath(data + "Data");
    QFile::link(data + "Data", programs + "Data");
    QFile::link(data + "meniu.mnu", programs + "meniu.mnu");
    QFile::link(data + "TILVORA.INI", programs + "TILVORA.INI");
    InstallDir = programs;
    BuildPaths();
    const QStringList before = QDir(programs).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(writerFolder(InstallDir), programs + "Data/");

    {
        const auto lock = InstallationLock::take(InstallDir);
        EXPECT_TRUE(QFileInfo::exists(data + "Data/.rimvela.lock"));
        Table menu, theory;
        openEmptyStoreTable(menu, StoreTable::Menu);
        openEmptyStoreTable(theory, StoreTable::Theory);
        menu.append();
        menu.setValue(menu.field("Id"), 1);
        menu.post();
        saveStoreTablesTogether({{&menu, StoreTable::Menu}, {&theory, StoreTable::Theory}});
        writeMenuFile(MenuFile, {{1, QStringLiteral("Gamta[00001]")}});
        // The settings file's link leads nowhere yet: no settings, all defaults, and the first save
        // creates the file at the link's end.
        Settings settings(SettingsFile);
        EXPECT_EQ(settings.readString(QStringLiteral("Fonas"), QStringLiteral("Failas"), QStringLiteral("x")), "x");
        settings.writeString(QStringLiteral("Fonas"), QStringLiteral("Failas"), QStringLiteral("Fonas2"));
        settings.save();
    }

    EXPECT_EQ(QDir(programs).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), before);
    for (const char *name : {"Data", "meniu.mnu", "TILVORA.INI"})
        EXPECT_TRUE(QFileInfo(programs + name).isSymLink()) << name;
    EXPECT_TRUE(QFileInfo::exists(data + "Data/Meniu.cds"));
    EXPECT_TRUE(QFileInfo::exists(data + "Data/Teorija.cds"));
    EXPECT_FALSE(QFileInfo::exists(data + "Data/.rimvela.group")); // the group write finished
    EXPECT_TRUE(QFileInfo(data + "meniu.mnu").isFile());
    EXPECT_TRUE(QFileInfo(data + "TILVORA.INI").isFile());
    EXPECT_FALSE(QFileInfo::exists(data + "Data/.rimvela.lock")); // released
}
