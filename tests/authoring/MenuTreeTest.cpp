// The menu tree editor, driven through the main window as a teacher does.
#include "AuthoringFixture.h"

#include <QGroupBox>
#include <optional>
#include <random>

namespace {

// The default menu text, with CRLF line ends, one tab per level below the top, and a five-digit Id
// in brackets after each element's caption. The catalog line has no Id. Several tests append one
// more top-level line to it and pass the result to setMenuFile.
const QString Standard = QStringLiteral("Lietuvių kalba\r\n\tDaiktavardis[00001]\r\n\tVeiksmažodis[00002]\r\n"
                                        "Gamta[00003]\r\n");

// The caption field is set in one step, with no key events. The buttons clicked next therefore see
// exactly the given string, leading blanks and characters outside the code page included.
void typeCaption(TMainForm &w, const QString &caption)
{
    auto *edit = child<QLineEdit>(w, "Edit1");
    edit->setText(caption);
}

QString field(const TMainForm &w, const char *name)
{
    // The name must be a QLineEdit child of the window; the result is that field's text as it
    // stands now.
    return child<QLineEdit>(w, name)->text();
}

bool enabled(const TMainForm &w, const char *name)
{
    // The isEnabled check also comes out false when a parent is disabled, so this reports whether
    // a click on the button would reach it.
    return child<QWidget>(w, name)->isEnabled();
}

bool exerciseGroupShown(const TMainForm &w)
{
    // This uses isHidden rather than isVisible, because isVisible is false for every child while
    // the window itself is not shown. isHidden reflects only whether the group itself was hidden.
    return !child<QWidget>(w, "ExerciseGroup")->isHidden();
}

// Any question raised while the window closes, such as whether to write the menu, is answered
// "no". The window then closes without writing, and the next test starts from the fixture's own
// files.
void leave(TMainForm &w)
{
    QuestionAnswerer no({false});
    w.close();
}

} // namespace

// Each private slot is a Qt Test function. The slots run in declaration order, and each slot
// ending in _data supplies the rows for the slot of the same name without the suffix.
class MenuTreeTest : public QObject
{
    Q_OBJECT
private slots:
    void startShowsTheTreeAndTheFirstItem();
    void keysForTheCommonWork();
    void newElementInAnEmptyTree();
    void newElementAfterAnExpandedCatalog();
    void captionsTheMenuFileCannotHoldAreRefused_data();
    void captionsTheMenuFileCannotHoldAreRefused();
    void characterOutsideTheCodePageIsRefusedAsTyped();
    void newIds_data();
    void newIds();
    void newCatalog();
    void catalogNeedsACaption();
    void renameKeepsTheNumber();
    void moves_data();
    void moves();
    void deletingACatalogKeepsItsRecords();
    void deleteAnsweredNo();
    void fieldsFollowTheSelection();
    void dragInTheTreeLeavesEveryElementItsOwnId();
    void renameNotAppliedIsAskedAbout_data();
    void renameNotAppliedIsAskedAbout();
    void deletingACatalogNamesItAndCountsWhatGoes();
    void renameQuestionAfterAMouseClickIsAskedOnce();
    void expandAndCollapse();
    void search_data();
    void search();
    void searchAgainWithF3();
    void catalogCaptionEndingWithBracket();
    void clickedElementWithoutRecordGetsOne();
    void buttonsFollowTheSelection();
    void readMenuFile();
    void readMenuFileThatCannotBeOpened();
    void partlyReadMenuFile();
    void writtenFilesReadAndWriteBackIdentically();
};

void MenuTreeTest::startShowsTheTreeAndTheFirstItem()
{
    AuthoringInstallation inst;
    TMainForm w;
    // The outline model already holds the file's four lines before letIn. Item 0 is selected, and
    // since it is a catalog line without a bracketed number, IdNm stays empty.
    QCOMPARE(outlineTexts(w), (QStringList{"Lietuvių kalba", "\tDaiktavardis[00001]", "\tVeiksmažodis[00002]",
                                           "Gamta[00003]"}));
    QCOMPARE(w.outline().selected(), 0);
    QCOMPARE(field(w, "Edit1"), QStringLiteral("Lietuvių kalba"));
    QCOMPARE(field(w, "IdNm"), QString());
    letIn(w);
    auto *tree = child<QTreeWidget>(w, "MeniuOutline");
    // The two tab-indented lines become children of the catalog, which leaves two top-level rows:
    // the catalog and "Gamta[00003]".
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
    QVERIFY(!tree->topLevelItem(0)->isExpanded()); // items start collapsed
    leave(w);
}

void MenuTreeTest::newElementInAnEmptyTree()
{
    AuthoringInstallation inst;
    // An empty menu file and an empty Menu store give an empty tree with no taken Ids. The first
    // new element therefore gets number 1, shown as "[00001]".
    inst.setMenuFile(QString());
    saveStore(StoreTable::Menu, {});
    TMainForm w;
    letIn(w);
    QVERIFY(w.outline().isEmpty());
    typeCaption(w, "Pirmas");
    click(w, "NaujasElementasBtn");
    QCOMPARE(outlineTexts(w), QStringList{"Pirmas[00001]"});
    QCOMPARE(w.outline().selected(), 0);
    // menuIds reads the store, so the record for Id 1 exists as soon as the element is created,
    // before any menu write.
    QCOMPARE(AuthoringInstallation::menuIds(), QList<int>{1}); // written at once
    QCOMPARE(field(w, "IdNm"), QStringLiteral("[00001]"));
    QCOMPARE(w.MainMeniuLentele.asInteger("Id"), 1);
    leave(w);
}

void MenuTreeTest::newElementAfterAnExpandedCatalog()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    // The new element does not become a child of the expanded catalog. It goes after the catalog's
    // whole subtree (indices 0 to 2), so it lands at index 3, at level 1. Its Id 4 is one above
    // the highest taken Id, 3.
    click(w, "SpeedButton3"); // expand the selected catalog
    typeCaption(w, "Naujas");
    click(w, "NaujasElementasBtn");
    QCOMPARE(outlineTexts(w), (QStringList{"Lietuvių kalba", "\tDaiktavardis[00001]", "\tVeiksmažodis[00002]",
                                           "Naujas[00004]", "Gamta[00003]"}));
    QCOMPARE(selectedText(w), QStringLiteral("Naujas[00004]"));
    // A freshly inserted element starts collapsed, even though the catalog before it was expanded.
    QVERIFY(!w.outline().item(3).expanded);
    leave(w);
}

