// Tilvora, the player.
#include "Main.h"
#include "Konstant.h"
#include "Messages.h"
#include "PlayerTexts.h"
#include "QtTexts.h"
#include "Random.h"

#include <QDateTime>

int main(int argc, char *argv[])
{
    ReportingApplication app(argc, argv);
    installQtTranslations(app);
    seedProgramRandom(unsigned(QDateTime::currentMSecsSinceEpoch()));
    // InstallDir must be set before BuildPaths, and both before the window is built, because
    // FormCreate and BuildMenu use InstallDir, MenuFile and the other derived paths.
    InstallDir = installDirOf(QCoreApplication::applicationFilePath());
    BuildPaths();
    QApplication::setApplicationName(PlayerTexts::AppTitle);
    TPagrindineForma window;
    window.show();
    return app.exec();
}
