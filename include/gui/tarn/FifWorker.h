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
 * (/proc, /sys, /dev and the like); it includes hidden entries. A file is text when
 * fewer than half of its first 400 characters are control characters other than white
 * space. Text is UTF-8, a line that is not valid UTF-8 is read as Latin-1, and a file
 * with a byte-order mark is read in the encoding it names (UTF-8, UTF-16LE, UTF-16BE).
 *
 * A plain FifWorker lists the folders and opens and sniffs the files on a helper thread,
 * a few files ahead of the scan, so that the file system's work overlaps the scanning;
 * files are still searched, and hits delivered, in walk order. Subclasses may replace the
 * two steps searchFile() and searchFolder(); a subclass's worker calls every step, in
 * order, on its own thread.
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
    /** Scans one file and reports its hits; a file that cannot be opened is skipped. */
    virtual void searchFile(const QString &path);
    /** Searches the files of @p folder and, with sub-folders on, each sub-folder where it is
     * listed. */
    virtual void searchFolder(const QDir &folder);

Q_SIGNALS:
    void searching(const QString &file);
    void found(const Gui::Tarn::FifHit &hit);
    void found(const Gui::Tarn::FifHitList &hits);

private:
    std::unique_ptr<class FifWorkerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