void MenuTreeTest::captionsTheMenuFileCannotHoldAreRefused_data()
{
    // Each row names the button to click, the caption typed before the click, and a fragment that
    // the single refusal message must contain.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message"); // a part of the refusal
    QTest::newRow("empty element") << "NaujasElementasBtn"
                                   << ""
                                   << "negali būti tuščias";
    QTest::newRow("blank element") << "NaujasElementasBtn"
                                   << "  "
                                   << "negali būti tuščias";
    QTest::newRow("renamed to empty") << "BitBtn3"
                                      << ""
                                      << "negali būti tuščias";
    QTest::newRow("outside Windows-1257") << "NaujasElementasBtn"
                                          << "Žodžiai ☺"
                                          << "Windows-1257";
    QTest::newRow("catalog outside Windows-1257") << "NaujasKatalogasBtn"
                                                  << "Ж"
                                                  << "Windows-1257";
    QTest::newRow("renamed outside Windows-1257") << "BitBtn3"
                                                  << "Gamta ☺"
                                                  << "Windows-1257";
    // A catalog caption ending in "[00001]" would be read back from the file as an element with Id
    // 1, so it is refused, and the message quotes the opening bracket.
    QTest::newRow("an alias of element 1") << "NaujasKatalogasBtn"
                                           << "Mano katalogas[00001]"
                                           << "„[“";
    QTest::newRow("closing bracket") << "BitBtn3"
                                     << "A]"
                                     << "„]“";
}

// A caption that the menu file cannot hold, or would read back as another item, never enters the tree:
// it is refused at once, with a message that says why, and nothing is written.
void MenuTreeTest::captionsTheMenuFileCannotHoldAreRefused()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    // Selecting an element with its own Id makes the BitBtn3 rows try to rename that element.
    clickItem(w, "Gamta[00003]");
    const QStringList before = outlineTexts(w);
    typeCaption(w, caption);
    click(w, button.toLatin1().constData());
    // On a refusal the tree is unchanged and the store still holds only 1, 2 and 3, so nothing was
    // written.
    QCOMPARE(outlineTexts(w), before);
    QCOMPARE(AuthoringInstallation::menuIds(), (QList<int>{1, 2, 3}));
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY2(inst.messages[0].text.contains(message), qPrintable(inst.messages[0].text));
    // The field gets the selected item's own caption back, so it no longer differs from the item
    // when the window closes.
    typeCaption(w, "Gamta");
    leave(w);
}

void MenuTreeTest::characterOutsideTheCodePageIsRefusedAsTyped()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    clickItem(w, "Gamta[00003]");
    auto *edit = child<QLineEdit>(w, "Edit1");
    edit->setFocus();
    // The cursor moves to the end without selecting, so the typed keys append to "Gamta" instead
    // of replacing it.
    edit->end(false);
    QTest::keyClicks(edit, " ir");
    // Key_unknown with explicit text delivers the Cyrillic letter as typed text, which is the way
    // a keyboard layout would send it. The letter is dropped, and " ir" before it and "!" after it
    // stay, giving "Gamta ir!".
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("Ж"), Qt::NoModifier);
    QTest::keyClicks(edit, "!");
    QCOMPARE(edit->text(), QStringLiteral("Gamta ir!"));
    QCOMPARE(inst.messages.size(), 1);
    // The message shows the refused character in quotes together with its Unicode code point.
    QVERIFY(inst.messages[0].text.contains(QStringLiteral("„Ж“ (U+0416)")));
    leave(w);
}

void MenuTreeTest::newIds_data()
{
    // The rows replace the Menu store before the window opens. The tree itself always names 1, 2
    // and 3, so those three stay taken whatever the table holds.
    QTest::addColumn<QList<int>>("records"); // the menu table's Ids; the tree names 1, 2 and 3
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("told"); // the teacher is told that the lowest free Id was taken
    // The highest of 5, 122 and the tree's 1 to 3 is 122, so the new element gets 122 + 1 = 123,
    // padded to "[00123]", with no message.
    QTest::newRow("123") << QList<int>{5, 122} << "Naujas[00123]" << false;
    // The highest is 99998, so the next number, 99999, still fits in five digits and no message is
    // shown.
    QTest::newRow("99999") << QList<int>{5, 99998} << "Naujas[99999]" << false;
    // A stray record at the top: the lowest Id that neither a record nor the tree uses.
    QTest::newRow("above 99999") << QList<int>{5, 99999} << "Naujas[00004]" << true;
    // 99999 is taken, so nothing fits above it. Of the taken numbers 1, 2, 3, 4, 5, 7 and 99999,
    // the lowest free one is 6, and the teacher is told so.
    QTest::newRow("above 99999, 4 taken") << QList<int>{4, 5, 7, 99999} << "Naujas[00006]" << true;
    // A table recreated empty, or one that lacks records the tree names: the tree's Ids stay taken.
    QTest::newRow("empty table") << QList<int>{} << "Naujas[00004]" << false;
    // The table knows only Id 1, but the tree still names 2 and 3. 4 is the next number, and 2 and
    // 3 are not handed out again.
    QTest::newRow("table below the tree") << QList<int>{1} << "Naujas[00004]" << false;
}

void MenuTreeTest::newIds()
{
    QFETCH(QList<int>, records);
    QFETCH(QString, item);
    QFETCH(bool, told);
    AuthoringInstallation inst;
    QList<QVariantMap> rows;
    for (int id : records)
        rows.push_back({{"Id", id}});
    // This overwrites the fixture's default Menu store with one record per listed Id.
    saveStore(StoreTable::Menu, rows);
    TMainForm w;
    letIn(w);
    // Selecting the last top-level item puts the new element at the end of the tree.
    clickItem(w, "Gamta[00003]");
    const QStringList before = outlineTexts(w);
    const QList<int> idsBefore = AuthoringInstallation::menuIds();
    typeCaption(w, "Naujas");
    click(w, "NaujasElementasBtn");
    QCOMPARE(selectedText(w), item);
    // The expected store is the earlier Ids plus the new element's number, which is read from the
    // last six characters of its expected text. Sorting matches the order in which menuIds returns
    // the Ids.
    QList<int> ids = idsBefore + QList<int>{readNumber(item.right(6))};
    std::sort(ids.begin(), ids.end());
    QCOMPARE(AuthoringInstallation::menuIds(), ids);
    // The new number appears in exactly one line, so it does not collide with any Id the tree
    // already names.
    QCOMPARE(outlineTexts(w).count(item), 1);
    if (told) {
        QCOMPARE(inst.messages.size(), 1);
        QCOMPARE(
            inst.messages[0].text,
            QStringLiteral("Numeriai virš esamo didžiausio (99999) nebetelpa, todėl naujam įrašui duotas "
                           "mažiausias laisvas numeris %1.")
                .arg(readNumber(item.right(6))));
    } else {
        QVERIFY(inst.messages.isEmpty());
    }
    leave(w);
}

