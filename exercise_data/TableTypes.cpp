#include "TableTypes.h"

#include <QSet>

int compareFieldValues(const FieldValue &a, const FieldValue &b)
{
    if (a.index() != b.index())
        return a.index() < b.index() ? -1 : 1;
    if (const double *x = std::get_if<double>(&a)) {
        const double y = std::get<double>(b);
        return *x < y ? -1 : (*x > y ? 1 : 0);
    }
    if (const bool *x = std::get_if<bool>(&a)) {
        const bool y = std::get<bool>(b);
        return *x == y ? 0 : (*x ? 1 : -1);
    }
    if (const QByteArray *x = std::get_if<QByteArray>(&a)) {
        const QByteArray &y = std::get<QByteArray>(b);
        return *x < y ? -1 : (y < *x ? 1 : 0);
    }
    return 0;
}

QString fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::Number:
        return QStringLiteral("number");
    case FieldType::Text:
        return QStringLiteral("text");
    case FieldType::Memo:
        return QStringLiteral("memo");
    case FieldType::Boolean:
        return QStringLiteral("boolean");
    }
    return {};
}

bool fieldTypeFromName(const QString &name, FieldType *type)
{
    for (FieldType t : {FieldType::Number, FieldType::Text, FieldType::Memo, FieldType::Boolean}) {
        if (fieldTypeName(t) == name) {
            *type = t;
            return true;
        }
    }
    return false;
}

QString definitionProblem(const TableDef &def)
{
    if (def.fields.isEmpty())
        return QStringLiteral("nėra laukų.");
    QSet<QString> names;
    for (const FieldDef &f : def.fields) {
        if (f.name.trimmed().isEmpty())
            return QStringLiteral("laukas be pavadinimo.");
        if (names.contains(f.name.toLower()))
            return QStringLiteral("laukas „%1“ pasikartoja.").arg(f.name);
        names.insert(f.name.toLower());
        if (f.type == FieldType::Text && f.size <= 0)
            return QStringLiteral("tekstiniam laukui „%1“ nenurodytas dydis.").arg(f.name);
    }
    if (def.key.isEmpty())
        return QStringLiteral("nenurodytas raktas.");
    QSet<QString> keys;
    for (const QString &k : def.key) {
        if (!names.contains(k.toLower()))
            return QStringLiteral("rakto lauko „%1“ nėra.").arg(k);
        if (keys.contains(k.toLower()))
            return QStringLiteral("rakto laukas „%1“ pasikartoja.").arg(k);
        keys.insert(k.toLower());
    }
    return {};
}
