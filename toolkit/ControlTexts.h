/*
 * Builds the Lithuanian messages that the data-aware controls show when they refuse input. Each
 * function fills a template with QString::arg from the field's caption and what was entered. The
 * constants hold the title of the refusal box and the hints the navigator falls back on.
 */
#pragma once

#include "DataMessages.h"

#include <QString>

// Texts of the data-aware controls, gathered in one place.
namespace ControlTexts {

inline const QString RefusedTitle = QStringLiteral("Netinkama reikšmė");

inline QString notWholeNumber(const QString &field, const QString &text, QChar bad)
{
    // A null character leaves the offending character out of the message.
    if (bad.isNull())
        return QStringLiteral("Lauke „%1“ turi būti sveikasis skaičius, o „%2“ juo nėra.").arg(field, text);
    return QStringLiteral("Lauke „%1“ turi būti sveikasis skaičius, o „%2“ juo nėra: netinka ženklas „%3“.")
        .arg(field, text, QString(bad));
}
inline QString numberTooLarge(const QString &field, const QString &text)
{
    return QStringLiteral("Lauke „%1“ skaičius „%2“ per didelis.").arg(field, text);
}
inline QString digitsOnly(const QString &field, const QString &typed)
{
    return QStringLiteral("Lauke „%1“ rašomi tik skaitmenys: „%2“ neįrašyta.").arg(field, typed);
}
inline QString outOfRange(const QString &field, const QString &text, int min, int max)
{
    // The two strings go into %1 and %2 first; min and max then fill %3 and %4 in turn.
    return QStringLiteral("Lauke „%1“ reikšmė %2 netinka: ji turi būti nuo %3 iki %4.")
        .arg(field, text)
        .arg(min)
        .arg(max);
}
inline QString refusedOnMove(const QString &problem)
{
    // Appends the question about leaving the record to a problem text that already exists.
    return problem + QStringLiteral(" Ar pereiti prie kito įrašo? Ši netinkama reikšmė nebus įrašyta.");
}
inline QString badCharacter(const QString &field, char32_t c)
{
    // The character appears as itself and as hex digits after 'U+': for Ω the test expects U+03A9.
    return QStringLiteral("Lauke „%1“ negalima rašyti ženklo „%2“ (U+%3): jo nėra Windows-1257 koduotėje. "
                          "Ištrinkite jį arba pakeiskite kitu.")
        .arg(field, QString::fromUcs4(&c, 1), DataMessages::codePoint(c));
}
inline QString tooLong(const QString &field, int length, int size)
{
    // %2 is the limit and %3 the length entered. A memo paste of a million characters reads 65535
    // and 1000000.
    return QStringLiteral("Lauke „%1“ telpa ne daugiau kaip %2 ženklų, o įvesta %3. Sutrumpinkite tekstą.")
        .arg(field)
        .arg(size)
        .arg(length);
}

// Navigator buttons without hints of their own.
inline const QString First = QStringLiteral("Pirmas įrašas");
inline const QString Prior = QStringLiteral("Ankstesnis įrašas");
inline const QString Next = QStringLiteral("Kitas įrašas");
inline const QString Last = QStringLiteral("Paskutinis įrašas");

} // namespace ControlTexts
