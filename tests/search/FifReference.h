#ifndef TARN_TEST_FIFREFERENCE_H
#define TARN_TEST_FIFREFERENCE_H

#include <gui/tarn/FifInput.h>

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QList>
#include <QtCore/QString>

/**
 * A find-in-files search written to be obviously correct rather than fast: QDir lists
 * the folders exactly as the walk is specified, every file is read whole, split into
 * lines, decoded line by line and matched by a matcher of its own. The engine must
 * produce the same hits and counters.
 *
 * Binary data (a file that does not look like text, or a file from its first line
 * with a NUL on) gives one hit, without text, at the line where it begins, when any of
 * its lines matches; the file ends there.
 */
namespace FifReference {

/**
 * The matcher of the reference: PCRE2's 16-bit library called directly on each decoded
 * line (the engine uses the 8-bit library on bytes), with the expression built here from
 * the input, and whole words decided by brute force: at every start, every length that
 * the DFA matcher lists, with the edges checked on the decoded text.
 */
class Matcher
{
public:
    explicit Matcher(const Gui::Tarn::FifInput &input);
    ~Matcher();
    Matcher(const Matcher &) = delete;
    Matcher &operator=(const Matcher &) = delete;

    bool isValid() const;
    QString errorString() const;
    /** The UTF-16 index of the first match in @p line, or -1. */
    qsizetype firstIn(const QString &line) const;

private:
    struct Private;
    Private *const d;
};

struct Hit
{
    QString file;
    qint64 line = 0;
    qint64 position = 0;
    qint64 rawPosition = 0;
    QString text;
    bool binary = false;

    bool operator==(const Hit &other) const
    {
        return file == other.file && line == other.line && position == other.position
            && rawPosition == other.rawPosition && text == other.text && binary == other.binary;
    }
    QString toString() const;
};

struct Result
{
    QList<Hit> hits;
    int readFileCount = 0;
    int fileHitCount = 0;
};

/** UTF-8 validity as a decode and re-encode that gives back the same bytes. */
bool isValidUtf8(const QByteArray &bytes);
/** Whether the file's start passes the 400-character sniff. */
bool looksLikeText(const QByteArray &content);
/** The hits of one file's content (@p file is only copied into them). */
QList<Hit> scanContent(const QByteArray &content, const Matcher &matcher, const QString &file);
QList<Hit> scanContent(
    const QByteArray &content, const Gui::Tarn::FifInput &input, const QString &file);
/** The whole search of @p input, relative folders resolved against @p workingDir. */
Result search(const Gui::Tarn::FifInput &input, const QDir &workingDir);

} // namespace FifReference

#endif
