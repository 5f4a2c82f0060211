/*
 * Shared helpers for the GoogleTest suites. They let failure messages print Qt strings and byte
 * arrays, read and write whole files, run SQL on a table file through the plain SQLite API, and
 * list a folder. A fixture gives each test its own temporary folder, and a macro checks that a
 * statement throws AppError with a given text.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <sqlite3.h>

// Lets GoogleTest print Qt strings in failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
// The bytes go out raw between quotes, so a test of malformed UTF-8 shows its input unchanged
// rather than converted.
inline void PrintTo(const QByteArray &b, std::ostream *os)
{
    *os << '"' << b.toStdString() << '"';
}

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened yields an empty array, so a missing file and an empty file look
    // the same to a caller.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    // Missing parent folders are made first, so a test can write straight into a nested path
    // inside a fresh temporary folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Inside a void helper, a failed ASSERT returns from this helper only; the calling test goes
    // on running.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Runs SQL on a table file with plain SQLite, as another tool would.
inline void sql(const QString &file, const char *statement)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    char *err = nullptr;
    // EXPECT instead of ASSERT lets the error text be freed and the handle closed even when the
    // statement fails; err stays null when there is no message.
    EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

// Every entry of a folder, hidden ones included, sorted.
inline QStringList folderEntries(const QString &dir)
{
    // Sorting makes the list independent of the order in which the file system returns entries.
    QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// A scratch installation folder for one test, removed afterwards.
class TempDirTest : public ::testing::Test
{
protected:
    QString path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    QString dir() const { return m_dir.path() + QLatin1Char('/'); }
    // QTemporaryDir deletes the folder when the fixture is destroyed after each test.
    QTemporaryDir m_dir;
};

// Runs a statement and expects AppError whose message contains the given text.
#define EXPECT_APP_ERROR(statement, fragment)                                                                \
    do {                                                                                                     \
        try {                                                                                                \
            statement;                                                                                       \
            ADD_FAILURE() << "no AppError from " #statement;                                                 \
        } catch (const AppError &e) {                                                                        \
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(fragment)))                                   \
                << e.message().toStdString() << " lacks " << fragment;                                       \
        }                                                                                                    \
    } while (0)
