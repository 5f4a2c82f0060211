/*
 * Binds Qt widgets to one field of a Table each. Every control is a widget and a FieldBinding.
 * User changes go to storeUserText, which checks the text with fieldInputProblem and the number
 * range. A problem is shown once and kept in m_problem; otherwise the table is put into edit and
 * the field is set. Table signals reach each control through follow, which calls refresh to show
 * the current value. m_storing stops refresh while a control writes its own value, and
 * m_refreshing stops the widget's change signals from writing back while refresh sets it. The
 * navigator and the grid call mayDropRefusedInput before they move.
 */
#include "DataControls.h"

#include "AppError.h"
#include "ControlTexts.h"
#include "Encoding.h"
#include "Messages.h"
#include "Table.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QToolButton>
#include <cmath>
#include <limits>

// ---- checks -----------------------------------------------------------------------------------

namespace {

// Blank text is no problem, because it clears the field. A sign counts only at the first place and
// only when more follows, so '-' alone is refused at the '-', and '1o' at the 'o'. Text that is
// all digits but outside int, such as 99999999999, or too long for qlonglong (ok false) is
// reported as too large. The messages quote the text untrimmed.
QString numberProblem(const QString &caption, const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QChar bad;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const bool sign = i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+')) && t.size() > 1;
        if (!sign && !(c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
            bad = c;
            break;
        }
    }
    if (!bad.isNull())
        return ControlTexts::notWholeNumber(caption, text, bad);
    bool ok = false;
    const qlonglong v = QLocale::c().toLongLong(t, &ok);
    if (!ok || v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return ControlTexts::numberTooLarge(caption, text);
    return {};
}

} // namespace

QString fieldInputProblem(const Table &table, int field, const QString &caption, const QString &text)
{
    // An index outside the table's fields is never refused.
    if (field < 0 || field >= table.fieldCount())
        return {};
    const FieldDef &def = table.definition().fields[field];
    switch (def.type) {
    case FieldType::Number:
        return numberProblem(caption, text);
    case FieldType::Text:
    case FieldType::Memo: {
        // A memo's length is checked before the code page. Overlong memo text is therefore
        // reported as too long even if it also holds a character outside Windows-1257.
        if (def.type == FieldType::Memo && text.size() > MaxMemoLength)
            return ControlTexts::tooLong(caption, int(text.size()), MaxMemoLength);
        char32_t bad = 0;
        if (!fitsWindows1257(text, &bad))
            return ControlTexts::badCharacter(caption, bad);
        // Text fields check the code page first, then the declared size: with size 5, 'Ω' gives
        // the code-point message and 'Onutės' (6) the length message.
        if (def.type == FieldType::Text && text.size() > def.size)
            return ControlTexts::tooLong(caption, int(text.size()), def.size);
        return {};
    }
    case FieldType::Boolean:
        return {};
    }
    return {};
}

// ---- binding ----------------------------------------------------------------------------------

FieldBinding::FieldBinding(Table &table, const QString &fieldName, const QString &caption)
    : m_table(&table), m_field(table.field(fieldName)), m_caption(caption)
{
}

void FieldBinding::setInputAllowed(bool allowed)
{
    m_allowed = allowed;
    // Refreshes at once so the control's read-only or enabled state follows the new setting.
    refresh();
}

bool FieldBinding::canEdit() const
{
    // Needs a current record or an edit in progress. A record being added can be edited even in an
    // empty table.
    return m_allowed && m_table && m_table->isOpen() && (m_table->hasCurrent() || m_table->isEditing());
}

void FieldBinding::setNumberRange(int min, int max)
{
    // Not checked for min <= max. Used by storeUserText and by the minus-sign rule in
    // DbEdit::keyPressEvent.
    m_min = min;
    m_max = max;
}

bool FieldBinding::storeUserText(QWidget *control, const QString &text)
{
    if (!canEdit())
        return false;
    QString problem = fieldInputProblem(*m_table, m_field, m_caption, text);
    // The range is checked only when the type check passed, so the text is known to fit an int
    // here.
    if (problem.isEmpty() && m_table->definition().fields[m_field].type == FieldType::Number &&
        !text.trimmed().isEmpty()) {
        const qlonglong v = QLocale::c().toLongLong(text.trimmed());
        if (v < m_min || v > m_max)
            problem = ControlTexts::outOfRange(m_caption, text.trimmed(), m_min, m_max);
    }
    if (!problem.isEmpty()) {
        // A box appears only for a problem that differs from the one kept. Repeating the same
        // refused text adds no second box until the problem is cleared, for example on moving to
        // another record.
        const bool news = problem != m_problem;
        m_problem = problem;
        if (news) {
            showMessage(control->window(), problem, ControlTexts::RefusedTitle, MessageIcon::Warning);
            control->setFocus();
        }
        return false;
    }
    m_problem.clear();
    // While the control writes, refresh calls caused by the table's signals return early, so the
    // user's text and cursor stay as they are.
    m_storing = true;
    // If edit or setText throws, runReported reports the message and the call returns false.
    const bool stored = runReported(control->window(), [&] {
        if (!m_table->isEditing())
            m_table->edit();
        m_table->setText(m_field, text);
    });
    m_storing = false;
    return stored;
}

QWidget *findRefusedInput(QWidget *window, QString *problem)
{
    // Searches every descendant. dynamic_cast is needed because FieldBinding is a second base of
    // each control; the first control with a problem, in findChildren order, wins.
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets)
        if (auto *b = dynamic_cast<FieldBinding *>(w); b && !b->inputProblem().isEmpty()) {
            if (problem)
                *problem = b->inputProblem();
            return w;
        }
    return nullptr;
}

