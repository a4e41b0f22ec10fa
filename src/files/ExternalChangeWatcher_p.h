#ifndef GUI_TARN_EXTERNALCHANGEWATCHER_P_H
#define GUI_TARN_EXTERNALCHANGEWATCHER_P_H

#include <gui/tarn/Model.h>

#include "platform/LocalFiles_p.h"

#include <QtCore/QObject>
#include <QtCore/QTimer>

namespace Gui {
namespace Tarn {

/**
 * Watches one document's file for changes made by others.
 *
 * The file's look (size, time, contents hash) is noted at every load and save
 * (noteSynced()); a change on disk is reported once the file has been quiet for
 * quietPeriodMs, and only when it differs from that note and from what was
 * reported last. Our own saves note the new look before their events arrive, so
 * they are never reported. The watch is renewed after every event, so that a file
 * replaced by renaming another over it (as most editors save) is still seen; its
 * folder is watched as well, so that a file that comes back after being removed
 * is seen too. Anything but a regular file in its place counts as removed and is
 * never opened.
 *
 * All watchers of the process share one system watch: a thousand open documents
 * cost one inotify instance, not a thousand.
 */
class ExternalChangeWatcher : public QObject
{
    Q_OBJECT

public:
    static const int quietPeriodMs = 200;

    explicit ExternalChangeWatcher(QObject *parent);
    ~ExternalChangeWatcher() override;

    /** Watches @p fileName (absolute) from now on, noting its look as the synced one. */
    void setFileName(const QString &fileName);
    QString fileName() const { return m_fileName; }

    /** Notes the file's look now as the one the document holds (after a load or save). */
    void noteSynced();
    /** Whether a regular file is there and its contents differ from the synced note. */
    bool changedSinceSync() const;

    /** Called by the shared system watch: something happened to the file or its folder. */
    void poke();

Q_SIGNALS:
    void changedOnDisk(Gui::Tarn::Model::DiskChange change);

private:
    void evaluate();
    /** The look now; hashed only when the size leaves the contents in doubt. */
    Platform::FileSnapshot lookNow(const Platform::FileSnapshot &comparedWith) const;

    QString m_fileName;
    Platform::FileSnapshot m_synced;
    Platform::FileSnapshot m_reported;
    bool m_hasReported = false;
    QTimer m_quiet;
};

} // namespace Tarn
} // namespace Gui

#endif
