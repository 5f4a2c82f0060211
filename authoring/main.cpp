// Rimvela, the authoring program.
#include "Main.h"
#include "AuthoringTexts.h"
#include "Konstant.h"
#include "Messages.h"
#include "QtTexts.h"

#include <QScreen>

int main(int argc, char *argv[])
{
    ReportingApplication app(argc, argv);
    installQtTranslations(app);
    InstallDir = installDirOf(QCoreApplication::applicationFilePath());
    BuildPaths();
    QApplication::setApplicationName(AuthoringTexts::AppTitle);
    TMainForm window; // loads the tables and the menu file; the question dialog comes with it
    if (window.startRefused() || !window.FormShow())
        return 0; // the window, never shown, writes what it must as it goes
    if (QScreen *s = window.screen())
        window.move(s->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
