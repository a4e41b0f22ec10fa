/*
 * Keeps crash-recovery copies of modified documents and offers them back at the next start. A
 * timer, and the application leaving the active state, call saveRecoveryCopies. That serializes
 * each eligible model and hands the bytes, with a record naming the window's creator and this
 * process, to a RecoveryWriter thread. A copied model keeps one id until it is saved, left
 * unmodified or destroyed, and then its copy is removed. offerRecovery lists copies whose owning
 * process no longer runs; recover re-creates the window, reloads the data and moves the copy under
 * this process's id.
 */
#include <gui/tarn/Debug.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/RecoveryManager.h>
#include <gui/tarn/Settings.h>

#include "RecoveryDialog_p.h"
#include "RecoveryStore_p.h"
#include "RecoveryWriter_p.h"
#include "core/ApplicationServices_p.h"
#include "platform/LocalFiles_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtXml/QDomDocument>

namespace Gui {
namespace Tarn {

namespace {

// Settings key for the copy interval in seconds; 0 stops the timer.
const char intervalKey[] = "Recovery/IntervalSeconds";
const int defaultIntervalSeconds = 60;
// A day: beyond that a typing mistake in the settings, not a choice.
const int maximumIntervalSeconds = 24 * 60 * 60;
// How long the first write-failure message is shown, in milliseconds.
const int warningMessageMs = 10000;

/** The plug-in and slot that re-create @p model's first window, as its layout element names them.
 */
void creatorOf(const Model *model, QString *plugin, QString *slot)
{
    // With no window, @p plugin and @p slot stay untouched and empty, so the record later fails
    // the creator checks and reads as not restorable.
    const QList<MdiSubWindow *> windows = model->getMdiSubWindows();
    if (windows.isEmpty())
        return;
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("MdiSubWindow"));
    // saveState fills a throwaway element; only its Creator child is read, the same element
    // recover builds again.
    windows.first()->saveState(document, element);
    const QDomElement creator = element.firstChildElement(QStringLiteral("Creator"));
    *plugin = creator.attribute(QStringLiteral("plugin"));
    *slot = creator.attribute(QStringLiteral("slot"));
}

} // namespace

/** The private state of RecoveryManager. */
class RecoveryManagerImp
{
public:
    explicit RecoveryManagerImp(RecoveryManager *owner);

    /** The copy of @p model: its id and the connections that remove it. */
    struct Tracked
    {
        QString id;
        QMetaObject::Connection modification;
        QMetaObject::Connection destruction;
    };

    void copy(Model *model);
    void forget(Model *model, bool removeCopy);
    void warnOnce(const QString &reason);

    RecoveryManager *const owner;
    // Pid and start time of this process. They prefix every id made here, and belongsTo compares
    // against them to tell this run's copies from left-over ones.
    const Platform::ProcessIdentity self = Platform::currentProcess();
    const QString directory;
    // Last part of new ids; counts up for the whole run, so a model tracked again after forget
    // gets a fresh id.
    int nextNumber = 1;
    // One entry per model with a copy. Later copies of the same model reuse its id.
    QHash<Model *, Tracked> tracked;
    QTimer timer;
    int intervalSeconds = defaultIntervalSeconds;
    // Limits the status message to the first failure; writeFailed is still emitted on every
    // failure.
    bool warned = false;
    // Last: its thread must end (finishing the queued jobs) before the rest goes.
    std::unique_ptr<RecoveryWriter> writer;
};

RecoveryManagerImp::RecoveryManagerImp(RecoveryManager *owner)
    : owner(owner)
    , directory(Platform::userStateDirectory() + QStringLiteral("/Quarva/")
          + QCoreApplication::applicationName() + QStringLiteral("/recovery"))
{
}

void RecoveryManagerImp::copy(Model *model)
{
    QByteArray data;
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        // The buffer is closed when the block ends, before data is used. A model that fails to
        // write leaves its earlier copy and tracking as they were.
        if (!model->writeRecoveryData(buffer)) {
            Debug::trace("recovery: %s did not write its recovery data",
                qPrintable(model->getNonEmptyFileName()));
            return;
        }
    }
    auto entry = tracked.find(model);
    // Connections are made once per tracked model, with the manager as context, so they end when
    // it does.
    if (entry == tracked.end()) {
        Tracked fresh;
        fresh.id = RecoveryStore::newId(self, nextNumber++);
        // Saved, or its changes dropped: the copy has nothing left to keep.
        fresh.modification = QObject::connect(
            model, &Model::modificationChanged, owner, [this, model](bool modified) {
                // Saving or undoing back to unmodified removes the copy.
                if (!modified)
                    forget(model, true);
            });
        fresh.destruction = QObject::connect(
            model, &QObject::destroyed, owner, [this, model] { forget(model, true); });
        entry = tracked.insert(model, fresh);
    }

