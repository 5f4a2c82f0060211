/*
 * Draws the authoring program's small toolbar pictures and its About picture with QPainter, and
 * saves each as a BMP file in one folder. Each picture is a function that hands a drawing lambda
 * to glyph, which makes a white image of the given size, turns on antialiasing and runs the lambda
 * on it; shared helpers draw arrows, expander boxes and a disk. drawAuthoringPictures builds the
 * whole list first, then writes the files, and reports whether every save succeeded.
 */
#include "AuthoringPictures.h"

#include "Paint.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <functional>

namespace {

// Side of a toolbar picture in pixels: glyph's default size, and the mirror height used by
// verticalArrow.
constexpr int Size = 20;

const QColor Outline(40, 40, 60);
const QColor Blue(40, 100, 210);
const QColor Green(40, 160, 60);
const QColor Red(215, 40, 40);
const QColor Yellow(250, 205, 60);

QImage glyph(const std::function<void(QPainter &)> &paint, int w = Size, int h = Size)
{
    // Filled with white before drawing, since white is the transparent colour of the toolbar
    // pictures; the alpha channel is dropped when the file is saved.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The painter lives only for this call, so any pen, brush or transform the lambda leaves on it
    // goes no further.
    paint(p);
    return img;
}

// A thick arrow pointing up (or down) in the middle of the picture.
void verticalArrow(QPainter &p, bool up, const QColor &color)
{
    QPainterPath arrow;
    arrow.moveTo(10, 1.5);
    arrow.lineTo(18, 10);
    arrow.lineTo(13, 10);
    arrow.lineTo(13, 18.5);
    arrow.lineTo(7, 18.5);
    arrow.lineTo(7, 10);
    arrow.lineTo(2, 10);
    arrow.closeSubpath();
    if (!up) {
        // For the down arrow, the translate and then the flip map y to 20 - y, so the tip at 1.5
        // lands at 18.5 and the shaft end at 1.5.
        p.translate(0, Size);
        p.scale(1, -1);
    }
    p.setPen(QPen(color.darker(160), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(color);
    p.drawPath(arrow);
}

// A small box holding "+" or "-", as the tree shows beside a catalog.
void expanderBox(QPainter &p, const QRectF &r, bool plus)
{
    p.setPen(QPen(Outline, 1.2));
    p.setBrush(QColor(235, 245, 255));
    p.drawRect(r);
    p.setPen(QPen(Blue.darker(130), 2, Qt::SolidLine, Qt::FlatCap));
    const QPointF c = r.center();
    // Arms are 30% of the box width: a 9-pixel box gets a 5.4-pixel stroke centred on its middle,
    // and the plus adds the same stroke upright.
    const double arm = r.width() * 0.3;
    p.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
    if (plus)
        p.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
}

// A floppy disk: the store on disk.
void disk(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(Outline, 1));
    p.setBrush(Blue);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setBrush(QColor(230, 230, 235));
    p.drawRect(QRectF(r.left() + r.width() * 0.25, r.top(), r.width() * 0.5, r.height() * 0.32));
    p.setBrush(Qt::white);
    // The label fills the lower half, 15% in from each side, and stops one pixel short of the
    // bottom edge.
    p.drawRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.5, r.width() * 0.7,
                      r.height() * 0.5 - 1));
    p.setPen(QPen(QColor(150, 150, 170), 0.8));
    for (int i = 1; i <= 2; ++i) {
        // Label lines sit at 66% and 82% of the height; in a 15-pixel disk at top 2.5 they fall at
        // y 12.4 and 14.8.
        const double y = r.top() + r.height() * (0.5 + 0.16 * i);
        p.drawLine(QPointF(r.left() + r.width() * 0.25, y), QPointF(r.right() - r.width() * 0.25, y));
    }
}

QImage readMenu()
{
    // An open folder with a sheet coming out of it.
    return glyph([](QPainter &p) {
        p.setPen(QPen(Outline, 1));
        p.setBrush(Yellow.darker(115));
        p.drawRect(QRectF(1.5, 6.5, 15, 11));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 2.5, 9, 10));
        p.setPen(QPen(QColor(120, 120, 150), 0.8));
        for (int y = 5; y <= 9; y += 2)
            p.drawLine(QPointF(7, y), QPointF(13, y));
        p.setPen(QPen(Outline, 1));
        p.setBrush(Yellow);
        // The folder's front is drawn last, so it covers the lower part of the sheet.
        p.drawPolygon(
            QPolygonF({QPointF(1.5, 17.5), QPointF(4.5, 10.5), QPointF(18.5, 10.5), QPointF(16, 17.5)}));
    });
}

QImage writeMenu()
{
    return glyph([](QPainter &p) { disk(p, QRectF(2.5, 2.5, 15, 15)); });
}

