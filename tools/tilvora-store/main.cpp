// tilvora-store: the store tool for maintainers and tests.
//   tilvora-store dump FILE.cds             prints the table as JSON
//   tilvora-store load FILE.json FILE.cds   writes a table file from JSON (atomically)
//   tilvora-store check INSTALLDIR          lists the problems of an installation; exit 1 when there are any
//   tilvora-store menu TREE.txt meniu.mnu   writes a menu file from a readable UTF-8 outline (TAB-indented)
//   tilvora-store text FILE.txt FILE        writes a UTF-8 text file as Windows-1257 with CR LF (help files)
//   tilvora-store password INSTALLDIR       sets the authoring program's password (its hash in TILVORA.INI)
//   tilvora-store export INSTALLDIR "Katalogas/Elementas" OUT.zip   a part of the menu as a course package
//   tilvora-store import INSTALLDIR IN.zip ["Katalogas"]             adds a course package's part of the menu
// The commands that write an installation's files (load, menu, password, import; export too, so that it
// reads the files whole) hold its lock while they work, as
// Rimvela does, and refuse when another program holds it.

#include "AppError.h"
#include "CourseCommands.h"
#include "DataMessages.h"
#include "Encoding.h"
#include "InstallationCheck.h"
#include "InstallationLock.h"
#include "Konstant.h"
#include "MenuFile.h"
#include "PasswordCommand.h"
#include "Table.h"
#include "TableJson.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace StoreToolTexts {
inline QString outlineLine(const QString &path, int line, const QString &what)
{
    return QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(what);
}
} // namespace StoreToolTexts

namespace {

int usage()
{
    QTextStream(stderr) << "Naudojimas:\n"
                           "  tilvora-store dump FAILAS.cds\n"
                           "  tilvora-store load FAILAS.json FAILAS.cds\n"
                           "  tilvora-store check DIEGIMO_APLANKAS\n"
                           "  tilvora-store menu MEDIS.txt meniu.mnu\n"
                           "  tilvora-store text TEKSTAS.txt FAILAS\n"
                           "  tilvora-store password DIEGIMO_APLANKAS\n"
                           "  tilvora-store export DIEGIMO_APLANKAS \"Katalogas/Elementas\" PAKETAS.zip\n"
                           "  tilvora-store import DIEGIMO_APLANKAS PAKETAS.zip [\"Katalogas\"]\n";
    return 2;
}

int dump(const QString &path)
{
    Table table(path);
    table.load(path);
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    out.write(tableToJson(table));
    return 0;
}

QByteArray readBytes(const QString &path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        throw AppError(DataMessages::cannotOpen(path));
    return in.readAll();
}

// A writer must not replace the file it reads from.
void requireOtherFile(const QString &input, const QString &output)
{
    if (sameExistingFile(input, output))
        throw AppError(DataMessages::sameFileAsInput(output));
}

int load(const QString &jsonPath, const QString &tablePath)
{
    requireOtherFile(jsonPath, tablePath);
    const auto lock = InstallationLock::take(installationFolderOf(tablePath));
    Table table(tablePath);
    tableFromJson(readBytes(jsonPath), table);
    table.save(tablePath);
    return 0;
}

int menu(const QString &treePath, const QString &menuPath)
{
    requireOtherFile(treePath, menuPath);
    const auto lock = InstallationLock::take(installationFolderOf(menuPath));
    // Blank lines of the outline are skipped, but messages name the outline's own line numbers.
    QStringList lines;
    QList<int> numbers;
    const QList<QByteArray> raws = splitFileLines(readBytes(treePath));
    for (int n = 0; n < raws.size(); ++n) {
        const QString line = QString::fromUtf8(raws[n]);
        if (!line.trimmed().isEmpty()) {
            lines << line;
            numbers << n + 1;
        }
    }
    const MenuTreeLoad tree = loadMenuTree(lines, numbers);
    if (!tree.error.isEmpty())
        throw AppError(StoreToolTexts::outlineLine(treePath, tree.errorLine, tree.error));
    writeMenuFile(menuPath, tree.items);
    return 0;
}

int text(const QString &textPath, const QString &outPath)
{
    requireOtherFile(textPath, outPath);
    QString content = QString::fromUtf8(readBytes(textPath));
    content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    content.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    writeFileAtomically(outPath, encodeWindows1257(content));
    return 0;
}

int check(const QString &dir)
{
    const QStringList problems = checkInstallation(dir);
    QTextStream out(stdout);
    for (const QString &p : problems)
        out << p << '\n';
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.size() == 2 && args[0] == QLatin1String("dump"))
            return dump(args[1]);
        if (args.size() == 3 && args[0] == QLatin1String("load"))
            return load(args[1], args[2]);
        if (args.size() == 2 && args[0] == QLatin1String("check"))
            return check(args[1]);
        if (args.size() == 3 && args[0] == QLatin1String("menu"))
            return menu(args[1], args[2]);
        if (args.size() == 3 && args[0] == QLatin1String("text"))
            return text(args[1], args[2]);
        if (args.size() == 2 && args[0] == QLatin1String("password"))
            return passwordCommand(args[1]);
        if (args.size() == 4 && args[0] == QLatin1String("export"))
            return exportCommand(args[1], args[2], args[3]);
        if ((args.size() == 3 || args.size() == 4) && args[0] == QLatin1String("import"))
            return importCommand(args[1], args[2], args.value(3));
        return usage();
    } catch (const AppError &e) {
        QTextStream(stderr) << e.message() << '\n';
        return 1;
    }
}
