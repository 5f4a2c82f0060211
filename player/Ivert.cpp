/*
 * The grade window: a white dialog whose only content is a picture filling it through a
 * zero-margin layout. A grade selects its picture folder, caption and window size; prepare applies
 * them, ShowGrade centres and runs the dialog modally, and ShowEvaluation does both for a grade.
 * The grade's sound is drawn from the same folder.
 */
#include "Ivert.h"

#include "AppError.h"
#include "Konstant.h"
#include "Picture.h"
#include "PlayerTexts.h"
#include "Random.h"
#include "Sound.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <array>

namespace {

// Window sizes for grades 3 to 10 in order, looked up at index grade - 3.
const std::array<QSize, 8> gradeSizes = {
    QSize(393, 443), QSize(450, 335), QSize(354, 440), QSize(448, 310),
    QSize(404, 419), QSize(346, 449), QSize(486, 316), QSize(512, 404),
};

} // namespace

TIvertinimoForma::TIvertinimoForma(QWidget *parent) : QDialog(parent), Image1(new QLabel(this))
{
    setWindowTitle(PlayerTexts::EvaluationCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    setFixedSize(340, 410);
    Image1->setAlignment(Qt::AlignCenter);
    setAccessibleDescription(PlayerTexts::EvaluationDescription);
    Image1->setAccessibleName(PlayerTexts::EvaluationPictureName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
}

QSize TIvertinimoForma::gradeWindowSize(int grade)
{
    // Grade 3 gives 393x443 and grade 10 gives 512x404; any other grade gets the constructor's
    // 340x410.
    return grade >= 3 && grade <= 10 ? gradeSizes[size_t(grade - 3)] : QSize(340, 410);
}

void TIvertinimoForma::prepare(const QString &pictureFile, const QString &caption, int grade)
{
    Image1->setPixmap(loadPicture(pictureFile));
    // The frame and title bar belong to the window system; the picture area is W by H.
    setFixedSize(gradeWindowSize(grade));
    setWindowTitle(caption);
    setAccessibleName(caption); // a screen reader says the grade as the window opens
    update();
}

void TIvertinimoForma::ShowGrade(const QString &pictureFile, const QString &caption, int grade)
{
    prepare(pictureFile, caption, grade);
    // Centring comes after prepare, so rect() already has the grade's size.
    move(screen()->availableGeometry().center() - rect().center());
    exec();
}

void TIvertinimoForma::keyPressEvent(QKeyEvent *event)
{
    event->ignore(); // the window handles no keys: it is closed with its close box
}

QString gradeCaption(int grade)
{
    // Grade 10 ends in "10 balų.", every other grade in "balai.", after gradeWord and three
    // spaces.
    return gradeWord(grade) + QStringLiteral("   Įvertinimas - ") + QString::number(grade) +
           (grade == 10 ? QStringLiteral(" balų") : QStringLiteral(" balai")) + QLatin1Char('.');
}

QString gradeFolder(int grade)
{
    // Grade 7 gives EvaluationDir followed by "7/".
    return EvaluationDir + QString::number(grade) + QLatin1Char('/');
}

void PlayGradeSound(int grade)
{
    playRandomSound(gradeFolder(grade));
}

QString pickEvaluationPicture(int grade)
{
    // Takes 1 to 10 steps, so the first-found picture is never chosen with zero steps.
    return pickRandomPicture(gradeFolder(grade), QStringLiteral("*.bmp"), 1 + programRandom().random(10));
}

void ShowEvaluation(int grade, QWidget *parent)
{
    const QString picture = pickEvaluationPicture(grade);
    TIvertinimoForma form(parent);
    form.ShowGrade(picture, gradeCaption(grade), grade);
}
