/*
 * Manages the central multiple-document area: it names itself, activates a sub-window at once or
 * after a timer, tiles the sub-windows that are not minimised into equal columns or rows, and
 * saves and restores its sub-windows through a layout document. Both tiling commands go through
 * the local tile() helper. restoreState() matches saved windows to existing MdiSubWindow instances
 * by object name, recreates the rest from their saved elements, and gives the activation and
 * maximised state back to the window that was active when saved.
 */
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/DelayedActivator.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>

#include "LayoutDocumentReader_p.h"
#include "LayoutDocumentWriter_p.h"
#include "core/SubWindows_p.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtWidgets/QMdiSubWindow>
#include <QtXml/QDomDocument>

namespace Gui {
namespace Tarn {

namespace {

// SideBySide makes columns, used for vertical tiling; Stacked makes rows, used for horizontal
// tiling.
enum class TileDirection { SideBySide, Stacked };

void tile(QMdiArea *area, TileDirection direction)
{
    const QList<QMdiSubWindow *> subWindows = area->subWindowList(QMdiArea::StackingOrder);
    if (subWindows.isEmpty())
        return;
    // A single window is maximised instead of tiled, even when it is minimised.
    if (subWindows.size() == 1) {
        subWindows.first()->showMaximized();
        return;
    }
    // Minimised windows keep their place and get no share of the space; when all are minimised
    // nothing moves.
    int shown = 0;
    for (const QMdiSubWindow *subWindow : subWindows) {
        if (!subWindow->isMinimized())
            ++shown;
    }
    if (shown == 0)
        return;

    const QSize areaSize = area->viewport()->size();
    // The division truncates: a viewport 1000 pixels wide shared by 3 windows gives each 333,
    // leaving 1 pixel empty at the right.
    const int width =
        direction == TileDirection::SideBySide ? areaSize.width() / shown : areaSize.width();
    const int height =
        direction == TileDirection::Stacked ? areaSize.height() / shown : areaSize.height();
    int position = 0;
    // From the top of the stacking order down.
    for (auto it = subWindows.crbegin(); it != subWindows.crend(); ++it) {
        QMdiSubWindow *subWindow = *it;
        if (subWindow->isMinimized())
            continue;
        // A maximised window is first shown normal so that it can take the geometry of its strip.
        if (subWindow->isMaximized())
            subWindow->showNormal();
        const QPoint topLeft =
            direction == TileDirection::SideBySide ? QPoint(position, 0) : QPoint(0, position);
        subWindow->setGeometry(QRect(topLeft, QSize(width, height)));
        position += direction == TileDirection::SideBySide ? width : height;
    }
}

} // namespace

CentralMdiArea::CentralMdiArea(QWidget *parent, const char *name)
    : QMdiArea(parent)
{
    // Without a name the area is called "MdiArea".
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("MdiArea"));
}

CentralMdiArea::~CentralMdiArea() = default;

CentralMdiArea *CentralMdiArea::getInstance(const QWidget *widget)
{
    MainWindow *mainWindow = MainWindow::getInstance(widget);
    // Null when the widget has no main window.
    return mainWindow ? mainWindow->getCentralMdiArea() : nullptr;
}

int CentralMdiArea::getSubWindowCount() const
{
    return subWindowList().size();
}

void CentralMdiArea::setActiveSubWindowAndShowNonMinimized(
    QMdiArea *area, QMdiSubWindow *subWindow, int delayMs)
{
    // Any delay of zero or more goes through a timer, so even 0 waits for the event loop; only a
    // negative delay activates at once.
    if (delayMs >= 0) {
        auto *activator = new DelayedActivator(area, subWindow);
        QTimer::singleShot(delayMs, activator, &DelayedActivator::onTimer);
        return;
    }
    activateSubWindowShown(area, subWindow);
}

void CentralMdiArea::setActiveSubWindowAndShowNonMinimized(QMdiSubWindow *subWindow, int delayMs)
{
    setActiveSubWindowAndShowNonMinimized(this, subWindow, delayMs);
}

void CentralMdiArea::tileSubWindowsVertically()
{
    tile(this, TileDirection::SideBySide);
}

void CentralMdiArea::tileSubWindowsHorizontally()
{
    tile(this, TileDirection::Stacked);
}

void CentralMdiArea::saveState(QDomDocument &document) const
{
    LayoutDocumentWriter::writeCentralArea(document, subWindowList(QMdiArea::CreationOrder));
}

void CentralMdiArea::restoreState(const QDomDocument &document)
{
    const LayoutDocument::CentralAreaPart part = LayoutDocumentReader::readCentralArea(document);
    if (!part.present)
        return;

    // Only MdiSubWindow instances with an object name can be matched; other sub-windows are left
    // as they are.
    QHash<QString, MdiSubWindow *> existing;
    for (QMdiSubWindow *subWindow : subWindowList(QMdiArea::CreationOrder)) {
        auto *mdiSubWindow = qobject_cast<MdiSubWindow *>(subWindow);
        if (mdiSubWindow && !mdiSubWindow->objectName().isEmpty())
            existing.insert(mdiSubWindow->objectName(), mdiSubWindow);
    }

    QSet<QString> applied;
    // Each window made anew takes the activation, and a maximised one then shows
    // normal: the window that was active gets both back once all are there.
    QPointer<MdiSubWindow> wasActive;
    bool wasMaximized = false;
    for (const LayoutDocument::SubWindowPart &saved : part.subWindows) {
        // A saved name seen twice is applied only the first time, while saved windows without a
        // name are always recreated.
        if (!saved.name.isEmpty()) {
            if (applied.contains(saved.name))
                continue;
            applied.insert(saved.name);
        }
        MdiSubWindow *subWindow = saved.name.isEmpty() ? nullptr : existing.value(saved.name);
        if (!subWindow) {
            subWindow = MdiSubWindow::recreateMdiWindow(saved.element, this);
            if (!subWindow)
                continue;
            // A recreated window without a name takes the saved one, so a later restore can match
            // it.
            if (!saved.name.isEmpty() && subWindow->objectName().isEmpty())
                subWindow->setObjectName(saved.name);
        }
        subWindow->restoreState(saved.element);
        // When several saved windows are marked active, the last of them wins.
        if (saved.layout.state & Qt::WindowActive) {
            wasActive = subWindow;
            wasMaximized = saved.layout.state.testFlag(Qt::WindowMaximized);
        }
    }
    // The QPointer becomes null if that window was destroyed while the others were restored, and
    // nothing is activated then.
    if (wasActive) {
        setActiveSubWindow(wasActive);
        if (wasMaximized && !wasActive->isMaximized())
            wasActive->showMaximized();
    }
}

} // namespace Tarn
} // namespace Gui
