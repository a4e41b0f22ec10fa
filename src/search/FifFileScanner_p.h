#ifndef GUI_TARN_FIFFILESCANNER_P_H
#define GUI_TARN_FIFFILESCANNER_P_H

#include "FifText_p.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

namespace Gui {
namespace Tarn {

class FifMatcher;

/**
 * A matching line as the scanner reports it: numbers and the bytes of the line's text that
 * a hit keeps (FifText::hitSpan()), which point into the scanner's buffer and are valid only
 * during the call that reports them.
 */
struct FifScanHit
{
    qint64 line = 0;
    /** -1 unless the scanner counts positions. */
    qint64 position = -1;
    qint64 rawPosition = -1;
    const char *text = nullptr;
    qint64 textSize = 0;
    /** Whether the text is UTF-8; otherwise it is Latin-1. */
    bool validUtf8 = true;
    /** A match in binary data, which begins at the line and positions given; no text. */
    bool binary = false;

    /** The text as the hit shows it. */
    QString decodedText() const { return FifText::decodeLine(text, textSize, validUtf8); }
};

/**
 * Scans one open file for lines that match. It reads blocks of 64 KiB (never mapping
 * the file, which a concurrent truncation would turn into a crash), carries the partial
 * last line into the next block, and finds matching lines in one of three ways: with
 * the matcher's needle (only lines that hold it are matched), over whole runs of lines
 * at once where the matcher allows it, or line by line. Only lines that hit are
 * decoded. Line numbers and offsets are counted lazily, at memory speed, only up to
 * where a hit needs them.
 *
 * One line of text is one line whatever its length: it is always matched whole, so the
 * buffer grows to hold the longest line of the file (and shrinks again for the next
 * file). Files with a UTF-16 byte-order mark are converted to UTF-8 as they are read
 * and then scanned the same way.
 *
 * Binary data is not text: all of a file that does not look like text (a file the walk
 * skips, but that a caller may name), and in any other file everything from the first
 * line that holds a NUL byte on. It is matched like text where its lines fit into a
 * fixed window (16 blocks); a longer line is matched in pieces of the window that
 * overlap by a quarter of it, so that memory stays bounded whatever the data. Its first
 * match is reported once, as a binary hit without text at the line where the binary data
 * begins, and ends the scan: binary data has no lines to show.
 *
 * One scanner serves many files, one after another, reusing its buffer.
 */
class FifFileScanner
{
public:
    /** Takes a hit; false when no more hits of this file are wanted. */
    using HitSink = std::function<bool(const FifScanHit &hit)>;
    using StopCheck = std::function<bool()>;

    explicit FifFileScanner(const FifMatcher &matcher);
    ~FifFileScanner();

    FifFileScanner(const FifFileScanner &) = delete;
    FifFileScanner &operator=(const FifFileScanner &) = delete;

    /** A smaller block for tests that need lines across block ends without large files. */
    void setBlockBytes(qint64 blockBytes);
    /**
     * Whether hits carry their positions (on by default). Without them only line feeds
     * are counted between hits, which is much less work.
     */
    void setCountsPositions(bool counts);

    /**
     * Takes over @p fd, an open regular file, and reads its first block (or only its
     * first @p firstBytes, enough for the sniff; scan() reads the rest). @p sizeHint is
     * the size fstat() gave; reading stops there instead of asking once more for the end.
     */
    void begin(int fd, qint64 sizeHint, qint64 firstBytes = -1);
    /**
     * Takes over the file that @p other has begun, with its first block; @p other is left
     * with this scanner's buffer and no file. Both must serve the same matcher.
     */
    void takeFile(FifFileScanner &other);
    bool isBegun() const;
    /** Whether the file begun looks like text (the 400-character sniff). */
    bool looksLikeText() const;
    /**
     * Reports every matching line of the file begun, in order, at most one hit per
     * line (its first match), and at most one for its binary data, until @p onHit
     * answers false. Returns early, keeping what it reported, once @p shouldStop answers
     * true; it asks about every block and every 64 candidate lines. Returns whether the
     * file had a hit.
     */
    bool scan(const HitSink &onHit, const StopCheck &shouldStop);
    /**
     * Why the file could not be read to its end: the errno of a failed read (ENOMEM when
     * a line did not fit into memory), or 0.
     */
    int error() const;
    /** Lines of the last scan that the matcher could not decide (see FifMatcher::Session). */
    int undecidedLines() const;
    /** Closes the file begun. */
    void end();

private:
    std::unique_ptr<class FifFileScannerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
