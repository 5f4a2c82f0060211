/*
 * Field values and table definitions, shared by the table code. The value helpers rely on the
 * order of FieldValue's alternatives (empty, number, boolean, text) and read texts as UTF-8.
 * definitionProblem runs its checks in a fixed order and returns the first problem it meets as a
 * Lithuanian message, or an empty text when the definition passes.
 */
#include "TableTypes.h"

#include "DataMessages.h"
#include "Encoding.h"

#include <QSet>
#include <cmath>

QString fieldValueText(const FieldValue &v)
{
    if (const QByteArray *t = std::get_if<QByteArray>(&v))
        return QString::fromUtf8(*t);
    if (const double *d = std::get_if<double>(&v)) {
        // The 1e15 bound keeps the cast to qint64 exact. For example, 3.0 gives "3" and 2.5 takes
        // the 'g' form with 17 significant digits.
        if (*d == std::floor(*d) && std::fabs(*d) < 1e15)
            return QString::number(qint64(*d));
        return QString::number(*d, 'g', 17);
    }
    if (const bool *b = std::get_if<bool>(&v))
        return *b ? QStringLiteral("True") : QStringLiteral("False");
    // Reached only for std::monostate, so an empty value reads as "" and is never mistaken for
    // False.
    return {};
}

QString describeKey(const TableDef &def, const Record &record)
{
    QStringList parts;
    // Parts follow the order of def.key, not the order of the fields. Names match regardless of
    // case, so "id" in the key finds the field "Id".
    for (const QString &k : def.key) {
        for (int i = 0; i < def.fields.size(); ++i) {
            if (def.fields[i].name.compare(k, Qt::CaseInsensitive) != 0)
                continue;
            // A record shorter than the definition counts as empty in the missing places rather
            // than being read out of range.
            const FieldValue &v = size_t(i) < record.size() ? record[size_t(i)] : FieldValue();
            const QString text = fieldValueText(v);
            parts << QStringLiteral("%1 = %2").arg(def.fields[i].name,
                                                   text.isEmpty() ? DataMessages::emptyKeyValue() : text);
        }
    }
    return parts.join(QStringLiteral(", "));
}

int compareFieldValues(const FieldValue &a, const FieldValue &b)
{
    // Values of different kinds order by variant index: empty (0) before number (1) before boolean
    // (2) before text (3). Once the indexes match, std::get on b cannot throw.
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
        // QByteArray compares bytes, and UTF-8 byte order is the same as code point order.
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

// The match is exact and case-sensitive. On a failed lookup *type is left unchanged.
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
    if (def.fields.size() > MaxFieldCount)
        return QStringLiteral("per daug laukų (%1): telpa %2.").arg(def.fields.size()).arg(MaxFieldCount);
    QSet<QString> names;
    for (const FieldDef &f : def.fields) {
        if (f.name.trimmed().isEmpty())
            return QStringLiteral("laukas be pavadinimo.");
        for (QChar c : f.name)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return QStringLiteral("lauko pavadinime „%1“ yra valdymo ženklas (U+%2).")
                    .arg(QString(f.name).replace(QChar(0), QChar(0xfffd)), DataMessages::codePoint(c.unicode()));
        char32_t bad = 0;
        if (!fitsWindows1257(f.name, &bad))
            return QStringLiteral("lauko pavadinime „%1“ yra ženklas „%2“, kurio negalima užrašyti "
                                  "Windows-1257 koduote.")
                .arg(f.name, characterText(bad));
        if (f.type == FieldType::Text && f.size > MaxTextSize)
            return QStringLiteral("tekstinio lauko „%1“ dydis %2 per didelis: telpa %3.")
                .arg(f.name)
                .arg(f.size)
                .arg(MaxTextSize);
        // Names are compared lowercased. A field "ID" after "Id" is reported here, even when that
        // text field also lacks a size.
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
        // The names set is complete only after the field loop, and it holds lowercased names, so
        // key names also match regardless of case.
        if (!names.contains(k.toLower()))
            return QStringLiteral("rakto lauko „%1“ nėra.").arg(k);
        if (keys.contains(k.toLower()))
            return QStringLiteral("rakto laukas „%1“ pasikartoja.").arg(k);
        keys.insert(k.toLower());
    }
    return {};
}
