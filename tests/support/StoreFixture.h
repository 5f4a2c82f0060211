#pragma once

#include "Konstant.h"
#include "Store.h"
#include "Table.h"

#include <QDir>
#include <QVariantMap>

// Writes a store table of the scratch installation with the given records (field name -> value).
inline void saveStore(StoreTable which, const QList<QVariantMap> &records)
{
    Table table(storeFileName(which));
    openEmptyStoreTable(table, which);
    for (const QVariantMap &record : records) {
        table.append();
        for (auto it = record.begin(); it != record.end(); ++it)
            table.setValue(table.field(it.key()), it.value());
        table.post();
    }
    QDir().mkpath(InstallDir + QStringLiteral("Data"));
    saveStoreTable(table, which);
}
