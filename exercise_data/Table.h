#pragma once

#include "FileStamp.h"
#include "TableTypes.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

// An in-memory table: the whole content of one table file, records in ascending key order with a unique
// key. It is navigated record by record and edited one record at a time, in the manner of a database
// cursor: append() or edit() make a pending record, the field setters change it, post() commits it to its
// key position (cancel() drops it). Moving to another record commits a pending one first.
//
// A detail table follows a master table: it shows only its records whose link fields equal the master's
// current record, and a record appended to it takes those link values. The link fields must lead the
// detail's key, so the records shown are one run in key order.
//
// Data-aware controls observe the signals. Errors throw AppError with a Lithuanian message.
class Table : public QObject
{
    Q_OBJECT
public:
    enum class State
    {
        Inactive,
        Browse,
        Edit,
        Insert
    };

    explicit Table(const QString &name = QString(), QObject *parent = nullptr);
    ~Table() override;

    const QString &name() const { return m_name; }

    // Definition. Setting one closes the table.
    void setDefinition(const TableDef &definition);
    const TableDef &definition() const { return m_def; }
    int fieldCount() const { return int(m_def.fields.size()); }
    // Index of a field by name, ignoring case; -1 when there is none.
    int fieldIndex(const QString &fieldName) const;
    // The same, throwing AppError when there is none.
    int field(const QString &fieldName) const;

    // Files. load() replaces definition and records with the file's and opens the table; on failure it
    // throws and the table stays closed and empty. save() commits a pending record, then writes the file.
    void load(const QString &path);
    void save(const QString &path);

    // The file the records came from or were last written to, as that file was then. save() to the same
    // path refuses (AppError) when another program has replaced or changed the file since, so that its
    // work is not undone blindly. load() and save() note it themselves; closing forgets it.
    void setFileOrigin(const QString &path, const FileStamp &stamp);
    // True unless the records are still what was last read from or written to a file (no origin: true).
    bool changedSinceFile() const;
    // Throws AppError naming the file when it is the origin and no longer as it was.
    void checkFileUnchanged(const QString &path) const;
    // Before the records are written by other means: the table is open and a pending record committed.
    void prepareForWrite();
    // After the records were written to `path` by other means (a group of tables written together).
    void noteFileWritten(const QString &path);

