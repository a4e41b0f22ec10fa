#include "SlideOutBar_p.h"

#include "WorkspaceSettings_p.h"
#include "core/ApplicationServices_p.h"

#include <gui/tarn/DockWidgetManager.h>
#include <gui/tarn/Settings.h>

#include <QtCore/QTimerEvent>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStatusBar>

namespace Gui {
namespace Tarn {

namespace {

Settings *applicationSettings()
{
    return ApplicationServices::instance()->settings();
}

bool isVertical(Qt::DockWidgetArea area)
{
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
}

// The strip along the resize edge of a slid-out dock widget.
const int resizeStripWidth = 5;

} // namespace

SlideOutButton::SlideOutButton(QDockWidget *dock, SlideOutBar *owner)
    : QToolButton(owner)
    , dockWidget(dock)
    , bar(owner)
{
    setObjectName(dock->objectName() + QLatin1String("SlideOutButton"));
    setCheckable(true);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    updateFromDockWidget();
    connect(this, &QToolButton::clicked, this, &SlideOutButton::onClicked);
    connect(dock, &QDockWidget::windowTitleChanged, this, &SlideOutButton::updateFromDockWidget);
    connect(dock, &QDockWidget::windowIconChanged, this, &SlideOutButton::updateFromDockWidget);
}

void SlideOutButton::onClicked()
{
    bar->buttonClicked(this);
}

void SlideOutButton::updateFromDockWidget()
{
    if (!dockWidget)
        return;
    setText(dockWidget->windowTitle());
    setIcon(dockWidget->windowIcon());
    setToolTip(dockWidget->windowTitle());
}

// ---------------------------------------------------------------------------

SlideOutBar::SlideOutBar(
    DockWidgetManager *dockWidgetManager, QMainWindow *window, Qt::DockWidgetArea dockArea)
    : QToolBar(window)
    , manager(dockWidgetManager)
    , mainWindow(window)
    , area(dockArea)
{
    const QString name = barName(area);
    setObjectName(name);
    setWindowTitle(name);
    setFloatable(false);
    setMovable(area == Qt::TopDockWidgetArea);
    setOrientation(isVertical(area) ? Qt::Vertical : Qt::Horizontal);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto toolBarArea = static_cast<Qt::ToolBarArea>(int(area));
    setAllowedAreas(toolBarArea);
    // The toggle would let a person show an empty bar.
    toggleViewAction()->setVisible(false);
    window->addToolBar(toolBarArea, this);
    window->addToolBarBreak(toolBarArea);
    hide();
}

SlideOutBar::~SlideOutBar() = default;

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
    const bool hover = !isHoverMode();
    hoverMode = hover ? 1 : 0;
    stopHoverTimer();
    if (state == WaitingToOpen)
        state = Idle;
    if (Settings *settings = applicationSettings())
        settings->setValue(WorkspaceSettings::hoverSlideOutBehaviorKey(objectName()), hover);
}

void SlideOutBar::addButton(QDockWidget *dockWidget)
{
    appendButton(dockWidget, dockWidget->features());
}

SlideOutButton *SlideOutBar::appendButton(
    QDockWidget *dockWidget, QDockWidget::DockWidgetFeatures features)
{
    auto *button = new SlideOutButton(dockWidget, this);
    button->savedFeatures = features;
    button->installEventFilter(this);
    buttons.append(button);
    button->barAction = addWidget(button);
    return button;
}

void SlideOutBar::discardButton(SlideOutButton *button)
{
    buttons.removeAll(button);
    // The bar's action owns the button: deleting it takes both away.
    QAction *action = button->barAction;
    removeAction(action);
    delete action;
}

QDockWidget::DockWidgetFeatures SlideOutBar::removeButton(QDockWidget *dockWidget)
{
    SlideOutButton *button = buttonOf(dockWidget);
    if (!button)
        return dockWidget->features();
    if (current == dockWidget)
        slideIn();
    if (waiting == dockWidget) {
        stopHoverTimer();
        waiting = nullptr;
        state = current ? Open : Idle;
    }
    const QDockWidget::DockWidgetFeatures features = button->savedFeatures;
    discardButton(button);
    return features;
}

bool SlideOutBar::hasButton(const QDockWidget *dockWidget) const
{
    return buttonOf(dockWidget) != nullptr;
}

bool SlideOutBar::hasButtons() const
{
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
    if (!current && state == Open) {
        stopHoverTimer();
        state = Idle;
    }
    if (removed && !hasButtons())
        hide();
}

QRect SlideOutBar::availableArea() const
{
    if (!mainWindow)
        return QRect();
    QWidget *central = mainWindow->centralWidget();
    if (!central || central->isHidden())
        return mainWindow->rect();
    QRect available = central->geometry();
    const QRect centralRect = available;
    const QList<QDockWidget *> docks =
        mainWindow->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QDockWidget *dock : docks) {
        if (dock == current || !dock->isVisible() || dock->isFloating()
            || mainWindow->dockWidgetArea(dock) == Qt::NoDockWidgetArea)
            continue;
        if (dock->geometry().intersects(centralRect))
            available |= dock->geometry();
    }
    return available;
}

