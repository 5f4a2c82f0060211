/*
 * Stores a table as an SQLite database with three tables: tilvora_format holds the format name and
 * version, fields holds the definition by position with an optional 1-based key position, and
 * records holds one column per field. Reader opens the file read-only, checks the format, rebuilds
 * the definition, and reads every record with type checks. It sorts records that are not already
 * in key order and refuses repeated keys. Writer builds a whole new database inside one
 * transaction in a temporary file. prepareTableFile creates and fills that file, and
 * writeTableFile then moves it over the target. Database and Statement close or finalize their
 * SQLite handles when they go out of scope, including when an error is thrown.
 */
#include "TableFile.h"

#include "AppError.h"
#include "DataMessages.h"
#include "Konstant.h"
#include "Utf8Check.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// Reader accepts only this exact format name and this version.
constexpr const char *formatName = "Tilvora table file";
constexpr int formatVersion = 1;

// Embedded double quotes are doubled, so the name a"b becomes "a""b" and any field name can be
// used as a column name.
QString quoteIdentifier(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The declared type only sets each column's type affinity. Reader checks the actual stored type of
// every value.
QString sqlColumnType(FieldType type)
{
    switch (type) {
    case FieldType::Number:
        return QStringLiteral("NUMERIC");
    case FieldType::Text:
    case FieldType::Memo:
        return QStringLiteral("TEXT");
    case FieldType::Boolean:
        return QStringLiteral("BOOLEAN");
    }
    return {};
}

// SQLite's reason in words a teacher can act on, with SQLite's own text in brackets.
QString reason(sqlite3 *db, int code)
{
    // The connection's latest message is used when there is a connection; without one, the code's
    // generic text is used.
    const QString detail =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    QString words;
    // Masking keeps the primary result code, so extended codes such as an I/O write error fall
    // into their primary group.
    switch (code & 0xff) {
    case SQLITE_FULL:
        words = QStringLiteral("diske nebėra vietos");
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        words = QStringLiteral("nėra teisės rašyti");
        break;
    case SQLITE_CANTOPEN:
        words = QStringLiteral("negaliu atidaryti failo");
        break;
    case SQLITE_IOERR:
        words = QStringLiteral("disko klaida");
        break;
    case SQLITE_NOMEM:
        words = QStringLiteral("trūksta atminties");
        break;
    default:
        words = QStringLiteral("klaida");
        break;
    }
    return DataMessages::reasonWithDetail(words, detail);
}

// Our connections never take a double-quoted name that matches no column for a string literal.
void refuseQuotedLiterals(sqlite3 *db)
{
#ifdef SQLITE_DBCONFIG_DQS_DML
    // The ifdef lets SQLite headers that lack this option still compile.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
#endif
}

// A database whose header says WAL mode (write and read versions 2).
bool isWalModeFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened here is treated as not WAL, and sqlite3_open_v2 then reports
    // the actual problem.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.startsWith(QByteArrayLiteral("SQLite format 3\0")) &&
           (header[18] == 2 || header[19] == 2);
}

struct Database
{
    sqlite3 *db = nullptr;
    ~Database()
    {
        // sqlite3_close_v2 defers the real close until every statement is finalized, so
        // destruction order does not matter.
        if (db)
            sqlite3_close_v2(db);
    }
};

struct Statement
{
    sqlite3_stmt *stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// ---- reading ------------------------------------------------------------------------------------

// Orders records by the key fields of a definition.
class KeyOrder
{
public:
    explicit KeyOrder(const TableDef &def)
    {
        // Key names are resolved to field indices in key order and matched ignoring case, as in
        // Table.
        for (const QString &k : def.key)
            for (int i = 0; i < def.fields.size(); ++i)
                if (def.fields[i].name.compare(k, Qt::CaseInsensitive) == 0)
                    m_fields.push_back(size_t(i));
    }
    int compare(const Record &a, const Record &b) const
    {
        for (size_t f : m_fields)
            if (const int c = compareFieldValues(a[f], b[f]))
                return c;
        return 0;
    }

private:
    std::vector<size_t> m_fields;
};

class Reader
{
public:
    explicit Reader(const QString &path) : m_path(path) {}

