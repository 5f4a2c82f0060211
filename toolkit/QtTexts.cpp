/*
 * Installs Lithuanian translations for Qt's own texts: Qt's translation file from Qt's
 * translations folder when it loads, then a translator holding a fixed table. Qt asks the most
 * recently installed translator first, so the table is asked before the file. Because it returns
 * an empty string for anything it lacks, those texts still come from the file.
 */
#include "QtTexts.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The texts Qt 6 asks for under contexts that Debian's Lithuanian file does not have.
class MissingQtTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;
    // A translator with no loaded file would report itself empty; this one always holds its table.
    bool isEmpty() const override { return false; }
    // The disambiguation and plural count are ignored; the key is the context and the source
    // joined by '|', so context QPlatformTheme with source "Cancel" looks up
    // "QPlatformTheme|Cancel".
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        static const QHash<QByteArray, QString> table = {
            // Standard buttons of message boxes and dialogs.
            {"QPlatformTheme|OK", QStringLiteral("Gerai")},
            {"QPlatformTheme|Save", QStringLiteral("Įrašyti")},
            {"QPlatformTheme|Save All", QStringLiteral("Įrašyti viską")},
            {"QPlatformTheme|Open", QStringLiteral("Atverti")},
            {"QPlatformTheme|&Yes", QStringLiteral("&Taip")},
            {"QPlatformTheme|Yes to &All", QStringLiteral("Taip &viskam")},
            {"QPlatformTheme|&No", QStringLiteral("&Ne")},
            {"QPlatformTheme|N&o to All", QStringLiteral("N&e viskam")},
            {"QPlatformTheme|Abort", QStringLiteral("Nutraukti")},
            {"QPlatformTheme|Retry", QStringLiteral("Kartoti")},
            {"QPlatformTheme|Ignore", QStringLiteral("Nepaisyti")},
            {"QPlatformTheme|Close", QStringLiteral("Užverti")},
            {"QPlatformTheme|Cancel", QStringLiteral("Atsisakyti")},
            {"QPlatformTheme|Discard", QStringLiteral("Atmesti")},
            {"QPlatformTheme|Help", QStringLiteral("Pagalba")},
            {"QPlatformTheme|Apply", QStringLiteral("Taikyti")},
            {"QPlatformTheme|Reset", QStringLiteral("Atstatyti")},
            {"QPlatformTheme|Restore Defaults", QStringLiteral("Atkurti numatytąsias")},
            // The context menu of multi-line text fields.
            {"QWidgetTextControl|&Undo", QStringLiteral("&Atšaukti")},
            {"QWidgetTextControl|&Redo", QStringLiteral("&Grąžinti")},
            {"QWidgetTextControl|Cu&t", QStringLiteral("Iški&rpti")},
            {"QWidgetTextControl|&Copy", QStringLiteral("&Kopijuoti")},
            {"QWidgetTextControl|Copy &Link Location", QStringLiteral("Kopijuoti &saito adresą")},
            {"QWidgetTextControl|&Paste", QStringLiteral("Į&dėti")},
            {"QWidgetTextControl|Delete", QStringLiteral("Pašalinti")},
            {"QWidgetTextControl|Select All", QStringLiteral("Pažymėti viską")},
        };
        // A missing key gives an empty QString, which leaves the text to the next translator.
        return table.value(QByteArray(context) + '|' + sourceText);
    }
};

} // namespace

void installQtTranslations(QCoreApplication &app)
{
    auto *debian = new QTranslator(&app);
    // qt_lt is looked for in Qt's own translations path; when it does not load, the translator is
    // deleted and only the table applies.
    if (debian->load(QStringLiteral("qt_lt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(debian);
    else
        delete debian;
    // Installed last, asked first: it answers only for what it holds.
    QCoreApplication::installTranslator(new MissingQtTexts(&app));
}
