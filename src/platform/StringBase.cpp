/*
 * Implements the byte-string form of StringBase over a std::string, with appending and comparison
 * in four modes. Compare turns its mode into two switches, case folding and natural digit
 * ordering, and passes them to compareText. compareText walks both strings once and returns -1, 0
 * or 1. Case folding changes ASCII letters only, and with natural ordering each run of digits is
 * compared by its numeric value instead of character by character.
 */
#include <gui/tarn/port/StringBase.h>

#include <cstring>

namespace Port {

namespace {

int lowerAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int sign(long long value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int compareCharacters(char a, char b, bool ignoreCase)
{
    const int left =
        ignoreCase ? lowerAscii(static_cast<unsigned char>(a)) : static_cast<unsigned char>(a);
    const int right =
        ignoreCase ? lowerAscii(static_cast<unsigned char>(b)) : static_cast<unsigned char>(b);
    return sign(left - right);
}

int compareText(const std::string &a, const std::string &b, bool ignoreCase, bool natural)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (natural && isDigit(a[i]) && isDigit(b[j])) {
            // Compare the digit runs by value: skip leading zeros, then the longer run is larger.
            std::size_t endA = i;
            std::size_t endB = j;
            while (endA < a.size() && isDigit(a[endA]))
                ++endA;
            while (endB < b.size() && isDigit(b[endB]))
                ++endB;
            std::size_t startA = i;
            std::size_t startB = j;
            // Leading zeros are skipped, but the last digit of a run is always kept, so "000"
            // compares as "0". Runs with equal values compare equal whatever their zeros: "007"
            // against "7" goes on with the characters after both runs.
            while (startA + 1 < endA && a[startA] == '0')
                ++startA;
            while (startB + 1 < endB && b[startB] == '0')
                ++startB;
            const std::size_t lengthA = endA - startA;
            const std::size_t lengthB = endB - startB;
            if (lengthA != lengthB)
                return lengthA < lengthB ? -1 : 1;
            // The runs have equal length and no leading zeros here, and '0' to '9' are consecutive
            // codes, so byte order is numeric order: "19" against "21" gives a negative result.
            const int digits = std::memcmp(a.data() + startA, b.data() + startB, lengthA);
            if (digits != 0)
                return sign(digits);
            i = endA;
            j = endB;
            continue;
        }
        const int result = compareCharacters(a[i], b[j], ignoreCase);
        if (result != 0)
            return result;
        ++i;
        ++j;
    }
    // Reached when one side runs out first; the side with characters left is greater. For example,
    // "ab" against "abc" leaves 0 and 1 characters and gives -1.
    return sign(static_cast<long long>(a.size() - i) - static_cast<long long>(b.size() - j));
}

} // namespace

// A null pointer gives an empty string rather than reaching the std::string constructor.
StringBase<char>::StringBase(const char *text)
    : m_bytes(text ? text : "")
{
}

// A null pointer gives an empty string whatever the length; otherwise exactly length bytes are
// copied, embedded zero bytes included.
StringBase<char>::StringBase(const char *text, std::size_t length)
    : m_bytes(text ? std::string(text, length) : std::string())
{
}

StringBase<char>::StringBase(std::string text)
    : m_bytes(std::move(text))
{
}

StringBase<char> &StringBase<char>::append(const StringBase &other)
{
    m_bytes += other.m_bytes;
    return *this;
}

int StringBase<char>::Compare(const StringBase &other, CompareType type) const
{
    switch (type) {
    case CompareIgnoreCase:
        return compareText(m_bytes, other.m_bytes, true, false);
    case CompareNatural:
        return compareText(m_bytes, other.m_bytes, false, true);
    case CompareNaturalIgnoreCase:
        return compareText(m_bytes, other.m_bytes, true, true);
    case CompareExact:
        break;
    }
    // CompareExact, and any value the switch does not list, compares raw bytes with no folding and
    // no digit runs.
    return compareText(m_bytes, other.m_bytes, false, false);
}

} // namespace Port
