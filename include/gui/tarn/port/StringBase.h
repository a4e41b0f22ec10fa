#ifndef GUI_TARN_PORT_STRINGBASE_H
#define GUI_TARN_PORT_STRINGBASE_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <cstddef>
#include <string>

namespace Port {

template<typename CharT>
class StringBase;

/**
 * The owning 8-bit string with value semantics that the component and platform
 * interfaces exchange. Its bytes are UTF-8.
 */
template<>
class GUI_TARN_EXPORT StringBase<char>
{
public:
    enum CompareType {
        CompareExact = 0, ///< byte-wise
        CompareIgnoreCase = 1, ///< ASCII letters compared without regard to case
        CompareNatural = 2, ///< runs of digits compared by their numeric value
        CompareNaturalIgnoreCase = 3,
    };

    StringBase() = default;
    StringBase(const char *text); // NOLINT: implicit, like std::string
    StringBase(const char *text, std::size_t length);
    explicit StringBase(std::string text);

    const char *c_str() const { return m_bytes.c_str(); }
    const char *data() const { return m_bytes.data(); }
    std::size_t GetLength() const { return m_bytes.size(); }
    std::size_t length() const { return m_bytes.size(); }
    bool IsEmpty() const { return m_bytes.empty(); }
    const std::string &toStdString() const { return m_bytes; }

    StringBase &append(const StringBase &other);
    StringBase &operator+=(const StringBase &other) { return append(other); }

    /**
     * Negative, zero or positive as this string sorts before, with or after
     * @p other. An unknown @p type compares exactly.
     */
    int Compare(const StringBase &other, CompareType type = CompareExact) const;

    friend bool operator==(const StringBase &a, const StringBase &b)
    {
        return a.m_bytes == b.m_bytes;
    }
    friend bool operator!=(const StringBase &a, const StringBase &b)
    {
        return a.m_bytes != b.m_bytes;
    }
    friend bool operator<(const StringBase &a, const StringBase &b)
    {
        return a.m_bytes < b.m_bytes;
    }

private:
    std::string m_bytes;
};

} // namespace Port

#endif
