/*
 * Gathers the Lithuanian texts that the exercise windows, their assistive-technology names, the
 * markup checks, the fit checks and the course-package code show. They are inline constants, plus
 * small formatters that fill numbered placeholders with QString::arg in the order the arguments
 * are given. Callers pass line, question and answer numbers already 1-based, as the user should
 * read them, and nothing here checks them. HelpTopics holds the topic numbers the windows
 * register; MovableForm passes Movable to addHelpEntry.
 */
#pragma once

#include <QDir>
#include <QString>

// Texts the exercise windows show, gathered in one place.
namespace ExerciseTexts {
inline const QString TheoryCaption = QStringLiteral("Teorija");
inline const QString PreviousPage = QStringLiteral("Versti ankstesnį puslapį");
inline const QString NextPage = QStringLiteral("Versti kitą puslapį");
inline const QString Help = QStringLiteral("Pagalba");
inline const QString PrintTheory = QStringLiteral("Spausdinti teoriją");
inline const QString CloseTheory = QStringLiteral("Uždaryti teorijos langą");
inline const QString ExerciseCaption = QStringLiteral("Pratimas");
inline const QString StoredTestCaption = QStringLiteral("Testas");
inline const QString Underline = QStringLiteral("Pabraukiami");
// Holds the same text as TheoryCaption but is a separate constant, so the window caption and the
// print job name can be changed independently.
inline const QString TheoryPrintJob = QStringLiteral("Teorija");

// What assistive technology tells about the windows and what is painted in them.
inline const QString TheoryWindowDescription =
    QStringLiteral("Teorijos tekstas atverstoje knygoje. Kitas puslapis: Page Down, rodyklė dešinėn arba "
                   "tarpas; ankstesnis: Page Up arba rodyklė kairėn; uždaryti: Esc.");
// These key texts name the page-turn areas for assistive technology; the keys they list must match
// the ones the theory window handles.
inline const QString PreviousPageKeys = QStringLiteral("Klavišai Page Up ir rodyklė kairėn");
inline const QString NextPageKeys = QStringLiteral("Klavišai Page Down, rodyklė dešinėn ir tarpas");
inline const QString LeftPageName = QStringLiteral("Kairysis puslapis");
inline const QString RightPageName = QStringLiteral("Dešinysis puslapis");
inline const QString PageDescription = QStringLiteral("Knygos puslapio tekstas");
inline const QString UnderlineWindowDescription =
    QStringLiteral("Raskite žodžius ir pažymėkite juos. Tab ir rodyklės pereina nuo žodžio prie žodžio, "
                   "tarpas arba Enter pažymi žodį arba atšaukia žymę.");
inline const QString UnderlineAreaName = QStringLiteral("Pratimo tekstas");
inline const QString UnderlineAreaDescription = QStringLiteral("Žodžiai, kuriuos galima pažymėti");
// Both begin with a comma and a space, so they can be appended straight after a name such as the
// result of wordName.
inline const QString Underlined = QStringLiteral(", pabrauktas");
inline const QString StruckOut = QStringLiteral(", išbrauktas");
// The word is placed between Lithuanian low and high quotation marks, without any change to the
// word itself.
inline QString wordName(const QString &word)
{
    return QStringLiteral("žodis „%1“").arg(word);
}
inline const QString MovableWindowDescription =
    QStringLiteral("Sudėkite žodžius į sakinių atsakymo langelius. Tab ir rodyklės pereina per langelius, "
                   "tarpas arba Enter paima žodį ir jį padeda, Esc grąžina paimtą žodį atgal.");
inline const QString MovableAreaName = QStringLiteral("Sakiniai ir žodžių langeliai");
inline const QString MovableAreaDescription = QStringLiteral("Sakinių eilutės su atsakymo langeliais");
// Like Underlined, this begins with a comma so it can follow a box name directly.
inline const QString PickedUp = QStringLiteral(", žodis paimtas");
// The label is chosen by wordBox, followed by the number and then the text in quotation marks. An
// empty text gives the fixed word for an empty box instead of a pair of empty quotation marks.
inline QString boxName(bool wordBox, int number, const QString &text)
{
    return QStringLiteral("%1 %2: %3")
        .arg(wordBox ? QStringLiteral("žodžio langelis") : QStringLiteral("atsakymo langelis"))
        .arg(number)
        .arg(text.isEmpty() ? QStringLiteral("tuščias") : QStringLiteral("„%1“").arg(text));
}
inline const QString SimpleWindowDescription =
    QStringLiteral("Klausimai su atsakymų variantais. Tab pereina per atsakymus ir mygtuką, rodyklės – per "
                   "to paties klausimo atsakymus, tarpas pažymi atsakymą.");
// The number comes first, as in a Lithuanian ordinal; for example, 2 gives the text for the second
// question.
inline QString questionName(int number)
{
    return QStringLiteral("%1 klausimas").arg(number);
}
inline const QString NextPageButton = QStringLiteral("Kitas puslapis");
inline const QString NextPageButtonDescription =
    QStringLiteral("Pereiti į kitą pratimo puslapį (tarpas arba Enter)");
inline const QString FinishButton = QStringLiteral("Baigti");
inline const QString FinishButtonDescription =
    QStringLiteral("Baigti pratimą ir uždaryti langą (tarpas arba Enter)");
inline const QString BookPictureName = QStringLiteral("Knyga");
inline const QString BackgroundName = QStringLiteral("Fono piešinys");
inline const QString StripName = QStringLiteral("Piešinių juosta");

// Notes on the markup of a text, shown to the teacher while it is typed.
inline QString theoryBeyondLimit(int limit, int beyond)
{
    // limit is the number of characters the book lays out, and beyond is the count past it.
    // theoryMarkupNote passes TheoryTextLimit and the text's size minus that limit; with a limit
    // of 1000 and a 1200-character text, beyond is 200.
    return QStringLiteral("Knygoje bus rodomi tik pirmieji %1 ženklų: paskutinių %2 ženklų ji neparodys.")
        .arg(limit)
        .arg(beyond);
}
inline QString atWithoutHash(int line)
{
    // The line given is where the "@" that no "#" closes stands, not where the text ends.
    return QStringLiteral("%1 eilutėje esantis „@“ neuždarytas „#“: paryškinta bus ir tai, kas eina toliau.")
        .arg(line);
}
inline QString hashWithoutAt(int line)
{
    return QStringLiteral("%1 eilutėje esantis „#“ neturi jį atitinkančio „@“.").arg(line);
}
// The one-word-line-per-sentence reminder is added only when the counts differ. For example, 3 and
// 3 gives just the counts, while 3 and 2 gives the counts plus the reminder.
inline QString lineCounts(int sentences, int words)
{
    const QString counts =
        QStringLiteral("Sakinių eilučių: %1, žodžių eilučių: %2.").arg(sentences).arg(words);
    return sentences == words ? counts
                              : counts + QStringLiteral(" Kiekvienam sakiniui reikia vienos žodžių eilutės.");
}
inline QString sharedWordMissing(int line, const QString &word)
{
    // Used only for the one-to-many type. line is the 1-based word line carrying "@", and word is
    // its expected word.
    return QStringLiteral("%1 žodžių eilutės žodžio „%2“ nėra eilutėje be „@“: stulpelyje jo nebus, todėl to "
                          "sakinio atsakymas niekada nebus teisingas.")
        .arg(line)
        .arg(word);
}
inline QString wordTooLong(int line, int limit)
{
    return QStringLiteral("%1 žodžių eilutė ilgesnė nei %2 ženklų: pratimo lange ji bus nukirpta.")
        .arg(line)
        .arg(limit);
}
inline QString sentenceTokenTooLong(int line, const QString &start, int limit)
{
    // start is the token's first characters (movableMarkupNote passes 12), and the text follows it
    // with an ellipsis to show it is cut.
    return QStringLiteral("%1 sakinyje žodis „%2…“ ilgesnis nei %3 ženklų: pratimo lange jis bus nukirptas.")
        .arg(line)
        .arg(start)
        .arg(limit);
}
inline QString markedWords(int count)
{
    return QStringLiteral("Pažymėtų žodžių: %1.").arg(count);
}
inline QString atMarksNothing(int line)
{
    return QStringLiteral("%1 eilutėje „@“ nieko nežymi: po jo turi iškart eiti žodis.").arg(line);
}

// What a window of the stored size would not show: the editors' fit notes.
inline QString sentenceCut(int line, int more)
{
    return more == 0
               ? QStringLiteral("%1 sakinys netelpa į lango plotį: mokinys matys ne visą sakinį.").arg(line)
               : QStringLiteral("%1 sakinys ir dar %2 netelpa į lango plotį: mokinys matys ne visus "
                                "sakinius.")
                     .arg(line)
                     .arg(more);
}
inline QString wordWiderThanBox(int line, const QString &word)
{
    return QStringLiteral("%1 žodis „%2“ netelpa į langelį: padidinkite langelio plotį.").arg(line).arg(word);
}
// Given when the boxes leave no room at the row start for sentences; the other movable fit notes
// are then held back.
inline const QString BoxesTooWide =
    QStringLiteral("Langeliai per platūs šio pločio langui: sakiniams nelieka vietos.");
inline const QString BoxesOutside =
    QStringLiteral("Dalis žodžių langelių išeina už lango ribų: padidinkite lango aukštį.");
// exerciseFitNotes returns this alone when the movable window's prepare fails.
inline const QString WindowTooLow =
    QStringLiteral("Langas per žemas: netelpa nė viena eilutė, mokinys pratimo nematys.");
inline QString wordWiderThanArea(const QString &word)
{
    return QStringLiteral("Žodis „%1“ platesnis už teksto sritį: nuo jo tekstas lange nerodomas.").arg(word);
}
inline QString textBeyondPages(int pages, const QString &word)
{
    return QStringLiteral("Tekstas netelpa į %1 puslapių: nuo žodžio „%2“ jis nerodomas.")
        .arg(pages)
        .arg(word);
}
inline QString wordWiderThanPage(const QString &word)
{
    return QStringLiteral("Žodis „%1“ platesnis už knygos puslapį: nuo jo tekstas knygoje nerodomas.")
        .arg(word);
}
inline QString textBeyondBook(const QString &word)
{
    return QStringLiteral("Tekstas netelpa į knygą: nuo žodžio „%1“ jis nerodomas.").arg(word);
}
inline QString frameEmpty(int question)
{
    // Given when a question frame's length or height is 0, so the frame has no area on screen.
    return QStringLiteral("%1 klausimo rėmelio ilgis ar aukštis lygus 0: mokinys jo nematys.").arg(question);
}
inline QString frameOutside(int question)
{
    return QStringLiteral("%1 klausimo rėmelis išeina už lango ribų.").arg(question);
}
inline QString framesOverlap(int first, int second)
{
    // first and second are the two question numbers, in the order the caller found them.
    return QStringLiteral("%1 ir %2 klausimų rėmeliai uždengia vienas kitą.").arg(first).arg(second);
}
inline QString answerOutside(int question, int answer)
{
    return QStringLiteral("%1 klausimo %2 atsakymas netelpa į klausimo rėmelį.").arg(question).arg(answer);
}
inline QString answersOverlap(int question, int first, int second)
{
    return QStringLiteral("%1 klausimo %2 ir %3 atsakymai uždengia vienas kitą.")
        .arg(question)
        .arg(first)
        .arg(second);
}
inline QString questionWithoutText(int question)
{
    return QStringLiteral("%1 klausimas be teksto.").arg(question);
}
inline QString answerWithoutText(int question, int answer)
{
    return QStringLiteral("%1 klausimo %2 atsakymas be teksto.").arg(question).arg(answer);
}
inline const QString NoRightAnswer = QStringLiteral("Pratime nėra nė vieno teisingo atsakymo.");
// Course packages with the web player.
inline QString playerFileUnreadable(const QString &path, const QString &why)
{
    // The path is shown with the platform's separators. why is appended after the colon as it is
    // given.
    return QStringLiteral("Naršyklės grotuvo failo „%1“ perskaityti nepavyko: %2")
        .arg(QDir::toNativeSeparators(path), why);
}
inline QString playerMediaSkipped(const QStringList &files)
{
    // The file names are joined with a comma and a space, in the order the list holds them.
    return QStringLiteral("Paketas be šių paveikslėlių ir garsų (jų perskaityti nepavyko): %1.")
        .arg(files.join(QStringLiteral(", ")));
}
inline const QString PlayerNotInstalled =
    QStringLiteral("Naršyklės grotuvas šiame diegime nerastas: paketą galima importuoti, bet ne žaisti naršyklėje.");

} // namespace ExerciseTexts

// Help topics of the exercise windows.
namespace HelpTopics {
// Each window kind has its own topic number, and the numbers are compile-time constants.
inline constexpr int Underline = 4;
inline constexpr int Theory = 5;
inline constexpr int Movable = 6;
inline constexpr int Simple = 7;
} // namespace HelpTopics
