/*
 * Shows one tab per MdiSubWindow of the multiple-document area: tabs are added as windows are
 * activated, removed as they close or are destroyed, kept in step with each window's title, icon
 * and tool tip, and given close buttons that the bar draws and handles itself. CentralTabBarImp
 * holds the state: tabObjects mirrors the tabs in order, each tab's data holds its window, flash
 * count and highlight flags, and the context object owns the connections and the deferred call.
 * The mirror and the tab data must change together, since getMdiSubWindowIndex() trusts an index
 * only when both agree. Flashing runs on a half-second timer through blinkStep(), and calls queued
 * with notifyWhenVisible() run shortly after the bar is visible.
 */
#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/CentralWidget.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/WindowCloseAction.h>
#include <gui/tarn/WindowCloseOthersAction.h>
#include <gui/tarn/WindowDockAction.h>
#include <gui/tarn/WindowFloatAction.h>

#include "CentralTabBar_p.h"
#include "core/NearestAncestor_p.h"

#include <QtCore/QTimer>
#include <QtCore/QTimerEvent>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOptionTab>
#include <QtWidgets/QToolTip>

namespace Gui {
namespace Tarn {

namespace {

// Each on or off phase lasts this long, so one flash takes a second.
const int flashIntervalMs = 500;
const int deferredCallDelayMs = 1;

} // namespace

// The private object owns the style; the bar's constructor sets it and the destructor takes it off
// again.
CentralTabBarImp::CentralTabBarImp(CentralTabBar *bar, QMdiArea *area)
    : tabBar(bar)
    , mdiArea(area)
    , style(std::make_unique<CentralTabBarStyle>(bar))
{
}

CentralTabBarImp::~CentralTabBarImp() = default;

CentralTabData CentralTabBarImp::tabData(int index) const
{
    // A tab whose data was never set gives a default-constructed CentralTabData.
    return tabBar->tabData(index).value<CentralTabData>();
}

void CentralTabBarImp::setTabData(int index, const CentralTabData &data)
{
    tabBar->setTabData(index, QVariant::fromValue(data));
}

void CentralTabBarImp::updateTab(int index)
{
    // Tabs with no window recorded are left alone.
    const QMdiSubWindow *subWindow = tabData(index).subWindow;
    if (!subWindow)
        return;
    // Every change lays out all tabs again; with many documents that adds up.
    const QString text = MdiSubWindow::getCookedWindowTitle(subWindow);
    if (tabBar->tabText(index) != text)
        tabBar->setTabText(index, text);
    const QIcon icon = subWindow->windowIcon();
    // Icons are compared by cache key, so a different icon object with the same pixels is still
    // set again.
    if (tabBar->tabIcon(index).cacheKey() != icon.cacheKey())
        tabBar->setTabIcon(index, icon);
    // Only MdiSubWindow instances supply tool tips; others keep the tab's current one.
    if (const auto *mdiSubWindow = qobject_cast<const MdiSubWindow *>(subWindow)) {
        const QString toolTip = mdiSubWindow->getTabToolTip();
        if (tabBar->tabToolTip(index) != toolTip)
            tabBar->setTabToolTip(index, toolTip);
    }
}

void CentralTabBarImp::clearTabSizes() const
{
    // Slot 0 holds the sizes of tabs without icons, slot 1 those with; the invalid closeButtonRoom
    // makes tabSizeHint() measure the close button again.
    tabSizes[0].clear();
    tabSizes[1].clear();
    closeButtonRoom = QSize();
}

QSize CentralTabBarImp::closeButtonSize() const
{
    QStyle *style = tabBar->style();
    return QSize(style->pixelMetric(QStyle::PM_TabCloseIndicatorWidth, nullptr, tabBar),
        style->pixelMetric(QStyle::PM_TabCloseIndicatorHeight, nullptr, tabBar));
}

int CentralTabBarImp::closeButtonAt(const QPoint &position) const
{
    const int index = tabBar->tabAt(position);
    // Gives -1 both off the tabs and on a tab outside its close button.
    return index >= 0 && tabBar->tabCloseButtonRect(index).contains(position) ? index : -1;
}

void CentralTabBarImp::setHoveredCloseButton(int index)
{
    if (index == hoveredCloseButton)
        return;
    // For index -1 tabCloseButtonRect() returns an empty rectangle, so that update does nothing;
    // both the old and the new button are repainted so the hover look moves.
    const QRect before = tabBar->tabCloseButtonRect(hoveredCloseButton);
    hoveredCloseButton = index;
    tabBar->update(before);
    tabBar->update(tabBar->tabCloseButtonRect(index));
}

void CentralTabBarImp::removeTabAt(int index)
{
    // The mirror changes first: removing the tab announces the new current tab,
    // whose handler reads it.
    tabObjects.removeAt(index);
    tabBar->removeTab(index);
    // The bar hides itself with its last tab whatever the show policy.
    if (tabBar->count() == 0 && !tabBar->isHidden())
        tabBar->hide();
}

// This and the next few calls forward to the bar, so holders of the private object reach the
// public tab state.
void CentralTabBarImp::setTabFlashCount(
    const QMdiSubWindow *window, int count, bool thenHighlight)
{
    tabBar->setTabFlashCount(window, count, thenHighlight);
}

bool CentralTabBarImp::isTabFlashing(const QMdiSubWindow *window) const
{
    return tabBar->isTabFlashing(window);
}

void CentralTabBarImp::setTabHighlighted(const QMdiSubWindow *window, bool highlighted)
{
    tabBar->setTabHighlighted(window, highlighted);
}

bool CentralTabBarImp::isTabHighlighted(const QMdiSubWindow *window) const
{
    return tabBar->isTabHighlighted(window);
}

void CentralTabBarImp::setTabNormal(const QMdiSubWindow *window)
{
    tabBar->setTabNormal(window);
}

void CentralTabBarImp::removeTab(QMdiSubWindow *window)
{
    tabBar->removeMdiSubWindow(window);
}

void CentralTabBarImp::notifyWhenVisible(QObject *receiver, const char *slot)
{
    tabBar->notifyWhenVisible(receiver, slot);
}

void CentralTabBarImp::onCurrentChanged(int index)
{
    // Ignores -1, sent when the last tab goes, and changes made while the area has no windows.
    if (!mdiArea || mdiArea->subWindowList().isEmpty() || index < 0)
        return;
    if (QMdiSubWindow *subWindow = tabData(index).subWindow)
        mdiArea->setActiveSubWindow(subWindow);
}

void CentralTabBarImp::onTabMoved(int from, int to)
{
    // Keeps the mirror in the order the user drags the tabs to; without it an index would lead to
    // another window's address.
    tabObjects.move(from, to);
}

void CentralTabBarImp::onSubWindowDestroyed(QObject *object)
{
    // A sub-window destroyed without being closed must not leave a dangling tab.
    const int index = tabObjects.indexOf(object);
    if (index >= 0)
        removeTabAt(index);
}

void CentralTabBarImp::scheduleProcessing()
{
    // Nothing happens when a run is already scheduled, nothing is queued or the bar is hidden;
    // showEvent() schedules again, so queued calls wait until the bar is visible.
    if (processingScheduled || objectSlotNames.isEmpty() || !tabBar->isVisible())
        return;
    processingScheduled = true;
    // The timer is tied to context, which dies with the private object, so the lambda never runs
    // after it.
    QTimer::singleShot(deferredCallDelayMs, &context, [this] { processObjectSlotNames(); });
}

void CentralTabBarImp::processObjectSlotNames()
{
    processingScheduled = false;
    // The list is taken whole first, so a called slot that queues a new call adds it to the next
    // round instead of the list being walked.
    const auto calls = std::exchange(objectSlotNames, {});
    for (const auto &call : calls) {
        if (call.first)
            MetaObject::call(call.first, QString::fromLatin1(call.second));
    }
}

void CentralTabBarImp::blinkStep()
{
    // Counts fall only in the on phase: a count of 3 gives three on phases, the third of which
    // ends the flash. A negative count, as setTabFlashing() uses, keeps falling and never reaches
    // 1, so the tab flashes until stopped.
    blinkPhase = !blinkPhase;
    const bool phaseOn = blinkPhase;
    bool stillFlashing = false;
    if (phaseOn) {
        for (int i = 0; i < tabBar->count(); ++i) {
            CentralTabData data = tabData(i);
            if (data.flashCount == 0)
                continue;
            if (data.flashCount != 1) {
                --data.flashCount;
                setTabData(i, data);
                stillFlashing = true;
            } else {
                // The last flash ends through setTabFlashCount(), which applies the highlight
                // chosen for afterwards and stops the timer when no tab flashes any more.
                tabBar->setTabFlashCount(data.subWindow, 0, data.highlightAfterFlashing);
            }
        }
    }
    tabBar->update();
    // The timer is stopped only in the off phase, so no tab is left drawn in its flash state; any
    // timer id of zero or less means no timer runs.
    if (!phaseOn && flashTimerId > 0) {
        for (int i = 0; i < tabBar->count() && !stillFlashing; ++i)
            stillFlashing = tabData(i).flashCount != 0;
        if (!stillFlashing) {
            tabBar->killTimer(flashTimerId);
            flashTimerId = -1;
        }
    }
}

// ---------------------------------------------------------------------------

CentralTabBar::CentralTabBar(CentralWidget *centralWidget, const char *name)
    : QTabBar(centralWidget)
    , d(std::make_unique<CentralTabBarImp>(
          this, centralWidget ? centralWidget->getMdiArea() : nullptr))
{
    // The bar stays hidden until a tab arrives, sits below the area, and on removal selects the
    // previous tab.
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("TabBar"));
    hide();
    setShape(QTabBar::RoundedSouth);
    setMouseTracking(true);
    setSelectionBehaviorOnRemove(QTabBar::SelectPreviousTab);
    setMovable(true);
    connect(this, &QTabBar::tabCloseRequested, this, &CentralTabBar::onTabCloseRequested);
    CentralTabBarImp *const imp = d.get();
    // Connections made with context as receiver end with the private object, so the lambdas never
    // reach it after destruction.
    connect(this, &QTabBar::currentChanged, &d->context,
        [imp](int index) { imp->onCurrentChanged(index); });
    connect(this, &QTabBar::tabMoved, &d->context,
        [imp](int from, int to) { imp->onTabMoved(from, to); });
    setStyle(d->style.get());
    // The documents of the area reach their tabs through this.
    MdiSubWindowTab::serve(d->mdiArea, &d->context, imp);
}

CentralTabBar::~CentralTabBar()
{
    // The style dies with the private object; nothing may draw with it after that.
    setStyle(nullptr);
}

CentralTabBar *CentralTabBar::getInstance(const QWidget *widget)
{
    MainWindow *mainWindow = MainWindow::getInstance(widget);
    return mainWindow ? mainWindow->getCentralTabBar() : nullptr;
}

int CentralTabBar::addMdiSubWindow(QMdiSubWindow *subWindow)
{
    auto *mdiSubWindow = qobject_cast<MdiSubWindow *>(subWindow);
    // Only MdiSubWindow instances get tabs, and a window already present gives -1 rather than its
    // index.
    if (!mdiSubWindow || getMdiSubWindowIndex(subWindow) >= 0)
        return -1;
    // A window destroyed after its destroyed() was disconnected left its tab behind;
    // a new window at its address replaces it.
    const qsizetype deadTab = d->tabObjects.indexOf(subWindow);
    if (deadTab >= 0)
        d->removeTabAt(int(deadTab));
    const bool wasHidden = isHidden();

    int index = -1;
    {
        // Signals are blocked while the tab and its data are incomplete; tabAdded and
        // currentChanged are emitted once afterwards.
        const QSignalBlocker blocker(this);
        d->tabObjects.append(subWindow);
        index = addTab(subWindow->windowIcon(), MdiSubWindow::getCookedWindowTitle(subWindow));
        const QString toolTip = mdiSubWindow->getTabToolTip();
        if (!toolTip.isEmpty())
            setTabToolTip(index, toolTip);
        CentralTabData data;
        data.subWindow = subWindow;
        d->setTabData(index, data);
        CentralTabBarImp *const imp = d.get();
        connect(subWindow, &QObject::destroyed, &d->context,
            [imp](QObject *object) { imp->onSubWindowDestroyed(object); });
        subWindow->installEventFilter(this);
        // The window of the first tab is maximised.
        if (count() == 1)
            subWindow->showMaximized();
        setCurrentIndex(index);
    }
    Q_EMIT tabAdded(subWindow);
    Q_EMIT currentChanged(index);
    // The bar is shown only if it was hidden and the policy is ShowWhenTabs.
    if (wasHidden && d->showPolicy == ShowWhenTabs)
        show();
    return index;
}

void CentralTabBar::removeMdiSubWindow(QMdiSubWindow *subWindow)
{
    const int index = getMdiSubWindowIndex(subWindow);
    if (index < 0)
        return;
    // Once the tab is removed by hand, the window's later destruction no longer reaches
    // onSubWindowDestroyed().
    disconnect(subWindow, &QObject::destroyed, &d->context, nullptr);
    subWindow->removeEventFilter(this);
    d->removeTabAt(index);
}

int CentralTabBar::getMdiSubWindowIndex(const QMdiSubWindow *subWindow) const
{
    const int index = subWindow ? int(d->tabObjects.indexOf(subWindow)) : -1;
    // A window that died unannounced leaves its address behind, which a new window may get.
    return index >= 0 && d->tabData(index).subWindow == subWindow ? index : -1;
}

QMdiSubWindow *CentralTabBar::getMdiSubWindow(int index) const
{
    // An index out of range gives null, since the tab data is then empty.
    return d->tabData(index).subWindow;
}

CentralTabBar::ShowPolicy CentralTabBar::getShowPolicy() const
{
    return d->showPolicy;
}

void CentralTabBar::setShowPolicy(ShowPolicy policy)
{
    d->showPolicy = policy;
    // ShowWhenTabs shows the bar only if it has tabs; a policy other than these two leaves the
    // visibility as it is.
    if (policy == ShowWhenTabs && count() > 0 && isHidden())
        show();
    else if (policy == ShowNever && !isHidden())
        hide();
}

void CentralTabBar::setTabFlashing(const QMdiSubWindow *subWindow, bool flashing)
{
    // A count of -1 flashes until stopped.
    setTabFlashCount(subWindow, flashing ? -1 : 0, false);
}

void CentralTabBar::setTabFlashCount(
    const QMdiSubWindow *subWindow, int count, bool highlightAfterFlashing)
{
    const int index = getMdiSubWindowIndex(subWindow);
    if (index >= 0) {
        CentralTabData data = d->tabData(index);
        data.flashCount = count;
        data.highlightAfterFlashing = highlightAfterFlashing;
        d->setTabData(index, data);
        // Ending a flash sets the highlight to the flag given with it.
        if (count == 0)
            setTabHighlighted(subWindow, highlightAfterFlashing);
    }

    // This runs even for a window without a tab, so the timer is brought in line with the tabs on
    // every call.
    bool anyFlashing = false;
    for (int i = 0; i < this->count() && !anyFlashing; ++i)
        anyFlashing = d->tabData(i).flashCount != 0;
    if (anyFlashing) {
        // startTimer() returns 0 when it fails, hence the test for zero or less.
        if (d->flashTimerId <= 0)
            d->flashTimerId = startTimer(flashIntervalMs);
    } else {
        if (d->flashTimerId > 0)
            killTimer(d->flashTimerId);
        d->flashTimerId = 0;
        // The extra step turns the phase and repaints, so tabs that stopped flashing are drawn
        // plain.
        d->blinkStep();
    }
}

bool CentralTabBar::isTabFlashing(const QMdiSubWindow *subWindow) const
{
    const int index = getMdiSubWindowIndex(subWindow);
    return index >= 0 && d->tabData(index).flashCount != 0;
}

void CentralTabBar::setTabHighlighted(const QMdiSubWindow *subWindow, bool highlighted)
{
    const int index = getMdiSubWindowIndex(subWindow);
    if (index < 0)
        return;
    CentralTabData data = d->tabData(index);
    if (data.highlighted == highlighted)
        return;
    data.highlighted = highlighted;
    // Highlighting ends any flash.
    if (highlighted)
        data.flashCount = 0;
    d->setTabData(index, data);
    update();
}

bool CentralTabBar::isTabHighlighted(const QMdiSubWindow *subWindow) const
{
    const int index = getMdiSubWindowIndex(subWindow);
    return index >= 0 && d->tabData(index).highlighted;
}

void CentralTabBar::setTabNormal(const QMdiSubWindow *subWindow)
{
    const int index = getMdiSubWindowIndex(subWindow);
    if (index < 0)
        return;
    CentralTabData data = d->tabData(index);
    // A tab already plain needs no repaint.
    if (!data.highlighted && data.flashCount == 0)
        return;
    data.highlighted = false;
    data.flashCount = 0;
    data.highlightAfterFlashing = false;
    d->setTabData(index, data);
    update();
}

bool CentralTabBar::isBlinkPhaseOn() const
{
    return d->blinkPhase;
}

void CentralTabBar::notifyWhenVisible(QObject *receiver, const char *slot)
{
    if (!receiver || !slot || !*slot)
        return;
    // The slot name is copied, so the caller's string need not live on.
    d->objectSlotNames.append({ receiver, QByteArray(slot) });
    d->scheduleProcessing();
}

void CentralTabBar::onMdiSubWindowActivated(QMdiSubWindow *mdiSubWindow)
{
    if (!mdiSubWindow)
        return;
    int index = getMdiSubWindowIndex(mdiSubWindow);
    // An activated window without a tab gets one; for a window that is not an MdiSubWindow this
    // gives -1 and nothing is selected.
    if (index < 0)
        index = addMdiSubWindow(mdiSubWindow);
    if (index >= 0)
        setCurrentIndex(index);
}

void CentralTabBar::onTabCloseRequested(int index)
{
    // The tab goes once the document has agreed to close.
    if (QMdiSubWindow *subWindow = getMdiSubWindow(index))
        subWindow->close();
    else if (index >= 0 && index < count())
        d->removeTabAt(index);
}

QRect CentralTabBar::tabCloseButtonRect(int index) const
{
    // Callers pass -1 for no button, which gives an empty rectangle.
    if (index < 0 || index >= count())
        return QRect();
    QStyleOptionTab option;
    initStyleOption(&option, index);
    return style()->subElementRect(QStyle::SE_TabBarTabRightButton, &option, this);
}

QSize CentralTabBar::tabSizeHint(int index) const
{
    // The cached sizes depend on the shape and the icon size, so a change to either clears them.
    if (d->cachedShape != int(shape()) || d->cachedIconSize != iconSize()) {
        d->clearTabSizes();
        d->cachedShape = int(shape());
        d->cachedIconSize = iconSize();
    }
    // The room runs along the tab: with a 16-pixel button and a PM_TabBarTabHSpace of 12, a
    // horizontal tab grows by 22 pixels in width.
    if (!d->closeButtonRoom.isValid()) {
        const QSize button = d->closeButtonSize();
        const int spacing = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this) / 2;
        const bool horizontal = shape() == QTabBar::RoundedSouth
            || shape() == QTabBar::RoundedNorth || shape() == QTabBar::TriangularSouth
            || shape() == QTabBar::TriangularNorth;
        d->closeButtonRoom =
            horizontal ? QSize(button.width() + spacing, 0) : QSize(0, button.height() + spacing);
    }
    // Sizes are cached by text, so tabs with the same title and the same icon presence share a
    // size.
    QHash<QString, QSize> &sizes = d->tabSizes[tabIcon(index).isNull() ? 0 : 1];
    const QString text = tabText(index);
    auto cached = sizes.constFind(text);
    if (cached == sizes.cend()) {
        // The cache is emptied whole rather than allowed to grow past 4096 texts.
        if (sizes.size() > 4096)
            sizes.clear();
        cached = sizes.insert(text, QTabBar::tabSizeHint(index));
    }
    return cached.value() + d->closeButtonRoom;
}

