/*
 * Prints plain text through a QPainter opened on the caller's QPrinter: the constructor starts the
 * job, writeLine wraps and draws each line below the last one, starting pages as needed, and end,
 * which the destructor also calls, finishes the job once.
 */
#include "TextPrinter.h"

#include "AppError.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>

struct TextPrinter::Impl
{
    // Held by reference, so the printer must outlive this object.
    QPrinter &printer;
    QPainter painter;
    QFont font;
    double y = 0;
    bool ended = false;
};

TextPrinter::TextPrinter(QPrinter &printer, const QFont &font) : d(new Impl{printer, {}, font})
{
    if (!d->painter.begin(&printer))
        throw AppError(QStringLiteral("Negaliu pradėti spausdinti."));
    // Resolves the font for the printer's resolution, so its point size holds on paper.
    d->painter.setFont(QFont(font, &printer));
}

TextPrinter::~TextPrinter() { end(); }

void TextPrinter::writeLine(const QString &line)
{
    // A line longer than the page is wrapped at word boundaries; an empty line leaves a blank line.
    const QRectF page = d->printer.pageLayout().paintRectPixels(d->printer.resolution());
    const double width = page.width();
    const double height = page.height();
    QTextLayout layout(line, d->painter.font(), &d->printer);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(width);
        l.setPosition(QPointF(0, 0));
        lines << l;
    }
    layout.endLayout();
    const double lineHeight = QFontMetricsF(d->painter.font(), &d->printer).lineSpacing();
    if (lines.isEmpty()) {
        d->y += lineHeight;
        return;
    }
    for (QTextLine &l : lines) {
        // A new page is started only when the line overflows and is not already at the top. With
        // height 1000, y 980 and a 30-pixel line, the page breaks; a line taller than a page at y
        // 0 is drawn as it is.
        if (d->y + l.height() > height && d->y > 0) {
            d->printer.newPage();
            d->y = 0;
        }
        l.draw(&d->painter, QPointF(0, d->y));
        d->y += l.height();
    }
}

void TextPrinter::end()
{
    // The destructor calls end too, so a second call returns here.
    if (d->ended)
        return;
    d->ended = true;
    d->painter.end();
}

namespace {
std::function<bool(QPrinter &)> testChooser;
}

void setPrinterChooser(std::function<bool(QPrinter &)> chooser)
{
    testChooser = std::move(chooser);
}

bool choosePrinter(QPrinter &printer, QWidget *parent)
{
    if (testChooser)
        return testChooser(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Spausdinimas"));
    return dialog.exec() == QDialog::Accepted;
}
