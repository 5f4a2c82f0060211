// The menu tree editor of the main window: the tree, the fields of the selected element, the tree
// toolbar and the search. The outline (MenuOutline) holds the tree; the tree control only shows it.
#include "Main.h"

#include "AppError.h"
#include "AuthoringTexts.h"
#include "ControlTexts.h"
#include "Encoding.h"
#include "Messages.h"
#include "Paieska.h"
#include "Pranes.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

int outlineIndex(const QTreeWidgetItem *item)
{
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

// The 1-based position of the first character that is not a decimal digit; 1 for an empty text; 0 when
// every character is a digit.
int firstNonDigit(const QString &digits)
{
    if (digits.isEmpty())
        return 1;
    for (int i = 0; i < digits.size(); ++i)
        if (digits[i] < QLatin1Char('0') || digits[i] > QLatin1Char('9'))
            return i + 1;
    return 0;
}

} // namespace

// ---- showing the outline ------------------------------------------------------------------------

void TMainForm::showOutline()
{
    m_showingOutline = true;
    {
        const QSignalBlocker blocker(MeniuOutline);
        MeniuOutline->clear();
        m_viewItems.clear();
        m_viewItems.reserve(size_t(m_outline.count()));
        QList<QTreeWidgetItem *> topLevel;
        std::vector<QTreeWidgetItem *> path; // the last item of each level
        for (int i = 0; i < m_outline.count(); ++i) {
            const OutlineItem &o = m_outline.item(i);
            auto *item = new QTreeWidgetItem(QStringList{o.text});
            item->setData(0, Qt::UserRole, i);
            path.resize(size_t(o.level - 1));
            if (o.level == 1)
                topLevel << item;
            else
                path.back()->addChild(item);
            path.push_back(item);
            m_viewItems.push_back(item);
        }
        MeniuOutline->addTopLevelItems(topLevel);
    }
    showExpansion();
    showSelection();
    m_showingOutline = false;
}

void TMainForm::showExpansion()
{
    const bool was = m_showingOutline;
    m_showingOutline = true;
    {
        const QSignalBlocker blocker(MeniuOutline);
        int expanded = 0, catalogs = 0;
        for (int i = 0; i < m_outline.count(); ++i) {
            if (m_outline.hasChildren(i)) {
                ++catalogs;
                expanded += m_outline.item(i).expanded;
            }
        }
        if (expanded == catalogs) {
            MeniuOutline->expandAll(); // one layout instead of one per item
        } else if (expanded == 0) {
            MeniuOutline->collapseAll();
        } else {
            for (int i = 0; i < m_outline.count(); ++i)
                if (m_outline.hasChildren(i) &&
                    m_viewItems[size_t(i)]->isExpanded() != m_outline.item(i).expanded)
                    m_viewItems[size_t(i)]->setExpanded(m_outline.item(i).expanded);
        }
    }
    m_showingOutline = was;
}

void TMainForm::showSelection()
{
    const int selected = m_outline.selected();
    if (selected < 0)
        return;
    // The selected item is always in sight: its collapsed parents open.
    bool opened = false;
    for (int i = selected - 1, level = m_outline.item(selected).level; i >= 0 && level > 1; --i) {
        if (m_outline.item(i).level < level) {
            level = m_outline.item(i).level;
            if (!m_outline.item(i).expanded) {
                m_outline.setExpanded(i, true);
                opened = true;
            }
        }
    }
    if (opened)
        showExpansion();
    const bool was = m_showingOutline;
    m_showingOutline = true;
    {
        const QSignalBlocker blocker(MeniuOutline);
        MeniuOutline->setCurrentItem(m_viewItems[size_t(selected)]);
    }
    MeniuOutline->scrollToItem(m_viewItems[size_t(selected)]);
    m_showingOutline = was;
}

void TMainForm::treeCurrentChanged(QTreeWidgetItem *current)
{
    if (m_showingOutline || !current)
        return;
    m_outline.select(outlineIndex(current));
    // While a mouse button is down (a click or a drag in progress) the fields follow when it is released
    // (eventFilter); a move with the keyboard is followed at once.
    if (QApplication::mouseButtons() == Qt::NoButton)
        followTreeSelection();
}

