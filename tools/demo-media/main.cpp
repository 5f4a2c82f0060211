// demo-media: draws pictures and synthesises sounds.
//   demo-media install INSTALLDIR          Testai/ and Ivert/ of an installation, with pictures and sounds
//   demo-media window-pictures DIR         the pictures the exercise windows carry with them (the theory
//                                          book's arrows, the next/finish button, the underline strip)
//   demo-media authoring-pictures DIR      the authoring program's toolbar and About pictures

#include "AuthoringPictures.h"
#include "Paint.h"
#include "Wav.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>
#include <functional>
#include <random>

using namespace Paint;

namespace {

// installDir is used by the install-mode drawings and pictureDir by the window-picture drawings;
// main sets only the one that its chosen mode needs, so the other stays empty.
QString installDir, pictureDir;
// Set by the save helpers on any write failure; drawing carries on with the remaining files, and
// main turns the flag into exit status 1 at the end.
bool failed = false;

void save(const QImage &image, const QString &path)
{
    // Creates any missing parent folders first, so nested targets such as Testai/Ivert/3 can be
    // written into an empty install folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Windows bitmaps, 24 bits, as the programs expect.
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        failed = true;
    }
}

void saveSound(const std::vector<float> &samples, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!Wav::write(path, samples)) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        failed = true;
    }
}

// Each picture starts as a premultiplied ARGB image filled with one colour, white unless the
// caller passes another (the icons pass transparent).
QImage canvas(int w, int h, const QColor &fill = Qt::white)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// The painter lives only for this call, so painting has finished before the caller saves the
// image; every drawing gets antialiased shapes and text.
void draw(QImage &img, const std::function<void(QPainter &)> &f)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    f(p);
}

// ---- main window backgrounds (600 by 484: the window's picture area) ---------------------------

constexpr int BgW = 600, BgH = 484;

// Shared by the five main backgrounds so the title sits in the same place on each; only the fill
// and outline colours differ.
void titleBanner(QPainter &p, const QColor &fill, const QColor &outline)
{
    outlinedText(p, QRectF(0, 30, BgW, 90), QStringLiteral("Tilvora"), roundedFont(72), fill, outline, 4,
                 Qt::AlignHCenter | Qt::AlignTop);
    outlinedText(p, QRectF(0, 118, BgW, 40), QStringLiteral("Žodžių pratimai"), roundedFont(28), Qt::white,
                 outline, 3, Qt::AlignHCenter | Qt::AlignTop);
}

void backgroundMeadow()
{
    QImage img = canvas(BgW, BgH);
    draw(img, [](QPainter &p) {
        sky(p, QRectF(0, 0, BgW, BgH), QColor(120, 190, 255), QColor(220, 240, 255));
        sun(p, QPointF(510, 80), 42, true);
        cloud(p, QPointF(110, 80), 40);
        cloud(p, QPointF(330, 200), 30);
        hill(p, QRectF(0, 0, BgW, BgH), 360, 40, 0.3, QColor(120, 200, 90));
        hill(p, QRectF(0, 0, BgW, BgH), 410, 30, 2.2, QColor(80, 170, 70));
        const QColor petals[] = {QColor(255, 100, 130), QColor(255, 180, 40), QColor(180, 110, 255),
                                 QColor(255, 255, 255)};
        // A fixed seed makes the flower offsets and sizes come out the same on every run, so
        // reinstalling gives identical pictures.
        std::mt19937 gen(3);
        for (int i = 0; i < 14; ++i)
            flower(p, QPointF(25 + i * 42 + int(gen() % 15), 420 + int(gen() % 35)), 7 + gen() % 4,
                   petals[i % 4]);
        titleBanner(p, QColor(255, 220, 60), QColor(30, 90, 170));
    });
    // Each background function writes one of Fonas1 to Fonas5 in the Testai folder.
    save(img, installDir + "/Testai/Fonas1.bmp");
}

void backgroundSea()
{
    QImage img = canvas(BgW, BgH);
    draw(img, [](QPainter &p) {
        sky(p, QRectF(0, 0, BgW, 300), QColor(255, 200, 140), QColor(255, 240, 200));
        sun(p, QPointF(120, 250), 55, false);
        // The sea is drawn over the lower 20 pixels of the sky gradient (which ends at 300), so
        // the horizon sits at 280.
        sky(p, QRectF(0, 280, BgW, 150), QColor(40, 140, 220), QColor(20, 90, 170));
        p.setPen(QPen(QColor(255, 255, 255, 150), 2));
        // Six rows of wave arcs, with every other row shifted by 30 pixels; drawArc takes
        // sixteenths of a degree, so 180 * 16 draws the upper half of each ellipse.
        for (int row = 0; row < 6; ++row)
            for (int x = (row % 2) * 30; x < BgW; x += 60)
                p.drawArc(QRectF(x, 295 + row * 22, 30, 10), 0, 180 * 16);
        QPainterPath sand(QPointF(0, BgH));
        sand.lineTo(0, 440);
        sand.quadTo(300, 410, BgW, 445);
        sand.lineTo(BgW, BgH);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 215, 150));
        p.drawPath(sand);
        // A sailing boat.
        p.setBrush(QColor(200, 60, 50));
        p.drawPolygon(
            QPolygonF({QPointF(380, 300), QPointF(500, 300), QPointF(480, 325), QPointF(400, 325)}));
        p.setPen(QPen(QColor(90, 60, 40), 3));
        p.drawLine(QPointF(440, 300), QPointF(440, 205));
        p.setPen(QPen(QColor(200, 200, 200), 1));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(444, 210), QPointF(444, 292), QPointF(500, 292)}));
        p.setBrush(QColor(255, 220, 60));
        p.drawPolygon(QPolygonF({QPointF(436, 220), QPointF(436, 292), QPointF(392, 292)}));
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(Qt::NoBrush);
        // Each gull is two small arcs side by side, drawn with no brush so only the strokes show.
        for (QPointF g : {QPointF(300, 200), QPointF(340, 180), QPointF(270, 170)}) {
            p.drawArc(QRectF(g.x() - 10, g.y(), 10, 8), 0, 160 * 16);
            p.drawArc(QRectF(g.x(), g.y(), 10, 8), 20 * 16, 160 * 16);
        }
        titleBanner(p, Qt::white, QColor(20, 90, 160));
    });
    save(img, installDir + "/Testai/Fonas2.bmp");
}

