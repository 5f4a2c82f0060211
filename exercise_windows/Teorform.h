#pragma once

#include "Table.h"
#include "TheoryLayout.h"

#include <QDialog>
#include <QLabel>
#include <memory>

class QAction;
class TheoryPageView;

// A picture that reacts to a single click (the page-turn arrows).
class ClickablePicture : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// The theory book window: the text laid out as the two facing pages of an open book.
class TTeorijosForma : public QDialog
{
    Q_OBJECT
public:
    // FormCreate: loads the book picture and the theory table; throws AppError when either is missing.
    explicit TTeorijosForma(QWidget *parent = nullptr);
    ~TTeorijosForma() override;

    // Shows the exercise modally; false (nothing shown) when there is no record with the Id.
    bool Execute(int id);
    // Everything Execute does before showing the window (tests drive the window from here).
    bool prepare(int id);
    // After prepare(): what the pupil would not see of the exercise in this window, one note each (the
    // authoring editors show them); empty when everything fits.
    QStringList fitNotes() const;

    void Image2DblClick(); // previous page
    void Image3DblClick(); // next page
    void Spausdintiteorijosmediag1Click();

    const QStringList &tokens() const { return Tokens; }
    const TheoryBook &book() const { return m_book; }
    QWidget *previousArrow() const { return Image2; }
    QWidget *nextArrow() const { return Image3; }
    QWidget *leftPage() const;
    QWidget *rightPage() const;
    QFont baseFont() const { return BaseFont; }
    QColor textColor() const { return m_color; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showSpread();

    Table Table1{QStringLiteral("Teorija")};
    QLabel *Knyga;
    TheoryPageView *PaintBox1, *PaintBox2;
    ClickablePicture *Image2, *Image3;
    QAction *Pagalba1, *Spausdintiteorijosmediag1, *Udaryti1;
    QFont BaseFont;
    QColor m_color;
    std::unique_ptr<FontMeasure> m_measure;
    QStringList Tokens;
    TheoryBook m_book;
    QString m_text; // the whole stored text, for printing
};
