/*
 * One tool bar per dock area, holding a button for each dock widget in slide-out mode on that
 * side. A SlideOutContainer slides one dock widget at a time out over the window and back in; the
 * bar keeps the buttons' checked state in step with it. In hover mode a timer-driven state machine
 * (state, waiting, hoveredButton, timerId) opens a dock widget once the pointer rests on its
 * button and closes it once the pointer has left both button and dock widget; click mode toggles
 * on click. While the context menu is open (menuOpen), hover events leave the state alone, and the
 * menu's slots act on menuButton.
 */
#include "SlideOutBar_p.h"

#include "SlideOutBarMenu_p.h"
#include "SlideOutContainer_p.h"
#include "WorkspaceSettings_p.h"
#include "core/ApplicationServices_p.h"

#include <gui/tarn/DockWidgetManager.h>
#include <gui/tarn/Settings.h>

#include <QtCore/QTimerEvent>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QStatusBar>

namespace Gui {
namespace Tarn {

namespace {

Settings *applicationSettings()
{
    return ApplicationServices::instance()->settings();
}

} // namespace

SlideOutBar::SlideOutBar(
    DockWidgetManager *dockWidgetManager, QMainWindow *window, Qt::DockWidgetArea dockArea)
    : QToolBar(window)
    , manager(dockWidgetManager)
    , mainWindow(window)
    , container(new SlideOutContainer(window, dockArea, this))
    , area(dockArea)
{
    const QString name = barName(area);
    setObjectName(name);
    setWindowTitle(name);
    setFloatable(false);
    // Only the top bar may be moved.
    setMovable(area == Qt::TopDockWidgetArea);
    setOrientation(SlideOutContainer::isVertical(area) ? Qt::Vertical : Qt::Horizontal);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The four Qt::DockWidgetArea sides have the same values as the matching Qt::ToolBarArea
    // sides, so the cast maps, for example, LeftDockWidgetArea (1) to LeftToolBarArea (1).
    const auto toolBarArea = static_cast<Qt::ToolBarArea>(int(area));
    setAllowedAreas(toolBarArea);
    // The toggle would let a person show an empty bar.
    toggleViewAction()->setVisible(false);
    window->addToolBar(toolBarArea, this);
    // A break after the bar keeps other tool bars of that area off its line.
    window->addToolBarBreak(toolBarArea);
    // Starts hidden. pruneButtons() hides it again once removals leave no live buttons.
    hide();

    connect(container, &SlideOutContainer::pointerEntered, this,
        [this] { onHover(Hover::DockEntered); });
    connect(container, &SlideOutContainer::pointerLeft, this, [this] { onHover(Hover::DockLeft); });
    // A slid-out dock widget would no longer fit a window that moved or changed size, so it is
    // slid in.
    connect(container, &SlideOutContainer::mainWindowMovedOrResized, this, &SlideOutBar::slideIn);
}

SlideOutBar::~SlideOutBar() = default;

// The name is also the object name, and isHoverMode() keys its setting with it, so each side keeps
// its own hover setting. Areas other than the four sides give an empty string.
QString SlideOutBar::barName(Qt::DockWidgetArea area)
{
    switch (area) {
    case Qt::LeftDockWidgetArea:
        return QStringLiteral("LeftSlideOutBar");
    case Qt::RightDockWidgetArea:
        return QStringLiteral("RightSlideOutBar");
    case Qt::TopDockWidgetArea:
        return QStringLiteral("TopSlideOutBar");
    case Qt::BottomDockWidgetArea:
        return QStringLiteral("BottomSlideOutBar");
    default:
        return QString();
    }
}

bool SlideOutBar::isHoverMode() const
{
    // hoverMode below zero means not read yet. After one read from the settings it caches 1 or 0.
    if (hoverMode < 0) {
        Settings *settings = applicationSettings();
        if (!settings)
            return true; // not cached: the settings may come later
        hoverMode = WorkspaceSettings::toFlag(
            settings->getValue(WorkspaceSettings::hoverSlideOutBehaviorKey(objectName())), true);
    }
    return hoverMode != 0;
}

void SlideOutBar::toggleHoverSlideOutBehavior()
{
    // The cache is flipped even without settings; the setting is written only when settings exist.
    const bool hover = !isHoverMode();
    hoverMode = hover ? 1 : 0;
    stopHoverTimer();
    // A pending open is dropped. A dock widget already out stays out.
    if (state == WaitingToOpen)
        state = Idle;
    if (Settings *settings = applicationSettings())
        settings->setValue(WorkspaceSettings::hoverSlideOutBehaviorKey(objectName()), hover);
}

// ---------------------------------------------------------------------------
// Buttons

void SlideOutBar::addButton(QDockWidget *dockWidget)
{
    QSize dockedSize;
    // Only a dock widget the window has laid out has a size worth keeping.
    if (mainWindow && dockWidget->isVisible()) {
        // Activating the layout first makes size() reflect a pending layout pass.
        if (QLayout *layout = mainWindow->layout())
            layout->activate();
        dockedSize = dockWidget->size();
    }
    appendButton(dockWidget, dockWidget->features(), dockedSize);
}

SlideOutButton *SlideOutBar::appendButton(
    QDockWidget *dockWidget, QDockWidget::DockWidgetFeatures features, const QSize &dockedSize)
{
    // The features and docked size are kept on the button, so removeButton() and dockedSizeOf()
    // can hand them back later.
    auto *button = new SlideOutButton(dockWidget, features, dockedSize, this);
    // A button on its way out of the bar no longer speaks for it.
    connect(button, &SlideOutButton::pointerEntered, this, [this, button] {
        if (buttons.contains(button))
            onHover(Hover::ButtonEntered, button);
    });
    connect(button, &SlideOutButton::pointerLeft, this, [this, button] {
        if (buttons.contains(button))
            onHover(Hover::ButtonLeft, button);
    });
    connect(button, &SlideOutButton::activated, this, [this, button] { buttonClicked(button); });
    buttons.append(button);
    // addWidget() wraps the button in an action; the button keeps it so discardButton() can delete
    // it.
    button->setBarAction(addWidget(button));
    return button;
}

void SlideOutBar::discardButton(SlideOutButton *button)
{
    // Taken out of the list first, so the contains() checks in appendButton()'s lambdas ignore any
    // signal it sends while being deleted.
    buttons.removeAll(button);
    // The bar's action owns the button: deleting it takes both away.
    QAction *action = button->getBarAction();
    removeAction(action);
    delete action;
}

QDockWidget::DockWidgetFeatures SlideOutBar::removeButton(QDockWidget *dockWidget)
{
    SlideOutButton *button = buttonOf(dockWidget);
    // A dock widget without a button here gets its current features back unchanged.
    if (!button)
        return dockWidget->features();
    // Slid in before its button goes, so the container never holds a dock widget the bar no longer
    // lists.
    if (container->getDockWidget() == dockWidget)
        slideIn();
    if (waiting == dockWidget) {
        stopHoverTimer();
        waiting = nullptr;
        // If another dock widget is still out, the state returns to Open, otherwise to Idle.
        state = container->getDockWidget() ? Open : Idle;
    }
    const QDockWidget::DockWidgetFeatures features = button->getSavedFeatures();
    discardButton(button);
    return features;
}

QSize SlideOutBar::dockedSizeOf(const QDockWidget *dockWidget) const
{
    const SlideOutButton *button = buttonOf(dockWidget);
    return button ? button->getDockedSize() : QSize();
}

bool SlideOutBar::hasButton(const QDockWidget *dockWidget) const
{
    return buttonOf(dockWidget) != nullptr;
}

bool SlideOutBar::hasButtons() const
{
    // A button counts only while it and its dock widget both exist.
    for (const QPointer<SlideOutButton> &button : buttons) {
        if (button && button->getDockWidget())
            return true;
    }
    return false;
}

QList<QDockWidget *> SlideOutBar::getDockWidgets() const
{
    QList<QDockWidget *> dockWidgets;
    for (const QPointer<SlideOutButton> &button : buttons) {
        if (button && button->getDockWidget())
            dockWidgets.append(button->getDockWidget());
    }
    return dockWidgets;
}

SlideOutButton *SlideOutBar::buttonOf(const QDockWidget *dockWidget) const
{
    if (!dockWidget)
        return nullptr;
    for (const QPointer<SlideOutButton> &button : buttons) {
        if (button && button->getDockWidget() == dockWidget)
            return button;
    }
    return nullptr;
}

void SlideOutBar::pruneButtons()
{
    bool removed = false;
    // Walks backwards so that removing entry i leaves the unvisited entries below it in place.
    for (qsizetype i = buttons.size() - 1; i >= 0; --i) {
        SlideOutButton *button = buttons.at(i);
        if (button && button->getDockWidget())
            continue;
        if (button)
            discardButton(button);
        else
            buttons.removeAt(i);
        removed = true;
    }
    if (!container->getDockWidget() && state == Open) {
        // The dock widget that was out is gone; so is its hold on the window.
        container->slideIn();
        stopHoverTimer();
        state = Idle;
    }
    // A bar that held no buttons before the prune stays as it was; only removals that empty it
    // hide it.
    if (removed && !hasButtons())
        hide();
}

void SlideOutBar::rebuildButtons(const QList<SlideOutButton *> &order)
{
    // New buttons in the new order: a tool bar cannot reorder the widgets it holds.
    struct Entry
    {
        QPointer<QDockWidget> dockWidget;
        QDockWidget::DockWidgetFeatures features;
        QSize dockedSize;
    };
    QList<Entry> entries;
    // The data is copied out first, because discarding deletes the buttons it comes from.
    for (SlideOutButton *button : order)
        entries.append(
            { button->getDockWidget(), button->getSavedFeatures(), button->getDockedSize() });
    // Iterates a copy, since discardButton() changes buttons during the loop.
    const QList<QPointer<SlideOutButton>> old = buttons;
    for (const QPointer<SlideOutButton> &button : old) {
        if (button)
            discardButton(button);
    }
    buttons.clear();
    for (const Entry &entry : std::as_const(entries)) {
        // A dock widget destroyed meanwhile reads as null through its QPointer and gets no new
        // button.
        if (!entry.dockWidget)
            continue;
        SlideOutButton *button = appendButton(entry.dockWidget, entry.features, entry.dockedSize);
        button->setChecked(entry.dockWidget == container->getDockWidget());
    }
}

// ---------------------------------------------------------------------------
// Sliding out and in

QDockWidget *SlideOutBar::getSlidOutDockWidget() const
{
    return container->getDockWidget();
}

QRect SlideOutBar::availableArea() const
{
    return container->availableArea();
}

QRect SlideOutBar::slideOutRect(QDockWidget *dockWidget) const
{
    return container->slideOutRect(dockWidget);
}

void SlideOutBar::slideOut(QDockWidget *dockWidget)
{
    // Only dock widgets with a button on this bar can slide out here.
    if (!dockWidget || !mainWindow || !hasButton(dockWidget))
        return;
    stopHoverTimer();
    // A direct slide-out cancels any pending hover open.
    waiting = nullptr;
    QDockWidget *previous = container->getDockWidget();
    container->slideOut(dockWidget);
    // Example: B out and A requested. B's button is unchecked and A's checked. Requesting B again
    // leaves B's button checked.
    if (previous != dockWidget) {
        if (SlideOutButton *button = buttonOf(previous))
            button->setChecked(false);
    }
    if (SlideOutButton *button = buttonOf(dockWidget))
        button->setChecked(true);
    state = Open;
}

void SlideOutBar::slideIn()
{
    stopHoverTimer();
    waiting = nullptr;
    // Resets even when nothing is out. buttonOf(nullptr) returns null, so no button changes then.
    state = Idle;
    QDockWidget *dockWidget = container->getDockWidget();
    container->slideIn();
    if (SlideOutButton *button = buttonOf(dockWidget))
        button->setChecked(false);
}

// ---------------------------------------------------------------------------
// The hover state machine

void SlideOutBar::startHoverTimer(State next)
{
    // Restarting means each new hover event pushes the deadline back by the full delay.
    stopHoverTimer();
    timerId = startTimer(hoverDelayMs);
    state = next;
}

void SlideOutBar::stopHoverTimer()
{
    if (timerId != -1) {
        killTimer(timerId);
        timerId = -1;
    }
}

void SlideOutBar::timerEvent(QTimerEvent *event)
{
    // Timers other than the hover timer, such as the tool bar's own, go to the base class.
    if (event->timerId() != timerId) {
        QToolBar::timerEvent(event);
        return;
    }
    stopHoverTimer();
    onHover(Hover::DelayPassed);
}

/*
 * Every hover transition is here. Idle: entering a button waits (WaitingToOpen)
 * and the delay slides it out (Open). Open: leaving the button or the dock widget
 * waits (WaitingToClose) and the delay slides it in (Idle); coming back first
 * keeps it out. Entering another button while one is out swaps at once. Click
 * mode and an open context menu leave the state alone.
 */
void SlideOutBar::onHover(Hover event, SlideOutButton *button)
{
    QDockWidget *out = container->getDockWidget();
    switch (event) {
    case Hover::ButtonEntered: {
        // Recorded even in click mode or with the menu open, so a later DelayPassed can check
        // where the pointer is.
        hoveredButton = button;
        QDockWidget *dockWidget = button->getDockWidget();
        if (menuOpen || !isHoverMode() || !dockWidget)
            return;
        if (out == dockWidget) {
            // Coming back to the button of the dock widget that is out cancels a pending close.
            stopHoverTimer();
            state = Open;
        } else if (out) {
            slideOut(dockWidget);
        } else {
            waiting = dockWidget;
            startHoverTimer(WaitingToOpen);
        }
        return;
    }
    case Hover::ButtonLeft:
        if (hoveredButton == button)
            hoveredButton = nullptr;
        if (menuOpen || !isHoverMode())
            return;
        if (out) {
            startHoverTimer(WaitingToClose);
        } else if (state == WaitingToOpen) {
            stopHoverTimer();
            waiting = nullptr;
            state = Idle;
        }
        return;
    case Hover::DockEntered:
        // Runs in either mode, but only a pending close is affected.
        if (state == WaitingToClose && !menuOpen) {
            stopHoverTimer();
            state = out ? Open : Idle;
        }
        return;
    case Hover::DockLeft:
        if (!menuOpen && isHoverMode())
            startHoverTimer(WaitingToClose);
        return;
    case Hover::DelayPassed:
        if (menuOpen)
            return;
        if (state == WaitingToOpen) {
            QDockWidget *dockWidget = waiting;
            // The state is settled before slideOut(), which sets Open. If the pointer has moved
            // off the button, the state stays Idle, or Open when another dock widget is out.
            state = out ? Open : Idle;
            // Only if the pointer still rests on its button.
            if (dockWidget && hoveredButton && hoveredButton->getDockWidget() == dockWidget)
                slideOut(dockWidget);
        } else if (state == WaitingToClose) {
            slideIn();
        }
        return;
    }
}

void SlideOutBar::buttonClicked(SlideOutButton *button)
{
    // A button whose dock widget is gone does nothing.
    QDockWidget *dockWidget = button->getDockWidget();
    if (!dockWidget)
        return;
    if (isHoverMode()) {
        // The pointer is on the button: no need to wait for the hover delay.
        if (container->getDockWidget() != dockWidget)
            slideOut(dockWidget);
        else
            button->setChecked(true);
        return;
    }
    // Click mode toggles: clicking the dock widget that is out only slides it in. Clicking another
    // slides the current one in and this one out.
    const bool wasOut = container->getDockWidget() == dockWidget;
    slideIn();
    if (!wasOut)
        slideOut(dockWidget);
}

// ---------------------------------------------------------------------------
// Context menu

void SlideOutBar::contextMenuEvent(QContextMenuEvent *event)
{
    auto *button = qobject_cast<SlideOutButton *>(childAt(event->pos()));
    // A click off this bar's buttons opens no menu. Accepting the event keeps it from reaching the
    // parent widgets.
    if (!button || !buttons.contains(button)) {
        event->accept();
        return;
    }
    // The menu's slots act on menuButton, which stays set after the menu closes.
    menuButton = button;
    SlideOutBarMenu menu(this, buttons.indexOf(button), buttons.size());
    // While the menu runs, hover events and the delay change nothing.
    menuOpen = true;
    stopHoverTimer();
    const QPointer<SlideOutBar> alive(this);
    menu.exec(event->globalPos());
    // The menu's event loop may destroy the bar; then no member may be touched.
    if (!alive)
        return;
    menuOpen = false;
    showStatusMessage(QString());
    event->accept();
}

void SlideOutBar::menuHovered(QAction *action)
{
    // A null action clears the message.
    showStatusMessage(action ? action->statusTip() : QString());
}

void SlideOutBar::showStatusMessage(const QString &text)
{
    if (!mainWindow)
        return;
    // statusBar() would create a status bar the host chose not to have.
    auto *statusBar = mainWindow->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (!statusBar)
        return;
    if (text.isEmpty())
        statusBar->clearMessage();
    else
        statusBar->showMessage(text);
}

void SlideOutBar::moveMenuButton(int offset)
{
    if (!menuButton)
        return;
    QList<SlideOutButton *> order;
    // Dead buttons are dropped from the order, and rebuildButtons() leaves them out.
    for (const QPointer<SlideOutButton> &button : std::as_const(buttons)) {
        if (button)
            order.append(button);
    }
    const qsizetype from = order.indexOf(menuButton);
    const qsizetype to = from + offset;
    // Example: buttons A, B, C with the menu on B and offset 1 gives from 1, to 2, and the order
    // A, C, B. Moving C further right is out of range and does nothing.
    if (from < 0 || to < 0 || to >= order.size())
        return;
    order.move(from, to);
    rebuildButtons(order);
}

void SlideOutBar::moveButtonPrev()
{
    moveMenuButton(-1);
}

void SlideOutBar::moveButtonNext()
{
    moveMenuButton(1);
}

void SlideOutBar::moveMenuButtonTo(Qt::DockWidgetArea target)
{
    // Moving to this bar's own side does nothing.
    if (!menuButton || !mainWindow || !manager || target == area)
        return;
    QDockWidget *dockWidget = menuButton->getDockWidget();
    if (!dockWidget)
        return;
    // Slide-out mode is left, the dock widget is docked in the target area, then slide-out mode is
    // turned on again from there.
    manager->setSlideOutModeDockWidget(dockWidget, false);
    mainWindow->addDockWidget(target, dockWidget);
    manager->setSlideOutModeDockWidget(dockWidget, true);
}

void SlideOutBar::moveButtonToTop()
{
    moveMenuButtonTo(Qt::TopDockWidgetArea);
}

void SlideOutBar::moveButtonToBottom()
{
    moveMenuButtonTo(Qt::BottomDockWidgetArea);
}

void SlideOutBar::moveButtonToLeft()
{
    moveMenuButtonTo(Qt::LeftDockWidgetArea);
}

void SlideOutBar::moveButtonToRight()
{
    moveMenuButtonTo(Qt::RightDockWidgetArea);
}

void SlideOutBar::unslideAllButtons()
{
    if (!mainWindow || !manager)
        return;
    // A copy taken before any dock widget leaves slide-out mode.
    const QList<QDockWidget *> dockWidgets = getDockWidgets();
    QDockWidget *first = nullptr;
    for (QDockWidget *dockWidget : dockWidgets) {
        manager->setSlideOutModeDockWidget(dockWidget, false);
        // Example: A, B and C become one tab group with A; B and C are tabbed onto A.
        if (!first)
            first = dockWidget;
        else
            mainWindow->tabifyDockWidget(first, dockWidget);
    }
}

} // namespace Tarn
} // namespace Gui
