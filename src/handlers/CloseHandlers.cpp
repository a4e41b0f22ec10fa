#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/ExitAppData.h>
#include <gui/tarn/ExitHandler.h>
#include <gui/tarn/FileExitAction.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/WindowCloseAllAction.h>
#include <gui/tarn/WindowCloseAllHandler.h>
#include <gui/tarn/WindowCloseOthersAction.h>
#include <gui/tarn/WindowCloseOthersHandler.h>

#include "StandardHandlerLookUp_p.h"
#include "files/FileCommands_p.h"
#include "files/OpenDocuments_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QMdiSubWindow>

namespace Gui {
namespace Tarn {

namespace {

/**
 * The save protocol that runs before documents close: which modified files the
 * documents hold, what the user wants done with them, and the saving. False
 * when the user cancelled or a save failed; nothing may close then.
 */
template<typename Handler>
bool settleModifiedFiles(Handler *handler, const QList<ModifiedFileData> *modified)
{
    ModifiedFileChoice choice;
    if (modified && !modified->isEmpty()) {
        choice = handler->getUsersChoice(modified);
        if (!choice.proceed)
            return false;
        if (!choice.toSave.isEmpty() && !handler->saveFiles(choice))
            return false;
    }
    handler->setUnmodifiedFlags(choice);
    return true;
}

template<typename Handler>
bool settleModifiedDocuments(Handler *handler, const QList<QMdiSubWindow *> &documents)
{
    DataCollector request(DataCollector::ModifiedFileDataType);
    for (QMdiSubWindow *document : documents) {
        // A model may have registered the sub-window or the view inside it.
        request.addWidget(document);
        if (QWidget *view = document->widget())
            request.addWidget(view);
    }
    // Views further inside the documents are closing too.
    const QList<Model *> closing = OpenDocuments::modelsShownOnlyIn(documents);
    for (const Model *model : closing) {
        for (QWidget *view : model->getWidgets())
            request.addWidget(view);
    }
    handler->getData(request);
    // The documents' own question is off while they close: a model that no host
    // connected to the data request is asked here, or its changes would go unasked.
    OpenDocuments::addUnansweredModels(request, closing);
    return settleModifiedFiles(handler, request.getModifiedFileDataList());
}

/** Switches the documents' own save question off while it lives. */
class SaveQuestionSuspension
{
public:
    SaveQuestionSuspension()
        : m_asked(Model::askSaveOnClose())
    {
        Model::setAskSaveOnClose(false);
    }
    ~SaveQuestionSuspension() { Model::setAskSaveOnClose(m_asked); }
    SaveQuestionSuspension(const SaveQuestionSuspension &) = delete;
    SaveQuestionSuspension &operator=(const SaveQuestionSuspension &) = delete;

private:
    const bool m_asked;
};

bool closeDocuments(QMdiArea *area, const QMdiSubWindow *keep)
{
    if (!area)
        return false;
    // Closing one document may close others (a model closes its other views), so
    // every one is guarded.
    QList<QPointer<QMdiSubWindow>> documents;
    for (QMdiSubWindow *document : area->subWindowList(QMdiArea::CreationOrder)) {
        if (document != keep)
            documents.append(document);
    }
    SaveQuestionSuspension noQuestions;
    bool allClosed = true;
    for (const QPointer<QMdiSubWindow> &document : documents) {
        if (document && !document->close())
            allClosed = false;
    }
    return allClosed;
}

qsizetype documentCount(const QMdiArea *area)
{
    return area ? area->subWindowList().size() : 0;
}

} // namespace

// Close all

TARN_STANDARD_HANDLER(WindowCloseAllHandler, WindowCloseAllAction)

void WindowCloseAllHandler::updateAction(QAction *action)
{
    if (action)
        action->setEnabled(documentCount(documentAreaOf(handlerMainWindow<MainWindowBase>(this))) >= 1);
}

void WindowCloseAllHandler::getData(DataCollector &dataCollector)
{
    FileCommands::requestData(dataCollector);
}

ModifiedFileChoice WindowCloseAllHandler::getUsersChoice(
    const QList<ModifiedFileData> *modifiedFiles)
{
    return ModifiedFileChoice::getUsersChoice(modifiedFiles, nullptr);
}

bool WindowCloseAllHandler::saveFiles(const ModifiedFileChoice &choice)
{
    return ModifiedFileChoice::saveFiles(choice);
}

void WindowCloseAllHandler::setUnmodifiedFlags(const ModifiedFileChoice &choice)
{
    ModifiedFileChoice::setUnmodifiedFlags(choice);
}

bool WindowCloseAllHandler::closeWindows(QMainWindow *, QMdiArea *area)
{
    return closeDocuments(area, nullptr);
}

bool WindowCloseAllHandler::doAction()
{
    // A host's own main window may hold this handler too.
    QMainWindow *window = handlerMainWindow<QMainWindow, MainWindowBase>(this);
    QMdiArea *area = documentAreaOf(window);
    if (!area)
        return true;
    const QList<QMdiSubWindow *> documents = area->subWindowList(QMdiArea::CreationOrder);
    if (documents.isEmpty())
        return true;
    if (!settleModifiedDocuments(this, documents))
        return false;
    return closeWindows(window, area);
}

// Close others

TARN_STANDARD_HANDLER(WindowCloseOthersHandler, WindowCloseOthersAction)

void WindowCloseOthersHandler::updateAction(QAction *action)
{
    if (action) {
        auto *window = qobject_cast<MainWindow *>(handlerMainWindow<MainWindowBase>(this));
        action->setEnabled(documentCount(window ? window->getCentralMdiArea() : nullptr) >= 2);
    }
}

void WindowCloseOthersHandler::getData(DataCollector &dataCollector)
{
    FileCommands::requestData(dataCollector);
}

ModifiedFileChoice WindowCloseOthersHandler::getUsersChoice(
    const QList<ModifiedFileData> *modifiedFiles)
{
    return ModifiedFileChoice::getUsersChoice(modifiedFiles, nullptr);
}

bool WindowCloseOthersHandler::saveFiles(const ModifiedFileChoice &choice)
{
    return ModifiedFileChoice::saveFiles(choice);
}

void WindowCloseOthersHandler::setUnmodifiedFlags(const ModifiedFileChoice &choice)
{
    ModifiedFileChoice::setUnmodifiedFlags(choice);
}

bool WindowCloseOthersHandler::closeWindows(QMainWindow *, QMdiArea *area, QMdiSubWindow *keep)
{
    return closeDocuments(area, keep);
}

bool WindowCloseOthersHandler::doAction()
{
    auto *window = qobject_cast<MainWindow *>(handlerMainWindow<MainWindowBase>(this));
    QMdiArea *area = window ? window->getCentralMdiArea() : nullptr;
    QMdiSubWindow *active = activeDocumentOf(area);
    if (!active)
        return false;
    QList<QMdiSubWindow *> others = area->subWindowList(QMdiArea::CreationOrder);
    if (others.size() < 2)
        return false;
    others.removeAll(active);
    if (!settleModifiedDocuments(this, others))
        return false;
    return closeWindows(window, area, active);
}

// Exit

TARN_STANDARD_HANDLER(ExitHandler, FileExitAction)

void ExitHandler::getData(DataCollector &dataCollector)
{
    FileCommands::requestData(dataCollector);
}

ModifiedFileChoice ExitHandler::getUsersChoice(const QList<ModifiedFileData> *modifiedFiles)
{
    return ModifiedFileChoice::getUsersChoice(modifiedFiles, nullptr);
}

bool ExitHandler::saveFiles(const ModifiedFileChoice &choice)
{
    return ModifiedFileChoice::saveFiles(choice);
}

void ExitHandler::setUnmodifiedFlags(const ModifiedFileChoice &choice)
{
    ModifiedFileChoice::setUnmodifiedFlags(choice);
}

bool ExitHandler::doAction()
{
    // The exit is under way: the first window's close that ends it comes here again.
    if (const ApplicationBase *application = ApplicationBase::getInstance()) {
        if (application->isExiting())
            return true;
    }
    DataCollector permission(DataCollector::ExitAppDataType);
    getData(permission);
    if (const QList<ExitAppData> *votes = permission.getExitAppDataList()) {
        for (const ExitAppData &vote : *votes) {
            if (!vote.canExit())
                return false;
        }
    }

    // Every window's documents are offered for saving, not only the first
    // window's: the others are deleted below with whatever they still hold.
    const QList<MainWindowBase *> windows = MainWindowBase::getMainWindows();
    QList<QPointer<MainWindowBase>> guarded(windows.cbegin(), windows.cend());
    for (const QPointer<MainWindowBase> &window : guarded) {
        if (!window)
            continue;
        if (window->isFirst()) {
            window->saveGeometryToRegistry();
            window->saveLayoutStateToRegistry();
        }
        const QMdiArea *area = documentAreaOf(window);
        if (area && area->subWindowList().isEmpty())
            continue;
        ActionHandler *closeAll =
            window->getActionManager()->getHandler(WindowCloseAllAction::Name());
        if (closeAll && !closeAll->doAction())
            return false;
    }

    // Documents that no window's close-all reached: modified models shown only
    // in tool windows, or not shown at all. Those already closing were settled.
    DataCollector remaining(DataCollector::ModifiedFileDataType, true);
    getData(remaining);
    OpenDocuments::addUnansweredModels(remaining, Model::getModels());
    QList<ModifiedFileData> unsettled;
    if (const QList<ModifiedFileData> *modified = remaining.getModifiedFileDataList()) {
        for (const ModifiedFileData &file : *modified) {
            const auto *model = qobject_cast<const Model *>(file.receiver.data());
            if (!model || !model->isClosing())
                unsettled.append(file);
        }
    }
    if (!settleModifiedFiles(this, &unsettled))
        return false;

    doExit();
    return true;
}

void ExitHandler::doExit()
{
    if (ApplicationBase *application = ApplicationBase::getInstance())
        application->setExitingFlag(true);
    // Deleted after the current event: the exit may have been chosen from the menu
    // of one of these windows, which is still running.
    const QList<MainWindowBase *> windows = MainWindowBase::getMainWindows();
    for (MainWindowBase *window : windows) {
        if (!window->isFirst())
            window->deleteLater();
    }
    // QCoreApplication::exit() rather than quit(): quit() would first close every
    // window, and the first one is left for the application's own shutdown.
    if (QCoreApplication *application = QCoreApplication::instance())
        QTimer::singleShot(0, application, [] { QCoreApplication::exit(0); });
}

} // namespace Tarn
} // namespace Gui
