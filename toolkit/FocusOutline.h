#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

// The keyboard focus mark of every window: a ring in one deep blue, with a thin white edge on each
// side so that it reads on white text areas and on the light, dark and many-coloured background
// pictures alike.
inline constexpr QColor FocusColour{0, 60, 200};
inline constexpr int FocusRingWidth = 2;

// Draws the focus ring just around `rect` (outside it by the white edge and the ring's width).
void paintFocusOutline(QPainter &painter, const QRect &rect);

// Draws the focus ring inside the edge of a widget, one pixel in (the bitmap buttons).
void paintWidgetFocusOutline(QWidget *widget);
