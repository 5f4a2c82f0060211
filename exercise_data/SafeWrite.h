#pragma once

#include <QByteArray>
#include <QString>

// Every file the programs and tools write is replaced whole: the new content goes to a hidden temporary
// file in the same folder (".NAME.XXXXXX"), which is flushed to disk and renamed over the old file, and
// the folder is flushed. A reader therefore sees the old file or the new one, never half of one.
//
// A symbolic link is followed: the file it names is replaced and the link stays. A target that exists and
// is not a regular file (a folder, a device, a pipe) is refused, and so is a file without any write
// permission (made read-only on purpose). After a successful write, temporary files
// that interrupted earlier writes of the same file left behind are removed.

// Replaces a file with the given bytes. Throws AppError naming the file when that fails; the old file is
// then left as it was and no temporary file remains.
void writeFileAtomically(const QString &path, const QByteArray &bytes);

// The file a write of `path` replaces: `path` itself, or the file a symbolic link (or a chain of them)
// names. Throws AppError when it exists and is not a regular file.
QString resolveWriteTarget(const QString &path);

// True when both paths name the same existing file (through links too).
bool sameExistingFile(const QString &a, const QString &b);

// A new, empty temporary file beside the target, for a writer that fills it itself; returns its path.
// Throws AppError naming `shownPath` when it cannot be made.
QString createTemporaryBeside(const QString &target, const QString &shownPath, bool targetExisted);

// Puts a finished temporary file in place of the target: flushes it, gives it the old file's permissions
// (a new file: read and write for the owner, read for the others), renames it over the target, flushes the
// folder and removes stale temporaries of the target. On failure the temporary file is removed and
// AppError names `shownPath`.
void replaceWithTemporary(const QString &tempPath, const QString &target, const QString &shownPath,
                          bool targetExisted);

// The two halves of replaceWithTemporary, for writers that replace several files as one: the temporary
// file made ready (permissions, flushed to disk; removed when that fails), then renamed over the target
// (a temporary that cannot be renamed stays, for the caller to remove or to rename later).
void readyTemporary(const QString &tempPath, const QString &target, const QString &shownPath, bool targetExisted);
void putTemporaryInPlace(const QString &tempPath, const QString &target, const QString &shownPath,
                         bool targetExisted);

// True when `tempPath` has the form of a temporary file of `target`: beside it, named ".NAME.XXXXXX".
bool isTemporaryOf(const QString &tempPath, const QString &target);

// Removes the temporary files that interrupted writes of the target left in its folder.
void removeStaleTemporaries(const QString &target);

// Flushes a folder's entry list to disk, so that a rename in it survives a crash.
void syncFolder(const QString &folder);

// Whether nothing is there to read: no such file, or a link to a file not created yet (an installation's
// settings file may be a link into a data folder, written for the first time later).
bool fileIsAbsent(const QString &path);

// Before a file is opened for reading: throws AppError naming it when it exists and is not a regular
// file (through links), so that no reader waits forever on a named pipe or reads a device.
void requireRegularFileToRead(const QString &path);

// A system error (errno) in Lithuanian words, with the system's own text in brackets.
QString systemErrorText(int errnum);
// True for the errors of a full disk (no space, quota reached).
bool isFullDisk(int errnum);