bool mayDropRefusedInput(QWidget *window)
{
    QString problem;
    QWidget *refused = findRefusedInput(window, &problem);
    if (!refused)
        return true;
    // A window that implements RefusedInputAsker asks in its own way. Otherwise a yes/no box shows
    // the problem followed by the question.
    auto *asker = dynamic_cast<RefusedInputAsker *>(window);
    const bool drop =
        asker ? asker->askDropRefusedInput(problem)
              : askYesNo(window, ControlTexts::refusedOnMove(problem), ControlTexts::RefusedTitle);
    // On "no" the focus goes back to the refused control and the caller must not move.
    if (!drop)
        refused->setFocus();
    return drop;
}

namespace {

// Connects a control to the signals of its table.
template <typename Control> void follow(Control *control, Table &table, int field)
{
    // On another record, input refused on the last one is dropped: the control shows the new record's value.
    QObject::connect(&table, &Table::recordChanged, control, [control] {
        // The refused state is cleared first; refresh keeps refused text while the control has
        // focus, so without this the new record's value would not appear.
        control->discardRefused();
        control->refresh();
    });
    QObject::connect(&table, &Table::stateChanged, control, [control] { control->refresh(); });
    // fieldChanged carries an index, so a control refreshes only for its own field.
    QObject::connect(&table, &Table::fieldChanged, control, [control, field](int f) {
        if (f == field)
            control->refresh();
    });
}

} // namespace

// ---- one-line edit ----------------------------------------------------------------------------

DbEdit::DbEdit(Table &table, const QString &fieldName, const QString &caption, QWidget *parent)
    : QLineEdit(parent), FieldBinding(table, fieldName, caption)
{
    setAccessibleName(caption);
    follow(this, table, m_field);
    // textChanged, not textEdited: undo, redo and paste change the value as typing does.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Skips the text that refresh itself sets, so showing a value never writes it back.
        if (!m_refreshing)
            storeUserText(this, text);
    });
    refresh();
}

