/*
 * Keeps a whole table in memory as a vector of records sorted by the key fields, and moves a
 * cursor over a window [m_lo, m_hi) of it: the whole vector, or, for a detail, the run whose
 * leading key fields equal the master's current record. Edits go to a separate pending record that
 * post() commits by binary-search insertion, refusing duplicate keys. Every move ends in
 * afterMove(), which emits recordChanged and makes each registered detail call followMaster(),
 * recursively down the chain. m_changes counts record changes; load() and save() remember the
 * file's path, stamp and that count, to tell whether the records differ from the file and whether
 * the file was changed by someone else. A definition must be set, by setDefinition() or load(),
 * before open(), and append() or edit() must come before any field setter.
 */
#include "Table.h"

#include "AppError.h"
#include "DataMessages.h"
#include "Encoding.h"
#include "TableFile.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

namespace {

bool parseNumber(const QString &text, double *value)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (ok && std::isfinite(v)) {
        *value = v;
        return true;
    }
    return false;
}

// Matches the trimmed text, ignoring case, against three accepted words for each truth value. For
// example "TRUE " gives true and "0" gives false. Any other text returns false and leaves *value
// untouched.
bool parseBool(const QString &text, bool *value)
{
    static const QStringList yes = {QStringLiteral("true"), QStringLiteral("taip"), QStringLiteral("1")};
    static const QStringList no = {QStringLiteral("false"), QStringLiteral("ne"), QStringLiteral("0")};
    const QString t = text.trimmed();
    if (yes.contains(t, Qt::CaseInsensitive)) {
        *value = true;
        return true;
    }
    if (no.contains(t, Qt::CaseInsensitive)) {
        *value = false;
        return true;
    }
    return false;
}

QString textOf(const FieldValue &v)
{
    return fieldValueText(v);
}

} // namespace

// The table starts Inactive with no fields, so open() throws until a definition is set.
Table::Table(const QString &name, QObject *parent) : QObject(parent), m_name(name) {}

Table::~Table() = default;

// ---- definition -------------------------------------------------------------------------------

void Table::setDefinition(const TableDef &definition)
{
    // The definition is checked before any state is touched, so a bad one leaves the table exactly
    // as it was.
    const QString problem = definitionProblem(definition);
    if (!problem.isEmpty())
        throw AppError(DataMessages::badDefinition(m_name, problem));
    // The old records and any pending record are dropped, because they are laid out for the old
    // fields.
    close();
    m_def = definition;
    m_keyFields.clear();
    for (const QString &k : m_def.key)
        m_keyFields.push_back(fieldIndex(k));
    // This may throw when an existing master link no longer fits the new key. By then the
    // definition is already replaced and the table closed.
    resolveLink(); // a detail loaded after being linked finds its link fields again
}

