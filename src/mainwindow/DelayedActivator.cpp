/*
 * Holds an area and a sub-window through guarded pointers until onTimer. If both still exist,
 * onTimer activates the sub-window through the area's helper. Either way it then schedules its own
 * deletion.
 */
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/DelayedActivator.h>

#include <QtCore/QPointer>
#include <QtWidgets/QMdiSubWindow>

namespace Gui {
namespace Tarn {

class DelayedActivatorImp
{
public:
    QPointer<QMdiArea> area;
    QPointer<QMdiSubWindow> subWindow;
};

DelayedActivator::DelayedActivator(QMdiArea *area, QMdiSubWindow *subWindow)
    : d(std::make_unique<DelayedActivatorImp>())
{
    d->area = area;
    d->subWindow = subWindow;
}

DelayedActivator::~DelayedActivator() = default;

void DelayedActivator::onTimer()
{
    if (d->area && d->subWindow)
        CentralMdiArea::setActiveSubWindowAndShowNonMinimized(d->area, d->subWindow, -1);
    // The activator is deleted whether or not the activation ran, so each one acts at most once.
    deleteLater();
}

} // namespace Tarn
} // namespace Gui
