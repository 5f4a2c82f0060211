/*
 * The base of the exercise editors. It sets the shared font, the help panel and the framed control
 * area, the status line, the preview button and the markup and fit note. It also owns the ways an
 * editor closes. On the first show it snapshots the records, so Esc can tell whether anything
 * changed. Every other close goes through done(), which first settles refused input, then has the
 * subclass write its tables (FormClose), and only after that closes them (closeTables). m_closed
 * makes sure this happens only once.
 */
#include "EditorWindow.h"

#include "AppError.h"
#include "ControlTexts.h"
#include "DataControls.h"
#include "EditorTexts.h"
#include "FontChooser.h"
#include "Help.h"
#include "MenuFile.h"
#include "Messages.h"
#include "Pranes.h"
#include "Store.h"
#include "Table.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

ExerciseEditor::ExerciseEditor(TKlausDlg &ask, int helpTopic, QWidget *parent) : QDialog(parent), m_ask(ask)
{
    // Set in the base constructor, before a subclass creates any child widget, so all the fixed
    // layouts inherit the same 8-point font and black text.
    setFont(QFont(localFontFamily(QStringLiteral("MS Sans Serif")), 8));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    addHelpEntry(this, helpTopic);
}

QLabel *placeLabel(const QString &text, QWidget *parent, QPoint at, bool bold)
{
    auto *l = new QLabel(text, parent);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    // The size is set after the move, so only the top-left corner is fixed and the label takes the
    // size its text needs in the current font.
    l->move(at);
    l->adjustSize();
    return l;
}

void greyBackground(QWidget *edit)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, QColor(0xc8, 0xc8, 0xc8));
    edit->setPalette(p);
}

void ExerciseEditor::showEvent(QShowEvent *event)
{
    // Enter in a field only finishes the field: no push button of an editor is pressed by it (a dialog
    // would otherwise press its first button, such as the simple editor's re-spacing).
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    // Only the first show takes the snapshot. Execute has already located or created the record by
    // then, and showing the window again, for example after a minimize, keeps the baseline that
    // escapeClose compares against.
    if (!m_shown) {
        m_shown = true;
        m_opened = shownRecords();
    }
    QDialog::showEvent(event);
}

std::vector<std::vector<Record>> ExerciseEditor::shownRecords()
{
    std::vector<std::vector<Record>> all;
    // previewTables may itself move pending choices into the tables, as the underline editor does
    // with its mark kind, so the snapshot includes them. A closed table yields the records of an
    // empty scratch Table.
    for (const auto &[which, table] : previewTables()) {
        Table copy;
        if (table->isOpen())
            copyShownRecords(copy, *table);
        all.push_back(copy.allRecords());
    }
    return all;
}

