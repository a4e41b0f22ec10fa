/*
 * Turns a dock widget into a checkable, auto-raised tool button showing its title and icon. It
 * relays clicks and the pointer entering or leaving as the activated, pointerEntered and
 * pointerLeft signals, and it reads the title and icon again whenever the dock widget changes
 * either one.
 */
#include "SlideOutButton_p.h"

#include <QtGui/QEnterEvent>

namespace Gui {
namespace Tarn {

SlideOutButton::SlideOutButton(QDockWidget *dock, QDockWidget::DockWidgetFeatures features,
    const QSize &docked, QWidget *parent)
    : QToolButton(parent)
    , dockWidget(dock)
    , savedFeatures(features)
    , dockedSize(docked)
{
    // The dock widget must not be null here, since its name is read. A dock widget named "Output"
    // gives a button named "OutputSlideOutButton".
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
    Q_EMIT activated();
}

void SlideOutButton::updateFromDockWidget()
{
    // dockWidget is a QPointer, so it is null once the dock widget is destroyed; the button then
    // keeps its last text, icon and tooltip.
    if (!dockWidget)
        return;
    setText(dockWidget->windowTitle());
    setIcon(dockWidget->windowIcon());
    setToolTip(dockWidget->windowTitle());
}

void SlideOutButton::enterEvent(QEnterEvent *event)
{
    // The base class updates its own hover state first, and only then is the bar told.
    QToolButton::enterEvent(event);
    Q_EMIT pointerEntered();
}

void SlideOutButton::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    Q_EMIT pointerLeft();
}

} // namespace Tarn
} // namespace Gui
