#include "FifFileScanner_p.h"

#include "FifBytes_p.h"
#include "FifMatcher_p.h"

#include <QtCore/QStringDecoder>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace Gui {
namespace Tarn {

namespace {

constexpr qint64 defaultBlockBytes = 64 * 1024;
constexpr qint64 defaultMaxLineBytes = 16 * 1024 * 1024;
constexpr int candidatesBetweenStopChecks = 64;

} // namespace

class FifFileScannerImp
{
public:
    explicit FifFileScannerImp(const FifMatcher &matcher)
        : matcher(matcher)
    {
    }

    // Counters at the buffer offset `accounted`, which is always the start of a line.
    struct Counters
    {
        qint64 line = 1;
        qint64 position = 0;
        qint64 rawPosition = 0;
    };

    const FifMatcher &matcher;
    qint64 blockBytes = defaultBlockBytes;
    qint64 maxLineBytes = defaultMaxLineBytes;

    // The open file and what has been read of it; moves to another scanner as a whole.
    std::unique_ptr<char[]> buffer;
    qint64 capacity = 0;
    int fd = -1;
    qint64 sizeHint = 0;
    qint64 totalRead = 0;
    qint64 size = 0; // valid bytes in the buffer
    qint64 start = 0; // first byte not yet scanned
    bool atEnd = false;
    FifText::Bom bom;

    // The state of one scan.
    Counters counters;
    qint64 accounted = 0;
    int candidatesSinceStopCheck = 0;
    bool hadHit = false;
    const FifFileScanner::HitSink *onHit = nullptr;
    const FifFileScanner::StopCheck *shouldStop = nullptr;
    bool stopped = false;

    void swapFile(FifFileScannerImp &other)
    {
        std::swap(buffer, other.buffer);
        std::swap(capacity, other.capacity);
        std::swap(fd, other.fd);
        std::swap(sizeHint, other.sizeHint);
        std::swap(totalRead, other.totalRead);
        std::swap(size, other.size);
        std::swap(start, other.start);
        std::swap(atEnd, other.atEnd);
        std::swap(bom, other.bom);
    }

    void reserve(qint64 bytes)
    {
        if (bytes <= capacity)
            return;
        auto larger = std::make_unique<char[]>(size_t(bytes));
        if (size > 0)
            std::memcpy(larger.get(), buffer.get(), size_t(size));
        buffer = std::move(larger);
        capacity = bytes;
    }

    // Reads until the buffer is full or the file has ended.
    void fill()
    {
        while (!atEnd && size < capacity) {
            if (sizeHint > 0 && totalRead >= sizeHint) {
                atEnd = true; // as large as fstat() said: spare the read that would return 0
                break;
            }
            const ssize_t got = ::read(fd, buffer.get() + size, size_t(capacity - size));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                atEnd = true; // end of file, or a read error: keep what was read
                break;
            }
            size += got;
            totalRead += got;
        }
    }

    bool stopRequested()
    {
        candidatesSinceStopCheck = 0;
        if (!stopped && shouldStop && *shouldStop && (*shouldStop)())
            stopped = true;
        return stopped;
    }

    void report(qint64 index, const QString &line)
    {
        hadHit = true;
        FifScanHit hit;
        hit.line = counters.line;
        hit.position = counters.position + index;
        hit.rawPosition = counters.rawPosition + index;
        hit.text = FifText::hitText(line, index);
        (*onHit)(std::move(hit));
    }

    // Brings the counters from `accounted` forward to `to`, a line start.
    void account(qint64 to)
    {
        const char *data = buffer.get() + accounted;
        const qint64 length = to - accounted;
        if (length <= 0)
            return;
        const FifBytes::Census census = FifBytes::census(data, length);
        counters.line += census.lineFeeds;
        qint64 units = length;
        if (census.hasNonAscii) {
            // Each line decodes on its own, as UTF-8 or as Latin-1.
            units = 0;
            const char *end = data + length;
            for (const char *line = data; line < end;) {
                const char *newline =
                    static_cast<const char *>(std::memchr(line, '\n', size_t(end - line)));
                const char *next = newline ? newline + 1 : end;
                units += FifText::lineLength(line, next - line);
                line = next;
            }
        }
        counters.rawPosition += units;
        counters.position +=
            units - (census.hasCarriageReturn ? FifBytes::countCrLf(data, length) : 0);
        accounted = to;
    }

