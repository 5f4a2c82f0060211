#include "InstallationLock.h"

#include "AppError.h"
#include "DataMessages.h"

#include <QDir>
#include <QFileInfo>

InstallationLock::InstallationLock(const QString &installDir)
{
    QString dir = installDir;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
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
    }
    m_lock.reset();
}

std::unique_ptr<InstallationLock> InstallationLock::take(const QString &installDir)
{
    auto lock = std::make_unique<InstallationLock>(installDir);
    const QString folder = QDir::toNativeSeparators(QFileInfo(installDir).absoluteFilePath());
    if (lock->result() == Result::HeldByOther)
        throw AppError(DataMessages::installationBusy(folder, lock->holder()));
    if (lock->result() == Result::CannotCreate)
        throw AppError(DataMessages::installationNotWritable(folder));
    return lock;
}

QString installationFolderOf(const QString &filePath)
{
    const QFileInfo file(QFileInfo(filePath).absoluteFilePath());
    const QDir folder = file.absoluteDir();
    if (folder.dirName().compare(QStringLiteral("Data"), Qt::CaseInsensitive) == 0 &&
        file.suffix().compare(QStringLiteral("cds"), Qt::CaseInsensitive) == 0) {
        QDir up = folder;
        if (up.cdUp())
            return up.absolutePath();
    }
    return folder.absolutePath();
}