QRect SlideOutBar::slideOutRect(QDockWidget *dockWidget) const
{
    const QRect available = availableArea();
    QSize needed = dockWidget->minimumSize();
    if (needed.isEmpty())
        needed = dockWidget->sizeHint();
    if (needed.isEmpty())
        needed = dockWidget->size();
    // Smaller would grow past the far edge when it is placed.
    needed = needed.expandedTo(dockWidget->minimumSize()).boundedTo(available.size());

    if (current && current != dockWidget) {
        QRect rect = current->geometry();
        if (rect.width() < needed.width()) {
            if (area == Qt::RightDockWidgetArea)
                rect.setLeft(rect.right() - needed.width() + 1);
            else
                rect.setWidth(needed.width());
        }
        if (rect.height() < needed.height()) {
            if (area == Qt::BottomDockWidgetArea)
                rect.setTop(rect.bottom() - needed.height() + 1);
            else
                rect.setHeight(needed.height());
        }
        return rect;
    }

    int &rememberedExtent = const_cast<SlideOutBar *>(this)->extent;
    if (rememberedExtent <= 0)
        rememberedExtent = (isVertical(area) ? available.width() : available.height()) / 10;
    const int width = qMin(qMax(rememberedExtent, needed.width()), available.width());
    const int height = qMin(qMax(rememberedExtent, needed.height()), available.height());
    switch (area) {
    case Qt::LeftDockWidgetArea:
        return QRect(available.left(), available.top(), width, available.height());
    case Qt::RightDockWidgetArea:
        return QRect(available.right() - width + 1, available.top(), width, available.height());
    case Qt::TopDockWidgetArea:
        return QRect(available.left(), available.top(), available.width(), height);
    default:
        return QRect(available.left(), available.bottom() - height + 1, available.width(), height);
    }
}

int SlideOutBar::extentOf(const QRect &rect) const
{
    return isVertical(area) ? rect.width() : rect.height();
}

Qt::Edge SlideOutBar::resizeEdge() const
{
    switch (area) {
    case Qt::LeftDockWidgetArea:
        return Qt::RightEdge;
    case Qt::RightDockWidgetArea:
        return Qt::LeftEdge;
    case Qt::TopDockWidgetArea:
        return Qt::BottomEdge;
    default:
        return Qt::TopEdge;
    }
}

