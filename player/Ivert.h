#pragma once

#include <QDialog>
#include <QSize>

class QLabel;

// The evaluation window: a picture of the grade, the grade in words and points in its caption.
class TIvertinimoForma : public QDialog
{
    Q_OBJECT
public:
    explicit TIvertinimoForma(QWidget *parent = nullptr);
    // Loads the picture, sizes the window for the grade, sets the caption and shows the window modally.
    void ShowGrade(const QString &pictureFile, const QString &caption, int grade);
    // Everything ShowGrade does but the modal showing (tests and ShowGrade itself).
    void prepare(const QString &pictureFile, const QString &caption, int grade);

    static QSize gradeWindowSize(int grade); // W and H of the grade's picture area
    const QLabel *picture() const { return Image1; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *Image1;
};

// "GERAI!   Įvertinimas - 8 balai."
QString gradeCaption(int grade);
// The grade's folder: EvaluationDir + the grade's digits + separator.
QString gradeFolder(int grade);

// Starts one sound of the grade's folder and returns at once (nothing when the folder has none).
void PlayGradeSound(int grade);
// Shows the evaluation window for the grade and returns when the pupil has closed it. A grade folder
// without pictures is an error (AppError); the window is then not shown.
void ShowEvaluation(int grade, QWidget *parent = nullptr);
// The picture ShowEvaluation shows: the draw after PlayGradeSound's, stepping through the grade folder's
// "*.bmp" files. Throws AppError when the folder has none.
QString pickEvaluationPicture(int grade);
