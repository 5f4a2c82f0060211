#pragma once

#include <QByteArray>
#include <QString>

// Every text the programs store or read from their own files is in the Windows-1257 code page.

// Throws AppError naming the first character that Windows-1257 cannot hold; never writes a "?" instead.
QByteArray encodeWindows1257(const QString &text);
QString decodeWindows1257(const QByteArray &bytes);

// True when every character of the text has a Windows-1257 byte; otherwise reports the first that has none.
bool fitsWindows1257(QStringView text, char32_t *firstBad = nullptr);
// A character as a message shows it: itself, whole (also one beyond U+FFFF, written with two UTF-16 units).
inline QString characterText(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}
// Throws AppError when the text does not fit.
void requireWindows1257(QStringView text);
