#include <gui/tarn/DockWidgetManager.h>

#include <QtCore/QPointer>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QMainWindow>
#include <QtXml/QDomDocument>

namespace Gui {
namespace Tarn {

// Full-window and slide-out modes and the slide-out bars are not built yet; the
// manager so far only keeps its place in the layout document.
class DockWidgetManagerImp
{
public:
    QPointer<QMainWindow> mainWindow;
    QPointer<QDockWidget> fullWindowModeDockWidget;
};

DockWidgetManager::DockWidgetManager(QMainWindow *mainWindow, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<DockWidgetManagerImp>())
{
    d->mainWindow = mainWindow;
}

DockWidgetManager::~DockWidgetManager() = default;

QMainWindow *DockWidgetManager::getMainWindow() const
{
    return d->mainWindow;
}

QDockWidget *DockWidgetManager::getFullWindowModeDockWidget() const
{
    return d->fullWindowModeDockWidget;
}

void DockWidgetManager::setFullWindowModeDockWidget(QDockWidget *dockWidget)
{
    d->fullWindowModeDockWidget = dockWidget;
}

bool DockWidgetManager::isSlideOutModeDockWidget(const QDockWidget *) const
{
    return false;
}

void DockWidgetManager::saveState(QDomDocument &document) const
{
    QDomElement root = document.documentElement();
    if (root.isNull())
        return;
    const QString tag = QStringLiteral("DockWidgetManager");
    root.removeChild(root.firstChildElement(tag));
    root.appendChild(document.createElement(tag));
}

void DockWidgetManager::restoreState(const QDomDocument &)
{
}

} // namespace Tarn
} // namespace Gui
