// The life of the main window: the start-up checks, the seven tables, the password gate, the menu file,
// and what is written when the window closes.
#include "Main.h"

#include "AppError.h"
#include "AuthoringTexts.h"
#include "Help.h"
#include "InstallationLock.h"
#include "Konstant.h"
#include "Messages.h"
#include "Password.h"
#include "Pasw.h"
#include "Pranes.h"
#include "SafeWrite.h"
#include "Settings.h"
#include "TableFile.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <future>

namespace {

QString folderName(const QString &path)
{
    QString p = QDir::toNativeSeparators(path);
    if (p.size() > 1 && p.endsWith(QDir::separator()))
        p.chop(1);
    return p;
}

// Fills a store table with what was read from its file, checking the store's fields as loading does.
void fillStoreTable(Table &table, StoreTable which, TableFileContent content)
{
    table.close();
    table.setDefinition(content.definition);
    table.setRecords(std::move(content.records));
    const QString problem = storeDefinitionProblem(table, which, storeFilePath(which));
    if (!problem.isEmpty()) {
        table.close();
        throw AppError(problem);
    }
}

} // namespace

std::vector<std::pair<StoreTable, Table *>> TMainForm::storeTables()
{
    return {
        {StoreTable::Menu, &MainMeniuLentele},           {StoreTable::Theory, &MainTeorijaTable},
        {StoreTable::Underline, &MainTestPabrTable},     {StoreTable::Movable, &MainNesiojTable},
        {StoreTable::SimpleWindows, &MainTestLangTable}, {StoreTable::SimpleQuestions, &MainPaprTestKlaus},
        {StoreTable::SimpleAnswers, &MainPaprAtsak}};
}

