#ifndef GUI_TARN_FIFWORKER_H
#define GUI_TARN_FIFWORKER_H

#include <gui/tarn/FifHitList.h>
#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QObject>

#include <memory>

namespace Gui {
namespace Tarn {

class FifJob;

/**
 * Runs one search for a FifJob: it walks the folders depth first in file-system order,
 * skips what is not a readable regular text file, scans each file and reports every
 * matching line once. FifJob::run() creates one in the job's thread; the hits reach the
 * job (in the GUI thread) through queued signals, alone while the list is short and in
 * batches after that.
 *
 * The walk excludes symbolic links, "." and "..", and the kernel's pseudo file systems
 * (/proc, /sys, /dev and the like); it includes hidden entries. Each folder and file is
 * opened relative to its parent folder with the name's own bytes, so that paths longer
 * than PATH_MAX and names that are not valid UTF-8 are searched like any other. A file
 * is text when fewer than half of its first 400 characters are control characters other
 * than white space. Text is UTF-8, a line that is not valid UTF-8 is read as Latin-1, and
 * a file with a byte-order mark is read in the encoding it names (UTF-8, UTF-16LE,
 * UTF-16BE). From the first line that holds a NUL byte on, a file is binary data: it is
 * searched in a bounded window and its first match is reported as a hit without text
 * (FifHit::binary), which ends the file's search.
 *
 * The walk and every step of it run on the worker's thread: search() calls
 * searchFolder() for each folder, which calls searchFile() for each text file and
 * searchFolder() for each sub-folder, all as virtual calls that a subclass may replace.
 * The scanning of the files runs on FifInput::scanThreads threads of its own (one fewer
 * than the processors by default) while the walk goes on; everything the scans find is reported
 * from the worker's thread in walk order, as if the files had been scanned one after the
 * other: searching(), the job's counters, the hits, and unreadable() for what could not
 * be read. After a stop, what was reported is a prefix of what a whole run reports.
 */
class GUI_TARN_EXPORT FifWorker : public QObject
{
    Q_OBJECT

public:
    /** Takes a copy of @p job's input and connects the signals to the job. */
    explicit FifWorker(FifJob *job);
    /** Clears the job's stop flag: the run is over. */
    ~FifWorker() override;

    FifJob *getJob() const;

    /** Runs the whole search: every folder of the input's @c where, in order. */
    void search();
    /**
     * Runs a search of @p paths instead of the input's @c where, in order: a folder is
     * searched as search() searches it, a file as it is (whatever the filter, and
     * without the text sniff: a file that does not look like text is binary data);
     * what does not exist, cannot be read or is neither a regular file nor a folder is
     * reported through unreadable(). For callers that name files, such as a command line.
     */
    void searchPaths(const QStringList &paths);
    /**
     * Whether @p entry is a readable regular file that looks like text. Never opens
     * anything but a regular file.
     */
    bool isTextFile(const QFileInfo &entry) const;
    /**
     * Appends @p folder to @p list, with the input's name filters, when it exists; a
     * relative folder resolves against the job's working directory.
     */
    void addFolder(const QString &folder, QList<QDir> &list) const;

public Q_SLOTS:
    /**
     * Scans one file and reports its hits. A file that cannot be opened, or that is not
     * a regular file (a FIFO, a device, a folder), is skipped and reported through
     * unreadable().
     */
    virtual void searchFile(const QString &path);
    /** Searches the files of @p folder and, with sub-folders on, each sub-folder where it is
     * listed. */
    virtual void searchFolder(const QDir &folder);

Q_SIGNALS:
    void searching(const QString &file);
    void found(const Gui::Tarn::FifHit &hit);
    void found(const Gui::Tarn::FifHitList &hits);
    /**
     * A file or folder of the walk that exists but could not be opened, listed or read to
     * its end, or a file named to searchFile() that is not a regular file; @p reason says
     * why. The search skips it and goes on.
     */
    void unreadable(const QString &path, const QString &reason);

private:
    std::unique_ptr<class FifWorkerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