bool ExerciseEditor::event(QEvent *event)
{
    // Status tips are taken only once a status line exists; before that they follow QDialog's
    // default handling.
    if (event->type() == QEvent::StatusTip && m_status) {
        m_status->setText(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

QLabel *ExerciseEditor::makeStatusLine()
{
    if (!m_status) {
        m_status = new QLabel;
        m_status->setObjectName(QStringLiteral("StatusLine"));
        m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_status->setTextFormat(Qt::PlainText);
        m_status->setMinimumHeight(m_status->fontMetrics().height() + 6);
    }
    return m_status;
}

void ExerciseEditor::keyPressEvent(QKeyEvent *event)
{
    // Only a plain Esc is intercepted; Esc with any modifier falls through to QDialog's own
    // handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        escapeClose();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ExerciseEditor::escapeClose()
{
    // With nothing changed, or after the tables were already written, Esc takes the ordinary close
    // road through done().
    if (m_closed || shownRecords() == m_opened) {
        close();
        return;
    }
    const int answer = m_ask.Ask(EditorTexts::AskSaveChanges, EditorTexts::Attention,
                                 TKlausDlg::DefaultButton::Yes, /*offerCancel*/ true);
    if (answer == QDialog::Accepted) {
        close(); // writes, as every close does
        return;
    }
    if (answer != QDialog::Rejected)
        return; // "Atšaukti": back to the editor
    // "Ne": the tables are closed unwritten, so their files hold what they held when the editor opened
    // (and the main window reads them again from there).
    m_closed = true;
    // m_closed is set first, and QDialog::done is called directly, so the override's FormClose is
    // skipped and nothing is written.
    closeTables();
    QDialog::done(QDialog::Rejected);
}

// The order matters. Refused input is settled first, then FormClose writes. The tables are closed
// and m_closed is set only after a successful write or the teacher's consent to lose changes.
// After that, any further done() just closes the dialog.
void ExerciseEditor::done(int result)
{
    if (!m_closed) {
        QString problem;
        if (QWidget *refused = findRefusedInput(this, &problem)) {
            if (m_ask.Ask(EditorTexts::refusedOnClose(problem), EditorTexts::Attention) !=
                QDialog::Accepted) {
                refused->setFocus();
                return;
            }
        }
        try {
            FormClose();
        } catch (const AppError &e) {
            reportError(this, e.message());
            if (m_ask.Ask(EditorTexts::CloseWithoutSaving, EditorTexts::Attention) != QDialog::Accepted)
                return; // stays open; the next close tries again
        }
        m_closed = true;
        closeTables();
    }
    QDialog::done(result);
}

void ExerciseEditor::takeSizes(std::initializer_list<DbEdit *> edits)
{
    // Gives each size field the range 0 to MaxStoredPixels.
    for (DbEdit *e : edits)
        e->setNumberRange(0, MaxStoredPixels);
}

bool ExerciseEditor::askDropRefusedInput(const QString &problem)
{
    return m_ask.Ask(ControlTexts::refusedOnMove(problem), EditorTexts::Attention) == QDialog::Accepted;
}

int ExerciseEditor::exerciseId(const QString &idText)
{
    // For example, "00012" and "  12a" both give 12, while "0" or text with no number fail the
    // check below.
    const int id = listLineId(idText);
    if (id <= 0)
        throw AppError(EditorTexts::badId(idText));
    return id;
}

bool ExerciseEditor::locateOrCreate(Table &table, const QString &keyField, int id)
{
    // The Id is kept before the search, so preview and the fit checks use it whether the record
    // existed or not. For example, Id 12 not found: a record is appended with Id 12, posted, and
    // false is returned.
    m_exerciseId = id;
    if (table.findKey({QString::number(id)}))
        return true;
    showMessage(this, EditorTexts::NotFound, EditorTexts::Message, MessageIcon::Information);
    table.append();
    table.setInteger(keyField, id);
    table.post();
    return false;
}

QPushButton *ExerciseEditor::makePreviewButton(QWidget *parent)
{
    auto *button = new QPushButton(EditorTexts::Preview, parent);
    button->setObjectName(QStringLiteral("PreviewButton"));
    button->setToolTip(EditorTexts::PreviewHint);
    button->setStatusTip(EditorTexts::PreviewHint);
    connect(button, &QPushButton::clicked, this, &ExerciseEditor::previewClick);
    auto *key = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(key, &QShortcut::activated, this, &ExerciseEditor::previewClick);
    return button;
}

void ExerciseEditor::previewClick()
{
    // The focused field is saved first because the preview window takes the focus.
    QWidget *focused = focusWidget();
    runReported(this, [this] { previewExerciseWindow(previewKind(), m_exerciseId, previewTables(), this); });
    if (focused)
        focused->setFocus(); // back where the teacher was typing
}

QWidget *ExerciseEditor::buildPanels(const QStringList &helpLines, int helpHeight)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = new QFrame;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(helpHeight);
    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setPlainText(helpLines.join(QLatin1Char('\n')));
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    Memo1->setPalette(p);
    // The help lines are shown whole: the panel grows when the local font wraps them into more lines.
    connect(Memo1->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, Panel1,
            [this, helpHeight](const QSizeF &size) {
                // The plain-text layout reports its height in lines. For example, with helpHeight
                // 49, a line spacing of 13 and a frame width of 1, 3 lines need 39+2+8=49, so
                // nothing changes. 4 lines need 62, so the panel grows by 13 and the window does
                // too.
                const int lines = qMax(1, qCeil(size.height()));
                const int needed = lines * Memo1->fontMetrics().lineSpacing() + 2 * Memo1->frameWidth() + 8;
                // Panel1's height is fixed, so its minimum equals its current height. The growth
                // is measured from that, and qBound keeps the panel between helpHeight and three
                // times helpHeight.
                const int grown = qBound(helpHeight, needed, 3 * helpHeight) - Panel1->minimumHeight();
                if (grown != 0) {
                    Panel1->setFixedHeight(Panel1->minimumHeight() + grown);
                    resize(width(), height() + grown); // the controls below keep their room
                }
            });
    auto *top = new QVBoxLayout(Panel1);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(Memo1);
    layout->addWidget(Panel1);

    Panel2 = new QFrame;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *rest = new QVBoxLayout(Panel2);
    rest->setContentsMargins(4, 4, 4, 4);
    ScrollBox = new QScrollArea;
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setFocusPolicy(Qt::NoFocus); // Tab goes from field to field, never to the frame around them
    rest->addWidget(ScrollBox);
    // The framed area takes all the height left over, so the help panel and the status line keep
    // their own heights.
    layout->addWidget(Panel2, 1);
    layout->addWidget(makeStatusLine());

    auto *area = new QWidget;
    ScrollBox->setWidget(area);
    return area;
}

void ExerciseEditor::showNotes(const QString &markup)
{
    m_markupNote = markup;
    refreshNote();
    if (!m_fitTimer) {
        m_fitTimer = new QTimer(this);
        m_fitTimer->setSingleShot(true);
        m_fitTimer->setInterval(300); // building the window once the typing pauses, not on every key
        connect(m_fitTimer, &QTimer::timeout, this, &ExerciseEditor::checkFit);
    }
    // Each call restarts the timer, so checkFit runs once, 300 ms after the last change.
    m_fitTimer->start();
}

void ExerciseEditor::checkFit()
{
    // Skipped after the tables were closed, and before locateOrCreate has set an Id.
    if (m_closed || m_exerciseId <= 0)
        return;
    m_fitNote = exerciseFitNotes(previewKind(), m_exerciseId, previewTables()).join(QLatin1Char(' '));
    refreshNote();
}

void ExerciseEditor::refreshNote()
{
    if (!m_note)
        return;
    QStringList parts;
    // Empty parts are left out, so the note never starts or ends with a stray space.
    for (const QString &part : {m_markupNote, m_fitNote})
        if (!part.isEmpty())
            parts << part;
    m_note->setText(parts.join(QLatin1Char(' ')));
}

QLabel *ExerciseEditor::makeNote(QWidget *parent)
{
    auto *note = new QLabel(parent);
    // Only one note per editor is tracked; calling makeNote again would leave refreshNote updating
    // only the newest label.
    m_note = note;
    note->setObjectName(QStringLiteral("MarkupNote"));
    note->setTextFormat(Qt::PlainText);
    QPalette p = note->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    note->setPalette(p);
    return note;
}
