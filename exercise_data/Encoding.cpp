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

bool fitsWindows1257(QStringView text, QChar *firstBad)
{
    const auto &chars = windows1257Characters();
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            continue;
        if (!chars.test(c.unicode())) {
            if (firstBad)
                *firstBad = c;
            return false;
        }
    }
    return true;
}

void requireWindows1257(QStringView text)
{
    QChar bad;
    if (!fitsWindows1257(text, &bad))
        throw AppError(DataMessages::notWindows1257(bad));
}

QByteArray encodeWindows1257(const QString &text)
{
    requireWindows1257(text);
    QStringEncoder encoder(codec);
    QByteArray bytes = encoder(text);
    if (encoder.hasError()) // cannot happen after the check above, but never hand back a silent "?"
        throw AppError(DataMessages::notWindows1257(QChar::ReplacementCharacter));
    return bytes;
}

QString decodeWindows1257(const QByteArray &bytes)
{
    QStringDecoder decoder(codec);
    return decoder(bytes);
}
