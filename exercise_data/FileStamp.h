#pragma once

#include <QString>
#include <sys/types.h>

// What identifies one version of a file on disk: which file it is (device and inode; every whole-file
// replacement makes a new one), its size and its modification and status-change times. A program that
// read a file and later finds another stamp knows that something else wrote it in between.
struct FileStamp
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0, changedNs = 0;

    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file a path names (through symbolic links); `exists` is false when there is none.
FileStamp fileStamp(const QString &path);
