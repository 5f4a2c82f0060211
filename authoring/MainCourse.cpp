// Course packages from the main window: the selected part of the menu exported to a package, a package
// imported under the selected catalog.
#include "Main.h"

#include "AppError.h"
#include "AuthoringTexts.h"
#include "CourseExchange.h"
#include "Messages.h"
#include "PlayerPackage.h"
#include "Pranes.h"

#include <QDir>
#include <QFileDialog>

namespace {

// The place a file dialog opens at: the folder of the last package, else the home folder.
QString packageFolder(const QString &last)
{
    return last.isEmpty() ? QDir::homePath() : QFileInfo(last).absolutePath();
}

} // namespace

void TMainForm::EksportuotiClick()
{
    if (m_outline.isEmpty())
        return;
    const int item = m_outline.selected();
    const QString caption = splitNodeText(m_outline.item(item).text).caption;
    QString file = QFileDialog::getSaveFileName(
        this, AuthoringTexts::ExportTitle, QDir(packageFolder(m_lastPackage)).filePath(caption + ".zip"),
        AuthoringTexts::PackageFilter, nullptr, QFileDialog::DontUseNativeDialog);
    if (file.isEmpty())
        return;
    if (!file.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        file += QStringLiteral(".zip");
    m_lastPackage = file;
    runReported(this, [&] {
        finishTableLoads();
        std::vector<MenuTreeItem> tree = m_outline.menuItems();
        const CourseStore store{MainMeniuLentele,  MainTeorijaTable,  MainTestPabrTable, MainNesiojTable,
                                MainTestLangTable, MainPaprTestKlaus, MainPaprAtsak,     tree};
        const CourseExport result = takeCourse(store, item);
        const QStringList notes = writeCoursePackageWithPlayer(file, result.package);
        showMessage(this,
                    AuthoringTexts::exported(courseCountsText(countCourse(result.package)), result.missing + notes),
                    AuthoringTexts::ExportTitle, MessageIcon::Information);
    });
    afterSelectionMoved(); // taking the course out moved the menu table: back to the selected item
}

void TMainForm::ImportuotiClick()
{
    for (const auto &[which, table] : storeTables())
        if (m_unreadable[size_t(which)]) {
            showMessage(this, AuthoringTexts::exerciseTableUnreadable(storeFileName(which)),
                        AuthoringTexts::ImportTitle, MessageIcon::Warning);
            return;
        }
    const QString file = QFileDialog::getOpenFileName(
        this, AuthoringTexts::ImportTitle, packageFolder(m_lastPackage), AuthoringTexts::PackageFilter,
        nullptr, QFileDialog::DontUseNativeDialog);
    if (file.isEmpty())
        return;
    m_lastPackage = file;
    CoursePackage package;
    if (!runReported(this, [&] { package = readCoursePackage(file); }))
        return;
    // Under the selected catalog; an element or nothing selected: at the top level.
    int parent = -1;
    if (!m_outline.isEmpty()) {
        const int selected = m_outline.selected();
        if (m_outline.hasChildren(selected) || splitNodeText(m_outline.item(selected).text).idPart.isEmpty())
            parent = selected;
    }
    const QString where = parent >= 0 ? splitNodeText(m_outline.item(parent).text).caption : QString();
    if (!confirmed(AuthoringTexts::askImport(where, courseCountsText(countCourse(package))),
                   AuthoringTexts::ImportTitle))
        return;
    finishTableLoads();
    const int first = parent >= 0 ? m_outline.subtreeEnd(parent) : m_outline.count(); // where it will start
    const std::vector<MenuTreeItem> treeBefore = m_outline.menuItems();
    std::vector<std::vector<Record>> before;
    std::vector<std::pair<Table *, StoreTable>> group;
    for (const auto &[which, table] : storeTables()) {
        before.push_back(table->allRecords());
        group.emplace_back(table, which);
    }
    const auto putBack = [&] { // the tables and the tree as they were, in the window and on disk
        size_t k = 0;
        for (const auto &[which, table] : storeTables())
            table->setRecords(before[k++]);
        saveStoreTablesTogether(group);
        m_outline.setItems(treeBefore);
    };
    CourseCounts counts;
    bool written = false;
    const bool done = runReported(this, [&] {
        std::vector<MenuTreeItem> tree = treeBefore;
        const CourseStore store{MainMeniuLentele,  MainTeorijaTable,  MainTestPabrTable, MainNesiojTable,
                                MainTestLangTable, MainPaprTestKlaus, MainPaprAtsak,     tree};
        counts = putCourse(store, package, parent); // the tables change only when all of it fits
        try {
            saveStoreTablesTogether(group);
            m_outline.setItems(tree);
            written = writeMenuFileChecked();
        } catch (const AppError &) {
            putBack();
            throw;
        }
        if (!written) // the teacher would not have the menu file replaced
            putBack();
    });
    showOutline();
    if (!done || !written) {
        afterSelectionMoved();
        return;
    }
    // The new part's first item, shown (every item above it unfolded) and selected.
    m_outline.select(first);
    for (int i = first - 1, level = m_outline.item(first).level; i >= 0 && level > 1; --i)
        if (m_outline.item(i).level < level) {
            m_outline.setExpanded(i, true);
            level = m_outline.item(i).level;
        }
    showOutline();
    afterSelectionMoved();
    showMessage(this, AuthoringTexts::imported(courseCountsText(counts)), AuthoringTexts::ImportTitle,
                MessageIcon::Information);
}
