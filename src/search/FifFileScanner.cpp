#include "FifFileScanner_p.h"

#include "FifBytes_p.h"
#include "FifMatcher_p.h"

#include <QtCore/QStringDecoder>

#include <cerrno>
#include <cstring>
#include <new>
#include <unistd.h>

namespace Gui {
namespace Tarn {

namespace {

constexpr qint64 defaultBlockBytes = 64 * 1024;
constexpr int candidatesBetweenStopChecks = 64;
// Binary data is matched in a window of this many blocks, however long its lines are.
constexpr qint64 binaryWindowBlocks = 16;

} // namespace

class FifFileScannerImp
{
public:
    explicit FifFileScannerImp(const FifMatcher &matcher)
        : matcher(matcher)
        , session(matcher)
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
    FifMatcher::Session session;
    qint64 blockBytes = defaultBlockBytes;
    bool countsPositions = true;

    // The open file and what has been read of it; moves to another scanner as a whole.
    // The buffer holds UTF-8: the file's bytes, or the text of a UTF-16 file converted.
    std::unique_ptr<char[]> buffer;
    qint64 capacity = 0;
    int fd = -1;
    qint64 sizeHint = 0;
    qint64 totalRead = 0;
    qint64 size = 0; // valid bytes in the buffer
    qint64 start = 0; // first byte not yet scanned
    bool atEnd = false;
    bool text = false;
    int readError = 0;
    int undecidedLines = 0;
    FifText::Bom bom;
    std::unique_ptr<QStringDecoder> utf16;

    // The state of one scan.
    Counters counters;
    qint64 accounted = 0;
    int candidatesSinceStopCheck = 0;
    bool hadHit = false;
    const FifFileScanner::HitSink *onHit = nullptr;
    const FifFileScanner::StopCheck *shouldStop = nullptr;
    bool stopped = false;
    // From `start` on the data is binary; `counters` stay where it began.
    bool binary = false;
    // The buffer has been looked through for a NUL byte up to here.
    qint64 nulCheckedTo = 0;
    // A hit in binary data ended the scan.
    bool finished = false;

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
        std::swap(text, other.text);
        std::swap(readError, other.readError);
        std::swap(bom, other.bom);
        std::swap(utf16, other.utf16);
    }

    void reserve(qint64 bytes)
    {
        if (bytes <= capacity)
            return;
        auto larger = std::unique_ptr<char[]>(new char[size_t(bytes)]);
        if (size > 0)
            std::memcpy(larger.get(), buffer.get(), size_t(size));
        buffer = std::move(larger);
        capacity = bytes;
    }

    // One read() into @p into; the bytes read, 0 at the end of the file or on an error.
    qint64 readSome(char *into, qint64 room)
    {
        if (sizeHint > 0 && totalRead >= sizeHint)
            return 0; // as large as fstat() said: spare the read that would return 0
        for (;;) {
            const ssize_t got = ::read(fd, into, size_t(room));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                readError = errno; // keep what was read, and say why the rest is missing
            if (got <= 0)
                return 0;
            totalRead += got;
            return got;
        }
    }

    // Reads until the buffer holds @p limit bytes (or is full) or the file has ended.
    void fillBytes(qint64 limit = -1)
    {
        const qint64 until = limit < 0 ? capacity : qMin(limit, capacity);
        while (!atEnd && size < until) {
            const qint64 got = readSome(buffer.get() + size, until - size);
            if (got == 0)
                atEnd = true;
            size += got;
        }
    }

    // Converts the UTF-16 bytes to UTF-8 at the end of the buffer.
    void appendUtf16(const char *raw, qint64 rawSize)
    {
        const QByteArray utf8 = QString(utf16->decode(QByteArrayView(raw, rawSize))).toUtf8();
        reserve(size + utf8.size());
        std::memcpy(buffer.get() + size, utf8.constData(), size_t(utf8.size()));
        size += utf8.size();
    }

    qint64 binaryWindow() const { return binaryWindowBlocks * blockBytes; }

    // Reads at least one more piece of the file; grows a full buffer first.
    void fill()
    {
        // A line of text must fit whole, however long; binary data needs no more than its
        // window (scanBuffer() cuts it there).
        if (size == capacity)
            reserve(binary ? qMax(capacity, qMin(capacity * 2, binaryWindow())) : capacity * 2);
        if (bom.encoding == FifText::Encoding::Utf8) {
            fillBytes();
            return;
        }
        std::unique_ptr<char[]> raw(new char[size_t(blockBytes)]);
        const qint64 got = readSome(raw.get(), blockBytes);
        if (got == 0) {
            atEnd = true;
            appendUtf16(nullptr, 0);
            return;
        }
        appendUtf16(raw.get(), got);
    }

