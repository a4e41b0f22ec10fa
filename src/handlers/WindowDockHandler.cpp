/*
 * Docks the active document of a main window back into the application's first main window.
 * doAction reads the window's layout state before anything moves and emits the docked signal. It
 * moves the document only when the two windows differ, then stores the layout without its
 * documents under the window's layout key. Finally it closes the source window once a floated one
 * has no documents left. The action is enabled from hasSubWindows.
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/WindowDockAction.h>
#include <gui/tarn/WindowDockHandler.h>

#include "HandlerMainWindow_p.h"
#include "MainWindowCloneSteps_p.h"
#include "actions/StandardCommands_p.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QMdiSubWindow>
#include <QtXml/QDomDocument>

namespace Gui {
namespace Tarn {

TARN_REGISTER_STANDARD_HANDLER(WindowDockHandler)

WindowDockHandler::WindowDockHandler(QObject *parent)
    : ActionHandler(parent)
{
    setObjectName(Name());
}

WindowDockHandler::~WindowDockHandler() = default;

QString WindowDockHandler::Name()
{
    return WindowDockAction::Name();
}

bool WindowDockHandler::doAction()
{
    Application *application = Application::getInstance();
    MainWindow *window = handlerMainWindow<MainWindow>(this);
    MainWindow *first = MainWindow::getFirstInstance();
    CentralMdiArea *area = window ? window->getCentralMdiArea() : nullptr;
    // Uses activeSubWindow rather than currentSubWindow. With no active document, or with no
    // application or first window, the command does nothing and still reports success.
    QMdiSubWindow *active = area ? area->activeSubWindow() : nullptr;
    if (!application || !first || !active)
        return true;
    // Read before the move, so the saved arrangement is the one this window had while it still
    // held the document.
    const QByteArray layout = window->getCurrentLayoutState();
    const QString key = window->getLayoutStateKey();
    // Guarded pointers, because the signal's receivers and the move may destroy the document or
    // the window.
    QPointer<QMdiSubWindow> docked = active;
    QPointer<MainWindow> floated = window;
    application->emitMdiSubWindowDocked(active, first);
    if (first != window)
        moveDocument(docked, area, first);
    Settings *settings = application->getSettings();
    QDomDocument document;
    // The arrangement is kept for the next float, its documents are not.
    if (settings && document.setContent(withoutDocuments(layout)))
        settings->setValue(key, document.toByteArray());
    // A floated window exists for its document: once empty, it goes.
    if (floated && floated->isFloated() && floated->getCentralMdiArea()
        && floated->getCentralMdiArea()->subWindowList().isEmpty())
        QTimer::singleShot(0, floated, &QWidget::close);
    return true;
}

void WindowDockHandler::updateAction(QAction *action)
{
    action->setEnabled(hasSubWindows(this));
}

} // namespace Tarn
} // namespace Gui