void TMainForm::treeItemClicked(QTreeWidgetItem *item)
{
    m_outline.select(outlineIndex(item));
    followTreeSelection();
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // A press on one item and a release on another moves the tree's current item without a click: once
    // the release has been handled, the fields catch up with whatever is current now.
    if (watched == MeniuOutline->viewport() && event->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, [this] {
            if (!m_outline.isEmpty() && m_outline.selected() != m_fieldsItem)
                followTreeSelection();
        });
    return QWidget::eventFilter(watched, event);
}

void TMainForm::followTreeSelection()
{
    // The question about an unapplied rename runs an event loop of its own, where the same change of
    // the tree can be reported again (the release of the mouse button): it is followed once.
    if (m_followingTree)
        return;
    m_followingTree = true;
    resolvePendingRename();
    MeniuOutlineClick();
    m_followingTree = false;
}

void TMainForm::afterSelectionMoved()
{
    MeniuOutlineClick();
}

// ---- the selected element -----------------------------------------------------------------------

void TMainForm::MeniuOutlineClick()
{
    UpdateTreeButtons();
    showElementFields(false); // until the element's record is found
    if (m_outline.isEmpty())
        return; // both fields keep their texts
    const AuthoringNodeText text = splitNodeText(m_outline.item(m_outline.selected()).text);
    Edit1->setText(text.caption);
    IdNm->setText(text.idPart);
    m_fieldsItem = m_outline.selected();
    if (text.idPart.isEmpty())
        return; // a catalog: the menu table stays where it was
    const QString digits = text.idPart.mid(1, text.idPart.size() - 2);
    if (const int bad = firstNonDigit(digits)) {
        showMessage(this, AuthoringTexts::badIdField(bad), AuthoringTexts::Warning, MessageIcon::Warning);
        return;
    }
    const int id = digits.toInt();
    runReported(this, [&] {
        if (!MainMeniuLentele.isOpen() || MainMeniuLentele.findKey({id}) || id < 1)
            return;
        // Every element that has been clicked has a menu record.
        MainMeniuLentele.append();
        MainMeniuLentele.setInteger(QStringLiteral("Id"), id);
        MainMeniuLentele.setBool(QStringLiteral("Matomas"), true);
        MainMeniuLentele.setBool(QStringLiteral("Pasiekiamas"), true);
        MainMeniuLentele.post();
        saveMenuTable();
    });
    showElementFields(MainMeniuLentele.isOpen() && MainMeniuLentele.hasCurrent() &&
                      MainMeniuLentele.asInteger(QStringLiteral("Id")) == id);
}

void TMainForm::showElementFields(bool element)
{
    m_elementFieldsOn = element;
    const QSignalBlocker b1(HintEdit), b2(MatomasBox), b3(PasiekiamasBox);
    HintEdit->setText(element ? MainMeniuLentele.asText(QStringLiteral("Hint")) : QString());
    HintEdit->setCursorPosition(0); // a long hint shows its beginning
    MatomasBox->setChecked(element && MainMeniuLentele.asBool(QStringLiteral("Matomas")));
    PasiekiamasBox->setChecked(element && MainMeniuLentele.asBool(QStringLiteral("Pasiekiamas")));
    for (QWidget *w : std::initializer_list<QWidget *>{HintEdit, MatomasBox, PasiekiamasBox})
        w->setEnabled(element);
}

void TMainForm::storeElementField(const QString &field, const QVariant &value)
{
    if (!m_elementFieldsOn || !MainMeniuLentele.hasCurrent())
        return;
    const int f = MainMeniuLentele.field(field);
    const QVariant before = MainMeniuLentele.value(f);
    if (before == value || (!before.isValid() && value == QVariant(QString())))
        return;
    writeMenuField(field, value);
    showElementFields(true);
}

bool TMainForm::writeMenuField(const QString &field, const QVariant &value)
{
    return runReported(this, [&] {
        const int f = MainMeniuLentele.field(field);
        const QVariant before = MainMeniuLentele.value(f);
        MainMeniuLentele.edit();
        try {
            MainMeniuLentele.setValue(f, value);
            MainMeniuLentele.post();
            saveMenuTable();
        } catch (const AppError &) {
            // A value the field cannot hold, or a file that cannot be written: the record stays as it was.
            MainMeniuLentele.cancel();
            if (MainMeniuLentele.value(f) != before) {
                MainMeniuLentele.edit();
                MainMeniuLentele.setValue(f, before);
                MainMeniuLentele.post();
            }
            throw;
        }
    });
}

