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
    QChar bad;
    EXPECT_FALSE(fitsWindows1257(QStringLiteral("Ωmega"), &bad));
    EXPECT_EQ(bad, QChar(0x03A9));
    EXPECT_TRUE(fitsWindows1257(QStringLiteral("Šiaurė, Žemė")));
}
