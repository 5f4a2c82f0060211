/*
 * Builds the one-line notes shown to the teacher, using the same parsers and limits the windows
 * use: TheoryTextLimit, movableLines, expectedWord, MovableTextLimit and buildWordList. Each
 * function collects its notes in a list and joins them with single spaces. Each kind of check
 * stops at its first hit, so no kind is reported more than once. underlineMarkupNote always
 * includes at least the marked-word count; the other two can return an empty string.
 */
#include "MarkupChecks.h"

#include "ExerciseTexts.h"
#include "TheoryLayout.h"
#include "UnderlineText.h"

#include <QStringList>

namespace {

// The 1-based line of a position in a text whose lines end in CR LF, LF or CR.
int lineOf(const QString &text, qsizetype pos)
{
    int line = 1;
    for (qsizetype i = 0; i < pos && i < text.size(); ++i)
        if (text[i] == QLatin1Char('\n') ||
            (text[i] == QLatin1Char('\r') && (i + 1 >= text.size() || text[i + 1] != QLatin1Char('\n'))))
            ++line;
    return line;
}

QString joinNotes(const QStringList &notes)
{
    return notes.join(QLatin1Char(' '));
}

} // namespace

QString theoryMarkupNote(const QString &text)
{
    QStringList notes;
    if (text.size() > TheoryTextLimit)
        notes << ExerciseTexts::theoryBeyondLimit(TheoryTextLimit, int(text.size() - TheoryTextLimit));
    // The book reads "@" as the start of a bold stretch and "#" as its end, across paragraphs.
    QString bracket;
    // openAt holds the position of the last "@" not yet closed, or -1. The scan stops at the first
    // problem it finds. In "@a@b#", the second "@" reports the line of the first one.
    qsizetype openAt = -1;
    for (qsizetype i = 0; i < text.size() && bracket.isEmpty(); ++i) {
        if (text[i] == QLatin1Char('@')) {
            if (openAt >= 0)
                bracket = ExerciseTexts::atWithoutHash(lineOf(text, openAt));
            openAt = i;
        } else if (text[i] == QLatin1Char('#')) {
            if (openAt < 0)
                bracket = ExerciseTexts::hashWithoutAt(lineOf(text, i));
            openAt = -1;
        }
    }
    // An "@" still open at the end of the text is reported only when no earlier problem was found.
    if (bracket.isEmpty() && openAt >= 0)
        bracket = ExerciseTexts::atWithoutHash(lineOf(text, openAt));
    if (!bracket.isEmpty())
        notes << bracket;
    return joinNotes(notes);
}

QString movableMarkupNote(const QString &sentences, const QString &words, MovableType type)
{
    QStringList notes;
    const QStringList sentenceLines = movableLines(sentences);
    const QStringList wordLines = movableLines(words);
    if (!sentenceLines.isEmpty() || !wordLines.isEmpty())
        notes << ExerciseTexts::lineCounts(int(sentenceLines.size()), int(wordLines.size()));
    if (type == MovableType::OneToMany) {
        // plain holds the whole word lines without "@". The first "@" line whose expected word
        // equals none of them is reported, and only that line.
        QStringList plain;
        for (const QString &w : wordLines)
            if (!w.contains(QLatin1Char('@')))
                plain << w;
        for (int i = 0; i < wordLines.size(); ++i)
            if (wordLines[i].contains(QLatin1Char('@')) &&
                !plain.contains(expectedWord(wordLines[i], MovableType::OneToMany))) {
                notes << ExerciseTexts::sharedWordMissing(i + 1, expectedWord(wordLines[i], type));
                break;
            }
    }
    for (int i = 0; i < wordLines.size(); ++i)
        if (expectedWord(wordLines[i], type).size() > MovableTextLimit) {
            notes << ExerciseTexts::wordTooLong(i + 1, MovableTextLimit);
            break;
        }
    for (int i = 0; i < sentenceLines.size(); ++i) {
        bool found = false;
        // Tokens are split on single spaces. Each token has its "@" removed and one trailing
        // punctuation mark dropped before it is measured. Only the first token that is too long,
        // across all sentences, is reported.
        for (QString token : sentenceLines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            token.remove(QLatin1Char('@'));
            if (!token.isEmpty() && isPunctuationMark(token.back()))
                token.chop(1);
            if (token.size() > MovableTextLimit) {
                notes << ExerciseTexts::sentenceTokenTooLong(i + 1, token.left(12), MovableTextLimit);
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    return joinNotes(notes);
}

QString underlineMarkupNote(const QString &text)
{
    QStringList notes;
    int marked = 0;
    for (const WordItem &item : buildWordList(text))
        if (item.MustMark && !isUnderlineSeparator(item.Text.at(0)))
            ++marked; // an "@" before a blank marks no word the pupil could click
    notes << ExerciseTexts::markedWords(marked);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('@'))
            continue;
        // A space, a CR, an LF or the end of the text right after "@" leaves nothing to mark.
        // Other whitespace, such as a tab, is not checked.
        const bool nothing = i + 1 >= text.size() || text[i + 1] == QLatin1Char(' ') ||
                             text[i + 1] == QLatin1Char('\r') || text[i + 1] == QLatin1Char('\n');
        if (nothing) {
            notes << ExerciseTexts::atMarksNothing(lineOf(text, i));
            break;
        }
    }
    return joinNotes(notes);
}
