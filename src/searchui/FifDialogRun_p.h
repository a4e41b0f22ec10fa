#ifndef GUI_TARN_FIFDIALOGRUN_P_H
#define GUI_TARN_FIFDIALOGRUN_P_H

#include <gui/tarn/FifInput.h>

class QWidget;

namespace Gui {
namespace Tarn {

class FifJob;
class FifManager;
class Settings;

/** Opening the Find in Files dialog, as the command and the results panel do. */
namespace FifDialogRun {

/**
 * The input of the last search as the settings keep it, on the file types @p filter,
 * after the hosts that listen to @p manager (when there is one) adjusted it.
 */
FifInput storedInput(const QString &filter, const Settings *settings, FifManager *manager);

/**
 * Runs the dialog modally on @p job, with the presets of the job's manager (a host's job
 * may have none), showing @p input. The dialog is gone when this returns, also when
 * @p parent was destroyed meanwhile.
 */
void run(FifJob *job, const FifInput &input, Settings *settings, QWidget *parent);

} // namespace FifDialogRun
} // namespace Tarn
} // namespace Gui

#endif
