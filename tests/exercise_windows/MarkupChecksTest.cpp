/*
 * Table-driven checks of the markup notes for theory text, movable-word lines and underline text.
 * Each case pairs the input text (and, for movable words, the word lines) with the exact note
 * expected, which is empty when nothing is reported. expectNotes runs one checker over every case
 * and prints the case's text on a mismatch, so each TEST only lists its cases and a lambda that
 * picks the function under test.
 */
#include "MarkupChecks.h"

#include <gtest/gtest.h>

namespace {

// words is read only by the movable-words lambdas; the theory and underline cases leave it empty.
struct Case
{
    QString text, words;
    QString note;
};

// Comparing as std::string lets gtest print both notes readably, and the streamed text identifies
// the failing case, since cases carry no index.
void expectNotes(const std::vector<Case> &cases, const std::function<QString(const Case &)> &check)
{
    for (const Case &c : cases)
        EXPECT_EQ(check(c).toStdString(), c.note.toStdString()) << "text: " << c.text.toStdString();
}

} // namespace

TEST(MarkupChecks, TheoryText)
{
    // The string sits exactly at the 6000-character limit named in the expected note, so it passes
    // silently; two more characters produce a note that counts the 2 characters left out.
    const QString limit(6000, QLatin1Char('a'));
    expectNotes(
        {{"", {}, ""},
         {"Antraštė\r\n@Daiktavardis# – kalbos dalis", {}, ""},
         {"Be žymių\r\nir @paryškinta\r\npastraipa",
          {},
          "2 eilutėje esantis „@“ neuždarytas „#“: paryškinta bus ir tai, kas eina toliau."},
         {"Pirma\r\nantra\r\ntrečia# eilutė", {}, "3 eilutėje esantis „#“ neturi jį atitinkančio „@“."},
         {"@vienas @du# trys",
          {},
          "1 eilutėje esantis „@“ neuždarytas „#“: paryškinta bus ir tai, kas eina toliau."},
         {"@per\r\ndvi# pastraipas", {}, ""}, // the book keeps a bold stretch across paragraphs
         {limit, {}, ""},
         {limit + "bc", {}, "Knygoje bus rodomi tik pirmieji 6000 ženklų: paskutinių 2 ženklų ji neparodys."},
         {limit + "@x",
          {},
          "Knygoje bus rodomi tik pirmieji 6000 ženklų: paskutinių 2 ženklų ji neparodys. 1 eilutėje "
          "esantis „@“ neuždarytas „#“: paryškinta bus ir tai, kas eina toliau."}},
        [](const Case &c) { return theoryMarkupNote(c.text); });
}

TEST(MarkupChecks, MovableWordsOneToOne)
{
    // 41 is one more than the 40-character width named in the notes; the case with 40 'y'
    // characters shows that exactly 40 passes.
    const QString long41(41, QLatin1Char('z'));
    // Every one-to-one note starts with the sentence-line and word-line counts. A trailing CRLF on
    // the word lines adds no line, so there are 2 lines, not 3. An over-long marked word is quoted
    // in the note as its first 12 characters plus an ellipsis.
    expectNotes(
        {{"", "", ""},
         {"Ant @stalo\r\nŠuo loja", "knyga\r\ngarsiai\r\n", "Sakinių eilučių: 2, žodžių eilučių: 2."},
         {"Ant @stalo\r\nŠuo loja\r\nKatė", "knyga\r\ngarsiai",
          "Sakinių eilučių: 3, žodžių eilučių: 2. Kiekvienam sakiniui reikia vienos žodžių eilutės."},
         {"Ant stalo", "@knyga", "Sakinių eilučių: 1, žodžių eilučių: 1."}, // "@" belongs to the word here
         {"Sakinys", long41,
          "Sakinių eilučių: 1, žodžių eilučių: 1. 1 žodžių eilutė ilgesnė nei 40 ženklų: pratimo lange ji "
          "bus nukirpta."},
         {"Ilgas @" + long41 + ".", "x",
          "Sakinių eilučių: 1, žodžių eilučių: 1. 1 sakinyje žodis „zzzzzzzzzzzz…“ ilgesnis nei 40 ženklų: "
          "pratimo lange jis bus nukirptas."},
         {"Ne per ilgas " + QString(40, QLatin1Char('y')) + "!", "x",
          "Sakinių eilučių: 1, žodžių eilučių: 1."}},
        [](const Case &c) { return movableMarkupNote(c.text, c.words, MovableType::OneToOne); });
}

TEST(MarkupChecks, MovableWordsOneForSeveral)
{
    expectNotes(
        {{"a\r\nb\r\nc", "garsiai\r\ntyliai\r\n@garsiai", "Sakinių eilučių: 3, žodžių eilučių: 3."},
         {"a\r\nb", "garsiai\r\n@tyliai",
          "Sakinių eilučių: 2, žodžių eilučių: 2. 2 žodžių eilutės žodžio „tyliai“ nėra eilutėje be „@“: "
          "stulpelyje jo nebus, todėl to sakinio atsakymas niekada nebus teisingas."},
         {"a\r\nb", "@garsiai\r\ngarsiai", "Sakinių eilučių: 2, žodžių eilučių: 2."},
         {"a", "@" + QString(40, QLatin1Char('w')) + "\r\n" + QString(40, QLatin1Char('w')),
          "Sakinių eilučių: 1, žodžių eilučių: 2. Kiekvienam sakiniui reikia vienos žodžių eilutės."}},
        [](const Case &c) { return movableMarkupNote(c.text, c.words, MovableType::OneToMany); });
}

TEST(MarkupChecks, UnderlineText)
{
    // The underline note always starts with the count of marked words, even for empty text. An '@'
    // followed by a space, a line break or the end of text marks nothing and is reported with its
    // line number. Punctuation right after a marked word, as in '@Joną.' or '@Vienas,', does not
    // stop the word being counted.
    expectNotes(
        {{"", {}, "Pažymėtų žodžių: 0."},
         {"Rytą @saulė pažadino @Joną.", {}, "Pažymėtų žodžių: 2."},
         {"Rytą @ saulė",
          {},
          "Pažymėtų žodžių: 0. 1 eilutėje „@“ nieko nežymi: po jo turi iškart eiti žodis."},
         {"Pirma\r\nantra @\r\ntrečia",
          {},
          "Pažymėtų žodžių: 0. 2 eilutėje „@“ nieko nežymi: po jo turi iškart eiti žodis."},
         {"@Vienas, @du", {}, "Pažymėtų žodžių: 2."},
         {"galas @", {}, "Pažymėtų žodžių: 0. 1 eilutėje „@“ nieko nežymi: po jo turi iškart eiti žodis."}},
        [](const Case &c) { return underlineMarkupNote(c.text); });
}