void backgroundNight()
{
    QImage img = canvas(BgW, BgH);
    draw(img, [](QPainter &p) {
        sky(p, QRectF(0, 0, BgW, BgH), QColor(15, 25, 80), QColor(60, 70, 150));
        std::mt19937 gen(11);
        // Sixty stars are placed in the upper 330 pixels so they stay above the hill line at 400;
        // the seed keeps their layout fixed between runs.
        for (int i = 0; i < 60; ++i)
            star(p, QPointF(gen() % BgW, gen() % 330), 2 + gen() % 5, QColor(255, 250, 200),
                 QColor(255, 230, 120));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 245, 190));
        QPainterPath moon;
        moon.addEllipse(QPointF(500, 90), 45, 45);
        QPainterPath bite;
        bite.addEllipse(QPointF(522, 75), 42, 42);
        // Subtracting a slightly offset circle from the full moon leaves a crescent.
        p.drawPath(moon.subtracted(bite));
        hill(p, QRectF(0, 0, BgW, BgH), 400, 25, 1.0, QColor(30, 60, 60));
        // Little houses with lit windows.
        for (int i = 0; i < 4; ++i) {
            // Alternate houses sit 12 pixels higher, so the row looks uneven.
            const double x = 60 + i * 140, y = 360 - (i % 2) * 12;
            p.setBrush(QColor(110, 70, 60));
            p.drawRect(QRectF(x, y, 70, 55));
            p.setBrush(QColor(150, 40, 40));
            p.drawPolygon(QPolygonF({QPointF(x - 8, y), QPointF(x + 35, y - 35), QPointF(x + 78, y)}));
            p.setBrush(QColor(255, 220, 90));
            p.drawRect(QRectF(x + 12, y + 14, 16, 16));
            p.drawRect(QRectF(x + 42, y + 14, 16, 16));
        }
        titleBanner(p, QColor(255, 235, 120), QColor(70, 40, 130));
    });
    save(img, installDir + "/Testai/Fonas3.bmp");
}

void backgroundLetters()
{
    QImage img = canvas(BgW, BgH);
    draw(img, [](QPainter &p) {
        sky(p, QRectF(0, 0, BgW, BgH), QColor(255, 240, 250), QColor(230, 245, 255));
        const QString letters = QStringLiteral("AĄBCČDEĘĖFGHIĮYJKLMNOPRSŠTUŲŪVZŽ");
        const QColor colors[] = {QColor(240, 90, 90),  QColor(80, 150, 240),  QColor(250, 180, 40),
                                 QColor(90, 190, 110), QColor(170, 110, 230), QColor(250, 130, 60)};
        std::mt19937 gen(5);
        for (int i = 0; i < 14; ++i) {
            const double s = 50 + gen() % 20;
            // The fourteen blocks form two rows of seven, 82 pixels apart horizontally and 130
            // apart vertically, with up to 10 and 30 pixels of random jitter.
            const double x = 20 + (i % 7) * 82 + gen() % 10, y = 190 + (i / 7) * 130 + gen() % 30;
            p.save();
            // The painter is moved to the block centre before rotating, so each block turns about
            // its own middle; save and restore keep the transform from leaking into the next
            // block.
            p.translate(x + s / 2, y + s / 2);
            // Rotation is a whole number of degrees from -15 to 14.
            p.rotate(int(gen() % 30) - 15);
            // mid picks a single character at a random index of the alphabet string.
            letterBlock(p, QRectF(-s / 2, -s / 2, s, s), letters.mid(int(gen() % letters.size()), 1),
                        colors[i % 6]);
            p.restore();
        }
        titleBanner(p, QColor(255, 120, 150), QColor(120, 40, 120));
    });
    save(img, installDir + "/Testai/Fonas4.bmp");
}