void MenuTreeTest::newCatalog()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    typeCaption(w, "Matematika");
    click(w, "NaujasKatalogasBtn");
    // A new catalog gets a placeholder element with the next Id, 4. Both are placed after the
    // selected catalog's subtree, at index 3 and 4.
    QCOMPARE(outlineTexts(w), (QStringList{"Lietuvių kalba", "\tDaiktavardis[00001]", "\tVeiksmažodis[00002]",
                                           "Matematika", "\t<Meniu elementas>[00004]", "Gamta[00003]"}));
    // The catalog unfolded, its element selected and its caption ready to be typed over.
    QVERIFY(w.outline().item(3).expanded);
    QCOMPARE(selectedText(w), QStringLiteral("<Meniu elementas>[00004]"));
    QCOMPARE(AuthoringInstallation::menuIds(), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(field(w, "IdNm"), QStringLiteral("[00004]"));
    auto *caption = child<QLineEdit>(w, "Edit1");
    QCOMPARE(w.focusWidget(), caption);
    // The placeholder caption is selected in the focused field, so the first typed key replaces
    // all of it.
    QCOMPARE(caption->selectedText(), QStringLiteral("<Meniu elementas>"));
    QVERIFY(exerciseGroupShown(w));
    QTest::keyClicks(caption, "Trupmenos");
    // Return in the caption field applies the rename. The element keeps its number 4, and only the
    // caption changes.
    QTest::keyClick(caption, Qt::Key_Return);
    QCOMPARE(outlineTexts(w).at(4), QStringLiteral("\tTrupmenos[00004]"));
    leave(w);
}

void MenuTreeTest::catalogNeedsACaption()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    const QStringList before = outlineTexts(w);
    // A caption of blanks only counts as empty for a catalog too, so the catalog is refused with
    // one message and no record is written.
    typeCaption(w, "   ");
    click(w, "NaujasKatalogasBtn");
    QCOMPARE(outlineTexts(w), before);
    QCOMPARE(AuthoringInstallation::menuIds(), (QList<int>{1, 2, 3}));
    QCOMPARE(inst.messages.size(), 1);
    leave(w);
}

void MenuTreeTest::renameKeepsTheNumber()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    clickItem(w, "Gamta[00003]");
    typeCaption(w, "  Gamta ir žmogus");
    click(w, "BitBtn3");
    // Leading blanks are stripped before the caption is stored, and the element's own number 3 is
    // appended again.
    QCOMPARE(selectedText(w), QStringLiteral("Gamta ir žmogus[00003]")); // leading blanks are not kept
    clickItem(w, "Lietuvių kalba");
    typeCaption(w, "Kalba");
    click(w, "BitBtn3");
    // A catalog has no number, so its renamed line is the bare caption.
    QCOMPARE(selectedText(w), QStringLiteral("Kalba"));
    // Renaming writes no records, so the store still holds 1, 2 and 3.
    QCOMPARE(AuthoringInstallation::menuIds(), (QList<int>{1, 2, 3})); // nothing written
    leave(w);
}

void MenuTreeTest::moves_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QStringList>("after"); // empty: unchanged
    const QString file = "A\r\n\ta1[00001]\r\n\t\tx[00002]\r\nB\r\n\tb1[00003]\r\nC[00004]\r\n";
    // Each row gives the item to select, the direction, and the expected lines; an empty list
    // means nothing may change. In the tree A{a1{x}}, B{b1}, C, A is first and C is last.
    QTest::newRow("up on item 1") << "A" << true << QStringList();
    QTest::newRow("down on the last sibling") << "C[00004]" << false << QStringList();
    // a1 is the only child of A, so it has no sibling to pass in either direction. Its child x
    // travels with it whenever it does move.
    QTest::newRow("up on a first child with children") << "a1[00001]" << true << QStringList();
    QTest::newRow("down on a last child with children") << "a1[00001]" << false << QStringList();
    // A swaps places with its next sibling B. Each takes its whole subtree along: a1 and x follow
    // A, and b1 follows B.
    QTest::newRow("down with subtrees")
        << "A" << false << QStringList{"B", "\tb1[00003]", "A", "\ta1[00001]", "\t\tx[00002]", "C[00004]"};
    // C passes over B together with b1, and ends up directly after A's subtree.
    QTest::newRow("up over a subtree")
        << "C[00004]" << true
        << QStringList{"A", "\ta1[00001]", "\t\tx[00002]", "C[00004]", "B", "\tb1[00003]"};
}

void MenuTreeTest::moves()
{
    QFETCH(QString, item);
    QFETCH(bool, up);
    QFETCH(QStringList, after);
    AuthoringInstallation inst;
    inst.setMenuFile("A\r\n\ta1[00001]\r\n\t\tx[00002]\r\nB\r\n\tb1[00003]\r\nC[00004]\r\n");
    // Records 1 to 4 match the Ids that the file names, so selecting an element does not create a
    // record.
    saveStore(StoreTable::Menu, {{{"Id", 1}}, {{"Id", 2}}, {{"Id", 3}}, {{"Id", 4}}});
    TMainForm w;
    letIn(w);
    // Expanding everything first makes nested items such as a1 reachable by clickItem.
    click(w, "SpeedButton5");
    clickItem(w, item);
    const QStringList before = outlineTexts(w);
    // A button that cannot move the item is disabled only at the ends of the whole tree.
    (up ? w.IVirsuButtonClick() : w.IApaciaButtonClick());
    QCOMPARE(outlineTexts(w), after.isEmpty() ? before : after);
    QCOMPARE(selectedText(w), item);
    // Besides the model's selection, the tree widget's current row also follows the moved item to
    // its new place.
    QCOMPARE(child<QTreeWidget>(w, "MeniuOutline")->currentItem()->text(0), item);
    leave(w);
}

