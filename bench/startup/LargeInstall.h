/*
 * Writes a complete benchmark installation to disk. The global InstallDir and the paths derived
 * from it are switched to dir, so later code reads and writes there. The menu table and menu file
 * are filled first with the same 3,000 ids, one menu record per linked file entry. Each exercise
 * table then gets one row for each index from 1 to `records`, filled by its own lambda. benchText
 * supplies repeatable filler text, so every build has the same content for the same arguments.
 */
#pragma once

// A large installation for the start-up and store benchmarks: 3,000 linked menu elements (100 catalogs
// of 30) in the menu file and the menu table, and `records` records in each exercise table.

#include "Encoding.h"
#include "Konstant.h"
#include "MenuFile.h"
#include "Store.h"
#include "Table.h"

#include <QDir>
#include <functional>

// (seed + 7i) % 6 equals (seed + i) % 6, so words follow one another in a cycle starting at seed;
// seed 2 starts at "ąžuolas". The result is cut to length characters, so the last word may be cut.
inline QString benchText(int seed, int length)
{
    static const QString words[] = {QStringLiteral("žodis"),    QStringLiteral("sakinys"),
                                    QStringLiteral("ąžuolas"),  QStringLiteral("mokinys"),
                                    QStringLiteral("pratimas"), QStringLiteral("kalba")};
    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += words[(seed + i * 7) % 6] + QLatin1Char(' ');
    return text.left(length);
}

// Sets InstallDir to `dir` and writes the installation there.
inline void makeLargeInstall(const QString &dir, int records)
{
    // The slash is added so InstallDir + "Data" names a subfolder.
    InstallDir = dir + QLatin1Char('/');
    BuildPaths();
    QDir().mkpath(InstallDir + QStringLiteral("Data"));
    std::vector<MenuTreeItem> items;
    Table menu(QStringLiteral("Meniu"));
    openEmptyStoreTable(menu, StoreTable::Menu);
    int id = 1;
    for (int c = 0; c < 100; ++c) {
        items.push_back({1, QStringLiteral("Skyrius %1").arg(c)});
        // id runs from 1 to 3,000 across all catalogs. Each file entry's formatIdPart(id) matches
        // the menu record added in the same step, and that record's Komandos holds a single theory
        // line for the id plus CRLF.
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
    writeMenuFile(MenuFile, items);

    // One row per record, field name -> value, for each exercise table.
    auto fill = [records](StoreTable which, const std::function<void(Table &, int)> &set) {
        // Each table is named by its store file name and opened empty. set fills rows 1 to records
        // in order, and the table is saved once after all of them.
        Table t(storeFileName(which));
        openEmptyStoreTable(t, which);
        for (int i = 1; i <= records; ++i) {
            t.append();
            set(t, i);
            t.post();
        }
        saveStoreTable(t, which);
    };
    fill(StoreTable::Theory, [](Table &t, int i) {
        t.setInteger(QStringLiteral("Id"), i);
        t.setText(QStringLiteral("Teorija"), benchText(i, 400));
    });
    fill(StoreTable::Underline, [](Table &t, int i) {
        t.setInteger(QStringLiteral("Id"), i);
        t.setText(QStringLiteral("Caption"), QStringLiteral("Testas %1").arg(i));
        t.setText(QStringLiteral("Antraste"), benchText(i, 60));
        t.setText(QStringLiteral("Tekstas"), benchText(i + 1, 300));
        t.setText(QStringLiteral("PabrIsbr"), QStringLiteral("Pabraukiami"));
        t.setInteger(QStringLiteral("Lango ilgis"), 600);
        t.setInteger(QStringLiteral("Lango aukstis"), 400);
    });
    fill(StoreTable::Movable, [](Table &t, int i) {
        t.setInteger(QStringLiteral("Id"), i);
        t.setText(QStringLiteral("Uzduotis"), benchText(i, 50));
        t.setText(QStringLiteral("Sakiniai"), benchText(i + 2, 200));
        t.setText(QStringLiteral("Zodziai"), benchText(i + 3, 60));
        t.setInteger(QStringLiteral("Ilgis"), 600);
        t.setInteger(QStringLiteral("Aukstis"), 400);
        t.setInteger(QStringLiteral("LangIlgis"), 90);
        t.setInteger(QStringLiteral("Tipas"), 1 + i % 2);
    });
    fill(StoreTable::SimpleWindows, [](Table &t, int i) {
        t.setInteger(QStringLiteral("TestoId"), i);
        t.setInteger(QStringLiteral("LangIlg"), 600);
        t.setInteger(QStringLiteral("LangAukst"), 400);
        t.setText(QStringLiteral("LangCaption"), QStringLiteral("Testas %1").arg(i));
    });
    // Every question and answer row uses question 1 and answer 1 of exercise i.
    fill(StoreTable::SimpleQuestions, [](Table &t, int i) {
        t.setInteger(QStringLiteral("TestoID"), i);
        t.setInteger(QStringLiteral("KlausimoID"), 1);
        t.setInteger(QStringLiteral("X"), 21);
        t.setInteger(QStringLiteral("Y"), 21);
        t.setInteger(QStringLiteral("Ilgis"), 300);
        t.setInteger(QStringLiteral("Aukstis"), 100);
        t.setText(QStringLiteral("Klausimas"), benchText(i, 80));
        t.setText(QStringLiteral("Tipas"), QStringLiteral("Pasirenkamasis mygtukas"));
    });
    fill(StoreTable::SimpleAnswers, [](Table &t, int i) {
        t.setInteger(QStringLiteral("TestoID"), i);
        t.setInteger(QStringLiteral("KlausimoID"), 1);
        t.setInteger(QStringLiteral("AtsakymoID"), 1);
        t.setText(QStringLiteral("Atsakymas"), benchText(i, 40));
        t.setBool(QStringLiteral("Teisingas"), true);
        t.setInteger(QStringLiteral("X"), 5);
        t.setInteger(QStringLiteral("Y"), 5);
    });
}
