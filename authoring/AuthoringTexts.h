/*
 * Holds the authoring program's user-visible texts as inline constants and small functions, so a
 * window only picks a text and passes in the names or numbers. The functions fill %-placeholders
 * with QString::arg, and some choose between wordings: askImport by whether a catalog name was
 * given, exported by whether missing names were passed, askDeleteCatalog by the catalog count.
 * Counted nouns come from DataMessages::countOf, brought in by a using-declaration, and the advice
 * for an unwritable folder comes from DataMessages::whatToDoWhenNotWritable.
 */
#pragma once

#include "DataMessages.h"

#include <QString>

// Texts the authoring program shows, gathered in one place.
namespace AuthoringTexts {
// The window title. HintExit, passwordCannotBeChecked and folderNotWritable spell the program's
// name in their own literals, so renaming the program means changing them as well.
inline const QString AppTitle = QStringLiteral("Rimvela");

// Main window: groups, fields and buttons
inline const QString MenuGroup = QStringLiteral("Programos meniu");
inline const QString ElementGroup = QStringLiteral("Meniu elementas");
inline const QString ExerciseGroup = QStringLiteral("Pratimai, susieti su meniu elementu");
inline const QString CaptionLabel = QStringLiteral("Pavadinimas");
inline const QString NumberLabel = QStringLiteral("Numeris");
inline const QString Rename = QStringLiteral("Keisti");
// The ampersand marks the next letter as the button's keyboard mnemonic and is not shown; AboutOk
// uses the same convention.
inline const QString NewElement = QStringLiteral("Naujas &elementas");
inline const QString NewCatalog = QStringLiteral("Naujas &katalogas");
inline const QString NewCatalogChild = QStringLiteral("<Meniu elementas>");
inline const QString HelpEntry = QStringLiteral("Pagalba");
inline const QString SearchEntry = QStringLiteral("Meniu elemento paieška");

// Hints
inline const QString HintReadMenu = QStringLiteral("Perskaityti meniu iš disko");
inline const QString HintWriteMenu = QStringLiteral("Įrašyti meniu į diską");
inline const QString HintUp = QStringLiteral("Pakelti sužadintą meniu elementą viena pozicija aukščiau");
inline const QString HintDown = QStringLiteral("Nuleisti sužadintą meniu elementą viena pozicija žemyn");
inline const QString HintDelete = QStringLiteral("Trinti sužadintą meniu elementą");
inline const QString HintExpand = QStringLiteral("Išplėsti katalogą");
inline const QString HintCollapse = QStringLiteral("Sutraukti katalogą");
inline const QString HintExpandAll = QStringLiteral("Išplėsti visus katalogus");
inline const QString HintCollapseAll = QStringLiteral("Sutraukti visus katalogus");
inline const QString HintAbout = QStringLiteral("Apie programą");
inline const QString HintHelp = QStringLiteral("Pagalba");
inline const QString HintExit = QStringLiteral("Baigti Rimvela darbą");
inline const QString HintTree = QStringLiteral("Programos meniu elementai");
inline const QString HintCaption = QStringLiteral("Meniu elemento pavadinimas");
inline const QString HintNumber = QStringLiteral("Meniu elemento numeris");
inline const QString ExportTitle = QStringLiteral("Eksportuoti");
inline const QString ImportTitle = QStringLiteral("Importuoti");
inline const QString ExportEntry = QStringLiteral("Eksportuoti...");
inline const QString ImportEntry = QStringLiteral("Importuoti...");
inline const QString HintExport =
    QStringLiteral("Eksportuoti pažymėtą katalogą ar elementą su jo pratimais į kurso paketą (.zip)");
inline const QString HintImport = QStringLiteral("Importuoti kurso paketą (.zip) po pažymėtu katalogu");
inline const QString PackageFilter = QStringLiteral("Kurso paketai (*.zip)");
// counts goes in as given. Each missing name is added on a line of its own after the sentence, so
// with no missing names the text is a single line.
inline QString exported(const QString &counts, const QStringList &missing)
{
    QString text = QStringLiteral("Eksportuota: %1.").arg(counts);
    if (!missing.isEmpty())
        text += QLatin1Char('\n') + missing.join(QLatin1Char('\n'));
    return text;
}
// An empty catalog name picks the wording for adding at the top of the menu. Otherwise the name
// and the counts fill %1 and %2 in one pass, so a percent sign inside the name is never
// substituted again.
inline QString askImport(const QString &catalog, const QString &counts)
{
    return catalog.isEmpty() ? QStringLiteral("Bus pridėta meniu viršuje: %1. Tęsti?").arg(counts)
                             : QStringLiteral("Bus pridėta po „%1“: %2. Tęsti?").arg(catalog, counts);
}
inline QString imported(const QString &counts)
{
    return QStringLiteral("Importuota: %1. Lentelės ir meniu failas įrašyti.").arg(counts);
}
// Names Ctrl+P and F3, the keys TMainForm sets in createPopupMenu; changing either key means
// changing this text too.
inline const QString HintSearch =
    QStringLiteral("Ieškoti meniu punkto pagal pavadinimo dalį (Ctrl+P; kitas rastas – F3)");
inline const QString HintNewElement = QStringLiteral("Naujas meniu elementas");
inline const QString HintNewCatalog = QStringLiteral("Naujas meniu katalogas");
inline const QString HintRename =
    QStringLiteral("Keisti aktyvaus elemento pavadinimą į pavadinimą, esantį eilutėje");

// Exercise list of the selected element
inline const QString NumberColumn = QStringLiteral("Numeris");
inline const QString KindColumn = QStringLiteral("Tipas");
inline const QString TitleColumn = QStringLiteral("Pavadinimas");
// Puts the number before the word, so 3 gives "3 eilutė".
inline QString listRowName(int row)
{
    return QStringLiteral("%1 eilutė").arg(row);
}
inline const QString HintLabel = QStringLiteral("Užuomina");
inline const QString HintHint =
    QStringLiteral("Užuomina, kurią mokinys matys užvedęs pelę ant šio meniu elemento");
inline const QString Visible = QStringLiteral("Matomas");
inline const QString HintVisible = QStringLiteral("Ar mokinys mato šį meniu elementą");
inline const QString Available = QStringLiteral("Pasiekiamas");
inline const QString HintAvailable = QStringLiteral("Ar mokinys gali pasirinkti šį meniu elementą");
inline const QString CopyExercise = QStringLiteral("Kopijuoti");
inline const QString HintCopyExercise =
    QStringLiteral("Naujas pratimas su pasirinkto pratimo turiniu, įterpiamas po juo");
inline const QString HintExerciseUp = QStringLiteral("Perkelti pasirinktą pratimą aukštyn (Ctrl+Aukštyn)");
inline const QString HintExerciseDown = QStringLiteral("Perkelti pasirinktą pratimą žemyn (Ctrl+Žemyn)");
// The chained arg calls fill %1 with the plain, unpadded id and then %2, the lowest placeholder
// left, with the file name.
inline QString cannotCopyMissing(int id, const QString &file)
{
    return QStringLiteral("Pratimo Nr. %1 lentelėje %2 nėra, todėl nėra ką kopijuoti.").arg(id).arg(file);
}
inline const QString NewExercise = QStringLiteral("Naujas");
inline const QString EditExercise = QStringLiteral("Tikslinti");
inline const QString DeleteExercise = QStringLiteral("Trinti");
inline const QString TryExercise = QStringLiteral("Bandyti");
inline const QString HintExerciseGrid =
    QStringLiteral("Pratimai, kuriuos turės atlikti mokinys, pasirinkęs aktyvų meniu elementą");
inline const QString HintNewExercise = QStringLiteral("Naujas aktyvaus meniu elemento pratimas");
inline const QString HintEditExercise = QStringLiteral("Tikslinti pasirinktą pratimą");
inline const QString HintDeleteExercise = QStringLiteral("Trinti pasirinktą pratimą");
inline const QString HintTryExercise = QStringLiteral("Bandyti pasirinktą pratimą");
inline const QString AskDeleteExercise = QStringLiteral("Ar jūs tikrai norite ištrinti aktyvų testą ?");
inline const QString Caution = QStringLiteral("Įspėjimas");
inline const QString TryTitle = QStringLiteral("Įvertinimas");
// Joined by concatenation, not arg, so percent appears exactly as passed. Any blanks
// tryPercentText pads with stay in the sentence: "  7" gives three blanks before the 7.
inline QString tryResult(const QString &percent)
{
    return QStringLiteral("Jūs teisingai atsakėte ") + percent + QStringLiteral("% testo");
}
inline const QString NoElementForExercise =
    QStringLiteral("Pratimas kuriamas pasirinktam meniu elementui, bet jo įrašo meniu lentelėje nėra. "
                   "Pasirinkite meniu elementą medyje ir bandykite dar kartą.");
inline QString exerciseTableUnreadable(const QString &file)
{
    return QStringLiteral("Lentelė %1 nebuvo perskaityta, todėl naujo pratimo sukurti negalima: jis būtų "
                          "įrašytas į failą, kurį reikia atkurti.")
        .arg(file);
}
inline const QString NoText = QStringLiteral("teksto");
inline const QString NoSentences = QStringLiteral("sakinių");
inline const QString NoQuestions = QStringLiteral("klausimų");
// id fills %1 and missing fills %2. The sentence reads with missing as the thing the exercise
// still lacks.
inline QString cannotTryEmpty(int id, const QString &missing)
{
    return QStringLiteral("Pratimas tuščias: pratime Nr. %1 dar nėra %2, todėl nėra ką bandyti. Užpildykite "
                          "jį redaktoriuje (mygtukas „Tikslinti“).")
        .arg(id)
        .arg(missing);
}
inline QString cannotTryMissing(int id, const QString &file)
{
    return QStringLiteral("Pratimo Nr. %1 lentelėje %2 nėra, todėl nėra ką bandyti. Ištrinkite šią eilutę "
                          "arba sukurkite pratimą iš naujo.")
        .arg(id)
        .arg(file);
}
// type is quoted as text, so a blank or unexpected value from the table is shown as it stands
// between the quotation marks.
inline QString cannotTryMovableType(int id, const QString &type)
{
    return QStringLiteral("Kilnojamų žodžių pratimo Nr. %1 tipas („%2“) netinka: turi būti 1 arba 2. "
                          "Pasirinkite tipą pratimo redaktoriuje (mygtukas „Tikslinti“).")
        .arg(id)
        .arg(type);
}
// The reason comes first; the fixed sentence saying that nothing changed follows on the next line.
inline QString exerciseNotCreated(const QString &why)
{
    return QStringLiteral("%1\nNaujas pratimas nesukurtas: lentelės ir meniu elemento pratimų sąrašas "
                          "liko tokie, kokie buvo.")
        .arg(why);
}

// Kind chooser
inline const QString ChooseKindCaption = QStringLiteral("Pratimo tipo nustatymas");
inline const QString ChooseKindLabel = QStringLiteral("Pasirinkite pratimo tipą");
inline const QString ChooseKindFirst =
    QStringLiteral("Pirmiausia pasirinkite pratimo tipą sąraše, tada spauskite „Gerai“.");
// Has the same text as PasswordOk but is a separate constant, so the two buttons can be worded
// apart.
inline const QString Ok = QStringLiteral("Gerai");

// Questions and their titles
inline const QString Attention = QStringLiteral("Dėmesio !");
inline const QString AskSaveMenuOnClose = QStringLiteral("Ar jūs norite įrašyti meniu į diską ?");
inline const QString AskWriteMenu = QStringLiteral("Ar jūs tikrai norite įrašyti meniu į diską ?");
inline const QString AskReadMenu = QStringLiteral("Ar jūs tikrai norite perskaityti meniu iš disko ?");
inline const QString AskDeleteElement =
    QStringLiteral("Ar jūs tikrai norite ištrinti aktyvų meniu elementą ?");
inline const QString BeCareful = QStringLiteral("Būkite atsargūs !");

// Password
inline const QString PasswordCaption = QStringLiteral("Slaptažodis");
inline const QString PasswordLabel = QStringLiteral("Įveskite slaptažodį :");
inline const QString PasswordOk = QStringLiteral("Gerai");
inline const QString WrongPassword = QStringLiteral("Jūsų įvestas slaptažodis yra neteisingas");
inline const QString Warning = QStringLiteral("Perspėjimas");
// Appends to why without arg, so percent signs in the reason are kept literally. The fixed
// sentence starts on a new line.
inline QString passwordCannotBeChecked(const QString &why)
{
    return why + QStringLiteral("\nSlaptažodžio patikrinti negaliu, todėl Rimvela baigia darbą nieko "
                                "nepakeitusi.");
}

// Question dialog
inline const QString Yes = QStringLiteral("Taip");
inline const QString No = QStringLiteral("Ne");
inline const QString BackToWindow =
    QStringLiteral("Atšaukti"); // a question's third answer: stay where one was

// Search dialog
inline const QString SearchCaption = QStringLiteral("Meniu elemento paieška");
inline const QString SearchLabel = QStringLiteral("Meniu elemento pavadinimas");
inline const QString SearchOk = QStringLiteral("Ieškoti");
// Copies SearchCaption. Both are inline variables and SearchCaption is defined first in this
// header, which orders its initialisation before this copy.
inline const QString SearchTitle = SearchCaption;
// The searched text is quoted inside Lithuanian quotation marks; an empty text still gives the
// sentence, with nothing between the marks.
inline QString notFound(const QString &text)
{
    return QStringLiteral("Nerasta: nė vieno meniu punkto pavadinime nėra „%1“.").arg(text);
}
inline const QString Cancel = QStringLiteral("Atsisakyti");

// About box
inline const QString AboutCaption = QStringLiteral("Apie programą");
inline const QString AboutSystem = QStringLiteral("Tilvora");
inline const QString AboutSubtitle = QStringLiteral("Žodžių pratimai mokiniams ir mokytojams");
inline const QString AboutProduct = QStringLiteral("Rimvela");
inline const QString AboutAuthor = QStringLiteral("© 2026 Tilvoros kūrėjų komanda");
inline const QString AboutOk = QStringLiteral("&Gerai");

// Menu element fields
inline QString badIdField(int position)
{
    return QStringLiteral(
               "Klaida MENIU duomenų bazėje laukelyje \"Id\". Klaidos pozicija laukelyje \"Id\" : %1")
        .arg(position);
}
inline const QString EmptyCatalogCaption =
    QStringLiteral("Katalogo pavadinimas negali būti tuščias: įrašykite jį eilutėje „Pavadinimas“.");
inline const QString EmptyElementCaption = QStringLiteral(
    "Meniu elemento pavadinimas negali būti tuščias: mokinys tokio elemento meniu nematytų. Įrašykite "
    "pavadinimą eilutėje „Pavadinimas“.");
inline const QString CaptionField = QStringLiteral("Pavadinimas");
// Takes the offending bracket itself, so one text serves both the opening and the closing square
// bracket.
inline QString bracketInCaption(QChar bracket)
{
    return QStringLiteral("Pavadinime negali būti ženklo „%1“: laužtiniais skliaustais meniu faile žymimas "
                          "meniu elemento numeris.")
        .arg(bracket);
}
// %1 is the caption as stored and %2 the text still in the field; both are filled in one pass.
inline QString renameNotApplied(const QString &caption, const QString &typed)
{
    return QStringLiteral("Pavadinimas „%1“ pakeistas į „%2“, bet pakeitimas dar nepritaikytas (mygtukas "
                          "„Keisti“). Ar pritaikyti jį ?")
        .arg(caption, typed);
}

using DataMessages::countOf;
inline QString askDeleteElement(const QString &text)
{
    return QStringLiteral("Ar jūs tikrai norite ištrinti aktyvų meniu elementą „%1“ ?").arg(text);
}
// The element count is always listed, even when it is 0, with the noun form countOf picks for it.
// The catalog count is joined with " ir " only when it is above 0: 3 elements and 0 catalogs name
// the elements alone, 3 and 1 add the catalog.
inline QString askDeleteCatalog(const QString &caption, int elements, int catalogs)
{
    QString with = countOf(elements, "meniu elementas", "meniu elementai", "meniu elementų");
    if (catalogs > 0)
        with += QStringLiteral(" ir ") + countOf(catalogs, "katalogas", "katalogai", "katalogų");
    return QStringLiteral("Ar jūs tikrai norite ištrinti katalogą „%1“ ? Kartu su juo bus ištrinta: %2.")
        .arg(caption, with);
}

// Start-up and store lifetime
inline QString otherInstanceRunning(const QString &folder, const QString &holder)
{
    // folder and holder fill %1 and %2 in one pass, so text inside either is not re-substituted.
    return QStringLiteral(
               "Su diegimo aplanku „%1“ jau dirba kita programa: %2. Dvi programos, rašydamos tuos pačius "
               "failus, sugadintų viena kitos darbą, todėl ši programa baigia darbą nieko neįrašiusi.")
        .arg(folder, holder);
}
// A non-empty why is wrapped in parentheses after a blank; with none, the quoted folder runs
// straight into the comma. fullDisk only selects which advice DataMessages adds as %3.
inline QString folderNotWritable(const QString &folder, const QString &why = {}, bool fullDisk = false)
{
    return QStringLiteral("Negaliu rašyti į aplanką „%1“%2, todėl Rimvela negalėtų įrašyti nei meniu, nei "
                          "pratimų. Programa baigia darbą. %3")
        .arg(folder, why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why),
             DataMessages::whatToDoWhenNotWritable(fullDisk));
}
// files is placed between two line breaks and keeps whatever layout it already has.
inline QString missingTables(const QString &files)
{
    return QStringLiteral("Nerandu šių lentelių failų:\n%1\nAr sukurti juos tuščius? Atsakius „Ne“, programa "
                          "baigs darbą nieko neįrašiusi.")
        .arg(files);
}
inline const QString MissingTablesTitle = QStringLiteral("Trūksta failų");
inline QString tableNotWritten(const QString &file)
{
    return QStringLiteral("Lentelė %1 nebuvo perskaityta, todėl į jos failą nieko nerašoma: failas lieka, "
                          "koks buvo, kad jį būtų galima atkurti.")
        .arg(file);
}
inline QString menuFileMissing(const QString &file)
{
    return QStringLiteral("Nerandu meniu failo „%1“. Meniu medis tuščias; failas bus sukurtas, kai įrašysite "
                          "meniu į diską.")
        .arg(file);
}
// The reason comes first; the number of unread lines follows on the next line.
inline QString menuFilePartlyRead(const QString &why, int unread)
{
    return QStringLiteral("%1\nPerskaitytos tik eilutės iki jos; neperskaitytų eilučių: %2.")
        .arg(why)
        .arg(unread);
}
// unread is shown as a bare count in front of the abbreviation for lines.
inline QString unreadMenuLinesWouldBeLost(int unread)
{
    return QStringLiteral("Meniu faile yra %1 eil., kurios nebuvo perskaitytos. Įrašius meniu, jos bus "
                          "prarastos. Ar vis tiek įrašyti meniu į diską ?")
        .arg(unread);
}
inline QString menuWritten(const QString &file)
{
    return QStringLiteral("Meniu įrašytas į „%1“.").arg(file);
}
// The largest number, 99999, is written into the literal, so this text must be edited by hand if
// that limit changes.
inline QString lowestFreeIdTaken(int id)
{
    return QStringLiteral("Numeriai virš esamo didžiausio (99999) nebetelpa, todėl naujam įrašui duotas "
                          "mažiausias laisvas numeris %1.")
        .arg(id);
}
// Asks before writing the tree over a menu file that could not be read, because writing would
// replace that file's whole content.
inline QString unreadMenuFileWouldBeReplaced(const QString &file)
{
    return QStringLiteral("Meniu failo „%1“ perskaityti nepavyko, todėl jo turinio medyje nėra. Įrašius "
                          "meniu, tas failas bus pakeistas šiuo medžiu ir jo turinys dings. Ar vis tiek "
                          "įrašyti meniu į diską ?")
        .arg(file);
}
} // namespace AuthoringTexts