// A linear scan where the first case-insensitive match wins.
int Table::fieldIndex(const QString &fieldName) const
{
    for (int i = 0; i < m_def.fields.size(); ++i)
        if (m_def.fields[i].name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Table::field(const QString &fieldName) const
{
    const int i = fieldIndex(fieldName);
    if (i < 0)
        throw AppError(DataMessages::noSuchField(m_name, fieldName));
    return i;
}

// ---- files and lifetime -----------------------------------------------------------------------

void Table::load(const QString &path)
{
    // Closing first means that a failed read leaves the table closed and empty rather than half
    // replaced.
    close();
    const FileStamp stamp = fileStamp(path); // before reading: a change while it is read shows later
    TableFileContent content = readTableFile(path);
    // This closes the table again, rebuilds the key indices and re-resolves any master link
    // against the file's fields.
    setDefinition(content.definition);
    m_records = std::move(content.records);
    ++m_changes;
    m_state = State::Browse;
    refreshRange();
    m_cur = m_lo;
    m_bof = true;
    m_eof = isEmpty();
    // The origin is recorded after m_changes is bumped, so changedSinceFile() is false straight
    // after a load.
    setFileOrigin(path, stamp);
    emit stateChanged();
    // Details are told here, so they pick up their run from the freshly loaded records.
    afterMove();
}

void Table::save(const QString &path)
{
    requireOpen();
    // A pending record is committed first, so it is part of what is written. A refused post
    // throws, and nothing is written.
    checkBrowseMode();
    // The check runs before writing, so a file changed by another program is never overwritten.
    checkFileUnchanged(path);
    writeTableFile(path, m_def, m_records);
    // The file is stamped again, so the next save to this path compares against this write rather
    // than the original read.
    noteFileWritten(path);
}

void Table::setFileOrigin(const QString &path, const FileStamp &stamp)
{
    m_originPath = path;
    m_originStamp = stamp;
    m_originChanges = m_changes;
}

bool Table::changedSinceFile() const
{
    // The result is true with no origin, while a pending record exists, or once the change counter
    // has moved. For example, a load sets both counts to N, and one post makes m_changes N+1, so
    // the result becomes true.
    return m_originPath.isEmpty() || isEditing() || m_originChanges != m_changes;
}

void Table::checkFileUnchanged(const QString &path) const
{
    // Only the origin path is guarded, and only when the origin file existed when it was stamped.
    // Any other path is written freely.
    if (path != m_originPath || !m_originStamp.exists)
        return;
    const FileStamp now = fileStamp(path);
    // A file removed since is written anew: nothing of another program's is lost by that.
    if (now.exists && now != m_originStamp)
        throw AppError(DataMessages::fileChangedSinceRead(path));
}

void Table::prepareForWrite()
{
    // This does the same as the first steps of save(), for callers that write the records
    // themselves.
    requireOpen();
    checkBrowseMode();
}

void Table::noteFileWritten(const QString &path)
{
    setFileOrigin(path, fileStamp(path));
}

void Table::open()
{
    // Opening an open table does nothing, and in particular keeps its records.
    if (isOpen())
        return;
    if (m_def.fields.isEmpty())
        throw AppError(DataMessages::badDefinition(m_name, QStringLiteral("nėra laukų.")));
    m_records.clear();
    ++m_changes;
    m_state = State::Browse;
    refreshRange();
    m_cur = m_lo;
    // The new table has no records, so it is at both the beginning and the end.
    m_bof = m_eof = true;
    emit stateChanged();
    afterMove();
}

void Table::close()
{
    if (m_state == State::Inactive)
        return;
    // The pending record is discarded, not posted.
    m_pending.clear();
    m_records.clear();
    ++m_changes;
    // Forgetting the origin makes changedSinceFile() true and disables the overwrite check.
    m_originPath.clear();
    m_records.shrink_to_fit();
    m_state = State::Inactive;
    m_lo = m_hi = m_cur = 0;
    m_bof = m_eof = true;
    emit stateChanged();
    // Details recompute their window against a master that now has no current record, so they show
    // nothing.
    afterMove();
}

void Table::setRecords(std::vector<Record> records)
{
    // All checks run before anything is changed, so a throw leaves the table as it was.
    for (const Record &r : records)
        if (int(r.size()) != fieldCount())
            throw AppError(
                DataMessages::badDefinition(m_name, QStringLiteral("įrašo laukų skaičius kitas.")));
    // A stable sort followed by a scan of neighbours finds any duplicate. For example, keys 3, 1,
    // 3 sort to 1, 3, 3, and the second 3 is reported.
    std::stable_sort(records.begin(), records.end(),
                     [this](const Record &a, const Record &b) { return compareKeys(a, b) < 0; });
    for (size_t i = 1; i < records.size(); ++i)
        if (compareKeys(records[i - 1], records[i]) == 0)
            throw AppError(DataMessages::duplicateKey(m_name, keyText(records[i])));
    // open() starts from an empty vector, but it is a no-op when the table is already open, so the
    // pending record is cleared separately below.
    if (!isOpen())
        open();
    m_pending.clear();
    // A pending record is dropped without being posted, because the records it belongs to are
    // being replaced.
    if (isEditing()) {
        m_state = State::Browse;
        emit stateChanged();
    }
    m_records = std::move(records);
    ++m_changes;
    refreshRange();
    m_cur = m_lo;
    m_bof = true;
    m_eof = isEmpty();
    afterMove();
}

// ---- keys and ranges --------------------------------------------------------------------------

int Table::compareKeys(const Record &a, const Record &b) const
{
    // The key fields are compared in key order and the first difference decides. Equal keys give
    // 0.
    for (int f : m_keyFields)
        if (const int c = compareFieldValues(a[f], b[f]))
            return c;
    return 0;
}

QString Table::keyText(const Record &record) const
{
    return describeKey(m_def, record);
}

size_t Table::lowerBound(const Record &key) const
{
    // This binary search runs over the whole vector, not the shown window, and relies on m_records
    // staying sorted by key. It returns the first index whose key is not less than the key given,
    // which is where that key belongs.
    const auto it =
        std::lower_bound(m_records.begin(), m_records.end(), key,
                         [this](const Record &r, const Record &k) { return compareKeys(r, k) < 0; });
    return size_t(it - m_records.begin());
}

Record Table::linkValues() const
{
    Record values;
    // An unlinked table has no link values, so append() sets no link fields.
    if (!m_master)
        return values;
    // While the master is editing, currentRecord() gives its pending record, so the link values
    // follow unposted master edits.
    const Record *masterRecord = m_master->currentRecord();
    for (int f : m_masterFields)
        values.push_back(masterRecord && f < int(masterRecord->size()) ? (*masterRecord)[f] : FieldValue());
    return values;
}

void Table::refreshRange()
{
    // A closed table shows nothing.
    if (!isOpen()) {
        m_lo = m_hi = m_cur = 0;
        return;
    }
    if (!m_master) {
        m_lo = 0;
        m_hi = m_records.size();
    } else if (!m_master->hasCurrent() && !m_master->isEditing()) {
        m_lo = m_hi = 0;
    } else {
        const Record link = linkValues();
        const size_t n = m_linkFields.size();
        // resolveLink() guarantees that the link fields are the leading key fields, so records
        // with equal link values form one contiguous run. Two partition points find it. For
        // example, keys (1,a), (2,a), (2,b), (3,a) with link value 2 give lo=1 and hi=3.
        auto prefixCompare = [&](const Record &r) {
            for (size_t i = 0; i < n; ++i)
                if (const int c = compareFieldValues(r[m_linkFields[i]], link[i]))
                    return c;
            return 0;
        };
        const auto lo = std::partition_point(m_records.begin(), m_records.end(),
                                             [&](const Record &r) { return prefixCompare(r) < 0; });
        const auto hi =
            std::partition_point(lo, m_records.end(), [&](const Record &r) { return prefixCompare(r) == 0; });
        m_lo = size_t(lo - m_records.begin());
        m_hi = size_t(hi - m_records.begin());
    }
    // The current position is kept when it is still inside the new run; otherwise it moves to the
    // run's first record.
    if (m_cur < m_lo || m_cur >= m_hi)
        m_cur = m_lo;
}

void Table::setMaster(Table *master, const QStringList &masterFields, const QStringList &detailFields)
{
    // The table is first unregistered from the old master's detail list, so the old master stops
    // driving it.
    if (m_master) {
        auto &d = m_master->m_details;
        d.erase(std::remove(d.begin(), d.end(), QPointer<Table>(this)), d.end());
    }
    m_master = master;
    m_masterFieldNames = master ? masterFields : QStringList();
    m_linkFieldNames = master ? detailFields : QStringList();
    try {
        // If the names do not resolve, the table is left completely unlinked, because it has
        // already left the old master, and the error is rethrown.
        resolveLink();
    } catch (...) {
        m_master = nullptr;
        m_masterFieldNames.clear();
        m_linkFieldNames.clear();
        m_masterFields.clear();
        m_linkFields.clear();
        throw;
    }
    // Once registered, every move of the master calls followMaster() here.
    if (master)
        master->m_details.push_back(this);
    if (isOpen()) {
        // A pending record is committed before the window changes underneath it. The table then
        // goes to the first record of the new run.
        checkBrowseMode();
        refreshRange();
        m_cur = m_lo;
        m_bof = true;
        m_eof = isEmpty();
        afterMove();
    }
}

void Table::resolveLink()
{
    m_masterFields.clear();
    m_linkFields.clear();
    if (!m_master)
        return;
    // There must be as many master names as detail names, at least one, and no more than the key
    // fields.
    if (m_masterFieldNames.size() != m_linkFieldNames.size() || m_linkFieldNames.isEmpty() ||
        m_linkFieldNames.size() > m_def.key.size())
        throw AppError(DataMessages::badMasterLink(m_name));
    for (int i = 0; i < m_linkFieldNames.size(); ++i) {
        const int here = field(m_linkFieldNames[i]);
        // The i-th link field must be the i-th key field. Otherwise the matching records would not
        // be one run in key order, and refreshRange() could not find them.
        if (here != m_keyFields[size_t(i)])
            throw AppError(DataMessages::badMasterLink(m_name));
        m_linkFields.push_back(here);
        m_masterFields.push_back(m_master->field(m_masterFieldNames[i]));
    }
}

void Table::followMaster()
{
    // A failed post, such as a duplicate key, must not keep the detail showing the old master's
    // records. The error is held, the window still follows the master, and the error is thrown
    // afterwards.
    std::exception_ptr error;
    try {
        checkBrowseMode();
    } catch (...) {
        error = std::current_exception();
    }
    refreshRange();
    m_cur = m_lo;
    m_bof = true;
    m_eof = isEmpty();
    afterMove();
    if (error)
        std::rethrow_exception(error);
}

void Table::afterMove()
{
    emit recordChanged();
    std::exception_ptr error;
    // The loop goes over a copy, so details that link or unlink during the notification do not
    // disturb it. A QPointer whose detail was destroyed reads null and is skipped.
    for (const QPointer<Table> &d : std::vector<QPointer<Table>>(m_details)) {
        if (!d)
            continue;
        try {
            d->followMaster();
        } catch (...) {
            // Only the first error is kept, so that every detail is still refreshed before it is
            // thrown.
            if (!error)
                error = std::current_exception();
        }
    }
    if (error)
        std::rethrow_exception(error);
}

// ---- navigation -------------------------------------------------------------------------------

void Table::requireOpen() const
{
    if (!isOpen())
        throw AppError(DataMessages::tableClosed(m_name));
}

void Table::checkBrowseMode()
{
    // A refused post throws from here, so a navigation call that starts with this one does not
    // move.
    if (isEditing())
        post();
}

void Table::first()
{
    requireOpen();
    checkBrowseMode();
    m_cur = m_lo;
    m_bof = true;
    // On an empty run the cursor sits at m_lo, with both bof and eof true.
    m_eof = isEmpty();
    afterMove();
}

void Table::last()
{
    requireOpen();
    checkBrowseMode();
    // On an empty run the cursor stays at m_lo. Otherwise it moves to the last record of the run,
    // not of the whole table.
    m_cur = isEmpty() ? m_lo : m_hi - 1;
    m_eof = true;
    m_bof = isEmpty();
    afterMove();
}

bool Table::next()
{
    requireOpen();
    checkBrowseMode();
    // At the end only eof is set. The position does not change, so nothing is emitted.
    if (isEmpty() || m_cur + 1 >= m_hi) {
        m_eof = true;
        return false;
    }
    ++m_cur;
    m_bof = m_eof = false;
    afterMove();
    return true;
}

bool Table::prior()
{
    requireOpen();
    checkBrowseMode();
    // As in next(), hitting the start sets bof without emitting anything.
    if (isEmpty() || m_cur <= m_lo) {
        m_bof = true;
        return false;
    }
    --m_cur;
    m_bof = m_eof = false;
    afterMove();
    return true;
}

void Table::moveTo(int recNo)
{
    requireOpen();
    checkBrowseMode();
    if (isEmpty())
        return;
    // recNo counts from the start of the run and is clamped into it. With 5 records shown,
    // moveTo(9) lands on the fifth and moveTo(-2) on the first.
    m_cur = m_lo + size_t(std::clamp(recNo, 0, recordCount() - 1));
    m_bof = m_eof = false;
    afterMove();
}

bool Table::findKey(const QVariantList &values)
{
    requireOpen();
    checkBrowseMode();
    // Fewer values than key fields make a prefix search, which finds the first record whose
    // leading key fields match.
    if (values.isEmpty() || values.size() > qsizetype(m_keyFields.size()))
        return false;
    // Only the key fields of the probe are filled, and only the key fields are compared.
    Record probe(static_cast<size_t>(fieldCount()));
    for (int i = 0; i < values.size(); ++i) {
        try {
            // The conversion is the same as for setters, so the text "00012" becomes 12 for a
            // Number key field.
            probe[m_keyFields[size_t(i)]] = convertVariant(m_keyFields[size_t(i)], values[i]);
        } catch (const AppError &) {
            return false; // a value that cannot be a key finds nothing
        }
    }
    const size_t n = size_t(values.size());
    auto prefixCompare = [&](const Record &r) {
        for (size_t i = 0; i < n; ++i)
            if (const int c = compareFieldValues(r[m_keyFields[i]], probe[m_keyFields[i]]))
                return c;
        return 0;
    };
    // The search stays inside the shown run, which is sorted because it is a contiguous slice of
    // the sorted vector.
    const auto begin = m_records.begin() + qsizetype(m_lo), end = m_records.begin() + qsizetype(m_hi);
    const auto it = std::partition_point(begin, end, [&](const Record &r) { return prefixCompare(r) < 0; });
    // When nothing is found the position is unchanged, but any pending record has already been
    // committed above.
    if (it == end || prefixCompare(*it) != 0)
        return false;
    m_cur = size_t(it - m_records.begin());
    m_bof = m_eof = false;
    afterMove();
    return true;
}

// ---- editing ----------------------------------------------------------------------------------

void Table::requireEditing() const
{
    requireOpen();
    if (!isEditing())
        throw AppError(DataMessages::tableNotEditing(m_name));
}

Record &Table::pending()
{
    // A field setter outside Edit or Insert throws here.
    requireEditing();
    return m_pending;
}

void Table::append()
{
    requireOpen();
    checkBrowseMode();
    // Any earlier pending record has been committed above, so the new one starts with every field
    // empty.
    m_pending.assign(size_t(fieldCount()), FieldValue());
    const Record link = linkValues();
    for (size_t i = 0; i < m_linkFields.size() && i < link.size(); ++i)
        m_pending[size_t(m_linkFields[i])] = link[i];
    m_state = State::Insert;
    emit stateChanged();
    // m_cur does not change, but currentRecord() now returns the pending record, so observers and
    // details must refresh.
    afterMove();
}

void Table::edit()
{
    requireOpen();
    // Calling edit() while already editing, even during Insert, keeps the existing pending record.
    if (isEditing())
        return;
    if (!hasCurrent())
        throw AppError(DataMessages::noCurrentRecord(m_name));
    // The pending record is a copy, so cancel() simply discards it.
    m_pending = m_records[m_cur];
    m_state = State::Edit;
    emit stateChanged();
}

void Table::post()
{
    requireEditing();
    // The pending record is taken and the state returns to Browse before anything can throw. A
    // refused post therefore leaves the table browsing, with the edit lost.
    Record record = std::move(m_pending);
    m_pending.clear();
    const State was = m_state;
    m_state = State::Browse;

    // After a refusal the window and observers are refreshed, then the duplicate key is reported.
    // m_cur is unchanged.
    auto refuse = [&] {
        refreshRange();
        emit stateChanged();
        afterMove();
        throw AppError(DataMessages::duplicateKey(m_name, keyText(record)));
    };

    // When an edit keeps the same key, the record is replaced in place and the order stays valid.
    if (was == State::Edit && compareKeys(m_records[m_cur], record) == 0) {
        m_records[m_cur] = std::move(record);
        ++m_changes;
    } else {
        std::optional<Record> old;
        size_t oldIndex = 0;
        // A changed key moves the record, so the old copy is taken out first, both so that it does
        // not collide with itself and so that it can be put back.
        if (was == State::Edit) {
            oldIndex = m_cur;
            old = std::move(m_records[m_cur]);
            m_records.erase(m_records.begin() + qsizetype(m_cur));
        }
        const size_t pos = lowerBound(record);
        // A duplicate restores the old record at its old index. For example, with keys 1, 2, 5,
        // editing 2 to 5 erases 2, finds 5 at position 1, reinserts 2 at index 1 and refuses.
        // Editing 2 to 4 instead gives 1, 4, 5 with m_cur = 1.
        if (pos < m_records.size() && compareKeys(m_records[pos], record) == 0) {
            if (old)
                m_records.insert(m_records.begin() + qsizetype(oldIndex), std::move(*old));
            refuse();
        }
        m_records.insert(m_records.begin() + qsizetype(pos), std::move(record));
        ++m_changes;
        m_cur = pos;
    }
    // When a detail's link fields were edited, the record may land outside the new run, and
    // refreshRange() then moves the cursor to the run's start.
    refreshRange();
    m_bof = m_eof = false;
    emit stateChanged();
    afterMove();
}

void Table::cancel()
{
    // Outside editing this does nothing. Otherwise the pending record is discarded and afterMove()
    // shows the stored record again.
    if (!isEditing())
        return;
    m_pending.clear();
    m_state = State::Browse;
    emit stateChanged();
    afterMove();
}

void Table::remove()
{
    requireOpen();
    // Removing during an insert discards the unposted record and deletes nothing stored.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    // During an edit, the edit is discarded and then the stored record itself is deleted.
    if (m_state == State::Edit)
        cancel();
    if (!hasCurrent())
        throw AppError(DataMessages::noCurrentRecord(m_name));
    const size_t index = m_cur;
    m_records.erase(m_records.begin() + qsizetype(index));
    ++m_changes;
    refreshRange();
    // The same index now holds the following record. When the last record of the run was deleted,
    // the cursor goes to the new last one. For example, with a run of indices 2 to 5, deleting 5
    // gives hi=5 and m_cur=4.
    m_cur = std::min(index, m_hi == m_lo ? m_lo : m_hi - 1);
    if (m_cur < m_lo)
        m_cur = m_lo;
    m_bof = m_eof = isEmpty();
    afterMove();
}

// ---- fields -----------------------------------------------------------------------------------

const Record *Table::currentRecord() const
{
    // While editing, every read sees the pending, unposted values.
    if (isEditing())
        return &m_pending;
    return hasCurrent() ? &m_records[m_cur] : nullptr;
}

bool Table::isNull(int f) const
{
    const Record *r = currentRecord();
    // With no current record every field reads as empty.
    return !r || std::holds_alternative<std::monostate>((*r)[size_t(f)]);
}

// A Boolean reads as 1 or 0. Text is parsed in the C locale: "12.5" gives 12.5, blank text gives
// 0, and text such as "abc" throws. Empty fields and a missing record read as 0.
double Table::asNumber(int f) const
{
    const Record *r = currentRecord();
    if (!r)
        return 0;
    const FieldValue &v = (*r)[size_t(f)];
    if (const double *d = std::get_if<double>(&v))
        return *d;
    if (const bool *b = std::get_if<bool>(&v))
        return *b ? 1 : 0;
    if (const QByteArray *t = std::get_if<QByteArray>(&v)) {
        const QString text = QString::fromUtf8(*t);
        double d = 0;
        if (text.trimmed().isEmpty())
            return 0;
        if (!parseNumber(text, &d))
            throw AppError(DataMessages::notANumber(m_def.fields[f].name, text));
        return d;
    }
    return 0;
}

int Table::asInteger(int f) const
{
    // std::round rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. Clamping before
    // the cast keeps huge values in the int range: 1e12 becomes INT_MAX.
    const double d = std::round(asNumber(f));
    return int(
        std::clamp(d, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

QString Table::asText(int f) const
{
    const Record *r = currentRecord();
    // The text comes from the same formatting that fieldValueText gives every stored value.
    return r ? textOf((*r)[size_t(f)]) : QString();
}

// A number is true when it is nonzero. Text goes through parseBool, and unrecognised text reads as
// false rather than throwing as asNumber does.
bool Table::asBool(int f) const
{
    const Record *r = currentRecord();
    if (!r)
        return false;
    const FieldValue &v = (*r)[size_t(f)];
    if (const bool *b = std::get_if<bool>(&v))
        return *b;
    if (const double *d = std::get_if<double>(&v))
        return *d != 0;
    bool b = false;
    if (const QByteArray *t = std::get_if<QByteArray>(&v))
        parseBool(QString::fromUtf8(*t), &b);
    return b;
}

namespace {

// Text is stored as UTF-8 bytes and returned as a QString. An empty field becomes an invalid
// QVariant.
QVariant variantOf(const FieldValue &v)
{
    if (const double *d = std::get_if<double>(&v))
        return *d;
    if (const bool *b = std::get_if<bool>(&v))
        return *b;
    if (const QByteArray *t = std::get_if<QByteArray>(&v))
        return QString::fromUtf8(*t);
    return {};
}

} // namespace

QVariant Table::value(int f) const
{
    const Record *r = currentRecord();
    return r ? variantOf((*r)[size_t(f)]) : QVariant();
}

QVariant Table::valueAt(size_t record, int f) const
{
    // The index is into the whole vector, not the shown run. Out-of-range indices give an invalid
    // QVariant.
    return record < m_records.size() && f >= 0 && f < fieldCount() ? variantOf(m_records[record][size_t(f)])
                                                                   : QVariant();
}

FieldValue Table::convertText(int f, const QString &text) const
{
    const FieldDef &def = m_def.fields[f];
    switch (def.type) {
    case FieldType::Number: {
        // Blank text makes a Number or Boolean field empty rather than failing to parse.
        if (text.trimmed().isEmpty())
            return {};
        double d = 0;
        if (!parseNumber(text, &d))
            throw AppError(DataMessages::notANumber(def.name, text));
        return d;
    }
    case FieldType::Boolean: {
        if (text.trimmed().isEmpty())
            return {};
        bool b = false;
        if (!parseBool(text, &b))
            throw AppError(DataMessages::notABoolean(def.name, text));
        return b;
    }
    case FieldType::Text:
        // The length is counted in QString units against the field's size. With size 5, "abcdef"
        // is refused as 6 against 5. Text then shares Memo's checks, while Memo has no length
        // limit.
        if (text.size() > def.size)
            throw AppError(DataMessages::textTooLong(def.name, int(text.size()), def.size));
        [[fallthrough]];
    case FieldType::Memo:
        requireWindows1257(text);
        // An empty text is stored as an empty field, not as zero bytes.
        if (text.isEmpty())
            return {};
        return text.toUtf8();
    }
    return {};
}

FieldValue Table::convertVariant(int f, const QVariant &value) const
{
    // An invalid or null QVariant always clears the field.
    if (!value.isValid() || value.isNull())
        return {};
    const FieldType type = m_def.fields[f].type;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        // Strings and byte arrays go through text conversion, so "00012" set on a Number field
        // stores 12.
        return convertText(f, value.toString());
    case QMetaType::Bool:
        if (type == FieldType::Boolean)
            return value.toBool();
        if (type == FieldType::Number)
            return value.toBool() ? 1.0 : 0.0;
        // A Boolean set on a Text or Memo field becomes the word text, which is still subject to
        // the Text size limit.
        return convertText(f, value.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
    default:
        break;
    }
    bool ok = false;
    // Any other type must convert to a finite double. It then becomes a number, a Boolean (nonzero
    // is true), or its formatted text for text fields.
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        throw AppError(DataMessages::notANumber(m_def.fields[f].name, value.toString()));
    if (type == FieldType::Number)
        return d;
    if (type == FieldType::Boolean)
        return d != 0;
    return convertText(f, fieldValueText(FieldValue(d)));
}

void Table::setField(int f, FieldValue value)
{
    // pending() runs first, so a call outside editing throws before the field index is checked.
    Record &rec = pending();
    if (f < 0 || f >= fieldCount())
        throw AppError(DataMessages::noSuchField(m_name, QString::number(f)));
    rec[size_t(f)] = std::move(value);
    // Only fieldChanged is emitted. The record is not posted and the cursor does not move.
    emit fieldChanged(f);
}

void Table::setNumber(int f, double value)
{
    // The value goes through convertVariant, so a number set on a Boolean field becomes true when
    // nonzero.
    setField(f, convertVariant(f, value));
}
void Table::setText(int f, const QString &value)
{
    setField(f, convertText(f, value));
}
void Table::setBool(int f, bool value)
{
    setField(f, convertVariant(f, value));
}
void Table::setNull(int f)
{
    setField(f, FieldValue());
}
void Table::setValue(int f, const QVariant &value)
{
    setField(f, convertVariant(f, value));
}