    TableFileContent read()
    {
        requireRegularFileToRead(m_path);
        // A missing path, or one that is not a regular file, gets its own message before SQLite is
        // involved.
        if (!QFileInfo(m_path).isFile())
            throw AppError(DataMessages::tableFileMissing(m_path));
        // encodeName gives the path in the file system's encoding for SQLite.
        QByteArray name = QFile::encodeName(m_path);
        // The connection lives and dies in this reader, on one thread: it needs no mutex of its own, which
        // would otherwise be taken and released for every value read.
        int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
        if (isWalModeFile(m_path)) {
            // Another SQLite client switched the file to WAL mode. With its log empty or gone, the file
            // itself holds everything: read it as it is, so that SQLite creates no log or shared-memory
            // file beside it. Changes still waiting in the log would be missed: refuse those.
            const QString wal = m_path + QStringLiteral("-wal");
            // A missing log has size 0 and passes. Only a non-empty log means unread changes.
            if (QFileInfo(wal).size() > 0)
                throw AppError(DataMessages::tableFileInWalMode(m_path, wal));
            // The URI form needs an absolute, percent-encoded path with '/' kept. immutable=1
            // makes SQLite open without locking and without creating side files.
            name = QByteArrayLiteral("file:") +
                   QUrl::toPercentEncoding(QFileInfo(m_path).absoluteFilePath(), "/") +
                   QByteArrayLiteral("?immutable=1");
            flags |= SQLITE_OPEN_URI;
        }
        const int rc = sqlite3_open_v2(name.constData(), &m_db.db, flags, nullptr);
        // SQLite may hand back a handle even when opening fails. Its message is used here, and
        // Database closes it.
        if (rc != SQLITE_OK)
            throw AppError(DataMessages::cannotRead(m_path, reason(m_db.db, rc)));
        refuseQuotedLiterals(m_db.db);
        // The format is checked first, so a foreign database is reported as not a table file
        // before any field or record query can fail.
        checkFormat();
        TableFileContent content;
        content.definition = readDefinition();
        content.records = readRecords(content.definition);
        return content;
    }

private:
    [[noreturn]] void damaged(const QString &why)
    {
        throw AppError(DataMessages::damagedTableFile(m_path, why));
    }

    void prepare(Statement &st, const QString &sql, bool foreignWhenMissing)
    {
        // A statement that fails to prepare leaves st.stmt null, which Statement finalizes
        // harmlessly.
        const int rc = sqlite3_prepare_v2(m_db.db, sql.toUtf8().constData(), -1, &st.stmt, nullptr);
        if (rc == SQLITE_OK)
            return;
        // "Not a database" and corruption always mean a foreign file. For the format query, any
        // failure, such as a missing tilvora_format table, means the same.
        if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT || foreignWhenMissing)
            throw AppError(DataMessages::notATableFile(m_path));
        damaged(reason(m_db.db, rc));
    }

    void finish(int rc)
    {
        // A query must end with DONE. Any other code stopped the read partway, and the result
        // would be incomplete.
        if (rc != SQLITE_DONE) {
            if ((rc & 0xff) == SQLITE_NOTADB)
                throw AppError(DataMessages::notATableFile(m_path));
            damaged(reason(m_db.db, rc));
        }
    }