void CentralTabBar::initStyleOption(QStyleOptionTab *option, int tabIndex) const
{
    QTabBar::initStyleOption(option, tabIndex);
    // The style keeps room for the close button that paintEvent() draws.
    option->rightButtonSize = d->closeButtonSize();
}

bool CentralTabBar::event(QEvent *event)
{
    switch (event->type()) {
    // These events change how tabs measure, so the cached sizes are dropped.
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::PolishRequest:
        d->clearTabSizes();
        break;
    default:
        break;
    }
    if (event->type() == QEvent::ToolTip) {
        const QPoint position = static_cast<QHelpEvent *>(event)->pos();
        // Over a close button the tool tip is "Close Tab"; elsewhere the tab's own tool tip shows.
        if (d->closeButtonAt(position) >= 0) {
            QToolTip::showText(
                static_cast<QHelpEvent *>(event)->globalPos(), tr("Close Tab"), this);
            return true;
        }
    }
    return QTabBar::event(event);
}

void CentralTabBar::paintEvent(QPaintEvent *event)
{
    QTabBar::paintEvent(event);
    QPainter painter(this);
    // Close buttons are painted over the base drawing, and only those touching the repainted area.
    for (int i = 0; i < count(); ++i) {
        const QRect button = tabCloseButtonRect(i);
        if (!button.intersects(event->rect()))
            continue;
        QStyleOption option;
        option.initFrom(this);
        option.rect = button;
        option.state |= QStyle::State_AutoRaise;
        if (i == d->hoveredCloseButton && isEnabled()) {
            option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
            // A button looks pressed only while it is both pressed and hovered.
            if (i == d->pressedCloseButton)
                option.state |= QStyle::State_Sunken;
        }
        if (i == currentIndex())
            option.state |= QStyle::State_Selected;
        style()->drawPrimitive(QStyle::PE_IndicatorTabClose, &option, &painter, this);
    }
}

void CentralTabBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const int index = d->closeButtonAt(event->position().toPoint());
        // A left press on a close button is kept from QTabBar, so it neither selects the tab nor
        // starts a drag.
        if (index >= 0) {
            d->pressedCloseButton = index;
            update(tabCloseButtonRect(index));
            event->accept();
            return;
        }
    } else if (event->button() == Qt::MiddleButton) {
        // A middle press only remembers the tab; closing waits for the release.
        d->middlePressedTab = tabAt(event->position().toPoint());
        event->accept();
        return;
    }
    QTabBar::mousePressEvent(event);
}

void CentralTabBar::mouseMoveEvent(QMouseEvent *event)
{
    d->setHoveredCloseButton(d->closeButtonAt(event->position().toPoint()));
    // While a close button is held, QTabBar sees no moves, so no tab drag starts.
    if (d->pressedCloseButton < 0)
        QTabBar::mouseMoveEvent(event);
}

void CentralTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    if (event->button() == Qt::LeftButton && d->pressedCloseButton >= 0) {
        const int pressed = std::exchange(d->pressedCloseButton, -1);
        update(tabCloseButtonRect(pressed));
        // The click counts only if the release lands on the same button; moving off cancels it.
        if (d->closeButtonAt(position) == pressed)
            Q_EMIT tabCloseRequested(pressed);
        event->accept();
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        const int pressed = std::exchange(d->middlePressedTab, -1);
        // A middle click closes the tab only when press and release fall on the same tab.
        if (pressed >= 0 && tabAt(position) == pressed)
            Q_EMIT tabCloseRequested(pressed);
        event->accept();
        return;
    }
    QTabBar::mouseReleaseEvent(event);
}

