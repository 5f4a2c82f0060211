#pragma once

#include <QString>
#include <QStringList>

// Checks an installation folder: every store table loads with the store's fields, every menu file line
// parses by the player's rules, every linked menu element has a menu record, and every exercise list line
// names one of the four kinds and an existing exercise. One line per problem, naming the file, the line
// and the Id; an empty list means the installation is sound.
QStringList checkInstallation(const QString &installDir);