void DbEdit::keyPressEvent(QKeyEvent *event)
{
    // Key filtering applies only to Number fields that can be edited; other fields take every key.
    const bool number = canEdit() && m_table->definition().fields[m_field].type == FieldType::Number;
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString typed = event->text();
    // Keys with Ctrl, Alt or Meta pass as commands, such as Ctrl+A and Ctrl+V. Keys with no
    // printable text, such as Backspace or the arrows, pass as well.
    if (number && !command && !typed.isEmpty() && typed.front().isPrint()) {
        bool fits = true;
        // isDigit alone would also accept digits of other scripts; only ASCII 0-9 fits.
        for (QChar c : typed)
            fits = fits && (c.isDigit() && c.unicode() < 0x80);
        // A minus sign only where a negative number may stand: first, in a field that takes one.
        if (typed == QLatin1String("-") && m_min < 0 && cursorPosition() == 0 && !text().startsWith('-'))
            fits = true;
        if (!fits) {
            // The refusal travels as a status tip toward the window's status line instead of a
            // box. Accepting the event consumes the key. Typing '1a2,-' leaves '12' and gives
            // three tips.
            QStatusTipEvent tip(ControlTexts::digitsOnly(m_caption, typed));
            QCoreApplication::sendEvent(this, &tip);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void DbEdit::refresh()
{
    // Returns while this control is writing its own value.
    if (m_storing)
        return;
    setReadOnly(!canEdit());
    const QString value = m_table && m_table->isOpen() ? m_table->asText(m_field) : QString();
    // Refused text stays while the control has focus; after focus is lost, the next refresh drops
    // it and shows the field's value.
    if (!m_problem.isEmpty() && hasFocus())
        return; // the refused input stays until the user corrects it
    m_problem.clear();
    // Only a changed value is set, so the cursor does not jump on refreshes that change nothing.
    if (value != text()) {
        m_refreshing = true;
        setText(value);
        // The cursor goes to 0 so a long value shows its start.
        setCursorPosition(0);
        m_refreshing = false;
    }
}

// ---- multi-line edit --------------------------------------------------------------------------

void DbMemo::keyPressEvent(QKeyEvent *event)
{
    // Ignored, so a Tab never becomes a tab character and the event goes on to the parent.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DbMemo::insertFromMimeData(const QMimeData *source)
{
    // A paste that would make the text too long never enters the control: laying out a text of millions
    // of characters would stop the window for a long while.
    if (source->hasText()) {
        // characterCount counts one trailing paragraph separator, hence the -1, and the selection
        // is replaced, so its length is taken away. Pasting a million characters over a full
        // selection gives 1000000 and is refused; pasting exactly MaxMemoLength is allowed.
        const qsizetype after =
            document()->characterCount() - 1 - textCursor().selectedText().size() + source->text().size();
        if (after > MaxMemoLength) {
            // The box is shown every time and m_problem is not set, so a refused paste leaves the
            // control with no input problem.
            showMessage(window(), ControlTexts::tooLong(caption(), int(after), MaxMemoLength),
                        ControlTexts::RefusedTitle, MessageIcon::Warning);
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

DbMemo::DbMemo(Table &table, const QString &fieldName, const QString &caption, bool wordWrap, QWidget *parent)
    : QPlainTextEdit(parent), FieldBinding(table, fieldName, caption)
{
    setAccessibleName(caption);
    setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Tab moves focus instead of inserting a tab character.
    setTabChangesFocus(true);
    follow(this, table, m_field);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_refreshing)
            storeUserText(this, storedText(toPlainText()));
    });
    refresh();
}

QString DbMemo::storedText(const QString &shown)
{
    // Every line break becomes CRLF. The U+2029 paragraph separator that the text document uses
    // counts as a break too. CRLF is reduced first, so it does not become two breaks:
    // 'a\nb\r\nc\r' gives 'a\r\nb\r\nc\r\n'.
    QString s = shown;
    s.replace(QChar(0x2029), QLatin1Char('\n'));
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return s;
}

QString DbMemo::shownText(const QString &stored)
{
    // CRLF and a lone CR both become '\n': 'a\r\nb' is shown as 'a\nb'.
    QString s = stored;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void DbMemo::refresh()
{
    if (m_storing)
        return;
    setReadOnly(!canEdit());
    const QString value = m_table && m_table->isOpen() ? m_table->asText(m_field) : QString();
    if (!m_problem.isEmpty() && hasFocus())
        return;
    m_problem.clear();
    // Both sides are compared in stored form, so a value that differs only in its line breaks does
    // not reset the text or move the cursor.
    if (storedText(toPlainText()) != storedText(value)) {
        m_refreshing = true;
        setPlainText(shownText(value));
        m_refreshing = false;
    }
}

// ---- radio group ------------------------------------------------------------------------------

DbRadioGroup::DbRadioGroup(Table &table, const QString &fieldName, const QString &caption,
                           const QStringList &items, const QStringList &values, int columns, QWidget *parent)
    : QGroupBox(caption, parent), FieldBinding(table, fieldName, caption), m_values(values),
      m_buttons(new QButtonGroup(this))
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i]);
        m_buttons->addButton(b, i);
        // Buttons fill rows left to right, and a column count below 1 counts as 1. With 2 columns
        // the button at index 3 sits in row 1, column 1.
        grid->addWidget(b, i / std::max(1, columns), i % std::max(1, columns));
    }
    follow(this, table, m_field);
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int id) {
        // A button's id indexes the parallel values list; a button with no value stores nothing.
        if (!m_refreshing && id >= 0 && id < m_values.size())
            storeUserText(this, m_values[id]);
        // Refreshing after every click puts the check back on the field's value when the click was
        // refused or the control cannot edit.
        refresh();
    });
    refresh();
}