    RecoveryRecord record;
    record.id = entry->id;
    record.fileName = model->getFileName();
    record.title = model->getTitle();
    // Record fields are fixed here on this thread; the writer passes the copy's hash to the
    // lambda, which encodes the record with it.
    creatorOf(model, &record.creatorPlugin, &record.creatorSlot);
    record.ownerPid = self.pid;
    // A negative start time is stored as 0, the same clamp newId and belongsTo apply.
    record.ownerStartTime = qMax<qint64>(self.startTime, 0);
    record.copyTime = QDateTime::currentDateTimeUtc();
    const qint64 size = data.size();
    const QString bootId = self.bootId;
    writer->write(record.id, data, [record, bootId, size](const QByteArray &hash) {
        return RecoveryStore::encodeRecord(record, bootId, size, hash);
    });
}

void RecoveryManagerImp::forget(Model *model, bool removeCopy)
{
    const auto entry = tracked.find(model);
    if (entry == tracked.end())
        return;
    // Disconnecting first keeps the handlers from reaching forget again for this model.
    QObject::disconnect(entry->modification);
    QObject::disconnect(entry->destruction);
    if (removeCopy)
        writer->remove(entry->id);
    tracked.erase(entry);
}

void RecoveryManagerImp::warnOnce(const QString &reason)
{
    Q_EMIT owner->writeFailed(reason);
    if (warned)
        return;
    warned = true;
    const QString message =
        RecoveryManager::tr("Recovery copies cannot be written: %1").arg(reason);
    Debug::trace("%s\n", qPrintable(message));
    ApplicationServices::instance()->showStatusMessage(nullptr, message, warningMessageMs);
}

RecoveryManager::RecoveryManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<RecoveryManagerImp>(this))
{
    setObjectName(QStringLiteral("RecoveryManager"));
    QPointer<RecoveryManager> guarded(this);
    // Called on the writer's thread. The queued call checks the guard again before touching d, so
    // a report delivered after the manager is gone is dropped.
    d->writer = std::make_unique<RecoveryWriter>(d->directory, [guarded](const QString &reason) {
        // From the writing thread: the report crosses to the application's thread.
        QMetaObject::invokeMethod(
            guarded.data(),
            [guarded, reason] {
                if (guarded)
                    guarded->d->warnOnce(reason);
            },
            Qt::QueuedConnection);
    });
    connect(&d->timer, &QTimer::timeout, this, &RecoveryManager::saveRecoveryCopies);
    // Only a GUI application reports state changes. Going inactive saves copies at once, unless
    // copies are turned off.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive && d->intervalSeconds > 0)
                    saveRecoveryCopies();
            });
    // Starts the timer from the stored interval.
    reloadSettings();
}

RecoveryManager::~RecoveryManager()
{
    // Lets queued writes finish before the private state and writer are destroyed.
    d->writer->waitUntilIdle();
}

QString RecoveryManager::getRecoveryDirectory() const
{
    return d->directory;
}

int RecoveryManager::getIntervalSeconds() const
{
    return d->intervalSeconds;
}

void RecoveryManager::reloadSettings()
{
    Settings *settings = ApplicationServices::instance()->settings();
    const QVariant stored =
        settings ? settings->getValue(QLatin1String(intervalKey)) : QVariant();
    bool isNumber = false;
    const int seconds = stored.toInt(&isNumber);
    // Missing or of the wrong type: the default; out of range: the nearest bound.
    d->intervalSeconds = !stored.isValid() || !isNumber
        ? defaultIntervalSeconds
        : qBound(0, seconds, maximumIntervalSeconds);
    // start() restarts the countdown; since every tick calls reloadSettings, a new interval
    // applies from the next tick.
    if (d->intervalSeconds > 0)
        d->timer.start(d->intervalSeconds * 1000);
    else
        d->timer.stop();
}

void RecoveryManager::saveRecoveryCopies()
{
    // Reading the settings first lets an interval change take effect without a restart.
    reloadSettings();
    // Models that are closing, unmodified or without recovery support are skipped. Tracked models
    // are not forgotten here; that happens through their signals.
    for (Model *model : Model::getModels()) {
        // Models of other threads are theirs to read.
        if (model->thread() != thread() || model->isClosing() || !model->isModified()
            || !model->supportsRecovery())
            continue;
        d->copy(model);
    }
}

void RecoveryManager::waitForPendingWrites()
{
    d->writer->waitUntilIdle();
}

void RecoveryManager::removeOwnCopies()
{
    // Keys are copied first because forget erases from tracked during the loop.
    const QList<Model *> models = d->tracked.keys();
    for (Model *model : models)
        d->forget(model, true);
    // Waiting first lets queued writes and removals finish before the directory scan, so files the
    // writer was still creating are removed too.
    d->writer->waitUntilIdle();
    for (const QString &id : RecoveryStore::listIds(d->directory)) {
        if (RecoveryStore::belongsTo(id, d->self))
            RecoveryStore::remove(d->directory, id);
    }
}

