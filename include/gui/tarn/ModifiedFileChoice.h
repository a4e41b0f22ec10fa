#ifndef GUI_TARN_MODIFIEDFILECHOICE_H
#define GUI_TARN_MODIFIEDFILECHOICE_H

#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/ModifiedFileData.h>

#include <QtCore/QList>

class QWidget;

namespace Gui {
namespace Tarn {

/**
 * What the user decided about modified files before a close, Save All or exit:
 * which to save, which to drop, and whether to go on at all. Every command that
 * may lose changes runs the same three steps:
 *
 * @code
 * const Gui::Tarn::ModifiedFileChoice choice =
 *     Gui::Tarn::ModifiedFileChoice::getUsersChoice(request.getModifiedFileDataList(), window);
 * if (!choice.proceed || !Gui::Tarn::ModifiedFileChoice::saveFiles(choice))
 *     return false; // cancelled, or a save failed: close nothing
 * Gui::Tarn::ModifiedFileChoice::setUnmodifiedFlags(choice);
 * // now close; the files in toDiscard keep their modified flag
 * @endcode
 */
class GUI_TARN_EXPORT ModifiedFileChoice
{
public:
    QList<ModifiedFileData> toSave;
    QList<ModifiedFileData> toDiscard;
    /** False when the user cancelled. */
    bool proceed = true;

    /**
     * Asks the user: one file with the save-changes question (Yes, No, Cancel),
     * several with the save-modified-files dialog.
     */
    static ModifiedFileChoice getUsersChoice(
        const QList<ModifiedFileData> *list, QWidget *parent = nullptr);
    /**
     * Saves the files of @p choice's toSave list in order through their save
     * slots. Stops at the first file that is not saved, including one whose slot
     * cannot be called, and returns false; false as well when the user cancelled.
     */
    static bool saveFiles(const ModifiedFileChoice &choice);
    /** Calls the set-modified slot with false for every file of the toSave list. */
    static void setUnmodifiedFlags(const ModifiedFileChoice &choice);
};

} // namespace Tarn
} // namespace Gui

#endif
