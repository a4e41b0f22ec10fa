#include "FifDialogRun_p.h"

#include <gui/tarn/FifDialog.h>
#include <gui/tarn/FifJob.h>
#include <gui/tarn/FifManager.h>
#include <gui/tarn/ModalDriver.h>

#include <QtCore/QPointer>

namespace Gui {
namespace Tarn {
namespace FifDialogRun {

FifInput storedInput(const QString &filter, const Settings *settings, FifManager *manager)
{
    FifInput input(filter);
    input.setContents(settings);
    if (manager)
        manager->emitGetInput(input);
    return input;
}

void run(FifJob *job, const FifInput &input, Settings *settings, QWidget *parent)
{
    // On the heap and guarded: a parent destroyed while the dialog runs takes it along.
    const QPointer<FifDialog> dialog = new FifDialog(settings, parent);
    dialog->setJob(job);
    if (FifManager *manager = job ? job->getManager() : nullptr) {
        const QStringList filters = manager->getFilters();
        if (!filters.isEmpty())
            dialog->setFilters(filters);
    }
    dialog->setInput(input);
    ModalDriver::exec(dialog);
    delete dialog.data();
}

} // namespace FifDialogRun
} // namespace Tarn
} // namespace Gui
