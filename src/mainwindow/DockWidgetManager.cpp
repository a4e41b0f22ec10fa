/*
 * Tracks a main window's dock widgets and gives them two modes on top of the toolkit's own. In
 * full-window mode one dock widget fills the window, with the central widget and the other docked
 * widgets hidden. In slide-out mode a dock widget leaves the layout and is reached through a
 * button on one of four SlideOutBar edges. An event filter on the window notices new children and
 * adopts dock widgets one event-loop turn later. Adopted docks report visibility and docking
 * changes, which can cancel full-window mode. The busy flag, set through BusyScope, makes these
 * handlers ignore changes the manager makes itself.
 */
#include <gui/tarn/DockWidget.h>
#include <gui/tarn/DockWidgetManager.h>

#include "LayoutDocumentReader_p.h"
#include "LayoutDocumentWriter_p.h"
#include "SlideOutBar_p.h"

#include <QtCore/QEvent>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMainWindow>
#include <QtXml/QDomDocument>

#include <array>

namespace Gui {
namespace Tarn {

namespace {

// Passed both to saveState and to restoreState of QMainWindow, which refuses a state saved under
// another version.
const int mainWindowStateVersion = 0;

// The order of the bars everywhere: in the manager and in layout documents.
const std::array<Qt::DockWidgetArea, 4> barAreas = { Qt::TopDockWidgetArea, Qt::RightDockWidgetArea,
    Qt::BottomDockWidgetArea, Qt::LeftDockWidgetArea };

// Only the library's DockWidget carries the signal; a plain QDockWidget is passed over silently.
void emitFullWindowModeChanged(QDockWidget *dockWidget, bool on)
{
    if (auto *dock = qobject_cast<DockWidget *>(dockWidget))
        Q_EMIT dock->fullWindowModeChanged(on);
}

/**
 * Gives a dock widget in the window's layout the size @p size. A neighbour sharing
 * its row or column gives or takes the difference: asked for one dock widget
 * alone, the toolkit spreads the change over the whole line and gets only part
 * of the way.
 */
void resizeDockedWidget(QMainWindow *mainWindow, QDockWidget *dockWidget, const QSize &size)
{
    // Pending layout changes are applied first, so the geometries read below are current.
    if (QLayout *layout = mainWindow->layout())
        layout->activate();
    const Qt::DockWidgetArea area = mainWindow->dockWidgetArea(dockWidget);
    // Each orientation gets its own pass, since resizeDocks works on one orientation at a time.
    for (const Qt::Orientation orientation : { Qt::Horizontal, Qt::Vertical }) {
        const bool horizontal = orientation == Qt::Horizontal;
        const auto extent = [horizontal](const QWidget *widget) {
            return horizontal ? widget->width() : widget->height();
        };
        // Horizontally, two docks share a row when their vertical spans overlap: tops 0 and 50
        // with bottoms 99 and 150 overlap, so they share a row.
        const auto sharesLine = [horizontal](const QRect &a, const QRect &b) {
            return horizontal ? a.top() <= b.bottom() && b.top() <= a.bottom()
                              : a.left() <= b.right() && b.left() <= a.right();
        };
        const int wanted = horizontal ? size.width() : size.height();
        QList<QDockWidget *> docks { dockWidget };
        QList<int> sizes { wanted };
        const QRect own = dockWidget->geometry();
        for (QDockWidget *other :
            mainWindow->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // Only a visible, docked neighbour in the same area, lying on the same line,
            // qualifies. A dock with identical geometry has no separate extent to trade.
            if (other == dockWidget || !other->isVisible() || other->isFloating()
                || mainWindow->dockWidgetArea(other) != area || other->geometry() == own
                || !sharesLine(other->geometry(), own))
                continue;
            // Example: the neighbour is 300 wide, this dock is 200 wide, and 350 is wanted, so
            // rest is 150 and the pair still spans 500. When rest is zero or less, this dock is
            // resized alone.
            const int rest = extent(other) + extent(dockWidget) - wanted;
            if (rest > 0) {
                docks.append(other);
                sizes.append(rest);
            }
            // Only the first qualifying neighbour takes part.
            break;
        }
        mainWindow->resizeDocks(docks, sizes, orientation);
        if (QLayout *layout = mainWindow->layout())
            layout->activate();
    }
}

void emitSlideOutModeChanged(QDockWidget *dockWidget, bool on)
{
    if (auto *dock = qobject_cast<DockWidget *>(dockWidget))
        Q_EMIT dock->slideOutModeChanged(on);
}

/** Sets a flag for as long as it lives, and puts back what was there. */
class BusyScope
{
public:
    // std::exchange sets the flag and keeps the old value in one step. Nested scopes therefore
    // leave it true until the outermost one ends.
    explicit BusyScope(bool &flag)
        : flag(flag)
        , previous(std::exchange(flag, true))
    {
    }
    ~BusyScope() { flag = previous; }

private:
    bool &flag;
    bool const previous;
};

} // namespace

/** The private state of DockWidgetManager. */
class DockWidgetManagerImp
{
public:
    // What was in effect before full-window mode began. A non-null identity is what marks the mode
    // as on.
    struct FullWindowRecord
    {
        QPointer<QDockWidget> dockWidget;
        // Only compared, never followed: the record must recognise its dock
        // widget in destroyed(), when every QPointer to it is already null.
        const QObject *identity = nullptr;
        QDockWidget::DockWidgetFeatures features;
        // Restoring this brings back the other dock widgets and the central widget.
        QByteArray mainWindowState;
        bool wasVisible = false;
        bool wasFloating = false;
    };

