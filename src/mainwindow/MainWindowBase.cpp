#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/MainWindowBase.h>
#include <gui/tarn/PluginManager.h>

#include <QtCore/QTimer>
#include <QtGui/QShowEvent>

namespace Gui {
namespace Tarn {

namespace {

// The live main windows in construction order.
QList<MainWindowBase *> &liveMainWindows()
{
    static QList<MainWindowBase *> windows;
    return windows;
}

} // namespace

class MainWindowBaseImp
{
public:
    bool firstShowPending = true;
    bool initialized = false;
};

MainWindowBase::MainWindowBase(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , d(std::make_unique<MainWindowBaseImp>())
{
    liveMainWindows().append(this);
}

MainWindowBase::~MainWindowBase()
{
    liveMainWindows().removeAll(this);
}

MainWindowBase *MainWindowBase::getInstance(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *mainWindow = qobject_cast<MainWindowBase *>(const_cast<QWidget *>(w)))
            return mainWindow;
    }
    if (auto *active = qobject_cast<MainWindowBase *>(QApplication::activeWindow()))
        return active;
    if (liveMainWindows().isEmpty())
        return nullptr;
    if (ApplicationBase *application = ApplicationBase::getInstance()) {
        if (MainWindowBase *lastActive = application->getLastActiveMainWindow())
            return lastActive;
    }
    return liveMainWindows().first();
}

QList<MainWindowBase *> MainWindowBase::getMainWindows()
{
    return liveMainWindows();
}

bool MainWindowBase::isInitialized() const
{
    return d->initialized;
}

void MainWindowBase::initialize()
{
    if (ApplicationBase *application = ApplicationBase::getInstance()) {
        if (!application->isInitialized())
            application->initialize();
    }
    connectActions();
    loadStartupPlugins();
    d->initialized = true;
}

void MainWindowBase::connectActions()
{
}

void MainWindowBase::loadStartupPlugins()
{
    PluginManager::getInstance()->loadStartupPlugins();
}

bool MainWindowBase::event(QEvent *event)
{
    if (event->type() == QEvent::Polish && !d->initialized)
        initialize();
    return QMainWindow::event(event);
}

void MainWindowBase::showEvent(QShowEvent *event)
{
    const bool firstShow = std::exchange(d->firstShowPending, false);
    if (firstShow)
        Q_EMIT aboutToShowFirstTime();
    QMainWindow::showEvent(event);
    if (firstShow)
        QTimer::singleShot(0, this, &MainWindowBase::justShownFirstTime);
}

} // namespace Tarn
} // namespace Gui
