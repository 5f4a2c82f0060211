/*
 * Converts a Table to and from one JSON object with the members "fields", "key" and "records".
 * tableToJson walks the definition and then every record in the table's order. tableFromJson
 * checks the whole document first: it parses it, scans for repeated member names that Qt would
 * silently merge, refuses unknown root members, and builds and validates the definition. Only then
 * does it give the table the new definition and append and post each record, so the table's own
 * checks apply to every value. Every failure throws AppError, and record errors say which record
 * and field failed.
 */
#include "TableJson.h"

#include "AppError.h"
#include "Table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QVariant>
#include <cmath>

namespace {

// Never returns, so a check that calls it needs no return path after it.
[[noreturn]] void fail(const QString &why)
{
    throw AppError(QStringLiteral("Netinkamas JSON: %1").arg(why));
}

// n is zero-based; n = 0 names the first record as 1.
QString recordPlace(int n, const QString &field)
{
    return QStringLiteral("%1 įrašo laukas „%2“").arg(n + 1).arg(field);
}

} // namespace

// Only Text fields carry "size". Each record becomes an object keyed by field name, and any value
// that is not a number, boolean or text is written as null.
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

namespace {

// Skips one JSON string starting at its opening quote; returns its text as written (escapes kept).
QByteArray scanString(const QByteArray &json, qsizetype &i)
{
    // The loop skips the character after each backslash, so an escaped quote does not end the
    // string; i is left one past the closing quote.
    const qsizetype start = ++i;
    for (; i < json.size() && json[i] != '"'; ++i)
        if (json[i] == '\\')
            ++i;
    return json.mid(start, (i++) - start);
}

QString decodeString(const QByteArray &raw)
{
    // Without a backslash there are no escapes, and the raw UTF-8 bytes are already the text.
    if (!raw.contains('\\'))
        return QString::fromUtf8(raw);
    // The document is already known to be valid JSON: let Qt decode the escapes.
    return QJsonDocument::fromJson("[\"" + raw + "\"]").array().at(0).toString();
}

// Qt keeps the last of two members with the same name; a record that names a field twice must be refused,
// not read half. Returns the first member name repeated within one object, or an empty text.
QString firstRepeatedMember(const QByteArray &json)
{
    // There is one entry per open brace or bracket; expectKey is true only in an object before a
    // member name, so string values after a colon are never taken as names.
    struct Level
    {
        bool object;
        bool expectKey;
        QSet<QString> names;
    };
    QList<Level> stack;
    for (qsizetype i = 0; i < json.size();) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            // An object starts out expecting a key; an array never expects one.
            stack.append({c == '{', c == '{', {}});
            ++i;
        } else if (c == '}' || c == ']') {
            // This is only called after fromJson has succeeded, so the brackets are balanced and
            // the stack is never empty here.
            stack.removeLast();
            ++i;
        } else if (c == ',') {
            if (!stack.isEmpty() && stack.last().object)
                stack.last().expectKey = true;
            ++i;
        } else if (c == '"') {
            // Strings are skipped whole, so braces and commas inside them never change the levels.
            const QByteArray raw = scanString(json, i);
            if (!stack.isEmpty() && stack.last().object && stack.last().expectKey) {
                const QString text = decodeString(raw);
                if (stack.last().names.contains(text))
                    return text;
                stack.last().names.insert(text);
                stack.last().expectKey = false;
            }
        } else {
            ++i;
        }
    }
    return {};
}

// A missing member and a member of the wrong type give different messages.
QJsonArray requireArray(const QJsonObject &root, const QString &member)
{
    const QJsonValue v = root.value(member);
    if (v.isUndefined())
        fail(QStringLiteral("nėra nario „%1“.").arg(member));
    if (!v.isArray())
        fail(QStringLiteral("narys „%1“ turi būti masyvas.").arg(member));
    return v.toArray();
}

// A field object may hold only name, type and size. Checks that span fields, such as the key, are
// left to definitionProblem.
TableDef definitionFromJson(const QJsonObject &root)
{
    TableDef def;
    const QJsonArray fields = requireArray(root, QStringLiteral("fields"));
    for (int n = 0; n < fields.size(); ++n) {
        if (!fields[n].isObject())
            fail(QStringLiteral("„fields“ %1 narys nėra objektas.").arg(n + 1));
        const QJsonObject fo = fields[n].toObject();
        for (auto it = fo.begin(); it != fo.end(); ++it)
            if (it.key() != QLatin1String("name") && it.key() != QLatin1String("type") &&
                it.key() != QLatin1String("size"))
                fail(QStringLiteral("„fields“ %1 nariui nežinomas narys „%2“.").arg(n + 1).arg(it.key()));
        if (!fo.value(QStringLiteral("name")).isString())
            fail(QStringLiteral("„fields“ %1 nariui trūksta pavadinimo „name“.").arg(n + 1));
        FieldDef f;
        f.name = fo.value(QStringLiteral("name")).toString();
        if (!fieldTypeFromName(fo.value(QStringLiteral("type")).toString(), &f.type))
            fail(QStringLiteral("lauko „%1“ tipas turi būti number, text, memo arba boolean.").arg(f.name));
        if (f.type == FieldType::Text) {
            const QJsonValue size = fo.value(QStringLiteral("size"));
            // The size must be a whole JSON number from 1 to MaxTextSize; 0 and 2.5 are both
            // refused.
            if (!size.isDouble() || size.toDouble() != std::floor(size.toDouble()) || size.toDouble() < 1 ||
                size.toDouble() > MaxTextSize)
                fail(
                    QStringLiteral("tekstinio lauko „%1“ dydis „size“ turi būti sveikasis skaičius nuo 1 iki "
                                   "%2.")
                        .arg(f.name)
                        .arg(MaxTextSize));
            // A size given on a field that is not Text passes the member check but is ignored.
            f.size = size.toInt();
        }
        def.fields << f;
    }
    for (const QJsonValue &k : requireArray(root, QStringLiteral("key"))) {
        if (!k.isString())
            fail(QStringLiteral("rakto „key“ nariai turi būti laukų pavadinimai."));
        def.key << k.toString();
    }
    const QString problem = definitionProblem(def);
    if (!problem.isEmpty())
        fail(problem);
    return def;
}