void TMainForm::startTableReads()
{
    // One thread reads the existing table files, in table order, into plain records while the window is
    // built and the password is asked; the tables are filled from them here, in this thread: the menu
    // table at start-up (loadTables), the exercise tables once the password has been checked
    // (finishTableLoads). The reader touches nothing but the files and its own results.
    std::vector<std::pair<QString, std::promise<TableFileContent>>> reads;
    for (auto [which, table] : storeTables()) {
        const QString path = storeFilePath(which);
        m_readStamps[size_t(which)] = fileStamp(path); // before the read: a change during it shows later
        if (!QFileInfo::exists(path)) {
            m_reads.emplace_back(); // missing: no read
            continue;
        }
        reads.emplace_back(path, std::promise<TableFileContent>());
        m_reads.push_back(reads.back().second.get_future());
    }
    m_reader = std::jthread([reads = std::move(reads)]() mutable {
        for (auto &[path, promise] : reads) {
            try {
                promise.set_value(readTableFile(path));
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        }
    });
}

bool TMainForm::confirmed(const QString &message, const QString &title)
{
    return KlausDlg->Ask(message, title) == QDialog::Accepted;
}

QString TMainForm::lockInstallation()
{
    m_lock = std::make_unique<InstallationLock>(InstallDir);
    if (!m_lock->isTaken()) {
        const QString problem =
            m_lock->result() == InstallationLock::Result::HeldByOther
                ? AuthoringTexts::otherInstanceRunning(folderName(InstallDir), m_lock->holder())
                : AuthoringTexts::folderNotWritable(
                      folderName(InstallDir),
                      m_lock->systemError() ? systemErrorText(m_lock->systemError()) : QString(),
                      isFullDisk(m_lock->systemError()));
        m_lock.reset();
        return problem;
    }
    const QFileInfo data(findPath(InstallDir + QStringLiteral("Data")));
    if (data.exists() && (!data.isDir() || !data.isWritable())) {
        m_lock.reset();
        return AuthoringTexts::folderNotWritable(folderName(data.filePath()));
    }
    return {};
}

void TMainForm::FormCreate()
{
    setHelpFilePath(InstallDir + QStringLiteral("Pagalba/pagalba.hlp"));
    if (!claimInstallation()) {
        m_reads.clear(); // the results are not used
        m_startRefused = true;
        m_menuSave = false;
        return;
    }
    if (!m_startProblem.isEmpty())
        reportError(this, m_startProblem);
    loadTables();
    if (m_startRefused) {
        m_menuSave = false;
        return;
    }
    m_menuSave = true;
    loadMenuFileAtStart();
    MeniuOutlineClick(); // fills the element fields and positions the menu table
    UpdateTreeButtons();
}

// One Rimvela per installation folder, and a folder it can write in: both were settled before anything
// was read (lockInstallation), so that a refused start reads and writes nothing.
bool TMainForm::claimInstallation()
{
    if (m_lockProblem.isEmpty())
        return true;
    showMessage(this, m_lockProblem, AuthoringTexts::AppTitle, MessageIcon::Error);
    return false;
}

bool TMainForm::fillFromRead(StoreTable which, Table &table, QStringList &errors)
{
    if (size_t(which) >= m_reads.size())
        return false;
    std::future<TableFileContent> &read = m_reads[size_t(which)];
    if (!read.valid())
        return false;
    try {
        fillStoreTable(table, which, read.get());
        table.setFileOrigin(storeFilePath(which), m_readStamps[size_t(which)]);
    } catch (const AppError &e) {
        // Writing an empty or partial table over this file would destroy what a repair could still save.
        m_unreadable[size_t(which)] = true;
        errors << e.message() + QLatin1Char('\n') + AuthoringTexts::tableNotWritten(storeFileName(which));
    }
    return true;
}

void TMainForm::finishTableLoads()
{
    QStringList errors;
    for (auto [which, table] : storeTables())
        fillFromRead(which, *table, errors);
    if (!errors.isEmpty())
        reportError(this, errors.join(QStringLiteral("\n\n")));
}

void TMainForm::loadTables()
{
    QStringList missing, errors;
    std::vector<std::pair<StoreTable, Table *>> toCreate;
    for (auto [which, table] : storeTables()) {
        if (!m_reads[size_t(which)].valid()) {
            missing << storeFileName(which);
            toCreate.emplace_back(which, table);
        }
    }
    fillFromRead(StoreTable::Menu, MainMeniuLentele, errors); // the tree needs it now
    if (!errors.isEmpty())
        reportError(this, errors.join(QStringLiteral("\n\n")));
    if (missing.isEmpty())
        return;
    if (!confirmed(AuthoringTexts::missingTables(missing.join(QLatin1Char('\n'))),
                   AuthoringTexts::MissingTablesTitle)) {
        m_startRefused = true;
        return;
    }
    runReported(this, [&] {
        QDir().mkpath(InstallDir + QStringLiteral("Data"));
        for (auto [which, table] : toCreate) {
            openEmptyStoreTable(*table, which);
            saveStoreTable(*table, which);
        }
    });
}

void TMainForm::loadMenuFileAtStart()
{
    if (!QFileInfo::exists(findPath(MenuFile))) {
        showMessage(this, AuthoringTexts::menuFileMissing(folderName(MenuFile)), AuthoringTexts::AppTitle);
        m_outline.setItems({});
        showOutline();
        return;
    }
    // A menu file there but unreadable leaves the tree empty; it is not written over unless the teacher,
    // told what would be lost, says so (writeMenuFileChecked).
    m_menuFileUnread = !readMenuFile();
}

bool TMainForm::readMenuFile()
{
    QStringList lines;
    QList<int> numbers; // the file's own line numbers: messages name them, blank lines counted
    try {
        lines = readMenuFileLines(findPath(MenuFile), &numbers);
    } catch (const AppError &e) {
        reportError(this, e.message());
        return false;
    }
    const MenuTreeLoad load = loadMenuTree(lines, numbers);
    m_outline.setItems(load.items);
    m_menuFileUnread = false;
    m_fieldsItem = -1; // the fields show no item of the new tree yet
    showOutline();
    m_unreadMenuLines = load.error.isEmpty() ? 0 : int(lines.size() - numbers.indexOf(load.errorLine));
    if (!load.error.isEmpty())
        reportError(this, AuthoringTexts::menuFilePartlyRead(load.error, m_unreadMenuLines));
    return true;
}

bool TMainForm::writeMenuFileChecked()
{
    if (m_menuFileUnread &&
        KlausDlg->Ask(AuthoringTexts::unreadMenuFileWouldBeReplaced(folderName(findPath(MenuFile))),
                      AuthoringTexts::Attention, TKlausDlg::DefaultButton::No) != QDialog::Accepted)
        return false;
    if (m_unreadMenuLines > 0 &&
        !confirmed(AuthoringTexts::unreadMenuLinesWouldBeLost(m_unreadMenuLines), AuthoringTexts::Attention))
        return false;
    writeMenuFile(findPath(MenuFile), m_outline.menuItems());
    m_unreadMenuLines = 0;
    m_menuFileUnread = false;
    return true;
}

bool TMainForm::FormShow()
{
    if (m_startRefused)
        return false;
    // A password that cannot be checked is said so, and the program ends without asking for it: it is
    // not the teacher's typing that is wrong.
    QString stored, problem;
    try {
        stored = storedPassword(Settings(findPath(SettingsFile)));
        problem = storedPasswordProblem(stored, findPath(SettingsFile));
    } catch (const AppError &e) {
        problem = e.message();
    }
    if (!problem.isEmpty()) {
        stored.fill(QChar(0));
        finishTableLoads();
        reportError(this, AuthoringTexts::passwordCannotBeChecked(problem));
        m_menuSave = false;
        m_passwordRefused = true;
        close();
        return false;
    }
    TPasswordDlg dialog(this);
    if (QScreen *s = dialog.screen())
        dialog.move(s->availableGeometry().center() - dialog.rect().center());
    const bool left = dialog.exec() != QDialog::Accepted; // Esc or the close box
    QString entered = dialog.takePassword();
    const bool accepted = !left && passwordMatches(stored, entered);
    entered.fill(QChar(0));
    stored.fill(QChar(0));
    finishTableLoads();
    if (accepted)
        return true;
    // Leaving the dialog ends the program as a wrong password does, without the message.
    if (!left)
        showMessage(this, AuthoringTexts::WrongPassword, AuthoringTexts::Warning, MessageIcon::Error);
    m_menuSave = false;
    m_passwordRefused = true;
    close();
    return false;
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

bool TMainForm::FormCloseQuery()
{
    if (!m_menuSave)
        return true;
    resolvePendingRename();
    const int answer = KlausDlg->Ask(AuthoringTexts::AskSaveMenuOnClose, AuthoringTexts::Attention);
    if (answer == TKlausDlg::Dismissed)
        return false; // Esc or the close box: the teacher stays; only "Ne" throws the tree's changes away
    if (answer != QDialog::Accepted)
        return true;
    // When the menu file cannot be written, or the teacher declines writing over lines that were not
    // read, the window stays open: closing would lose the tree.
    bool written = false;
    return runReported(this, [&] { written = writeMenuFileChecked(); }) && written;
}

void TMainForm::FormDestroy()
{
    if (!m_startRefused)
        finishTableLoads();
    if (!m_startRefused && !m_passwordRefused)
        runReported(nullptr, [this] { SaveAllTables(); });
    for (auto [which, table] : storeTables())
        table->close();
    m_lock.reset();
}

void TMainForm::SaveAllTables()
{
    finishTableLoads();
    QStringList errors;
    for (auto [which, table] : storeTables()) {
        // Only a table changed here since it was read or written: a table file another tool changed
        // meanwhile keeps that change.
        if (m_unreadable[size_t(which)] || !table->isOpen() || !table->changedSinceFile())
            continue;
        try {
            saveStoreTable(*table, which);
        } catch (const AppError &e) {
            errors << e.message();
        }
    }
    if (!errors.isEmpty())
        throw AppError(errors.join(QLatin1Char('\n')));
}

void TMainForm::saveMenuTable()
{
    if (!m_unreadable[size_t(StoreTable::Menu)])
        saveStoreTable(MainMeniuLentele, StoreTable::Menu);
}

void TMainForm::SpeedButton1Click()
{
    if (!confirmed(AuthoringTexts::AskReadMenu, AuthoringTexts::Attention))
        return;
    if (readMenuFile())
        afterSelectionMoved();
}

void TMainForm::SpeedButton2Click()
{
    resolvePendingRename();
    runReported(this, [this] { SaveAllTables(); }); // whatever the answer to come
    if (!confirmed(AuthoringTexts::AskWriteMenu, AuthoringTexts::Attention))
        return;
    bool written = false;
    runReported(this, [&] { written = writeMenuFileChecked(); });
    if (written)
        ShowHint(AuthoringTexts::menuWritten(folderName(findPath(MenuFile))));
}
