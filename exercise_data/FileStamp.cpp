/*
 * Fills a FileStamp from stat(), which follows symbolic links; each time becomes nanoseconds,
 * seconds × 1000000000 plus the nanosecond part.
 */
#include "FileStamp.h"

#include <QFile>
#include <sys/stat.h>

FileStamp fileStamp(const QString &path)
{
    FileStamp s;
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = qint64(st.st_size);
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}
