#include "Utf8Check.h"

#include <cstdint>
#include <cstring>

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define TILVORA_UTF8_SSSE3 1
#include <immintrin.h>
#endif

namespace {

// One byte at a time, by the table of well-formed byte sequences of the Unicode standard; runs of ASCII
// are skipped eight bytes at a time.
bool scalarWellFormed(const unsigned char *p, const unsigned char *end)
{
    while (p < end) {
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ull)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        if (lead < 0xC2 || lead > 0xF4)
            return false;
        if (lead < 0xE0) {
            if (end - p < 2 || (p[1] & 0xC0) != 0x80)
                return false;
            p += 2;
            continue;
        }
        // The second byte's range depends on the lead: it excludes overlong forms (E0, F0), surrogates
        // (ED) and code points above U+10FFFF (F4).
        unsigned char low = 0x80, high = 0xBF;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
        else if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
        const int length = lead < 0xF0 ? 3 : 4;
        if (end - p < length || p[1] < low || p[1] > high || (p[2] & 0xC0) != 0x80 ||
            (length == 4 && (p[3] & 0xC0) != 0x80))
            return false;
        p += length;
    }
    return true;
}

#ifdef TILVORA_UTF8_SSSE3

// Sixteen bytes at a time, after the lookup method of Keiser and Lemire ("Validating UTF-8 in less than
// one instruction per byte", 2021): each pair of neighbouring bytes is looked up in three tables, by the
// high and low half of the first byte and the high half of the second, whose bits name the errors the
// pair could be; the pair is wrong when all three lookups share an error bit. The one exception is a
// continuation byte after a continuation byte: right exactly when it is the third or fourth byte of a
// sequence, which the bytes two and three places back tell.

// Error kinds of a byte pair (previous byte, this byte).
constexpr std::uint8_t TooShort = 1 << 0;     // lead followed by ASCII or by another lead
constexpr std::uint8_t TooLong = 1 << 1;      // ASCII followed by a continuation byte
constexpr std::uint8_t Overlong3 = 1 << 2;    // E0 80..9F
constexpr std::uint8_t TooLarge = 1 << 3;     // F4 90..BF, F5..FF 90..BF
constexpr std::uint8_t Surrogate = 1 << 4;    // ED A0..BF
constexpr std::uint8_t Overlong2 = 1 << 5;    // C0 or C1 with a continuation byte
constexpr std::uint8_t TooLarge1000 = 1 << 6; // F5..FF 80..8F
constexpr std::uint8_t Overlong4 = 1 << 6;    // F0 80..8F
constexpr std::uint8_t TwoConts = 1 << 7;     // continuation after continuation
constexpr std::uint8_t Carry = TooShort | TooLong | TwoConts;

// clang-format off
// By the high half of the first byte: 0..7 ASCII, 8..B continuation, C..F leads.
alignas(16) constexpr std::uint8_t byte1HighTable[16] = {
    TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong,
    TwoConts, TwoConts, TwoConts, TwoConts,
    TooShort | Overlong2,
    TooShort,
    TooShort | Overlong3 | Surrogate,
    TooShort | TooLarge | TooLarge1000 | Overlong4,
};
// By the low half of the first byte.
alignas(16) constexpr std::uint8_t byte1LowTable[16] = {
    Carry | Overlong3 | Overlong2 | Overlong4,
    Carry | Overlong2,
    Carry, Carry,
    Carry | TooLarge,
    Carry | TooLarge | TooLarge1000, Carry | TooLarge | TooLarge1000, Carry | TooLarge | TooLarge1000,
    Carry | TooLarge | TooLarge1000, Carry | TooLarge | TooLarge1000, Carry | TooLarge | TooLarge1000,
    Carry | TooLarge | TooLarge1000, Carry | TooLarge | TooLarge1000,
    Carry | TooLarge | TooLarge1000 | Surrogate,
    Carry | TooLarge | TooLarge1000, Carry | TooLarge | TooLarge1000,
};
// By the high half of the second byte: 0..7 ASCII, 8..B continuation, C..F leads.
alignas(16) constexpr std::uint8_t byte2HighTable[16] = {
    TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort,
    TooLong | Overlong2 | TwoConts | Overlong3 | TooLarge1000 | Overlong4,
    TooLong | Overlong2 | TwoConts | Overlong3 | TooLarge,
    TooLong | Overlong2 | TwoConts | Surrogate | TooLarge,
    TooLong | Overlong2 | TwoConts | Surrogate | TooLarge,
    TooShort, TooShort, TooShort, TooShort,
};
// Subtracted from a block's bytes (saturating): nonzero where a sequence is still open at its end, a lead
// of four bytes among the last three, of three among the last two, of two in the last place.
alignas(16) constexpr std::uint8_t stillOpenTable[16] = {
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0xF0 - 1, 0xE0 - 1, 0xC0 - 1,
};
// clang-format on

