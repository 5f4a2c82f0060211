/*
 * Draws the shapes of the demo pictures onto a caller's QPainter. Each shape is placed by a
 * centre, base or rectangle and scaled by one size argument, so the same shape serves any picture
 * size. Helpers that change the pen, brush or transform wrap their drawing in save and restore, so
 * the caller's painter state is unchanged afterwards. Some helpers build on others: letterBlock
 * uses outlinedText and roundedFont, and trophy draws a star. confetti takes a seed, so its
 * scatter repeats for the same seed and count.
 */
#include "Paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <random>

namespace Paint {

QFont roundedFont(double pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // The pixel size is truncated to a whole number: 30.6 becomes 30.
    f.setPixelSize(int(pixelSize));
    f.setBold(bold);
    return f;
}

void sky(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void sun(QPainter &p, QPointF c, double r, bool face)
{
    p.save();
    p.setPen(QPen(QColor(255, 190, 0), r * 0.12, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays, one every 30 degrees, reaching from 1.25r to 1.6r out, drawn with a pen 0.12r
    // wide.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 1.25,
                   c + QPointF(std::cos(a), std::sin(a)) * r * 1.6);
    }
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    g.setColorAt(0, QColor(255, 250, 150));
    g.setColorAt(1, QColor(255, 200, 0));
    p.setBrush(g);
    p.setPen(QPen(QColor(240, 160, 0), 2));
    p.drawEllipse(c, r, r);
    if (face) {
        p.setBrush(QColor(90, 50, 20));
        p.setPen(Qt::NoPen);
        p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.2), r * 0.1, r * 0.14);
        p.drawEllipse(c + QPointF(r * 0.35, -r * 0.2), r * 0.1, r * 0.14);
        p.setBrush(QColor(255, 140, 120, 160));
        p.drawEllipse(c + QPointF(-r * 0.55, r * 0.15), r * 0.15, r * 0.1);
        p.drawEllipse(c + QPointF(r * 0.55, r * 0.15), r * 0.15, r * 0.1);
        p.setPen(QPen(QColor(90, 50, 20), r * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree: this arc runs from 200 degrees over 140 to
        // 340, the lower part of the ellipse, which makes a smile.
        p.drawArc(QRectF(c.x() - r * 0.45, c.y() - r * 0.3, r * 0.9, r * 0.8), 200 * 16, 140 * 16);
    }
    p.restore();
}

void cloud(QPainter &p, QPointF c, double s, const QColor &color)
{
    p.save();
    p.setPen(QPen(color.darker(112), 1.5));
    p.setBrush(color);
    QPainterPath path;
    // The ellipses and the rounded rectangle overlap; WindingFill together with simplified merges
    // them into one outline, so the stroke traces only the cloud's outer edge.
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(c + QPointF(-s * 0.9, 0), s * 0.6, s * 0.45);
    path.addEllipse(c + QPointF(-s * 0.3, -s * 0.35), s * 0.6, s * 0.55);
    path.addEllipse(c + QPointF(s * 0.4, -s * 0.2), s * 0.6, s * 0.5);
    path.addEllipse(c + QPointF(s * 0.9, s * 0.05), s * 0.5, s * 0.4);
    path.addRoundedRect(QRectF(c.x() - s * 1.2, c.y() - s * 0.1, s * 2.4, s * 0.5), s * 0.25, s * 0.25);
    p.drawPath(path.simplified());
    p.restore();
}

void hill(QPainter &p, const QRectF &area, double baseY, double amplitude, double phase, const QColor &color)
{
    QPainterPath path(QPointF(area.left(), area.bottom()));
    // Samples every 4 pixels across. The sine covers 1.6 pi over the width, phase shifts it, and
    // larger sine values raise the line above baseY; with phase 0 the crest lies at x = left +
    // width / 3.2, where the angle reaches pi / 2.
    for (double x = area.left(); x <= area.right() + 1; x += 4)
        path.lineTo(x, baseY - amplitude * std::sin((x - area.left()) / area.width() * M_PI * 1.6 + phase));
    path.lineTo(area.right(), area.bottom());
    path.closeSubpath();
    // The gradient runs from the highest point the curve can reach (baseY - amplitude) to the
    // bottom of the area.
    QLinearGradient g(0, baseY - amplitude, 0, area.bottom());
    g.setColorAt(0, color.lighter(115));
    g.setColorAt(1, color.darker(115));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void flower(QPainter &p, QPointF c, double r, const QColor &petals)
{
    p.save();
    p.setPen(QPen(QColor(40, 140, 40), r * 0.25));
    // The stem is drawn first, three radii long, so the petals cover its top end.
    p.drawLine(c, c + QPointF(0, r * 3));
    p.setPen(QPen(petals.darker(130), 1));
    p.setBrush(petals);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        // Six petals, 60 degrees apart, centred 0.8r out with radius 0.55r; the yellow heart drawn
        // after them covers their inner edges.
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.8, r * 0.55, r * 0.55);
    }
    p.setBrush(QColor(255, 210, 40));
    p.drawEllipse(c, r * 0.5, r * 0.5);
    p.restore();
}

void star(QPainter &p, QPointF c, double r, const QColor &fill, const QColor &outline)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up (-pi/2, since y grows downward) and
        // alternating between r and 0.45r, give five points.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2) ? r * 0.45 : r;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * rr;
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    p.save();
    // The outline is at least 1 pixel wide: r 7 gives 0.56, which is raised to 1.
    p.setPen(QPen(outline, std::max(1.0, r * 0.08), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void smiley(QPainter &p, QPointF c, double r, const QColor &face, double smile)
{
    p.save();
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, face.lighter(130));
    g.setColorAt(1, face);
    p.setBrush(g);
    p.setPen(QPen(face.darker(140), r * 0.05));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(60, 40, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.25), r * 0.11, r * 0.16);
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.25), r * 0.11, r * 0.16);
    p.setBrush(QColor(255, 120, 120, 120));
    p.drawEllipse(c + QPointF(-r * 0.6, r * 0.15), r * 0.16, r * 0.1);
    p.drawEllipse(c + QPointF(r * 0.6, r * 0.15), r * 0.16, r * 0.1);
    p.setPen(QPen(QColor(60, 40, 30), r * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth(c + QPointF(-r * 0.45, r * 0.3));
    // smile moves the control point below the mouth corners by 0.45r per unit: 1 curves the mouth
    // down into a smile, 0 keeps it straight, and negative values turn it up into a frown.
    mouth.quadTo(c + QPointF(0, r * (0.3 + 0.45 * smile)), c + QPointF(r * 0.45, r * 0.3));
    p.drawPath(mouth);
    p.restore();
}

void balloon(QPainter &p, QPointF c, double r, const QColor &color)
{
    p.save();
    p.setPen(QPen(QColor(120, 120, 120), 1.2));
    // The string starts at the bottom of the balloon (1.2r below c) and wobbles down to 2.8r.
    QPainterPath string(c + QPointF(0, r * 1.2));
    string.cubicTo(c + QPointF(-r * 0.3, r * 1.8), c + QPointF(r * 0.3, r * 2.2), c + QPointF(0, r * 2.8));
    p.drawPath(string);
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.4);
    g.setColorAt(0, color.lighter(160));
    g.setColorAt(1, color);
    p.setBrush(g);
    p.setPen(QPen(color.darker(130), 1.5));
    p.drawEllipse(QRectF(c.x() - r, c.y() - r * 1.2, r * 2, r * 2.4));
    p.setBrush(color.darker(120));
    p.drawPolygon(QPolygonF(
        {c + QPointF(-r * 0.15, r * 1.3), c + QPointF(r * 0.15, r * 1.3), c + QPointF(0, r * 1.15)}));
    p.restore();
}