void MenuTreeTest::deletingACatalogKeepsItsRecords()
{
    AuthoringInstallation inst;
    QuestionAnswerer yes({true});
    TMainForm w;
    letIn(w);
    click(w, "TrintiButton");
    // The question names the catalog and counts the two elements deleted with it. The window title
    // is checked separately.
    QCOMPARE(yes.asked,
             QStringList{QStringLiteral("Ar jūs tikrai norite ištrinti katalogą „Lietuvių kalba“ ? "
                                        "Kartu su juo bus ištrinta: 2 meniu elementai.")});
    QCOMPARE(yes.titles, QStringList{QStringLiteral("Būkite atsargūs !")});
    // The catalog and both of its elements leave the tree, and the remaining top-level item is
    // selected.
    QCOMPARE(outlineTexts(w), QStringList{"Gamta[00003]"});
    QCOMPARE(selectedText(w), QStringLiteral("Gamta[00003]"));
    QCOMPARE(field(w, "IdNm"), QStringLiteral("[00003]")); // the fields show the item now selected
    // The records of the deleted elements, 1 and 2, are kept in the store.
    QCOMPARE(AuthoringInstallation::menuIds(), (QList<int>{1, 2, 3}));
    typeCaption(w, "Vėl");
    click(w, "NaujasElementasBtn");
    // The store still holds 1, 2 and 3, so the next number is 3 + 1 = 4. The numbers of the
    // deleted elements are not reused.
    QCOMPARE(selectedText(w), QStringLiteral("Vėl[00004]")); // last Id + 1, not a freed one
    leave(w);
}

void MenuTreeTest::deletingACatalogNamesItAndCountsWhatGoes()
{
    AuthoringInstallation inst;
    // The tree is A{a1, B{b1, b2}}, C. Deleting A takes the elements a1, b1 and b2 and the catalog
    // B, which is why the question counts 3 elements and 1 catalog.
    inst.setMenuFile("A\r\n\ta1[00001]\r\n\tB\r\n\t\tb1[00002]\r\n\t\tb2[00003]\r\nC[00004]\r\n");
    TMainForm w;
    letIn(w);
    const QStringList before = outlineTexts(w);
    QStringList asked;
    // The dialog is taken before the click, so its result can still be read after it has closed.
    auto *dialog = w.questionDialog();
    // Enter alone keeps the catalog: "Ne" is the default button of this question.
    whenShown([&asked](QWidget *d) {
        auto *question = qobject_cast<TKlausDlg *>(d);
        QVERIFY(question);
        asked << question->message();
        QVERIFY(question->NeBtn->isDefault());
        QCOMPARE(question->focusWidget(), question->NeBtn);
        QTest::keyClick(question, Qt::Key_Return);
    });
    click(w, "TrintiButton");
    // Rejected shows that Enter reached "Ne", the default button, and not "Taip".
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(outlineTexts(w), before);
    QCOMPARE(asked,
             QStringList{QStringLiteral("Ar jūs tikrai norite ištrinti katalogą „A“ ? Kartu su juo bus "
                                        "ištrinta: 3 meniu elementai ir 1 katalogas.")});
    // One element: its name, and "Taip" stays the default.
    clickItem(w, "C[00004]");
    {
        QuestionAnswerer yes({true});
        click(w, "TrintiButton");
        QCOMPARE(yes.asked, QStringList{QStringLiteral(
                                "Ar jūs tikrai norite ištrinti aktyvų meniu elementą „C[00004]“ ?")});
    }
    // Only "C[00004]", the sixth line, is gone; the first five lines are untouched.
    QCOMPARE(outlineTexts(w), before.mid(0, 5));
    leave(w);
}

void MenuTreeTest::deleteAnsweredNo()
{
    AuthoringInstallation inst;
    QuestionAnswerer no({false});
    TMainForm w;
    letIn(w);
    const QStringList before = outlineTexts(w);
    // Item 0, the catalog, is selected at start, so this asks about the catalog; the answer "no"
    // leaves every line in place.
    click(w, "TrintiButton");
    QCOMPARE(no.asked.size(), 1);
    QCOMPARE(outlineTexts(w), before);
    leave(w);
}

// "Keisti" right after an operation that moved the selection renames the item now selected, with its own
// number, never with the number of the item selected before.
void MenuTreeTest::fieldsFollowTheSelection()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    clickItem(w, "Gamta[00003]");
    typeCaption(w, "Naujas");
    click(w, "NaujasElementasBtn");
    QCOMPARE(field(w, "IdNm"), QStringLiteral("[00004]"));
    // The caption field holds "Naujas" and the selection is the new element, so "Keisti" renames
    // it to the same text. The last two lines stay "Gamta[00003]" and "Naujas[00004]", and Gamta
    // keeps its number.
    click(w, "BitBtn3");
    QCOMPARE(outlineTexts(w).mid(3), (QStringList{"Gamta[00003]", "Naujas[00004]"}));

    typeCaption(w, "Katalogas");
    click(w, "NaujasKatalogasBtn");
    // The new catalog's placeholder element is selected, with Id 5 (4 + 1).
    QCOMPARE(field(w, "IdNm"), QStringLiteral("[00005]")); // its first element is selected
    click(w, "BitBtn3");
    QCOMPARE(selectedText(w), QStringLiteral("<Meniu elementas>[00005]"));

    // The search moves the selection, so the fields and the table record must follow to
    // Daiktavardis, Id 1.
    searchFor(w, "Daikt");
    QCOMPARE(selectedText(w), QStringLiteral("Daiktavardis[00001]"));
    QCOMPARE(field(w, "IdNm"), QStringLiteral("[00001]"));
    QCOMPARE(w.MainMeniuLentele.asInteger("Id"), 1);
    {
        QuestionAnswerer yes({true});
        click(w, "TrintiButton");
    }
    // As in MenuOutline's deletion rules, the next sibling takes the selection, and the fields and
    // the table move to Id 2.
    QCOMPARE(selectedText(w), QStringLiteral("Veiksmažodis[00002]"));
    QCOMPARE(field(w, "Edit1"), QStringLiteral("Veiksmažodis"));
    QCOMPARE(field(w, "IdNm"), QStringLiteral("[00002]"));
    QCOMPARE(w.MainMeniuLentele.asInteger("Id"), 2);

    // Moving with the keyboard shows the item reached.
    auto *tree = child<QTreeWidget>(w, "MeniuOutline");
    tree->setFocus();
    // Daiktavardis is gone, so one row up from Veiksmažodis is the catalog itself.
    QTest::keyClick(tree, Qt::Key_Up);
    QCOMPARE(field(w, "Edit1"), QStringLiteral("Lietuvių kalba"));
    leave(w);
}

