/*
 * Counts and locates bytes in memory ranges, and searches a range for a fixed needle. The counters
 * use AVX2 when the CPU supports it, then SSE2, then a plain loop. Each vector helper takes the
 * data pointer and size by reference and consumes whole blocks from them, so the next stage only
 * sees the shorter tail. FifNeedle's constructor picks two rare anchor bytes and their cases once.
 * `find` then filters candidate starts on those two bytes in the same vector-then-scalar order,
 * and confirms each candidate with `matchesAt`.
 */
#include "FifBytes_p.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#define TARN_FIF_AVX2 1
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Gui {
namespace Tarn {

namespace {

// Only A to Z change, so bytes of 0x80 and above, and with them UTF-8 sequences, are compared
// exactly.
inline unsigned char asciiLower(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

// Non-letters come back unchanged, which is how the constructor tells whether an anchor byte has a
// second case, for example 'q' gives 'Q' but '_' gives '_'.
inline unsigned char otherAsciiCase(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return c - ('a' - 'A');
    if (c >= 'A' && c <= 'Z')
        return c + ('a' - 'A');
    return c;
}

/*
 * How common a byte is in source code and prose; higher is more common. The needle
 * filter anchors on the two rarest bytes so that the vector loop seldom stops to verify.
 */
int commonness(unsigned char c)
{
    static const char veryCommon[] = " etaoinsr";
    static const char common[] = "hldcumfpg_\t();,.*/=-\n";
    static const char medium[] = "wybvkx012{}\"':<>#&|+";
    // NUL must be handled before the lookups because strchr also finds a string's terminating NUL,
    // so every list would claim to contain it.
    if (c == 0 || c >= 0x80)
        return 10;
    if (std::strchr(veryCommon, c))
        return 250;
    if (std::strchr(common, c))
        return 200;
    if (std::strchr(medium, c))
        return 150;
    // A byte in none of the lists, such as 'z', falls through to 60, well below 'e' at 250.
    if (c >= 'A' && c <= 'Z')
        return std::strchr("ETASINRCOLDMP", c) ? 120 : 90;
    if (c < 0x20)
        return 20;
    return 60;
}

#if defined(TARN_FIF_AVX2)
// The build targets every x86-64; the loops that matter take twice the bytes where the CPU can.
const bool haveAvx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));

// Line feeds are counted with the same per-lane trick as in countAvx2. CR and high bytes are only
// ORed together and tested once at the end, so the two flags can be set here but never cleared.
__attribute__((target("avx2"))) qint64 censusAvx2(
    const char *&data, qint64 &size, FifBytes::Census &result)
{
    const __m256i lineFeed = _mm256_set1_epi8('\n');
    const __m256i carriageReturn = _mm256_set1_epi8('\r');
    const __m256i zero = _mm256_setzero_si256();
    __m256i returns = zero;
    __m256i any = zero;
    qint64 lineFeeds = 0;
    while (size >= 32) {
        // At most 255 blocks per round, so no byte lane of `lanes` can wrap past 255 before it is
        // summed.
        const qint64 blocks = qMin<qint64>(size / 32, 255);
        __m256i lanes = zero;
        for (qint64 i = 0; i < blocks; ++i) {
            const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data));
            // A matching lane compares to 0xFF, which is -1, so subtracting it adds one to that
            // lane's count.
            lanes = _mm256_sub_epi8(lanes, _mm256_cmpeq_epi8(chunk, lineFeed));
            returns = _mm256_or_si256(returns, _mm256_cmpeq_epi8(chunk, carriageReturn));
            any = _mm256_or_si256(any, chunk);
            data += 32;
        }
        // Summing absolute differences against zero adds each group of eight lane counts into one
        // of four 64-bit values.
        const __m256i sums = _mm256_sad_epu8(lanes, zero);
        lineFeeds += _mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1)
            + _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3);
        size -= blocks * 32;
    }
    // movemask reads the top bit of each lane, so any CR seen sets it, and any byte of 0x80 or
    // above in `any` does the same.
    result.hasCarriageReturn = result.hasCarriageReturn || _mm256_movemask_epi8(returns) != 0;
    result.hasNonAscii = result.hasNonAscii || _mm256_movemask_epi8(any) != 0;
    return lineFeeds;
}

