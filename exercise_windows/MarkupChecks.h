#pragma once

#include "MovableWords.h"

#include <QString>

// What the exercise windows will make of a text with markup, told in one line for the teacher who types
// it. The lines come from the same parsers the windows use, so an editor and a window never disagree.
// An empty line means there is nothing to tell.

// Theory text: characters beyond those the book lays out; an "@" whose bold stretch no "#" closes, a "#"
// that closes nothing.
QString theoryMarkupNote(const QString &text);

// Movable-words exercise: sentence lines against word lines; for one word serving several sentences, a
// word line with "@" whose word stands on no line without "@"; words and sentence tokens longer than the
// boxes hold.
QString movableMarkupNote(const QString &sentences, const QString &words, MovableType type);

// Underline/strike-out text: how many words are marked, and an "@" that marks nothing.
QString underlineMarkupNote(const QString &text);
