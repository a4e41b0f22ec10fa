#ifndef GUI_TARN_HELPMAP_P_H
#define GUI_TARN_HELPMAP_P_H

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Gui {
namespace Tarn {

/**
 * The help map of one help file: topic keys to the documents that explain them.
 *
 * A map file is UTF-8 text read line by line:
 *
 * @code
 * [topic file-open]          an entry's header: its key is the words, single-spaced
 * type=html                  the documents' type ("html", "url", "acrobat", ...)
 * file=commands.html#open    a document, with an optional anchor
 * title=Opening files        its title, listed when several documents match
 * #include common            reads common.map of the same folder here
 * @endcode
 *
 * Headers of the same key merge. Lines before the first header, unknown keys and
 * lines whose "=" is first or last are ignored; a byte-order mark is dropped and a
 * carriage return counts as a blank.
 *
 * Reading is careful with what it is given: a line longer than maximumLineLength
 * is skipped whole; an include names a bare file of the map's own folder (never a
 * path), which must be a regular file; each file is read at most once, so include
 * cycles end; files larger than maximumFileSize and maps larger than
 * maximumMapSize in all are refused. Problems are reported through the platform
 * message channel (module "GuiUtilities") and leave the rest of the map usable.
 */
class HelpMap
{
public:
    struct Entry
    {
        QStringList files;
        QStringList titles;
        QString type;
    };

    static constexpr int maximumLineLength = 2048;
    static constexpr qint64 maximumFileSize = 8 * 1024 * 1024;
    static constexpr qint64 maximumMapSize = 32 * 1024 * 1024;
    static constexpr int maximumIncludeDepth = 32;

    /** A map read from the file @p path; nothing is read before load(). */
    explicit HelpMap(const QString &path);

    QString getPath() const { return m_path; }
    /** The folder of the map file, with a final "/". */
    QString getDirectory() const { return m_directory; }
    bool isLoaded() const { return m_loaded; }

    /** Reads the map file and its includes. False when the map file cannot be read. */
    bool load();

    /**
     * Reads @p contents as if they were the map file's, with includes from the
     * map's folder. For the fuzzer and tests.
     */
    void loadContents(const QByteArray &contents);

    /** The entry of @p key (made with makeKey()), or null. */
    const Entry *findEntry(const QString &key) const;
    QStringList getKeys() const { return m_entries.keys(); }
    /** The normalised paths of the files read into this map, the map's own first. */
    QStringList getReadFiles() const { return m_readFiles; }

    /**
     * A look-up key: @p prefix and the words of @p name (split at blanks, "[" and
     * "]") joined by single spaces, as headers are made.
     */
    static QString makeKey(const QString &prefix, const QString &name);

private:
    bool readFile(const QString &path, int depth, const QString &includeStatement);
    void parse(const QByteArray &contents, const QString &sourceName, int depth);
    void include(const QString &statement, int depth);
    void store(const QString &key, const Entry &data);

    QString m_path;
    QString m_directory;
    bool m_loaded = false;
    qint64 m_bytesRead = 0;
    QMap<QString, Entry> m_entries;
    QStringList m_readFiles;
};

} // namespace Tarn
} // namespace Gui

#endif
