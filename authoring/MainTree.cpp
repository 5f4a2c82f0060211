// The menu tree editor of the main window: the tree, the fields of the selected element, the tree
// toolbar and the search. The outline (MenuOutline) holds the tree; the tree control only shows it.
#include "Main.h"

#include "AppError.h"
#include "AuthoringTexts.h"
#include "Messages.h"
#include "Paieska.h"
#include "Pranes.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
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
    // A mouse click is handled when the button is released (treeItemClicked); a move with the keyboard
    // is handled here, so the fields always show the selected item.
    if (QApplication::mouseButtons() == Qt::NoButton)
        MeniuOutlineClick();
}

void TMainForm::treeItemClicked(QTreeWidgetItem *item)
{
    m_outline.select(outlineIndex(item));
    MeniuOutlineClick();
}

void TMainForm::afterSelectionMoved()
{
    MeniuOutlineClick();
}

// ---- the selected element -----------------------------------------------------------------------

void TMainForm::MeniuOutlineClick()
{
    UpdateTreeButtons();
    if (m_outline.isEmpty())
        return; // both fields keep their texts
    const AuthoringNodeText text = splitNodeText(m_outline.item(m_outline.selected()).text);
    Edit1->setText(text.caption);
    IdNm->setText(text.idPart);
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
}

void TMainForm::UpdateTreeButtons()
{
    const bool empty = m_outline.isEmpty();
    for (QWidget *b :
         std::initializer_list<QWidget *>{IVirsuButton, IApaciaButton, TrintiButton, SpeedButton3,
                                          SpeedButton4, SpeedButton5, SpeedButton6, BitBtn3})
        b->setEnabled(!empty);
    ExerciseGroup->setVisible(!empty);
    if (empty)
        return;
    const int selected = m_outline.selected();
    if (selected == 0)
        IVirsuButton->setEnabled(false);
    if (selected == m_outline.count() - 1) {
        IApaciaButton->setEnabled(false);
        return;
    }
    if (m_outline.hasChildren(selected))
        ExerciseGroup->setVisible(false);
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

// ---- new, rename, move, delete ------------------------------------------------------------------

void TMainForm::NaujasElementasBtnClick()
{
    runReported(this, [this] {
        const QString caption = typedCaption();
        const int id = appendMenuRecord(MainMeniuLentele); // an Id above 99999 is refused here
        saveMenuTable();
        m_outline.insertAfterSelected(caption + formatIdPart(id));
        showOutline();
        afterSelectionMoved();
    });
}

void TMainForm::NaujasKatalogasBtnClick()
{
    runReported(this, [this] {
        const QString caption = typedCaption();
        if (caption.isEmpty())
            throw AppError(AuthoringTexts::EmptyCatalogCaption);
        const int id = appendMenuRecord(MainMeniuLentele);
        saveMenuTable();
        const int catalog = m_outline.insertAfterSelected(caption);
        m_outline.addLastChild(catalog, AuthoringTexts::NewCatalogChild + formatIdPart(id));
        showOutline();
        afterSelectionMoved();
    });
}

void TMainForm::BitBtn3Click()
{
    if (m_outline.isEmpty())
        return;
    const QString text = typedCaption() + IdNm->text();
    if (text.isEmpty()) {
        showMessage(this, AuthoringTexts::EmptyCatalogCaption, AuthoringTexts::AppTitle,
                    MessageIcon::Warning);
        return;
    }
    const int selected = m_outline.selected();
    m_outline.setText(selected, text);
    m_viewItems[size_t(selected)]->setText(0, text);
}

void TMainForm::IVirsuButtonClick()
{
    if (m_outline.moveSelectedUp())
        showOutline();
    UpdateTreeButtons();
}

void TMainForm::IApaciaButtonClick()
{
    if (m_outline.moveSelectedDown())
        showOutline();
    UpdateTreeButtons();
}

void TMainForm::TrintiButtonClick()
{
    if (!m_outline.isEmpty() && confirmed(AuthoringTexts::AskDeleteElement, AuthoringTexts::BeCareful)) {
        // The records of the removed elements stay in the menu table.
        m_outline.removeSelected();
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
    m_outline.setAllExpanded(true);
    showExpansion();
    const int found = m_outline.lastStartingWith(search.Edit1->text());
    if (found < 0)
        return;
    m_outline.select(found);
    showSelection();
    afterSelectionMoved();
}
