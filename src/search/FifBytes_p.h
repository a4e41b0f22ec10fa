#ifndef GUI_TARN_FIFBYTES_P_H
#define GUI_TARN_FIFBYTES_P_H

#include <QtCore/QByteArray>

namespace Gui {
namespace Tarn {

/** Byte-range primitives of the search engine, written to run at memory speed. */
namespace FifBytes {

/** How often @p byte occurs in the range. */
qint64 count(const char *data, qint64 size, char byte);
/** Whether any byte of the range is 0x80 or above. */
bool hasNonAscii(const char *data, qint64 size);
/** How many CR LF pairs the range holds. */
qint64 countCrLf(const char *data, qint64 size);
/** The last occurrence of @p byte, or null. */
const char *findLast(const char *data, qint64 size, char byte);

/** What counting lines and characters over a range needs to know, found in one pass. */
struct Census
{
    qint64 lineFeeds = 0;
    bool hasCarriageReturn = false;
    bool hasNonAscii = false;
};
Census census(const char *data, qint64 size);

/** What the text sniff needs of a range of bytes, found in one pass. */
struct ControlCensus
{
    bool hasNonAscii = false;
    /** Control characters other than white space (below 0x20 but TAB to CR, and DEL),
     * counted only when there is no byte of 0x80 or above. */
    qint64 controls = 0;
};
ControlCensus controlCensus(const char *data, qint64 size);

} // namespace FifBytes

/**
 * A fixed run of ASCII bytes searched for with a vector filter on its two rarest
 * bytes, optionally without regard to ASCII case. It finds every occurrence that the
 * byte comparison defines; deciding whether text really matches is the caller's job.
 */
class FifNeedle
{
public:
    FifNeedle() = default;
    FifNeedle(const QByteArray &text, bool caseInsensitive);

    bool isEmpty() const { return m_text.isEmpty(); }
    qsizetype size() const { return m_text.size(); }
    const QByteArray &text() const { return m_text; }
    bool isCaseInsensitive() const { return m_caseInsensitive; }

    /** The first occurrence in [begin, end), or null. */
    const char *find(const char *begin, const char *end) const;
    bool matchesAt(const char *at) const;

private:
    const char *findFrom(const char *at, const char *last) const;

    QByteArray m_text; // lower-cased when case-insensitive
    bool m_caseInsensitive = false;
    int m_firstOffset = 0;
    int m_secondOffset = 0;
    unsigned char m_first[2] = { 0, 0 }; // the byte and its other case
    unsigned char m_second[2] = { 0, 0 };
    unsigned char m_fold[2] = { 0, 0 }; // 0x20 for an anchor whose case is folded
};

} // namespace Tarn
} // namespace Gui

#endif