void backgroundBooks()
{
    QImage img = canvas(BgW, BgH);
    draw(img, [](QPainter &p) {
        sky(p, QRectF(0, 0, BgW, BgH), QColor(255, 236, 200), QColor(250, 215, 170));
        for (int shelf = 0; shelf < 2; ++shelf) {
            const double y = 290 + shelf * 95;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150, 95, 55));
            p.drawRect(QRectF(40, y, 520, 12));
            // Each shelf has its own seed, so the two rows of books differ but repeat on every
            // run.
            std::mt19937 gen(17 + shelf);
            double x = 50;
            const QColor covers[] = {QColor(220, 70, 70),  QColor(60, 130, 220), QColor(80, 180, 90),
                                     QColor(240, 180, 40), QColor(160, 90, 210), QColor(240, 120, 50)};
            int i = 0;
            // Books are added until the next one would start at or past 530; widths run from 22 to
            // 37 pixels with a 3-pixel gap between books.
            while (x < 530) {
                const double w = 22 + gen() % 16, h = 60 + gen() % 20;
                // Adding the shelf number shifts the cover colour sequence, so the two shelves do
                // not start with the same colour.
                book(p, QRectF(x, y - h, w, h), covers[(i++ + shelf) % 6]);
                x += w + 3;
            }
        }
        // A plant on the top shelf.
        p.setBrush(QColor(200, 100, 60));
        p.drawRect(QRectF(520, 180, 40, 30));
        sprout(p, QPointF(540, 182), 60);
        titleBanner(p, QColor(90, 170, 255), QColor(120, 60, 20));
    });
    save(img, installDir + "/Testai/Fonas5.bmp");
}

// ---- evaluation pictures and sounds -------------------------------------------------------------

const QSize gradeSizes[] = {QSize(393, 443), QSize(450, 335), QSize(354, 440), QSize(448, 310),
                            QSize(404, 419), QSize(346, 449), QSize(486, 316), QSize(512, 404)};

// Any grade outside 4 to 10, grade 3 included, gets the default message; the newline splits each
// message over two lines.
QString gradeMessage(int grade)
{
    switch (grade) {
    case 10:
        return QStringLiteral("Puiku! Tu tikras\nžodžių meistras!");
    case 9:
        return QStringLiteral("Labai gerai!\nBeveik be klaidų!");
    case 8:
        return QStringLiteral("Gerai!\nŠaunus darbas!");
    case 7:
        return QStringLiteral("Visai gerai!\nDar truputį pastangų!");
    case 6:
        return QStringLiteral("Patenkinamai.\nPakartok – bus geriau!");
    case 5:
        return QStringLiteral("Pasistenk dar –\ntau tikrai pavyks!");
    case 4:
        return QStringLiteral("Nenusimink!\nPabandyk dar kartą.");
    default:
        return QStringLiteral("Nieko tokio!\nPakartok ir bandyk vėl.");
    }
}

void gradeBadge(QPainter &p, QPointF c, double r, int grade, const QColor &color)
{
    // save and restore keep the badge's pen and brush from changing what the caller draws
    // afterwards.
    p.save();
    p.setPen(QPen(color.darker(150), 3));
    p.setBrush(color);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r - 5, r - 5);
    outlinedText(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), QString::number(grade), roundedFont(r * 1.1),
                 Qt::white, color.darker(170), 2);
    p.restore();
}

