#ifndef GUI_TARN_MODIFIEDFILESETTLING_P_H
#define GUI_TARN_MODIFIEDFILESETTLING_P_H

#include <gui/tarn/ModifiedFileChoice.h>
#include <gui/tarn/ModifiedFileData.h>

namespace Gui {
namespace Tarn {

/**
 * The save protocol that runs before documents close: which modified files the
 * documents hold, what the user wants done with them, and the saving. False
 * when the user cancelled or a save failed; nothing may close then.
 */
template<typename Handler>
bool settleModifiedFiles(Handler *handler, const QList<ModifiedFileData> *modified)
{
    ModifiedFileChoice choice;
    if (modified && !modified->isEmpty()) {
        choice = handler->getUsersChoice(modified);
        if (!choice.proceed)
            return false;
        if (!choice.toSave.isEmpty() && !handler->saveFiles(choice))
            return false;
    }
    handler->setUnmodifiedFlags(choice);
    return true;
}

} // namespace Tarn
} // namespace Gui

#endif