int DbRadioGroup::checkedIndex() const
{
    return m_buttons->checkedId();
}

void DbRadioGroup::refresh()
{
    if (m_storing)
        return;
    const bool editable = canEdit();
    for (QAbstractButton *b : m_buttons->buttons())
        b->setEnabled(editable);
    const QString value = m_table && m_table->isOpen() ? m_table->asText(m_field) : QString();
    // An empty value, or a value that is not in the list, checks no button.
    const int index = value.isEmpty() ? -1 : int(m_values.indexOf(value));
    m_refreshing = true;
    if (index >= 0) {
        m_buttons->button(index)->setChecked(true);
    } else {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // switched off while all buttons are cleared.
        m_buttons->setExclusive(false);
        for (QAbstractButton *b : m_buttons->buttons())
            b->setChecked(false);
        m_buttons->setExclusive(true);
    }
    m_refreshing = false;
}

// ---- list box ---------------------------------------------------------------------------------

DbListBox::DbListBox(Table &table, const QString &fieldName, const QString &caption, const QStringList &items,
                     QWidget *parent)
    : QListWidget(parent), FieldBinding(table, fieldName, caption)
{
    setAccessibleName(caption);
    addItems(items);
    follow(this, table, m_field);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_refreshing && row >= 0) {
            // A refused or unstorable row is undone by refreshing back to the row that matches the
            // field.
            if (!storeUserText(this, item(row)->text()))
                refresh();
        }
    });
    refresh();
}

void DbListBox::refresh()
{
    if (m_storing)
        return;
    setEnabled(canEdit());
    const QString value = m_table && m_table->isOpen() ? m_table->asText(m_field) : QString();
    int row = -1;
    // The loop does not stop at a match, so with duplicate texts the last matching row is chosen.
    for (int i = 0; i < count(); ++i)
        if (item(i)->text() == value)
            row = i;
    m_refreshing = true;
    setCurrentRow(row);
    // Setting the row to -1 can leave an item highlighted, so the selection is cleared as well.
    if (row < 0)
        clearSelection();
    m_refreshing = false;
}

// ---- navigator --------------------------------------------------------------------------------

