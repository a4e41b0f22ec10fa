/*
 * Decides how raw file bytes become the search's text: it detects a byte-order mark, validates and
 * measures UTF-8 strictly, decodes each line as UTF-8 or Latin-1, judges from a file's start
 * whether it is text, and cuts the part of a long line that a hit keeps. The sniff decodes with
 * the same decodeLine() rule as the search, and hitSpan() measures with scanUtf8(), so UTF-16
 * positions agree with the decoded text. latin1ToUtf8() gives the matcher UTF-8 bytes for a line
 * read as Latin-1.
 */
#include "FifText_p.h"

#include "FifBytes_p.h"

#include <QtCore/QStringDecoder>

#include <cstring>

namespace Gui {
namespace Tarn {

FifText::Bom FifText::detectBom(const char *data, qint64 size)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    if (size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return { Encoding::Utf8, 3 };
    if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
        return { Encoding::Utf16LE, 2 };
    if (size >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
        return { Encoding::Utf16BE, 2 };
    return {};
}

FifText::Utf8Scan FifText::scanUtf8(const char *data, qint64 size)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    Utf8Scan result;
    qint64 i = 0;
    while (i < size) {
        // Runs of ASCII are the common case: skip them eight bytes at a time.
        while (i + 8 <= size) {
            // memcpy avoids an unaligned read; any byte with its high bit set leaves the masked
            // word non-zero and falls back to the byte-by-byte path.
            quint64 word;
            std::memcpy(&word, bytes + i, 8);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
            result.utf16Units += 8;
        }
        if (i >= size)
            break;
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            ++result.utf16Units;
            continue;
        }
        int length;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // Leads C0 and C1 could only start overlong forms, and F5 to FF or a lone continuation
        // byte start no sequence, so they all reach the invalid branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // overlong
            else if (lead == 0xED)
                high = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90; // overlong
            else if (lead == 0xF4)
                high = 0x8F; // above U+10FFFF
        } else {
            result.valid = false;
            return result;
        }
        // Only the second byte has a narrowed range: E0 80 80 fails because 80 is below A0, ED A0
        // 80 because A0 is above 9F.
        if (i + length > size || bytes[i + 1] < low || bytes[i + 1] > high) {
            result.valid = false;
            return result;
        }
        for (int k = 2; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) {
                result.valid = false;
                return result;
            }
        }
        i += length;
        result.utf16Units += length == 4 ? 2 : 1;
    }
    return result;
}

qint64 FifText::lineLength(const char *data, qint64 size)
{
    // Pure ASCII needs no validation, one byte per unit; an invalid line is read as Latin-1, also
    // one unit per byte, so size is its length too.
    if (!FifBytes::hasNonAscii(data, size))
        return size;
    const Utf8Scan scan = scanUtf8(data, size);
    return scan.valid ? scan.utf16Units : size;
}

QString FifText::decodeLine(const char *data, qint64 size, bool validUtf8)
{
    if (!validUtf8)
        return QString::fromLatin1(data, size);
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
        // QString::fromUtf8() drops a leading byte-order mark, but here it is a character of the
        // line.
        QStringDecoder decoder(QStringConverter::Utf8,
            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        return decoder.decode(QByteArrayView(data, size));
    }
    return QString::fromUtf8(data, size);
}

int FifText::incompleteUtf8Tail(const char *data, qint64 size)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    // At most 3 bytes back, the longest unfinished 4-byte sequence. A range ending F0 9F 98 passes
    // two continuation bytes, then F0 needs 4 > 3, giving 3; one ending C3 A9 finds C3 needing 2
    // at back 2, giving 0.
    for (int back = 1; back <= 3 && back <= size; ++back) {
        const unsigned char c = bytes[size - back];
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte: look further back for its lead
        const int needed = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return needed > back ? back : 0;
    }
    return 0;
}