void SlideOutBar::slideOut(QDockWidget *dockWidget)
{
    if (!dockWidget || !mainWindow || !hasButton(dockWidget))
        return;
    stopHoverTimer();
    waiting = nullptr;
    // The workspace may not have grown yet into the room the dock widget left.
    if (QLayout *layout = mainWindow->layout())
        layout->activate();
    const bool alreadyOut = current == dockWidget;
    const QSize maximumSize = dockWidget->maximumSize();
    const QMargins contentsMargins = dockWidget->contentsMargins();
    if (!alreadyOut) {
        // Only the edge facing the workspace resizes it.
        QMargins margins;
        switch (resizeEdge()) {
        case Qt::RightEdge:
            margins.setRight(resizeStripWidth);
            break;
        case Qt::LeftEdge:
            margins.setLeft(resizeStripWidth);
            break;
        case Qt::BottomEdge:
            margins.setBottom(resizeStripWidth);
            break;
        case Qt::TopEdge:
            margins.setTop(resizeStripWidth);
            break;
        }
        dockWidget->setContentsMargins(margins);
        // Its minimum size must count the new margin before it is placed.
        if (QLayout *layout = dockWidget->layout())
            layout->activate();
    }
    // The new dock widget takes the place of one that is out.
    const QRect rect = slideOutRect(dockWidget);
    if (!alreadyOut) {
        if (current)
            slideIn();
        savedMaximumSize = maximumSize;
        savedContentsMargins = contentsMargins;
    }
    dockWidget->setMaximumSize(availableArea().size());
    dockWidget->setGeometry(rect);
    current = dockWidget;
    dockWidget->installEventFilter(this);
    mainWindow->installEventFilter(this);
    {
        const QSignalBlocker blocker(dockWidget);
        dockWidget->show();
    }
    dockWidget->raise();
    if (SlideOutButton *button = buttonOf(dockWidget))
        button->setChecked(true);
    state = Open;
}

void SlideOutBar::slideIn()
{
    stopHoverTimer();
    waiting = nullptr;
    QDockWidget *dockWidget = current;
    current = nullptr;
    resizing = false;
    state = Idle;
    if (mainWindow)
        mainWindow->removeEventFilter(this);
    if (!dockWidget)
        return;
    extent = extentOf(dockWidget->geometry());
    dockWidget->setMaximumSize(savedMaximumSize);
    dockWidget->setContentsMargins(savedContentsMargins);
    dockWidget->removeEventFilter(this);
    {
        const QSignalBlocker blocker(dockWidget);
        dockWidget->hide();
    }
    if (SlideOutButton *button = buttonOf(dockWidget))
        button->setChecked(false);
}

void SlideOutBar::startHoverTimer(State next)
{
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
    if (event->timerId() != timerId) {
        QToolBar::timerEvent(event);
        return;
    }
    stopHoverTimer();
    if (menuOpen)
        return;
    if (state == WaitingToOpen) {
        QDockWidget *dockWidget = waiting;
        state = current ? Open : Idle;
        if (dockWidget && hoveredButton && hoveredButton->getDockWidget() == dockWidget)
            slideOut(dockWidget);
    } else if (state == WaitingToClose) {
        slideIn();
    }
}

void SlideOutBar::onButtonEntered(SlideOutButton *button)
{
    hoveredButton = button;
    if (menuOpen || !isHoverMode())
        return;
    QDockWidget *dockWidget = button->getDockWidget();
    if (!dockWidget)
        return;
    if (current == dockWidget) {
        stopHoverTimer();
        state = Open;
    } else if (current) {
        slideOut(dockWidget);
    } else {
        waiting = dockWidget;
        startHoverTimer(WaitingToOpen);
    }
}

void SlideOutBar::onButtonLeft(SlideOutButton *button)
{
    if (hoveredButton == button)
        hoveredButton = nullptr;
    if (menuOpen || !isHoverMode())
        return;
    if (current) {
        startHoverTimer(WaitingToClose);
    } else if (state == WaitingToOpen) {
        stopHoverTimer();
        waiting = nullptr;
        state = Idle;
    }
}

void SlideOutBar::buttonClicked(SlideOutButton *button)
{
    QDockWidget *dockWidget = button->getDockWidget();
    if (!dockWidget)
        return;
    if (isHoverMode()) {
        // The pointer is on the button: no need to wait for the hover delay.
        if (current != dockWidget)
            slideOut(dockWidget);
        else
            button->setChecked(true);
        return;
    }
    const bool wasOut = current == dockWidget;
    slideIn();
    if (!wasOut)
        slideOut(dockWidget);
}

