// make-large-install: an installation with 3,000 linked menu elements (100 catalogs of 30) in the menu
// file and the menu table, and RECORDS records in each exercise table (none when not given).
//   make-large-install INSTALLDIR [RECORDS]
#include "LargeInstall.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3)
        return 2;
    makeLargeInstall(QString::fromLocal8Bit(argv[1]), argc == 3 ? atoi(argv[2]) : 0);
    return 0;
}
