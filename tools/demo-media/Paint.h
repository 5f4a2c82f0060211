/*
 * Declares the drawing helpers of the demo pictures. Every position and size is in the coordinates
 * of the painter passed in, and each helper draws on that painter at once.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

// Drawing pieces for the demo pictures: friendly, bright shapes for children.
namespace Paint {

void sky(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom);
void sun(QPainter &p, QPointF c, double r, bool face);
void cloud(QPainter &p, QPointF c, double s, const QColor &color = Qt::white);
void hill(QPainter &p, const QRectF &area, double baseY, double amplitude, double phase, const QColor &color);
void flower(QPainter &p, QPointF c, double r, const QColor &petals);
// The outline defaults to QColor(200, 140, 0), which callers get when they give only the fill, as
// the About picture does.
void star(QPainter &p, QPointF c, double r, const QColor &fill, const QColor &outline = QColor(200, 140, 0));
void smiley(QPainter &p, QPointF c, double r, const QColor &face, double smile);
void balloon(QPainter &p, QPointF c, double r, const QColor &color);
void confetti(QPainter &p, const QRectF &r, int count, unsigned seed);
void rainbow(QPainter &p, QPointF c, double r, double width);
void letterBlock(QPainter &p, const QRectF &r, const QString &letter, const QColor &color);
void book(QPainter &p, const QRectF &r, const QColor &cover);
void trophy(QPainter &p, QPointF c, double s);
void sprout(QPainter &p, QPointF base, double s);
void umbrella(QPainter &p, QPointF c, double r, const QColor &color);
// Text with a coloured outline, centred in the rectangle unless flags say otherwise.
void outlinedText(QPainter &p, const QRectF &r, const QString &text, const QFont &font, const QColor &fill,
                  const QColor &outline, double outlineWidth = 3, int flags = Qt::AlignCenter);
// Bold unless told otherwise; the size is cut to whole pixels.
QFont roundedFont(double pixelSize, bool bold = true);

} // namespace Paint
