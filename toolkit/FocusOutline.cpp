/*
 * Paints the focus ring as three nested bands: a one-pixel white edge, the blue ring of
 * FocusRingWidth pixels and another white edge. FocusRing draws the same ring on a sibling layer
 * in the owner's parent, stacked beneath the owner, so the ring can reach past the owner's edge.
 */
#include "FocusOutline.h"

#include <QPainter>
#include <QWidget>

namespace {

// Fills the band between `inner` and `inner` grown by `width` pixels on every side.
void fillBand(QPainter &painter, const QRect &inner, int width, const QColor &colour)
{
    const QRect outer = inner.adjusted(-width, -width, width, width);
    // Top and bottom strips span the outer width, but side strips cover only the inner height, so
    // each corner pixel is painted once.
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), inner.top(), width, inner.height()), colour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), colour);
}

} // namespace

void paintFocusOutline(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setOpacity(1.0);
    // From the inside out: a white edge, the blue ring, a white edge.
    fillBand(painter, rect, 1, Qt::white);
    fillBand(painter, rect.adjusted(-1, -1, 1, 1), FocusRingWidth, FocusColour);
    const int ring = 1 + FocusRingWidth;
    fillBand(painter, rect.adjusted(-ring, -ring, ring, ring), 1, Qt::white);
    painter.restore();
}

void paintWidgetFocusOutline(QWidget *widget)
{
    QPainter painter(widget);
    // The ring reaches 4 pixels outward from its rect (1 + FocusRingWidth + 1), so an inset of 5
    // ends it one pixel inside the widget.
    const int inset = 3 + FocusRingWidth; // the widget's outermost pixel stays its own
    paintFocusOutline(painter, widget->rect().adjusted(inset, inset, -inset, -inset));
}

namespace {
constexpr int RingMargin = 2 + FocusRingWidth;
}

FocusRing::FocusRing(QWidget *owner) : QWidget(owner->parentWidget()), m_owner(owner)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::showAround(const QRect &rect)
{
    m_rect = rect;
    // The owner's position moves the rect into the parent's coordinates, and RingMargin, the
    // ring's full outward reach, makes the layer just big enough for it.
    setGeometry(rect.translated(m_owner->pos()).adjusted(-RingMargin, -RingMargin, RingMargin, RingMargin));
    stackUnder(m_owner);
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintFocusOutline(painter, rect().adjusted(RingMargin, RingMargin, -RingMargin, -RingMargin));
}