QImage deleteItem()
{
    return glyph([](QPainter &p) {
        // The cross is drawn twice on the same lines, first wide and dark, then narrow and bright,
        // which leaves a dark rim round a red stroke.
        p.setPen(QPen(Red.darker(130), 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(16, 16));
        p.drawLine(QPointF(16, 4), QPointF(4, 16));
        p.setPen(QPen(Red, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(16, 16));
        p.drawLine(QPointF(16, 4), QPointF(4, 16));
    });
}

QImage expandOne(bool plus)
{
    // One catalog box with its two branches.
    return glyph([plus](QPainter &p) {
        p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
        p.drawLine(QPointF(5.5, 11), QPointF(5.5, 17.5));
        p.drawLine(QPointF(5.5, 17.5), QPointF(12, 17.5));
        p.drawLine(QPointF(11, 5.5), QPointF(18, 5.5));
        if (plus) {
            p.setPen(Qt::NoPen);
            p.setBrush(Yellow);
            // Only the plus variant shows a small yellow block at the end of the lower branch.
            p.drawRect(QRectF(13, 15.5, 5, 4));
        }
        expanderBox(p, QRectF(1.5, 1.5, 9, 9), plus);
    });
}

QImage expandAll(bool plus)
{
    // Two catalog boxes, one under the other.
    return glyph([plus](QPainter &p) {
        p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
        // Spans the gap between the upper box, which ends at y 9.5, and the lower one, which
        // starts at y 11.
        p.drawLine(QPointF(5.5, 9), QPointF(5.5, 11));
        p.drawLine(QPointF(10, 5), QPointF(18, 5));
        p.drawLine(QPointF(10, 15), QPointF(18, 15));
        expanderBox(p, QRectF(1.5, 1.5, 8, 8), plus);
        expanderBox(p, QRectF(1.5, 11, 8, 8), plus);
    });
}

QImage roundSign(const QString &sign, const QColor &color)
{
    // Captures by reference: glyph runs the lambda before returning, so sign and color are still
    // alive.
    return glyph([&](QPainter &p) {
        QRadialGradient g(QPointF(8, 7), 11);
        g.setColorAt(0, color.lighter(140));
        g.setColorAt(1, color);
        p.setPen(QPen(color.darker(150), 1));
        p.setBrush(g);
        p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(1.5, 1.5, 17, 17), Qt::AlignCenter, sign);
    });
}

QImage exitProgram()
{
    // A door standing open and an arrow leaving through it.
    return glyph([](QPainter &p) {
        p.setPen(QPen(Outline, 1));
        p.setBrush(QColor(190, 140, 90));
        p.drawRect(QRectF(1.5, 1.5, 10, 17));
        p.setBrush(QColor(140, 90, 50));
        // The darker polygon over the left of the frame is the door leaf; the yellow dot is its
        // handle.
        p.drawPolygon(
            QPolygonF({QPointF(1.5, 1.5), QPointF(7.5, 3.5), QPointF(7.5, 19.5), QPointF(1.5, 18.5)}));
        p.setBrush(Yellow);
        p.drawEllipse(QPointF(6, 11), 0.9, 0.9);
        QPainterPath arrow;
        arrow.moveTo(9, 8.5);
        arrow.lineTo(14, 8.5);
        arrow.lineTo(14, 5);
        arrow.lineTo(19.5, 10.5);
        arrow.lineTo(14, 16);
        arrow.lineTo(14, 12.5);
        arrow.lineTo(9, 12.5);
        arrow.closeSubpath();
        p.setPen(QPen(Red.darker(140), 1));
        p.setBrush(Red);
        p.drawPath(arrow);
    });
}

QImage searchItem()
{
    // A magnifying glass over a line of text.
    return glyph([](QPainter &p) {
        p.setPen(QPen(QColor(120, 120, 130), 1));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(2, 4.5 + i * 4), QPointF(12, 4.5 + i * 4));
        // The handle is drawn first and the lens after it, so the lens covers the handle's inner
        // end; the lens fill is partly transparent (alpha 200), so the text lines show through.
        p.setPen(QPen(QColor(90, 60, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13, 13), QPointF(18.5, 18.5));
        p.setPen(QPen(Outline, 1.5));
        p.setBrush(QColor(200, 230, 255, 200));
        p.drawEllipse(QPointF(9.5, 9.5), 5.5, 5.5);
    });
}

QImage coursePackage(bool out)
{
    // A parcel with an arrow leaving it (export) or coming into it (import).
    return glyph([out](QPainter &p) {
        p.setPen(QPen(QColor(120, 80, 30), 1));
        p.setBrush(QColor(220, 170, 100));
        p.drawRect(QRectF(1.5, 9.5, 11, 9));
        p.drawLine(QPointF(7, 9.5), QPointF(7, 18.5));
        QPainterPath arrow;
        // The out arrow runs from the parcel to a head at the top right corner; the in arrow has
        // its head near the parcel's top edge.
        if (out) {
            arrow.moveTo(9, 10);
            arrow.lineTo(15, 4);
            arrow.lineTo(12.5, 2.5);
            arrow.lineTo(19, 1);
            arrow.lineTo(17.5, 7.5);
            arrow.lineTo(16, 5);
            arrow.lineTo(10, 11);
        } else {
            arrow.moveTo(19, 1.5);
            arrow.lineTo(13, 7.5);
            arrow.lineTo(15.5, 9);
            arrow.lineTo(9, 10.5);
            arrow.lineTo(10.5, 4);
            arrow.lineTo(12, 6.5);
            arrow.lineTo(18, 0.5);
        }
        arrow.closeSubpath();
        p.setPen(QPen(Green.darker(150), 1));
        p.setBrush(Green);
        p.drawPath(arrow);
    });
}

// The About box picture: an open exercise book with a pencil writing in it.
QImage aboutPicture()
{
    // The only picture that is not 20 by 20: glyph is given 56 by 50.
    return glyph(
        [](QPainter &p) {
            p.setPen(QPen(QColor(60, 90, 160), 1.5));
            p.setBrush(QColor(90, 140, 220));
            p.drawRoundedRect(QRectF(3, 12, 50, 34), 3, 3);
            p.setPen(QPen(QColor(150, 150, 160), 1));
            p.setBrush(Qt::white);
            QPainterPath left, right;
            left.moveTo(28, 14);
            left.cubicTo(20, 10, 12, 10, 5, 13);
            left.lineTo(5, 42);
            left.cubicTo(12, 39, 20, 39, 28, 43);
            left.closeSubpath();
            right.moveTo(28, 14);
            right.cubicTo(36, 10, 44, 10, 51, 13);
            right.lineTo(51, 42);
            right.cubicTo(44, 39, 36, 39, 28, 43);
            right.closeSubpath();
            p.drawPath(left);
            p.drawPath(right);
            p.setPen(QPen(QColor(120, 150, 210), 1));
            for (int i = 0; i < 5; ++i) {
                p.drawLine(QPointF(9, 18 + i * 5), QPointF(25, 18 + i * 5));
                p.drawLine(QPointF(31, 18 + i * 5), QPointF(47, 18 + i * 5));
            }
            p.setPen(QPen(QColor(200, 40, 40), 1.5));
            p.drawLine(QPointF(9, 27), QPointF(20, 27));
            Paint::star(p, QPointF(44, 8), 7, QColor(255, 210, 40));
            // The pencil, lying across the right page.
            p.save();
            // Moves the origin to where the pencil's body meets its sharpened point and turns the
            // axes 40 degrees, so the pencil is drawn along the x axis; save and restore keep the
            // turn from reaching anything drawn after.
            p.translate(34, 36);
            p.rotate(-40);
            p.setPen(QPen(QColor(90, 60, 30), 1));
            p.setBrush(QColor(250, 190, 40));
            p.drawRect(QRectF(0, -3, 24, 6));
            p.setBrush(QColor(240, 120, 140));
            p.drawRect(QRectF(24, -3, 4, 6));
            p.setBrush(QColor(245, 215, 160));
            p.drawPolygon(QPolygonF({QPointF(0, -3), QPointF(-7, 0), QPointF(0, 3)}));
            p.setBrush(QColor(60, 60, 60));
            p.drawPolygon(QPolygonF({QPointF(-4.5, -1.2), QPointF(-7, 0), QPointF(-4.5, 1.2)}));
            p.restore();
        },
        56, 50);
}

} // namespace

