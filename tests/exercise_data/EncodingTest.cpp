#include "Encoding.h"
#include "AppError.h"
#include "TestSupport.h"

TEST(Encoding, EveryLithuanianLetterRoundTripsInOneByteEach)
{
    const QString letters = QStringLiteral("ąčęėįšųūžĄČĘĖĮŠŲŪŽ„“–€");
    const QByteArray bytes = encodeWindows1257(letters);
    EXPECT_EQ(bytes, QByteArray::fromHex("e0e8e6ebe1f0f8fbfec0c8c6cbc1d0d8dbde84939680"));
    EXPECT_EQ(decodeWindows1257(bytes), letters);
}

TEST(Encoding, CharacterOutsideTheCodePageIsAnErrorNotAQuestionMark)
{
    EXPECT_APP_ERROR(encodeWindows1257(QStringLiteral("žodis 中")), "中");
    char32_t bad = 0;
    EXPECT_FALSE(fitsWindows1257(QStringLiteral("Ωmega"), &bad));
    EXPECT_EQ(bad, char32_t(0x03A9));
    EXPECT_TRUE(fitsWindows1257(QStringLiteral("Šiaurė, Žemė")));
}

// A character beyond U+FFFF is named whole, by its own code, not by half of its UTF-16 pair.
TEST(Encoding, CharacterBeyondTheBasicPlaneIsNamedWhole)
{
    char32_t bad = 0;
    EXPECT_FALSE(fitsWindows1257(QStringLiteral("Labas 😀!"), &bad));
    EXPECT_EQ(bad, char32_t(0x1F600));
    EXPECT_APP_ERROR(encodeWindows1257(QStringLiteral("Labas 😀!")), "„😀“ (U+1F600)");
    // A lone half of a pair is named as it is.
    EXPECT_FALSE(fitsWindows1257(QString(QChar(0xD83D)), &bad));
    EXPECT_EQ(bad, char32_t(0xD83D));
}