    explicit DockWidgetManagerImp(DockWidgetManager *owner)
        : q(owner)
    {
    }

    bool isManaged(const QObject *object) const
    {
        // Entries for destroyed docks are null and never match.
        for (const QPointer<QDockWidget> &dock : managed) {
            if (dock == object)
                return true;
        }
        return false;
    }
    void manage(QDockWidget *dockWidget);
    SlideOutBar *barOf(const QDockWidget *dockWidget) const;
    SlideOutBar *barFor(Qt::DockWidgetArea area) const;
    void showBarsWithButtons();
    /** Takes back from the toolkit's arrangement the slide-out docks a restored state put there. */
    void reclaimSlideOutDocks();
    void endFullWindowMode();
    /** Shows what full-window mode hid, once the destroyed full-window dock is gone. */
    void recoverFromDestroyedFullWindowDock(const QByteArray &mainWindowState);

    DockWidgetManager *const q;
    // Docks that have the manager's connections and event filter. manage() does not check for
    // duplicates, so its callers test isManaged first.
    QList<QPointer<QDockWidget>> managed;
    // Children added to the window and not yet examined by processChildObjects.
    QList<QPointer<QObject>> waitingChildren;
    // Docks that were docked into the layout during full-window mode. Restoring the saved state
    // would not keep them where they are, so cancelFullWindowMode docks and shows them again
    // afterwards.
    QList<QPointer<QDockWidget>> redockWhenCancelled;
    QPointer<QMainWindow> mainWindow;
    FullWindowRecord fullWindow;
    // True while the manager changes docks itself. The signal handlers and
    // setFullWindowModeDockWidget ignore what happens meanwhile.
    bool busy = false;
    // While a layout is restored the bars are shown or hidden once, at the end.
    bool barVisibilityDeferred = false;
    // Kept in barAreas order; all are null when there is no main window.
    std::array<QPointer<SlideOutBar>, 4> bars;
    // Keeps it to one queued processChildObjects, however many children arrive in one turn.
    bool processingScheduled = false;
};

// The UniqueConnection flags make a repeated call harmless for the connections, but not for the
// managed list.
void DockWidgetManagerImp::manage(QDockWidget *dockWidget)
{
    managed.append(dockWidget);
    QObject::connect(dockWidget, &QDockWidget::topLevelChanged, q,
        &DockWidgetManager::onTopLevelChanged, Qt::UniqueConnection);
    QObject::connect(dockWidget, &QDockWidget::visibilityChanged, q,
        &DockWidgetManager::onVisibilityChanged, Qt::UniqueConnection);
    QObject::connect(
        dockWidget, &QObject::destroyed, q, &DockWidgetManager::onDestroyed, Qt::UniqueConnection);
    dockWidget->installEventFilter(q);
    if (auto *dock = qobject_cast<DockWidget *>(dockWidget))
        dock->setDockWidgetManager(q);
}

// A dock is in slide-out mode exactly when some bar holds a button for it.
SlideOutBar *DockWidgetManagerImp::barOf(const QDockWidget *dockWidget) const
{
    for (const QPointer<SlideOutBar> &bar : bars) {
        if (bar && bar->hasButton(dockWidget))
            return bar;
    }
    return nullptr;
}

SlideOutBar *DockWidgetManagerImp::barFor(Qt::DockWidgetArea area) const
{
    for (const QPointer<SlideOutBar> &bar : bars) {
        if (bar && bar->getArea() == area)
            return bar;
    }
    return nullptr;
}

void DockWidgetManagerImp::showBarsWithButtons()
{
    for (const QPointer<SlideOutBar> &bar : bars) {
        if (bar)
            bar->setVisible(bar->hasButtons() && !fullWindow.identity);
    }
}

void DockWidgetManagerImp::reclaimSlideOutDocks()
{
    if (!mainWindow)
        return;
    const BusyScope busyScope(busy);
    for (const QPointer<SlideOutBar> &bar : bars) {
        if (!bar)
            continue;
        // Slid in first, so that no dock is left shown as an overlay.
        bar->slideIn();
        for (QDockWidget *dock : bar->getDockWidgets()) {
            const bool floating = dock->isFloating();
            // A dock that is neither floating nor in a dock area is already outside the layout.
            if (!floating && mainWindow->dockWidgetArea(dock) == Qt::NoDockWidgetArea)
                continue;
            // Docked first: a floating window outside the layout could never return.
            if (floating)
                dock->setFloating(false);
            mainWindow->removeDockWidget(dock);
            // The dock's visibility signal is blocked during the hide, so no listener takes it as
            // a request to slide out or in.
            const QSignalBlocker blocker(dock);
            dock->hide();
        }
    }
}

void DockWidgetManagerImp::endFullWindowMode()
{
    // The record is copied and cleared first. Calls made during the restore therefore see the mode
    // as off, and showBarsWithButtons can show the bars again.
    const FullWindowRecord record = fullWindow;
    fullWindow = FullWindowRecord();
    if (!record.identity)
        return;
    const BusyScope busyScope(busy);
    QDockWidget *dockWidget = record.dockWidget;
    if (dockWidget)
        dockWidget->setFeatures(record.features);
    if (mainWindow) {
        if (QWidget *central = mainWindow->centralWidget())
            central->show();
        mainWindow->restoreState(record.mainWindowState, mainWindowStateVersion);
        // The restored state may have put slide-out docks back into the layout.
        reclaimSlideOutDocks();
    }
    if (dockWidget) {
        // Changed only when it differs, to avoid a needless top-level change.
        if (dockWidget->isFloating() != record.wasFloating)
            dockWidget->setFloating(record.wasFloating);
        dockWidget->setVisible(record.wasVisible);
    }
    showBarsWithButtons();
    emitFullWindowModeChanged(dockWidget, false);
}

// The state is passed by value, because the caller has already cleared the record.
void DockWidgetManagerImp::recoverFromDestroyedFullWindowDock(const QByteArray &mainWindowState)
{
    // The dying dock widget is still in the window's layout now, and showing
    // anything would lay it out: everything comes back once it has left.
    QTimer::singleShot(0, q, [this, mainWindowState] {
        // Nothing is restored if the window is gone or a new full-window mode has begun in the
        // meantime.
        if (!mainWindow || fullWindow.identity)
            return;
        const BusyScope busyScope(busy);
        if (QWidget *central = mainWindow->centralWidget())
            central->show();
        mainWindow->restoreState(mainWindowState, mainWindowStateVersion);
        reclaimSlideOutDocks();
        showBarsWithButtons();
    });
}

// ---------------------------------------------------------------------------

DockWidgetManager::DockWidgetManager(QMainWindow *mainWindow, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<DockWidgetManagerImp>(this))
{
    setObjectName(QStringLiteral("DockWidgetManager"));
    d->mainWindow = mainWindow;
    // With no main window there are no bars and no filter, and the other methods return early.
    if (!mainWindow)
        return;
    // Bar i serves area barAreas[i].
    for (std::size_t i = 0; i < barAreas.size(); ++i)
        d->bars[i] = new SlideOutBar(this, mainWindow, barAreas[i]);
    // The filter sees ChildAdded, for adoption, and the Close event of the full-window dock.
    mainWindow->installEventFilter(this);
}

DockWidgetManager::~DockWidgetManager() = default;

QMainWindow *DockWidgetManager::getMainWindow() const
{
    return d->mainWindow;
}

QDockWidget *DockWidgetManager::getFullWindowModeDockWidget() const
{
    return d->fullWindow.dockWidget;
}

QByteArray DockWidgetManager::getStateBeforeFullWindowMode() const
{
    return d->fullWindow.identity ? d->fullWindow.mainWindowState : QByteArray();
}

// Passing null ends the mode. Passing the current dock again changes nothing, and passing another
// dock switches to it.
void DockWidgetManager::setFullWindowModeDockWidget(QDockWidget *dockWidget)
{
    // Calls made while the manager is busy, or without a window, are ignored.
    if (d->busy || !d->mainWindow)
        return;
    if (dockWidget && dockWidget == d->fullWindow.dockWidget)
        return;
    // The current mode ends first, so the state saved below is the normal layout.
    if (d->fullWindow.identity)
        d->endFullWindowMode();
    if (!dockWidget)
        return;
    QMainWindow *mainWindow = d->mainWindow;
    if (dockWidget->parentWidget() != mainWindow)
        return;
    // A slide-out dock is put back into the layout first, which gives it an area to fill.
    if (isSlideOutModeDockWidget(dockWidget))
        setSlideOutModeDockWidget(dockWidget, false);
    // A dock widget the window never laid out has no place to return to.
    if (!dockWidget->isFloating() && mainWindow->dockWidgetArea(dockWidget) == Qt::NoDockWidgetArea)
        return;
    if (!d->isManaged(dockWidget))
        d->manage(dockWidget);

    // Busy during the hides and shows below, so onVisibilityChanged does not treat them as the
    // user re-showing a dock.
    const BusyScope busyScope(d->busy);
    for (const QPointer<SlideOutBar> &bar : d->bars) {
        if (bar) {
            bar->slideIn();
            bar->hide();
        }
    }
    d->fullWindow.dockWidget = dockWidget;
    d->fullWindow.identity = dockWidget;
    d->fullWindow.features = dockWidget->features();
    d->fullWindow.wasVisible = dockWidget->isVisible();
    d->fullWindow.wasFloating = dockWidget->isFloating();
    // Saved before the docks and the central widget are hidden.
    d->fullWindow.mainWindowState = mainWindow->saveState(mainWindowStateVersion);

    dockWidget->hide();
    if (dockWidget->isFloating())
        dockWidget->setFloating(false);
    // With no features, the toolkit's own controls cannot close, move or float it while it fills
    // the window.
    dockWidget->setFeatures(QDockWidget::NoDockWidgetFeatures);
    if (QWidget *central = mainWindow->centralWidget())
        central->hide();
    const QList<QDockWidget *> docks =
        mainWindow->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QDockWidget *dock : docks) {
        // Floating docks stay visible; only the docked ones give way.
        if (dock != dockWidget && !dock->isFloating())
            dock->hide();
    }
    dockWidget->show();
    emitFullWindowModeChanged(dockWidget, true);
}

void DockWidgetManager::setSlideOutModeDockWidget(QDockWidget *dockWidget, bool on)
{
    QMainWindow *mainWindow = d->mainWindow;
    if (!dockWidget || !mainWindow)
        return;
    if (on) {
        // Refused for a dock already in slide-out mode, for the full-window dock and for a
        // floating dock.
        if (isSlideOutModeDockWidget(dockWidget) || dockWidget == d->fullWindow.dockWidget
            || dockWidget->isFloating())
            return;
        // No bar matches the area of a dock outside the layout, so such a dock is refused.
        SlideOutBar *bar = d->barFor(mainWindow->dockWidgetArea(dockWidget));
        if (!bar)
            return;
        if (!d->isManaged(dockWidget))
            d->manage(dockWidget);
        const BusyScope busyScope(d->busy);
        // While restoreState defers bar visibility, the bars are shown or hidden once at its end
        // instead.
        if (!d->barVisibilityDeferred)
            bar->hide();
        bar->addButton(dockWidget);
        // Out of the window's layout, it slides out as an overlay child; the
        // toolkit must not drag or float it meanwhile.
        mainWindow->removeDockWidget(dockWidget);
        // The features given back by removeButton are put back on the dock later.
        dockWidget->setFeatures(dockWidget->features()
            & ~(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable));
        dockWidget->hide();
        // A bar stays hidden during full-window mode.
        if (!d->barVisibilityDeferred)
            bar->setVisible(!d->fullWindow.identity);
        emitSlideOutModeChanged(dockWidget, true);
        return;
    }

    SlideOutBar *bar = d->barOf(dockWidget);
    if (!bar)
        return;
    const BusyScope busyScope(d->busy);
    bar->slideIn();
    // Read while the bar still holds the dock's button.
    const QSize dockedSize = bar->dockedSizeOf(dockWidget);
    const QDockWidget::DockWidgetFeatures features = bar->removeButton(dockWidget);
    if (!d->barVisibilityDeferred)
        bar->hide();
    dockWidget->setFeatures(features);
    // Docked again on the edge it slid out from.
    mainWindow->addDockWidget(bar->getArea(), dockWidget);
    if (bar->hasButtons() && !d->fullWindow.identity && !d->barVisibilityDeferred)
        bar->show();
    dockWidget->show();
    // Docked again, it would take its size hint: it gets back the room it had.
    if (!dockedSize.isEmpty())
        resizeDockedWidget(mainWindow, dockWidget, dockedSize);
    emitSlideOutModeChanged(dockWidget, false);
}

bool DockWidgetManager::isSlideOutModeDockWidget(const QDockWidget *dockWidget) const
{
    return d->barOf(dockWidget) != nullptr;
}

bool DockWidgetManager::isSlideOutBar(const QToolBar *toolBar) const
{
    for (const QPointer<SlideOutBar> &bar : d->bars) {
        // A null tool bar never counts as a bar.
        if (toolBar && bar == toolBar)
            return true;
    }
    return false;
}

void DockWidgetManager::saveState(QDomDocument &document) const
{
    LayoutDocument::DockWidgetManagerPart part;
    part.present = true;
    // Bars are written in barAreas order, and dock widgets are written by object name.
    for (const QPointer<SlideOutBar> &bar : d->bars) {
        if (!bar)
            continue;
        LayoutDocument::SlideOutBarPart barPart;
        barPart.name = bar->objectName();
        for (QDockWidget *dockWidget : bar->getDockWidgets())
            barPart.dockWidgets.append(dockWidget->objectName());
        part.bars.append(barPart);
    }
    // A maximized dock is written only while one exists.
    if (QDockWidget *dockWidget = d->fullWindow.dockWidget)
        part.maximizedDockWidget = dockWidget->objectName();
    LayoutDocumentWriter::writeDockWidgetManager(document, part);
}

void DockWidgetManager::restoreState(const QDomDocument &document)
{
    QMainWindow *mainWindow = d->mainWindow;
    if (!mainWindow || d->busy)
        return;
    // Pending children are adopted first, so that new docks can be found and managed.
    processChildObjects();
    // Slide-out docks that an earlier restore of the window's own state put back into the layout
    // are taken out again.
    d->reclaimSlideOutDocks();
    const LayoutDocument::DockWidgetManagerPart part =
        LayoutDocumentReader::readDockWidgetManager(document);
    // A document without this part changes no mode; only the bars' visibility is refreshed.
    if (!part.present) {
        d->showBarsWithButtons();
        return;
    }

    setFullWindowModeDockWidget(nullptr);

    // Layout documents travel between people: a name must identify exactly one of
    // this window's dock widgets, or the entry is skipped.
    QHash<QString, QDockWidget *> docksByName;
    QSet<QString> ambiguousNames;
    for (QDockWidget *dock :
        mainWindow->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = dock->objectName();
        if (name.isEmpty())
            continue;
        // Example: two docks named "Log" put "Log" in ambiguousNames, so every entry naming it is
        // skipped.
        if (docksByName.contains(name))
            ambiguousNames.insert(name);
        docksByName.insert(name, dock);
    }
    const auto findDock = [&](const QString &name) -> QDockWidget * {
        if (ambiguousNames.contains(name))
            return nullptr;
        QDockWidget *dock = docksByName.value(name);
        // A floating dock widget stays where the person put it.
        if (!dock || dock->isFloating())
            return nullptr;
        return dock;
    };

    QHash<SlideOutBar *, QList<QDockWidget *>> wanted;
    QSet<QString> barsSeen;
    QSet<QDockWidget *> placed;
    for (const LayoutDocument::SlideOutBarPart &barPart : part.bars) {
        SlideOutBar *bar = nullptr;
        // There is no break here: when two bars share a name, the last one wins.
        for (const QPointer<SlideOutBar> &candidate : d->bars) {
            if (candidate && candidate->objectName() == barPart.name)
                bar = candidate;
        }
        // A bar named twice in the document is filled from its first entry only.
        if (!bar || barsSeen.contains(barPart.name))
            continue;
        barsSeen.insert(barPart.name);
        for (const QString &dockName : barPart.dockWidgets) {
            QDockWidget *dock = findDock(dockName);
            // A dock listed under two bars goes to the first of them.
            if (!dock || placed.contains(dock))
                continue;
            // A DockWidget without the slide-out permission is skipped; a plain QDockWidget is
            // allowed.
            if (auto *tarnDock = qobject_cast<DockWidget *>(dock); tarnDock
                && !(tarnDock->getExtendedFeatures() & DockWidget::DockWidgetSlideOutModeAllowed))
                continue;
            placed.insert(dock);
            wanted[bar].append(dock);
        }
    }

    // A bar that already holds what the document wants is left alone: taking
    // every dock widget off and putting it back costs a relayout each.
    const bool deferred = std::exchange(d->barVisibilityDeferred, true);
    QList<SlideOutBar *> barsToFill;
    for (const QPointer<SlideOutBar> &bar : d->bars) {
        // The comparison includes order. A bar holding [A, B] when [B, A] is wanted is emptied and
        // refilled in the document's order.
        if (!bar || bar->getDockWidgets() == wanted.value(bar))
            continue;
        for (QDockWidget *dock : bar->getDockWidgets())
            setSlideOutModeDockWidget(dock, false);
        barsToFill.append(bar);
    }
    for (SlideOutBar *bar : std::as_const(barsToFill)) {
        for (QDockWidget *dock : wanted.value(bar)) {
            // The dock may still sit on another bar that has not been processed yet.
            if (isSlideOutModeDockWidget(dock))
                setSlideOutModeDockWidget(dock, false);
            // Slide-out mode picks its bar from the dock's current area, so the dock is first
            // moved into the bar's area.
            if (mainWindow->dockWidgetArea(dock) != bar->getArea()) {
                const BusyScope busyScope(d->busy);
                mainWindow->removeDockWidget(dock);
                mainWindow->addDockWidget(bar->getArea(), dock);
            }
            setSlideOutModeDockWidget(dock, true);
        }
    }
    // The previous value comes back, so a restore nested in another keeps deferring.
    d->barVisibilityDeferred = deferred;

    if (part.maximizedDockWidget) {
        QDockWidget *dock = findDock(*part.maximizedDockWidget);
        if (dock && !isSlideOutModeDockWidget(dock)) {
            auto *tarnDock = qobject_cast<DockWidget *>(dock);
            // A plain QDockWidget may always be maximized; a DockWidget needs the permission.
            if (!tarnDock
                || (tarnDock->getExtendedFeatures() & DockWidget::DockWidgetFullWindowModeAllowed))
                setFullWindowModeDockWidget(dock);
        }
    }
    d->showBarsWithButtons();
}

void DockWidgetManager::processChildObjects()
{
    // Cleared first, so a child added while this runs schedules a new run.
    d->processingScheduled = false;
    QMainWindow *mainWindow = d->mainWindow;
    const QList<QPointer<QObject>> waiting = std::exchange(d->waitingChildren, {});
    for (const QPointer<QObject> &child : waiting) {
        // At ChildAdded time the child is still being constructed, so its type is only tested
        // here, one turn later.
        auto *dock = qobject_cast<QDockWidget *>(child.data());
        if (dock && dock->parent() == mainWindow && !d->isManaged(dock))
            d->manage(dock);
    }
    if (!mainWindow)
        return;
    // A full scan also catches docks added before the filter was installed.
    for (QDockWidget *dock :
        mainWindow->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!d->isManaged(dock))
            d->manage(dock);
    }
}