void confetti(QPainter &p, const QRectF &r, int count, unsigned seed)
{
    // A seeded std::mt19937, so the same seed and count give the same scatter.
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> x(r.left(), r.right()), y(r.top(), r.bottom()), a(0, 180);
    const QColor colors[] = {QColor(255, 80, 80),  QColor(80, 160, 255),  QColor(255, 200, 0),
                             QColor(80, 200, 100), QColor(200, 100, 255), QColor(255, 140, 0)};
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        p.save();
        p.translate(x(gen), y(gen));
        p.rotate(a(gen));
        p.setBrush(colors[i % 6]);
        // Colours cycle through the six. Every third piece (i = 0, 3, 6, ...) is a dot of radius
        // 3.5, and the rest are 10-by-4 strips turned 0 to 180 degrees.
        if (i % 3 == 0)
            p.drawEllipse(QPointF(0, 0), 3.5, 3.5);
        else
            p.drawRect(QRectF(-5, -2, 10, 4));
        p.restore();
    }
    p.restore();
}

void rainbow(QPainter &p, QPointF c, double r, double width)
{
    const QColor colors[] = {QColor(240, 60, 60), QColor(255, 150, 30), QColor(255, 220, 40),
                             QColor(80, 190, 80), QColor(60, 140, 240), QColor(140, 80, 200)};
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(colors[i], width, Qt::SolidLine, Qt::FlatCap));
        // Each band shrinks by the pen width so the six bands touch: r 100 and width 10 give radii
        // 100, 90, ..., 50. The arcs run over the upper half, 0 to 180 degrees.
        const double rr = r - i * width;
        p.drawArc(QRectF(c.x() - rr, c.y() - rr, rr * 2, rr * 2), 0, 180 * 16);
    }
    p.restore();
}

