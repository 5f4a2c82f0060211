#pragma once

#include <QByteArrayView>

// True when the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF,
// no sequence cut short at the end. Gives the same answer as QByteArrayView::isValidUtf8(). On x86
// processors with SSSE3, texts of sixteen bytes or more are checked sixteen bytes at a time: several times
// faster than Qt's check on Lithuanian text, whose letters alternate between one and two bytes too often
// for a check that only skips runs of ASCII.
bool isWellFormedUtf8(QByteArrayView bytes);

// The ways of checking, for the tests, which try each one the processor has. One it lacks falls back to
// Scalar.
enum class Utf8Method
{
    Scalar, // a byte at a time
    Ssse3,  // sixteen bytes at a time
};
bool utf8MethodAvailable(Utf8Method method);
bool isWellFormedUtf8(QByteArrayView bytes, Utf8Method method);
