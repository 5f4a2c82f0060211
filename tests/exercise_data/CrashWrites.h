#pragma once

// The writes of the crash-safety test: two versions of a table file, the settings file, the menu file and
// a group of tables written together, by the same code the programs use. The writer process loops over them until it is killed.

#include "MenuFile.h"
#include "Settings.h"
#include "Store.h"
#include "Table.h"
#include "TableGroup.h"

#include <QFile>

namespace CrashWrites {

inline QString tablePath(const QString &dir)
{
    return dir + QStringLiteral("/Meniu.cds");
}
inline QString settingsPath(const QString &dir)
{
    return dir + QStringLiteral("/TILVORA.INI");
}
inline QString menuPath(const QString &dir)
{
    return dir + QStringLiteral("/meniu.mnu");
}

// The tables written together as one group, and the group's intent file.
inline constexpr int GroupSize = 3;
inline QString groupTablePath(const QString &dir, int i)
{
    return dir + QStringLiteral("/Grupe%1.cds").arg(i);
}
inline QString intentPath(const QString &dir)
{
    return dir + QStringLiteral("/.rimvela.group");
}

// The menu table of a version: enough records that writing it takes a moment.
inline void fillTable(Table &table, int version)
{
    openEmptyStoreTable(table, StoreTable::Menu);
    for (int i = 0; i < 300 + 200 * version; ++i) {
        appendMenuRecord(table);
        table.edit();
        table.setText(QStringLiteral("Hint"), QStringLiteral("Versija %1, įrašas %2").arg(version).arg(i));
        table.setText(QStringLiteral("Komandos"), QString(400, QLatin1Char('a' + version)));
        table.post();
    }
}

inline std::vector<MenuTreeItem> menuItems(int version)
{
    std::vector<MenuTreeItem> items{{1, QStringLiteral("Kursas %1").arg(version)}};
    for (int i = 1; i <= 200 + 100 * version; ++i)
        items.push_back({2, QStringLiteral("Elementas %1[%2]").arg(version).arg(i, 5, 10, QLatin1Char('0'))});
    return items;
}

inline void writeVersion(const QString &dir, int version)
{
    Table table(QStringLiteral("Meniu"));
    fillTable(table, version);
    table.save(tablePath(dir));
    Settings settings(settingsPath(dir));
    settings.writeString(QStringLiteral("Fonas"), QStringLiteral("Fono failas"),
                         QStringLiteral("Fonas%1").arg(version + 1));
    settings.writeString(QStringLiteral("Teorijos langas"), QStringLiteral("SriftName"),
                         QString(2000 * (version + 1), QLatin1Char('x')));
    settings.save();
    writeMenuFile(menuPath(dir), menuItems(version));
    Table group[GroupSize];
    std::vector<std::pair<Table *, QString>> paths;
    for (int i = 0; i < GroupSize; ++i) {
        fillTable(group[i], version);
        paths.emplace_back(&group[i], groupTablePath(dir, i));
    }
    saveTablesTogether(paths, intentPath(dir));
}

} // namespace CrashWrites