void gradePicture(int grade, int variant)
{
    // gradeSizes has eight entries for grades 3 to 10, so the grade must lie in that range: grade
    // 3 reads index 0 and grade 10 index 7.
    const QSize size = gradeSizes[grade - 3];
    const double w = size.width(), h = size.height();
    QImage img = canvas(size.width(), size.height());
    draw(img, [&](QPainter &p) {
        // Three bands choose the colours and decorations: 8 to 10 is high, 5 to 7 is middle, and
        // anything else (3 and 4 here) is low.
        const bool high = grade >= 8, middle = grade >= 5 && grade <= 7;
        const QColor top = high     ? QColor(255, 245, 180)
                           : middle ? QColor(200, 235, 255)
                                    : QColor(225, 230, 245);
        const QColor bottom = high     ? QColor(255, 210, 230)
                              : middle ? QColor(235, 250, 220)
                                       : QColor(245, 240, 230);
        sky(p, QRectF(0, 0, w, h), top, bottom);
        const QPointF centre(w / 2, h * 0.42);
        // Decorations are sized from the shorter side, so they fit both the wide and the tall
        // picture sizes.
        const double unit = std::min(w, h);
        if (high) {
            // The confetti count grows with the grade (grade 10 gives 100 pieces), and the seed
            // grade * 10 + variant gives each picture its own fixed pattern.
            confetti(p, QRectF(0, 0, w, h * 0.75), 50 + grade * 5, unsigned(grade * 10 + variant));
            if (variant == 0) {
                rainbow(p, QPointF(w / 2, h * 0.62), unit * 0.42, unit * 0.035);
                trophy(p, centre, unit * 0.38);
            } else {
                for (int i = 0; i < 3; ++i)
                    balloon(p, QPointF(w * (0.22 + i * 0.28), h * (0.25 + (i % 2) * 0.08)), unit * 0.08,
                            QColor::fromHsv((i * 110 + grade * 20) % 360, 170, 245));
                star(p, centre + QPointF(0, unit * 0.05), unit * 0.24, QColor(255, 215, 40));
                smiley(p, centre + QPointF(0, unit * 0.08), unit * 0.09, QColor(255, 230, 90), 1.0);
            }
        } else if (middle) {
            if (variant == 0) {
                sun(p, centre, unit * 0.17, true);
                for (int i = 0; i < 5; ++i)
                    flower(p, QPointF(w * (0.12 + i * 0.19), h * 0.66), unit * 0.03,
                           QColor::fromHsv((i * 70 + 300) % 360, 150, 250));
            } else {
                // The last argument rises with the grade: 0.3 at 5, 0.55 at 6 and 0.8 at 7.
                smiley(p, centre, unit * 0.2, QColor(255, 220, 80), 0.3 + (grade - 5) * 0.25);
                balloon(p, QPointF(w * 0.18, h * 0.25), unit * 0.06, QColor(120, 180, 255));
                balloon(p, QPointF(w * 0.82, h * 0.22), unit * 0.06, QColor(255, 140, 160));
            }
        } else {
            if (variant == 0) {
                sun(p, centre + QPointF(unit * 0.12, -unit * 0.08), unit * 0.1, true);
                cloud(p, centre + QPointF(-unit * 0.05, unit * 0.03), unit * 0.16, QColor(245, 248, 255));
                sprout(p, QPointF(w / 2, h * 0.7), unit * 0.22);
            } else {
                cloud(p, centre + QPointF(0, -unit * 0.12), unit * 0.14, QColor(235, 240, 250));
                p.setPen(QPen(QColor(120, 170, 240), 2, Qt::SolidLine, Qt::RoundCap));
                // Seven raindrop strokes are spaced 0.065 units apart, and each one's lower end is
                // 0.02 units further left, so the rain slants.
                for (int i = 0; i < 7; ++i)
                    p.drawLine(centre + QPointF(-unit * 0.2 + i * unit * 0.065, -unit * 0.02),
                               centre + QPointF(-unit * 0.22 + i * unit * 0.065, unit * 0.05));
                umbrella(p, centre + QPointF(0, unit * 0.12), unit * 0.15, QColor(255, 150, 60));
            }
        }
        // The badge is placed in the top-right corner, inset by 0.13 units from both edges, and
        // its colour follows the same three bands.
        gradeBadge(p, QPointF(w - unit * 0.13, unit * 0.13), unit * 0.09, grade,
                   high     ? QColor(240, 80, 80)
                   : middle ? QColor(60, 150, 230)
                            : QColor(120, 140, 170));
        // The message fills the band from 74% to 98% of the height, with 10 pixels of margin on
        // each side.
        outlinedText(p, QRectF(10, h * 0.74, w - 20, h * 0.24), gradeMessage(grade),
                     roundedFont(unit * 0.065), Qt::white,
                     high     ? QColor(200, 60, 90)
                     : middle ? QColor(40, 110, 180)
                              : QColor(90, 100, 130),
                     3);
    });
    // The variant becomes a letter, so grade 7 variant 1 is saved as Ivert/7/ivert7b.bmp.
    save(img, installDir + QStringLiteral("/Ivert/%1/ivert%1%2.bmp").arg(grade).arg(QChar('a' + variant)));
}

