/*
 * Gathers the Lithuanian texts the player shows as inline constants, so every file that includes
 * this header shares one definition of each. Four functions fill numbers or text into error
 * messages. An ampersand in a caption marks the letter Qt underlines as the item's keyboard
 * mnemonic.
 */
#pragma once

#include <QString>

// Texts the player shows, gathered in one place.
namespace PlayerTexts {
inline const QString AppTitle = QStringLiteral("Tilvora");
// Shown by BuildMenu when the menu file cannot be read; the menu bar then stays empty.
inline const QString NoMenuFile = QStringLiteral("Negaliu surasti failo MENIU.MNU");
inline const QString StatusText = QStringLiteral("Mielas");
inline const QString ProgramMenu = QStringLiteral("&Programa");
inline const QString About = QStringLiteral("&Apie...");
inline const QString Help = QStringLiteral("&Pagalba");
inline const QString Settings = QStringLiteral("Programos &parametrai");
// This caption has no ampersand, so the item has no mnemonic letter; it is reached by Alt+F4 or
// the mouse.
inline const QString Quit = QStringLiteral("Baigti darbą");
inline const QString EvaluationCaption = QStringLiteral("Įvertinimas");
inline const QString AboutCaption = QStringLiteral("Apie");
inline const QString SettingsCaption = QStringLiteral("Programos parametrai");

// What assistive technology tells about the player's windows.
inline const QString MainWindowDescription = QStringLiteral(
    "Žodžių pratimai. Meniu juosta pasiekiama klavišu Alt, punktai renkami rodyklėmis ir Enter.");
inline const QString BackgroundName = QStringLiteral("Fono piešinys");
inline const QString ClockName = QStringLiteral("Laikrodis");
inline const QString StatusName = QStringLiteral("Būsenos eilutė");
inline const QString MenuBarName = QStringLiteral("Meniu juosta");
inline const QString EvaluationDescription =
    QStringLiteral("Pratimų įvertinimas. Langas uždaromas klavišais Alt+F4.");
inline const QString EvaluationPictureName = QStringLiteral("Įvertinimo piešinys");
inline const QString AboutDescription = QStringLiteral("Apie programą. Langas uždaromas klavišu Esc.");
inline const QString AboutPictureName = QStringLiteral("Piešinys apie programą");

// The main window passes CommandCapacity, so the message reads 3000.
inline QString tooManyMenuElements(int capacity)
{
    return QStringLiteral("Meniu faile per daug susietų elementų: telpa tik %1. Meniu sudarytas ne visas.")
        .arg(capacity);
}
// The main window passes the largest 16-bit value, 65535.
inline QString tooManyMenuNodes(int capacity)
{
    return QStringLiteral("Meniu faile per daug eilučių: telpa tik %1. Meniu sudarytas ne visas.").arg(capacity);
}
// line is 1-based: BuildMenu passes its index plus one.
inline QString brokenNesting(int line)
{
    return QStringLiteral("Meniu failo %1 eilutė įtraukta per giliai: nėra punkto, kuriam ji priklausytų. "
                          "Meniu sudarytas ne visas.")
        .arg(line);
}
// The text is shown as the user typed it, without trimming, inside Lithuanian quotation marks.
inline QString notAWholeNumber(const QString &text)
{
    return QStringLiteral("„%1“ nėra sveikasis skaičius.").arg(text);
}
} // namespace PlayerTexts