bool drawAuthoringPictures(const QString &dir)
{
    // Creates the folder and any parents; if this fails, the saves below fail and the result is
    // false.
    QDir().mkpath(dir);
    // Every picture is drawn before any file is written; each name becomes the base of a .bmp file
    // name.
    const std::pair<const char *, QImage> pictures[] = {
        {"skaityti", readMenu()},
        {"irasyti", writeMenu()},
        {"aukstyn", glyph([](QPainter &p) { verticalArrow(p, true, Green); })},
        {"zemyn", glyph([](QPainter &p) { verticalArrow(p, false, Green); })},
        {"trinti", deleteItem()},
        {"isplesti", expandOne(true)},
        {"sutraukti", expandOne(false)},
        {"isplesti_visus", expandAll(true)},
        {"sutraukti_visus", expandAll(false)},
        {"ieskoti", searchItem()},
        {"eksportuoti", coursePackage(true)},
        {"importuoti", coursePackage(false)},
        {"apie_mygtukas", roundSign(QStringLiteral("i"), Blue)},
        {"pagalba", roundSign(QStringLiteral("?"), Green)},
        {"baigti", exitProgram()},
        {"apie", aboutPicture()},
    };
    bool ok = true;
    for (const auto &[name, image] : pictures)
        ok = image.convertToFormat(QImage::Format_RGB888)
                 .save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".bmp"), "BMP") &&
             ok;
    return ok;
}
