/*
 * Implements the Close All and Close Others window commands. Each doAction picks the documents to
 * close and runs settleModifiedDocuments, which gathers their modified files through the handler's
 * getData and passes the list to settleModifiedFiles with the handler's getUsersChoice, saveFiles
 * and setUnmodifiedFlags. Only when that succeeds does closeWindows close the documents in
 * creation order. While they close, SaveQuestionSuspension keeps the models' own save question
 * off. Settling has to come first, because no model asks for itself during the close.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/WindowCloseAllAction.h>
#include <gui/tarn/WindowCloseAllHandler.h>
#include <gui/tarn/WindowCloseOthersAction.h>
#include <gui/tarn/WindowCloseOthersHandler.h>

#include "ModifiedFileSettling_p.h"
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

// Builds one modified-file request for every widget that is about to go: each sub-window, the view
// inside it, and all views of models shown only in these documents. Returns settleModifiedFiles'
// result, and callers stop the close on false.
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
    // getData fills the request through FileCommands::requestData, after all widgets have been
    // registered on it.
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
    // Captures the current setting before turning it off, so the destructor restores whatever it
    // was; with nested suspensions the inner one restores false and the outer one restores the
    // first value.
    SaveQuestionSuspension()
        : m_asked(Model::askSaveOnClose())
    {
        Model::setAskSaveOnClose(false);
    }
    ~SaveQuestionSuspension() { Model::setAskSaveOnClose(m_asked); }
    // Not copyable, because a copy's destructor would restore the flag a second time, at its own
    // moment.
    SaveQuestionSuspension(const SaveQuestionSuspension &) = delete;
    SaveQuestionSuspension &operator=(const SaveQuestionSuspension &) = delete;

private:
    const bool m_asked;
};

// Closes every sub-window of area except keep (null keeps none) and returns true only if each one
// still alive accepted its close; a null area returns false.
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
    // Created after the list is built and before the loop, so the question is off exactly for the
    // closes and comes back when the function returns.
    SaveQuestionSuspension noQuestions;
    bool allClosed = true;
    for (const QPointer<QMdiSubWindow> &document : documents) {
        // A null guard means an earlier close already took this window with it, and that does not
        // count as a failure.
        if (document && !document->close())
            allClosed = false;
    }
    return allClosed;
}

} // namespace

// Close all

TARN_STANDARD_HANDLER(WindowCloseAllHandler, WindowCloseAllAction)

void WindowCloseAllHandler::updateAction(QAction *action)
{
    // Enabled while the main window's document area holds at least one document.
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
    // No area or no documents counts as success, so a caller that chains this handler, as quit and
    // exit do, carries on.
    QMdiArea *area = documentAreaOf(window);
    if (!area)
        return true;
    const QList<QMdiSubWindow *> documents = area->subWindowList(QMdiArea::CreationOrder);
    if (documents.isEmpty())
        return true;
    // Modified files are settled before any document closes, so a declined question leaves every
    // document open.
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
        // Close Others needs at least two documents: the one to keep and one to close.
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
    // The active document is the one kept, and without it false is returned. Example: with A, B
    // and active C, others becomes A, B; with only C, the size check fails first.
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

} // namespace Tarn
} // namespace Gui
