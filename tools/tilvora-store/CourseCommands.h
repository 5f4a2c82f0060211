#pragma once

#include <QString>

// tilvora-store export INSTALLDIR "Katalogas/Elementas" OUT.zip
// tilvora-store import INSTALLDIR IN.zip ["Katalogas/Po kuriuo"]
int exportCommand(const QString &installDir, const QString &menuPath, const QString &outPath);
int importCommand(const QString &installDir, const QString &packagePath, const QString &underPath);