    // Opens an empty table of the current definition (when closed); close() drops the records.
    void open();
    void close();
    bool isOpen() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }

    // Navigation over the records shown (all of them, or a detail's run).
    int recordCount() const { return int(m_hi - m_lo); }
    bool isEmpty() const { return m_hi == m_lo; }
    int recNo() const { return hasCurrent() ? int(m_cur - m_lo) : -1; } // 0-based; -1 when empty
    bool hasCurrent() const { return isOpen() && m_cur >= m_lo && m_cur < m_hi; }
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    void first();
    void last();
    bool next();  // false (and eof) when already on the last record
    bool prior(); // false (and bof) when already on the first record
    void moveTo(int recNo);
    // Positions on the record with the given key values (in key field order). A value may be given as
    // text, converted to the field's type ("00012" finds 12). Not found: returns false and stays put.
    bool findKey(const QVariantList &values);

    // Editing.
    void append(); // pending empty record; a detail's link fields take the master's values
    void edit();   // pending copy of the current record
    void post();   // refuses a duplicate key: throws, the pending record is dropped
    void cancel();
    void remove(); // deletes the current record; the next one becomes current (or the new last)

    // Fields of the current record (the pending one while editing). Empty reads as 0, "", false; with no
    // current record every field reads empty.
    bool isNull(int field) const;
    double asNumber(int field) const;
    int asInteger(int field) const; // rounded; a text field is converted, a non-number throws
    QString asText(int field) const;
    bool asBool(int field) const;
    QVariant value(int field) const; // invalid QVariant when empty

    // Setters need the pending record (append or edit first). Texts longer than a Text field's size, or
    // characters outside Windows-1257, are refused. setText converts to the field's type; an empty text
    // makes the field empty.
    void setNumber(int field, double value);
    void setInteger(int field, int value) { setNumber(field, value); }
    void setText(int field, const QString &value);
    void setBool(int field, bool value);
    void setNull(int field);
    void setValue(int field, const QVariant &value); // invalid QVariant: empty

    // By-name forms of the above.
    bool isNull(const QString &f) const { return isNull(field(f)); }
    double asNumber(const QString &f) const { return asNumber(field(f)); }
    int asInteger(const QString &f) const { return asInteger(field(f)); }
    QString asText(const QString &f) const { return asText(field(f)); }
    bool asBool(const QString &f) const { return asBool(field(f)); }
    void setNumber(const QString &f, double v) { setNumber(field(f), v); }
    void setInteger(const QString &f, int v) { setInteger(field(f), v); }
    void setText(const QString &f, const QString &v) { setText(field(f), v); }
    void setBool(const QString &f, bool v) { setBool(field(f), v); }
    void setNull(const QString &f) { setNull(field(f)); }

    // Master/detail. masterFields of the master equal detailFields of this table (same count, the detail
    // fields leading this table's key). Pass nullptr to unlink.
    void setMaster(Table *master, const QStringList &masterFields, const QStringList &detailFields);
    Table *master() const { return m_master; }

    // The whole table, regardless of a master: for writers and tools.
    const std::vector<Record> &allRecords() const { return m_records; }
    // Replaces all records (sorted here; a duplicate key throws and nothing changes). Opens the table.
    void setRecords(std::vector<Record> records);
    // A field of any record of the whole table (index into allRecords()), without moving: for readers
    // that go through every record at once. Invalid QVariant when empty.
    QVariant valueAt(size_t record, int field) const;
    // A field of the row-th record shown (0-based, as recNo counts), without moving: for lists of the
    // records. Invalid QVariant when empty or out of range.
    QVariant shownValue(int row, int field) const
    {
        return row >= 0 && row < recordCount() ? valueAt(m_lo + size_t(row), field) : QVariant();
    }
    // The last record in key order of the whole table, or nullptr.
    const Record *lastRecord() const { return m_records.empty() ? nullptr : &m_records.back(); }

    // Grows with every change of the records (a post, a removal, a load, new records, closing): equal
    // counts mean the same records.
    quint64 changeCount() const { return m_changes; }

    // Compares two records by this table's key.
    int compareKeys(const Record &a, const Record &b) const;
    QString keyText(const Record &record) const;

signals:
    void stateChanged();
    void recordChanged();         // moved to another record, or the current record was replaced
    void fieldChanged(int field); // a field of the pending record was set

private:
    const Record *currentRecord() const;
    Record &pending();
    void requireOpen() const;
    void requireEditing() const;
    void checkBrowseMode(); // commits a pending record
    void refreshRange();    // recomputes the shown run from the master
    void followMaster();    // called by the master after it moves
    void afterMove();       // tells details and observers
    Record linkValues() const;
    size_t lowerBound(const Record &key) const;
    FieldValue convertText(int field, const QString &text) const;
    FieldValue convertVariant(int field, const QVariant &value) const;
    void setField(int field, FieldValue value);

    QString m_name;
    TableDef m_def;
    std::vector<int> m_keyFields;
    std::vector<Record> m_records;
    quint64 m_changes = 0;
    QString m_originPath;
    FileStamp m_originStamp;
    quint64 m_originChanges = 0;
    State m_state = State::Inactive;
    size_t m_lo = 0, m_hi = 0, m_cur = 0;
    bool m_bof = true, m_eof = true;
    Record m_pending;

    void resolveLink(); // field indices of the master link, from their names

    QPointer<Table> m_master;
    QStringList m_masterFieldNames, m_linkFieldNames;
    std::vector<int> m_masterFields; // indices in the master
    std::vector<int> m_linkFields;   // indices here
    std::vector<QPointer<Table>> m_details;
};