// A press on one item and a release on another, with the mouse moving between them while the button is
// down: the fields, the list and "Keisti" follow the item where the mouse was released.
void MenuTreeTest::dragInTheTreeLeavesEveryElementItsOwnId()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    // Everything is expanded so that both elements have visible rows to press and release on.
    click(w, "SpeedButton5"); // expand everything
    clickItem(w, "Daiktavardis[00001]");
    QCOMPARE(field(w, "IdNm"), QStringLiteral("[00001]"));
    auto *tree = child<QTreeWidget>(w, "MeniuOutline");
    auto at = [&](const QString &text) {
        // The item's rectangle is in viewport coordinates, and the events go to the window, so its
        // centre is mapped into the window's coordinates.
        const QRect r = tree->visualItemRect(tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive)[0]);
        return tree->viewport()->mapTo(&w, r.center());
    };
    QWindow *window = w.windowHandle();
    const QPoint from = at("Daiktavardis[00001]"), to = at("Gamta[00003]");
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window, from + (to - from) * step / 4);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    // QTRY_COMPARE polls, because the release can be handled only after queued events have run.
    QTRY_COMPARE(field(w, "IdNm"), QStringLiteral("[00003]"));
    QCOMPARE(selectedText(w), QStringLiteral("Gamta[00003]"));
    QCOMPARE(field(w, "Edit1"), QStringLiteral("Gamta"));
    QCOMPARE(w.MainMeniuLentele.asInteger("Id"), 3);
    QVERIFY(!child<QWidget>(w, "ExerciseGroup")->isHidden());
    // "Keisti" with the caption "Gamta" on Gamta's own item leaves the tree unchanged.
    // Daiktavardis is neither renamed nor given Id 3.
    click(w, "BitBtn3");
    QCOMPARE(outlineTexts(w), (QStringList{"Lietuvių kalba", "\tDaiktavardis[00001]", "\tVeiksmažodis[00002]",
                                           "Gamta[00003]"}));
    leave(w);
}

void MenuTreeTest::renameNotAppliedIsAskedAbout_data()
{
    // apply answers the rename question. The second answer, always "yes", serves the write row,
    // which is asked to confirm the write after the rename.
    QTest::addColumn<bool>("apply");
    QTest::addColumn<QString>("how"); // what takes the selection elsewhere
    QTest::newRow("applied, mouse") << true << "mouse";
    QTest::newRow("applied, keys") << true << "keys";
    QTest::newRow("applied, search") << true << "search";
    // The write row checks the file instead of the selection, since writing the menu does not move
    // the selection.
    QTest::newRow("applied, menu write") << true << "write";
    QTest::newRow("dropped by the teacher, mouse") << false << "mouse";
}

void MenuTreeTest::renameNotAppliedIsAskedAbout()
{
    QFETCH(bool, apply);
    QFETCH(QString, how);
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    clickItem(w, "Gamta[00003]");
    typeCaption(w, "Gamta ir žmogus");
    // The answerer is held in an optional so that it can be destroyed at the end, before leave
    // installs its own answerer for the close.
    std::optional<QuestionAnswerer> answering(std::in_place, QList<bool>{apply, true});
    QuestionAnswerer &answers = *answering;
    if (how == "mouse") {
        clickItem(w, "Lietuvių kalba");
    } else if (how == "keys") {
        child<QTreeWidget>(w, "MeniuOutline")->setFocus();
        QTest::keyClick(child<QTreeWidget>(w, "MeniuOutline"), Qt::Key_Up);
    } else if (how == "search") {
        searchFor(w, "Lietuvių");
    } else {
        click(w, "SpeedButton2");
    }
    QVERIFY(!answers.asked.isEmpty());
    QCOMPARE(answers.asked[0],
             QStringLiteral("Pavadinimas „Gamta“ pakeistas į „Gamta ir žmogus“, bet pakeitimas "
                            "dar nepritaikytas (mygtukas „Keisti“). Ar pritaikyti jį ?"));
    // The rename is applied or dropped before the selection moves, so the last line shows either
    // the new or the old caption. Gamta keeps its number either way.
    QCOMPARE(outlineTexts(w).last(),
             apply ? QStringLiteral("Gamta ir žmogus[00003]") : QStringLiteral("Gamta[00003]"));
    if (how == "write")
        QVERIFY(inst.menuFile().contains(encodeWindows1257("Gamta ir žmogus[00003]\r\n")));
    else
        QCOMPARE(selectedText(w), QStringLiteral("Lietuvių kalba"));
    answering.reset();
    leave(w);
}

// A click through the window system (press and release reach the application as a person's do): while
// the question is open the fields still show the item it is about, and it is asked once.
void MenuTreeTest::renameQuestionAfterAMouseClickIsAskedOnce()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    clickItem(w, "Gamta[00003]");
    typeCaption(w, "Gamta ir žmogus");
    auto *tree = child<QTreeWidget>(w, "MeniuOutline");
    // The first top-level row is "Lietuvių kalba", the target of the click.
    const QRect r = tree->visualItemRect(tree->topLevelItem(0));
    QStringList fieldsDuringQuestion;
    int questions = 0;
    whenShown([&](QWidget *d) {
        auto *question = qobject_cast<TKlausDlg *>(d);
        QVERIFY(question);
        ++questions;
        // Waiting inside the question lets events queued by the click run in the dialog's loop. A
        // second question, or fields already switched to the new item, would show up here.
        QTest::qWait(20); // everything queued meanwhile runs in the question's own loop
        fieldsDuringQuestion << field(w, "Edit1") << field(w, "IdNm");
        question->TaipBtn->click();
    });
    // The click goes to the window handle, so the press and the release pass through Qt's whole
    // event delivery, as a real click would.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, tree->viewport()->mapTo(&w, r.center()));
    QTRY_COMPARE(selectedText(w), QStringLiteral("Lietuvių kalba"));
    // A further wait after the selection settles gives a late duplicate question the chance to
    // appear before the count is checked.
    QTest::qWait(20);
    QCOMPARE(questions, 1);
    // While the question is open, the caption field keeps the typed text and IdNm still shows
    // Gamta's number 3.
    QCOMPARE(fieldsDuringQuestion, (QStringList{"Gamta ir žmogus", "[00003]"}));
    QCOMPARE(outlineTexts(w).last(), QStringLiteral("Gamta ir žmogus[00003]"));
    QCOMPARE(field(w, "Edit1"), QStringLiteral("Lietuvių kalba"));
    leave(w);
}

