#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

class QPainter;

// The keyboard focus mark of every window: a ring in one deep blue, with a thin white edge on each
// side so that it reads on white text areas and on the light, dark and many-coloured background
// pictures alike.
inline constexpr QColor FocusColour{0, 60, 200};
inline constexpr int FocusRingWidth = 2;

// Draws the focus ring just around `rect` (outside it by the white edge and the ring's width).
void paintFocusOutline(QPainter &painter, const QRect &rect);

// Draws the focus ring inside the edge of a widget, one pixel in (the bitmap buttons).
void paintWidgetFocusOutline(QWidget *widget);

// The focus ring of an item painted near the edge of its widget, where the ring would be cut off: a
// see-through layer just beneath the widget, in its parent, draws the whole ring, and the widget draws the
// same ring under its own text (ringRect()), so the ring shows beyond the widget's edge and never hides a
// letter of the lines above and below. The mouse goes through to the widget.
class FocusRing : public QWidget
{
public:
    explicit FocusRing(QWidget *owner);
    // Shows the ring around `rect`, given in the owner's coordinates.
    void showAround(const QRect &rect);
    QRect ringRect() const { return m_rect; } // in the owner's coordinates

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_owner;
    QRect m_rect;
};