    void checkFormat()
    {
        Statement st;
        prepare(st, QStringLiteral("SELECT name, value FROM tilvora_format"), true);
        QString format, version;
        int rc;
        // Names other than format and version are ignored, and a repeated name keeps its last
        // value.
        while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
            const QString name =
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.stmt, 0)));
            const QString value =
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.stmt, 1)));
            if (name == QLatin1String("format"))
                format = value;
            else if (name == QLatin1String("version"))
                version = value;
        }
        finish(rc);
        if (format != QLatin1String(formatName))
            throw AppError(DataMessages::notATableFile(m_path));
        // A version that is not a number converts to 0 and is reported as unknown, as is any
        // number other than formatVersion.
        if (version.toInt() != formatVersion)
            damaged(QStringLiteral("nežinoma formato versija %1.").arg(version));
    }

    TableDef readDefinition()
    {
        Statement st;
        prepare(st, QStringLiteral("SELECT name, type, size, key_position FROM fields ORDER BY position"),
                false);
        TableDef def;
        QList<QPair<int, QString>> keyParts;
        int rc;
        // The rows arrive in position order, so the fields keep the order in which they were
        // written.
        while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
            FieldDef f;
            f.name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.stmt, 0)));
            const QString type =
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.stmt, 1)));
            if (!fieldTypeFromName(type, &f.type))
                damaged(QStringLiteral("nežinomas lauko „%1“ tipas „%2“.").arg(f.name, type));
            // The size is read for every field, although Writer stores a real size only for Text
            // fields.
            f.size = sqlite3_column_int(st.stmt, 2);
            if (sqlite3_column_type(st.stmt, 3) != SQLITE_NULL)
                keyParts.append({sqlite3_column_int(st.stmt, 3), f.name});
            def.fields << f;
        }
        finish(rc);
        // The key positions must be exactly 1, 2, …, n after sorting. Positions 1 and 3, or a
        // repeated 1, are refused.
        std::sort(keyParts.begin(), keyParts.end());
        for (int i = 0; i < keyParts.size(); ++i) {
            if (keyParts[i].first != i + 1)
                damaged(QStringLiteral("netaisyklingas raktas."));
            def.key << keyParts[i].second;
        }
        // The rebuilt definition must pass the same check that Table::setDefinition applies.
        const QString problem = definitionProblem(def);
        if (!problem.isEmpty())
            damaged(problem);
        return def;
    }

    // Every field needs its column: a query must never fall back to anything else for a missing one.
    void checkColumns(const TableDef &def)
    {
        Statement st;
        prepare(st, QStringLiteral("SELECT name FROM pragma_table_info('records')"), false);
        QSet<QString> present;
        int rc;
        while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW)
            present.insert(
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.stmt, 0))).toLower());
        finish(rc);
        if (present.isEmpty())
            damaged(QStringLiteral("nėra įrašų lentelės."));
        // A missing column is reported by field name rather than as a generic query failure.
        for (const FieldDef &f : def.fields)
            if (!present.contains(f.name.toLower()))
                throw AppError(DataMessages::tableColumnMissing(m_path, f.name));
    }

    std::vector<Record> readRecords(const TableDef &def)
    {
        checkColumns(def);
        QStringList columns;
        for (const FieldDef &f : def.fields)
            columns << quoteIdentifier(f.name);
        Statement st;
        // Columns are selected by name in field order, so the column order in the file does not
        // matter. rowid order is the order in which the records were written.
        prepare(st,
                QStringLiteral("SELECT %1 FROM records ORDER BY rowid").arg(columns.join(QLatin1Char(','))),
                false);
        const int n = int(def.fields.size());
        std::vector<FieldType> types;
        std::vector<bool> isKey;
        for (const FieldDef &f : def.fields) {
            types.push_back(f.type);
            isKey.push_back(def.key.contains(f.name, Qt::CaseInsensitive));
        }

        // Whether the records come in ascending key order, as written, is seen while each one and the one
        // before it are fresh in the cache.
        const KeyOrder keyOrder(def);
        bool inKeyOrder = true;
        std::vector<Record> records;
        // Reserving room ahead of time avoids repeated regrowth for large tables.
        records.reserve(expectedRecordCount());
        int rc;
        while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
            // Every field starts empty, so SQL NULL leaves it empty.
            Record &rec = records.emplace_back(size_t(n));
            for (int c = 0; c < n; ++c) {
                const int sqlType = sqlite3_column_type(st.stmt, c);
                if (sqlType == SQLITE_NULL)
                    continue;
                switch (types[size_t(c)]) {
                case FieldType::Number:
                    // Numbers are accepted only as INTEGER or finite REAL. Text or blob values in
                    // a Number column are refused.
                    if (sqlType == SQLITE_INTEGER)
                        rec[size_t(c)] = double(sqlite3_column_int64(st.stmt, c));
                    else if (sqlType == SQLITE_FLOAT && std::isfinite(sqlite3_column_double(st.stmt, c)))
                        rec[size_t(c)] = sqlite3_column_double(st.stmt, c);
                    else
                        badValue(def, c, records.size());
                    if (isKey[size_t(c)]) {
                        // A key is a whole number: a lookup by Id could never find anything else.
                        const double d = std::get<double>(rec[size_t(c)]);
                        // A key must be whole and at most 1e15 in magnitude, so 3.5 is refused.
                        // records.size() already counts this record, so the reported row is
                        // 1-based.
                        if (d != std::floor(d) || std::fabs(d) > 1e15)
                            throw AppError(DataMessages::valueProblem(
                                m_path, int(records.size()), def.fields[c].name,
                                QStringLiteral("rakto reikšmė %1 nėra sveikasis skaičius")
                                    .arg(fieldValueText(rec[size_t(c)]))));
                    }
                    break;
                case FieldType::Boolean:
                    // Booleans must be stored as integers, and any nonzero value reads as true.
                    if (sqlType != SQLITE_INTEGER)
                        badValue(def, c, records.size());
                    rec[size_t(c)] = sqlite3_column_int64(st.stmt, c) != 0;
                    break;
                case FieldType::Text:
                case FieldType::Memo: {
                    // Blobs are refused. Integers and reals in a text column are turned into their
                    // text form by sqlite3_column_text.
                    if (sqlType == SQLITE_BLOB)
                        badValue(def, c, records.size());
                    const char *text = reinterpret_cast<const char *>(sqlite3_column_text(st.stmt, c));
                    const int bytes = sqlite3_column_bytes(st.stmt, c);
                    // Empty text stays an empty field, as Table stores it.
                    if (bytes <= 0)
                        break;
                    // Texts are stored as UTF-8; anything else would be read with replacement marks.
                    if (!isWellFormedUtf8(QByteArrayView(text, bytes)))
                        throw AppError(DataMessages::valueProblem(
                            m_path, int(records.size()), def.fields[c].name,
                            QStringLiteral("tekstas sugadintas (ne UTF-8 baitai)")));
                    rec[size_t(c)] = QByteArray(text, bytes);
                    break;
                }
                }
            }
            if (inKeyOrder && records.size() > 1)
                inKeyOrder = keyOrder.compare(records[records.size() - 2], rec) < 0;
        }
        finish(rc);
        // The vector is shrunk only when fewer than half of the reserved slots were filled.
        if (records.size() < records.capacity() / 2)
            records.shrink_to_fit(); // the guess was far off: keep no room the table will not use
        if (!inKeyOrder)
            sortAndCheckKeys(def, keyOrder, records);
        return records;
    }

    // How many records to make room for: the largest rowid, which is the record count in a file we wrote.
    // Only a guess: no more than the file could hold at a few bytes a record, so that a stray huge rowid
    // reserves little, and the vector still grows past it when needed. Any failure here means no guess:
    // the reading itself reports what is wrong with the file.
    size_t expectedRecordCount()
    {
        Statement st;
        // Any failure gives 0, which means no reservation. An empty table's max(rowid) is NULL,
        // which also reads as 0.
        if (sqlite3_prepare_v2(m_db.db, "SELECT max(rowid) FROM records", -1, &st.stmt, nullptr) !=
                SQLITE_OK ||
            sqlite3_step(st.stmt) != SQLITE_ROW)
            return 0;
        // The guess is capped at a quarter of the file size. A 4096-byte file claiming a rowid of
        // 1e9 reserves only 1024 records.
        const sqlite3_int64 mostTheFileHolds = QFileInfo(m_path).size() / 4;
        return size_t(std::clamp<sqlite3_int64>(sqlite3_column_int64(st.stmt, 0), 0, mostTheFileHolds));
    }

    [[noreturn]] void badValue(const TableDef &def, int column, size_t row)
    {
        // Callers pass records.size() after adding the record, so the row is 1-based.
        throw AppError(DataMessages::valueProblem(
            m_path, int(row), def.fields[column].name,
            QStringLiteral("reikšmė netinka tipui %1").arg(fieldTypeName(def.fields[column].type))));
    }

    // Records are written in key order; a file changed by other tools may not be. Sort then, and refuse
    // repeated keys: a table whose key is not unique cannot be trusted.
    void sortAndCheckKeys(const TableDef &def, const KeyOrder &keyOrder, std::vector<Record> &records)
    {
        auto compare = [&](const Record &a, const Record &b) { return keyOrder.compare(a, b); };
        // Sort positions, so that a repeated key can be named by the record's place in the file.
        std::vector<size_t> order(records.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return compare(records[a], records[b]) < 0; });
        for (size_t i = 1; i < order.size(); ++i)
            if (compare(records[order[i - 1]], records[order[i]]) == 0)
                throw AppError(DataMessages::repeatedKeyInFile(
                    m_path, int(std::max(order[i - 1], order[i])) + 1, describeKey(def, records[order[i]])));
        std::vector<Record> sortedRecords;
        sortedRecords.reserve(records.size());
        for (size_t i : order)
            sortedRecords.push_back(std::move(records[i]));
        records = std::move(sortedRecords);
    }

    QString m_path;
    Database m_db;
};