void TMainForm::UpdateTreeButtons()
{
    const bool empty = m_outline.isEmpty();
    for (QWidget *b : std::initializer_list<QWidget *>{IVirsuButton, IApaciaButton, TrintiButton,
                                                       SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6,
                                                       BitBtn3, SearchButton, ExportButton})
        b->setEnabled(!empty);
    ExerciseGroup->setVisible(!empty);
    if (empty)
        return;
    const int selected = m_outline.selected();
    // Only an element has an exercise list: a catalog, with children or not, and an item whose number
    // cannot be read show none, so that no other element's list can be changed from them.
    const QString idPart = splitNodeText(m_outline.item(selected).text).idPart;
    if (m_outline.hasChildren(selected) || idPart.isEmpty() ||
        firstNonDigit(idPart.mid(1, idPart.size() - 2)) != 0)
        ExerciseGroup->setVisible(false);
    // An item moves among its siblings only: the buttons that could not move it are off.
    IVirsuButton->setEnabled(m_outline.previousSibling(selected) >= 0);
    IApaciaButton->setEnabled(m_outline.nextSibling(selected) >= 0);
}

QString TMainForm::typedCaption() const
{
    // Leading blanks would read back as levels of the menu file: they are not kept.
    QString caption = Edit1->text();
    qsizetype b = 0;
    while (b < caption.size() && (caption[b] == QLatin1Char(' ') || caption[b] == QLatin1Char('\t')))
        ++b;
    return caption.mid(b);
}

void TMainForm::checkCaption(const QString &caption, bool element) const
{
    if (caption.isEmpty())
        throw AppError(element ? AuthoringTexts::EmptyElementCaption : AuthoringTexts::EmptyCatalogCaption);
    char32_t bad = 0;
    if (!fitsWindows1257(caption, &bad))
        throw AppError(ControlTexts::badCharacter(AuthoringTexts::CaptionField, bad));
    // "[" and "]" mark an element's number: a caption with them reads back as another caption or Id.
    for (QChar bracket : {QLatin1Char('['), QLatin1Char(']')})
        if (caption.contains(bracket))
            throw AppError(AuthoringTexts::bracketInCaption(bracket));
}

void TMainForm::resolvePendingRename()
{
    if (m_fieldsItem < 0 || m_fieldsItem >= m_outline.count())
        return;
    const AuthoringNodeText shown = splitNodeText(m_outline.item(m_fieldsItem).text);
    const QString typed = typedCaption();
    if (typed == shown.caption)
        return;
    const int item = m_fieldsItem;
    if (confirmed(AuthoringTexts::renameNotApplied(shown.caption, typed), AuthoringTexts::Attention))
        runReported(this, [&] { renameItem(item, typed); });
}

void TMainForm::renameItem(int index, const QString &caption)
{
    // The item keeps its own number, whatever the fields show.
    const QString idPart = splitNodeText(m_outline.item(index).text).idPart;
    checkCaption(caption, !idPart.isEmpty());
    m_outline.setText(index, caption + idPart);
    m_viewItems[size_t(index)]->setText(0, caption + idPart);
}

// ---- new, rename, move, delete ------------------------------------------------------------------

// A new record's Id below the highest taken: a stray record used up the Ids above, and the teacher is
// told why the new number is a low one.
void TMainForm::tellLowestFreeId(int id, const Table &table, const IdSet &named)
{
    if (id < highestTakenId(table, named))
        showMessage(this, AuthoringTexts::lowestFreeIdTaken(id), AuthoringTexts::AppTitle);
}

void TMainForm::NaujasElementasBtnClick()
{
    runReported(this, [this] {
        const QString caption = typedCaption();
        checkCaption(caption, true);
        const IdSet named = m_outline.elementIds();
        const int id = appendMenuRecord(MainMeniuLentele, named); // refused: every Id taken
        saveMenuTable();
        tellLowestFreeId(id, MainMeniuLentele, named);
        m_outline.insertAfterSelected(caption + formatIdPart(id));
        showOutline();
        afterSelectionMoved();
    });
}

