/*
 * Keeps the state of one open document: its file name, its titles, its modified flag and the views
 * that show it. Every model enters a process-wide list under a mutex, which `getModels()` copies
 * for lookups such as the untitled-name check. Views enter through `addWidget()`. Their
 * destruction or `removeWidget()` goes through `ModelImp::remove()`, and once the last view is
 * gone an auto-closing model schedules `closeModel()`. A close event on the sole view of a
 * modified model runs the save question first. Saving checks `DocumentFileState` for an overwrite,
 * then hands the collected data to `FileSaveHandler` or `FileSaveAsHandler`.
 */
#include <gui/tarn/CModel.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/FileSaveAsHandler.h>
#include <gui/tarn/FileSaveHandler.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/ModifiedFileData.h>
#include <gui/tarn/NameGenerator.h>
#include <gui/tarn/RecentFileList.h>

#include "DocumentFileState_p.h"
#include "OpenDocuments_p.h"
#include "core/ApplicationServices_p.h"
#include "platform/ComponentInterface_p.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QWidget>

#include <mutex>

namespace Gui {
namespace Tarn {

namespace {

// Shared by every model on every thread; `onFileCloseAction()` reads it before it shows any
// question.
bool askSaveOnCloseFlag = true;
// The close runs from the event loop rather than inside the signal that removed the last view, so
// a view added in between can still stop it.
const int closeDelayMs = 1;

/** The models alive, in construction order; a model may be made on any thread. */
struct LiveModels
{
    std::mutex mutex;
    QList<Model *> models; // guarded by mutex
};

// A function-local static is built on first use, and C++ makes that thread-safe, so it exists
// before any model's constructor locks it.
LiveModels &liveModels()
{
    static LiveModels live;
    return live;
}

/** The form two names of one file share: absolute, cleaned, canonical when it exists. */
QString comparableFileName(const QString &fileName)
{
    // `canonicalFilePath()` is empty for a file that does not exist. For example, "docs/../x.txt"
    // in the working directory "/w" then becomes "/w/x.txt".
    const QFileInfo file(fileName);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

} // namespace

/** The private state of Model. */
class ModelImp
{
public:
    // An empty base name falls back to "Model", so untitled titles always have a word before the
    // number.
    explicit ModelImp(Model *owner, const QString &baseName)
        : owner(owner)
        , baseName(baseName.isEmpty() ? QStringLiteral("Model") : baseName)
    {
    }

    /** What createImplicitTitle() numbers: the base name, marked untitled. */
    QString untitledBase() const
    {
        // Example: base "Sheet" gives "UntitledSheet". A base that already contains "Untitled" is
        // used as is.
        return baseName.contains(QLatin1String("Untitled")) ? baseName
                                                            : QLatin1String("Untitled") + baseName;
    }

    /** The title shown now, without handing out a number for one not made yet. */
    QString shownTitle() const { return explicitTitle.isEmpty() ? implicitTitle : explicitTitle; }

    /** Takes @p widget out of the list; see Model::removeWidget(). */
    void remove(QWidget *widget, bool disconnectIt);

    Model *const owner;
    QList<QWidget *> widgets;
    QString fileName;
    const QString baseName;
    // Mutable because the const `getTitle()` fills it on first call. `setFileName()` and
    // `restoreUntitledTitle()` replace it.
    mutable QString implicitTitle;
    QString explicitTitle;
    bool modified = false;
    bool autoClose = true;
    // Set by `closeModel()`. It stops `remove()` from scheduling another close, and lets lookups
    // skip a model on its way out.
    bool closing = false;
    /**
     * The receiver of the views' destroyed() signals. It dies first, with this
     * object: a view destroyed after that finds nobody listening.
     */
    QObject watcher;

