#pragma once

#include "ExerciseKeys.h"
#include "Table.h"
#include "UnderlineText.h"

#include <QDialog>
#include <memory>

class FocusRing;
class QLabel;
class TJetButton;
class UnderlineArea;

// The underline/strike-out exercise: the pupil finds the marked words of a text and marks them by clicking.
class TTestoSuIsbrPabrZodziaisForma : public QDialog
{
    Q_OBJECT
public:
    // The form's own client size, used when a record's window size is too small to work in.
    static constexpr QSize DesignClientSize{524, 341};

    // FormCreate: loads the underline/strike-out table; throws AppError when it cannot.
    explicit TTestoSuIsbrPabrZodziaisForma(QWidget *parent = nullptr);
    ~TTestoSuIsbrPabrZodziaisForma() override;

    // Shows the exercise modally and adds its score to the counters; false (nothing shown, nothing
    // counted) when there is no record with the Id.
    bool Execute(int id, int &right, int &total);
    // The steps before showing (tests drive the window from here), and the scoring after closing.
    bool prepare(int id);
    // After prepare(): what the pupil would not see of the exercise in this window, one note each (the
    // authoring editors show them); empty when everything fits.
    QStringList fitNotes() const;
    void score(int &right, int &total) const;

    void BitBtn1Click(); // next page
    void BitBtn2Click(); // finish

    const std::vector<WordItem> &items() const { return m_items; }
    int currentPage() const { return m_pages.current(); }
    int hotWord() const { return HotWord; }
    bool strikes() const { return Strike; }
    QWidget *textArea() const;
    TJetButton *nextButton() const { return BitBtn1; }
    TJetButton *finishButton() const { return BitBtn2; }
    QLabel *heading() const { return Label1; }
    QFont baseFont() const { return BaseFont; }

    // The text area's mouse handlers (also called by its events).
    void PaintBox1MouseMove(QPoint point);
    void PaintBox1MouseDown(QPoint point, Qt::MouseButton button);
    // The text area's keys: true when the key was used.
    bool PaintBox1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void PaintBox1FocusIn(bool forward);
    void PaintBox1FocusOut();
    FocusRing *focusRing() const;
    const UnderlineKeyboard &keyboard() const { return m_keys; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormResize();
    void layoutPage();
    void markItem(int item); // a click or a key toggles the mark
    void showFocusRing();

    Table Table1{QStringLiteral("TestPabr")};
    QLabel *Label1;
    UnderlineArea *PaintBox1;
    QLabel *Image2;
    TJetButton *BitBtn1, *BitBtn2;
    FocusRing *m_ring; // around the word under the keyboard's focus mark
    QFont BaseFont;
    QColor m_color;
    std::unique_ptr<FontMeasure> m_measure;
    std::vector<WordItem> m_items;
    UnderlinePages m_pages;
    UnderlinePage m_page;
    UnderlineKeyboard m_keys;
    int HotWord = -1;
    bool Strike = false;
    bool m_prepared = false;
};