void TMainForm::NaujasKatalogasBtnClick()
{
    runReported(this, [this] {
        const QString caption = typedCaption();
        checkCaption(caption, false);
        const IdSet named = m_outline.elementIds();
        const int id = appendMenuRecord(MainMeniuLentele, named);
        saveMenuTable();
        tellLowestFreeId(id, MainMeniuLentele, named);
        const int catalog = m_outline.insertAfterSelected(caption);
        const int child = m_outline.addLastChild(catalog, AuthoringTexts::NewCatalogChild + formatIdPart(id));
        // The new catalog is unfolded and its element selected, ready to be named.
        m_outline.setExpanded(catalog, true);
        m_outline.select(child);
        showOutline();
        afterSelectionMoved();
        Edit1->setFocus();
        Edit1->selectAll();
    });
}

void TMainForm::BitBtn3Click()
{
    if (m_outline.isEmpty())
        return;
    if (runReported(this, [this] { renameItem(m_outline.selected(), typedCaption()); }))
        MeniuOutlineClick(); // the fields show the renamed item as it now stands
}

void TMainForm::IVirsuButtonClick()
{
    const bool shown = m_fieldsItem == m_outline.selected();
    if (m_outline.moveSelectedUp())
        showOutline();
    if (shown) // the fields still show the moved item, at its new place
        m_fieldsItem = m_outline.selected();
    UpdateTreeButtons();
}

void TMainForm::IApaciaButtonClick()
{
    const bool shown = m_fieldsItem == m_outline.selected();
    if (m_outline.moveSelectedDown())
        showOutline();
    if (shown)
        m_fieldsItem = m_outline.selected();
    UpdateTreeButtons();
}

void TMainForm::TrintiButtonClick()
{
    if (m_outline.isEmpty()) {
        UpdateTreeButtons();
        return;
    }
    const int selected = m_outline.selected();
    const QString text = m_outline.item(selected).text;
    bool yes = false;
    if (m_outline.hasChildren(selected)) {
        int elements = 0, catalogs = 0;
        for (int i = selected + 1; i < m_outline.subtreeEnd(selected); ++i)
            ++(splitNodeText(m_outline.item(i).text).idPart.isEmpty() ? catalogs : elements);
        // A whole catalog goes with one answer: Enter alone does not give it.
        yes = KlausDlg->Ask(AuthoringTexts::askDeleteCatalog(text, elements, catalogs),
                            AuthoringTexts::BeCareful, TKlausDlg::DefaultButton::No) == QDialog::Accepted;
    } else {
        yes = confirmed(AuthoringTexts::askDeleteElement(text), AuthoringTexts::BeCareful);
    }
    if (yes) {
        // The records of the removed elements stay in the menu table.
        m_outline.removeSelected();
        m_fieldsItem = -1;
        showOutline();
        afterSelectionMoved();
    }
    UpdateTreeButtons();
}

// ---- expand and collapse ------------------------------------------------------------------------

void TMainForm::SpeedButton3Click()
{
    if (m_outline.isEmpty())
        return;
    m_outline.setExpanded(m_outline.selected(), true);
    showExpansion();
}

void TMainForm::SpeedButton4Click()
{
    if (m_outline.isEmpty())
        return;
    m_outline.collapseSubtree(m_outline.selected());
    showExpansion();
}

void TMainForm::SpeedButton5Click()
{
    m_outline.setAllExpanded(true);
    showExpansion();
}

void TMainForm::SpeedButton6Click()
{
    m_outline.setAllExpanded(false);
    showExpansion();
}

// ---- search -------------------------------------------------------------------------------------

void TMainForm::Meniuelementopaieka1Click()
{
    TPaieskosForma search(this);
    if (QScreen *s = search.screen())
        search.move(s->availableGeometry().center() - search.rect().center());
    if (search.exec() != QDialog::Accepted)
        return;
    m_searchText = search.Edit1->text();
    resolvePendingRename();
    m_outline.setAllExpanded(true); // the whole tree is unfolded first, found or not
    showExpansion();
    findNext(-1);
}

// F3: the next item that holds the last search's text, after the selected one.
void TMainForm::findNextClick()
{
    if (m_searchText.isEmpty())
        Meniuelementopaieka1Click();
    else
        findNext(m_outline.selected());
}

void TMainForm::findNext(int after)
{
    if (m_searchText.isEmpty())
        return;
    resolvePendingRename();
    const int found = m_outline.findCaption(m_searchText, after);
    if (found < 0) {
        showMessage(this, AuthoringTexts::notFound(m_searchText), AuthoringTexts::SearchTitle,
                    MessageIcon::Information);
        return;
    }
    m_outline.setAllExpanded(true);
    showExpansion();
    m_outline.select(found);
    showSelection();
    afterSelectionMoved();
}
