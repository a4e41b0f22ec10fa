#include "MainWindowExtensions_p.h"

#include <QtCore/QList>

namespace Gui {
namespace Tarn {
namespace MainWindowExtensions {

namespace {

// Built on first use: registrations run while the library's objects are constructed.
QList<DockWidgetSetUp> &dockWidgetSetUps()
{
    static QList<DockWidgetSetUp> setUps;
    return setUps;
}

} // namespace

void addDockWidgetSetUp(DockWidgetSetUp setUp)
{
    if (setUp && !dockWidgetSetUps().contains(setUp))
        dockWidgetSetUps().append(setUp);
}

void setUpDockWidgets(MainWindow *window)
{
    for (DockWidgetSetUp setUp : std::as_const(dockWidgetSetUps()))
        setUp(window);
}

} // namespace MainWindowExtensions
} // namespace Tarn
} // namespace Gui
