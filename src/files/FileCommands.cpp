/*
 * Thin wrappers that send file commands to the application services object: delayed plug-in
 * loading, data broadcasts, and the file-dialog directory and filter that the open and save
 * dialogs share.
 */
#include "FileCommands_p.h"

#include <gui/tarn/DataCollector.h>

#include "core/ApplicationServices_p.h"

#include <QtCore/QFileInfo>

namespace Gui {
namespace Tarn {
namespace FileCommands {

void loadDelayedPlugins()
{
    ApplicationServices::instance()->loadDelayedPlugins();
}

void requestData(DataCollector &request)
{
    ApplicationServices::instance()->requestData(request);
}

QString rememberedDirectory()
{
    const QString *directory = ApplicationServices::instance()->fileDialogDirectory();
    // A null pointer from the services gives an empty string.
    return directory ? *directory : QString();
}

QString rememberedFilter()
{
    const QString *filter = ApplicationServices::instance()->fileOpenDialogFilter();
    return filter ? *filter : QString();
}

void rememberDialogChoice(const QString &fileName, const QString &filter)
{
    ApplicationServices *services = ApplicationServices::instance();
    QString *rememberedFilter = services->fileOpenDialogFilter();
    QString *rememberedDirectory = services->fileDialogDirectory();
    // Both values are written only when both pointers exist, so the remembered directory and
    // filter never get out of step.
    if (rememberedFilter && rememberedDirectory) {
        *rememberedFilter = filter;
        *rememberedDirectory = QFileInfo(fileName).absolutePath();
    }
}

} // namespace FileCommands
} // namespace Tarn
} // namespace Gui