void MenuTreeTest::expandAndCollapse()
{
    AuthoringInstallation inst;
    // The tree is A{B{c}}, D{e}, and expandedStates lists the flags in the order A, B, c, D, e.
    inst.setMenuFile("A\r\n\tB\r\n\t\tc[00001]\r\nD\r\n\te[00002]\r\n");
    TMainForm w;
    letIn(w);
    auto *tree = child<QTreeWidget>(w, "MeniuOutline");
    auto expandedStates = [&] {
        QList<bool> s;
        for (const OutlineItem &i : w.outline().items())
            s << i.expanded;
        return s;
    };
    click(w, "SpeedButton5");
    QCOMPARE(expandedStates(), (QList<bool>{true, true, true, true, true}));
    QVERIFY(tree->topLevelItem(0)->child(0)->isExpanded());
    // Item 0, A, is selected, so A and its descendants B and c collapse, while D and e stay
    // expanded.
    click(w, "SpeedButton4"); // A and everything below it
    QCOMPARE(expandedStates(), (QList<bool>{false, false, false, true, true}));
    QVERIFY(!tree->topLevelItem(0)->child(0)->isExpanded());
    click(w, "SpeedButton3"); // A only: B stays collapsed
    QCOMPARE(expandedStates(), (QList<bool>{true, false, false, true, true}));
    click(w, "SpeedButton6");
    // SpeedButton6 clears every item's flag, descendants and other top-level items alike.
    QCOMPARE(expandedStates(), (QList<bool>{false, false, false, false, false}));
    QVERIFY(!tree->topLevelItem(1)->isExpanded());
    // The teacher's own clicks on the tree's marks are kept as well.
    tree->expandItem(tree->topLevelItem(1));
    QCOMPARE(expandedStates(), (QList<bool>{false, false, false, true, false}));
    leave(w);
}

void MenuTreeTest::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("told"); // "Nerasta"
    // Each row gives the search text, the item expected to be selected afterwards, and whether the
    // one "Nerasta" message is shown.
    QTest::newRow("empty text: nothing moves") << ""
                                               << "Lietuvių kalba" << false;
    // Neither of the first two lines contains "ž", so the first match in tree order is
    // Veiksmažodis.
    QTest::newRow("the first match in tree order") << "ž"
                                                   << "Veiksmažodis[00002]" << false;
    QTest::newRow("anywhere in the caption") << "tavard"
                                             << "Daiktavardis[00001]" << false;
    QTest::newRow("letter case ignored") << "gamta"
                                         << "Gamta[00003]" << false;
    QTest::newRow("Lithuanian letters' case ignored") << "VEIKSMAŽ"
                                                      << "Veiksmažodis[00002]" << false;
    // The search looks only at captions, never at the bracketed numbers, so "00001" finds nothing
    // and the selection stays on item 0.
    QTest::newRow("the number is not the caption") << "00001"
                                                   << "Lietuvių kalba" << true;
    QTest::newRow("longer than the caption") << "Gamtax"
                                             << "Lietuvių kalba" << true;
}

void MenuTreeTest::search()
{
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(bool, told);
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    searchFor(w, text);
    QCOMPARE(selectedText(w), selected);
    for (const OutlineItem &i : w.outline().items())
        QVERIFY(i.expanded); // the whole tree is expanded first
    // The caption field shows only the caption part of the selected line, without its number.
    QCOMPARE(field(w, "Edit1"), splitNodeText(selected).caption);
    if (told) {
        QCOMPARE(inst.messages.size(), 1);
        QCOMPARE(inst.messages[0].text,
                 QStringLiteral("Nerasta: nė vieno meniu punkto pavadinime nėra „%1“.").arg(text));
    } else {
        QVERIFY(inst.messages.isEmpty());
    }
    leave(w);
}

// F3 finds the next item that holds the last search's text, around again from the top.
void MenuTreeTest::searchAgainWithF3()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    // "A" matches the "a" in "Lietuvių kalba" because letter case is ignored, so the first item is
    // found.
    searchFor(w, "A");
    QCOMPARE(selectedText(w), QStringLiteral("Lietuvių kalba"));
    for (const OutlineItem &i : w.outline().items())
        QVERIFY(i.expanded); // the whole tree is expanded to show what was found
    // Every caption contains an "a", so F3 visits each item in turn and then wraps back to the
    // first.
    const QStringList next = {"Daiktavardis[00001]", "Veiksmažodis[00002]", "Gamta[00003]", "Lietuvių kalba"};
    // The search dialog took the activation with it, so without reactivate F3 would not reach the
    // window.
    reactivate(w); // the search dialog took the activation with it
    for (const QString &item : next) {
        QTest::keyClick(&w, Qt::Key_F3);
        QCOMPARE(selectedText(w), item);
    }
    // The toolbar's search button opens the same search.
    whenShown([](QWidget *dialog) {
        auto *search = qobject_cast<TPaieskosForma *>(dialog);
        QVERIFY(search);
        // The text is typed into the dialog's own field before OK is clicked, so the toolbar
        // search runs with "gam".
        search->Edit1->setText("gam");
        QTest::mouseClick(search->OKBtn, Qt::LeftButton);
    });
    click(w, "SearchButton");
    QCOMPARE(selectedText(w), QStringLiteral("Gamta[00003]"));
    QVERIFY(inst.messages.isEmpty());
    leave(w);
}

