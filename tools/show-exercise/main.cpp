// show-exercise: a developer's tool that opens one exercise window on an installation folder.
//   show-exercise INSTALLDIR teorija|paprastas|kilnojami1|kilnojami2|pabraukimas ID
// Prints the counters after the window closes.
#include "Konstant.h"
#include "Messages.h"
#include "MovableForm.h"
#include "Pabrform.h"
#include "PaprTest.h"
#include "Random.h"
#include "Teorform.h"

#include <QDateTime>
#include <QTextStream>

// Exactly three arguments must follow the program name; otherwise usage is printed and the exit
// code is 2, before the installation folder is set.
int main(int argc, char *argv[])
{
    ReportingApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "Naudojimas: show-exercise DIEGIMO_APLANKAS "
                               "teorija|paprastas|kilnojami1|kilnojami2|pabraukimas NUMERIS\n";
        return 2;
    }
    seedProgramRandom(unsigned(QDateTime::currentMSecsSinceEpoch()));
    // A slash is appended only when missing, so both "dir" and "dir/" become "dir/".
    InstallDir = args[1].endsWith(QLatin1Char('/')) ? args[1] : args[1] + QLatin1Char('/');
    BuildPaths();
    // toInt yields 0 for text that is not a number, so a malformed ID is passed on as 0 rather
    // than refused.
    const int id = args[3].toInt();
    int right = 0, total = 0;
    bool shown = false;
    // The theory window takes only the ID, so right and total stay 0 for it; any kind other than
    // the first four names opens the underlining window.
    runReported(nullptr, [&] {
        const QString kind = args[2];
        if (kind == QLatin1String("teorija")) {
            TTeorijosForma window;
            shown = window.Execute(id);
        } else if (kind == QLatin1String("paprastas")) {
            TPaprTestForma window;
            shown = window.RunExercise(id, right, total);
        } else if (kind == QLatin1String("kilnojami1")) {
            TNesiotiForm window;
            shown = window.RunExercise(id, right, total);
        } else if (kind == QLatin1String("kilnojami2")) {
            TNesMazForm window;
            shown = window.RunExercise(id, right, total);
        } else {
            TTestoSuIsbrPabrZodziaisForma window;
            shown = window.Execute(id, right, total);
        }
    });
    // The exit code is 0 whether or not the exercise was found; only the printed word differs.
    QTextStream(stdout) << (shown ? "parodyta" : "nerasta") << ": right=" << right << " total=" << total
                        << '\n';
    return 0;
}