    // Confirms the line [lineStart, textEnd) of the buffer and reports its first match.
    void matchLine(qint64 lineStart, qint64 textEnd)
    {
        const char *text = buffer.get() + lineStart;
        const qint64 length = textEnd - lineStart;
        const bool ascii = !FifBytes::hasNonAscii(text, length);
        if (matcher.isNeedleExact()) {
            const std::optional<qsizetype> byteIndex = matcher.exactMatchIn(text, length);
            if (byteIndex && *byteIndex < 0)
                return;
            if (byteIndex) {
                account(lineStart);
                if (ascii) {
                    report(*byteIndex, QString::fromLatin1(text, length));
                    return;
                }
                const bool valid = FifText::scanUtf8(text, length).valid;
                const qint64 index =
                    valid ? FifText::scanUtf8(text, *byteIndex).utf16Units : *byteIndex;
                report(index, FifText::decodeLine(text, length, valid));
                return;
            }
        }
        const QString line = ascii
            ? QString::fromLatin1(text, length)
            : FifText::decodeLine(text, length, FifText::scanUtf8(text, length).valid);
        const qsizetype index = matcher.indexIn(line);
        if (index < 0)
            return;
        account(lineStart);
        report(index, line);
    }

    // Scans the complete lines in [from, to); false once a stop was requested.
    bool scanRegion(qint64 from, qint64 to)
    {
        const FifNeedle *needle = matcher.needle();
        const char *data = buffer.get();
        qint64 at = from;
        while (at < to) {
            qint64 lineStart = at;
            qint64 candidate = at;
            if (needle) {
                const char *found = needle->find(data + at, data + to);
                if (!found)
                    break;
                candidate = found - data;
                if (const char *newline = FifBytes::findLast(data + at, candidate - at, '\n'))
                    lineStart = newline - data + 1;
            }
            const char *newline = static_cast<const char *>(
                std::memchr(data + candidate, '\n', size_t(to - candidate)));
            const qint64 lineEnd = newline ? newline - data : to;
            qint64 textEnd = lineEnd;
            // Only a CR right before the LF belongs to the terminator; a CR at the end of the file
            // is text.
            if (newline && textEnd > lineStart && data[textEnd - 1] == '\r')
                --textEnd;
            matchLine(lineStart, textEnd);
            at = newline ? lineEnd + 1 : to;
            if (++candidatesSinceStopCheck >= candidatesBetweenStopChecks && stopRequested())
                return false;
        }
        return true;
    }

    /*
     * The buffer holds nothing but the first maxLineBytes of a line. Matches that part,
     * then reads on to the line's end, measuring it as the line rule decodes it, and
     * leaves the buffer at the start of the next line. False when the file or the run
     * ended first.
     */
    bool passOverlongLine()
    {
        const char *data = buffer.get();
        const qint64 matchable = size - FifText::incompleteUtf8Tail(data, size);
        const FifNeedle *needle = matcher.needle();
        if (!needle || needle->find(data, data + matchable))
            matchLine(0, matchable);

        bool valid = true;
        qint64 units = 0;
        qint64 bytes = 0;
        bool endsWithCr = false;
        for (;;) {
            data = buffer.get();
            const char *newline = static_cast<const char *>(std::memchr(data, '\n', size_t(size)));
            qint64 measured = newline ? newline - data : size;
            // A character cut by the block end is measured with the next block.
            const int held = newline || atEnd ? 0 : FifText::incompleteUtf8Tail(data, measured);
            measured -= held;
            if (valid) {
                const FifText::Utf8Scan scan = FifText::scanUtf8(data, measured);
                valid = scan.valid;
                units += scan.utf16Units;
            }
            bytes += measured;
            if (measured > 0)
                endsWithCr = data[measured - 1] == '\r';
            if (newline) {
                const qint64 lineUnits = valid ? units : bytes;
                counters.line += 1;
                counters.rawPosition += lineUnits + 1;
                counters.position += lineUnits + 1 - (endsWithCr ? 1 : 0);
                const qint64 next = measured + 1;
                std::memmove(buffer.get(), data + next, size_t(size - next));
                size -= next;
                start = 0;
                accounted = 0;
                return true;
            }
            if (atEnd || stopRequested())
                return false;
            std::memmove(buffer.get(), data + measured, size_t(held));
            size = held;
            fill();
        }
    }

    void scanUtf8()
    {
        for (;;) {
            qint64 regionEnd = size;
            if (!atEnd) {
                const char *lastNewline =
                    FifBytes::findLast(buffer.get() + start, size - start, '\n');
                regionEnd = lastNewline ? lastNewline - buffer.get() + 1 : start;
            }
            if (!scanRegion(start, regionEnd) || atEnd || stopRequested())
                return;
            // Keep the partial last line; everything before it is done with.
            account(regionEnd);
            std::memmove(buffer.get(), buffer.get() + regionEnd, size_t(size - regionEnd));
            size -= regionEnd;
            start = 0;
            accounted = 0;
            while (size == capacity) {
                if (capacity < maxLineBytes) {
                    reserve(qMin(capacity * 2, maxLineBytes));
                } else if (!passOverlongLine()) {
                    return;
                }
            }
            fill();
        }
    }