// Equal-tempered pitch counted in semitones from 440 Hz: 3 gives about 523.25 Hz, 12 gives 880 Hz,
// and negative values go lower.
double noteHz(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

void gradeSounds(int grade)
{
    // Higher grades: brighter, rising, longer tunes; lower grades: short, soft and kind.
    std::vector<std::vector<Wav::Note>> tunes;
    if (grade >= 8) {
        // base is 3 for grade 8, 5 for grade 9 and 7 for grade 10; steps of +4, +7 and +12 then
        // make a rising major arpeggio up to the octave.
        const int base = 3 + (grade - 8) * 2; // C5 and up
        tunes.push_back({{noteHz(base), 0.14},
                         {noteHz(base + 4), 0.14},
                         {noteHz(base + 7), 0.14},
                         {noteHz(base + 12), 0.45}});
        tunes.push_back({{noteHz(base + 7), 0.12},
                         {noteHz(base + 7), 0.12},
                         {noteHz(base + 9), 0.12},
                         {noteHz(base + 11), 0.12},
                         {noteHz(base + 12), 0.5}});
    } else if (grade >= 5) {
        // Middle grades start lower and quieter: base runs from -2 at grade 5 to 0 at grade 7, and
        // each note uses volume 0.4 instead of the default 0.5.
        const int base = -2 + (grade - 5);
        tunes.push_back(
            {{noteHz(base), 0.18, 0.4}, {noteHz(base + 4), 0.18, 0.4}, {noteHz(base + 7), 0.4, 0.4}});
        tunes.push_back(
            {{noteHz(base + 7), 0.16, 0.4}, {noteHz(base + 4), 0.16, 0.4}, {noteHz(base + 7), 0.4, 0.4}});
    } else {
        // Low grades get falling figures at volume 0.3; base is -5 for grade 3 and -4 for grade 4.
        const int base = -5 + (grade - 3);
        tunes.push_back({{noteHz(base + 4), 0.25, 0.3}, {noteHz(base), 0.5, 0.3}});
        tunes.push_back(
            {{noteHz(base + 7), 0.22, 0.3}, {noteHz(base + 5), 0.22, 0.3}, {noteHz(base + 4), 0.5, 0.3}});
    }
    // Each grade gets two tunes, saved as garsas1.WAV and garsas2.WAV in its Ivert folder.
    for (size_t i = 0; i < tunes.size(); ++i)
        saveSound(Wav::melody(tunes[i]),
                  installDir + QStringLiteral("/Ivert/%1/garsas%2.WAV").arg(grade).arg(i + 1));
}

// ---- About pictures (520 by 515) ------------------------------------------------------------------

void aboutPictures()
{
    QImage first = canvas(520, 515);
    draw(first, [](QPainter &p) {
        sky(p, QRectF(0, 0, 520, 515), QColor(200, 230, 255), QColor(255, 250, 230));
        sun(p, QPointF(440, 80), 36, true);
        cloud(p, QPointF(100, 70), 34);
        outlinedText(p, QRectF(0, 120, 520, 80), QStringLiteral("Tilvora"), roundedFont(64),
                     QColor(255, 210, 50), QColor(30, 90, 170), 4, Qt::AlignHCenter | Qt::AlignTop);
        outlinedText(p, QRectF(0, 200, 520, 40), QStringLiteral("Žodžių pratimai vaikams"), roundedFont(24),
                     Qt::white, QColor(30, 90, 170), 3, Qt::AlignHCenter | Qt::AlignTop);
        p.setPen(QColor(40, 60, 100));
        p.setFont(roundedFont(16, false));
        p.drawText(QRectF(40, 260, 440, 140), Qt::AlignHCenter | Qt::TextWordWrap,
                   QStringLiteral("Skaityk teoriją, atsakyk į klausimus, tempk žodžius į vietas ir ieškok "
                                  "paslėptų žodžių tekste. Pratimus paruošia mokytojas programa Rimvela."));
        // The hill is painted after the text, near the bottom edge, so it only covers the lower
        // part of the picture where the flowers stand.
        hill(p, QRectF(0, 0, 520, 515), 455, 18, 0.5, QColor(110, 195, 90));
        for (int i = 0; i < 8; ++i)
            flower(p, QPointF(30 + i * 65, 470), 7, QColor::fromHsv(i * 45, 150, 250));
        p.setPen(QColor(30, 60, 30));
        p.setFont(roundedFont(13, false));
        // The version text is right-aligned in a strip ending 10 pixels before the right edge.
        p.drawText(QRectF(0, 490, 510, 20), Qt::AlignRight, QStringLiteral("Versija 1.0"));
    });
    save(first, installDir + "/Testai/Apie/APIE1.BMP");

    QImage second = canvas(520, 515);
    draw(second, [](QPainter &p) {
        sky(p, QRectF(0, 0, 520, 515), QColor(255, 235, 245), QColor(235, 245, 255));
        outlinedText(p, QRectF(0, 25, 520, 50), QStringLiteral("Kaip mokytis su Tilvora?"), roundedFont(30),
                     QColor(255, 120, 150), QColor(120, 40, 120), 3, Qt::AlignHCenter | Qt::AlignTop);
        const QString steps[] = {QStringLiteral("Meniu juostoje pasirink temą."),
                                 QStringLiteral("Atlik pratimus vieną po kito."),
                                 QStringLiteral("Gauk įvertinimą nuo 3 iki 10!")};
        const QColor colors[] = {QColor(240, 90, 90), QColor(80, 150, 240), QColor(90, 190, 110)};
        for (int i = 0; i < 3; ++i) {
            // The three numbered blocks and their step texts are placed 110 pixels apart, with
            // each text vertically centred beside its block.
            letterBlock(p, QRectF(40, 110 + i * 110, 70, 70), QString::number(i + 1), colors[i]);
            p.setPen(QColor(50, 50, 90));
            p.setFont(roundedFont(20));
            p.drawText(QRectF(130, 110 + i * 110, 360, 70), Qt::AlignVCenter | Qt::TextWordWrap, steps[i]);
        }
        star(p, QPointF(450, 470), 26, QColor(255, 215, 40));
        star(p, QPointF(395, 485), 16, QColor(255, 160, 200));
        star(p, QPointF(80, 475), 20, QColor(140, 200, 255));
    });
    save(second, installDir + "/Testai/Apie/APIE2.BMP");
}

// ---- exercise window media ------------------------------------------------------------------------

void theoryBook()
{
    QImage img = canvas(705, 505);
    draw(img, [](QPainter &p) {
        // Cover.
        QLinearGradient cover(0, 0, 705, 0);
        cover.setColorAt(0, QColor(30, 80, 160));
        cover.setColorAt(0.5, QColor(50, 110, 200));
        cover.setColorAt(1, QColor(30, 80, 160));
        p.setPen(QPen(QColor(20, 50, 110), 2));
        p.setBrush(cover);
        p.drawRoundedRect(QRectF(4, 4, 697, 497), 16, 16);
        // Stacked page edges below the pages.
        for (int i = 4; i >= 1; --i) {
            p.setPen(QPen(QColor(200, 195, 180), 1));
            p.setBrush(QColor(250, 248, 240));
            p.drawRoundedRect(QRectF(18 - i, 14 + i * 2, 334, 462), 6, 6);
            p.drawRoundedRect(QRectF(353 + i, 14 + i * 2, 334, 462), 6, 6);
        }
        // The two pages: white where the text goes, shaded towards the spine.
        for (int side = 0; side < 2; ++side) {
            // The two pages meet at the spine near x = 352.5, with the left page from 18 to 352
            // and the right from 353 to 687.
            const QRectF page = side == 0 ? QRectF(18, 12, 334, 462) : QRectF(353, 12, 334, 462);
            p.setPen(QPen(QColor(190, 185, 170), 1));
            p.setBrush(Qt::white);
            p.drawRoundedRect(page, 6, 6);
            // The shade is 40 pixels wide on the spine side of each page: on the left page it
            // darkens towards the right edge, on the right page towards the left edge.
            QLinearGradient shade(side == 0 ? page.right() - 40 : page.left(), 0,
                                  side == 0 ? page.right() : page.left() + 40, 0);
            shade.setColorAt(side == 0 ? 0 : 1, QColor(255, 255, 255, 0));
            shade.setColorAt(side == 0 ? 1 : 0, QColor(170, 160, 140, 110));
            p.setPen(Qt::NoPen);
            p.setBrush(shade);
            p.drawRect(side == 0 ? QRectF(page.right() - 40, page.top() + 1, 40, page.height() - 2)
                                 : QRectF(page.left(), page.top() + 1, 40, page.height() - 2));
        }
        p.setPen(QPen(QColor(140, 130, 110), 2));
        // The half-pixel x coordinate centres the 2-pixel spine line on the seam between the
        // pages.
        p.drawLine(QPointF(352.5, 14), QPointF(352.5, 472));
        // A ribbon bookmark.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 50, 60));
        p.drawPolygon(QPolygonF(
            {QPointF(560, 12), QPointF(580, 12), QPointF(580, 30), QPointF(570, 24), QPointF(560, 30)}));
        // This rectangle extends the ribbon above the pages, up to 2 pixels from the top edge.
        p.drawRect(QRectF(560, 2, 20, 12));
    });
    save(img, installDir + "/Testai/Teorija/Piesin/knyga.bmp");
}

QImage arrowPicture(int w, int h, bool pointsLeft, const QColor &color)
{
    QImage img = canvas(w, h);
    draw(img, [&](QPainter &p) {
        // A left arrow is the right arrow mirrored about the vertical axis, so one path serves
        // both directions.
        if (pointsLeft) {
            p.translate(w, 0);
            p.scale(-1, 1);
        }
        QPainterPath arrow;
        // The shaft is 0.28 of the height thick, the head spans 0.72 of it, and the head begins at
        // 55% of the width; a 4-pixel margin keeps the outline inside the image.
        const double mid = h / 2.0;
        arrow.moveTo(4, mid - h * 0.14);
        arrow.lineTo(w * 0.55, mid - h * 0.14);
        arrow.lineTo(w * 0.55, mid - h * 0.36);
        arrow.lineTo(w - 4, mid);
        arrow.lineTo(w * 0.55, mid + h * 0.36);
        arrow.lineTo(w * 0.55, mid + h * 0.14);
        arrow.lineTo(4, mid + h * 0.14);
        arrow.closeSubpath();
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, color.lighter(140));
        g.setColorAt(1, color);
        p.setPen(QPen(color.darker(150), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        p.drawPath(arrow);
    });
    return img;
}

void theoryArrows()
{
    // The back and forward arrows have different image sizes, and the path scales to each.
    save(arrowPicture(59, 54, true, QColor(60, 170, 80)), pictureDir + "/rodykle_atgal.bmp");
    save(arrowPicture(50, 63, false, QColor(60, 170, 80)), pictureDir + "/rodykle_pirmyn.bmp");
}

// The next-page / finish button: a blue arrow curving up and to the right above the word "Toliau...";
// under the mouse the same arrow filled with red dots. White is the transparent colour.
QImage nextButtonPicture(bool hover)
{
    QImage img = canvas(59, 69);
    draw(img, [&](QPainter &p) {
        QPainterPath arrow;
        arrow.moveTo(8, 46);
        arrow.cubicTo(10, 26, 22, 18, 36, 18);
        arrow.lineTo(36, 8);
        arrow.lineTo(54, 23);
        arrow.lineTo(36, 38);
        arrow.lineTo(36, 28);
        arrow.cubicTo(26, 28, 19, 34, 17, 46);
        arrow.closeSubpath();
        p.setPen(QPen(QColor(20, 50, 150), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(40, 100, 230));
        p.drawPath(arrow);
        if (hover) {
            p.save();
            // Clipping to the arrow keeps the hover dots inside its shape, and restore removes the
            // clip before the caption is drawn.
            p.setClipPath(arrow);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(230, 30, 30));
            for (int y = 6; y < 50; y += 5)
                for (int x = 6 + (y / 5 % 2) * 2; x < 58; x += 5)
                    p.drawEllipse(QPointF(x, y), 1.6, 1.6);
            p.restore();
        }
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(20, 50, 150));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 50, 59, 17), Qt::AlignCenter, QStringLiteral("Toliau..."));
    });
    return img;
}

