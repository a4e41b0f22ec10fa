#include "ExternalChangeWatcher_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>

namespace Gui {
namespace Tarn {

namespace {

/**
 * The one system watch of the process, on the application's thread. It maps each
 * watched file and folder to the watchers that care, and renews a file's watch
 * after each event: inotify follows the old inode when a file is replaced.
 */
class SharedFileWatch : public QObject
{
public:
    static SharedFileWatch &instance()
    {
        static QPointer<SharedFileWatch> shared;
        if (!shared) {
            shared = new SharedFileWatch;
            // Gone with the application object, before the toolkit is torn down.
            if (QCoreApplication *application = QCoreApplication::instance())
                shared->setParent(application);
        }
        return *shared;
    }

    void add(ExternalChangeWatcher *watcher, const QString &fileName)
    {
        if (fileName.isEmpty())
            return;
        QSet<ExternalChangeWatcher *> &forFile = m_byFile[fileName];
        if (forFile.isEmpty())
            renew(fileName);
        forFile.insert(watcher);
        const QString folder = QFileInfo(fileName).absolutePath();
        if (m_folderUsers[folder]++ == 0)
            m_watch.addPath(folder);
    }

    void remove(ExternalChangeWatcher *watcher, const QString &fileName)
    {
        auto file = m_byFile.find(fileName);
        if (file == m_byFile.end() || !file->remove(watcher))
            return;
        if (file->isEmpty()) {
            m_byFile.erase(file);
            m_watch.removePath(fileName);
        }
        const QString folder = QFileInfo(fileName).absolutePath();
        auto users = m_folderUsers.find(folder);
        if (users != m_folderUsers.end() && --users.value() <= 0) {
            m_folderUsers.erase(users);
            m_watch.removePath(folder);
        }
    }

private:
    SharedFileWatch()
    {
        connect(&m_watch, &QFileSystemWatcher::fileChanged, this, &SharedFileWatch::onFileEvent);
        connect(
            &m_watch, &QFileSystemWatcher::directoryChanged, this, &SharedFileWatch::onFolderEvent);
    }

    void renew(const QString &fileName)
    {
        m_watch.removePath(fileName);
        // Only regular files: a FIFO or device in the file's place is not ours to watch.
        if (QFileInfo(fileName).isFile())
            m_watch.addPath(fileName);
    }

    void pokeWatchers(const QString &fileName)
    {
        // A watcher may go away while another is poked: poke a copy.
        const QSet<ExternalChangeWatcher *> watchers = m_byFile.value(fileName);
        for (ExternalChangeWatcher *watcher : watchers)
            watcher->poke();
    }

    void onFileEvent(const QString &fileName)
    {
        if (!m_byFile.contains(fileName))
            return;
        renew(fileName);
        pokeWatchers(fileName);
    }

    void onFolderEvent(const QString &folder)
    {
        const QStringList watchedFiles = m_watch.files();
        for (auto file = m_byFile.cbegin(); file != m_byFile.cend(); ++file) {
            if (QFileInfo(file.key()).absolutePath() != folder)
                continue;
            if (!watchedFiles.contains(file.key()))
                renew(file.key());
            for (ExternalChangeWatcher *watcher : file.value())
                watcher->poke();
        }
    }

    QFileSystemWatcher m_watch;
    QHash<QString, QSet<ExternalChangeWatcher *>> m_byFile;
    QHash<QString, int> m_folderUsers;
};

} // namespace

ExternalChangeWatcher::ExternalChangeWatcher(QObject *parent)
    : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quietPeriodMs);
    connect(&m_quiet, &QTimer::timeout, this, &ExternalChangeWatcher::evaluate);
}

ExternalChangeWatcher::~ExternalChangeWatcher()
{
    setFileName(QString());
}

void ExternalChangeWatcher::setFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    if (!m_fileName.isEmpty())
        SharedFileWatch::instance().remove(this, m_fileName);
    m_fileName = fileName;
    m_quiet.stop();
    if (m_fileName.isEmpty())
        return;
    SharedFileWatch::instance().add(this, m_fileName);
    noteSynced();
}

void ExternalChangeWatcher::noteSynced()
{
    m_synced = Platform::snapshotFile(m_fileName, true);
    m_reported = Platform::FileSnapshot();
    m_hasReported = false;
}

Platform::FileSnapshot ExternalChangeWatcher::lookNow(
    const Platform::FileSnapshot &comparedWith) const
{
    Platform::FileSnapshot now = Platform::snapshotFile(m_fileName, false);
    // Another size settles it; the same size needs the contents (a time alone
    // changes with a mere touch or a checkout of the same text).
    if (now.isRegularFile && comparedWith.isRegularFile && now.size == comparedWith.size)
        now = Platform::snapshotFile(m_fileName, true);
    return now;
}

bool ExternalChangeWatcher::changedSinceSync() const
{
    if (m_fileName.isEmpty())
        return false;
    const Platform::FileSnapshot now = lookNow(m_synced);
    return now.isRegularFile && !now.sameContents(m_synced);
}

void ExternalChangeWatcher::poke()
{
    m_quiet.start();
}

void ExternalChangeWatcher::evaluate()
{
    if (m_fileName.isEmpty())
        return;
    Platform::FileSnapshot now = lookNow(m_synced);
    if (now.sameContents(m_synced)) {
        // Back to what the document holds (a removed file restored, say).
        m_hasReported = false;
        return;
    }
    if (now.isRegularFile && now.hash.isEmpty())
        now = Platform::snapshotFile(m_fileName, true);
    if (m_hasReported && now.sameContents(m_reported))
        return;
    m_reported = now;
    m_hasReported = true;
    Q_EMIT changedOnDisk(now.isRegularFile ? Model::Modified : Model::Removed);
}

} // namespace Tarn
} // namespace Gui
