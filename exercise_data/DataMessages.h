/*
 * Builds the Lithuanian text of every error the data layer reports, as free inline functions that
 * each fill one template with QString::arg and keep no state. Names of files, tables, fields and
 * members go through quoted, and a caller's reason goes through sentenceEnd, so a message closes
 * with exactly one full stop. The course-package texts come in layers. packageRefused and
 * packageNotWritten frame the sentence. Fragments such as packageNotZip or packageUnknownKey start
 * lower-case and end without a stop, so they fit as its `why`. packageProblem joins a place from
 * packageExerciseAt, packageQuestionAt, packageAnswerAt or packageMenuAt to such a fragment.
 */
#pragma once

#include <QString>

// Lithuanian texts of the data layer's errors, gathered in one place.
namespace DataMessages {

// Wraps a name in the Lithuanian low and high quotation marks „ and “; nearly every message below
// marks a name this way.
inline QString quoted(const QString &s)
{
    return QStringLiteral("„%1“").arg(s);
}

// A reason as the end of a sentence: one full stop, never two.
inline QString sentenceEnd(QString why)
{
    // Strips any run of trailing full stops and spaces before adding one stop, so "disk full. "
    // and "disk full.." both become "disk full."; an empty or all-space reason becomes a lone ".".
    while (why.endsWith(QLatin1Char('.')) || why.endsWith(QLatin1Char(' ')))
        why.chop(1);
    return why + QLatin1Char('.');
}

// A reason in Lithuanian words, with the system's or SQLite's own (English) text in brackets.
inline QString reasonWithDetail(const QString &words, const QString &detail)
{
    // An empty detail gives the words alone, so no empty "()" appears; otherwise "words (detail)".
    return detail.isEmpty() ? words : QStringLiteral("%1 (%2)").arg(words, detail);
}

// A code point as Unicode writes it: "1F600", "0416" (the part after "U+").
inline QString codePoint(char32_t c)
{
    // Upper-case hex padded on the left to at least four digits: 0x416 gives "0416". Longer values
    // are not cut, since rightJustified does not truncate by default, so 0x1F600 gives "1F600".
    return QString::number(uint(c), 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

// Encoding
inline QString notWindows1257(char32_t c)
{
    // fromUcs4 over the single code point builds the character itself, so the message shows both
    // the quoted character and its U+ number.
    return QStringLiteral("Ženklo %1 (U+%2) negalima užrašyti Windows-1257 koduote.")
        .arg(quoted(QString::fromUcs4(&c, 1)), codePoint(c));
}

// Settings file
inline QString settingNotWritable(const QString &path, const QString &section, const QString &key, char32_t c)
{
    // The arguments fill %1 to %5 in order: the key goes before the section because the template
    // names the key first.
    return QStringLiteral("Nustatymų faile %1 negaliu įrašyti rakto %2 (skyrius %3): ženklo %4 (U+%5) "
                          "negalima užrašyti Windows-1257 koduote.")
        .arg(quoted(path), quoted(key), quoted(section), quoted(QString::fromUcs4(&c, 1)), codePoint(c));
}

// Files in general
inline QString cannotOpen(const QString &path)
{
    return QStringLiteral("Negaliu atidaryti failo %1.").arg(quoted(path));
}
inline QString cannotRead(const QString &path, const QString &why)
{
    // The reason passes through sentenceEnd, so a system text with or without its own stop ends in
    // one.
    return QStringLiteral("Negaliu perskaityti failo %1: %2").arg(quoted(path), sentenceEnd(why));
}
// oldFileKept: the file existed before and is left as it was.
inline QString cannotWrite(const QString &path, const QString &why, bool oldFileKept)
{
    // The file name is quoted and the reason gets a single closing stop.
    const QString text = QStringLiteral("Nepavyko įrašyti failo %1: %2").arg(quoted(path), sentenceEnd(why));
    // When the old file is kept, one more sentence is appended after the reason's full stop.
    return oldFileKept ? text + QStringLiteral(" Ankstesnis failas liko nepakeistas.") : text;
}
inline QString fileChangedSinceRead(const QString &path)
{
    return QStringLiteral("Failą %1 po to, kai jis buvo perskaitytas, pakeitė kita programa. Kad jos "
                          "pakeitimai nedingtų, šie pakeitimai į jį neįrašyti.")
        .arg(quoted(path));
}
inline QString groupIntentDamaged(const QString &path)
{
    return QStringLiteral("Failas %1 sugadintas, todėl nutrūkęs kelių lentelių įrašymas nebaigtas. "
                          "Lentelės gali būti nesuderintos: patikrinkite jas.")
        .arg(quoted(path));
}
// The installation lock
inline QString lockHolder(const QString &program, qint64 process, const QString &computer)
{
    // With neither a program name nor a process number, the holder is only a generic phrase, with
    // no brackets.
    if (program.isEmpty() && process == 0)
        return QStringLiteral("kita programa");
    // Otherwise an empty program name falls back to a generic word, and the process number is
    // shown even if it is 0.
    QString text = program.isEmpty() ? QStringLiteral("programa") : program;
    text += QStringLiteral(" (procesas %1").arg(process);
    // The computer is added inside the same brackets only when it is known.
    if (!computer.isEmpty())
        text += QStringLiteral(", kompiuteris %1").arg(computer);
    // Closes the bracket opened after the process number, e.g. "X (procesas 12, kompiuteris Y)".
    return text + QLatin1Char(')');
}
inline QString installationBusy(const QString &folder, const QString &holder)
{
    // The holder is inserted unquoted, since lockHolder already gives it as a phrase.
    return QStringLiteral("Su diegimo aplanku %1 dabar dirba %2. Kad programos nesugadintų viena kitos "
                          "darbo, niekas nepakeista. Bandykite dar kartą, kai ji baigs darbą.")
        .arg(quoted(folder), holder);
}
// What to do when a folder cannot be written, for the reason the system gave (its errno; 0: unknown).
inline QString whatToDoWhenNotWritable(bool fullDisk)
{
    // The flag picks the advice: free disk space when the disk is full, otherwise ask for
    // permission to write to the folder.
    return fullDisk ? QStringLiteral("Atlaisvinkite vietos diske ir bandykite dar kartą.")
                    : QStringLiteral("Paprašykite leidimo rašyti į šį aplanką.");
}
inline QString installationNotWritable(const QString &folder, const QString &why, bool fullDisk)
{
    // %2 is either empty or " (why)" with its leading space, so an unknown reason leaves no empty
    // brackets; %3 is the advice sentence from whatToDoWhenNotWritable.
    return QStringLiteral("Negaliu rašyti į diegimo aplanką %1%2, todėl niekas nepakeista. %3")
        .arg(quoted(folder), why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why),
             whatToDoWhenNotWritable(fullDisk));
}
inline QString fileMadeReadOnly(const QString &path)
{
    return QStringLiteral(
               "Failas %1 padarytas tik skaitomu (niekas negali į jį rašyti), todėl į jį nerašoma. "
               "Jei jį keisti galima, leiskite į jį rašyti ir bandykite dar kartą.")
        .arg(quoted(path));
}
inline QString notARegularFile(const QString &path)
{
    return QStringLiteral("%1 nėra paprastas failas (tai aplankas, įrenginys ar kitas specialus failas): "
                          "į jį nerašoma.")
        .arg(quoted(path));
}
// Reading something that is not a plain file: a folder is named as one; a pipe, device or socket is not
// even opened (opening a pipe waits for a writer).
inline QString notAFileToRead(const QString &path, bool folder)
{
    // The flag picks one of two whole sentences: a folder is named as a folder, anything else as a
    // special file that is not read.
    return folder ? QStringLiteral("%1 yra aplankas, o ne failas: jo perskaityti negaliu.").arg(quoted(path))
                  : QStringLiteral("%1 nėra paprastas failas (tai kanalas, įrenginys ar kitas specialus "
                                   "failas): jo neskaitau.")
                        .arg(quoted(path));
}
inline QString sameFileAsInput(const QString &path)
{
    return QStringLiteral("Failas %1 yra ir skaitomas, ir rašomas: nurodykite kitą rezultato failą.")
        .arg(quoted(path));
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
    return QStringLiteral("Lentelės failas %1 sugadintas: %2").arg(quoted(path), sentenceEnd(why));
}
inline QString tableColumnMissing(const QString &path, const QString &field)
{
    return QStringLiteral("Lentelės faile %1 nėra lauko %2 stulpelio: failas sugadintas arba pakeistas kita "
                          "programa.")
        .arg(quoted(path), quoted(field));
}
inline QString tableFileInWalMode(const QString &path, const QString &walFile)
{
    return QStringLiteral("Lentelės failas %1 perjungtas į SQLite WAL režimą, o dalis jo pakeitimų liko "
                          "faile %2. Atidarykite failą SQLite programa ir grąžinkite įprastą režimą "
                          "(PRAGMA journal_mode=DELETE).")
        .arg(quoted(path), quoted(walFile));
}
inline QString tableKeyWrong(const QString &path, const QString &key, const QString &expected)
{
    // The key and the expected key are inserted bare, inside the template's own brackets.
    return QStringLiteral("Lentelės failo %1 raktas (%2) netinka: turi būti (%3).")
        .arg(quoted(path), key, expected);
}
inline QString repeatedKeyInFile(const QString &path, int record, const QString &key)
{
    // Chained arg calls fill the lowest remaining placeholder each time: the quoted path fills %1,
    // then the record number fills %2 and the key fills %3.
    return QStringLiteral("Lentelės failas %1 sugadintas: %2 įrašo raktas %3 pasikartoja.")
        .arg(quoted(path))
        .arg(record)
        .arg(key);
}
inline QString valueProblem(const QString &path, int record, const QString &field, const QString &what)
{
    // The path, then the record number, then the quoted field and the problem text, which
    // sentenceEnd closes with one stop.
    return QStringLiteral("Lentelės failo %1 %2 įrašo laukas %3: %4")
        .arg(quoted(path))
        .arg(record)
        .arg(quoted(field), sentenceEnd(what));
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
// key: the key fields and values as Table::keyText gives them ("Id = 5").
inline QString duplicateKey(const QString &table, const QString &key)
{
    // The key is inserted as Table::keyText gives it, unquoted, e.g. "Id = 5".
    return QStringLiteral("Lentelėje %1 jau yra įrašas su raktu %2. Įrašas neišsaugotas.")
        .arg(quoted(table), key);
}
inline QString emptyKeyValue()
{
    // A fixed bracketed word used in place of a key value that is empty.
    return QStringLiteral("(tuščias)");
}
inline QString textTooLong(const QString &field, int length, int size)
{
    // Reports the text's length and the field's size as plain numbers after the quoted field name.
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
    // The limit 99999 is part of the text; this function only formats the message and checks
    // nothing.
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
inline QString menuLineUndefinedByte(int line)
{
    return QStringLiteral("Meniu failo %1 eilutėje yra baitas, kurio Windows-1257 koduotė neturi, arba "
                          "valdymo ženklas. Toliau meniu neskaitomas.")
        .arg(line);
}
inline QString menuLineEmptyItem(int line)
{
    return QStringLiteral("Meniu failo %1 eilutėje tik tarpai ar tabuliacijos: tuščias meniu punktas. Toliau "
                          "meniu neskaitomas.")
        .arg(line);
}
inline QString menuItemNotWritten(int line, const QString &text, const QString &why)
{
    // The reason is appended unchanged, not through sentenceEnd, so the caller passes a complete
    // sentence.
    return QStringLiteral("Meniu failas neįrašytas: punktas %1 (%2 failo eilutė). %3")
        .arg(quoted(text))
        .arg(line)
        .arg(why);
}
inline QString menuLineTooLong(int line, int length, int limit)
{
    return QStringLiteral("Meniu failo %1 eilutė per ilga: %2 ženklų, leidžiama ne daugiau kaip %3. "
                          "Toliau meniu neskaitomas.")
        .arg(line)
        .arg(length)
        .arg(limit);
}
inline QString menuItemTooLong(const QString &start, int limit)
{
    // The start of the caption is quoted and followed by an ellipsis, because only its beginning
    // is shown.
    return QStringLiteral("Meniu punkto %1… pavadinimas per ilgas: meniu failo eilutė gali turėti ne daugiau "
                          "kaip %2 ženklų.")
        .arg(quoted(start))
        .arg(limit);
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
inline QString passwordHashDamaged(const QString &settingsPath)
{
    return QStringLiteral("Slaptažodžio maiša faile %1 (skyrius [Pasw], raktas Pasw) sugadinta, todėl "
                          "slaptažodžio patikrinti negaliu. Nustatykite naują slaptažodį komanda "
                          "„tilvora-store password DIEGIMO_APLANKAS“.")
        .arg(quoted(settingsPath));
}
inline QString passwordEmpty()
{
    return QStringLiteral("Slaptažodis tuščias. Niekas nepakeista.");
}
inline QString passwordNotUtf8()
{
    return QStringLiteral("Slaptažodis nėra UTF-8 tekstas, todėl jo nebūtų galima įvesti. Niekas "
                          "nepakeista.");
}
inline QString passwordTooLong(int max)
{
    return QStringLiteral("Slaptažodis ilgesnis nei %1 ženklų, todėl jo nebūtų galima įvesti. Niekas "
                          "nepakeista.")
        .arg(max);
}
inline QString passwordLibraryFailed()
{
    return QStringLiteral("Nepavyko patikrinti ar užšifruoti slaptažodžio (libsodium klaida).");
}

// Lithuanian count words: 1, 21 elementas; 2-9, 22 elementai; 10-20, 30 elementų.
inline QString countOf(int n, const char *one, const char *few, const char *many)
{
    // The Lithuanian form depends on the last digit and the last two digits of n.
    const int last = n % 10, lastTwo = n % 100;
    // Worked through: 1, 21 and 101 take `one`, but 11 does not; 2 to 9 and 22 take `few`, but 12
    // to 19 and 112 do not; 0, 10, 20, 30 and 11 to 19 take `many`. A last digit of 0 fails `last
    // >= 2` and falls to `many`.
    const char *word = last == 1 && lastTwo != 11                    ? one
                       : last >= 2 && (lastTwo < 12 || lastTwo > 19) ? few
                                                                     : many;
    // The words are read as UTF-8 because the Lithuanian forms hold non-ASCII letters.
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

inline QString exerciseNotExported(int id, const QString &kind)
{
    // The exercise number and its kind are inserted as given.
    return QStringLiteral("Pratimas Nr. %1 (%2) nerastas, neeksportuotas.").arg(id).arg(kind);
}
inline QString menuPathNotFound(const QString &path)
{
    return QStringLiteral("Meniu punkto %1 nėra.").arg(quoted(path));
}
inline QString menuPathAmbiguous(const QString &path, int count)
{
    // Counts how many menu items share the path, so the user can tell which caption to rename.
    return QStringLiteral(
               "Meniu punktų %1 yra %2: nurodykite, kurį turite omenyje, pakeitę vieno pavadinimą.")
        .arg(quoted(path))
        .arg(count);
}
inline QString importTargetNotCatalog(const QString &caption)
{
    return QStringLiteral("Po meniu elemento %1 importuoti negalima: pasirinkite katalogą.")
        .arg(quoted(caption));
}

// Course packages. Every refusal of a package names it and says what is wrong; `where` tells the place in
// kursas.json ("2 pratimas, laukas „Teorija“").
inline QString packageRefused(const QString &package, const QString &why)
{
    // Frames each refusal of a package: the package name is quoted and the lower-case reason
    // fragment gets one closing stop.
    return QStringLiteral("Kurso paketo %1 importuoti negalima: %2").arg(quoted(package), sentenceEnd(why));
}
inline QString packageNotZip(const QString &detail)
{
    // Like the fragments after it, this has no capital and no stop so it can be the `why` of
    // packageRefused.
    return reasonWithDetail(QStringLiteral("tai ne zip failas arba jis sugadintas"), detail);
}
inline QString packageUnknownMember(const QString &member)
{
    return QStringLiteral("jame yra nežinomas failas %1 (kurso pakete būna tik kursas.json)")
        .arg(quoted(member));
}
inline QString packageBadMemberPath(const QString &member)
{
    return QStringLiteral("jame yra failas su netinkamu keliu %1").arg(quoted(member));
}
inline QString packageMissingJson()
{
    return QStringLiteral("jame nėra failo „kursas.json“");
}
inline QString packageJsonTooBig(qint64 limit)
{
    // The byte limit is shown in whole megabytes by integer division; MaxCourseJsonBytes, 64 ×
    // 1024 × 1024, shows as 64.
    return QStringLiteral("failas „kursas.json“ per didelis: telpa ne daugiau kaip %1 MB")
        .arg(limit / (1024 * 1024));
}
inline QString packageJsonUnreadable(const QString &detail)
{
    return reasonWithDetail(QStringLiteral("failo „kursas.json“ perskaityti nepavyko"), detail);
}
inline QString packageJsonSyntax(const QString &detail)
{
    return reasonWithDetail(QStringLiteral("failas „kursas.json“ nėra taisyklingas JSON"), detail);
}
inline QString packageForeignFormat()
{
    return QStringLiteral("failas „kursas.json“ nėra Tilvoros kurso aprašas");
}
inline QString packageNewerVersion(int version)
{
    // Shows the version the package declares; the one readable version is written into the text as
    // 1.
    return QStringLiteral("paketas yra %1 versijos formato, o ši programa skaito tik 1 versiją").arg(version);
}
inline QString packageProblem(const QString &where, const QString &what)
{
    // Joins a place, e.g. packageExerciseAt(2) with a field, and a problem fragment with a colon.
    return QStringLiteral("%1: %2").arg(where, what);
}
inline QString packageUnknownKey(const QString &key)
{
    return QStringLiteral("nežinomas narys %1").arg(quoted(key));
}
inline QString packageMissingKey(const QString &key)
{
    return QStringLiteral("trūksta nario %1").arg(quoted(key));
}
inline QString packageWrongType(const QString &key, const QString &expected)
{
    return QStringLiteral("narys %1 turi būti %2").arg(quoted(key), expected);
}
inline QString packageTooMany(const QString &what, int limit)
{
    return QStringLiteral("per daug: %1 (telpa ne daugiau kaip %2)").arg(what).arg(limit);
}
inline QString packageTooDeep(int limit)
{
    return QStringLiteral("meniu per gilus: daugiau kaip %1 lygių").arg(limit);
}
inline QString packageUnknownKind(const QString &kind)
{
    return QStringLiteral("nežinomas pratimo tipas %1").arg(quoted(kind));
}
inline QString packageUnknownField(const QString &field)
{
    return QStringLiteral("tokio lauko %1 nėra").arg(quoted(field));
}
inline QString packageNumberOutOfRange(const QString &field, double value, int min, int max)
{
    // The value is printed with up to 15 significant digits, so 2.5 shows as "2.5" and 70000 as
    // "70000", next to the allowed integer range.
    return QStringLiteral("lauko %1 reikšmė %2 netinka: ji turi būti sveikasis skaičius nuo %3 iki %4")
        .arg(quoted(field), QString::number(value, 'g', 15))
        .arg(min)
        .arg(max);
}
inline QString packageTextTooLong(const QString &field, qsizetype length, int limit)
{
    // The length is a qsizetype, so a text longer than an int can hold is still reported.
    return QStringLiteral("lauko %1 tekstas per ilgas: %2 ženklų, telpa %3")
        .arg(quoted(field))
        .arg(length)
        .arg(limit);
}
inline QString packageBadCharacter(const QString &field, char32_t c)
{
    // Only the code point is shown here, not the character itself as notWindows1257 does.
    return QStringLiteral("lauke %1 yra ženklas, kurio Windows-1257 neturi (U+%2)")
        .arg(quoted(field), codePoint(c));
}
inline QString packageBadCaption(const QString &caption)
{
    return QStringLiteral("meniu punkto pavadinimas %1 netinkamas (tuščias, su „[“, „]“ ar eilutės pabaiga)")
        .arg(quoted(caption));
}
inline QString packageBadReference(int index)
{
    // Covers both an index with no exercise in the package and an exercise of another kind.
    return QStringLiteral("nuoroda į pratimą %1, kurio pakete nėra arba kurio tipas kitas").arg(index);
}
inline QString packageDuplicateNumber(const QString &field, int number)
{
    // The field name is quoted and the repeated number follows, e.g. a question number appearing
    // twice in one exercise.
    return QStringLiteral("%1 %2 pasikartoja").arg(quoted(field)).arg(number);
}
inline QString packageNotWritten(const QString &package, const QString &why)
{
    return QStringLiteral("Kurso paketo %1 įrašyti nepavyko: %2").arg(quoted(package), sentenceEnd(why));
}
inline QString packageExerciseAt(int index)
{
    // The place texts below supply packageProblem's `where`; their numbers are inserted exactly as
    // the caller gives them.
    return QStringLiteral("%1 pratimas").arg(index);
}
inline QString packageQuestionAt(int exercise, int question)
{
    return QStringLiteral("%1 pratimo %2 klausimas").arg(exercise).arg(question);
}
inline QString packageAnswerAt(int exercise, int question, int answer)
{
    return QStringLiteral("%1 pratimo %2 klausimo %3 atsakymas").arg(exercise).arg(question).arg(answer);
}
inline QString packageMenuAt(const QString &path)
{
    // A menu place is named by its quoted path.
    return QStringLiteral("meniu punktas %1").arg(quoted(path));
}

} // namespace DataMessages