void buttons()
{
    save(nextButtonPicture(false), pictureDir + "/toliau.bmp");
    save(nextButtonPicture(true), pictureDir + "/toliau_pele.bmp");
}

void underlineStrip()
{
    QImage img = canvas(1280, 77);
    draw(img, [](QPainter &p) {
        sky(p, QRectF(0, 0, 1280, 77), QColor(220, 245, 210), QColor(150, 210, 120));
        hill(p, QRectF(0, 0, 1280, 77), 55, 8, 0, QColor(100, 180, 80));
        for (int i = 0; i < 26; ++i)
            flower(p, QPointF(20 + i * 49, 38 + (i % 3) * 6), 5, QColor::fromHsv((i * 37) % 360, 140, 250));
        // Pencils lying in the grass.
        for (int i = 0; i < 3; ++i) {
            p.save();
            // Three pencils at x = 200, 620 and 1040, tilted -8, -3 and 2 degrees; save and
            // restore undo each pencil's transform.
            p.translate(200 + i * 420, 62);
            p.rotate(-8 + i * 5);
            p.setPen(QPen(QColor(80, 60, 40), 1));
            p.setBrush(QColor::fromHsv(i * 120, 180, 240));
            p.drawRect(QRectF(0, -5, 90, 10));
            p.setBrush(QColor(245, 215, 160));
            p.drawPolygon(QPolygonF({QPointF(90, -5), QPointF(106, 0), QPointF(90, 5)}));
            p.restore();
        }
    });
    save(img, pictureDir + "/juosta.bmp");
}

