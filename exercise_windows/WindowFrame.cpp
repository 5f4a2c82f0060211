#include "WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPixmap windowPicture(const QString &name)
{
    return QPixmap(QStringLiteral(":/window-pictures/%1.bmp").arg(name));
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}
