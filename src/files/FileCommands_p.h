#ifndef GUI_TARN_FILECOMMANDS_P_H
#define GUI_TARN_FILECOMMANDS_P_H

#include <QtCore/QString>

namespace Gui {
namespace Tarn {

class DataCollector;

namespace FileCommands {

/** Loads the host configuration's delayed plug-ins the first time a file command runs. */
void loadDelayedPlugins();
/** Broadcasts @p request through the application; nothing without one. */
void requestData(DataCollector &request);
/** The remembered file-dialog directory and filter, shared by the open and save dialogs. */
QString rememberedDirectory();
QString rememberedFilter();
/** Remembers the folder of @p fileName and @p filter for the next file dialog. */
void rememberDialogChoice(const QString &fileName, const QString &filter);

} // namespace FileCommands
} // namespace Tarn
} // namespace Gui

#endif