// Counts @p byte in whole 32-byte blocks; leaves the rest in @p data and @p size.
__attribute__((target("avx2"))) qint64 countAvx2(const char *&data, qint64 &size, char byte)
{
    const __m256i wanted = _mm256_set1_epi8(byte);
    const __m256i zero = _mm256_setzero_si256();
    qint64 total = 0;
    while (size >= 32) {
        // Each byte lane counts to at most 255 before the lanes are summed.
        const qint64 blocks = qMin<qint64>(size / 32, 255);
        __m256i lanes = zero;
        for (qint64 i = 0; i < blocks; ++i) {
            const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data));
            // Matching lanes hold -1, so subtracting them counts one per hit.
            lanes = _mm256_sub_epi8(lanes, _mm256_cmpeq_epi8(chunk, wanted));
            data += 32;
        }
        const __m256i sums = _mm256_sad_epu8(lanes, zero);
        total += _mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1)
            + _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3);
        size -= blocks * 32;
    }
    return total;
}
#endif

} // namespace

// With AVX2, the vector pass leaves fewer than 32 bytes for the loop below. For example, 100 bytes
// are counted as 96 by vector and 4 one at a time.
FifBytes::Census FifBytes::census(const char *data, qint64 size)
{
    Census result;
#if defined(TARN_FIF_AVX2)
    if (haveAvx2)
        result.lineFeeds += censusAvx2(data, size, result);
#endif
    for (qint64 i = 0; i < size; ++i) {
        const char c = data[i];
        result.lineFeeds += c == '\n';
        result.hasCarriageReturn = result.hasCarriageReturn || c == '\r';
        result.hasNonAscii = result.hasNonAscii || static_cast<unsigned char>(c) >= 0x80;
    }
    return result;
}

FifBytes::ControlCensus FifBytes::controlCensus(const char *data, qint64 size)
{
    ControlCensus result;
    unsigned char any = 0;
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(0x20);
    // Together with aboveReturn, this picks out TAB to CR (0x09 to 0x0D) as white space and
    // excludes it from the controls.
    const __m128i belowTab = _mm_set1_epi8(0x08);
    const __m128i aboveReturn = _mm_set1_epi8(0x0E);
    const __m128i del = _mm_set1_epi8(0x7F);
    __m128i high = _mm_setzero_si128();
    // Each lane counts its controls; the sniff reads far fewer than 255 blocks.
    __m128i lanes = _mm_setzero_si128();
    qint64 blocks = 0;
    // The 255-block cap keeps every lane count within a byte. Anything past 4080 bytes goes to the
    // scalar loop.
    while (size >= 16 && blocks < 255) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data));
        high = _mm_or_si128(high, chunk);
        // Signed compares: bytes of 0x80 and above count too, but then nothing is counted.
        const __m128i below = _mm_cmplt_epi8(chunk, space);
        const __m128i white =
            _mm_and_si128(_mm_cmpgt_epi8(chunk, belowTab), _mm_cmplt_epi8(chunk, aboveReturn));
        const __m128i controls =
            _mm_or_si128(_mm_andnot_si128(white, below), _mm_cmpeq_epi8(chunk, del));
        lanes = _mm_sub_epi8(lanes, controls);
        data += 16;
        size -= 16;
        ++blocks;
    }
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    // Each half's sum is at most 8 × 255 = 2040, which fits in 16 bits. The low 32 bits of the
    // first half and word 4 of the second half therefore carry the whole count.
    result.controls += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
    // Only the top bit matters, and the scalar loop ORs the remaining bytes into `any`.
    any = _mm_movemask_epi8(high) ? 0x80 : 0;
#endif
    for (qint64 i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        any |= c;
        result.controls += (c < 0x20 && (c < 0x09 || c > 0x0D)) || c == 0x7F;
    }
    result.hasNonAscii = any >= 0x80;
    // Non-ASCII data reports zero controls. This also discards the counts from high bytes that the
    // signed compares took for controls.
    if (result.hasNonAscii)
        result.controls = 0;
    return result;
}

