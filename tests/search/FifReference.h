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
 * lines, decoded line by line and matched with FifInput::getRegExp(). The engine must
 * produce the same hits and counters.
 */
namespace FifReference {

struct Hit
{
    QString file;
    qint64 line = 0;
    qint64 position = 0;
    qint64 rawPosition = 0;
    QString text;

    bool operator==(const Hit &other) const
    {
        return file == other.file && line == other.line && position == other.position
            && rawPosition == other.rawPosition && text == other.text;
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
QList<Hit> scanContent(
    const QByteArray &content, const QRegularExpression &matcher, const QString &file);
/** The whole search of @p input, relative folders resolved against @p workingDir. */
Result search(const Gui::Tarn::FifInput &input, const QDir &workingDir);

} // namespace FifReference

#endif