void CentralTabBar::leaveEvent(QEvent *event)
{
    d->setHoveredCloseButton(-1);
    QTabBar::leaveEvent(event);
}

bool CentralTabBar::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
    case QEvent::ModifiedChange:
    case QEvent::ToolTipChange: {
        // Changes of a watched window refresh its tab; the filter never consumes an event.
        const int index = d->tabObjects.indexOf(watched);
        if (index >= 0)
            d->updateTab(index);
        break;
    }
    default:
        break;
    }
    return QTabBar::eventFilter(watched, event);
}

void CentralTabBar::timerEvent(QTimerEvent *event)
{
    // Other timers, such as QTabBar's own, go to the base class.
    if (event->timerId() == d->flashTimerId && d->flashTimerId > 0) {
        d->blinkStep();
        return;
    }
    QTabBar::timerEvent(event);
}

void CentralTabBar::contextMenuEvent(QContextMenuEvent *event)
{
    const int index = tabAt(event->pos());
    MainWindowBase *mainWindow = nearestAncestor<MainWindowBase>(this);
    if (index < 0 || !mainWindow || !mainWindow->getActionManager())
        return;
    // Making the tab current also activates its window through onCurrentChanged().
    setCurrentIndex(index);

    ActionManager *actions = mainWindow->getActionManager();
    auto *menu = new QMenu(this);
    // The menu deletes itself once it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("TabContextMenu"));
    // A mediator's action is preferred to the manager's own action of the same name.
    auto actionOf = [actions](const QString &name) -> QAction * {
        if (ActionMediator *mediator = actions->getMediator(name))
            return mediator->getAction();
        return actions->getAction(name);
    };
    if (QAction *close = actionOf(WindowCloseAction::Name())) {
        close->setEnabled(count() >= 1);
        menu->addAction(close);
    }
    if (QAction *closeOthers = actionOf(WindowCloseOthersAction::Name())) {
        closeOthers->setEnabled(count() >= 2);
        menu->addAction(closeOthers);
    }
    // A floated window other than the first offers docking; every other window offers floating.
    const QString floatOrDock = mainWindow->isFloated() && !mainWindow->isFirst()
        ? WindowDockAction::Name()
        : WindowFloatAction::Name();
    if (QAction *action = actionOf(floatOrDock)) {
        // The handler brings the action's state up to date before the menu shows it.
        if (ActionHandler *handler = actions->getHandler(floatOrDock))
            handler->updateAction(action);
        menu->addAction(action);
    }
    // With none of the actions available no menu shows.
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->popup(event->globalPos());
}

void CentralTabBar::showEvent(QShowEvent *event)
{
    QTabBar::showEvent(event);
    // Calls queued while the bar was hidden run once it is shown.
    d->scheduleProcessing();
}

} // namespace Tarn
} // namespace Gui
