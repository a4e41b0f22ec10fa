#include "SlideOutContainer_p.h"

#include "SlideOutResizeHandle_p.h"

#include <QtCore/QEvent>
#include <QtGui/QCursor>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMainWindow>

namespace Gui {
namespace Tarn {

SlideOutContainer::SlideOutContainer(
    QMainWindow *window, Qt::DockWidgetArea dockArea, QObject *parent)
    : QObject(parent)
    , mainWindow(window)
    , area(dockArea)
{
}

SlideOutContainer::~SlideOutContainer() = default;

QRect SlideOutContainer::availableArea() const
{
    if (!mainWindow)
        return QRect();
    QWidget *central = mainWindow->centralWidget();
    if (!central || central->isHidden())
        return mainWindow->rect();
    // Every docked tool window counts, not only those overlapping the central
    // widget: docked ones only ever touch it, and leaving them out put a dock
    // widget slid out from a bar beyond the tool windows still docked on that side.
    QRect available = central->geometry();
    const QList<QDockWidget *> docks =
        mainWindow->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QDockWidget *dock : docks) {
        if (dock == current || !dock->isVisible() || dock->isFloating()
            || mainWindow->dockWidgetArea(dock) == Qt::NoDockWidgetArea)
            continue;
        available |= dock->geometry();
    }
    return available;
}

QRect SlideOutContainer::slideOutRect(QDockWidget *dockWidget) const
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

    if (extent <= 0)
        extent = (isVertical(area) ? available.width() : available.height()) / 10;
    const int width = qMin(qMax(extent, needed.width()), available.width());
    const int height = qMin(qMax(extent, needed.height()), available.height());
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

int SlideOutContainer::extentOf(const QRect &rect) const
{
    return isVertical(area) ? rect.width() : rect.height();
}

Qt::Edge SlideOutContainer::resizeEdge() const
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

void SlideOutContainer::slideOut(QDockWidget *dockWidget)
{
    if (!dockWidget || !mainWindow)
        return;
    // The workspace may not have grown yet into the room the dock widget left.
    if (QLayout *layout = mainWindow->layout())
        layout->activate();
    const bool alreadyOut = current == dockWidget;
    const QSize maximumSize = dockWidget->maximumSize();
    const QMargins contentsMargins = dockWidget->contentsMargins();
    const bool autoFillBackground = dockWidget->autoFillBackground();
    if (!alreadyOut) {
        // Room for the resize handle on the edge facing the workspace.
        QMargins margins;
        switch (resizeEdge()) {
        case Qt::RightEdge:
            margins.setRight(SlideOutResizeHandle::thickness);
            break;
        case Qt::LeftEdge:
            margins.setLeft(SlideOutResizeHandle::thickness);
            break;
        case Qt::BottomEdge:
            margins.setBottom(SlideOutResizeHandle::thickness);
            break;
        case Qt::TopEdge:
            margins.setTop(SlideOutResizeHandle::thickness);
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
        savedAutoFillBackground = autoFillBackground;
    }
    // Docked, the window's background shows through it; out, the workspace would.
    dockWidget->setAutoFillBackground(true);
    dockWidget->setMaximumSize(availableArea().size());
    dockWidget->setGeometry(rect);
    current = dockWidget;
    if (!handle)
        handle =
            new SlideOutResizeHandle(dockWidget, resizeEdge(), [this] { return availableArea(); });
    handle->place();
    handle->raise();
    dockWidget->installEventFilter(this);
    mainWindow->installEventFilter(this);
    {
        const QSignalBlocker blocker(dockWidget);
        dockWidget->show();
    }
    dockWidget->raise();
}

void SlideOutContainer::slideIn()
{
    QDockWidget *dockWidget = current;
    current = nullptr;
    if (mainWindow)
        mainWindow->removeEventFilter(this);
    if (!dockWidget)
        return;
    extent = extentOf(dockWidget->geometry());
    if (handle) {
        // Later: the handle may be the one whose event brought us here.
        handle->hide();
        handle->deleteLater();
        handle = nullptr;
    }
    dockWidget->setMaximumSize(savedMaximumSize);
    dockWidget->setContentsMargins(savedContentsMargins);
    dockWidget->setAutoFillBackground(savedAutoFillBackground);
    dockWidget->removeEventFilter(this);
    const QSignalBlocker blocker(dockWidget);
    dockWidget->hide();
}

bool SlideOutContainer::eventFilter(QObject *watched, QEvent *event)
{
    // Only these events matter here. Testing the type first also keeps the
    // guards below from being read while their window is being destroyed,
    // when it is no longer the type they name.
    switch (event->type()) {
    case QEvent::Enter:
        if (current && watched == current)
            Q_EMIT pointerEntered();
        break;
    case QEvent::Leave:
        if (current && watched == current
            && !current->rect().contains(current->mapFromGlobal(QCursor::pos())))
            Q_EMIT pointerLeft();
        break;
    case QEvent::Resize:
        if (current && watched == current && handle)
            handle->place();
        Q_FALLTHROUGH();
    case QEvent::Move:
        if (current && watched == mainWindow)
            Q_EMIT mainWindowMovedOrResized();
        break;
    default:
        break;
    }
    return false;
}

} // namespace Tarn
} // namespace Gui
