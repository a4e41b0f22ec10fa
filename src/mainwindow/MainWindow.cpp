#include <gui/tarn/ActionManager.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/CentralWidget.h>
#include <gui/tarn/DockWidgetManager.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/WindowCloseAction.h>

#include "MainWindowExtensions_p.h"
#include "MainWindowLookUp_p.h"
#include "actions/StandardCommands_p.h"

#include <QtGui/QAction>
#include <QtWidgets/QMdiSubWindow>

namespace Gui {
namespace Tarn {

namespace {

QList<MainWindow *> &liveStandardWindows()
{
    static QList<MainWindow *> windows;
    return windows;
}

/**
 * Takes @p keys from the document window's own actions: the Close entry of its
 * system menu holds Ctrl+F4 too, and a key with two owners does nothing.
 */
void releaseKeys(QMdiSubWindow *document, const QList<QKeySequence> &keys)
{
    if (!document)
        return;
    for (QAction *own : document->actions()) {
        QList<QKeySequence> shortcuts = own->shortcuts();
        qsizetype released = 0;
        for (const QKeySequence &key : keys)
            released += shortcuts.removeAll(key);
        if (released > 0)
            own->setShortcuts(shortcuts);
    }
}

} // namespace

// Room for state of the standard window; it has none of its own yet.
class MainWindowImp
{
};

// The flag is part of the constructor's signature that hosts call; nothing reads it.
MainWindow::MainWindow(bool, QWidget *parent, Qt::WindowFlags flags)
    : MainWindowBase(parent, flags)
    , d(std::make_unique<MainWindowImp>())
{
    liveStandardWindows().append(this);
}

MainWindow::~MainWindow()
{
    liveStandardWindows().removeAll(this);
}

MainWindow *MainWindow::getInstance(const QWidget *widget)
{
    return findMainWindow(widget, liveStandardWindows());
}

MainWindow *MainWindow::getFirstInstance()
{
    return liveStandardWindows().isEmpty() ? nullptr : liveStandardWindows().first();
}

QList<MainWindow *> MainWindow::getAllInstances()
{
    return liveStandardWindows();
}

CentralMdiArea *MainWindow::getCentralMdiArea() const
{
    auto *central = qobject_cast<CentralWidget *>(centralWidget());
    return central ? central->getMdiArea() : nullptr;
}

CentralTabBar *MainWindow::getCentralTabBar() const
{
    auto *central = qobject_cast<CentralWidget *>(centralWidget());
    return central ? central->getTabBar() : nullptr;
}

bool MainWindow::isSlideOutModeDockWidget(const QDockWidget *dockWidget) const
{
    return getDockWidgetManager()->isSlideOutModeDockWidget(dockWidget);
}

void MainWindow::initializeCentralWidget()
{
    setCentralWidget(new CentralWidget(this));
}

void MainWindow::createActions()
{
    MainWindowBase::createActions();
    // The window's commands and the handlers of those it handles itself; the others
    // are bound by the documents, docks and views that handle them.
    StandardCommands::addStandardCommands(getActionManager(), StandardActionScope::Window, this);
    // The Close command's key works wherever the focus is in this window, whether
    // or not the host shows the command, and the command is its only owner.
    if (QAction *close = getActionManager()->getAction(WindowCloseAction::Name())) {
        addAction(close);
        if (CentralMdiArea *area = getCentralMdiArea()) {
            connect(area, &QMdiArea::subWindowActivated, close,
                [close](QMdiSubWindow *document) { releaseKeys(document, close->shortcuts()); });
        }
    }
}

void MainWindow::initializeDockWidgets()
{
    MainWindowBase::initializeDockWidgets();
    MainWindowExtensions::setUpDockWidgets(this);
}

MainWindow *MainWindow::createMainWindow()
{
    return nullptr;
}

void MainWindow::connectActions()
{
    MainWindowBase::connectActions();
    StandardCommands::bindStandardCommands(getActionManager(), StandardActionScope::Window);
}

} // namespace Tarn
} // namespace Gui