struct Ssse3Checker
{
    __m128i error, previous;

    __attribute__((target("ssse3"))) static __m128i lookup(const std::uint8_t *table, __m128i halves)
    {
        return _mm_shuffle_epi8(_mm_load_si128(reinterpret_cast<const __m128i *>(table)), halves);
    }

    __attribute__((target("ssse3"))) void add(__m128i input)
    {
        // A block of ASCII is wrong only when the block before left a sequence open.
        if (_mm_movemask_epi8(input) == 0) {
            error = _mm_or_si128(
                error,
                _mm_subs_epu8(previous, _mm_load_si128(reinterpret_cast<const __m128i *>(stillOpenTable))));
            previous = input;
            return;
        }
        const __m128i lowHalf = _mm_set1_epi8(0x0F);
        const __m128i prev1 = _mm_alignr_epi8(input, previous, 15);
        const __m128i special = _mm_and_si128(
            _mm_and_si128(lookup(byte1HighTable, _mm_and_si128(_mm_srli_epi16(prev1, 4), lowHalf)),
                          lookup(byte1LowTable, _mm_and_si128(prev1, lowHalf))),
            lookup(byte2HighTable, _mm_and_si128(_mm_srli_epi16(input, 4), lowHalf)));
        const __m128i third =
            _mm_subs_epu8(_mm_alignr_epi8(input, previous, 14), _mm_set1_epi8(char(0xE0 - 0x80)));
        const __m128i fourth =
            _mm_subs_epu8(_mm_alignr_epi8(input, previous, 13), _mm_set1_epi8(char(0xF0 - 0x80)));
        const __m128i must23 = _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(char(0x80)));
        error = _mm_or_si128(error, _mm_xor_si128(must23, special));
        previous = input;
    }

    __attribute__((target("ssse3"))) static bool wellFormed(const unsigned char *p, const unsigned char *end)
    {
        Ssse3Checker checker{_mm_setzero_si128(), _mm_setzero_si128()};
        for (; end - p >= 16; p += 16)
            checker.add(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)));
        if (p < end) {
            // The rest, padded with zero bytes (ASCII): a sequence cut short by the end meets a zero and
            // fails.
            alignas(16) unsigned char last[16] = {};
            std::memcpy(last, p, size_t(end - p));
            checker.add(_mm_load_si128(reinterpret_cast<const __m128i *>(last)));
        }
        // A block of zero bytes after everything: a sequence still open at the end is wrong.
        checker.add(_mm_setzero_si128());
        return _mm_movemask_epi8(_mm_cmpeq_epi8(checker.error, _mm_setzero_si128())) == 0xFFFF;
    }
};

#endif

// The method must be available.
bool checkWith(Utf8Method method, QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    switch (method) {
#ifdef TILVORA_UTF8_SSSE3
    case Utf8Method::Ssse3:
        return Ssse3Checker::wellFormed(p, end);
#else
    case Utf8Method::Ssse3:
#endif
    case Utf8Method::Scalar:
        break;
    }
    return scalarWellFormed(p, end);
}

} // namespace

bool utf8MethodAvailable(Utf8Method method)
{
#ifdef TILVORA_UTF8_SSSE3
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (method == Utf8Method::Ssse3)
        return ssse3;
#endif
    return method == Utf8Method::Scalar;
}

bool isWellFormedUtf8(QByteArrayView bytes, Utf8Method method)
{
    return checkWith(utf8MethodAvailable(method) ? method : Utf8Method::Scalar, bytes);
}

bool isWellFormedUtf8(QByteArrayView bytes)
{
    // Short texts are done before a block would be set up.
    if (bytes.size() < 16)
        return checkWith(Utf8Method::Scalar, bytes);
    static const Utf8Method best =
        utf8MethodAvailable(Utf8Method::Ssse3) ? Utf8Method::Ssse3 : Utf8Method::Scalar;
    return checkWith(best, bytes);
}