QString FifText::sniffText(const char *data, qint64 size, bool wholeFile, Bom bom)
{
    const qint64 begin = bom.size;
    qint64 end = qMin<qint64>(size, begin + sniffBytes);
    // A cut is possible when bytes lie beyond the window or the buffer is only the file's first
    // part.
    const bool cut = end < size || !wholeFile;
    QString text;
    if (bom.encoding != Encoding::Utf8) {
        // Rounds down to whole UTF-16 units: a 3001-byte file with a 2-byte mark has 2999 bytes
        // left and decodes 2998.
        end = begin + ((end - begin) & ~qint64(1));
        QStringDecoder decoder(bom.encoding == Encoding::Utf16LE ? QStringConverter::Utf16LE
                                                                 : QStringConverter::Utf16BE,
            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        text = decoder.decode(QByteArrayView(data + begin, end - begin));
        return text.left(sniffCharacters);
    }
    qint64 at = begin;
    while (at < end && text.size() < sniffCharacters) {
        const char *newline =
            static_cast<const char *>(std::memchr(data + at, '\n', size_t(end - at)));
        qint64 lineEnd = newline ? newline - data + 1 : end;
        // Only a last line ending at the window's edge rather than at a newline can stop
        // mid-character; dropping that tail keeps it from failing validation and being read as
        // Latin-1.
        if (!newline && cut)
            lineEnd -= incompleteUtf8Tail(data + at, lineEnd - at);
        const qint64 length = lineEnd - at;
        text += decodeLine(data + at, length, scanUtf8(data + at, length).valid);
        if (!newline)
            break;
        at = lineEnd;
    }
    return text.left(sniffCharacters);
}

namespace {

// Unicode's control characters (category Cc) that are not white space.
bool isNonSpaceControl(char16_t c)
{
    // Below 0x20, only 09 to 0D (tab to carriage return) are white space.
    if (c < 0x20)
        return c < 0x09 || c > 0x0D;
    if (c < 0x7F)
        return false;
    if (c <= 0x9F)
        return c != 0x85; // NEXT LINE is white space
    return false; // Cc ends at U+009F
}

} // namespace

bool FifText::looksLikeText(const QString &text)
{
    if (text.isEmpty())
        return false;
    int controls = 0;
    for (const QChar c : text)
        controls += isNonSpaceControl(c.unicode());
    return float(controls) / float(text.size()) < 0.5f;
}

bool FifText::startLooksLikeText(const char *data, qint64 size, bool wholeFile, Bom bom)
{
    const qint64 available = size - bom.size;
    const qint64 ascii = qMin<qint64>(available, sniffCharacters);
    // ASCII decodes to itself whatever the line rule decides: judge the bytes directly.
    if (bom.encoding == Encoding::Utf8 && (ascii == sniffCharacters || wholeFile)) {
        const FifBytes::ControlCensus census = FifBytes::controlCensus(data + bom.size, ascii);
        if (!census.hasNonAscii) {
            if (ascii == 0)
                return false;
            return float(census.controls) / float(ascii) < 0.5f;
        }
    }
    return looksLikeText(sniffText(data, size, wholeFile, bom));
}

FifText::Span FifText::hitSpan(const char *line, qint64 size, bool validUtf8, qint64 matchIndex)
{
    // No line of at most this many bytes has more UTF-16 units.
    if (size <= maxHitTextLength)
        return { 0, size };
    if (!validUtf8) {
        // Latin-1 is one byte per unit, so the window starts a quarter window (1024) before the
        // match and is clamped to fit: size 10000 with the match at 9800 clamps 8776 to 5904.
        const qint64 start =
            qBound<qint64>(0, matchIndex - maxHitTextLength / 4, size - maxHitTextLength);
        return { start, maxHitTextLength };
    }
    const qint64 units = FifBytes::hasNonAscii(line, size) ? scanUtf8(line, size).utf16Units : size;
    if (units <= maxHitTextLength)
        return { 0, size };
    const qint64 first =
        qBound<qint64>(0, matchIndex - maxHitTextLength / 4, units - maxHitTextLength);
    const qint64 last = first + maxHitTextLength;
    const auto *bytes = reinterpret_cast<const unsigned char *>(line);
    auto width = [](unsigned char lead) {
        return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    };
    qint64 unit = 0;
    qint64 at = 0;
    // A character that straddles the window's start (a surrogate pair) is left out.
    while (unit < first) {
        const int length = width(bytes[at]);
        unit += length == 4 ? 2 : 1;
        at += length;
    }
    const qint64 begin = at;
    // So is one that straddles its end.
    while (at < size) {
        const int length = width(bytes[at]);
        const int charUnits = length == 4 ? 2 : 1;
        if (unit + charUnits > last)
            break;
        unit += charUnits;
        at += length;
    }
    return { begin, at - begin };
}

QString FifText::hitText(const char *line, qint64 size, bool validUtf8, qint64 matchIndex)
{
    const Span span = hitSpan(line, size, validUtf8, matchIndex);
    return decodeLine(line + span.begin, span.size, validUtf8);
}

QByteArray FifText::latin1ToUtf8(const char *data, qint64 size)
{
    QByteArray utf8;
    // Each byte becomes at most two, so reserving twice the size avoids regrowth.
    utf8.reserve(size * 2);
    for (qint64 i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (c < 0x80) {
            utf8.append(char(c));
        } else {
            // Bytes 80 to FF are U+0080 to U+00FF, written as C2 or C3 then the low six bits: E9
            // becomes C3 A9.
            utf8.append(char(0xC0 | (c >> 6)));
            utf8.append(char(0x80 | (c & 0x3F)));
        }
    }
    return utf8;
}

} // namespace Tarn
} // namespace Gui