void simpleBackground()
{
    QImage img = canvas(1024, 768);
    draw(img, [](QPainter &p) {
        sky(p, QRectF(0, 0, 1024, 768), QColor(240, 252, 240), QColor(215, 240, 225));
        std::mt19937 gen(21);
        for (int i = 0; i < 40; ++i) {
            QColor c = QColor::fromHsv(int(gen() % 360), 60, 250);
            // A partly transparent fill keeps the forty scattered stars faint against the
            // background.
            c.setAlpha(120);
            star(p, QPointF(gen() % 1024, gen() % 768), 6 + gen() % 10, c, c.darker(110));
        }
    });
    save(img, installDir + "/Testai/Papr/FONAS.BMP");
}

void movableBackgrounds()
{
    const QColor tops[] = {QColor(235, 245, 255), QColor(255, 245, 230), QColor(240, 255, 240)};
    const QColor bottoms[] = {QColor(210, 230, 250), QColor(255, 228, 215), QColor(220, 245, 215)};
    // The index chooses both the gradient and the decoration (clouds, balloons or flowers), and
    // the files are named FONAS1 to FONAS3.
    for (int i = 0; i < 3; ++i) {
        QImage img = canvas(800, 600);
        draw(img, [&](QPainter &p) {
            sky(p, QRectF(0, 0, 800, 600), tops[i], bottoms[i]);
            // Each background has its own seed, so the twelve decorations land in fixed but
            // different places.
            std::mt19937 gen(31 + i);
            for (int k = 0; k < 12; ++k) {
                QColor c = QColor::fromHsv(int(gen() % 360), 40, 250);
                if (i == 0)
                    cloud(p, QPointF(gen() % 800, gen() % 600), 25 + gen() % 20, c);
                else if (i == 1)
                    balloon(p, QPointF(gen() % 800, gen() % 600), 14 + gen() % 8, c);
                else
                    flower(p, QPointF(gen() % 800, gen() % 600), 8 + gen() % 6, c);
            }
        });
        save(img, installDir + QStringLiteral("/Testai/Nesioj/PIESIN/FONAS%1.BMP").arg(i + 1));
    }
}

void exerciseSounds()
{
    // Three page-turn swishes: 0.35, 0.40 and 0.45 seconds long, with brightness 0.25, 0.35 and
    // 0.45 and seeds 100 to 102.
    for (unsigned i = 0; i < 3; ++i)
        saveSound(Wav::swish(0.35 + i * 0.05, 0.25 + i * 0.1, 100 + i),
                  installDir + QStringLiteral("/Testai/Teorija/Garsai/PUSLAPIS%1.WAV").arg(i + 1));
    // Marking: a quick pen stroke and a bright blip; erasing: a soft rub.
    saveSound(Wav::swish(0.18, 0.6, 7), installDir + "/Testai/Isbrauk/Garsai/BRAUK/BRAUK1.WAV");
    // A rising blip from about 1046.5 Hz to about 1568 Hz; the erase sound below falls instead,
    // from noteHz(10) to noteHz(5).
    saveSound(Wav::melody({{noteHz(15), 0.08, 0.35}, {noteHz(22), 0.12, 0.35}}),
              installDir + "/Testai/Isbrauk/Garsai/BRAUK/BRAUK2.WAV");
    saveSound(Wav::swish(0.3, 0.12, 9), installDir + "/Testai/Isbrauk/Garsai/TRINT/TRINT1.WAV");
    saveSound(Wav::melody({{noteHz(10), 0.08, 0.3}, {noteHz(5), 0.14, 0.3}}),
              installDir + "/Testai/Isbrauk/Garsai/TRINT/TRINT2.WAV");
}