// ---- writing ------------------------------------------------------------------------------------

class Writer
{
public:
    Writer(const QString &path, const QString &tempPath, bool existed)
        : m_path(path), m_temp(tempPath), m_existed(existed)
    {
    }

    void write(const TableDef &def, const std::vector<Record> &records)
    {
        // The open has no CREATE flag, so the temporary file must already exist.
        check(
            sqlite3_open_v2(QFile::encodeName(m_temp).constData(), &m_db.db, SQLITE_OPEN_READWRITE, nullptr));
        refuseQuotedLiterals(m_db.db);
        // The file is new and private until it is renamed into place, so it needs no journal; it is
        // flushed once, as a whole, after SQLite is done with it.
        exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA page_size=4096; BEGIN;");
        exec("CREATE TABLE tilvora_format(name TEXT PRIMARY KEY, value TEXT NOT NULL);");
        // formatName contains no quote, so it can be inserted directly into the SQL literal.
        exec(QStringLiteral("INSERT INTO tilvora_format VALUES('format','%1'),('version','%2');")
                 .arg(QLatin1String(formatName))
                 .arg(formatVersion)
                 .toUtf8());
        exec("CREATE TABLE fields(position INTEGER PRIMARY KEY, name TEXT NOT NULL, type TEXT NOT NULL, "
             "size INTEGER NOT NULL, key_position INTEGER);");
        {
            Statement st;
            prepare(st, "INSERT INTO fields VALUES(?,?,?,?,?)");
            for (int i = 0; i < def.fields.size(); ++i) {
                const FieldDef &f = def.fields[i];
                const QByteArray name = f.name.toUtf8(), type = fieldTypeName(f.type).toUtf8();
                sqlite3_bind_int(st.stmt, 1, i + 1);
                sqlite3_bind_text(st.stmt, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(st.stmt, 3, type.constData(), int(type.size()), SQLITE_TRANSIENT);
                // Only Text fields store a size; every other type stores 0.
                sqlite3_bind_int(st.stmt, 4, f.type == FieldType::Text ? f.size : 0);
                int keyPos = 0;
                // The key position is 1-based, and a field that is not in the key gets NULL.
                for (int k = 0; k < def.key.size(); ++k)
                    if (def.key[k].compare(f.name, Qt::CaseInsensitive) == 0)
                        keyPos = k + 1;
                if (keyPos)
                    sqlite3_bind_int(st.stmt, 5, keyPos);
                else
                    sqlite3_bind_null(st.stmt, 5);
                // The statement is stepped once per field and reused, because step() resets it.
                step(st);
            }
        }
        QStringList columns, holders;
        for (const FieldDef &f : def.fields) {
            columns << quoteIdentifier(f.name) + QLatin1Char(' ') + sqlColumnType(f.type);
            holders << QStringLiteral("?");
        }
        exec(QStringLiteral("CREATE TABLE records(%1);").arg(columns.join(QLatin1Char(','))).toUtf8());
        Statement st;
        prepare(
            st,
            QStringLiteral("INSERT INTO records VALUES(%1)").arg(holders.join(QLatin1Char(','))).toUtf8());
        for (const Record &rec : records) {
            for (size_t c = 0; c < rec.size(); ++c) {
                const int col = int(c) + 1;
                const FieldValue &v = rec[c];
                if (const double *d = std::get_if<double>(&v)) {
                    // A whole number below 9e15 is stored exactly as an integer, since it is under
                    // 2^53; other numbers are stored as REAL. For example, 12.0 is stored as 12
                    // and 12.5 as REAL. Reader turns both back into doubles.
                    if (*d == std::floor(*d) && std::fabs(*d) < 9e15)
                        sqlite3_bind_int64(st.stmt, col, sqlite3_int64(*d));
                    else
                        sqlite3_bind_double(st.stmt, col, *d);
                } else if (const bool *b = std::get_if<bool>(&v)) {
                    // Booleans are written as 0 or 1, because Reader accepts only integers for
                    // Boolean fields.
                    sqlite3_bind_int(st.stmt, col, *b ? 1 : 0);
                } else if (const QByteArray *t = std::get_if<QByteArray>(&v)) {
                    // SQLITE_STATIC is enough because the record outlives the step that uses this
                    // binding.
                    sqlite3_bind_text(st.stmt, col, t->constData(), int(t->size()), SQLITE_STATIC);
                } else {
                    sqlite3_bind_null(st.stmt, col);
                }
            }
            step(st);
        }
        // The statement is finalized before closing, because sqlite3_close fails while any
        // statement is still open.
        sqlite3_finalize(st.stmt);
        st.stmt = nullptr;
        exec("COMMIT;");
        const int rc = sqlite3_close(m_db.db);
        // The handle is cleared before check(), so a failed close is described from the code
        // alone, and the destructor does not close it again.
        m_db.db = nullptr;
        check(rc);
    }

private:
    void check(int rc)
    {
        // DONE and ROW count as success, so the result of a step can be checked the same way as
        // any other call.
        if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
            throw AppError(DataMessages::cannotWrite(m_path, reason(m_db.db, rc), m_existed));
    }
    void exec(const QByteArray &sql)
    {
        check(sqlite3_exec(m_db.db, sql.constData(), nullptr, nullptr, nullptr));
    }
    void prepare(Statement &st, const QByteArray &sql)
    {
        check(sqlite3_prepare_v2(m_db.db, sql.constData(), int(sql.size()), &st.stmt, nullptr));
    }
    void step(Statement &st)
    {
        const int rc = sqlite3_step(st.stmt);
        // Resetting after every step lets the next row reuse the statement. The step's own result
        // is what gets checked.
        sqlite3_reset(st.stmt);
        check(rc);
    }

    QString m_path, m_temp;
    bool m_existed;
    Database m_db;
};

} // namespace

