// edit-exercise: a developer's tool that opens one exercise editor on an installation folder.
//   edit-exercise INSTALLDIR teorija|paprastas|kilnojami|pabraukimas ID
// The editor writes its table file(s) when it is closed. Like Rimvela, the tool holds the installation's
// lock while it works, and refuses to start when another program holds it.
#include "AppError.h"
#include "Help.h"
#include "InstallationLock.h"
#include "Isbrt.h"
#include "Konstant.h"
#include "Meniut.h"
#include "Messages.h"
#include "Nest.h"
#include "Paprt.h"
#include "Pranes.h"
#include "Store.h"

#include <QTextStream>

int main(int argc, char *argv[])
{
    ReportingApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QStringList kinds = {QStringLiteral("teorija"), QStringLiteral("paprastas"),
                               QStringLiteral("kilnojami"), QStringLiteral("pabraukimas")};
    if (args.size() != 4 || !kinds.contains(args[2])) {
        QTextStream(stderr) << "Naudojimas: edit-exercise DIEGIMO_APLANKAS "
                               "teorija|paprastas|kilnojami|pabraukimas NUMERIS\n";
        return 2;
    }
    InstallDir = args[1].endsWith(QLatin1Char('/')) ? args[1] : args[1] + QLatin1Char('/');
    BuildPaths();
    std::unique_ptr<InstallationLock> lock;
    try {
        lock = InstallationLock::take(InstallDir);
        completeStoreGroupWrite(); // a group of tables a crash left half written
    } catch (const AppError &e) {
        QTextStream(stderr) << e.message() << '\n';
        return 1;
    }
    setHelpFilePath(InstallDir + QStringLiteral("Pagalba/pagalba.hlp"));
    TKlausDlg ask;
    const QString kind = args[2], id = args[3];
    const bool done = runReported(nullptr, [&] {
        if (kind == kinds[0]) {
            TTeorijosTForm editor(ask);
            editor.Execute(id);
        } else if (kind == kinds[1]) {
            TPaprTestKur editor(ask);
            editor.Execute(id);
        } else if (kind == kinds[2]) {
            TTestoSuNesiojZodForma editor(ask);
            editor.Execute(id);
        } else {
            TTestoSuIsbrZodzApras editor(ask);
            editor.Execute(id);
        }
    });
    return done ? 0 : 1;
}
