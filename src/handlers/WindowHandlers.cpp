/*
 * Handlers for the Window menu commands on the documents of a handler's own main window: close,
 * next, previous, maximize, minimize all, cascade and three kinds of tiling. Each enables its
 * action from that window's document area, mostly by a minimum document count. Its doAction runs
 * on the same area, and with no area it does nothing and reports success. The handlers share
 * enableFromDocumentCount and onArea, and find the area and the current document through the
 * look-up helpers.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/MainWindow.h>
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

// Enabled when the area holds at least minimum documents. With no area the count is 0, so any
// minimum of 1 or more disables the action. A null action is skipped.
void enableFromDocumentCount(QAction *action, const QObject *handler, qsizetype minimum)
{
    if (action)
        action->setEnabled(documentCount(handlerDocumentArea(handler)) >= minimum);
}

/** Runs @p operation of the handler's area, when there is one. */
bool onArea(const QObject *handler, void (QMdiArea::*operation)())
{
    // Calls a QMdiArea member through a pointer to member. Always returns true, whether or not
    // there is an area.
    if (CentralMdiArea *area = handlerDocumentArea(handler))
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
    QMdiSubWindow *document = activeDocumentOf(handlerDocumentArea(this));
    // The only command here that can report failure: false when there is no current document or
    // when the document refuses to close.
    return document && document->close();
}

TARN_STANDARD_HANDLER(WindowNextHandler, WindowNextAction)

void WindowNextHandler::updateAction(QAction *action)
{
    // Cycling needs at least two documents; with one there is nothing to move to.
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
    CentralMdiArea *area = handlerDocumentArea(this);
    // Without an area the action's enabled state is left unchanged, unlike the count-based
    // handlers, which disable it.
    if (!action || !area)
        return;
    const QMdiSubWindow *document = activeDocumentOf(area);
    // Disabled when there is no current document or when it is already maximized.
    action->setEnabled(document && !document->isMaximized());
}

bool WindowMaximizeHandler::doAction()
{
    if (QMdiSubWindow *document = activeDocumentOf(handlerDocumentArea(this)))
        document->showMaximized();
    return true;
}

TARN_STANDARD_HANDLER(WindowMinimizeAllHandler, WindowMinimizeAllAction)

void WindowMinimizeAllHandler::updateAction(QAction *action)
{
    CentralMdiArea *area = handlerDocumentArea(this);
    if (!action || !area)
        return;
    const QList<QMdiSubWindow *> documents = area->subWindowList();
    // Enabled while at least one document is not yet minimized; an empty area gives false.
    action->setEnabled(std::any_of(documents.cbegin(), documents.cend(),
        [](const QMdiSubWindow *document) { return !document->isMinimized(); }));
}

bool WindowMinimizeAllHandler::doAction()
{
    CentralMdiArea *area = handlerDocumentArea(this);
    if (!area)
        return true;
    QMdiSubWindow *active = activeDocumentOf(area);
    // A maximized current document is restored to normal before the others are minimized.
    if (active && active->isMaximized())
        active->showNormal();
    // Creation order makes the sequence independent of the activation history. Documents that are
    // already minimized are left alone.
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
    // These are CentralMdiArea's own methods, not QMdiArea's, so a QMdiArea member pointer cannot
    // name them and this call does not go through onArea.
    if (CentralMdiArea *area = handlerDocumentArea(this))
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
    if (CentralMdiArea *area = handlerDocumentArea(this))
        area->tileSubWindowsVertically();
    return true;
}

} // namespace Tarn
} // namespace Gui