QList<RecoveryRecord> RecoveryManager::pendingRecoveries() const
{
    // Finishes pending writes so the files are complete before listing.
    d->writer->waitUntilIdle();
    QList<RecoveryRecord> records;
    for (const QString &id : RecoveryStore::listIds(d->directory)) {
        QString bootId;
        const RecoveryRecord record = RecoveryStore::readRecord(d->directory, id, &bootId);
        Platform::ProcessIdentity owner;
        owner.pid = record.ownerPid;
        owner.startTime = record.ownerStartTime;
        // A damaged record cannot say which boot its owner ran in: this one is assumed.
        owner.bootId = record.readable ? bootId : d->self.bootId;
        // Skips copies of this process and of any owner still running, such as another instance.
        // Every other id is listed, damaged ones included, so they can still be discarded.
        if (RecoveryStore::belongsTo(id, d->self) || Platform::isRunning(owner))
            continue;
        records.append(record);
    }
    return records;
}

MdiSubWindow *RecoveryManager::recover(const RecoveryRecord &record, QMdiArea *area)
{
    // Own copies and ids not of the pid-start-number form give nullptr.
    if (!RecoveryStore::isValidId(record.id) || RecoveryStore::belongsTo(record.id, d->self))
        return nullptr;
    d->writer->waitUntilIdle();
    // The record is read again: what the caller holds may be stale or made up.
    const RecoveryRecord stored = RecoveryStore::readRecord(d->directory, record.id, nullptr);
    // Based on the fresh read, unreadable or non-restorable records give nullptr and their files
    // are left in place.
    if (!stored.readable || !stored.restorable)
        return nullptr;
    QByteArray data;
    QString problem;
    // readCopy checks the data's size and SHA-256 hash against the record before anything is
    // created.
    if (!RecoveryStore::readCopy(d->directory, record.id, &data, &problem)) {
        Debug::trace("recovery: %s: %s\n", qPrintable(record.id), qPrintable(problem));
        return nullptr;
    }

    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("MdiSubWindow"));
    QDomElement creator = document.createElement(QStringLiteral("Creator"));
    creator.setAttribute(QStringLiteral("plugin"), stored.creatorPlugin);
    creator.setAttribute(QStringLiteral("slot"), stored.creatorSlot);
    element.appendChild(creator);
    // Only the Creator element is rebuilt, as when a layout is loaded, so the recorded plug-in
    // slot makes the window and its model.
    QPointer<MdiSubWindow> window = MdiSubWindow::recreateMdiWindow(element, area);
    Model *model = window ? window->getModel() : nullptr;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    if (!model || !model->supportsRecovery() || !model->readRecoveryData(buffer)) {
        // Never half a document: the window goes, and its model with it.
        if (window) {
            // Save prompts are switched off, and the model marked unmodified, so closing the
            // half-made document asks nothing. The previous prompt setting is then restored.
            const bool ask = Model::askSaveOnClose();
            Model::setAskSaveOnClose(false);
            if (model)
                model->setModified(false);
            window->close();
            Model::setAskSaveOnClose(ask);
        }
        return nullptr;
    }
    // An untitled document comes back under its number, as from a layout.
    if (!stored.fileName.isEmpty())
        model->setFileName(stored.fileName);
    else
        model->restoreUntitledTitle(stored.title);
    // Marked modified so the user must save the recovered work; it is also copied again on later
    // ticks.
    model->setModified(true);
    // The work now lives here: copied under this program's name before the old
    // copy goes, so that a crash in between loses nothing.
    d->copy(model);
    d->writer->remove(record.id);
    return window;
}

bool RecoveryManager::discard(const RecoveryRecord &record)
{
    if (!RecoveryStore::isValidId(record.id) || RecoveryStore::belongsTo(record.id, d->self))
        return false;
    d->writer->waitUntilIdle();
    return RecoveryStore::remove(d->directory, record.id);
}

int RecoveryManager::offerRecovery(QMdiArea *area)
{
    // With nothing to offer, no dialog is shown and 0 is returned.
    const QList<RecoveryRecord> records = pendingRecoveries();
    if (records.isEmpty())
        return 0;
    RecoveryDialog dialog(records, area ? area->window() : QApplication::activeWindow());
    // Later, or closing the dialog, matches neither branch below, so every copy stays for the next
    // start.
    const int choice = ModalDriver::exec(&dialog);
    int recovered = 0;
    // Only ticked entries are acted on; unticked ones stay on disk whatever the choice.
    for (const RecoveryRecord &record : dialog.checkedRecords()) {
        if (choice == RecoveryDialog::Discard)
            discard(record);
        else if (choice == RecoveryDialog::Recover && record.readable && record.restorable
            && recover(record, area))
            ++recovered;
    }
    return recovered;
}

} // namespace Tarn
} // namespace Gui
