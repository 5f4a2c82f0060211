#pragma once

#include "SimpleScore.h"
#include "Table.h"

#include <QDialog>
#include <vector>

class QAbstractButton;
class QFrame;
class QLabel;
class TJetButton;

// The simple exercise: question boxes at their stored places with radio buttons or check boxes.
class TPaprTestForma : public QDialog
{
    Q_OBJECT
public:
    // The size the window opens at when its stored size is too small to reach its button (a new
    // exercise is stored with no size at all).
    static constexpr QSize DesignClientSize{560, 420};
    static constexpr QColor PaleGreen{0xE4, 0xFE, 0xE4};

    // FormCreate: loads the three tables and links them; throws AppError when one cannot be loaded.
    explicit TPaprTestForma(QWidget *parent = nullptr);
    ~TPaprTestForma() override;

    // Shows the exercise modally and adds its score to the counters; false (nothing shown, nothing
    // counted) when there is no window record with the Id.
    bool RunExercise(int id, int &right, int &total);
    bool prepare(int id); // everything before showing
    // After prepare(): what the pupil would not see of the exercise in this window, one note each (the
    // authoring editors show them); empty when everything fits.
    QStringList fitNotes();
    void score(int &right, int &total) const; // the score after closing

    const std::vector<QFrame *> &questionBoxes() const { return m_boxes; }
    std::vector<QAbstractButton *> answerControls() const;
    TJetButton *button() const { return BitBtn1; }
    QFont exerciseFont() const { return font(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Entry
    {
        QAbstractButton *control;
        bool correct;
    };

    Table TestLangTable{QStringLiteral("TestLang")};
    Table KlausTable{QStringLiteral("PaprTest")};
    Table AtsakTable{QStringLiteral("PaprAtsa")};
    QLabel *Fonas;
    TJetButton *BitBtn1;
    std::vector<QFrame *> m_boxes;
    std::vector<Entry> m_radioButtons, m_checkBoxes;
};
