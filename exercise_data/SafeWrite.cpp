/*
 * Replaces files atomically. writeFileAtomically resolves the real target through symbolic links,
 * writes a hidden temporary file in the same folder, gives it permissions and fsyncs it. It then
 * renames it over the target, fsyncs the folder and deletes leftover temporaries of that target.
 * The temporary must sit beside the target so the rename replaces it in one step. It is flushed
 * before the rename, so the target name never points at half-written data. Each failure removes
 * the temporary and throws AppError, with errno put into words by systemErrorText.
 */
#include "SafeWrite.h"

#include "AppError.h"
#include "DataMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A chain of more links than this is reported as ELOOP, which also stops link loops.
constexpr int MaxLinkHops = 40;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

QString temporaryTemplate(const QFileInfo &target)
{
    // For "/d/meniu.mnu" this gives "/d/.meniu.mnu.XXXXXX", and QTemporaryFile replaces the X's.
    // isTemporaryOf recognises exactly this shape.
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX");
}

[[noreturn]] void fail(const QString &shownPath, int errnum, bool existed)
{
    throw AppError(DataMessages::cannotWrite(shownPath, systemErrorText(errnum), existed));
}

void flushFile(const QString &path, const QString &shownPath, bool existed)
{
    // fsync works on a descriptor opened read-only; it flushes the file's data whoever opened it.
    const int fd = ::open(native(path).constData(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int e = errno;
        if (fd >= 0)
            ::close(fd);
        fail(shownPath, e, existed);
    }
    ::close(fd);
}

} // namespace

bool isFullDisk(int errnum)
{
    return errnum == ENOSPC || errnum == EDQUOT;
}

QString systemErrorText(int errnum)
{
    QString words;
    switch (errnum) {
    case EACCES:
    case EPERM:
        words = QStringLiteral("nėra teisės rašyti");
        break;
    case ENOSPC:
    case EDQUOT:
        words = QStringLiteral("diske nebėra vietos");
        break;
    case EFBIG:
        words = QStringLiteral("failas per didelis");
        break;
    case EROFS:
        words = QStringLiteral("diskas skirtas tik skaityti");
        break;
    case ENOENT:
    case ENOTDIR:
        words = QStringLiteral("nėra tokio aplanko");
        break;
    case EIO:
        words = QStringLiteral("disko klaida");
        break;
    case ELOOP:
        words = QStringLiteral("per daug nuorodų");
        break;
    default:
        words = QStringLiteral("sistemos klaida");
        break;
    }
    // The chosen words are joined with the system's own text for the same errno.
    return DataMessages::reasonWithDetail(words, QString::fromLocal8Bit(std::strerror(errnum)));
}

QString resolveWriteTarget(const QString &path)
{
    QString target = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; QFileInfo(target).isSymLink(); ++hops) {
        if (hops >= MaxLinkHops)
            fail(path, ELOOP, true);
        // Each hop follows one link, so a link to a link is resolved to its final target.
        target = QFileInfo(target).symLinkTarget();
    }
    struct stat st;
    // When stat fails, the target does not exist yet and is accepted as a new file.
    if (::stat(native(target).constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            throw AppError(DataMessages::notARegularFile(path));
        // A file that nobody may write (chmod 444) was made read-only on purpose: a rename would replace
        // it all the same, so it is refused here, whoever runs the program.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            throw AppError(DataMessages::fileMadeReadOnly(path));
    }
    return target;
}

bool fileIsAbsent(const QString &path)
{
    struct stat st;
    // Only ENOENT counts as absent; a stat failing for another reason, such as EACCES, gives
    // false.
    return ::stat(native(path).constData(), &st) != 0 && errno == ENOENT;
}

void requireRegularFileToRead(const QString &path)
{
    struct stat st;
    if (::stat(native(path).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        throw AppError(DataMessages::notAFileToRead(path, S_ISDIR(st.st_mode)));
}

bool sameExistingFile(const QString &a, const QString &b)
{
    struct stat sa, sb;
    // The same device and inode mean two names for one file, for example a hard link or a symbolic
    // link.
    return ::stat(native(a).constData(), &sa) == 0 && ::stat(native(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QString createTemporaryBeside(const QString &target, const QString &shownPath, bool targetExisted)
{
    QTemporaryFile temp(temporaryTemplate(QFileInfo(target)));
    // Kept after QTemporaryFile is destroyed, because the file is renamed later by its name.
    temp.setAutoRemove(false);
    // errno is cleared so that a stale value is not reported; EIO stands in when open sets none.
    errno = 0;
    if (!temp.open())
        fail(shownPath, errno ? errno : EIO, targetExisted);
    return temp.fileName();
}

void readyTemporary(const QString &tempPath, const QString &target, const QString &shownPath, bool targetExisted)
{
    try {
        // Keep the permissions a teacher gave the old file; a new file gets the usual ones.
        QFile::setPermissions(tempPath, targetExisted ? QFile::permissions(target)
                                                      : QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ReadGroup | QFile::ReadOther);
        // Flushed after the permissions are set, so both are on disk before the rename.
        flushFile(tempPath, shownPath, targetExisted);
    } catch (...) {
        QFile::remove(tempPath);
        throw;
    }
}

void putTemporaryInPlace(const QString &tempPath, const QString &target, const QString &shownPath,
                         bool targetExisted)
{
    // rename replaces the target in one step; it works only because the temporary is on the same
    // file system.
    if (::rename(native(tempPath).constData(), native(target).constData()) != 0)
        fail(shownPath, errno, targetExisted);
    // Makes the rename itself durable; failures of this folder sync are ignored.
    syncFolder(QFileInfo(target).absolutePath());
    // Also deletes temporaries left by earlier interrupted writes of the same target.
    removeStaleTemporaries(target);
}

void replaceWithTemporary(const QString &tempPath, const QString &target, const QString &shownPath,
                          bool targetExisted)
{
    readyTemporary(tempPath, target, shownPath, targetExisted);
    try {
        putTemporaryInPlace(tempPath, target, shownPath, targetExisted);
    } catch (...) {
        QFile::remove(tempPath);
        throw;
    }
}

bool isTemporaryOf(const QString &tempPath, const QString &target)
{
    const QFileInfo temp(tempPath), info(target);
    const QRegularExpression temporary(QStringLiteral("^\\.") + QRegularExpression::escape(info.fileName()) +
                                       QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    // The name must be a dot, the target's name, a dot, and six letters or digits, for example
    // ".meniu.mnu.a1B2c3", in the target's folder.
    return temp.absolutePath() == info.absolutePath() && temporary.match(temp.fileName()).hasMatch();
}

void removeStaleTemporaries(const QString &target)
{
    QDir dir(QFileInfo(target).absolutePath());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        if (isTemporaryOf(dir.filePath(name), target))
            dir.remove(name);
}

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QString target = resolveWriteTarget(path);
    // Checked on the resolved target, so a link pointing at an existing file counts as existing.
    const bool existed = QFileInfo::exists(target);
    const QString tempPath = createTemporaryBeside(target, path, existed);
    QFile file(tempPath);
    errno = 0;
    // A short write counts as a failure just like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        // errno is saved before close and remove, which can change it.
        const int e = errno ? errno : EIO;
        file.close();
        QFile::remove(tempPath);
        fail(path, e, existed);
    }
    file.close();
    replaceWithTemporary(tempPath, target, path, existed);
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
