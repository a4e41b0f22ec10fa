/*
 * Keeps, per document, whether its file changed on disk and what is pending about that, as a child
 * object of the Model that of finds again. ensure makes it on first use, and only on the
 * application's thread. watch starts a watcher whose changedOnDisk signal drives onChangedOnDisk,
 * which either reloads an unmodified document or sets the pending state. noteSynced and resolve
 * clear that state, and each real change of it emits pendingChanged.
 */
#include "DocumentFileState_p.h"
#include "ExternalChangeWatcher_p.h"
#include "core/ApplicationServices_p.h"

#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/Settings.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>

namespace Gui {
namespace Tarn {

namespace {

const char alwaysReloadKey[] = "Documents/AlwaysReloadUnmodified";
// How long the reload notice stays in the status bar: 5000 ms, five seconds.
const int statusMessageMs = 5000;

} // namespace

DocumentFileState::DocumentFileState(Model *model)
    : QObject(model)
    , m_model(model)
{
    setObjectName(QStringLiteral("DocumentFileState"));
}

DocumentFileState *DocumentFileState::of(const Model *model)
{
    // Only a direct child is searched for, and the one made by ensure always is one, since the
    // constructor parents it to the model.
    return model ? model->findChild<DocumentFileState *>(QString(), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

DocumentFileState *DocumentFileState::ensure(Model *model)
{
    if (!model)
        return nullptr;
    if (DocumentFileState *state = of(model))
        return state;
    // The system watch lives on the application's thread, with the windows.
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || model->thread() != application->thread()
        || QThread::currentThread() != application->thread())
        return nullptr;
    return new DocumentFileState(model);
}

void DocumentFileState::watch(const QString &fileName)
{
    // The watcher is made once, on the first watch, and reused for later file names.
    if (!m_watcher) {
        m_watcher = new ExternalChangeWatcher(this);
        connect(m_watcher, &ExternalChangeWatcher::changedOnDisk, this,
            &DocumentFileState::onChangedOnDisk);
    }
    m_watcher->setFileName(fileName);
    // A new file name drops whatever was pending about the old one.
    setPending(Pending::None);
}

void DocumentFileState::noteSynced()
{
    if (m_watcher)
        m_watcher->noteSynced();
    setPending(Pending::None);
}

bool DocumentFileState::changedSinceSync() const
{
    // False before any watch, while there is no watcher.
    return m_watcher && m_watcher->changedSinceSync();
}

DocumentFileState::SaveChoice DocumentFileState::confirmOverwrite()
{
    if (!changedSinceSync())
        return SaveChoice::Overwrite;
    ModalDriver::MessageBoxRequest request;
    request.icon = QMessageBox::Warning;
    request.parent = QApplication::activeWindow();
    request.title = QCoreApplication::applicationName();
    request.text = tr("The file\n%1\nhas been changed on disk since you opened or last saved it."
                      "\n\nDo you want to overwrite it with your version?")
                       .arg(m_model->getFileName());
    request.textFormat = Qt::PlainText;
    request.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    // Cancel is the default, so Enter alone writes nothing; Yes is relabelled Overwrite and No
    // Save As.
    request.defaultButton = QMessageBox::Cancel;
    request.buttonTexts.insert(QMessageBox::Yes, tr("&Overwrite"));
    request.buttonTexts.insert(QMessageBox::No, tr("Save &As..."));
    switch (ModalDriver::current()->messageBox(request)) {
    case QMessageBox::Yes:
        return SaveChoice::Overwrite;
    case QMessageBox::No:
        return SaveChoice::SaveAs;
    default:
        return SaveChoice::Cancel;
    }
}

void DocumentFileState::resolve()
{
    setPending(Pending::None);
}

bool DocumentFileState::alwaysReloadUnmodified()
{
    Settings *settings = ApplicationServices::instance()->settings();
    // Without settings the value is empty and reads as false; a stored string counts only when it
    // is exactly "true".
    const QVariant stored =
        settings ? settings->getValue(QLatin1String(alwaysReloadKey)) : QVariant();
    // A hand-edited value of another type is no.
    return stored.typeId() == QMetaType::Bool ? stored.toBool()
                                              : stored.toString() == QLatin1String("true");
}

void DocumentFileState::setAlwaysReloadUnmodified(bool always)
{
    if (Settings *settings = ApplicationServices::instance()->settings())
        settings->setValue(QLatin1String(alwaysReloadKey), always);
}

void DocumentFileState::setPending(Pending pending)
{
    // Equal values return early, so pendingChanged fires only on a real change.
    if (pending == m_pending)
        return;
    m_pending = pending;
    Q_EMIT pendingChanged();
}

void DocumentFileState::onChangedOnDisk(Model::DiskChange change)
{
    // A document that is closing neither reloads nor sets anything pending.
    if (m_model->isClosing())
        return;
    if (change == Model::Removed) {
        // The document is now the only copy of its contents.
        m_model->setModified(true);
        setPending(Pending::Removed);
        Q_EMIT m_model->fileChangedOnDisk(m_model, change);
        return;
    }
    // Listeners hear of the change before the reload runs; a failed reload falls through and
    // leaves the change pending.
    if (!m_model->isModified() && alwaysReloadUnmodified()) {
        Q_EMIT m_model->fileChangedOnDisk(m_model, change);
        if (m_model->reloadFile()) {
            setPending(Pending::None);
            announceReload();
            return;
        }
    } else {
        Q_EMIT m_model->fileChangedOnDisk(m_model, change);
    }
    setPending(Pending::Changed);
}

void DocumentFileState::announceReload()
{
    const QList<MdiSubWindow *> windows = m_model->getMdiSubWindows();
    // Without a window there is no place for the status message.
    if (windows.isEmpty())
        return;
    ApplicationServices::instance()->showStatusMessage(windows.first(),
        tr("%1 was changed on disk and has been reloaded.")
            .arg(QFileInfo(m_model->getFileName()).fileName()),
        statusMessageMs);
}

} // namespace Tarn
} // namespace Gui
