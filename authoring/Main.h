#pragma once

#include "ExerciseEditors.h"
#include "InstallationLock.h"
#include "MenuOutline.h"
#include "Store.h"
#include "Table.h"
#include "TableFile.h"

#include <QDateTime>
#include <QWidget>
#include <array>
#include <future>
#include <memory>
#include <thread>
#include <vector>

class QAction;
class QGroupBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TKlausDlg;

// The authoring program's main window: the toolbar, the menu tree with the fields of the selected
// element, the group of the element's exercises, and the status line that shows the hint under the
// pointer. It keeps the seven store tables from start to exit.
//
// The window is split by concern: Main.cpp builds it (regions, toolbar, hints, pop-up menu, help, About,
// exit); MainStore.cpp runs its life (start-up checks, tables, password, menu file, closing);
// MainTree.cpp edits the menu tree; MainExercises.cpp holds the exercise group.
class TMainForm : public QWidget
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr); // builds the window, then FormCreate
    ~TMainForm() override;                         // FormDestroy

    // True when the start-up ended the program before the password: another Rimvela works on the
    // folder, the folder cannot be written, or the teacher chose not to create missing table files.
    // Nothing is then written at exit.
    bool startRefused() const { return m_startRefused; }

    // The password gate, before the window appears. Returns false when the password was refused: the
    // message has been shown, the menu-save flag cleared, and the program is to end.
    bool FormShow();

    // Writes all seven tables to their files (a table that could not be read at start is left alone).
    // Throws AppError naming every file that could not be written.
    void SaveAllTables();

    // Toolbar and pop-up menu
    void Baigtidarb1Click();
    void Pagalba1Click();
    void SpeedButton9Click();
    void Apie1Click();
    void ShowHint(const QString &hint);

    // The menu tree
    void MeniuOutlineClick();
    void UpdateTreeButtons();
    void NaujasElementasBtnClick();
    void NaujasKatalogasBtnClick();
    void BitBtn3Click();
    void IVirsuButtonClick();
    void IApaciaButtonClick();
    void TrintiButtonClick();
    void SpeedButton3Click(); // expand the selected item
    void SpeedButton4Click(); // collapse the selected item and everything below it
    void SpeedButton5Click(); // expand every item
    void SpeedButton6Click(); // collapse every item
    void SpeedButton1Click(); // read the menu file
    void SpeedButton2Click(); // write the menu file
    void Meniuelementopaieka1Click();
    // Course packages: the selected item with everything under it to a .zip file; a package's part of the
    // menu added under the selected catalog (at the top level when an element or nothing is selected),
    // its tables and the menu file written, all or nothing.
    void EksportuotiClick();
    void ImportuotiClick();

    // The exercise list of the selected element
    void MeniuDSDataChange(); // rebuilds the grid from the menu record the menu table stands on
    void TestaiStrGridClick();
    void NaujasClick();
    // NaujasClick once the kind has been chosen: the new exercise's records, its list line, the files,
    // the new row selected and its editor opened. Either everything is created or nothing changes.
    // With a source Id: a copy of that exercise under the new Id, its line put after line `afterLine`.
    void createNewExercise(ExerciseKind kind, int source = 0, int afterLine = -1);
    void KopijuotiClick();
    void moveExercise(int step); // the selected line up (-1) or down (1); the menu table is written
    void KoreguotiBtnClick();
    void TrintiBtnClick();
    void TestuotiBtnClick();
    // Where editors are opened (tests put a double here).
    void setExerciseEditors(std::unique_ptr<ExerciseEditors> editors) { m_editors = std::move(editors); }

    const MenuOutline &outline() const { return m_outline; }
    bool menuSaveFlag() const { return m_menuSave; }
    QString statusText() const;
    TKlausDlg *questionDialog() const { return KlausDlg; }

    // The store tables, in the order of every load and save.
    Table MainMeniuLentele{QStringLiteral("Meniu")};
    Table MainTeorijaTable{QStringLiteral("Teorija")};
    Table MainTestPabrTable{QStringLiteral("TestPabr")};
    Table MainNesiojTable{QStringLiteral("Nesioj")};
    Table MainTestLangTable{QStringLiteral("TestLang")};
    Table MainPaprTestKlaus{QStringLiteral("PaprTest")};
    Table MainPaprAtsak{QStringLiteral("PaprAtsa")};

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Main.cpp
    void createToolbar(QWidget *bar);
    QWidget *createMenuGroup();
    QWidget *createElementGroup();
    void createPopupMenu();
    QToolButton *toolButton(QWidget *bar, const char *name, const char *picture, const QString &hint);

    // MainExercises.cpp
    QWidget *createExerciseGroup();
    std::vector<std::pair<StoreTable, Table *>> kindTables(ExerciseKind kind);
    int selectedListLine() const; // the selected grid row's line of the list (0-based), or -1
    void selectListLine(int line);
    void updateExerciseButtons();
    // The Ids that the exercise lists (and, for simple exercises, stray question and answer rows) already
    // name for the kind: a new exercise never takes one.
    IdSet namedExerciseIds(ExerciseKind kind);
    void appendExerciseRecords(ExerciseKind kind);
    void writeNewExercise(ExerciseKind kind, const QString &line, int source, int afterLine);
    void copyExerciseRecords(ExerciseKind kind, int source, int id);
    QString listTitle(const QString &kindName, const QString &number); // the grid's third column
    void reloadKindTables(ExerciseKind kind);
    QString emptyExerciseContent(ExerciseKind kind, const Table &table, int id);

    // The element's own fields: shown from its menu record (empty and off for a catalog), and written to
    // the record and its file as soon as the teacher changes one.
    void showElementFields(bool element);
    void storeElementField(const QString &field, const QVariant &value);
    // Sets a field of the menu record the table stands on and writes the menu table at once. When either
    // fails, the error is shown, the record keeps its value, and the result is false.
    bool writeMenuField(const QString &field, const QVariant &value);
    bool m_elementFieldsOn = false;

    // MainStore.cpp
    void startTableReads();
    void FormCreate();
    // Takes the installation lock and checks that "Data" can be written; the message when not.
    QString lockInstallation();
    bool claimInstallation();
    void loadTables();
    bool fillFromRead(StoreTable which, Table &table, QStringList &errors);
    void finishTableLoads();
    void loadMenuFileAtStart();
    bool FormCloseQuery();
    void FormDestroy();
    std::vector<std::pair<StoreTable, Table *>> storeTables();
    void saveMenuTable();
    // Reads the menu file into the tree; false when the file could not be opened (the tree is unchanged).
    bool readMenuFile();
    // Writes the tree into the menu file after the lost-lines check; false when nothing was written.
    bool writeMenuFileChecked();
    bool confirmed(const QString &message, const QString &title);

    // MainTree.cpp
    void showOutline();
    void showSelection();
    void showExpansion();
    void treeCurrentChanged(QTreeWidgetItem *current);
    void treeItemClicked(QTreeWidgetItem *item);
    void createMenuElement(bool firstOfCatalog, int catalog);
    void tellLowestFreeId(int id, const Table &table, const IdSet &named);
    void afterSelectionMoved();
    QString typedCaption() const;
    // Refuses (AppError) a caption the menu file cannot hold or would read back as something else, and
    // an empty one.
    void checkCaption(const QString &caption, bool element) const;
    // A caption typed into the field but not applied to the item the fields show: the teacher is asked
    // whether to apply it before the fields show another item or the menu is written.
    void resolvePendingRename();
    // Gives an item a new caption after checkCaption; an element keeps its number. Throws AppError.
    void renameItem(int index, const QString &caption);
    void followTreeSelection(); // the fields, buttons and list follow the tree's current item
    void findNextClick();
    void findNext(int after); // selects the next item holding m_searchText, or says "Nerasta"
    bool eventFilter(QObject *watched, QEvent *event) override;

    TKlausDlg *KlausDlg;
    QTreeWidget *MeniuOutline;
    QLineEdit *Edit1;
    QLineEdit *HintEdit;                    // the element's Hint
    QCheckBox *MatomasBox, *PasiekiamasBox; // and its two flags
    QLineEdit *IdNm;
    QPushButton *BitBtn3, *NaujasElementasBtn, *NaujasKatalogasBtn;
    QToolButton *SpeedButton1, *SpeedButton2, *IVirsuButton, *IApaciaButton, *TrintiButton;
    QToolButton *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
    QToolButton *SpeedButton10, *SpeedButton9, *SpeedButton8, *SearchButton, *ExportButton, *ImportButton;
    QGroupBox *MenuGroup, *ElementGroup;
    QWidget *ExerciseGroup;
    QTableWidget *TestaiStrGrid;
    QPushButton *Naujas, *KoreguotiBtn, *TrintiBtn, *TestuotiBtn, *KopijuotiBtn;
    QToolButton *ExerciseUpBtn, *ExerciseDownBtn;
    std::unique_ptr<ExerciseEditors> m_editors;
    int m_gridElement = -1; // the menu element whose list the grid shows
    QLabel *StatusLine;
    QMenu *PopupMenu1;
    QAction *Pagalba1, *Meniuelementopaieka1;

    MenuOutline m_outline;
    std::vector<QTreeWidgetItem *> m_viewItems; // the tree control's item of each outline item
    bool m_showingOutline = false;
    int m_fieldsItem = -1; // the outline item whose caption and number the element fields show
    bool m_followingTree = false;
    QString m_typedCaption; // the caption field's last text that the menu file can hold
    QString m_lastPackage;  // the course package last exported or imported (the file dialogs start there)
    QString m_searchText;   // what the last search looked for (F3 looks again)

    bool m_menuSave = true;
    bool m_startRefused = false;
    std::unique_ptr<InstallationLock> m_lock;
    QString m_lockProblem;  // why the installation could not be taken, or empty
    QString m_startProblem; // an interrupted group write that could not be finished, or empty
    std::vector<std::future<TableFileContent>> m_reads; // by StoreTable: the files being read at start
    std::jthread m_reader;                              // reads them
    std::array<bool, 7> m_unreadable{};                 // by StoreTable: the file could not be read at start
    std::array<FileStamp, 7> m_readStamps;              // by StoreTable: each file as it was before its read
    bool m_passwordRefused = false;                     // nothing is written then
    int m_unreadMenuLines = 0;     // lines of the menu file that the last read did not take
    bool m_menuFileUnread = false; // the menu file is there but could not be read at start
};
