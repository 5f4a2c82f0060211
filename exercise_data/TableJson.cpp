#include "TableJson.h"

#include "AppError.h"
#include "Table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

[[noreturn]] void fail(const QString &why)
{
    throw AppError(QStringLiteral("Netinkamas JSON: %1").arg(why));
}

QString recordPlace(int n, const QString &field)
{
    return QStringLiteral("%1 įrašo laukas „%2“").arg(n + 1).arg(field);
}

} // namespace

QByteArray tableToJson(const Table &table)
{
    const TableDef &def = table.definition();
    QJsonArray fields;
    for (const FieldDef &f : def.fields) {
        QJsonObject o{{QStringLiteral("name"), f.name}, {QStringLiteral("type"), fieldTypeName(f.type)}};
        if (f.type == FieldType::Text)
            o.insert(QStringLiteral("size"), f.size);
        fields.append(o);
    }
    QJsonArray records;
    for (const Record &rec : table.allRecords()) {
        QJsonObject o;
        for (int i = 0; i < def.fields.size(); ++i) {
            const FieldValue &v = rec[size_t(i)];
            QJsonValue j = QJsonValue::Null;
            if (const double *d = std::get_if<double>(&v))
                j = (*d == std::floor(*d) && std::fabs(*d) < 9e15) ? QJsonValue(qint64(*d)) : QJsonValue(*d);
            else if (const bool *b = std::get_if<bool>(&v))
                j = *b;
            else if (const QByteArray *t = std::get_if<QByteArray>(&v))
                j = QString::fromUtf8(*t);
            o.insert(def.fields[i].name, j);
        }
        records.append(o);
    }
    const QJsonObject root{{QStringLiteral("fields"), fields},
                           {QStringLiteral("key"), QJsonArray::fromStringList(def.key)},
                           {QStringLiteral("records"), records}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void tableFromJson(const QByteArray &json, Table &table)
{
    table.close();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        fail(QStringLiteral("%1 (ties %2 baitu).").arg(parseError.errorString()).arg(parseError.offset));
    if (!doc.isObject())
        fail(QStringLiteral("laukiama objekto su „fields“, „key“ ir „records“."));
    const QJsonObject root = doc.object();

    TableDef def;
    for (const QJsonValue &fv : root.value(QStringLiteral("fields")).toArray()) {
        const QJsonObject fo = fv.toObject();
        FieldDef f;
        f.name = fo.value(QStringLiteral("name")).toString();
        if (!fieldTypeFromName(fo.value(QStringLiteral("type")).toString(), &f.type))
            fail(QStringLiteral("lauko „%1“ tipas turi būti number, text, memo arba boolean.").arg(f.name));
        if (f.type == FieldType::Text)
            f.size = fo.value(QStringLiteral("size")).toInt();
        def.fields << f;
    }
    for (const QJsonValue &k : root.value(QStringLiteral("key")).toArray())
        def.key << k.toString();
    table.setDefinition(def);
    table.open();

    const QJsonArray records = root.value(QStringLiteral("records")).toArray();
    try {
        for (int n = 0; n < records.size(); ++n) {
            if (!records[n].isObject())
                fail(QStringLiteral("%1 įrašas nėra objektas.").arg(n + 1));
            const QJsonObject ro = records[n].toObject();
            for (auto it = ro.begin(); it != ro.end(); ++it)
                if (table.fieldIndex(it.key()) < 0)
                    fail(QStringLiteral("%1 įraše yra nežinomas laukas „%2“.").arg(n + 1).arg(it.key()));
            table.append();
            for (int i = 0; i < def.fields.size(); ++i) {
                const FieldDef &f = def.fields[i];
                const QJsonValue v = ro.value(f.name);
                if (v.isUndefined() || v.isNull())
                    continue;
                // Check the JSON type first, then let the table check the value itself.
                QVariant value;
                switch (f.type) {
                case FieldType::Number:
                    if (!v.isDouble() || v.toDouble() != std::floor(v.toDouble()))
                        fail(recordPlace(n, f.name) + QStringLiteral(" turi būti sveikasis skaičius."));
                    value = v.toDouble();
                    break;
                case FieldType::Boolean:
                    if (!v.isBool())
                        fail(recordPlace(n, f.name) + QStringLiteral(" turi būti true arba false."));
                    value = v.toBool();
                    break;
                case FieldType::Memo:
                    if (v.isArray()) {
                        QString memo;
                        for (const QJsonValue &line : v.toArray()) {
                            if (!line.isString())
                                fail(recordPlace(n, f.name) + QStringLiteral(": eilutės turi būti tekstai."));
                            memo += line.toString() + QStringLiteral("\r\n");
                        }
                        value = memo;
                        break;
                    }
                    [[fallthrough]];
                case FieldType::Text:
                    if (!v.isString())
                        fail(recordPlace(n, f.name) + QStringLiteral(" turi būti tekstas."));
                    value = v.toString();
                    break;
                }
                try {
                    table.setValue(i, value);
                } catch (const AppError &e) {
                    throw AppError(recordPlace(n, f.name) + QStringLiteral(": ") + e.message());
                }
            }
            table.post();
        }
    } catch (...) {
        table.close();
        throw;
    }
    table.first();
}
