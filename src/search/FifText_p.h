#ifndef GUI_TARN_FIFTEXT_P_H
#define GUI_TARN_FIFTEXT_P_H

#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/**
 * How the search engine turns bytes into text. A file with a byte-order mark is read
 * in the encoding it names; any other file is UTF-8, except that a line that is not
 * valid UTF-8 is read as Latin-1, so that no byte is lost or garbled. Positions count
 * UTF-16 units of the decoded text.
 */
namespace FifText {

enum class Encoding { Utf8, Utf16LE, Utf16BE };

struct Bom
{
    Encoding encoding = Encoding::Utf8;
    int size = 0;
};

/** The byte-order mark at the start of a file; @p size may be below 3 for a short file. */
Bom detectBom(const char *data, qint64 size);

struct Utf8Scan
{
    bool valid = true;
    /** UTF-16 units of the range; meaningful only when it is valid. */
    qint64 utf16Units = 0;
};

/** Validates strictly (no overlong forms, surrogates or code points above U+10FFFF) and measures.
 */
Utf8Scan scanUtf8(const char *data, qint64 size);

/** The UTF-16 length of a line's bytes decoded by the line rule. */
qint64 lineLength(const char *data, qint64 size);

/** A line decoded by the rule: UTF-8 when valid (a leading U+FEFF is kept), Latin-1 otherwise. */
QString decodeLine(const char *data, qint64 size, bool validUtf8);

/** Bytes of an incomplete UTF-8 sequence at the end of the range (0 to 3). */
int incompleteUtf8Tail(const char *data, qint64 size);

/** Characters of a file's start that the text sniff looks at. */
constexpr int sniffCharacters = 400;
/** Bytes after the byte-order mark that the text sniff decodes to find them. */
constexpr int sniffBytes = 4096;

/**
 * The start of a file's text as the sniff sees it: the first sniffBytes bytes after the
 * mark, decoded line by line as the search decodes them (a line cut by the limit drops
 * an incomplete last character), cut to sniffCharacters characters.
 */
QString sniffText(const char *data, qint64 size, bool wholeFile, Bom bom);

/**
 * Whether text looks like text: fewer than half of its characters are control
 * characters that are not white space. Empty text does not.
 */
bool looksLikeText(const QString &text);
/** Whether a file's start looks like text: looksLikeText() of its sniffText(). */
bool startLooksLikeText(const char *data, qint64 size, bool wholeFile, Bom bom);

/** Characters of a line that a hit keeps. */
constexpr int maxHitTextLength = 4096;

/** A range of bytes. */
struct Span
{
    qint64 begin = 0;
    qint64 size = 0;
};

/**
 * The bytes of a line that a hit keeps, the source of hitText(). @p matchIndex (UTF-16
 * units) is only looked at for a line of more than maxHitTextLength bytes.
 */
Span hitSpan(const char *line, qint64 size, bool validUtf8, qint64 matchIndex);

/**
 * The text a hit keeps of a line: the whole line, or a window of maxHitTextLength
 * UTF-16 units of it that starts a quarter of the window before the match (never
 * splitting a surrogate pair). Only the window is decoded, however long the line.
 * @p matchIndex counts UTF-16 units; @p validUtf8 tells whether the line is read as
 * UTF-8 or as Latin-1.
 */
QString hitText(const char *line, qint64 size, bool validUtf8, qint64 matchIndex);

/** Latin-1 text as UTF-8, for matching a line that is not valid UTF-8. */
QByteArray latin1ToUtf8(const char *data, qint64 size);

} // namespace FifText
} // namespace Tarn
} // namespace Gui

#endif