TableFileContent readTableFile(const QString &path)
{
    // Each read uses its own Reader, and the connection is closed when the Reader goes out of
    // scope.
    return Reader(path).read();
}

PreparedTableFile prepareTableFile(const QString &path, const TableDef &definition,
                                   const std::vector<Record> &records)
{
    PreparedTableFile f;
    f.path = path;
    // The write goes to the resolved target, and the temporary file is created beside it. Whether
    // the target already existed is passed on to the error messages.
    f.target = resolveWriteTarget(path);
    f.existed = QFileInfo::exists(f.target);
    f.temp = createTemporaryBeside(f.target, path, f.existed);
    try {
        Writer(path, f.temp, f.existed).write(definition, records);
    } catch (...) {
        QFile::remove(f.temp);
        throw;
    }
    readyTemporary(f.temp, f.target, path, f.existed);
    // The returned paths let a caller move the file into place as a separate step, as
    // writeTableFile does next.
    return f;
}

void writeTableFile(const QString &path, const TableDef &definition, const std::vector<Record> &records)
{
    const PreparedTableFile f = prepareTableFile(path, definition, records);
    try {
        // If placing the file fails, the temporary file is removed rather than left beside the
        // target.
        putTemporaryInPlace(f.temp, f.target, path, f.existed);
    } catch (...) {
        QFile::remove(f.temp);
        throw;
    }
}
