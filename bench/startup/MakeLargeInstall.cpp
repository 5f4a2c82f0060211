// make-large-install: a player installation with 3,000 linked menu elements (100 catalogs of 30) in the
// menu file and the menu table, and empty exercise tables.
//   make-large-install INSTALLDIR
#include "Encoding.h"
#include "Konstant.h"
#include "MenuFile.h"
#include "Store.h"
#include "Table.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    InstallDir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    BuildPaths();
    QDir().mkpath(InstallDir + QStringLiteral("Data"));
    std::vector<MenuTreeItem> items;
    Table menu(QStringLiteral("Meniu"));
    openEmptyStoreTable(menu, StoreTable::Menu);
    int id = 1;
    for (int c = 0; c < 100; ++c) {
        items.push_back({1, QStringLiteral("Skyrius %1").arg(c)});
        for (int i = 0; i < 30; ++i, ++id) {
            items.push_back({2, QStringLiteral("Žodžių pratimas %1").arg(id) + formatIdPart(id)});
            appendMenuRecord(menu);
            menu.edit();
            menu.setText(QStringLiteral("Hint"), QStringLiteral("Pratimų rinkinys %1").arg(id));
            menu.setText(QStringLiteral("Komandos"),
                         formatListLine(id, ExerciseKind::Theory) + QStringLiteral("\r\n"));
            menu.post();
        }
    }
    saveStoreTable(menu, StoreTable::Menu);
    for (StoreTable t : AllStoreTables) {
        if (t == StoreTable::Menu)
            continue;
        Table empty(storeFileName(t));
        openEmptyStoreTable(empty, t);
        saveStoreTable(empty, t);
    }
    writeMenuFile(MenuFile, items);
    return 0;
}