// A Memo value may also be an array of lines, each ending in CRLF: ["a","b"] becomes "a\r\nb\r\n".
// Any other type falls through to the Text string check.
QVariant valueFromJson(const QJsonValue &v, const FieldDef &f, int n)
{
    // Check the JSON type first; the table checks the value itself.
    switch (f.type) {
    case FieldType::Number:
        // The number must be whole, so 3.5 is refused even though JSON allows it.
        if (!v.isDouble() || v.toDouble() != std::floor(v.toDouble()))
            fail(recordPlace(n, f.name) + QStringLiteral(" turi būti sveikasis skaičius."));
        return v.toDouble();
    case FieldType::Boolean:
        if (!v.isBool())
            fail(recordPlace(n, f.name) + QStringLiteral(" turi būti true arba false."));
        return v.toBool();
    case FieldType::Memo:
        if (v.isArray()) {
            QString memo;
            for (const QJsonValue &line : v.toArray()) {
                if (!line.isString())
                    fail(recordPlace(n, f.name) + QStringLiteral(": eilutės turi būti tekstai."));
                memo += line.toString() + QStringLiteral("\r\n");
            }
            return memo;
        }
        [[fallthrough]];
    case FieldType::Text:
        if (!v.isString())
            fail(recordPlace(n, f.name) + QStringLiteral(" turi būti tekstas."));
        return v.toString();
    }
    return {};
}

} // namespace

// Everything up to requireArray("records") can fail before setDefinition, and in that case the
// table is left closed with its old definition.
void tableFromJson(const QByteArray &json, Table &table)
{
    table.close();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        fail(QStringLiteral("%1 (ties %2 baitu).").arg(parseError.errorString()).arg(parseError.offset));
    if (!doc.isObject())
        fail(QStringLiteral("laukiama objekto su „fields“, „key“ ir „records“."));
    // Qt keeps only the last of two same-named members, so this byte scan over the raw JSON is the
    // only way to catch the repeat.
    const QString repeated = firstRepeatedMember(json);
    if (!repeated.isEmpty())
        fail(QStringLiteral("narys „%1“ pasikartoja tame pačiame objekte.").arg(repeated));
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != QLatin1String("fields") && it.key() != QLatin1String("key") &&
            it.key() != QLatin1String("records"))
            fail(QStringLiteral("nežinomas narys „%1“ (galimi „fields“, „key“ ir „records“).").arg(it.key()));

    const TableDef def = definitionFromJson(root);
    const QJsonArray records = requireArray(root, QStringLiteral("records"));
    table.setDefinition(def);
    table.open();
    try {
        for (int n = 0; n < records.size(); ++n) {
            if (!records[n].isObject())
                fail(QStringLiteral("%1 įrašas nėra objektas.").arg(n + 1));
            const QJsonObject ro = records[n].toObject();
            // Members match fields ignoring letter case, as field names do everywhere in the store.
            std::vector<QJsonValue> values(size_t(def.fields.size()));
            std::vector<QString> memberOf(size_t(def.fields.size()));
            for (auto it = ro.begin(); it != ro.end(); ++it) {
                const int i = table.fieldIndex(it.key());
                if (i < 0)
                    fail(QStringLiteral("%1 įraše yra nežinomas laukas „%2“.").arg(n + 1).arg(it.key()));
                // fieldIndex ignores case, so "Name" and "name" reach the same field here even
                // though firstRepeatedMember, which compares exactly, let them pass.
                if (!memberOf[size_t(i)].isEmpty())
                    fail(QStringLiteral("%1 įraše laukas „%2“ nurodytas du kartus („%3“ ir „%4“).")
                             .arg(n + 1)
                             .arg(def.fields[i].name, memberOf[size_t(i)], it.key()));
                memberOf[size_t(i)] = it.key();
                values[size_t(i)] = it.value();
            }
            table.append();
            for (int i = 0; i < def.fields.size(); ++i) {
                const QJsonValue &v = values[size_t(i)];
                // The field keeps whatever value append gave it.
                if (v.isUndefined() || v.isNull())
                    continue;
                const QVariant value = valueFromJson(v, def.fields[i], n);
                try {
                    // The table's own error gets the record number and field name in front of it.
                    table.setValue(i, value);
                } catch (const AppError &e) {
                    throw AppError(recordPlace(n, def.fields[i].name) + QStringLiteral(": ") + e.message());
                }
            }
            try {
                table.post();
            } catch (const AppError &e) {
                throw AppError(QStringLiteral("%1 įrašas: %2").arg(n + 1).arg(e.message()));
            }
        }
    } catch (...) {
        // Any failure while loading records closes the table, so it is never left half-filled and
        // open.
        table.close();
        throw;
    }
    // This moves the table to the first record once all records are posted.
    table.first();
}