    void scanUtf16()
    {
        QStringDecoder decoder(bom.encoding == FifText::Encoding::Utf16LE
                ? QStringConverter::Utf16LE
                : QStringConverter::Utf16BE,
            QStringConverter::Flag::ConvertInitialBom);
        const qint64 maxLineUnits = maxLineBytes / 2;
        QString pending;
        qint64 overlongUnits = -1; // units of a long line passed over so far; -1 when not in one
        for (;;) {
            pending += decoder.decode(QByteArrayView(buffer.get() + start, size - start));
            size = 0;
            start = 0;
            qsizetype lineStart = 0;
            for (;;) {
                const qsizetype newline = pending.indexOf(QLatin1Char('\n'), lineStart);
                if (newline < 0)
                    break;
                qsizetype textEnd = newline;
                if (textEnd > lineStart && pending.at(textEnd - 1) == QLatin1Char('\r'))
                    --textEnd;
                const qint64 lineUnits = newline - lineStart;
                if (overlongUnits < 0) {
                    const QString line = pending.mid(lineStart, textEnd - lineStart);
                    const qsizetype index = matcher.indexIn(line);
                    if (index >= 0)
                        report(index, line);
                }
                const qint64 length = (overlongUnits < 0 ? 0 : overlongUnits) + lineUnits;
                counters.line += 1;
                counters.rawPosition += length + 1;
                counters.position += length + 1 - (textEnd < newline ? 1 : 0);
                overlongUnits = -1;
                lineStart = newline + 1;
                if (++candidatesSinceStopCheck >= candidatesBetweenStopChecks && stopRequested())
                    return;
            }
            pending.remove(0, lineStart);
            if (overlongUnits < 0 && pending.size() >= maxLineUnits) {
                const QString line = pending.left(maxLineUnits);
                const qsizetype index = matcher.indexIn(line);
                if (index >= 0)
                    report(index, line);
                overlongUnits = 0;
            }
            if (overlongUnits >= 0) {
                // Keep only a last CR, which may turn out to be half of the terminator.
                const qsizetype keep = pending.endsWith(QLatin1Char('\r')) ? 1 : 0;
                overlongUnits += pending.size() - keep;
                pending.remove(0, pending.size() - keep);
            }
            if (atEnd)
                break;
            if (stopRequested())
                return;
            fill();
        }
        if (!pending.isEmpty() && overlongUnits < 0) {
            const qsizetype index = matcher.indexIn(pending);
            if (index >= 0)
                report(index, pending);
        }
    }
};

FifFileScanner::FifFileScanner(const FifMatcher &matcher)
    : d(std::make_unique<FifFileScannerImp>(matcher))
{
}

FifFileScanner::~FifFileScanner()
{
    end();
}

void FifFileScanner::setLimits(qint64 blockBytes, qint64 maxLineBytes)
{
    // The sniff needs its bytes in the first block.
    d->blockBytes = qMax<qint64>(blockBytes, FifText::sniffBytes + 4);
    d->maxLineBytes = qMax(maxLineBytes, d->blockBytes);
}

void FifFileScanner::begin(int fd, qint64 sizeHint)
{
    end();
    d->fd = fd;
    d->sizeHint = sizeHint;
    d->totalRead = 0;
    d->size = 0;
    d->atEnd = false;
    if (d->capacity != d->blockBytes) {
        // A long line of the last file may have grown the buffer: give the memory back.
        d->buffer.reset();
        d->capacity = 0;
        d->reserve(d->blockBytes);
    }
    d->fill();
    d->bom = FifText::detectBom(d->buffer.get(), d->size);
    d->start = d->bom.size;
}

void FifFileScanner::takeFile(FifFileScanner &other)
{
    end();
    d->swapFile(*other.d);
}

bool FifFileScanner::isBegun() const
{
    return d->fd >= 0;
}

bool FifFileScanner::looksLikeText() const
{
    return isBegun() && FifText::startLooksLikeText(d->buffer.get(), d->size, d->atEnd, d->bom);
}

bool FifFileScanner::scan(const HitSink &onHit, const StopCheck &shouldStop)
{
    if (!isBegun())
        return false;
    d->stopped = false;
    d->hadHit = false;
    d->counters = {};
    d->candidatesSinceStopCheck = 0;
    d->accounted = d->start;
    d->onHit = &onHit;
    d->shouldStop = &shouldStop;
    if (d->bom.encoding == FifText::Encoding::Utf8)
        d->scanUtf8();
    else
        d->scanUtf16();
    d->onHit = nullptr;
    d->shouldStop = nullptr;
    return d->hadHit;
}

void FifFileScanner::end()
{
    if (d->fd >= 0)
        ::close(d->fd);
    d->fd = -1;
}

} // namespace Tarn
} // namespace Gui