// The stages hand over their remainders. With AVX2, 50 bytes are counted as 32 by AVX2, 16 by SSE2
// and 2 by the loop.
qint64 FifBytes::count(const char *data, qint64 size, char byte)
{
    qint64 total = 0;
#if defined(TARN_FIF_AVX2)
    if (haveAvx2)
        total += countAvx2(data, size, byte);
#endif
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(byte);
    const __m128i zero = _mm_setzero_si128();
    while (size >= 16) {
        // Each byte lane counts to at most 255 before the lanes are summed.
        const qint64 blocks = qMin<qint64>(size / 16, 255);
        __m128i lanes = zero;
        for (qint64 i = 0; i < blocks; ++i) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(chunk, wanted));
            data += 16;
        }
        const __m128i sums = _mm_sad_epu8(lanes, zero);
        // As in controlCensus, each half's sum is at most 2040, so its low 16 bits suffice.
        total += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
        size -= blocks * 16;
    }
#endif
    for (qint64 i = 0; i < size; ++i)
        total += data[i] == byte;
    return total;
}

bool FifBytes::hasNonAscii(const char *data, qint64 size)
{
#if defined(__SSE2__)
    // Four 16-byte loads are ORed together so that a single movemask tests 64 bytes. The function
    // returns at the first block with a high byte.
    while (size >= 64) {
        const auto *chunk = reinterpret_cast<const __m128i *>(data);
        const __m128i any =
            _mm_or_si128(_mm_or_si128(_mm_loadu_si128(chunk), _mm_loadu_si128(chunk + 1)),
                _mm_or_si128(_mm_loadu_si128(chunk + 2), _mm_loadu_si128(chunk + 3)));
        if (_mm_movemask_epi8(any))
            return true;
        data += 64;
        size -= 64;
    }
#endif
    for (qint64 i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return true;
    }
    return false;
}

qint64 FifBytes::countCrLf(const char *data, qint64 size)
{
    qint64 total = 0;
    const char *end = data + size;
    // memchr jumps from CR to CR. The pointer moves only one byte past the CR, so "\r\r\n" still
    // counts one pair.
    while (const char *cr = static_cast<const char *>(std::memchr(data, '\r', end - data))) {
        // A CR in the last byte of the range has no LF inside the range and is not counted.
        if (cr + 1 < end && cr[1] == '\n')
            ++total;
        data = cr + 1;
    }
    return total;
}

const char *FifBytes::findLast(const char *data, qint64 size, char byte)
{
    return static_cast<const char *>(memrchr(data, byte, size_t(size)));
}

// When caseInsensitive is set, the needle is stored lowered, and the rarity of a letter adds the
// commonness of both its cases because either case may appear in the data.
FifNeedle::FifNeedle(const QByteArray &text, bool caseInsensitive)
    : m_text(text)
    , m_caseInsensitive(caseInsensitive)
{
    if (m_text.isEmpty())
        return;
    if (m_caseInsensitive) {
        for (char &c : m_text)
            c = char(asciiLower(static_cast<unsigned char>(c)));
    }
    auto rarity = [this](int offset) {
        const auto c = static_cast<unsigned char>(m_text.at(offset));
        int value = commonness(c);
        if (m_caseInsensitive && otherAsciiCase(c) != c)
            value += commonness(otherAsciiCase(c));
        return value;
    };
    int rarest = 0;
    // The strict comparison keeps the earliest of equally rare bytes. In "hex_z", 'z' scores 60
    // against 'x' at 150, so the rarest anchor is index 4.
    for (int i = 1; i < m_text.size(); ++i) {
        if (rarity(i) < rarity(rarest))
            rarest = i;
    }
    // The second anchor prefers a byte other than the first: "aab" anchors on both a and b.
    int secondRarest = -1;
    // Continuing "hex_z", every byte except 'z' qualifies, and 'x' at index 2 wins with 150.
    for (int i = 0; i < m_text.size(); ++i) {
        if (m_text.at(i) != m_text.at(rarest)
            && (secondRarest < 0 || rarity(i) < rarity(secondRarest)))
            secondRarest = i;
    }
    // Only when every byte equals the rarest one, as in "aaa", do the anchors become the first and
    // last index. A one-byte needle anchors twice on index 0.
    if (secondRarest < 0)
        secondRarest = int(m_text.size()) - 1;
    // Ordering the offsets makes the second anchor the farther one, which the vector loops rely on
    // to keep their loads inside the range.
    m_firstOffset = qMin(rarest, secondRarest);
    m_secondOffset = qMax(rarest, secondRarest);
    const auto first = static_cast<unsigned char>(m_text.at(m_firstOffset));
    const auto second = static_cast<unsigned char>(m_text.at(m_secondOffset));
    m_first[0] = first;
    m_first[1] = m_caseInsensitive ? otherAsciiCase(first) : first;
    m_second[0] = second;
    m_second[1] = m_caseInsensitive ? otherAsciiCase(second) : second;
    // The case bit, for an anchor that is a letter with another case.
    m_fold[0] = m_first[0] != m_first[1] ? 0x20 : 0;
    m_fold[1] = m_second[0] != m_second[1] ? 0x20 : 0;
}

