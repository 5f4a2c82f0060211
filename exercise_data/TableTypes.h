#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

// Field types of the store. Every field may be empty.
enum class FieldType
{
    Number, // an 8-byte floating-point value, always a whole number in practice; read as integer by rounding
    Text,   // a single-line text of at most `size` characters
    Memo,   // a text of any length, lines separated by CR LF
    Boolean,
};

struct FieldDef
{
    QString name;
    FieldType type = FieldType::Number;
    int size = 0; // characters, for Text fields only
    bool operator==(const FieldDef &) const = default;
};

// The fields in their stored order and the unique key: the names of one or more fields.
struct TableDef
{
    QList<FieldDef> fields;
    QStringList key;
    bool operator==(const TableDef &) const = default;
};

// One field's value. Texts are held as UTF-8, the form they have in the table file, so loading is a copy
// and a loaded table costs little more memory than its text. Empty: std::monostate.
using FieldValue = std::variant<std::monostate, double, bool, QByteArray>;
using Record = std::vector<FieldValue>;

// Orders values of one field: empty first, then numbers, booleans (false first) or texts (by code point).
int compareFieldValues(const FieldValue &a, const FieldValue &b);

// A value as text: numbers without a fraction as whole numbers, booleans as True / False, empty as "".
QString fieldValueText(const FieldValue &value);

// The key fields of a record with their values, for messages: "TestoID = 3, KlausimoID = (tuščias)".
QString describeKey(const TableDef &def, const Record &record);

// Limits of a definition: SQLite's default column limit, and a text field size that still means "one line".
inline constexpr int MaxFieldCount = 2000;
inline constexpr int MaxTextSize = 65535;

QString fieldTypeName(FieldType type);
bool fieldTypeFromName(const QString &name, FieldType *type);

// Checks a definition: at least one and at most MaxFieldCount fields, unique non-empty names (ignoring
// case) without control characters and in Windows-1257, sizes for texts, a key of existing fields without
// repeats. Returns an empty text when sound, else what is wrong.
QString definitionProblem(const TableDef &def);
