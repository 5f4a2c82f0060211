/*
 * The About dialog: a fixed 520 by 515 window holding one picture label; loadRandomPicture picks
 * and loads a random picture, and ShowRandomPicture then centres the window and runs it modally.
 */
#include "Apiedlg.h"

#include "AppError.h"
#include "Konstant.h"
#include "Picture.h"
#include "PlayerTexts.h"
#include "Random.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

TApie::TApie(QWidget *parent) : QDialog(parent), Image1(new QLabel(this))
{
    setWindowTitle(PlayerTexts::AboutCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(520, 515);
    Image1->setGeometry(0, 0, 520, 515); // a larger picture is cut at the right and bottom edges
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAccessibleDescription(PlayerTexts::AboutDescription);
    Image1->setAccessibleName(PlayerTexts::AboutPictureName);
}

void TApie::loadRandomPicture()
{
    const int steps = programRandom().random(10); // 0 to 9: zero steps is possible here
    m_file = pickRandomPicture(AboutPicturesDir, QStringLiteral("*.BMP"), steps);
    Image1->setPixmap(loadPicture(m_file));
}

void TApie::ShowRandomPicture()
{
    loadRandomPicture();
    // Moves the window so its centre lands on the centre of the screen's available area.
    move(screen()->availableGeometry().center() - rect().center());
    exec();
}

void TApie::keyPressEvent(QKeyEvent *event)
{
    // Escape closes; any other key is ignored and passes on to the parent.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        event->ignore();
}