// ---- the programs' icons (PNG with transparency, drawn at each size for the desktop's menu) -------

void savePng(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Unlike save, the image keeps its alpha channel here, so the transparent corners around the
    // rounded square survive.
    if (!image.save(path, "PNG")) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        failed = true;
    }
}

// Tilvora: an open book with a star; Rimvela: the book with a pencil. Drawn on a 256-unit square.
void icon(int size, bool teacher, const QString &path)
{
    // Starts transparent so only the rounded square and what is drawn on it show in the icon.
    QImage img = canvas(size, size, Qt::transparent);
    draw(img, [&](QPainter &p) {
        // All coordinates below are in a 256-unit square; for example size 48 scales by 0.1875,
        // and a 240-unit square becomes 45 pixels.
        p.scale(size / 256.0, size / 256.0);
        p.setPen(Qt::NoPen);
        p.setBrush(teacher ? QColor(46, 107, 58) : QColor(40, 90, 170));
        p.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
        // An open book: the cover behind, two white pages with lines of text.
        p.setBrush(teacher ? QColor(230, 160, 40) : QColor(220, 60, 60));
        p.drawRoundedRect(QRectF(30, 80, 196, 120), 10, 10);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(40, 76), QPointF(124, 90), QPointF(124, 190), QPointF(40, 178)}));
        p.drawPolygon(QPolygonF({QPointF(132, 90), QPointF(216, 76), QPointF(216, 178), QPointF(132, 190)}));
        p.setPen(QPen(QColor(120, 130, 150), 6, Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 4; ++line) {
            const double y = 102 + 20 * line;
            p.drawLine(QPointF(54, y), QPointF(112, y + 9));
            p.drawLine(QPointF(144, y + 9), QPointF(202, y));
        }
        p.setPen(Qt::NoPen);
        // The Rimvela icon adds a pencil turned 40 degrees about a point on the right page; the
        // Tilvora icon adds a star above the book.
        if (teacher) {
            p.save();
            p.translate(170, 150);
            p.rotate(-40);
            p.setBrush(QColor(250, 200, 40));
            p.drawRect(QRectF(-10, -80, 20, 110));
            p.setBrush(QColor(240, 190, 150));
            p.drawPolygon(QPolygonF({QPointF(-10, 30), QPointF(10, 30), QPointF(0, 55)}));
            p.restore();
        } else {
            star(p, QPointF(190, 66), 34, QColor(255, 215, 0));
        }
    });
    savePng(img, path);
}

} // namespace

int main(int argc, char *argv[])
{
    // A GUI application object is created before any painting, because the drawings use fonts and
    // QPainter text.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // This mode is handled before the usage check, so it never reaches the usage message; its exit
    // status comes only from drawAuthoringPictures.
    if (args.size() == 3 && args[1] == QLatin1String("authoring-pictures"))
        return drawAuthoringPictures(args[2]) ? 0 : 1;
    // Every size in the list gives two files, e.g. FOLDER/48/lt.tilvora.Tilvora.png and
    // FOLDER/48/lt.tilvora.Rimvela.png; a size that is not a number converts to 0.
    if (args.size() >= 4 && args[1] == QLatin1String("icons")) { // icons FOLDER SIZE...
        for (const QString &size : args.mid(3))
            for (const bool teacher : {false, true})
                icon(size.toInt(), teacher,
                     QStringLiteral("%1/%2/lt.tilvora.%3.png").arg(args[2], size, teacher ? "Rimvela" : "Tilvora"));
        return failed ? 1 : 0;
    }
    // Apart from the two modes above, only install and window-pictures with exactly one folder
    // argument are accepted; anything else prints usage and exits with 2.
    if (args.size() != 3 ||
        (args[1] != QLatin1String("install") && args[1] != QLatin1String("window-pictures"))) {
        QTextStream(stderr)
            << "Naudojimas: demo-media install DIEGIMO_APLANKAS | demo-media window-pictures APLANKAS\n";
        return 2;
    }
    // This mode fills only pictureDir, so none of the install-folder drawings run.
    if (args[1] == QLatin1String("window-pictures")) {
        pictureDir = args[2];
        theoryArrows();
        buttons();
        underlineStrip();
        return failed ? 1 : 0;
    }
    // Each step saves its own files, and a failed write does not stop the following steps; failed
    // decides the exit status once all of them have run.
    installDir = args[2];
    backgroundMeadow();
    backgroundSea();
    backgroundNight();
    backgroundLetters();
    backgroundBooks();
    // The grades 3 to 10 match the eight gradeSizes entries; each grade gets two pictures and two
    // sounds.
    for (int grade = 3; grade <= 10; ++grade) {
        gradePicture(grade, 0);
        gradePicture(grade, 1);
        gradeSounds(grade);
    }
    aboutPictures();
    theoryBook();
    simpleBackground();
    movableBackgrounds();
    exerciseSounds();
    return failed ? 1 : 0;
}
