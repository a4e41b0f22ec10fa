#include <gui/tarn/Application.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MainWindowCloneParameters.h>

namespace Gui {
namespace Tarn {

namespace {

Application *firstApplication = nullptr;

} // namespace

Application::Application(int &argc, char **argv)
    : ApplicationBase(argc, argv)
{
    if (!firstApplication)
        firstApplication = this;
}

Application::~Application()
{
    if (firstApplication == this)
        firstApplication = nullptr;
}

Application *Application::getInstance()
{
    return firstApplication;
}

void Application::emitMainWindowCloned(MainWindowCloneParameters &cloneWindowParameters)
{
    Q_EMIT mainWindowCloned(cloneWindowParameters);
}

void Application::emitMainWindowInitialized(MainWindowBase *mwb)
{
    Q_EMIT mainWindowInitialized(mwb);
}

void Application::emitMainWindowConfigured(MainWindowBase *mwb)
{
    Q_EMIT mainWindowConfigured(mwb);
}

void Application::emitMdiSubWindowDocked(QMdiSubWindow *source, MainWindow *target)
{
    Q_EMIT mdiSubWindowDocked(source, target);
}

void Application::createActions()
{
    ApplicationBase::createActions();
}

void Application::connectActions()
{
    ApplicationBase::connectActions();
}

} // namespace Tarn
} // namespace Gui