void DockWidgetManager::onTopLevelChanged(bool isTopLevel)
{
    auto *dock = qobject_cast<QDockWidget *>(sender());
    // Only a dock other than the full-window one, docking into the layout during full-window mode,
    // reacts here.
    if (d->busy || !dock || !d->fullWindow.identity || dock == d->fullWindow.dockWidget
        || isTopLevel)
        return;
    d->redockWhenCancelled.append(dock);
    // Queued, so that the toolkit finishes the docking before the saved state is restored.
    QTimer::singleShot(0, this, &DockWidgetManager::cancelFullWindowMode);
}

void DockWidgetManager::onVisibilityChanged(bool visible)
{
    auto *dock = qobject_cast<QDockWidget *>(sender());
    if (d->busy || !dock)
        return;
    // For a slide-out dock, being shown means sliding out and being hidden means sliding in. The
    // blocker keeps the bar's own show and hide from coming back here.
    if (SlideOutBar *bar = d->barOf(dock)) {
        const QSignalBlocker blocker(dock);
        bar->slideIn();
        if (visible)
            bar->slideOut(dock);
        return;
    }
    // A docked dock shown during full-window mode ends the mode. The 1 ms timer shows the dock
    // again, since restoring the saved state can hide it.
    if (visible && d->fullWindow.identity && dock != d->fullWindow.dockWidget && !dock->isFloating()
        && d->mainWindow && d->mainWindow->dockWidgetArea(dock) != Qt::NoDockWidgetArea) {
        QTimer::singleShot(0, this, &DockWidgetManager::cancelFullWindowMode);
        const QPointer<QDockWidget> guarded(dock);
        QTimer::singleShot(1, this, [guarded] {
            if (guarded)
                guarded->show();
        });
    }
}