void MenuTreeTest::catalogCaptionEndingWithBracket()
{
    AuthoringInstallation inst;
    inst.setMenuFile("Skyrius [1]\r\n\tDaiktavardis[00001]\r\nGamta[00003]\r\n");
    TMainForm w; // the first item is clicked at start
    // The catalog caption "Skyrius [1]" ends in a bracket, so its last seven characters, "ius
    // [1]", the width of "[00001]", are taken as the number part. "Skyr" is left as the caption.
    QCOMPARE(field(w, "IdNm"), QStringLiteral("ius [1]"));
    QCOMPARE(field(w, "Edit1"), QStringLiteral("Skyr"));
    // That number part cannot be parsed, so one warning is shown while the window is built, before
    // letIn. No record is added to the store.
    QCOMPARE(inst.messages.size(), 1);
    QCOMPARE(inst.messages[0].text,
             QStringLiteral(
                 "Klaida MENIU duomenų bazėje laukelyje \"Id\". Klaidos pozicija laukelyje \"Id\" : 1"));
    QCOMPARE(inst.messages[0].icon, MessageIcon::Warning);
    QCOMPARE(AuthoringInstallation::menuIds(), (QList<int>{1, 2, 3}));
    letIn(w);
    leave(w);
}

void MenuTreeTest::clickedElementWithoutRecordGetsOne()
{
    AuthoringInstallation inst;
    inst.setMenuFile(Standard + "Naujas[00042]\r\n");
    TMainForm w;
    letIn(w);
    clickItem(w, "Naujas[00042]");
    // Selecting an element whose number has no record creates one with that Id. The new record has
    // "Matomas" set.
    QCOMPARE(AuthoringInstallation::menuIds(), (QList<int>{1, 2, 3, 42}));
    QCOMPARE(w.MainMeniuLentele.asInteger("Id"), 42);
    QVERIFY(w.MainMeniuLentele.asBool("Matomas"));
    clickItem(w, "Gamta[00003]");
    // Going back to Gamta switches the table to that element's existing record, Id 3.
    QCOMPARE(w.MainMeniuLentele.asInteger("Id"), 3);
    leave(w);
}

void MenuTreeTest::buttonsFollowTheSelection()
{
    AuthoringInstallation inst;
    // "Tuščias" is a catalog without children, added at the top level after Gamta.
    inst.setMenuFile(Standard + "Tuščias\r\n");
    TMainForm w;
    letIn(w);
    // Item 1, a catalog with children.
    QVERIFY(!enabled(w, "IVirsuButton"));
    QVERIFY(enabled(w, "IApaciaButton"));
    QVERIFY(!exerciseGroupShown(w));
    click(w, "SpeedButton5");
    // The first and the last of a catalog's elements: they move only among their siblings.
    clickItem(w, "Daiktavardis[00001]");
    QVERIFY(!enabled(w, "IVirsuButton"));
    QVERIFY(enabled(w, "IApaciaButton"));
    QVERIFY(exerciseGroupShown(w));
    clickItem(w, "Veiksmažodis[00002]");
    QVERIFY(enabled(w, "IVirsuButton"));
    QVERIFY(!enabled(w, "IApaciaButton"));
    // A catalog without children has no exercise list: no other element's list can be changed from it.
    clickItem(w, "Tuščias");
    QVERIFY(!exerciseGroupShown(w));
    QVERIFY(!enabled(w, "IApaciaButton"));           // the last item
    // A catalog has no record of its own, so the table stays on the element selected before it, Id
    // 2.
    QCOMPARE(w.MainMeniuLentele.asInteger("Id"), 2); // the element selected before
    // Moving the item to the top disables "up" at once.
    for (int i = 0; i < 3; ++i)
        click(w, "IVirsuButton");
    QCOMPARE(w.outline().selected(), 0);
    QVERIFY(!enabled(w, "IVirsuButton"));
    // An empty tree: only the two "new" buttons work, and the exercise group is hidden.
    QuestionAnswerer yes({true, true, true});
    // Three top-level items remain, and deleting a catalog takes its children with it, so three
    // deletions answered "yes" empty the tree.
    for (int i = 0; i < 3; ++i)
        click(w, "TrintiButton");
    QVERIFY(w.outline().isEmpty());
    for (const char *name : {"IVirsuButton", "IApaciaButton", "TrintiButton", "SpeedButton3", "SpeedButton4",
                             "SpeedButton5", "SpeedButton6", "BitBtn3"})
        QVERIFY2(!enabled(w, name), name);
    QVERIFY(enabled(w, "NaujasElementasBtn") && enabled(w, "NaujasKatalogasBtn"));
    QVERIFY(!exerciseGroupShown(w));
    leave(w);
}

void MenuTreeTest::readMenuFile()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    typeCaption(w, "Laikinas");
    // The added element brings the tree to five lines, so the count at the "no" answer shows that
    // nothing was read.
    click(w, "NaujasElementasBtn");
    // The file on disk is replaced only after the window has read the original, so the next read
    // visibly changes the tree.
    inst.setMenuFile("Gamta[00003]\r\nLietuvių kalba\r\n\tDaiktavardis[00001]\r\n");
    {
        QuestionAnswerer no({false});
        click(w, "SpeedButton1");
        QCOMPARE(no.asked, QStringList{QStringLiteral("Ar jūs tikrai norite perskaityti meniu iš disko ?")});
        QCOMPARE(outlineTexts(w).size(), 5);
    }
    QuestionAnswerer yes({true});
    click(w, "SpeedButton1");
    QCOMPARE(outlineTexts(w), (QStringList{"Gamta[00003]", "Lietuvių kalba", "\tDaiktavardis[00001]"}));
    // After the read, the first item, Gamta, is selected, and the fields and the table follow it
    // to Id 3.
    QCOMPARE(field(w, "IdNm"), QStringLiteral("[00003]"));
    QCOMPARE(w.MainMeniuLentele.asInteger("Id"), 3);
    leave(w);
}

void MenuTreeTest::readMenuFileThatCannotBeOpened()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    const QStringList before = outlineTexts(w);
    QFile::remove(MenuFile);
    // With a folder in its place the file cannot be opened for reading, so the read shows one
    // message and keeps the current tree.
    QDir().mkpath(MenuFile); // a folder in its place cannot be read as a file
    QuestionAnswerer yes({true});
    click(w, "SpeedButton1");
    QCOMPARE(outlineTexts(w), before);
    QCOMPARE(inst.messages.size(), 1);
    // The folder is removed again, so later cleanup finds no folder where the menu file goes.
    QDir().rmdir(MenuFile);
    leave(w);
}

