#pragma once

#include "Store.h"
#include "Table.h"
#include "WidgetTestSupport.h"

// A player installation in a scratch folder: menu records, an empty movable-words table, background
// pictures and a menu file of the test's choice.
struct MenuRecord
{
    int id;
    QVariant shown;   // invalid: the field stays empty
    QVariant enabled; // invalid: the field stays empty
    QString hint;
};

class PlayerInstallation : public TestInstallation
{
public:
    explicit PlayerInstallation(const QList<MenuRecord> &records = {{1, true, true, "Pirmas"},
                                                                    {2, true, true, "Antras"}})
    {
        QDir().mkpath(path("Data"));
        Table menu("Meniu");
        openEmptyStoreTable(menu, StoreTable::Menu);
        for (const MenuRecord &r : records) {
            menu.append();
            menu.setInteger("Id", r.id);
            menu.setValue(menu.field("Matomas"), r.shown);
            menu.setValue(menu.field("Pasiekiamas"), r.enabled);
            menu.setText("Hint", r.hint);
            menu.post();
        }
        saveStoreTable(menu, StoreTable::Menu);
        Table movable("Nesioj");
        openEmptyStoreTable(movable, StoreTable::Movable);
        saveStoreTable(movable, StoreTable::Movable);
        writePicture(path("Testai/Fonas1.bmp"), QSize(600, 484), QColor(200, 0, 0));
        writePicture(path("Testai/Fonas2.bmp"), QSize(600, 484), QColor(0, 0, 200));
    }
    void setMenuFile(const QString &text) { writeFile(MenuFile, encodeWindows1257(text)); }
};
