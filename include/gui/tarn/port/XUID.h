#ifndef GUI_TARN_PORT_XUID_H
#define GUI_TARN_PORT_XUID_H

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/qglobal.h>

namespace Port {

/**
 * A 128-bit identifier of a component interface or class, held as two 64-bit words.
 * Identifiers compare by value.
 *
 * @code
 * static const Port::XUID id(0x59b873c4df7947aeULL, 0x9f5d561a20447d51ULL);
 * @endcode
 */
struct XUID
{
    constexpr XUID() = default;
    constexpr XUID(quint64 firstWord, quint64 secondWord)
        : first(firstWord)
        , second(secondWord)
    {
    }

    constexpr bool isNull() const { return first == 0 && second == 0; }

    /** "xxxxxxxxxxxxxxxx-xxxxxxxxxxxxxxxx" in lower-case hexadecimal. */
    QString toString() const
    {
        return QStringLiteral("%1-%2")
            .arg(first, 16, 16, QLatin1Char('0'))
            .arg(second, 16, 16, QLatin1Char('0'));
    }

    quint64 first = 0;
    quint64 second = 0;
};

constexpr bool operator==(const XUID &a, const XUID &b)
{
    return a.first == b.first && a.second == b.second;
}

constexpr bool operator!=(const XUID &a, const XUID &b)
{
    return !(a == b);
}

constexpr bool operator<(const XUID &a, const XUID &b)
{
    return a.first < b.first || (a.first == b.first && a.second < b.second);
}

inline size_t qHash(const XUID &id, size_t seed = 0) noexcept
{
    return qHashMulti(seed, id.first, id.second);
}

} // namespace Port

#endif