// F2 to the caption, Enter there renames, Delete in the tree deletes after the question (in the caption
// field it deletes letters), Ctrl+S writes the menu and the status line says so.
void MenuTreeTest::keysForTheCommonWork()
{
    AuthoringInstallation inst;
    TMainForm w;
    letIn(w);
    clickItem(w, "Gamta[00003]");
    auto *tree = child<QTreeWidget>(w, "MeniuOutline");
    auto *caption = child<QLineEdit>(w, "Edit1");
    // After the password dialog the window has to be active again, or F2 sent to it would be lost.
    reactivate(w); // after the password dialog
    tree->setFocus();
    QTest::keyClick(&w, Qt::Key_F2);
    QVERIFY(caption->hasFocus());
    // F2 moves the focus to the caption field and selects all of its text, so typing replaces it.
    QCOMPARE(caption->selectedText(), QStringLiteral("Gamta"));
    QTest::keyClicks(caption, "Gamta ir aplinka");
    QTest::keyClick(caption, Qt::Key_Return);
    QCOMPARE(selectedText(w), QStringLiteral("Gamta ir aplinka[00003]"));
    QTest::keyClick(caption, Qt::Key_Home);
    // Delete pressed in the caption field removes a character there. The tree item keeps its
    // caption, as the check after it shows.
    QTest::keyClick(caption, Qt::Key_Delete);
    QCOMPARE(caption->text(), QStringLiteral("amta ir aplinka"));
    QVERIFY(outlineTexts(w).contains(QStringLiteral("Gamta ir aplinka[00003]")));
    {
        QuestionAnswerer answers({true});
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(answers.asked.size(), 1);
    }
    // Delete pressed in the tree asks once and then removes the selected element.
    QVERIFY(!outlineTexts(w).join('|').contains(QStringLiteral("Gamta")));
    {
        QuestionAnswerer answers({true});
        reactivate(w); // the question took the activation with it
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        // Ctrl+S asks before writing the menu, and the "yes" answer lets it write.
        QCOMPARE(answers.asked, QStringList{QStringLiteral("Ar jūs tikrai norite įrašyti meniu į diską ?")});
    }
    // The written file no longer contains the deleted element.
    QVERIFY(!inst.menuFile().contains("Gamta"));
    // The status line names the menu file's path with native separators.
    QCOMPARE(w.statusText(),
             QStringLiteral("Meniu įrašytas į „%1“.").arg(QDir::toNativeSeparators(MenuFile)));
    leave(w);
}

void MenuTreeTest::partlyReadMenuFile()
{
    AuthoringInstallation inst;
    // Blank lines before the bad one: the message names the file's own line.
    const QString text =
        "A\r\n\tDaiktavardis[00001]\r\n\r\n\r\n\t\t\t\tPer giliai[00002]\r\nGamta[00003]\r\n";
    inst.setMenuFile(text);
    // The raw bytes are kept so that every later check can show the file was never rewritten.
    const QByteArray onDisk = inst.menuFile();
    TMainForm w;
    QCOMPARE(outlineTexts(w), (QStringList{"A", "\tDaiktavardis[00001]"}));
    QCOMPARE(inst.messages.size(), 1);
    QCOMPARE(inst.messages[0].text,
             QStringLiteral("Meniu failo 5 eilutė per daug įtraukta.\nPerskaitytos tik "
                            "eilutės iki jos; neperskaitytų eilučių: 2."));
    letIn(w);
    {
        // The menu write asks, then warns that two lines would be lost: "Ne" leaves the file.
        QuestionAnswerer answers({true, false});
        click(w, "SpeedButton2");
        QCOMPARE(answers.asked.size(), 2);
        // The second question, the warning about lines that would be lost, mentions the 2 unread
        // lines.
        QVERIFY(answers.asked[1].contains("2"));
        QCOMPARE(inst.menuFile(), onDisk);
    }
    {
        // The close question the same way: "Ne" to losing the lines keeps the window and the tree.
        QuestionAnswerer answers({true, false});
        typeCaption(w, "Naujas");
        click(w, "NaujasElementasBtn");
        // The "yes" answers whether to write, and the "no" refuses to lose the lines, so the close
        // is cancelled and close returns false.
        QVERIFY(!w.close());
        QCOMPARE(answers.asked.size(), 2);
        QVERIFY(w.isVisible());
        QVERIFY(outlineTexts(w).contains("Naujas[00004]"));
    }
    QCOMPARE(inst.menuFile(), onDisk);
    QuestionAnswerer no({false}); // "Ne" to writing: closes, the file as it was
    // A "no" to writing skips the write altogether, so no question about lost lines follows and
    // the window closes.
    QVERIFY(w.close());
    QCOMPARE(inst.menuFile(), onDisk);
}

// Menu files as the writer makes them: random trees of catalogs and elements with Lithuanian captions.
void MenuTreeTest::writtenFilesReadAndWriteBackIdentically()
{
    // The fixed seed makes every run generate the same four trees.
    std::mt19937 random(11);
    const QStringList words = {"Žodžiai", "Ąžuolas", "Kalba [1 dalis]", "Teorija", "x", "Įvadas ir pratimai"};
    for (int round = 0; round < 4; ++round) {
        AuthoringInstallation inst;
        std::vector<MenuTreeItem> items;
        int level = 1, id = 1;
        for (int i = 0; i < 40; ++i) {
            // The level changes by -1, 0 or +1 from the previous item and is clamped to 1 to 5.
            // For example, level 5 plus 1 stays 5.
            level = std::max(1, std::min(level + int(random() % 3) - 1, 5));
            if (items.empty())
                level = 1;
            QString text = words[int(random() % words.size())];
            // When the draw leaves a remainder of 1 or 2, the item gets a number. The numbers
            // count up from 1, so within a round they are all different; the rest are catalog
            // lines.
            if (random() % 3)
                text += formatIdPart(id++);
            items.push_back({level, text});
        }
        writeMenuFile(MenuFile, items);
        const QByteArray written = inst.menuFile();
        TMainForm w;
        letIn(w);
        // The file read at start is removed, so the file compared next can only have been made by
        // the window's own write.
        QVERIFY(QFile::remove(MenuFile)); // what is compared below is what the write made
        QuestionAnswerer yes({true});
        click(w, "SpeedButton2");
        // The tree was read without loss, so writing asks only the one confirming question.
        QCOMPARE(yes.asked.size(), 1);
        QCOMPARE(inst.menuFile(), written);
        leave(w);
    }
}

QTEST_MAIN(MenuTreeTest)
#include "MenuTreeTest.moc"
