#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;
class TJetButton;

// Stored window sizes are outer sizes, frame and title bar included. Here the frame belongs to the window
// manager, so a window's client area is the stored size less this allowance (a dialog frame of 4 pixels
// on each side and a 23-pixel title bar, as on the platform the sizes were made for).
inline constexpr QSize OuterFrame{8, 27};

inline QSize clientSizeFor(QSize outer)
{
    return outer - OuterFrame;
}
inline QSize outerSizeOf(QSize client)
{
    return client + OuterFrame;
}

// A stored outer size made to fit the screen the window opens on: a teacher may choose a window larger
// than a pupil's screen, and its buttons at the bottom right would then lie beyond the screen's edge.
QSize fitToScreen(QSize outer, const QWidget *window);

// The pictures the exercise windows carry with them.
QPixmap
windowPicture(const QString &name); // "toliau", "toliau_pele", "rodykle_atgal", "rodykle_pirmyn", "juosta"

// The next-page / finish button's pictures (at rest, and with red dots under the mouse).
void setNextButtonPictures(TJetButton *button);

// Fills a window's background with a colour.
void setWindowColour(QWidget *window, const QColor &colour);

// Centres a window on its screen.
void centreOnScreen(QWidget *window);
