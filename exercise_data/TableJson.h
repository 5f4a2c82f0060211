#pragma once

#include <QByteArray>

class Table;

// The table as JSON, for maintainers and for the demo sources:
//   {"fields": [{"name": "Id", "type": "number"}, {"name": "Hint", "type": "text", "size": 255}, ...],
//    "key": ["Id"],
//    "records": [{"Id": 1, "Hint": "...", "Matomas": true, "Komandos": "00001 ...\r\n"}, ...]}
// A field missing from a record, or null, is empty. Numbers are whole JSON numbers, booleans true/false,
// texts and memos strings; a memo may also be an array of lines, each of which then ends with CR LF.
QByteArray tableToJson(const Table &table);

// Fills the table from such JSON. Throws AppError with a Lithuanian message naming the record and field
// for invalid JSON, a wrong field type, a text too long, or a repeated key; the table is then closed.
void tableFromJson(const QByteArray &json, Table &table);
