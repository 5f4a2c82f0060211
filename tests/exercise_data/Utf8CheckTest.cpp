// The table reader's UTF-8 check refuses exactly what Qt's own check refuses, with every method the
// processor has (a byte at a time, sixteen bytes at a time), wherever in the text the fault is.
#include "Utf8Check.h"
#include "TestSupport.h"

#include <random>
#include <vector>

namespace {

// The methods this processor has; the tests try each.
const std::vector<Utf8Method> &methods()
{
    static const std::vector<Utf8Method> available = [] {
        std::vector<Utf8Method> all;
        for (Utf8Method m : {Utf8Method::Scalar, Utf8Method::Ssse3})
            if (utf8MethodAvailable(m))
                all.push_back(m);
        return all;
    }();
    return available;
}

bool sameAsQt(const QByteArray &bytes)
{
    const bool qt = QByteArrayView(bytes).isValidUtf8();
    if (isWellFormedUtf8(bytes) != qt)
        return false;
    for (Utf8Method m : methods())
        if (isWellFormedUtf8(bytes, m) != qt)
            return false;
    return true;
}

// Every method's answer, which must all be the same.
bool wellFormed(const QByteArray &bytes)
{
    const bool best = isWellFormedUtf8(bytes);
    for (Utf8Method m : methods())
        EXPECT_EQ(isWellFormedUtf8(bytes, m), best)
            << "method " << int(m) << " on " << bytes.toHex().toStdString();
    return best;
}

QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

} // namespace

TEST(Utf8Check, KnownTextsAndFaults)
{
    ASSERT_TRUE(utf8MethodAvailable(Utf8Method::Scalar));
    for (const char *good :
         {"", "61", "c485", "e2809e", "f09f9880", "efbfbf", "ed9fbf", "ee8080", "f48fbfbf", "7f"})
        EXPECT_TRUE(wellFormed(hex(good))) << good;
    for (const char *bad : {"80", "bf", "c0af", "c1bf", "c3", "c328", "e080af", "e09fbf", "eda080", "edbfbf",
                            "e282", "f08fbfbf", "f4908080", "f5808080", "f8", "ff", "f09f98", "c485bf"})
        EXPECT_FALSE(wellFormed(hex(bad))) << bad;
    // The same, deep in a long Lithuanian text and at its end.
    const QByteArray letters = QStringLiteral("ąžuolas šaknys ").toUtf8().repeated(4);
    EXPECT_TRUE(wellFormed(letters));
    for (const char *bad : {"80", "c0af", "eda080", "f4908080", "f09f98", "e282"}) {
        for (qsizetype at = 0; at <= letters.size(); ++at) {
            QByteArray text = letters;
            text.insert(at, hex(bad));
            // Inserted inside a letter, the text is wrong anyway; between letters, only because of it.
            EXPECT_FALSE(wellFormed(text)) << bad << " at " << at;
        }
        EXPECT_FALSE(wellFormed(letters + hex(bad))) << bad << " at the end";
    }
}

TEST(Utf8Check, AgreesWithQtOnEveryShortSequenceOfTellingBytes)
{
    // Bytes at the edges of every range the rules of UTF-8 draw.
    const unsigned char telling[] = {0x00, 0x41, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0,
                                     0xc1, 0xc2, 0xdf, 0xe0, 0xe1, 0xec, 0xed, 0xee, 0xef, 0xf0,
                                     0xf1, 0xf3, 0xf4, 0xf5, 0xf7, 0xf8, 0xfc, 0xfe, 0xff};
    const int n = int(sizeof telling);
    int disagreements = 0;
    // Each sequence of up to four such bytes alone, and placed across the boundary of the first sixteen
    // bytes of a longer text.
    const QByteArray before = QByteArray("ab\xc5\xbe") + QByteArray(10, 'x');
    for (int length = 1; length <= 4; ++length) {
        int count = 1;
        for (int i = 0; i < length; ++i)
            count *= n;
        for (int k = 0; k < count; ++k) {
            QByteArray seq;
            for (int i = 0, rest = k; i < length; ++i, rest /= n)
                seq += char(telling[rest % n]);
            for (const QByteArray &text :
                 {seq, before + seq, before + seq + "yz\xc4\x85" + QByteArray(20, 'w'),
                  before.left(13) + seq + QByteArray(18, 'q')})
                if (!sameAsQt(text) && ++disagreements <= 10)
                    ADD_FAILURE() << "disagrees with Qt on " << text.toHex().toStdString();
        }
    }
    EXPECT_EQ(disagreements, 0);
}

TEST(Utf8Check, AgreesWithQtOnDamagedTexts)
{
    const char *pieces[] = {"a",           " ", "ą", "ž", "„", "“", "–", "€", "😀", "\x7f", "\xf4\x8f\xbf\xbf",
                            "\xef\xbf\xbf"};
    std::mt19937 gen(11);
    int disagreements = 0, refused = 0;
    for (int round = 0; round < 100000; ++round) {
        QByteArray text;
        for (int i = int(gen() % 80); i > 0; --i)
            text += pieces[gen() % std::size(pieces)];
        if (!text.isEmpty() && gen() % 2)
            for (int i = 1 + int(gen() % 2); i > 0; --i)
                text[gen() % text.size()] = char(gen());
        if (!text.isEmpty() && gen() % 4 == 0)
            text.chop(1);
        refused += !QByteArrayView(text).isValidUtf8();
        if (!sameAsQt(text) && ++disagreements <= 10)
            ADD_FAILURE() << "disagrees with Qt on " << text.toHex().toStdString();
    }
    EXPECT_EQ(disagreements, 0);
    EXPECT_GT(refused, 10000); // the damage really produced faults to find
}
