#include "TableGroup.h"

#include "AppError.h"
#include "DataMessages.h"
#include "SafeWrite.h"
#include "Table.h"
#include "TableFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray IntentHeader = "tilvora-table-group 1\n";

QByteArray intentText(const std::vector<PreparedTableFile> &files)
{
    QByteArray text = IntentHeader;
    for (const PreparedTableFile &f : files)
        text += f.temp.toUtf8() + '\t' + f.target.toUtf8() + '\n';
    return text;
}

void removeIntent(const QString &intentPath)
{
    QFile::remove(intentPath);
    syncFolder(QFileInfo(intentPath).absolutePath());
}

} // namespace

void saveTablesTogether(const std::vector<std::pair<Table *, QString>> &tables, const QString &intentPath)
{
    for (auto [table, path] : tables) {
        table->prepareForWrite();
        table->checkFileUnchanged(path);
    }
    std::vector<PreparedTableFile> files;
    try {
        for (auto [table, path] : tables)
            files.push_back(prepareTableFile(path, table->definition(), table->allRecords()));
        writeFileAtomically(intentPath, intentText(files));
    } catch (...) {
        for (const PreparedTableFile &f : files)
            QFile::remove(f.temp);
        throw;
    }
    // From here on the group is new: a file that cannot be put in place now is put there by the next
    // completeTableGroupWrite, which the intent left for it.
    QStringList errors;
    for (const PreparedTableFile &f : files) {
        try {
            putTemporaryInPlace(f.temp, f.target, f.path, f.existed);
        } catch (const AppError &e) {
            errors << e.message();
        }
    }
    if (!errors.isEmpty())
        throw AppError(errors.join(QLatin1Char('\n')));
    removeIntent(intentPath);
    for (auto [table, path] : tables)
        table->noteFileWritten(path);
}

void completeTableGroupWrite(const QString &intentPath)
{
    QFile intent(intentPath);
    if (!QFileInfo::exists(intentPath))
        return;
    if (!intent.open(QIODevice::ReadOnly))
        throw AppError(DataMessages::cannotOpen(intentPath));
    const QByteArray text = intent.read(1 << 20);
    intent.close();
    if (!text.startsWith(IntentHeader))
        throw AppError(DataMessages::groupIntentDamaged(intentPath));
    // Each line names a temporary file and the file it replaces; only a temporary of that very file, in
    // its folder, is ever renamed, so that no intent file can move anything else.
    std::vector<std::pair<QString, QString>> moves;
    for (const QByteArray &line : text.mid(IntentHeader.size()).split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() != 2)
            throw AppError(DataMessages::groupIntentDamaged(intentPath));
        const QString temp = QString::fromUtf8(parts[0]), target = QString::fromUtf8(parts[1]);
        if (!isTemporaryOf(temp, target))
            throw AppError(DataMessages::groupIntentDamaged(intentPath));
        moves.emplace_back(temp, target);
    }
    for (const auto &[temp, target] : moves) {
        if (!QFileInfo::exists(temp))
            continue; // renamed before the interruption
        putTemporaryInPlace(temp, target, target, true);
    }
    removeIntent(intentPath);
}
