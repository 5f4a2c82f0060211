/*
 * Helpers for the exercise windows: pictures from the built-in resources, the next-page button's
 * two pictures, a painted background colour, and sizing and centring against the window's own
 * screen; they share no state.
 */
#include "WindowFrame.h"

#include "JetButton.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPixmap windowPicture(const QString &name)
{
    // A name such as "toliau" loads ":/window-pictures/toliau.bmp".
    return QPixmap(QStringLiteral(":/window-pictures/%1.bmp").arg(name));
}

void setNextButtonPictures(TJetButton *button)
{
    button->setPictures(windowPicture(QStringLiteral("toliau")),
                        windowPicture(QStringLiteral("toliau_pele")));
}

void setWindowColour(QWidget *window, const QColor &colour)
{
    QPalette p = window->palette();
    p.setColor(QPalette::Window, colour);
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

QSize fitToScreen(QSize outer, const QWidget *window)
{
    const QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // Each side is clamped on its own: 1200x900 on an available area of 1024x738 gives 1024x738,
    // and 800x900 gives 800x738.
    return screen ? outer.boundedTo(screen->availableGeometry().size()) : outer;
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}
