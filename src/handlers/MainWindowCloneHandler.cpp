#include <gui/tarn/ActionManager.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/FileExitAction.h>
#include <gui/tarn/FileMenu.h>
#include <gui/tarn/FileQuitAction.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MainWindowCloneAction.h>
#include <gui/tarn/MainWindowCloneHandler.h>
#include <gui/tarn/MainWindowCloneParameters.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/WindowDockAction.h>
#include <gui/tarn/WindowDockHandler.h>
#include <gui/tarn/WindowFloatAction.h>
#include <gui/tarn/WindowFloatHandler.h>
#include <gui/tarn/WindowMenu.h>

#include "HandlerMainWindow_p.h"
#include "actions/StandardCommands_p.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtXml/QDomDocument>

#include <algorithm>

namespace Gui {
namespace Tarn {

namespace {

bool hasSubWindows(const QObject *handler)
{
    MainWindow *window = handlerMainWindow<MainWindow>(handler);
    CentralMdiArea *area = window ? window->getCentralMdiArea() : nullptr;
    return area && !area->subWindowList().isEmpty();
}

/** Puts the action named @p replacement where the one named @p replaced is, in @p menu. */
void replaceInMenu(
    ActionManager *actions, QMenu *menu, const QString &replacement, const QString &replaced)
{
    QAction *old = actions->getAction(replaced);
    if (!menu || !old || !menu->actions().contains(old))
        return;
    actions->addToMenu(menu, replacement, old);
    menu->removeAction(old);
}

/** The floated window docks its document back instead of floating another one. */
void swapFloatForDock(MainWindow *window)
{
    ActionManager *actions = window->getActionManager();
    replaceInMenu(actions, window->findChild<QMenu *>(WindowMenu::Name()), WindowDockAction::Name(),
        WindowFloatAction::Name());
    QAction *floatAction = actions->getAction(WindowFloatAction::Name());
    for (QToolBar *toolBar : window->findChildren<QToolBar *>()) {
        if (!floatAction || !toolBar->actions().contains(floatAction))
            continue;
        const bool visible = toolBar->isVisible();
        toolBar->hide();
        actions->addToToolBar(toolBar, WindowDockAction::Name(), floatAction);
        toolBar->removeAction(floatAction);
        toolBar->setVisible(visible);
    }
    // Its File menu closes only this window.
    replaceInMenu(actions, window->findChild<QMenu *>(FileMenu::Name()), FileQuitAction::Name(),
        FileExitAction::Name());
}

/**
 * @p layout without the documents of its central area. A floated window holds the
 * one document moved into it; re-creating the others there would show each twice.
 */
QByteArray withoutDocuments(const QByteArray &layout)
{
    QDomDocument document;
    if (!document.setContent(layout))
        return layout;
    QDomElement area =
        document.documentElement().firstChildElement(QStringLiteral("CentralMdiArea"));
    if (area.isNull())
        return layout;
    const QString subWindow = QStringLiteral("MdiSubWindow");
    for (QDomElement element = area.firstChildElement(subWindow); !element.isNull();
         element = area.firstChildElement(subWindow))
        area.removeChild(element);
    return document.toByteArray(1);
}

/**
 * Moves @p subWindow into @p target's document area, unless a listener of the
 * clone or dock announcement already moved it elsewhere.
 */
bool isDescendantOf(const QObject *object, const QObject *ancestor)
{
    for (const QObject *parent = object ? object->parent() : nullptr; parent;
         parent = parent->parent()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

// Hosts parent a document's model to the window it was made in. Once every view of
// that model has left the window, the model goes along: a floated window closes as
// soon as it is empty, and it must not take a document, changes and all, with it.
void adoptModelsOfMovedDocument(QWidget *source, MainWindow *target)
{
    CentralMdiArea *to = target ? target->getCentralMdiArea() : nullptr;
    if (!source || !to)
        return;
    for (Model *model : Model::getModels()) {
        const QList<MdiSubWindow *> views = model->getMdiSubWindows();
        const bool allMoved = !views.isEmpty()
            && std::all_of(views.cbegin(), views.cend(),
                [to](MdiSubWindow *view) { return view && view->mdiArea() == to; });
        if (allMoved && isDescendantOf(model, source))
            model->setParent(target);
    }
}

void moveDocument(QMdiSubWindow *subWindow, CentralMdiArea *from, MainWindow *target)
{
    CentralMdiArea *to = target ? target->getCentralMdiArea() : nullptr;
    if (!subWindow || !from || !to || subWindow->mdiArea() != from)
        return;
    if (CentralTabBar *tabs = CentralTabBar::getInstance(from))
        tabs->removeMdiSubWindow(subWindow);
    // A maximised window lends its title to the main window's and takes it back
    // when shown normal: leaving its area maximised, it would arrive untitled.
    const bool wasMaximized = subWindow->isMaximized();
    if (wasMaximized)
        subWindow->showNormal();
    const QString title = subWindow->windowTitle();
    from->removeSubWindow(subWindow);
    to->addSubWindow(subWindow);
    subWindow->setWindowTitle(title);
    subWindow->show();
    CentralMdiArea::setActiveSubWindowAndShowNonMinimized(to, subWindow, -1);
    if (wasMaximized && !subWindow->isMaximized())
        subWindow->showMaximized();
    adoptModelsOfMovedDocument(from->window(), target);
}

} // namespace

TARN_REGISTER_STANDARD_HANDLER(MainWindowCloneHandler)

MainWindowCloneHandler::MainWindowCloneHandler(QObject *parent)
    : ActionHandler(parent)
{
    setObjectName(Name());
}

MainWindowCloneHandler::~MainWindowCloneHandler() = default;

QString MainWindowCloneHandler::Name()
{
    return MainWindowCloneAction::Name();
}

bool MainWindowCloneHandler::doAction()
{
    if (MainWindow *window = handlerMainWindow<MainWindow>(this))
        cloneAndLayout(window->getCurrentLayoutStateAsString());
    return true;
}

void MainWindowCloneHandler::updateAction(QAction *action)
{
    action->setEnabled(true);
}

bool MainWindowCloneHandler::isFloating() const
{
    return false;
}

void MainWindowCloneHandler::cloneAndLayout(const QString &layout)
{
    Application *application = Application::getInstance();
    MainWindow *source = handlerMainWindow<MainWindow>(this);
    if (!application || !source)
        return;
    const QPointer<MainWindow> target = source->createMainWindow();
    if (!target)
        return;
    const bool floating = isFloating();
    target->setFloatedFlag(floating);
    target->ensurePolished();
    if (!target)
        return;

    CentralMdiArea *sourceArea = source->getCentralMdiArea();
    QMdiSubWindow *active = sourceArea ? sourceArea->activeSubWindow() : nullptr;
    const QString version = ApplicationBase::getApplicationVersion();
    // "Float ()" says nothing: without a version the title is the bare word.
    const QString versionSuffix =
        version.isEmpty() ? QString() : QLatin1String(" (") + version + QLatin1String(")");
    if (floating && active) {
        target->setWindowTitle(
            version.isEmpty() ? tr("Float") : tr("Float (") + version + QLatin1String(")"));
        target->setWindowIcon(active->windowIcon());
        target->setObjectName(
            QStringLiteral("Floated%1").arg(QLatin1String(active->metaObject()->className())));
    }
    if (CentralTabBar *sourceTabs = source->getCentralTabBar()) {
        if (CentralTabBar *targetTabs = target->getCentralTabBar())
            targetTabs->setShowPolicy(sourceTabs->getShowPolicy());
    }

    MainWindowCloneParameters parameters(source, target, floating, active);
    application->emitMainWindowCloned(parameters);
    if (!target || !source)
        return;

    target->setDefaultLayoutState(floating ? withoutDocuments(layout.toUtf8()) : layout.toUtf8());
    target->resize(source->size());
    if (floating) {
        if (!parameters.icon.isNull())
            target->setWindowIcon(parameters.icon);
        if (!parameters.title.isNull())
            target->setWindowTitle(parameters.title + versionSuffix);
        if (!parameters.workspace.isNull())
            target->setDefaultLayoutState(
                target->getLayoutStateFromWorkspace(parameters.workspace));
        if (target->hasLayoutInRegistry()) {
            target->restoreLayoutStateFromRegistry();
            target->restoreGeometryFromRegistry();
        } else {
            target->restoreLayoutStateFromDefault();
        }
    } else {
        const int titleBarHeight = source->geometry().top() - source->frameGeometry().top();
        target->move(source->pos() + QPoint(titleBarHeight, titleBarHeight));
        target->setCurrentLayoutState(layout);
    }
    target->show();
    if (floating) {
        swapFloatForDock(target);
        // The document moves, it is not copied; a host that moved it itself wins.
        moveDocument(parameters.subWindow, sourceArea, target);
    }

    // Growing by a pixel makes the toolkit lay the new window out again.
    target->resize(target->size() + QSize(1, 1));
    parameters.stage = 1;
    application->emitMainWindowCloned(parameters);
}

// ---------------------------------------------------------------------------

TARN_REGISTER_STANDARD_HANDLER(WindowFloatHandler)

WindowFloatHandler::WindowFloatHandler(QObject *parent)
    : MainWindowCloneHandler(parent)
{
    setObjectName(Name());
}

WindowFloatHandler::~WindowFloatHandler() = default;

QString WindowFloatHandler::Name()
{
    return WindowFloatAction::Name();
}

void WindowFloatHandler::updateAction(QAction *action)
{
    action->setEnabled(hasSubWindows(this));
}

bool WindowFloatHandler::isFloating() const
{
    return true;
}

// ---------------------------------------------------------------------------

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
    QMdiSubWindow *active = area ? area->activeSubWindow() : nullptr;
    if (!application || !first || !active)
        return true;
    const QByteArray layout = window->getCurrentLayoutState();
    const QString key = window->getLayoutStateKey();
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
