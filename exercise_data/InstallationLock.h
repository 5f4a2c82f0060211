#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// The lock of an installation folder: the file ".rimvela.lock" in it. Every program that writes an
// installation holds it while it writes (Rimvela for its whole session, a tool for one command), so that
// no two of them write the same files at once. A holder that crashed is recognised by its process and
// its lock taken over.
class InstallationLock
{
public:
    enum class Result
    {
        Taken,
        HeldByOther, // holder() says who
        CannotCreate // the folder cannot be written
    };

    explicit InstallationLock(const QString &installDir);
    Result result() const { return m_result; }
    bool isTaken() const { return m_result == Result::Taken; }
    // The program holding the lock in words: "Rimvela (procesas 1234, kompiuteris mokykla)".
    QString holder() const { return m_holder; }
    // Why the lock could not be made (CannotCreate): the system's error (errno), 0 when unknown.
    int systemError() const { return m_errno; }

    // The lock, or AppError saying who holds it or why it cannot be taken.
    static std::unique_ptr<InstallationLock> take(const QString &installDir);

private:
    std::unique_ptr<QLockFile> m_lock;
    Result m_result = Result::CannotCreate;
    QString m_holder;
    int m_errno = 0;
};

// The installation folder that a file of it belongs to: the folder above "Data" for a table file in a
// "Data" folder, else the file's own folder (the menu file, the settings file).
QString installationFolderOf(const QString &filePath);

// Where a writer keeps its own files (the lock, the journal of a group write): the installation's Data/
// folder, beside the tables it guards, or the installation folder when it has no Data/. An installation
// whose data lives apart from its programs (Data/ a link to a folder teachers may write) needs nothing
// written beside the programs.
QString writerFolder(const QString &installDir);
