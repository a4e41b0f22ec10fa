/*
 * A dock widget with its own title bar, whose extended features (full-window and slide-out modes)
 * work through an optional DockWidgetManager. Features are masked and stored locally, but they
 * read as none while no manager is set, and setting a manager announces them again. The mode
 * setters call the manager only when the mode actually changes and, for entering, only when its
 * feature is allowed; toggleFloating leaves both modes first. CDockWidget adds an interface
 * identity, answered through a shared lookup helper.
 */
#include <gui/tarn/CDockWidget.h>
#include <gui/tarn/DockWidget.h>
#include <gui/tarn/DockWidgetManager.h>

#include "DockWidgetTitleBar_p.h"
#include "platform/ComponentInterface_p.h"

#include <QtCore/QTimer>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QStatusBar>

namespace Gui {
namespace Tarn {

class DockWidgetImp
{
public:
    QPointer<DockWidgetManager> manager;
    // Kept even without a manager; getExtendedFeatures hides it until one is set.
    DockWidget::ExtendedFeatures extendedFeatures = DockWidget::DefaultExtendedFeatures;
};

namespace {

void installTitleBar(DockWidget *dockWidget, const char *name)
{
    dockWidget->setObjectName(name ? QLatin1String(name) : QLatin1String("DockWidget"));
    auto *titleBar = new DockWidgetTitleBar(dockWidget);
    dockWidget->setTitleBarWidget(titleBar);
    titleBar->show();
}

} // namespace

DockWidget::DockWidget(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QDockWidget(parent, flags)
    , d(std::make_unique<DockWidgetImp>())
{
    installTitleBar(this, name);
}

DockWidget::DockWidget(
    const QString &title, QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
    , d(std::make_unique<DockWidgetImp>())
{
    installTitleBar(this, name);
}

DockWidget::~DockWidget() = default;

DockWidget::ExtendedFeatures DockWidget::getExtendedFeatures() const
{
    return d->manager ? d->extendedFeatures : ExtendedFeatures(NoExtendedFeatures);
}

void DockWidget::setExtendedFeatures(ExtendedFeatures features)
{
    // Bits outside ExtendedFeatureMask are dropped before comparing, so a change to unknown bits
    // alone emits nothing. The signal carries the stored value even with no manager, although
    // getExtendedFeatures then reports none.
    features &= ExtendedFeatureMask;
    if (features == d->extendedFeatures)
        return;
    d->extendedFeatures = features;
    Q_EMIT extendedFeaturesChanged(features);
}

DockWidgetManager *DockWidget::getDockWidgetManager() const
{
    return d->manager;
}

void DockWidget::setDockWidgetManager(DockWidgetManager *manager)
{
    if (d->manager == manager)
        return;
    d->manager = manager;
    // The features count only from now on.
    Q_EMIT extendedFeaturesChanged(getExtendedFeatures());
}

bool DockWidget::isFullWindowMode() const
{
    // The manager holds a single full-window dock widget, so at most one answers true here;
    // slide-out mode is asked per widget.
    return d->manager && d->manager->getFullWindowModeDockWidget() == this;
}

bool DockWidget::isSlideOutMode() const
{
    return d->manager && d->manager->isSlideOutModeDockWidget(this);
}

void DockWidget::updateActions(bool)
{
}

void DockWidget::toggleFloating()
{
    // A dock widget in one of the modes is not in the main window's layout.
    if (isFullWindowMode())
        setFullWindowMode(false);
    if (isSlideOutMode())
        setSlideOutMode(false);
    setFloating(!isFloating());
}

void DockWidget::setFullWindowMode(bool on)
{
    if (!d->manager)
        return;
    // Already in the mode: only turning it off does anything, and turning it on again is a no-op.
    if (isFullWindowMode()) {
        if (!on)
            d->manager->setFullWindowModeDockWidget(nullptr);
        return;
    }
    // Entering needs the allowed feature; asking to leave a mode this widget is not in does
    // nothing.
    if (on && (getExtendedFeatures() & DockWidgetFullWindowModeAllowed))
        d->manager->setFullWindowModeDockWidget(this);
}

void DockWidget::toggleFullWindowMode()
{
    setFullWindowMode(!isFullWindowMode());
}

void DockWidget::setSlideOutMode(bool on)
{
    if (!d->manager)
        return;
    if (isSlideOutMode()) {
        if (!on)
            d->manager->setSlideOutModeDockWidget(this, false);
        return;
    }
    // The same rules as setFullWindowMode, but the manager is told per widget with an on or off
    // flag.
    if (on && (getExtendedFeatures() & DockWidgetSlideOutModeAllowed))
        d->manager->setSlideOutModeDockWidget(this, true);
}

void DockWidget::toggleSlideOutMode()
{
    setSlideOutMode(!isSlideOutMode());
    // The button's status tip stays behind in the status bar otherwise; only a
    // status bar the window already has is touched.
    if (QMainWindow *mainWindow = d->manager ? d->manager->getMainWindow() : nullptr) {
        if (auto *statusBar =
                mainWindow->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly))
            statusBar->clearMessage();
    }
}

void DockWidget::onCreateCopy()
{
    Q_EMIT createCopy(this);
}

void DockWidget::onCloseandDestroy()
{
    // close() runs the usual close handling first; deleteLater then destroys the widget once
    // control returns to the event loop, not while this call is still on the stack.
    close();
    deleteLater();
}

void DockWidget::paintEvent(QPaintEvent *event)
{
    QDockWidget::paintEvent(event);
}

// ---------------------------------------------------------------------------

CDockWidget::CDockWidget(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : DockWidget(parent, name, flags)
{
}

CDockWidget::CDockWidget(
    const QString &title, QWidget *parent, const char *name, Qt::WindowFlags flags)
    : DockWidget(title, parent, name, flags)
{
}

CDockWidget::~CDockWidget() = default;

const Port::XUID &CDockWidget::InterfaceID()
{
    // Built once on first call; every call returns the same object.
    static const Port::XUID id(0x5D0C4B1E7A2F4C93ULL, 0x9B61E2D7C3A8F014ULL);
    return id;
}

CitI::IInterface *CDockWidget::GetInterface(const Port::XUID &interfaceId)
{
    // The comparison of the requested identity with this class's identity is left to
    // answerInterface.
    return answerInterface(this, interfaceId, InterfaceID());
}

} // namespace Tarn
} // namespace Gui
