#pragma once

#include <QString>

// Lithuanian texts of the data layer's errors, gathered in one place.
namespace DataMessages {

inline QString quoted(const QString &s)
{
    return QStringLiteral("„%1“").arg(s);
}

// Encoding
inline QString notWindows1257(QChar c)
{
    return QStringLiteral("Ženklo %1 (U+%2) negalima užrašyti Windows-1257 koduote.")
        .arg(quoted(QString(c)))
        .arg(c.unicode(), 4, 16, QLatin1Char('0'));
}

// Files in general
inline QString cannotOpen(const QString &path)
{
    return QStringLiteral("Negaliu atidaryti failo %1.").arg(quoted(path));
}
inline QString cannotRead(const QString &path, const QString &why)
{
    return QStringLiteral("Negaliu perskaityti failo %1: %2").arg(quoted(path), why);
}
inline QString cannotWrite(const QString &path, const QString &why)
{
    return QStringLiteral("Nepavyko įrašyti failo %1: %2. Ankstesnis failas liko nepakeistas.")
        .arg(quoted(path), why);
}

// Table files
inline QString tableFileMissing(const QString &path)
{
    return QStringLiteral("Nerandu lentelės failo %1.").arg(quoted(path));
}
inline QString notATableFile(const QString &path)
{
    return QStringLiteral("Failas %1 nėra lentelės failas arba yra sugadintas.").arg(quoted(path));
}
inline QString damagedTableFile(const QString &path, const QString &why)
{
    return QStringLiteral("Lentelės failas %1 sugadintas: %2").arg(quoted(path), why);
}
inline QString tableFieldMissing(const QString &path, const QString &field)
{
    return QStringLiteral("Lentelės faile %1 nėra lauko %2 arba jo tipas kitas.")
        .arg(quoted(path), quoted(field));
}

// The table component
inline QString tableClosed(const QString &table)
{
    return QStringLiteral("Lentelė %1 neatidaryta.").arg(quoted(table));
}
inline QString tableNotEditing(const QString &table)
{
    return QStringLiteral("Lentelės %1 įrašas neredaguojamas.").arg(quoted(table));
}
inline QString noCurrentRecord(const QString &table)
{
    return QStringLiteral("Lentelėje %1 nėra aktyvaus įrašo.").arg(quoted(table));
}
inline QString noSuchField(const QString &table, const QString &field)
{
    return QStringLiteral("Lentelėje %1 nėra lauko %2.").arg(quoted(table), quoted(field));
}
inline QString duplicateKey(const QString &table, const QString &key)
{
    return QStringLiteral("Lentelėje %1 jau yra įrašas su raktu %2. Įrašas neišsaugotas.")
        .arg(quoted(table), key);
}
inline QString textTooLong(const QString &field, int length, int size)
{
    return QStringLiteral("Laukui %1 tekstas per ilgas: %2 ženklų, telpa %3.")
        .arg(quoted(field))
        .arg(length)
        .arg(size);
}
inline QString notANumber(const QString &field, const QString &text)
{
    return QStringLiteral("%1 nėra skaičius (laukas %2).").arg(quoted(text), quoted(field));
}
inline QString notABoolean(const QString &field, const QString &text)
{
    return QStringLiteral("%1 nėra loginė reikšmė (laukas %2).").arg(quoted(text), quoted(field));
}
inline QString badDefinition(const QString &table, const QString &why)
{
    return QStringLiteral("Netinkamas lentelės %1 aprašas: %2").arg(quoted(table), why);
}
inline QString badMasterLink(const QString &table)
{
    return QStringLiteral("Lentelės %1 ryšio laukai turi būti rakto pradžia.").arg(quoted(table));
}

// Ids, menu file and exercise lists
inline QString idTooLarge(int id)
{
    return QStringLiteral("Numeris %1 per didelis: telpa tik numeriai iki 99999.").arg(id);
}
inline QString idNotPositive(int id)
{
    return QStringLiteral("Numeris %1 netinkamas: jis turi būti teigiamas.").arg(id);
}
inline QString menuLevelJump(int line)
{
    return QStringLiteral("Meniu failo %1 eilutė per daug įtraukta.").arg(line);
}
inline QString menuItemBadText(const QString &text)
{
    return QStringLiteral("Meniu punkto %1 negalima įrašyti: pavadinimas tuščias arba turi eilutės lūžį.")
        .arg(quoted(text));
}
inline QString menuTreeBadLevels()
{
    return QStringLiteral("Meniu medžio lygiai netaisyklingi: failas neįrašytas.");
}

// The start-up password
inline QString passwordLibraryFailed()
{
    return QStringLiteral("Nepavyko patikrinti ar užšifruoti slaptažodžio (libsodium klaida).");
}

} // namespace DataMessages
