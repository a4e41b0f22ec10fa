#include "FileCommands_p.h"

#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/PluginManager.h>

#include <QtCore/QFileInfo>

namespace Gui {
namespace Tarn {
namespace FileCommands {

void loadDelayedPlugins()
{
    // The plug-in manager reads the host configuration only once per process.
    if (ApplicationBase::getInstance())
        PluginManager::getInstance()->loadHostConfiguration();
}

void requestData(DataCollector &request)
{
    if (ApplicationBase *application = ApplicationBase::getInstance())
        application->emitDataRequested(request);
}

QString rememberedDirectory()
{
    ApplicationBase *application = ApplicationBase::getInstance();
    return application ? application->getFileDialogDirectoryRef() : QString();
}

QString rememberedFilter()
{
    ApplicationBase *application = ApplicationBase::getInstance();
    return application ? application->getFileOpenDialogFilterRef() : QString();
}

void rememberDialogChoice(const QString &fileName, const QString &filter)
{
    if (ApplicationBase *application = ApplicationBase::getInstance()) {
        application->getFileOpenDialogFilterRef() = filter;
        application->getFileDialogDirectoryRef() = QFileInfo(fileName).absolutePath();
    }
}

} // namespace FileCommands
} // namespace Tarn
} // namespace Gui