bool SlideOutBar::handleSlidOutDockEvent(QEvent *event)
{
    QDockWidget *dockWidget = current;
    switch (event->type()) {
    case QEvent::Enter:
        if (state == WaitingToClose && !menuOpen) {
            stopHoverTimer();
            state = current ? Open : Idle;
        }
        break;
    case QEvent::Leave: {
        if (menuOpen || !isHoverMode())
            break;
        const QPoint pointer = dockWidget->mapFromGlobal(QCursor::pos());
        if (!dockWidget->rect().contains(pointer))
            startHoverTimer(WaitingToClose);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        const QRect contents = dockWidget->rect().marginsRemoved(dockWidget->contentsMargins());
        const QPoint position = mouse->position().toPoint();
        if (dockWidget->rect().contains(position) && !contents.contains(position)) {
            resizing = event->type() == QEvent::MouseButtonPress;
            resizeOrigin = mouse->globalPosition().toPoint();
            resizeStartGeometry = dockWidget->geometry();
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (resizing) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint delta = mouse->globalPosition().toPoint() - resizeOrigin;
            QRect rect = resizeStartGeometry;
            const QSize minimum = dockWidget->minimumSizeHint().expandedTo(QSize(20, 20));
            const QRect available = availableArea();
            switch (resizeEdge()) {
            case Qt::RightEdge:
                rect.setRight(qBound(
                    rect.left() + minimum.width(), rect.right() + delta.x(), available.right()));
                break;
            case Qt::LeftEdge:
                rect.setLeft(qBound(
                    available.left(), rect.left() + delta.x(), rect.right() - minimum.width()));
                break;
            case Qt::BottomEdge:
                rect.setBottom(qBound(
                    rect.top() + minimum.height(), rect.bottom() + delta.y(), available.bottom()));
                break;
            case Qt::TopEdge:
                rect.setTop(qBound(
                    available.top(), rect.top() + delta.y(), rect.bottom() - minimum.height()));
                break;
            }
            dockWidget->setGeometry(rect);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (resizing) {
            resizing = false;
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

bool SlideOutBar::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *button = qobject_cast<SlideOutButton *>(watched);
        button && buttons.contains(button)) {
        if (event->type() == QEvent::Enter)
            onButtonEntered(button);
        else if (event->type() == QEvent::Leave)
            onButtonLeft(button);
        return false;
    }
    // Only these events matter here. Testing the type first also keeps the
    // guards below from being read while their window is being destroyed,
    // when it is no longer the type they name.
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (current && watched == current)
            return handleSlidOutDockEvent(event);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (current && watched == mainWindow)
            slideIn();
        break;
    default:
        break;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Context menu

void SlideOutBar::contextMenuEvent(QContextMenuEvent *event)
{
    auto *button = qobject_cast<SlideOutButton *>(childAt(event->pos()));
    if (!button || !buttons.contains(button)) {
        event->accept();
        return;
    }
    menuButton = button;
    const qsizetype index = buttons.indexOf(button);
    const bool vertical = isVertical(area);

    QMenu menu(this);
    connect(&menu, &QMenu::hovered, this, &SlideOutBar::menuHovered);
    QAction *previous = menu.addAction(
        vertical ? tr("Move &Up") : tr("Move &Left"), this, &SlideOutBar::moveButtonPrev);
    previous->setStatusTip(vertical ? tr("Move this button up in the tool bar")
                                    : tr("Move this button left in the tool bar"));
    previous->setEnabled(index > 0);
    QAction *next = menu.addAction(
        vertical ? tr("Move &Down") : tr("Move &Right"), this, &SlideOutBar::moveButtonNext);
    next->setStatusTip(vertical ? tr("Move this button down in the tool bar")
                                : tr("Move this button right in the tool bar"));
    next->setEnabled(index < buttons.size() - 1);
    menu.addSeparator();
    struct Target
    {
        const char *text;
        const char *statusTip;
        Qt::DockWidgetArea area;
        void (SlideOutBar::*slot)();
    };
    const Target targets[] = {
        { QT_TR_NOOP("Move to &Top Toolbar"), QT_TR_NOOP("Move this button to the top tool bar"),
            Qt::TopDockWidgetArea, &SlideOutBar::moveButtonToTop },
        { QT_TR_NOOP("Move to &Bottom Toolbar"),
            QT_TR_NOOP("Move this button to the bottom tool bar"), Qt::BottomDockWidgetArea,
            &SlideOutBar::moveButtonToBottom },
        { QT_TR_NOOP("Move to L&eft Toolbar"), QT_TR_NOOP("Move this button to the left tool bar"),
            Qt::LeftDockWidgetArea, &SlideOutBar::moveButtonToLeft },
        { QT_TR_NOOP("Move to R&ight Toolbar"),
            QT_TR_NOOP("Move this button to the right tool bar"), Qt::RightDockWidgetArea,
            &SlideOutBar::moveButtonToRight },
    };
    for (const Target &target : targets) {
        QAction *action = menu.addAction(tr(target.text), this, target.slot);
        action->setStatusTip(tr(target.statusTip));
        action->setEnabled(target.area != area);
    }
    menu.addSeparator();
    QAction *restore =
        menu.addAction(tr("Restore &All Tabs"), this, &SlideOutBar::unslideAllButtons);
    restore->setStatusTip(tr("Restore all tabs to their normal docked state"));
    menu.addSeparator();
    QAction *clickMode =
        menu.addAction(tr("&Click Mode"), this, &SlideOutBar::toggleHoverSlideOutBehavior);
    clickMode->setCheckable(true);
    clickMode->setChecked(!isHoverMode());
    clickMode->setStatusTip(isHoverMode()
            ? tr("Use a mouse click to open and close the tabs on this tool bar")
            : tr("Park the cursor over the buttons in this tool bar to open the related tabs"));

    menuOpen = true;
    stopHoverTimer();
    const QPointer<SlideOutBar> alive(this);
    menu.exec(event->globalPos());
    if (!alive)
        return;
    menuOpen = false;
    showStatusMessage(QString());
    event->accept();
}

void SlideOutBar::menuHovered(QAction *action)
{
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

void SlideOutBar::rebuildButtons(const QList<SlideOutButton *> &order)
{
    // New buttons in the new order: a tool bar cannot reorder the widgets it holds.
    QList<QPair<QPointer<QDockWidget>, QDockWidget::DockWidgetFeatures>> entries;
    for (SlideOutButton *button : order)
        entries.append({ button->getDockWidget(), button->savedFeatures });
    const QList<QPointer<SlideOutButton>> old = buttons;
    for (const QPointer<SlideOutButton> &button : old) {
        if (button)
            discardButton(button);
    }
    buttons.clear();
    for (const auto &entry : std::as_const(entries)) {
        if (!entry.first)
            continue;
        SlideOutButton *button = appendButton(entry.first, entry.second);
        button->setChecked(entry.first == current);
    }
}

void SlideOutBar::moveMenuButton(int offset)
{
    if (!menuButton)
        return;
    QList<SlideOutButton *> order;
    for (const QPointer<SlideOutButton> &button : std::as_const(buttons)) {
        if (button)
            order.append(button);
    }
    const qsizetype from = order.indexOf(menuButton);
    const qsizetype to = from + offset;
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
    if (!menuButton || !mainWindow || !manager || target == area)
        return;
    QDockWidget *dockWidget = menuButton->getDockWidget();
    if (!dockWidget)
        return;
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
    const QList<QDockWidget *> dockWidgets = getDockWidgets();
    QDockWidget *first = nullptr;
    for (QDockWidget *dockWidget : dockWidgets) {
        manager->setSlideOutModeDockWidget(dockWidget, false);
        if (!first)
            first = dockWidget;
        else
            mainWindow->tabifyDockWidget(first, dockWidget);
    }
}

} // namespace Tarn
} // namespace Gui
