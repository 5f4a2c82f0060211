#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <limits>

class QButtonGroup;
class QToolButton;
#include "Table.h"

// Data-aware controls: each is bound to one field of a Table and follows the table's signals. It shows
// the field of the current record; a change by the user puts the table into its edit state and sets the
// field at once, so the table, not the control, holds the value, and moving to another record or writing
// the table commits it. The controls know nothing of what the table means.
//
// Input the field cannot hold (a non-number in a number field, a character outside Windows-1257, a text
// longer than its field) is refused at once: a message names the field and what is wrong, the control
// keeps what was typed and the focus, the field keeps its last good value, and inputProblem() tells the
// window until the input is corrected.

// The most characters a memo field takes from the user: a whole chapter of a theory book, more than any
// exercise window shows, and little enough that the edit stays quick.
inline constexpr int MaxMemoLength = 65535;

// The message for a text typed into a field, or an empty text when the field takes it.
QString fieldInputProblem(const Table &table, int field, const QString &caption, const QString &text);

// What every bound control shares: the table, the field, the caption used in messages, and whether the
// window currently allows input through it.
class FieldBinding
{
public:
    FieldBinding(Table &table, const QString &fieldName, const QString &caption);
    virtual ~FieldBinding() = default;

    Table &table() const { return *m_table; }
    int fieldIndex() const { return m_field; }
    const QString &caption() const { return m_caption; }
    // The window may forbid input (for instance while a detail table has no record for its master).
    void setInputAllowed(bool allowed);
    bool inputAllowed() const { return m_allowed; }
    // True when the user may change the value now.
    bool canEdit() const;
    // A number field may take only the values from min to max (window sizes, for instance).
    void setNumberRange(int min, int max);
    // The message of the refused input the control still holds, or empty.
    const QString &inputProblem() const { return m_problem; }
    void discardRefused() { m_problem.clear(); }
    // Shows the table's value again (called on the table's signals).
    virtual void refresh() = 0;

protected:
    // Writes a value the user gave; refused input is reported and kept. Returns true when stored.
    bool storeUserText(QWidget *control, const QString &text);

    QPointer<Table> m_table;
    int m_field = -1;
    QString m_caption;
    QString m_problem;
    bool m_allowed = true;
    int m_min = std::numeric_limits<int>::min(), m_max = std::numeric_limits<int>::max();
    bool m_refreshing = false; // the control is being set from the table
    bool m_storing = false;    // the table is being set from the control
};

// Finds the first bound control under a window that holds refused input; nullptr when none does.
QWidget *findRefusedInput(QWidget *window, QString *problem = nullptr);

// A window that asks in its own way before refused input is dropped (true: drop it).
class RefusedInputAsker
{
public:
    virtual ~RefusedInputAsker() = default;
    virtual bool askDropRefusedInput(const QString &problem) = 0;
};

// Before the user moves to another record: true when no control of the window holds refused input, or
// the user agrees to drop it (asked by the window when it is a RefusedInputAsker, else by askYesNo). On
// "Ne" the control holding it gets the focus back and the move must not happen.
bool mayDropRefusedInput(QWidget *window);

// One-line edit.
class DbEdit : public QLineEdit, public FieldBinding
{
    Q_OBJECT
public:
    DbEdit(Table &table, const QString &fieldName, const QString &caption, QWidget *parent = nullptr);

    void refresh() override;

protected:
    // In a number field a typed key that cannot be part of a whole number is not inserted; instead of a
    // message box on every key the reason goes to the window's status line (a status tip event). A
    // pasted text is checked as before.
    void keyPressEvent(QKeyEvent *event) override;
};

// Multi-line edit; stored lines are separated by CR LF. With word wrap, long lines wrap on screen only.
class DbMemo : public QPlainTextEdit, public FieldBinding
{
    Q_OBJECT
public:
    DbMemo(Table &table, const QString &fieldName, const QString &caption, bool wordWrap,
           QWidget *parent = nullptr);
    // The text as stored (CR LF line ends) and as shown (LF).
    static QString storedText(const QString &shown);
    static QString shownText(const QString &stored);

    void refresh() override;

protected:
    // Tab moves the focus; it is never typed into the text, not even when no other control can take
    // the focus.
    void keyPressEvent(QKeyEvent *event) override;
    // A paste that would pass MaxMemoLength is refused whole, before it enters the control.
    void insertFromMimeData(const QMimeData *source) override;
};

// Radio buttons in a group frame; item i stores values[i]. A value that is none of them checks nothing.
class DbRadioGroup : public QGroupBox, public FieldBinding
{
    Q_OBJECT
public:
    DbRadioGroup(Table &table, const QString &fieldName, const QString &caption, const QStringList &items,
                 const QStringList &values, int columns = 1, QWidget *parent = nullptr);
    int checkedIndex() const;
    QButtonGroup *buttons() const { return m_buttons; }

    void refresh() override;

private:
    QStringList m_values;
    QButtonGroup *m_buttons;
};

// A list of fixed texts; the selected text is the field's value. Another value selects nothing.
class DbListBox : public QListWidget, public FieldBinding
{
    Q_OBJECT
public:
    DbListBox(Table &table, const QString &fieldName, const QString &caption, const QStringList &items,
              QWidget *parent = nullptr);

    void refresh() override;
};

// First / previous / next / last over the records a table shows.
class DbNavigator : public QWidget
{
    Q_OBJECT
public:
    // hints: four texts, for first, previous, next and last.
    DbNavigator(Table &table, const QStringList &hints, QWidget *parent = nullptr);
    QToolButton *firstButton() const { return m_buttons[0]; }
    QToolButton *priorButton() const { return m_buttons[1]; }
    QToolButton *nextButton() const { return m_buttons[2]; }
    QToolButton *lastButton() const { return m_buttons[3]; }

private:
    void refresh();
    QPointer<Table> m_table;
    QToolButton *m_buttons[4];
};

// One column of the records a table shows, one row per record, the current record's whole row selected
// (also while the list has no focus). Choosing a row moves the table there.
class DbGrid : public QListWidget, public FieldBinding
{
    Q_OBJECT
public:
    DbGrid(Table &table, const QString &fieldName, const QString &caption, QWidget *parent = nullptr);

    void refresh() override;
};