void letterBlock(QPainter &p, const QRectF &r, const QString &letter, const QColor &color)
{
    p.save();
    p.setPen(QPen(color.darker(150), 2));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, color.lighter(125));
    g.setColorAt(1, color);
    p.setBrush(g);
    p.drawRoundedRect(r, r.width() * 0.12, r.width() * 0.12);
    p.setPen(QPen(Qt::white, 2));
    p.drawRoundedRect(r.adjusted(5, 5, -5, -5), r.width() * 0.08, r.width() * 0.08);
    // The letter size is 60% of the block height: a 50-pixel block gets a 30-pixel bold font.
    outlinedText(p, r, letter, roundedFont(r.height() * 0.6), Qt::white, color.darker(170), 2.5);
    p.restore();
}

void book(QPainter &p, const QRectF &r, const QColor &cover)
{
    p.save();
    p.setPen(QPen(cover.darker(160), 1.5));
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, cover.darker(115));
    g.setColorAt(0.5, cover.lighter(115));
    g.setColorAt(1, cover.darker(115));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(QColor(255, 230, 120), 2));
    p.drawLine(QPointF(r.left() + 3, r.top() + r.height() * 0.15),
               QPointF(r.right() - 3, r.top() + r.height() * 0.15));
    p.drawLine(QPointF(r.left() + 3, r.top() + r.height() * 0.85),
               QPointF(r.right() - 3, r.top() + r.height() * 0.85));
    p.restore();
}

void trophy(QPainter &p, QPointF c, double s)
{
    p.save();
    const QColor gold(255, 196, 30), dark(200, 140, 0);
    p.setPen(QPen(dark, s * 0.04));
    p.setBrush(Qt::NoBrush);
    // Handles: the left half of one small circle and the right half of another, beside the top of
    // the cup.
    p.drawArc(QRectF(c.x() - s * 0.75, c.y() - s * 0.55, s * 0.5, s * 0.5), 90 * 16, 180 * 16);
    p.drawArc(QRectF(c.x() + s * 0.25, c.y() - s * 0.55, s * 0.5, s * 0.5), -90 * 16, 180 * 16);
    QPainterPath cup(c + QPointF(-s * 0.5, -s * 0.6));
    cup.lineTo(c + QPointF(s * 0.5, -s * 0.6));
    // The cup narrows from s wide at its top (-0.6s) to 0.2s at its foot (0.3s), where the stem
    // starts; the base follows from 0.55s to 0.73s.
    cup.cubicTo(c + QPointF(s * 0.5, s * 0.1), c + QPointF(s * 0.15, s * 0.2), c + QPointF(s * 0.1, s * 0.3));
    cup.lineTo(c + QPointF(-s * 0.1, s * 0.3));
    cup.cubicTo(c + QPointF(-s * 0.15, s * 0.2), c + QPointF(-s * 0.5, s * 0.1),
                c + QPointF(-s * 0.5, -s * 0.6));
    QLinearGradient g(c + QPointF(-s * 0.5, 0), c + QPointF(s * 0.5, 0));
    g.setColorAt(0, dark);
    g.setColorAt(0.4, QColor(255, 240, 150));
    g.setColorAt(1, dark);
    p.setBrush(g);
    p.drawPath(cup);
    p.drawRect(QRectF(c.x() - s * 0.1, c.y() + s * 0.3, s * 0.2, s * 0.25));
    p.drawRoundedRect(QRectF(c.x() - s * 0.35, c.y() + s * 0.55, s * 0.7, s * 0.18), 4, 4);
    star(p, c + QPointF(0, -s * 0.25), s * 0.2, QColor(255, 255, 220), dark);
    p.restore();
    (void)gold;
}

