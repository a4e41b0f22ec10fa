#ifndef GUI_TARN_RECOVERYMANAGER_H
#define GUI_TARN_RECOVERYMANAGER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

class QMdiArea;
class QWidget;

namespace Gui {
namespace Tarn {

class MdiSubWindow;
class Model;
class RecoveryManagerImp;

/** One recovery copy left behind by a program that ended without saving. */
struct GUI_TARN_EXPORT RecoveryRecord
{
    /** The copy's name in the recovery folder; it names the owner process too. */
    QString id;
    /** The document's file; empty for a document that was never saved. */
    QString fileName;
    QString title;
    /** The plug-in and slot that re-create the document's window, as in a layout. */
    QString creatorPlugin;
    QString creatorSlot;
    qint64 ownerPid = 0;
    qint64 ownerStartTime = -1;
    QDateTime copyTime;
    /** False when the record or its copy cannot be read whole: it can only be discarded. */
    bool readable = false;
    /** False when this program cannot re-create the window (its plug-in is missing). */
    bool restorable = false;
    /** Why the copy cannot be recovered here, for the person; empty when it can. */
    QString problem;
};

/**
 * Keeps recovery copies of modified documents, so that a crash, a killed process
 * or a power cut loses at most a minute of work.
 *
 * Every "Recovery/IntervalSeconds" (60 by default; 0 turns it off), and whenever
 * the application loses the focus, each modified document that supports recovery
 * (Model::supportsRecovery()) and changed since its last copy is written to
 * `$XDG_STATE_HOME/Quarva/<product>/recovery/`, a folder only the user can enter.
 * The document writes its data on the application's thread; the files are written
 * on a thread of their own, so typing goes on. A clean save or close removes the
 * document's copy, and a clean exit leaves the folder empty.
 *
 * At the next start the application offers the copies whose program is gone
 * (offerRecovery()); a copy of another instance that still runs is left to it.
 *
 * @code
 * for (const Gui::Tarn::RecoveryRecord &record : manager->pendingRecoveries())
 *     if (record.readable && record.restorable)
 *         manager->recover(record, mainWindow->getCentralMdiArea());
 * @endcode
 *
 * Reached through ApplicationBase::getRecoveryManager(). Application's thread only.
 */
class GUI_TARN_EXPORT RecoveryManager : public QObject
{
    Q_OBJECT

public:
    explicit RecoveryManager(QObject *parent = nullptr);
    ~RecoveryManager() override;

    /** The folder of the copies. */
    QString getRecoveryDirectory() const;
    /** The interval between copies in seconds, from the settings; 0 when off. */
    int getIntervalSeconds() const;

    /** The copies of programs that are no longer running, oldest first. */
    QList<RecoveryRecord> pendingRecoveries() const;
    /**
     * Re-creates the document of @p record in @p area through the same plug-in slot
     * as a restored layout, fills it from the copy, keeps its original file name and
     * marks it modified. The copy then belongs to this program. Null, with nothing
     * left open, when the copy cannot be read whole or the window cannot be made.
     */
    MdiSubWindow *recover(const RecoveryRecord &record, QMdiArea *area);
    /** Removes the copy of @p record. */
    bool discard(const RecoveryRecord &record);

    /**
     * When copies are pending, asks the person (Recover, Discard or Later) and does
     * it; recovered documents open in @p area. Returns how many were recovered.
     */
    int offerRecovery(QMdiArea *area);

    /** Blocks until the copies handed to the writing thread are on disk. */
    void waitForPendingWrites();

public Q_SLOTS:
    /** Writes a copy of every modified document that changed since its last one. */
    void saveRecoveryCopies();
    /** Re-reads the interval from the settings. */
    void reloadSettings();
    /** Removes every copy of this program (a clean exit). */
    void removeOwnCopies();

Q_SIGNALS:
    /** A copy could not be written; emitted for each failure, warned about once. */
    void writeFailed(const QString &reason);

private:
    std::unique_ptr<RecoveryManagerImp> const d;
    friend class RecoveryManagerImp;
};

} // namespace Tarn
} // namespace Gui

#endif
