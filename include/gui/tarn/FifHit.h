#ifndef GUI_TARN_FIFHIT_H
#define GUI_TARN_FIFHIT_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QByteArray>
#include <QtCore/QMetaType>
#include <QtCore/QPointer>
#include <QtCore/QString>

namespace Gui {
namespace Tarn {

class FifJob;
class MainWindow;

/**
 * One line that matched a find-in-files search. A plain value: hits travel from the
 * search thread to the GUI thread by copy and live in the job's FifHitsModel.
 *
 * Offsets count UTF-16 characters from the start of the file's text (a byte-order
 * mark is not part of it): @c position counts a CR LF pair as one character,
 * @c rawPosition as two. Line numbers and offsets are 64-bit, so a file of any size
 * numbers correctly. A host opens the file at a hit with these; the library itself
 * only shows them.
 */
class GUI_TARN_EXPORT FifHit
{
public:
    FifHit();
    FifHit(const QString &file, qint64 line, const QString &text, qint64 position,
        qint64 rawPosition, FifJob *job);
    FifHit(const FifHit &other) = default;
    FifHit(FifHit &&other) noexcept = default;
    FifHit &operator=(const FifHit &other) = default;
    FifHit &operator=(FifHit &&other) noexcept = default;
    ~FifHit() = default;

    /** A hit is valid when it has a line number and its job still exists. */
    bool isValid() const;
    /**
     * "file (line): text" with the file in native separators, or "file: binary file
     * matches" for a hit in binary data; empty for an invalid hit.
     */
    QString toString() const;
    /** The file as a canonical path, a relative one resolved against the job's working directory;
     * empty when invalid or gone. */
    QString getCanonicalFilePath() const;
    /** The main window whose manager owns the job; null when invalid or a link is missing. */
    MainWindow *getMainWindow() const;
    /**
     * The bytes to open the file by, a relative path resolved against the job's working
     * directory: @c encodedFile where there is one, else the file encoded for the file
     * system. Empty for an invalid hit.
     */
    QByteArray getEncodedFilePath() const;

    /** The job that found the hit; becomes null when the job is destroyed. */
    QPointer<FifJob> job;
    /** The path as the folder walk built it: relative when the folder was given relative. */
    QString file;
    /**
     * The path's own bytes, when @c file cannot give them back: a name that is not valid
     * UTF-8 shows in @c file with replacement characters, and is opened by these bytes.
     * Empty otherwise.
     */
    QByteArray encodedFile;
    /** 1-based line number; -1 in a default hit. */
    qint64 line = -1;
    qint64 position = -1;
    qint64 rawPosition = -1;
    /**
     * The line without its terminator. A line longer than 4096 characters is kept as
     * a 4096-character window that contains the start of the match. Empty for a hit in
     * binary data.
     */
    QString text;
    /**
     * Whether the match lies in binary data: in a file that does not look like text (the
     * folder walk skips those, but a file can be named to the search), or after a line
     * that holds a NUL byte. Binary data is not shown: such a hit has no text, its line
     * and positions are where the binary data begins, and it is the file's last hit.
     */
    bool binary = false;
};

} // namespace Tarn
} // namespace Gui

// Every member may be moved in memory as it is, so that lists of hits grow by reallocation.
Q_DECLARE_TYPEINFO(Gui::Tarn::FifHit, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Gui::Tarn::FifHit)

#endif
