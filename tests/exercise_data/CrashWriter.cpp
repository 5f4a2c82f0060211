// crash-writer DIR: writes the two versions of the crash-safety files in DIR, turn about, until killed.
#include "CrashWrites.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    for (int i = 0;; ++i)
        CrashWrites::writeVersion(dir, i % 2);
}
