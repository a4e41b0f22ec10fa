#ifndef GUI_TARN_VIEWCOMMANDS_H
#define GUI_TARN_VIEWCOMMANDS_H

#include <gui/tarn/GuiTarnGlobal.h>

class QPlainTextEdit;
class QTextEdit;

namespace Gui {
namespace Tarn {

class ActionManager;
class MdiSubWindow;

/**
 * Claims the commands that a document's view answers itself, for the usual case
 * of a text editor in an MdiSubWindow. The library runs File New, Open, Save All,
 * Exit and the Window commands; Save, Save As, Close and the Edit commands follow
 * the view that has the focus, and these calls make that view the one they follow
 * (or release it).
 *
 * Call them from the window's updateActions(), and ask for a fresh update when
 * the editor's state changes (followTextEdit() connects that):
 *
 * @code
 * void TextWindow::updateActions(bool isActive)
 * {
 *     ActionManager *actions = MainWindowBase::getInstance(this)->getActionManager();
 *     ViewCommands::updateDocumentCommands(actions, this, isActive);
 *     ViewCommands::updateTextEditCommands(actions, m_editor, isActive);
 * }
 * @endcode
 */
class GUI_TARN_EXPORT ViewCommands
{
public:
    /**
     * "file-save" (enabled while the model is modified) and "file-save-as" call
     * the window's Model; "file-close" closes the window. A window without a
     * model claims only "file-close".
     */
    static void updateDocumentCommands(ActionManager *actions, MdiSubWindow *window, bool isActive);
    /**
     * "edit-undo", "edit-redo", "edit-cut", "edit-copy", "edit-paste" and
     * "edit-select-all" call the editor's own slots, enabled as the editor allows
     * (cut only when it is not read-only).
     */
    static void updateTextEditCommands(
        ActionManager *actions, QPlainTextEdit *editor, bool isActive);
    static void updateTextEditCommands(ActionManager *actions, QTextEdit *editor, bool isActive);
    /**
     * Asks @p window to update its commands whenever the editor's undo, redo or
     * selection state changes.
     */
    static void followTextEdit(MdiSubWindow *window, QPlainTextEdit *editor);
    static void followTextEdit(MdiSubWindow *window, QTextEdit *editor);
};

} // namespace Tarn
} // namespace Gui

#endif
