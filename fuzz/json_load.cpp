// JSON of the store tool: refused with a message, or loaded whole (no record dropped), and the table's
// JSON loads back to the same table.
#include "AppError.h"
#include "FuzzSupport.h"
#include "Table.h"
#include "TableJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    Table table(QStringLiteral("fuzz"));
    try {
        tableFromJson(json, table);
    } catch (const AppError &) {
        FUZZ_CHECK(!table.isOpen(), "a refused load leaves the table closed");
        return 0;
    }
    const QJsonArray records = QJsonDocument::fromJson(json).object().value(QStringLiteral("records")).toArray();
    FUZZ_CHECK(size_t(records.size()) == table.allRecords().size(), "every record of the JSON is loaded");
    Table again(QStringLiteral("again"));
    try {
        tableFromJson(tableToJson(table), again);
    } catch (const AppError &) {
        FUZZ_CHECK(false, "the table's own JSON loads");
    }
    FUZZ_CHECK(again.definition() == table.definition(), "the definition survives the round trip");
    FUZZ_CHECK(again.allRecords() == table.allRecords(), "the records survive the round trip");
    return 0;
}