    bool stopRequested()
    {
        candidatesSinceStopCheck = 0;
        if (!stopped && shouldStop && *shouldStop && (*shouldStop)())
            stopped = true;
        return stopped;
    }

    // Brings the counters from `accounted` forward to `to`, a line start.
    void account(qint64 to)
    {
        const char *data = buffer.get() + accounted;
        const qint64 length = to - accounted;
        if (length <= 0)
            return;
        if (!countsPositions) {
            counters.line += FifBytes::count(data, length, '\n');
            accounted = to;
            return;
        }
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

    /*
     * Reports the line [lineStart, textEnd) with a match @p matchByte bytes in. Where
     * the match lies in UTF-16 units is worked out only when something needs it: the
     * positions, or the window of a long line. @p unitBytes is the line read as UTF-8 for
     * that (the line itself, or its UTF-8 form when it is Latin-1), or null when every
     * byte is one unit.
     */
    void report(qint64 lineStart, qint64 textEnd, bool validUtf8, qint64 matchByte,
        const char *unitBytes = nullptr)
    {
        hadHit = true;
        FifScanHit hit;
        if (binary) {
            // Binary data has no line to show: the hit names where it begins, and one is
            // all there is to say about the file.
            hit.binary = true;
            hit.line = counters.line;
            if (countsPositions) {
                hit.position = counters.position;
                hit.rawPosition = counters.rawPosition;
            }
            finished = true;
            (*onHit)(hit);
            return;
        }
        account(lineStart);
        const char *line = buffer.get() + lineStart;
        const qint64 length = textEnd - lineStart;
        qint64 matchUnits = matchByte;
        if (unitBytes && (countsPositions || length > FifText::maxHitTextLength))
            matchUnits = FifText::scanUtf8(unitBytes, matchByte).utf16Units;
        hit.line = counters.line;
        if (countsPositions) {
            hit.position = counters.position + matchUnits;
            hit.rawPosition = counters.rawPosition + matchUnits;
        }
        const FifText::Span span = FifText::hitSpan(line, length, validUtf8, matchUnits);
        hit.text = line + span.begin;
        hit.textSize = span.size;
        hit.validUtf8 = validUtf8;
        if (!(*onHit)(hit))
            finished = true;
        if (!countsPositions) {
            // The hit's own line feed is counted now: where hits are dense, the next one
            // then has nothing or little left to count.
            qint64 lineEnd = textEnd;
            if (lineEnd < size && buffer[lineEnd] == '\r')
                ++lineEnd;
            if (lineEnd < size && buffer[lineEnd] == '\n') {
                ++counters.line;
                accounted = lineEnd + 1;
            }
        }
    }

    // Matches the line [lineStart, textEnd) alone and reports its first match.
    void matchLine(qint64 lineStart, qint64 textEnd)
    {
        const char *line = buffer.get() + lineStart;
        const qint64 length = textEnd - lineStart;
        const bool ascii = !FifBytes::hasNonAscii(line, length);
        const bool valid = ascii || FifText::scanUtf8(line, length).valid;
        if (matcher.isNeedleExact()) {
            const qsizetype index = matcher.exactMatchIn(line, length, valid);
            if (index >= 0)
                report(lineStart, textEnd, valid, index, ascii || !valid ? nullptr : line);
            return;
        }
        if (valid) {
            const qsizetype index = session.firstIn(line, length);
            if (index >= 0)
                report(lineStart, textEnd, true, index, ascii ? nullptr : line);
            return;
        }
        // Not UTF-8, so Latin-1: match its UTF-8 form; each of its characters is one unit.
        const QByteArray utf8 = FifText::latin1ToUtf8(line, length);
        const qsizetype index = session.firstIn(utf8.constData(), utf8.size());
        if (index >= 0)
            report(
                lineStart, textEnd, false, FifText::scanUtf8(utf8.constData(), index).utf16Units);
    }

    // The line around the byte @p at of [from, to): its start, end (at its LF) and text end.
    void lineAround(qint64 from, qint64 to, qint64 at, qint64 *lineStart, qint64 *lineEnd,
        qint64 *textEnd) const
    {
        const char *data = buffer.get();
        const char *previous = FifBytes::findLast(data + from, at - from, '\n');
        *lineStart = previous ? previous - data + 1 : from;
        const char *newline =
            static_cast<const char *>(std::memchr(data + at, '\n', size_t(to - at)));
        *lineEnd = newline ? newline - data : to;
        *textEnd = *lineEnd;
        // Only a CR right before the LF belongs to the terminator; a CR at the end of the file
        // is text.
        if (newline && *textEnd > *lineStart && data[*textEnd - 1] == '\r')
            --*textEnd;
    }

    // Lines that hold the needle, each matched alone.
    bool scanCandidates(qint64 from, qint64 to)
    {
        const FifNeedle *needle = matcher.needle();
        const char *data = buffer.get();
        for (qint64 at = from; at < to;) {
            const char *found = needle->find(data + at, data + to);
            if (!found)
                break;
            qint64 lineStart, lineEnd, textEnd;
            lineAround(at, to, found - data, &lineStart, &lineEnd, &textEnd);
            if (found - data < textEnd) {
                matchLine(lineStart, textEnd);
                if (finished)
                    return false;
            }
            at = lineEnd + 1;
            if (++candidatesSinceStopCheck >= candidatesBetweenStopChecks && stopRequested())
                return false;
        }
        return true;
    }

    // Every line matched alone.
    bool scanEachLine(qint64 from, qint64 to)
    {
        for (qint64 at = from; at < to;) {
            qint64 lineStart, lineEnd, textEnd;
            lineAround(at, to, at, &lineStart, &lineEnd, &textEnd);
            matchLine(lineStart, textEnd);
            if (finished)
                return false;
            at = lineEnd + 1;
            if (++candidatesSinceStopCheck >= candidatesBetweenStopChecks && stopRequested())
                return false;
        }
        return true;
    }

    /*
     * The whole run of lines given to the matcher at once. A match within one line makes
     * that line a hit; a match that reaches past its line's end only says that its line
     * may hold one, so that line is matched again alone. Either way the search goes on at
     * the next line. No line is missed: whatever matches within a line also matches
     * within the run, so the run's leftmost match never starts after it.
     */
    bool scanRun(qint64 from, qint64 to, bool ascii)
    {
        const char *data = buffer.get();
        for (qint64 at = from; at < to;) {
            qsizetype matchStart = 0;
            qsizetype matchEnd = 0;
            if (!session.nextInRun(data + at, to - at, 0, &matchStart, &matchEnd))
                break;
            // An empty match after the run's last line ending belongs to the next line.
            if (at + matchStart >= to && data[to - 1] == '\n')
                break;
            matchStart += at;
            matchEnd += at;
            qint64 lineStart, lineEnd, textEnd;
            lineAround(at, to, matchStart, &lineStart, &lineEnd, &textEnd);
            if (matchStart > textEnd || matchEnd > textEnd) {
                matchLine(lineStart, textEnd);
            } else {
                report(lineStart, textEnd, true, matchStart - lineStart,
                    ascii ? nullptr : data + lineStart);
            }
            if (finished)
                return false;
            at = lineEnd + 1;
            if (++candidatesSinceStopCheck >= candidatesBetweenStopChecks && stopRequested())
                return false;
        }
        return true;
    }

    // Scans the complete lines in [from, to); false once a stop was requested.
    bool scanRegion(qint64 from, qint64 to)
    {
        if (matcher.needle())
            return scanCandidates(from, to);
        const FifBytes::Census census = FifBytes::census(buffer.get() + from, to - from);
        if (matcher.canMatchRuns(census.hasCarriageReturn)
            && (!census.hasNonAscii || FifText::scanUtf8(buffer.get() + from, to - from).valid))
            return scanRun(from, to, !census.hasNonAscii);
        return scanEachLine(from, to);
    }

    // The start of the line that holds the first NUL byte of [start, size), or -1. Each byte
    // is looked at once, however many times a long line is carried over.
    qint64 binaryStart()
    {
        const qint64 from = qMax(nulCheckedTo, start);
        const char *data = buffer.get();
        const auto *nul =
            static_cast<const char *>(std::memchr(data + from, 0, size_t(size - from)));
        nulCheckedTo = size;
        if (!nul)
            return -1;
        const char *previous = FifBytes::findLast(data + start, nul - data - start, '\n');
        return previous ? previous - data + 1 : start;
    }

    /*
     * Text is scanned line by line, each line whole. Binary data (from the first line that
     * holds a NUL byte on, or all of a file that does not look like text) is scanned the
     * same way as long as its lines fit into the window; a longer one is matched in pieces
     * of the window that overlap by a quarter of it, each piece as if it were a line.
     * Its first match ends the scan.
     */
    void scanBuffer()
    {
        for (;;) {
            if (!binary) {
                const qint64 binaryFrom = binaryStart();
                if (binaryFrom >= 0) {
                    if (binaryFrom > start && !scanRegion(start, binaryFrom))
                        return;
                    account(binaryFrom);
                    binary = true;
                    start = binaryFrom;
                }
            }
            qint64 regionEnd = size;
            bool cut = false;
            if (!atEnd) {
                const char *lastNewline =
                    FifBytes::findLast(buffer.get() + start, size - start, '\n');
                regionEnd = lastNewline ? lastNewline - buffer.get() + 1 : start;
                if (binary && regionEnd == start && size - start >= binaryWindow()) {
                    cut = true;
                    regionEnd =
                        size - FifText::incompleteUtf8Tail(buffer.get() + start, size - start);
                }
            }
            if (regionEnd > start && !scanRegion(start, regionEnd))
                return;
            if (atEnd || stopRequested())
                return;
            // Keep the partial last line (or the overlap of a cut one, from a character's
            // start); everything before it is done with.
            qint64 keepFrom = regionEnd;
            if (cut) {
                keepFrom = size - (size - start) / 4;
                for (int i = 0; i < 3 && (uchar(buffer[keepFrom]) & 0xC0) == 0x80; ++i)
                    ++keepFrom;
            } else if (!binary) {
                account(regionEnd);
            }
            std::memmove(buffer.get(), buffer.get() + keepFrom, size_t(size - keepFrom));
            size -= keepFrom;
            start = 0;
            accounted = 0;
            nulCheckedTo = qMax<qint64>(0, nulCheckedTo - keepFrom);
            fill();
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

void FifFileScanner::setCountsPositions(bool counts)
{
    d->countsPositions = counts;
}

void FifFileScanner::setBlockBytes(qint64 blockBytes)
{
    // The sniff needs its bytes in the first block.
    d->blockBytes = qMax<qint64>(blockBytes, FifText::sniffBytes + 4);
}

void FifFileScanner::begin(int fd, qint64 sizeHint, qint64 firstBytes)
{
    end();
    d->fd = fd;
    d->sizeHint = sizeHint;
    d->totalRead = 0;
    d->size = 0;
    d->atEnd = false;
    d->readError = 0;
    d->utf16.reset();
    if (d->capacity != d->blockBytes) {
        // A long line of the last file may have grown the buffer: give the memory back.
        d->buffer.reset();
        d->capacity = 0;
        d->reserve(d->blockBytes);
    }
    // The sniff needs its bytes after a byte-order mark, and a character cut at their end.
    d->fillBytes(firstBytes < 0 ? -1 : qMax<qint64>(firstBytes, FifText::sniffBytes + 8));
    d->bom = FifText::detectBom(d->buffer.get(), d->size);
    d->text = FifText::startLooksLikeText(d->buffer.get(), d->size, d->atEnd, d->bom);
    d->start = d->bom.size;
    if (d->bom.encoding != FifText::Encoding::Utf8) {
        d->utf16 = std::make_unique<QStringDecoder>(d->bom.encoding == FifText::Encoding::Utf16LE
                ? QStringConverter::Utf16LE
                : QStringConverter::Utf16BE,
            QStringConverter::Flag::ConvertInitialBom);
        const QByteArray raw(d->buffer.get() + d->bom.size, d->size - d->bom.size);
        d->size = 0;
        d->start = 0;
        d->appendUtf16(raw.constData(), raw.size());
        if (d->atEnd)
            d->appendUtf16(nullptr, 0);
    }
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
    return isBegun() && d->text;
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
    d->binary = !d->text;
    d->nulCheckedTo = d->start;
    d->finished = false;
    d->onHit = &onHit;
    d->shouldStop = &shouldStop;
    try {
        d->scanBuffer();
    } catch (const std::bad_alloc &) {
        // A line too long for the memory there is: keep the hits before it, and say so.
        d->readError = ENOMEM;
        d->buffer.reset();
        d->capacity = 0;
        d->size = 0;
    }
    d->onHit = nullptr;
    d->shouldStop = nullptr;
    d->undecidedLines = d->session.takeUndecidedLines();
    return d->hadHit;
}

int FifFileScanner::undecidedLines() const
{
    return d->undecidedLines;
}

int FifFileScanner::error() const
{
    return d->readError;
}

void FifFileScanner::end()
{
    if (d->fd >= 0)
        ::close(d->fd);
    d->fd = -1;
}

} // namespace Tarn
} // namespace Gui
