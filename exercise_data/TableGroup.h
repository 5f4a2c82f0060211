#pragma once

#include <QString>
#include <utility>
#include <vector>

class Table;

// Tables that belong together (a simple exercise's window, questions and answers; a new exercise's
// record and the menu line that names it) are written as one. Every new file is first built and flushed
// as a temporary file beside its target; then an intent file records which temporary replaces which file,
// and only then are they renamed into place and the intent removed. After a crash at any moment, the
// files are all old (no intent: the temporaries are stale and go at the next write) or, once
// completeTableGroupWrite() has run, all new.

// Writes the tables to their paths as one. Each table's pending record is committed first, and a file
// another program changed since the table read it is refused (see Table::save) before anything is
// written. Throws AppError naming the file when the group cannot be written; when that happens before the
// intent is recorded, every file is as it was.
void saveTablesTogether(const std::vector<std::pair<Table *, QString>> &tables, const QString &intentPath);

// Finishes a group write that was interrupted after its intent was recorded: every temporary file still
// there is renamed over its file, then the intent file is removed. Nothing to do without an intent file.
// Throws AppError naming the intent file when it cannot be finished (the intent then stays).
void completeTableGroupWrite(const QString &intentPath);