void sprout(QPainter &p, QPointF base, double s)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 90, 50));
    p.drawEllipse(QRectF(base.x() - s * 0.6, base.y() - s * 0.12, s * 1.2, s * 0.3));
    p.setPen(QPen(QColor(60, 160, 60), s * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, base + QPointF(0, -s * 0.7));
    p.setPen(QPen(QColor(40, 130, 40), 1.5));
    p.setBrush(QColor(110, 200, 90));
    QPainterPath left(base + QPointF(0, -s * 0.55));
    // Each leaf is two quadratic curves that leave and return to a point on the stem: the left
    // leaf at 0.55s, the right one at the stem's top, 0.7s.
    left.quadTo(base + QPointF(-s * 0.5, -s * 0.95), base + QPointF(-s * 0.45, -s * 0.55));
    left.quadTo(base + QPointF(-s * 0.2, -s * 0.45), base + QPointF(0, -s * 0.55));
    QPainterPath right(base + QPointF(0, -s * 0.7));
    right.quadTo(base + QPointF(s * 0.5, -s * 1.15), base + QPointF(s * 0.5, -s * 0.72));
    right.quadTo(base + QPointF(s * 0.25, -s * 0.6), base + QPointF(0, -s * 0.7));
    p.drawPath(left);
    p.drawPath(right);
    p.restore();
}

void umbrella(QPainter &p, QPointF c, double r, const QColor &color)
{
    p.save();
    p.setPen(QPen(QColor(80, 60, 40), r * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, r * 1.1));
    // The handle's hook: the lower half of a small circle at the foot of the shaft, to its right.
    p.drawArc(QRectF(c.x(), c.y() + r * 0.95, r * 0.3, r * 0.3), 180 * 16, 180 * 16);
    QPainterPath canopy(c + QPointF(-r, 0));
    canopy.arcTo(QRectF(c.x() - r, c.y() - r, r * 2, r * 2), 180, -180);
    for (int i = 0; i < 4; ++i)
        canopy.quadTo(c + QPointF(r - (i + 0.5) * r / 2, -r * 0.15), c + QPointF(r - (i + 1) * r / 2, 0));
    p.setBrush(color);
    p.setPen(QPen(color.darker(140), 2));
    p.drawPath(canopy);
    p.restore();
}

void outlinedText(QPainter &p, const QRectF &r, const QString &text, const QFont &font, const QColor &fill,
                  const QColor &outline, double outlineWidth, int flags)
{
    QPainterPath path;
    const QFontMetricsF fm(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const double lineHeight = fm.lineSpacing();
    double y = r.top();
    if (flags & Qt::AlignVCenter)
        y = r.center().y() - lineHeight * lines.size() / 2;
    else if (flags & Qt::AlignBottom)
        y = r.bottom() - lineHeight * lines.size();
    for (const QString &line : lines) {
        const double w = fm.horizontalAdvance(line);
        double x = r.left();
        if (flags & Qt::AlignHCenter)
            x = r.center().x() - w / 2;
        else if (flags & Qt::AlignRight)
            x = r.right() - w;
        path.addText(QPointF(x, y + fm.ascent()), font, line);
        y += lineHeight;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Strokes the path at twice the width, then fills it on top without a pen: the fill covers the
    // inner half of the stroke, which leaves outlineWidth of outline outside the letters.
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(outline);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

} // namespace Paint