    // `false` because the object is already being destroyed: nothing is disconnected or unfiltered
    // on it.
    void onDestroyed(QObject *object)
    {
        // The widget is going: only its address is compared.
        remove(static_cast<QWidget *>(object), false);
    }
};

// The count and `widgetRemoved` signals fire only for a listed widget. `lastWidgetRemoved` fires
// whenever the list is empty afterwards, whether or not the widget was found.
void ModelImp::remove(QWidget *widget, bool disconnectIt)
{
    const qsizetype index = widgets.indexOf(widget);
    if (index >= 0) {
        widgets.removeAt(index);
        Q_EMIT owner->mdiSubWindowCountChanged();
        if (disconnectIt) {
            QObject::disconnect(widget, &QObject::destroyed, &watcher, nullptr);
            widget->removeEventFilter(owner);
        }
        Q_EMIT owner->widgetRemoved(widget, owner);
    }
    if (widgets.isEmpty()) {
        Q_EMIT owner->lastWidgetRemoved(widget, owner);
        // With `owner` as context, Qt drops the call if the model is deleted before the timer
        // fires.
        if (autoClose && !closing)
            QTimer::singleShot(closeDelayMs, owner, [model = owner] {
                // A view may have been added again in the meantime.
                if (model->getWidgetCount() == 0 && model->isAutoClose() && !model->isClosing())
                    model->closeModel();
            });
    }
}

// Models may be constructed on several threads at once, so registration takes the lock.
Model::Model(QObject *parent, const QString &baseName)
    : QObject(parent)
    , d(std::make_unique<ModelImp>(this, baseName))
{
    setObjectName(QStringLiteral("Model"));
    LiveModels &live = liveModels();
    const std::lock_guard<std::mutex> lock(live.mutex);
    live.models.append(this);
}

// Leaves the list under the same lock, so the list never holds a model past its destructor.
Model::~Model()
{
    LiveModels &live = liveModels();
    const std::lock_guard<std::mutex> lock(live.mutex);
    live.models.removeOne(this);
}

// Returns a copy made under the lock; callers walk it without the mutex.
QList<Model *> Model::getModels()
{
    LiveModels &live = liveModels();
    const std::lock_guard<std::mutex> lock(live.mutex);
    return live.models;
}

bool Model::askSaveOnClose()
{
    return askSaveOnCloseFlag;
}

void Model::setAskSaveOnClose(bool ask)
{
    askSaveOnCloseFlag = ask;
}

bool Model::isModified() const
{
    return d->modified;
}

QString Model::getFileName() const
{
    return d->fileName;
}

// An untitled model answers with its title, so save questions and `ModifiedFileData` always have a
// name to show.
QString Model::getNonEmptyFileName() const
{
    const QString fileName = getFileName();
    return fileName.isEmpty() ? getTitle() : fileName;
}

// The implicit number is drawn only on the first call, so asking twice does not use up two
// numbers.
QString Model::getTitle() const
{
    if (!d->explicitTitle.isEmpty())
        return d->explicitTitle;
    if (d->implicitTitle.isEmpty())
        d->implicitTitle = createImplicitTitle();
    return d->implicitTitle;
}

// With a name generator, base "Sheet" gives "UntitledSheet 1", then "UntitledSheet 2" for the next
// model. Without one, the title is "UntitledSheet", unnumbered.
QString Model::createImplicitTitle() const
{
    const QString base = d->untitledBase();
    if (NameGenerator *names = ApplicationServices::instance()->nameGenerator())
        return names->getNextName(base, " %d", 1, true);
    return base;
}

// Only a model without a file name or explicit title takes a restored title. The title it already
// has is accepted unchanged.
bool Model::restoreUntitledTitle(const QString &title)
{
    if (!d->fileName.isEmpty() || !d->explicitTitle.isEmpty())
        return false;
    if (!title.isEmpty() && title == d->implicitTitle)
        return true;
    // The title comes from a file others may have written: anything but the form
    // we give ourselves (no path, no control characters, no endless text) is
    // left alone, and the document keeps the title it has.
    const QString base = d->untitledBase();
    const QString prefix = base + QLatin1Char(' ');
    // Example: prefix "UntitledSheet " allows at most six more characters, so "UntitledSheet
    // 1234567" is refused.
    const qsizetype maxDigits = 6;
    if (!title.startsWith(prefix) || title.size() > prefix.size() + maxDigits)
        return false;
    const QStringView digits = QStringView(title).mid(prefix.size());
    bool isNumber = false;
    // "007" parses as 7, but `QString::number(7)` is "7", so it is refused. "0" fails the check
    // that the number is at least 1.
    const int number = digits.toInt(&isNumber);
    // Written back exactly: no sign, no spaces, no leading zeros.
    if (!isNumber || number < 1 || digits != QString::number(number))
        return false;
    // `shownTitle()` is used rather than `getTitle()`, so the check hands no number to another
    // model that is still unnamed.
    for (const Model *other : getModels()) {
        // Models of other threads are theirs to read.
        if (other != this && other->thread() == thread() && other->d->shownTitle() == title)
            return false;
    }
    // Moves the counter past the restored number. Restoring "UntitledSheet 3" while the counter is
    // at 1 makes the next new model "UntitledSheet 4", not a second 3.
    if (NameGenerator *names = ApplicationServices::instance()->nameGenerator())
        names->reserveName(base, number);
    d->implicitTitle = title;
    Q_EMIT titleChanged(title);
    return true;
}

bool Model::isAutoClose() const
{
    return d->autoClose;
}

void Model::setAutoClose(bool autoClose)
{
    d->autoClose = autoClose;
}

bool Model::isClosing() const
{
    return d->closing;
}

// Both names pass through `comparableFileName()`, so a relative path, a path with "..", or a
// symlink matches the same file.
bool Model::hasFileName(const QString &fileName) const
{
    // Untitled documents have no file, and must not all match one another.
    const QString own = getFileName();
    if (fileName.isEmpty() || own.isEmpty())
        return false;
    return comparableFileName(fileName) == comparableFileName(own);
}

void Model::setFileName(QString fileName)
{
    // One form for every name of a file: the save question, the recent files and
    // the already-open check all show and compare this one.
    fileName = OpenDocuments::absoluteFileName(fileName);
    // An empty or unchanged name does nothing: no signal, no recent-file entry, no new watch.
    if (fileName.isEmpty() || fileName == d->fileName)
        return;
    d->fileName = fileName;
    // `ensure()` creates the file state when the model is first named. `openFile()` and
    // `saveFile()` only look it up with `of()`.
    if (DocumentFileState *state = DocumentFileState::ensure(this))
        state->watch(fileName);
    Q_EMIT fileNameChanged(fileName);
    addFileNameToRecentFileList(fileName);
    // Example: "/w/report.txt" makes the implicit title "report.txt". `titleChanged` fires only
    // when no explicit title hides it.
    const QString name = QFileInfo(d->fileName).fileName();
    if (!name.isEmpty() && name != d->implicitTitle) {
        d->implicitTitle = name;
        if (d->explicitTitle.isEmpty())
            Q_EMIT titleChanged(name);
    }
}

// Compares the shown titles, so clearing the explicit title emits the implicit one. Note that
// `getTitle()` here may draw a number.
void Model::setTitle(QString title)
{
    const QString before = getTitle();
    d->explicitTitle = title;
    const QString after = getTitle();
    if (after != before)
        Q_EMIT titleChanged(after);
}

void Model::setModified(bool isModified)
{
    // An unchanged value emits nothing.
    if (d->modified == isModified)
        return;
    d->modified = isModified;
    Q_EMIT modificationChanged(isModified);
}

// Records the name and marks the file state as in step with the disk. It reads nothing and returns
// `true`.
bool Model::openFile(QString fileName)
{
    setFileName(fileName);
    if (DocumentFileState *state = DocumentFileState::of(this))
        state->noteSynced();
    return true;
}

bool Model::saveFile(QString fileName)
{
    setFileName(fileName);
    setModified(false);
    // Noted before the events of our own write arrive: they find nothing new.
    if (DocumentFileState *state = DocumentFileState::of(this))
        state->noteSynced();
    return true;
}

// Fails for an untitled model before calling `openFile()`. After a reload the contents match the
// disk, so the flag is cleared.
bool Model::reloadFile()
{
    const QString fileName = getFileName();
    if (fileName.isEmpty() || !openFile(fileName))
        return false;
    setModified(false);
    return true;
}

// By default a model takes no part in recovery: both read and write report failure.
bool Model::supportsRecovery() const
{
    return false;
}

bool Model::writeRecoveryData(QIODevice &) const
{
    return false;
}

bool Model::readRecoveryData(QIODevice &)
{
    return false;
}

void Model::addFileNameToRecentFileList(const QString &fileName)
{
    if (RecentFileList *recent = ApplicationServices::instance()->recentFileList())
        recent->push_front(fileName);
}

int Model::getWidgetCount() const
{
    return int(d->widgets.size());
}

// Ignores null and already-listed widgets. The event filter lets `eventFilter()` see the view's
// close.
void Model::addWidget(QWidget *widget)
{
    if (!widget || d->widgets.contains(widget))
        return;
    d->widgets.append(widget);
    // The lambda captures `ModelImp`, and `watcher` is its context, so the connection dies with
    // `ModelImp` and the lambda never reaches freed state.
    connect(widget, &QObject::destroyed, &d->watcher,
        [imp = d.get()](QObject *object) { imp->onDestroyed(object); });
    widget->installEventFilter(this);
    Q_EMIT widgetAdded(widget, this);
    // The count signal fires only for document windows.
    if (qobject_cast<MdiSubWindow *>(widget))
        Q_EMIT mdiSubWindowCountChanged();
}

void Model::removeWidget(QWidget *widget)
{
    // Disconnects only a listed widget. An unlisted one still reaches `remove()`, which may report
    // an empty model.
    d->remove(widget, d->widgets.contains(widget));
}

QList<QWidget *> Model::getWidgets() const
{
    return d->widgets;
}

// True when `widget` contains one of the registered views; a null widget matches nothing.
bool Model::hasDescendentWidget(QWidget *widget) const
{
    if (!widget)
        return false;
    for (const QWidget *registered : d->widgets) {
        if (widget->isAncestorOf(registered))
            return true;
    }
    return false;
}

// Counted by scanning the views on each call; nothing is cached.
int Model::getMdiSubWindowCount() const
{
    return int(getMdiSubWindows().size());
}

QList<MdiSubWindow *> Model::getMdiSubWindows() const
{
    QList<MdiSubWindow *> subWindows;
    for (QWidget *widget : d->widgets) {
        if (auto *subWindow = qobject_cast<MdiSubWindow *>(widget))
            subWindows.append(subWindow);
    }
    return subWindows;
}

// Only the close of the sole view of a modified auto-closing model is intercepted. Ignoring the
// event and returning `true` keeps the window open when the person cancels or the save fails.
bool Model::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && d->autoClose && d->widgets.size() == 1
        && d->widgets.first() == watched && isModified()) {
        if (!onFileCloseAction()) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void Model::closeModel()
{
    // `closing` is set before `modelClosing` so receivers see `isClosing()`. `autoClose` is
    // cleared so views removed during teardown schedule no second close. `deleteLater()` frees the
    // model from the event loop.
    d->closing = true;
    Q_EMIT modelClosing(this);
    d->autoClose = false;
    deleteLater();
}

bool Model::onFileCloseAction()
{
    // An unmodified model, or asking turned off, closes without a question.
    if (isModified() && askSaveOnClose()) {
        switch (ModifiedFileData::getSaveChangesChoice(getNonEmptyFileName())) {
        case QMessageBox::Yes:
            // A failed or cancelled save keeps the model open.
            if (!onFileSaveAction())
                return false;
            break;
        case QMessageBox::No:
            // Discarding clears the flag, so no later check asks again.
            setModified(false);
            break;
        default:
            // Cancel, or a box closed without an answer: the changes stay.
            return false;
        }
    }
    closeModel();
    return true;
}

bool Model::onFileSaveAction()
{
    if (!isModified())
        return true;
    // Without a file state, no overwrite check is made.
    if (DocumentFileState *state = DocumentFileState::of(this)) {
        switch (state->confirmOverwrite()) {
        case DocumentFileState::SaveChoice::Overwrite:
            break;
        case DocumentFileState::SaveChoice::SaveAs:
            return onFileSaveAsAction();
        case DocumentFileState::SaveChoice::Cancel:
            return false;
        }
    }
    // Collects save data from the model's own handlers. Only a result of `Saved` counts as
    // success.
    DataCollector types(DataCollector::SaveFileAsDataType);
    onDataRequested(types);
    FileSaveHandler save;
    return save.doAction(this, types.getSaveFileAsDataList(), true) == Saved;
}

bool Model::onFileSaveAsAction()
{
    DataCollector types(DataCollector::SaveFileAsDataType);
    onDataRequested(types);
    FileSaveAsHandler saveAs;
    return saveAs.doAction(this, types.getSaveFileAsDataList(), true) == Saved;
}

// A request for modified-file data takes precedence over one for save-as data.
void Model::onDataRequested(DataCollector &dataCollector)
{
    if (dataCollector.wantsModifiedFileData())
        onModifiedFileDataRequested(dataCollector);
    else if (dataCollector.wantsSaveFileAsData())
        onSaveFileAsDataRequested(dataCollector);
}

void Model::onModifiedFileDataRequested(DataCollector &dataCollector)
{
    if (!isModified())
        return;
    // Outside exit, the model answers only when `containsWidgets()` accepts its views.
    if (!dataCollector.isExiting() && !dataCollector.containsWidgets(d->widgets))
        return;
    const QString name = getNonEmptyFileName();
    // No second entry for the same model and name.
    if (ModifiedFileData::getIndexUsingObjectAndFileName(
            this, name, dataCollector.getModifiedFileDataList())
        < 0)
        dataCollector.append(ModifiedFileData(this, name));
}

// The base model adds no save-as data.
void Model::onSaveFileAsDataRequested(DataCollector &)
{
}

// ---------------------------------------------------------------------------

CModel::CModel(QObject *parent, const QString &baseName)
    : Model(parent, baseName)
{
}

CModel::~CModel() = default;

// A fixed identifier for this interface, built once on first call.
const Port::XUID &CModel::InterfaceID()
{
    static const Port::XUID id(0x5948D24BE41249ACULL, 0xB7D46A0815E0AB8AULL);
    return id;
}

// Hands the request to `answerInterface()` with this class's identifier.
CitI::IInterface *CModel::GetInterface(const Port::XUID &interfaceId)
{
    return answerInterface(this, interfaceId, InterfaceID());
}

} // namespace Tarn
} // namespace Gui
