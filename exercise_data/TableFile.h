#pragma once

#include "TableTypes.h"

// A table file is one SQLite 3 database holding the table's definition and its records (see
// docs/table-file-format.md). These two functions are the only code that reads or writes one.

struct TableFileContent
{
    TableDef definition;
    std::vector<Record> records; // in ascending key order, keys unique
};

// Reads a whole table file, read-only: nothing is written beside it. Throws AppError naming the file
// when it is missing, is not a table file, or is damaged.
TableFileContent readTableFile(const QString &path);

// Writes a whole table file atomically: the new database is built in a temporary file in the same folder,
// flushed to disk and renamed over the old file, and the folder is flushed. When anything fails, the
// temporary file is removed, the old file stays whole, and AppError names the file.
// The records must be in ascending key order with unique keys.
void writeTableFile(const QString &path, const TableDef &definition, const std::vector<Record> &records);

// The first half of writeTableFile, for tables written as a group: the new database in a temporary file
// beside the file `path` names, made ready to be renamed over it (see readyTemporary).
struct PreparedTableFile
{
    QString path, target, temp;
    bool existed = false;
};
PreparedTableFile prepareTableFile(const QString &path, const TableDef &definition,
                                   const std::vector<Record> &records);
