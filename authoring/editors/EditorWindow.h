#pragma once

#include "DataControls.h"
#include "ExerciseRunner.h"

#include <QDialog>
#include <QPoint>
#include <QStringList>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class Table;
class TKlausDlg;

// What the four exercise editors share: the window's font and help entry, the read-only help text at the
// top, the framed area below it, the exercise Id, and the close that writes the tables.
//
// Every close writes the editor's tables (FormClose). When that fails, the error is shown and the editor
// stays open with everything typed, unless the teacher, asked, agrees to lose the changes; closing again
// tries again.
// Pieces of the editors' fixed layouts: a label placed at a point in its own size (bold for headings), and
// the grey background of the size and caption edits.
QLabel *placeLabel(const QString &text, QWidget *parent, QPoint at, bool bold = false);
void greyBackground(QWidget *edit);

class ExerciseEditor : public QDialog, public RefusedInputAsker
{
    Q_OBJECT
public:
    ExerciseEditor(TKlausDlg &ask, int helpTopic, QWidget *parent);

    // Closing by any road (close box, Esc) comes here.
    void done(int result) override;
    // Before the navigator or a list moves away from input the field refused: the editor's question.
    bool askDropRefusedInput(const QString &problem) override;

protected:
    void showEvent(QShowEvent *event) override;
    // Esc with changes made asks "Įrašyti pakeitimus?": "Taip" closes as the close box does (writing),
    // "Ne" closes without writing anything, the records back as they were when the editor opened, and
    // "Atšaukti" goes back to the editor. Without changes Esc simply closes.
    void keyPressEvent(QKeyEvent *event) override;
    // Status tips (a hint, or a field's word on a key it did not take) go to the status line.
    bool event(QEvent *event) override;
    // The one-line status line at the window's foot (buildPanels adds it itself).
    QLabel *makeStatusLine();

    // Commits and writes the editor's tables; throws AppError when it cannot. The tables stay open.
    virtual void FormClose() = 0;
    // Closes the tables once they are written.
    virtual void closeTables() = 0;

    // The exercise Id given as the number column of a list line, read as the player reads it ("00012"
    // and "  12a" are 12). Throws AppError when it holds no positive number.
    static int exerciseId(const QString &idText);
    // Positions the table on the record with the Id; when there is none, tells the teacher and appends a
    // record with only that Id. Returns false when the record was created.
    bool locateOrCreate(Table &table, const QString &keyField, int id);

    // The button "Peržiūra" (F5 does the same): the pupil's window of this kind runs on the records as
    // they are now in the editor, pending input included; nothing is written and the editor keeps all.
    QPushButton *makePreviewButton(QWidget *parent);
    void previewClick();
    virtual ExerciseKind previewKind() const = 0;
    // The editor's tables as the pupil's window would read them.
    virtual ExerciseRecords previewTables() = 0;

    // Builds the top panel of the given height with the help lines, and the framed area that fills the
    // rest; returns the widget that holds the editor's controls.
    QWidget *buildPanels(const QStringList &helpLines, int helpHeight);
    // Size fields of windows and frames take 0 to MaxStoredPixels, what the windows can show.
    static void takeSizes(std::initializer_list<DbEdit *> edits);
    // The note under the editor's texts (one per editor). showNotes() puts the markup note in it at once
    // and the exercise window's fit notes after a short pause in the typing; neither blocks saving.
    QLabel *makeNote(QWidget *parent);
    void showNotes(const QString &markup);

    TKlausDlg &m_ask;
    int m_exerciseId = 0; // the record's Id, from locateOrCreate
    QPlainTextEdit *Memo1 = nullptr;
    QFrame *Panel1 = nullptr;
    QFrame *Panel2 = nullptr;
    QScrollArea *ScrollBox = nullptr;

private:
    void checkFit();
    std::vector<std::vector<Record>> shownRecords(); // every table's records as the editor shows them
    void escapeClose();
    void refreshNote();

    bool m_closed = false;
    QLabel *m_note = nullptr;
    QLabel *m_status = nullptr;
    QString m_markupNote, m_fitNote;
    QTimer *m_fitTimer = nullptr;
    bool m_shown = false;
    std::vector<std::vector<Record>> m_opened; // the records when the editor opened
};