// `at` must have at least size() readable bytes. Only the data side is lowered, because m_text was
// lowered in the constructor.
bool FifNeedle::matchesAt(const char *at) const
{
    if (!m_caseInsensitive) {
        // Short needles are compared inline: a call to memcmp costs more than their bytes.
        if (m_text.size() <= 16) {
            for (qsizetype i = 0; i < m_text.size(); ++i) {
                if (at[i] != m_text.at(i))
                    return false;
            }
            return true;
        }
        return std::memcmp(at, m_text.constData(), size_t(m_text.size())) == 0;
    }
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        if (asciiLower(static_cast<unsigned char>(at[i]))
            != static_cast<unsigned char>(m_text.at(i)))
            return false;
    }
    return true;
}

#if defined(TARN_FIF_AVX2)
namespace {

/*
 * Sixty-four candidate starts at a time, then thirty-two; returns where the vector loop
 * stopped in @p at. Each anchor byte is compared once per lane: without case exactly, with
 * case after setting the ASCII case bit, which makes a letter equal to its other case (the
 * other bytes that the bit maps onto the anchor only cost a verification). One test per
 * 64 bytes decides whether any lane needs a look.
 */
// The lanes of 32 candidate starts at @p from whose two anchor bytes are the wanted ones.
template<bool foldCase>
__attribute__((target("avx2"), always_inline)) inline __m256i candidatesAvx2(const char *from,
    int firstOffset, int secondOffset, __m256i firstWanted, __m256i secondWanted, __m256i firstBit,
    __m256i secondBit)
{
    // The load covers from+offset to from+offset+31. Because offset is at most length-1, the
    // callers' bounds on `last` keep it before `end`.
    __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(from + firstOffset));
    __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(from + secondOffset));
    if (foldCase) {
        a = _mm256_or_si256(a, firstBit);
        b = _mm256_or_si256(b, secondBit);
    }
    return _mm256_and_si256(_mm256_cmpeq_epi8(a, firstWanted), _mm256_cmpeq_epi8(b, secondWanted));
}

