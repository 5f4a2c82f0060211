/*
 * Guards an installation folder with a lock file so that one writer works in it at a time. The
 * lock lives in the Data subfolder when that exists, otherwise in the folder itself. The
 * constructor tries the lock once without waiting and records the outcome. take turns a lock held
 * elsewhere, or one that cannot be created, into AppError.
 */
#include "InstallationLock.h"

#include "Konstant.h"

#include "AppError.h"
#include "DataMessages.h"
#include "SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Why a file cannot be written in the folder: a full disk is not a missing permission. Writes a small
// probe file and removes it; returns errno, or 0 when the probe could be written.
int probeWrite(const QString &dir)
{
    const QByteArray path = QFile::encodeName(dir + QStringLiteral(".rimvela.lock.probe"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return errno;
    const char bytes[256] = {};
    int result = 0;
    // A failed write that leaves errno at 0 is still reported, as EIO, so a failed probe never
    // returns 0.
    if (::write(fd, bytes, sizeof bytes) != ssize_t(sizeof bytes) || ::fsync(fd) != 0)
        result = errno ? errno : EIO;
    ::close(fd);
    ::unlink(path.constData());
    return result;
}

} // namespace

QString writerFolder(const QString &installDir)
{
    QString dir = installDir;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    const QString data = findPath(dir + QStringLiteral("Data/"));
    // Returns the Data folder with a trailing slash when findPath finds it as a directory;
    // otherwise the installation folder itself.
    return QFileInfo(data).isDir() ? (data.endsWith(QLatin1Char('/')) ? data : data + QLatin1Char('/')) : dir;
}

InstallationLock::InstallationLock(const QString &installDir)
{
    const QString dir = writerFolder(installDir);
    m_lock = std::make_unique<QLockFile>(dir + QStringLiteral(".rimvela.lock"));
    m_lock->setStaleLockTime(0); // held as long as the holder works; a crashed holder is found by its process
    if (m_lock->tryLock(0)) {
        m_result = Result::Taken;
        return;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        m_result = Result::HeldByOther;
        qint64 pid = 0;
        QString host, app;
        if (m_lock->getLockInfo(&pid, &host, &app))
            m_holder = DataMessages::lockHolder(app, pid, host);
        else
            m_holder = DataMessages::lockHolder({}, 0, {});
    } else {
        m_errno = probeWrite(dir);
    }
    // A constructor that did not take the lock keeps no QLockFile; the outcome is kept only in
    // m_result, m_holder and m_errno.
    m_lock.reset();
}

std::unique_ptr<InstallationLock> InstallationLock::take(const QString &installDir)
{
    auto lock = std::make_unique<InstallationLock>(installDir);
    const QString folder = QDir::toNativeSeparators(QFileInfo(installDir).absoluteFilePath());
    if (lock->result() == Result::HeldByOther)
        throw AppError(DataMessages::installationBusy(folder, lock->holder()));
    if (lock->result() == Result::CannotCreate)
        throw AppError(DataMessages::installationNotWritable(
            folder, lock->systemError() ? systemErrorText(lock->systemError()) : QString(),
            isFullDisk(lock->systemError())));
    return lock;
}

QString installationFolderOf(const QString &filePath)
{
    const QFileInfo file(QFileInfo(filePath).absoluteFilePath());
    const QDir folder = file.absoluteDir();
    // Only a .cds file lying directly in a folder named Data, in any letter case, maps one level
    // up. Any other file gives its own folder, as does a Data folder at the root, where cdUp
    // fails.
    if (folder.dirName().compare(QStringLiteral("Data"), Qt::CaseInsensitive) == 0 &&
        file.suffix().compare(QStringLiteral("cds"), Qt::CaseInsensitive) == 0) {
        QDir up = folder;
        if (up.cdUp())
            return up.absolutePath();
    }
    return folder.absolutePath();
}
