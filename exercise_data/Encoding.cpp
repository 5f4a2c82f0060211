#include "Encoding.h"

#include "AppError.h"
#include "DataMessages.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <bitset>

namespace {

constexpr const char *codec = "windows-1257";

// Characters Windows-1257 can hold, taken once from Qt's own decoder of the code page.
const std::bitset<65536> &windows1257Characters()
{
    static const std::bitset<65536> set = [] {
        std::bitset<65536> chars;
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        QStringDecoder decoder(codec);
        const QString decoded = decoder(all);
        for (QChar c : decoded)
            if (c != QChar::ReplacementCharacter)
                chars.set(c.unicode());
        return chars;
    }();
    return set;
}

} // namespace

bool fitsWindows1257(QStringView text, char32_t *firstBad)
{
    const auto &chars = windows1257Characters();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80 || chars.test(c.unicode()))
            continue;
        if (firstBad) {
            // A character beyond U+FFFF is named whole, not by the first half of its pair.
            const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
            *firstBad = pair ? QChar::surrogateToUcs4(c, text[i + 1]) : char32_t(c.unicode());
        }
        return false;
    }
    return true;
}

void requireWindows1257(QStringView text)
{
    char32_t bad = 0;
    if (!fitsWindows1257(text, &bad))
        throw AppError(DataMessages::notWindows1257(bad));
}

QByteArray encodeWindows1257(const QString &text)
{
    requireWindows1257(text);
    QStringEncoder encoder(codec);
    QByteArray bytes = encoder(text);
    if (encoder.hasError()) // cannot happen after the check above, but never hand back a silent "?"
        throw AppError(DataMessages::notWindows1257(char32_t(QChar::ReplacementCharacter)));
    return bytes;
}

QString decodeWindows1257(const QByteArray &bytes)
{
    QStringDecoder decoder(codec);
    return decoder(bytes);
}
