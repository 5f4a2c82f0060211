#pragma once

#include "ExerciseKeys.h"
#include "MovableWords.h"
#include "Table.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPainter;
class TJetButton;
class MovableArea;

// Paints a laid-out page: frames and boxes white with a black outline, texts on white in the exercise
// font, box texts read from the entries.
void paintMovablePage(QPainter &painter, const MovablePage &page, const std::vector<WordEntry> &entries,
                      const FontMeasure &measure, QColor color);

// The window of the movable-words engine. TNesiotiForm (type 1) and TNesMazForm (type 2) are this window
// with their type; everything else is shared.
class MovableForm : public QDialog
{
    Q_OBJECT
public:
    // FormCreate: loads the movable-words table; throws AppError when it cannot.
    MovableForm(MovableType type, QWidget *parent = nullptr);
    ~MovableForm() override;

    // Shows the exercise modally and adds its count to the counters. Returns false, showing and counting
    // nothing, when there is no record with the Id or the window is too low for one row. An exercise
    // without sentences or words, or without background pictures, is an error (AppError).
    bool RunExercise(int id, int &right, int &total);
    bool prepare(int id); // everything before showing (tests drive the window from here)
    // After prepare(): what the pupil would not see of the exercise in this window, one note each (the
    // authoring editors show them); empty when everything fits.
    QStringList fitNotes() const;
    void count(int &right, int &total) const; // the count after closing

    void BitBtn1Click(); // next page
    void finishClick();  // closes the window
    // The drawing area's mouse handling (also called by its events): a press may start a drag, a move
    // tells whether the drop would be accepted, a release drops.
    void PaintBox1MouseDown(QPoint point, Qt::MouseButton button);
    bool PaintBox1DragOver(QPoint point) const;
    void PaintBox1DragDrop(QPoint point);
    // The drawing area's keys: true when the key was used.
    bool PaintBox1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void PaintBox1FocusIn(bool forward);
    const MovableKeyboard &keyboard() const { return m_keys; }
    bool pickedByKeyboard() const { return m_drag.active() && m_keyboardPick; }

    MovableType type() const { return m_type; }
    const std::vector<SentencePiece> &pieces() const { return m_pieces; }
    const std::vector<WordEntry> &entries() const { return m_entries; }
    const MovablePage &page() const { return m_page; }
    int pageIndex() const { return m_pages.current(); }
    int rowsPerPage() const { return m_geometry.rowsPerPage(); }
    int draggedEntry() const { return m_drag.entry; }
    const MovablePick &drag() const { return m_drag; }
    QString draggedText() const;
    QString backgroundFile() const { return m_backgroundFile; }
    QWidget *drawingArea() const;
    TJetButton *nextButton() const { return BitBtn1; }
    TJetButton *finishButton() const { return BitBtn2; }
    QFont exerciseFont() const { return ExerciseFont; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void layoutPage();
    void Sukeist(DropTarget target);

    MovableType m_type;
    Table Table1{QStringLiteral("Nesioj")};
    QLabel *Image1;
    MovableArea *PaintBox1;
    TJetButton *BitBtn1, *BitBtn2;
    QFont ExerciseFont;
    QColor m_color;
    std::unique_ptr<FontMeasure> m_measure;
    MovableGeometry m_geometry;
    QStringList m_words;
    std::vector<SentencePiece> m_pieces;
    std::vector<WordEntry> m_entries;
    MovablePages m_pages;
    MovablePage m_page;
    int m_columnTop = 0;
    MovablePick m_drag; // DraggedEntry and DragFromBank
    bool m_keyboardPick = false;
    MovableKeyboard m_keys;
    QString m_backgroundFile;
};

class TNesiotiForm : public MovableForm
{
    Q_OBJECT
public:
    explicit TNesiotiForm(QWidget *parent = nullptr) : MovableForm(MovableType::OneToOne, parent) {}
};

class TNesMazForm : public MovableForm
{
    Q_OBJECT
public:
    explicit TNesMazForm(QWidget *parent = nullptr) : MovableForm(MovableType::OneToMany, parent) {}
};