template<bool foldCase>
__attribute__((target("avx2"))) const char *findAvx2(const FifNeedle &needle, const char *&at,
    const char *last, int firstOffset, int secondOffset, unsigned char first, unsigned char second,
    unsigned char firstFold, unsigned char secondFold)
{
    const __m256i firstWanted = _mm256_set1_epi8(char(first));
    const __m256i secondWanted = _mm256_set1_epi8(char(second));
    const __m256i firstBit = _mm256_set1_epi8(char(firstFold));
    const __m256i secondBit = _mm256_set1_epi8(char(secondFold));
#define TARN_FIF_CANDIDATES(from)                                                                  \
    candidatesAvx2<foldCase>(                                                                      \
        from, firstOffset, secondOffset, firstWanted, secondWanted, firstBit, secondBit)
    // ctz yields the lowest set bit, which is the earliest start, so the first match returned is
    // the leftmost. `mask &= mask - 1` clears that bit.
    const auto verify = [&](const char *from, quint64 mask) -> const char * {
        while (mask) {
            const char *candidate = from + __builtin_ctzll(mask);
            if (needle.matchesAt(candidate))
                return candidate;
            mask &= mask - 1;
        }
        return nullptr;
    };
    // Sixty-four starts need at+63 to be no later than `last`.
    while (last - at >= 63) {
        const __m256i low = TARN_FIF_CANDIDATES(at);
        const __m256i high = TARN_FIF_CANDIDATES(at + 32);
        const __m256i any = _mm256_or_si256(low, high);
        if (!_mm256_testz_si256(any, any)) {
            // Casting to unsigned before widening keeps a set bit 31 of the low mask from
            // sign-extending into the high half.
            const quint64 mask = quint64(unsigned(_mm256_movemask_epi8(low)))
                | quint64(unsigned(_mm256_movemask_epi8(high))) << 32;
            if (const char *found = verify(at, mask))
                return found;
        }
        at += 64;
    }
    // One 32-start pass covers the gap. Fewer than 32 starts are left for the SSE2 and scalar
    // loops.
    if (last - at >= 31) {
        if (const char *found = verify(at, unsigned(_mm256_movemask_epi8(TARN_FIF_CANDIDATES(at)))))
            return found;
        at += 32;
    }
#undef TARN_FIF_CANDIDATES
    return nullptr;
}

} // namespace
#endif

const char *FifNeedle::find(const char *begin, const char *end) const
{
    const qsizetype length = m_text.size();
    if (length == 0 || end - begin < length)
        return nullptr;
    // The last position at which an occurrence can start.
    const char *last = end - length;
    const char *at = begin;
    // A one-byte exact needle is just a byte search.
    if (length == 1 && !m_caseInsensitive)
        return static_cast<const char *>(std::memchr(begin, m_text.at(0), size_t(end - begin)));
#if defined(TARN_FIF_AVX2)
    if (haveAvx2) {
        const char *found = m_caseInsensitive
            ? findAvx2<true>(*this, at, last, m_firstOffset, m_secondOffset, m_first[0] | m_fold[0],
                m_second[0] | m_fold[1], m_fold[0], m_fold[1])
            : findAvx2<false>(
                *this, at, last, m_firstOffset, m_secondOffset, m_first[0], m_second[0], 0, 0);
        // When AVX2 finds nothing, `at` has already moved past every start it checked, so the SSE2
        // and scalar loops resume from there rather than from `begin`.
        if (found)
            return found;
    }
#endif
#if defined(__SSE2__)
    const __m128i first0 = _mm_set1_epi8(char(m_first[0]));
    const __m128i first1 = _mm_set1_epi8(char(m_first[1]));
    const __m128i second0 = _mm_set1_epi8(char(m_second[0]));
    const __m128i second1 = _mm_set1_epi8(char(m_second[1]));
    // Sixteen candidate starts at a time; both anchor loads stay inside [begin, end).
    while (last - at >= 15) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + m_firstOffset));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + m_secondOffset));
        // Here case is handled by comparing against both stored cases rather than by folding.
        const __m128i hitsA = _mm_or_si128(_mm_cmpeq_epi8(a, first0), _mm_cmpeq_epi8(a, first1));
        const __m128i hitsB = _mm_or_si128(_mm_cmpeq_epi8(b, second0), _mm_cmpeq_epi8(b, second1));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(hitsA, hitsB)));
        while (mask) {
            const char *candidate = at + __builtin_ctz(mask);
            if (matchesAt(candidate))
                return candidate;
            mask &= mask - 1;
        }
        at += 16;
    }
#endif
    // This loop covers the final fewer-than-16 starts, or every start when no vector path applies.
    for (; at <= last; ++at) {
        const auto a = static_cast<unsigned char>(at[m_firstOffset]);
        const auto b = static_cast<unsigned char>(at[m_secondOffset]);
        if ((a == m_first[0] || a == m_first[1]) && (b == m_second[0] || b == m_second[1])
            && matchesAt(at))
            return at;
    }
    return nullptr;
}

} // namespace Tarn
} // namespace Gui
