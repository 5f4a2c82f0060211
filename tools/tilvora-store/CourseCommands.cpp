#include "CourseCommands.h"

#include "PlayerPackage.h"

#include "AppError.h"
#include "CourseExchange.h"
#include "InstallationLock.h"
#include "Konstant.h"
#include "MenuFile.h"
#include "Store.h"
#include "Table.h"

#include <QDir>
#include <QTextStream>
#include <array>

namespace {

// An installation's seven tables and its menu tree, read whole; a menu file that cannot be read whole
// is refused, since writing it back would lose its unread lines.
struct LoadedInstallation
{
    std::array<Table, 7> tables;
    std::vector<MenuTreeItem> tree;

    explicit LoadedInstallation(const QString &installDir)
    {
        if (!QDir(installDir).exists())
            throw AppError(QStringLiteral("Nėra diegimo aplanko „%1“.").arg(installDir));
        InstallDir = QDir(installDir).absolutePath() + QLatin1Char('/');
        BuildPaths();
    }
    void read()
    {
        completeStoreGroupWrite(); // a group of tables a crash left half written
        size_t i = 0;
        for (StoreTable t : AllStoreTables)
            loadStoreTable(tables[i++], t);
        QList<int> numbers;
        const QStringList lines = readMenuFileLines(MenuFile, &numbers);
        MenuTreeLoad load = loadMenuTree(lines, numbers);
        if (!load.error.isEmpty())
            throw AppError(QStringLiteral("%1:%2: %3").arg(MenuFile).arg(load.errorLine).arg(load.error));
        tree = std::move(load.items);
    }
    CourseStore store()
    {
        return {tables[0], tables[1], tables[2], tables[3], tables[4], tables[5], tables[6], tree};
    }
};

} // namespace

int exportCommand(const QString &installDir, const QString &menuPath, const QString &outPath)
{
    LoadedInstallation inst(installDir);
    const auto lock = InstallationLock::take(InstallDir); // nobody writes while the package is taken
    inst.read();
    const CourseStore store = inst.store();
    const CourseExport result = takeCourse(store, findMenuPath(inst.tree, menuPath));
    const QStringList notes = writeCoursePackageWithPlayer(outPath, result.package);
    QTextStream out(stdout);
    for (const QString &line : result.missing + notes)
        out << line << '\n';
    out << QStringLiteral("Eksportuota: %1.\n").arg(courseCountsText(countCourse(result.package)));
    return 0;
}

int importCommand(const QString &installDir, const QString &packagePath, const QString &underPath)
{
    const CoursePackage package = readCoursePackage(packagePath); // refused before anything is touched
    LoadedInstallation inst(installDir);
    const auto lock = InstallationLock::take(InstallDir);
    inst.read();
    CourseStore store = inst.store();
    const int parent = underPath.isEmpty() ? -1 : findMenuPath(inst.tree, underPath);
    // The old content, to put back if the menu file cannot follow the tables.
    std::array<std::vector<Record>, 7> before;
    for (size_t i = 0; i < inst.tables.size(); ++i)
        before[i] = inst.tables[i].allRecords();
    const CourseCounts counts = putCourse(store, package, parent);
    std::vector<std::pair<Table *, StoreTable>> group;
    size_t i = 0;
    for (StoreTable t : AllStoreTables)
        group.emplace_back(&inst.tables[i++], t);
    saveStoreTablesTogether(group);
    try {
        writeMenuFile(MenuFile, inst.tree);
    } catch (const AppError &) {
        for (size_t k = 0; k < inst.tables.size(); ++k)
            inst.tables[k].setRecords(before[k]);
        saveStoreTablesTogether(group);
        throw;
    }
    QTextStream(stdout) << QStringLiteral("Importuota: %1.\n").arg(courseCountsText(counts));
    return 0;
}
