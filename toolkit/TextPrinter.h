#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The printer as a text device: one print job, lines written in order, a new page when one is full.
class TextPrinter
{
public:
    // Prints to the given printer (a real one, or a PDF file for tests).
    TextPrinter(QPrinter &printer, const QFont &font = QFont(QStringLiteral("DejaVu Serif"), 11));
    ~TextPrinter();
    TextPrinter(const TextPrinter &) = delete;
    TextPrinter &operator=(const TextPrinter &) = delete;
    void writeLine(const QString &line);
    void end();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Shows Qt's print dialog for the printer; false when the user cancels. Tests put their own chooser in
// (for example one that prints to a PDF file).
bool choosePrinter(QPrinter &printer, QWidget *parent);
void setPrinterChooser(std::function<bool(QPrinter &)> chooser);
