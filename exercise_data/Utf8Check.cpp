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
struct Ssse3Checker
{
    // Error kinds of a byte pair (previous byte, this byte).
    static constexpr std::uint8_t TooShort = 1 << 0;     // lead followed by ASCII or by another lead
    static constexpr std::uint8_t TooLong = 1 << 1;      // ASCII followed by a continuation byte
    static constexpr std::uint8_t Overlong3 = 1 << 2;    // E0 80..9F
    static constexpr std::uint8_t TooLarge = 1 << 3;     // F4 90..BF, F5..FF 90..BF
    static constexpr std::uint8_t Surrogate = 1 << 4;    // ED A0..BF
    static constexpr std::uint8_t Overlong2 = 1 << 5;    // C0 or C1 with a continuation byte
    static constexpr std::uint8_t TooLarge1000 = 1 << 6; // F5..FF 80..8F
    static constexpr std::uint8_t Overlong4 = 1 << 6;    // F0 80..8F
    static constexpr std::uint8_t TwoConts = 1 << 7;     // continuation after continuation
    static constexpr std::uint8_t Carry = TooShort | TooLong | TwoConts;

    __attribute__((target("ssse3"))) static __m128i table(std::uint8_t a0, std::uint8_t a1, std::uint8_t a2,
                                                          std::uint8_t a3, std::uint8_t a4, std::uint8_t a5,
                                                          std::uint8_t a6, std::uint8_t a7, std::uint8_t a8,
                                                          std::uint8_t a9, std::uint8_t a10, std::uint8_t a11,
                                                          std::uint8_t a12, std::uint8_t a13,
                                                          std::uint8_t a14, std::uint8_t a15)
    {
        return _mm_setr_epi8(char(a0), char(a1), char(a2), char(a3), char(a4), char(a5), char(a6), char(a7),
                             char(a8), char(a9), char(a10), char(a11), char(a12), char(a13), char(a14),
                             char(a15));
    }

    __m128i error = _mm_setzero_si128();
    __m128i previous = _mm_setzero_si128();

    __attribute__((target("ssse3"))) void add(__m128i input)
    {
        const __m128i lowNibble = _mm_set1_epi8(0x0F);
        // Prefer a quick pass over a block of ASCII: only a sequence left open by the block before can
        // make it wrong.
        if (_mm_movemask_epi8(input) == 0) {
            const __m128i open =
                _mm_subs_epu8(previous, _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                      char(0xEF), char(0xDF), char(0xBF)));
            error = _mm_or_si128(error, open);
            previous = input;
            return;
        }
        const __m128i prev1 = _mm_alignr_epi8(input, previous, 15);
        const __m128i byte1High = _mm_shuffle_epi8(
            table(TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TwoConts, TwoConts,
                  TwoConts, TwoConts, TooShort | Overlong2, TooShort, TooShort | Overlong3 | Surrogate,
                  TooShort | TooLarge | TooLarge1000 | Overlong4),
            _mm_and_si128(_mm_srli_epi16(prev1, 4), lowNibble));
        const __m128i byte1Low = _mm_shuffle_epi8(
            table(Carry | Overlong3 | Overlong2 | Overlong4, Carry | Overlong2, Carry, Carry,
                  Carry | TooLarge, Carry | TooLarge | TooLarge1000, Carry | TooLarge | TooLarge1000,
                  Carry | TooLarge | TooLarge1000, Carry | TooLarge | TooLarge1000,
                  Carry | TooLarge | TooLarge1000, Carry | TooLarge | TooLarge1000,
                  Carry | TooLarge | TooLarge1000, Carry | TooLarge | TooLarge1000,
                  Carry | TooLarge | TooLarge1000 | Surrogate, Carry | TooLarge | TooLarge1000,
                  Carry | TooLarge | TooLarge1000),
            _mm_and_si128(prev1, lowNibble));
        const __m128i byte2High = _mm_shuffle_epi8(
            table(TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort,
                  TooLong | Overlong2 | TwoConts | Overlong3 | TooLarge1000 | Overlong4,
                  TooLong | Overlong2 | TwoConts | Overlong3 | TooLarge,
                  TooLong | Overlong2 | TwoConts | Surrogate | TooLarge,
                  TooLong | Overlong2 | TwoConts | Surrogate | TooLarge, TooShort, TooShort, TooShort,
                  TooShort),
            _mm_and_si128(_mm_srli_epi16(input, 4), lowNibble));
        const __m128i special = _mm_and_si128(_mm_and_si128(byte1High, byte1Low), byte2High);
        // A continuation byte after a continuation byte is right only as a third or fourth byte.
        const __m128i prev2 = _mm_alignr_epi8(input, previous, 14);
        const __m128i prev3 = _mm_alignr_epi8(input, previous, 13);
        const __m128i third = _mm_subs_epu8(prev2, _mm_set1_epi8(char(0xE0 - 0x80)));
        const __m128i fourth = _mm_subs_epu8(prev3, _mm_set1_epi8(char(0xF0 - 0x80)));
        const __m128i must23 = _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(char(0x80)));
        error = _mm_or_si128(error, _mm_xor_si128(must23, special));
        previous = input;
    }

    __attribute__((target("ssse3"))) bool wellFormed() const
    {
        return _mm_movemask_epi8(_mm_cmpeq_epi8(error, _mm_setzero_si128())) == 0xFFFF;
    }
};

__attribute__((target("ssse3"))) bool ssse3WellFormed(const unsigned char *p, const unsigned char *end)
{
    Ssse3Checker checker;
    for (; end - p >= 16; p += 16)
        checker.add(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)));
    if (p < end) {
        // The rest, padded with zero bytes (ASCII): a sequence cut short by the end meets a zero and fails.
        alignas(16) unsigned char last[16] = {};
        std::memcpy(last, p, size_t(end - p));
        checker.add(_mm_load_si128(reinterpret_cast<const __m128i *>(last)));
    }
    // A block of zero bytes after everything: a sequence still open at the end is wrong.
    checker.add(_mm_setzero_si128());
    return checker.wellFormed();
}

bool haveSsse3()
{
    static const bool have = __builtin_cpu_supports("ssse3");
    return have;
}

#endif

} // namespace

bool isWellFormedUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
#ifdef TILVORA_UTF8_SSSE3
    if (bytes.size() >= 16 && haveSsse3())
        return ssse3WellFormed(p, end);
#endif
    return scalarWellFormed(p, end);
}
