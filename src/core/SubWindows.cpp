#include "SubWindows_p.h"

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

namespace Gui {
namespace Tarn {

QString cleanWindowTitle(const QWidget *widget)
{
    if (!widget)
        return QString();
    QString title = widget->windowTitle();
    return title.remove(QLatin1String("[*]"));
}

void activateSubWindowShown(QMdiArea *area, QMdiSubWindow *subWindow)
{
    if (!area || !subWindow || subWindow->mdiArea() != area)
        return;
    const QMdiSubWindow *previous = area->activeSubWindow();
    const bool previousWasMaximized = previous && previous->isMaximized();
    area->setActiveSubWindow(subWindow);
    if (previousWasMaximized)
        return; // the toolkit keeps the new one maximized
    bool anyShownNormal = false;
    bool anyMaximized = false;
    for (const QMdiSubWindow *other : area->subWindowList()) {
        anyMaximized = anyMaximized || other->isMaximized();
        anyShownNormal = anyShownNormal || !other->isMinimized();
    }
    if (anyShownNormal && !anyMaximized)
        subWindow->showNormal();
    else
        subWindow->showMaximized();
}

} // namespace Tarn
} // namespace Gui