void DockWidgetManager::cancelFullWindowMode()
{
    // The mode ends first; the queued docks are then docked and shown on top of the restored
    // layout.
    setFullWindowModeDockWidget(nullptr);
    const QList<QPointer<QDockWidget>> redock = std::exchange(d->redockWhenCancelled, {});
    for (const QPointer<QDockWidget> &dock : redock) {
        if (!dock)
            continue;
        if (dock->isFloating())
            dock->setFloating(false);
        dock->show();
    }
}

void DockWidgetManager::onDestroyed(QObject *object)
{
    // The dying object is only a QObject by now, and its guards are cleared
    // after this signal: test them without dereferencing, and drop its own
    // entries once it has gone.
    const auto gone = [](const auto &guard) { return guard.isNull(); };
    // Entries are removed both now and in the queued call below.
    d->waitingChildren.removeIf(gone);
    d->managed.removeIf(gone);
    d->redockWhenCancelled.removeIf(gone);
    // A bar changed now would lay out the dying dock widget; its button goes
    // once the dock widget has left.
    QTimer::singleShot(0, this, [this, gone] {
        d->waitingChildren.removeIf(gone);
        d->managed.removeIf(gone);
        d->redockWhenCancelled.removeIf(gone);
        for (const QPointer<SlideOutBar> &bar : d->bars) {
            if (bar)
                bar->pruneButtons();
        }
    });
    // Identity is compared only as an address. The record is cleared at once and the recovery is
    // queued.
    if (object && object == d->fullWindow.identity) {
        const QByteArray state = d->fullWindow.mainWindowState;
        d->fullWindow = DockWidgetManagerImp::FullWindowRecord();
        d->recoverFromDestroyedFullWindowDock(state);
    }
}

bool DockWidgetManager::eventFilter(QObject *watched, QEvent *event)
{
    // The destroyed connection on each child lets waitingChildren lose children that die before
    // they are processed.
    if (event->type() == QEvent::ChildAdded && watched == d->mainWindow) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        d->waitingChildren.append(child);
        connect(child, &QObject::destroyed, this, &DockWidgetManager::onDestroyed,
            Qt::UniqueConnection);
        if (!d->processingScheduled) {
            d->processingScheduled = true;
            QTimer::singleShot(0, this, &DockWidgetManager::processChildObjects);
        }
    } else if (event->type() == QEvent::Close && watched == d->fullWindow.dockWidget && !d->busy) {
        cancelFullWindowMode();
    }
    // The base filter is returned, so no event is ever consumed here.
    return QObject::eventFilter(watched, event);
}

} // namespace Tarn
} // namespace Gui
