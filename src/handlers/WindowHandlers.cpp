#include <gui/tarn/ActionManager.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/FileQuitAction.h>
#include <gui/tarn/FileQuitHandler.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/ViewRefreshAction.h>
#include <gui/tarn/ViewRefreshHandler.h>
#include <gui/tarn/WindowCascadeAction.h>
#include <gui/tarn/WindowCascadeHandler.h>
#include <gui/tarn/WindowCloseAction.h>
#include <gui/tarn/WindowCloseAllAction.h>
#include <gui/tarn/WindowCloseHandler.h>
#include <gui/tarn/WindowMaximizeAction.h>
#include <gui/tarn/WindowMaximizeHandler.h>
#include <gui/tarn/WindowMinimizeAllAction.h>
#include <gui/tarn/WindowMinimizeAllHandler.h>
#include <gui/tarn/WindowNextAction.h>
#include <gui/tarn/WindowNextHandler.h>
#include <gui/tarn/WindowPreviousAction.h>
#include <gui/tarn/WindowPreviousHandler.h>
#include <gui/tarn/WindowTileAction.h>
#include <gui/tarn/WindowTileHandler.h>
#include <gui/tarn/WindowTileHorizontallyAction.h>
#include <gui/tarn/WindowTileHorizontallyHandler.h>
#include <gui/tarn/WindowTileVerticallyAction.h>
#include <gui/tarn/WindowTileVerticallyHandler.h>

#include "StandardHandlerLookUp_p.h"

#include <QtGui/QAction>
#include <QtWidgets/QMdiSubWindow>

#include <algorithm>

namespace Gui {
namespace Tarn {

namespace {

// The window commands work on the library's own main window. Their enabled
// state is taken from the same window they act on, so that every main window's
// tool bar shows the state of its own documents, not of whichever window is current.
CentralMdiArea *areaOf(const QObject *handler)
{
    auto *window = qobject_cast<MainWindow *>(handlerMainWindow<MainWindowBase>(handler));
    return window ? window->getCentralMdiArea() : nullptr;
}

qsizetype documentCount(const QMdiArea *area)
{
    return area ? area->subWindowList().size() : 0;
}

void enableFromDocumentCount(QAction *action, const QObject *handler, qsizetype minimum)
{
    if (action)
        action->setEnabled(documentCount(areaOf(handler)) >= minimum);
}

/** Runs @p operation of the handler's area, when there is one. */
bool onArea(const QObject *handler, void (QMdiArea::*operation)())
{
    if (CentralMdiArea *area = areaOf(handler))
        (area->*operation)();
    return true;
}

} // namespace

TARN_STANDARD_HANDLER(WindowCloseHandler, WindowCloseAction)

void WindowCloseHandler::updateAction(QAction *action)
{
    enableFromDocumentCount(action, this, 1);
}

bool WindowCloseHandler::doAction()
{
    QMdiSubWindow *document = activeDocumentOf(areaOf(this));
    return document && document->close();
}

TARN_STANDARD_HANDLER(WindowNextHandler, WindowNextAction)

void WindowNextHandler::updateAction(QAction *action)
{
    enableFromDocumentCount(action, this, 2);
}

bool WindowNextHandler::doAction()
{
    return onArea(this, &QMdiArea::activateNextSubWindow);
}

TARN_STANDARD_HANDLER(WindowPreviousHandler, WindowPreviousAction)

void WindowPreviousHandler::updateAction(QAction *action)
{
    enableFromDocumentCount(action, this, 2);
}

bool WindowPreviousHandler::doAction()
{
    return onArea(this, &QMdiArea::activatePreviousSubWindow);
}

TARN_STANDARD_HANDLER(WindowMaximizeHandler, WindowMaximizeAction)

void WindowMaximizeHandler::updateAction(QAction *action)
{
    CentralMdiArea *area = areaOf(this);
    if (!action || !area)
        return;
    const QMdiSubWindow *document = activeDocumentOf(area);
    action->setEnabled(document && !document->isMaximized());
}

bool WindowMaximizeHandler::doAction()
{
    if (QMdiSubWindow *document = activeDocumentOf(areaOf(this)))
        document->showMaximized();
    return true;
}

TARN_STANDARD_HANDLER(WindowMinimizeAllHandler, WindowMinimizeAllAction)

void WindowMinimizeAllHandler::updateAction(QAction *action)
{
    CentralMdiArea *area = areaOf(this);
    if (!action || !area)
        return;
    const QList<QMdiSubWindow *> documents = area->subWindowList();
    action->setEnabled(std::any_of(documents.cbegin(), documents.cend(),
        [](const QMdiSubWindow *document) { return !document->isMinimized(); }));
}

bool WindowMinimizeAllHandler::doAction()
{
    CentralMdiArea *area = areaOf(this);
    if (!area)
        return true;
    QMdiSubWindow *active = activeDocumentOf(area);
    if (active && active->isMaximized())
        active->showNormal();
    for (QMdiSubWindow *document : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!document->isMinimized())
            document->showMinimized();
    }
    return true;
}

TARN_STANDARD_HANDLER(WindowCascadeHandler, WindowCascadeAction)

void WindowCascadeHandler::updateAction(QAction *action)
{
    enableFromDocumentCount(action, this, 1);
}

bool WindowCascadeHandler::doAction()
{
    return onArea(this, &QMdiArea::cascadeSubWindows);
}

TARN_STANDARD_HANDLER(WindowTileHandler, WindowTileAction)

void WindowTileHandler::updateAction(QAction *action)
{
    enableFromDocumentCount(action, this, 1);
}

bool WindowTileHandler::doAction()
{
    return onArea(this, &QMdiArea::tileSubWindows);
}

TARN_STANDARD_HANDLER(WindowTileHorizontallyHandler, WindowTileHorizontallyAction)

void WindowTileHorizontallyHandler::updateAction(QAction *action)
{
    enableFromDocumentCount(action, this, 1);
}

bool WindowTileHorizontallyHandler::doAction()
{
    if (CentralMdiArea *area = areaOf(this))
        area->tileSubWindowsHorizontally();
    return true;
}

TARN_STANDARD_HANDLER(WindowTileVerticallyHandler, WindowTileVerticallyAction)

void WindowTileVerticallyHandler::updateAction(QAction *action)
{
    enableFromDocumentCount(action, this, 1);
}

bool WindowTileVerticallyHandler::doAction()
{
    if (CentralMdiArea *area = areaOf(this))
        area->tileSubWindowsVertically();
    return true;
}

TARN_STANDARD_HANDLER(ViewRefreshHandler, ViewRefreshAction)

void ViewRefreshHandler::updateAction(QAction *action)
{
    if (action)
        action->setEnabled(true);
}

bool ViewRefreshHandler::doAction()
{
    Q_EMIT aboutToRefresh();
    if (CentralMdiArea *area = areaOf(this)) {
        // The documents are children of the viewport, so they are redrawn with it.
        area->viewport()->update();
        area->update();
    }
    return true;
}

TARN_STANDARD_HANDLER(FileQuitHandler, FileQuitAction)

void FileQuitHandler::updateAction(QAction *action)
{
    if (action)
        action->setEnabled(
            documentCount(documentAreaOf(MainWindowBase::getInstance(nullptr))) >= 1);
}

bool FileQuitHandler::doAction()
{
    MainWindowBase *window = MainWindowBase::getInstance(nullptr);
    if (!window || !documentAreaOf(window))
        return false;
    ActionHandler *closeAll = window->getActionManager()->getHandler(WindowCloseAllAction::Name());
    return closeAll && closeAll->doAction();
}

} // namespace Tarn
} // namespace Gui
