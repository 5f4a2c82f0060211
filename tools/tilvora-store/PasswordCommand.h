#pragma once

#include <QString>

// tilvora-store password INSTALLDIR: sets the authoring program's start-up password of an installation by
// writing its hash into the settings file. The new password is read twice without echo from a terminal,
// or once (one line) from standard input otherwise. Throws AppError with the reason when it cannot.
int passwordCommand(const QString &installDir);