DbNavigator::DbNavigator(Table &table, const QStringList &hints, QWidget *parent)
    : QWidget(parent), m_table(&table)
{
    static const QString glyphs[4] = {QStringLiteral("|◀"), QStringLiteral("◀"), QStringLiteral("▶"),
                                      QStringLiteral("▶|")};
    const QString fallback[4] = {ControlTexts::First, ControlTexts::Prior, ControlTexts::Next,
                                 ControlTexts::Last};
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        auto *b = new QToolButton;
        b->setText(glyphs[i]);
        // A hint missing from the list falls back to the ControlTexts text for that button.
        const QString hint = hints.value(i, fallback[i]);
        b->setToolTip(hint);
        b->setAccessibleName(hint);
        b->setFixedSize(25, 25);
        row->addWidget(b);
        m_buttons[i] = b;
        connect(b, &QToolButton::clicked, this, [this, i] {
            // Input refused on the current record must be dropped by the user before any move.
            if (!mayDropRefusedInput(window()))
                return;
            runReported(window(), [&] {
                switch (i) {
                case 0:
                    m_table->first();
                    break;
                case 1:
                    m_table->prior();
                    break;
                case 2:
                    m_table->next();
                    break;
                default:
                    m_table->last();
                    break;
                }
            });
            refresh();
        });
    }
    row->addStretch();
    connect(&table, &Table::recordChanged, this, &DbNavigator::refresh);
    connect(&table, &Table::stateChanged, this, &DbNavigator::refresh);
    refresh();
}

// Three records at position 0 enable only next and last; at position 2, only first and prior.
// While a record is being added, all four buttons are enabled so the user can leave it. An empty
// table disables all of them.
void DbNavigator::refresh()
{
    const bool open = m_table && m_table->isOpen();
    const int n = open ? m_table->recordCount() : 0;
    const int at = open ? m_table->recNo() : -1;
    const bool inserting = open && m_table->state() == Table::State::Insert;
    m_buttons[0]->setEnabled(n > 0 && (at > 0 || inserting));
    m_buttons[1]->setEnabled(n > 0 && (at > 0 || inserting));
    m_buttons[2]->setEnabled(n > 0 && (at < n - 1 || inserting));
    m_buttons[3]->setEnabled(n > 0 && (at < n - 1 || inserting));
}

// ---- one-column record list -------------------------------------------------------------------

DbGrid::DbGrid(Table &table, const QString &fieldName, const QString &caption, QWidget *parent)
    : QListWidget(parent), FieldBinding(table, fieldName, caption)
{
    setAccessibleName(caption);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    QPalette p = palette();
    // Inactive highlight colours copy the active ones, so the current row stays visibly marked
    // when the list does not have focus.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    setPalette(p);
    follow(this, table, m_field);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_refreshing || row < 0 || !m_table || !m_table->isOpen())
            return;
        // Moves only to another row, or away from a record being added, whose row the table does
        // not hold. The user is asked about refused input first.
        if ((row != m_table->recNo() || m_table->state() == Table::State::Insert) &&
            mayDropRefusedInput(window()))
            runReported(window(), [&] { m_table->moveTo(row); });
        refresh(); // on "Ne" the row of the record still shown is selected again
    });
    refresh();
}

void DbGrid::refresh()
{
    QStringList rows;
    int current = -1;
    if (m_table && m_table->isOpen()) {
        for (int i = 0; i < m_table->recordCount(); ++i) {
            const QVariant v = m_table->shownValue(i, m_field);
            // Doubles go through QString::number, so a whole value such as 5.0 is listed as '5'.
            rows << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble()) : v.toString());
        }
        current = m_table->recNo();
        if (m_table->isEditing()) {
            const QString pending = m_table->asText(m_field);
            // A record being added is listed as an extra last row and selected; one being edited
            // shows its pending text in its own row.
            if (m_table->state() == Table::State::Insert) {
                rows << pending;
                current = int(rows.size()) - 1;
            } else if (current >= 0) {
                rows[current] = pending;
            }
        }
    }
    m_refreshing = true;
    // Rebuilds the list only when the row count changes; otherwise only changed texts are set, so
    // the items themselves stay.
    if (count() != rows.size()) {
        clear();
        addItems(rows);
    } else {
        for (int i = 0; i < rows.size(); ++i)
            if (item(i)->text() != rows[i])
                item(i)->setText(rows[i]);
    }
    // Runs under m_refreshing, so selecting the row does not move the table.
    setCurrentRow(current);
    m_refreshing = false;
}
