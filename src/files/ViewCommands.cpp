/*
 * Points the shared file and edit actions at a document window, its model and its text editor.
 * Each update passes ActionManager::updateMediatorTarget() an action name, the object to call,
 * whether it is active, whether the action is enabled and the slot to call. followTextEdit()
 * connects an editor's availability signals to its window, so that a change in undo, redo or
 * selection asks the window to refresh these actions.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/ViewCommands.h>

#include <QtGui/QTextDocument>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>

namespace Gui {
namespace Tarn {

namespace {

template<typename Editor>
void updateEditing(ActionManager *actions, Editor *editor, bool isActive)
{
    // Does nothing when either pointer is null, so the overloads may be given an absent editor.
    if (!actions || !editor)
        return;
    const QTextDocument *text = editor->document();
    // A read-only editor enables only copy and select-all; undo, redo, cut and paste also need it
    // writable.
    const bool writable = !editor->isReadOnly();
    const bool hasSelection = editor->textCursor().hasSelection();
    actions->updateMediatorTarget(QStringLiteral("edit-undo"), editor, isActive,
        writable && text->isUndoAvailable(), SLOT(undo()));
    actions->updateMediatorTarget(QStringLiteral("edit-redo"), editor, isActive,
        writable && text->isRedoAvailable(), SLOT(redo()));
    actions->updateMediatorTarget(
        QStringLiteral("edit-cut"), editor, isActive, writable && hasSelection, SLOT(cut()));
    actions->updateMediatorTarget(
        QStringLiteral("edit-copy"), editor, isActive, hasSelection, SLOT(copy()));
    actions->updateMediatorTarget(QStringLiteral("edit-paste"), editor, isActive,
        writable && editor->canPaste(), SLOT(paste()));
    actions->updateMediatorTarget(
        QStringLiteral("edit-select-all"), editor, isActive, true, SLOT(selectAll()));
}

template<typename Editor>
void follow(MdiSubWindow *window, Editor *editor)
{
    if (!window || !editor)
        return;
    // The window only asks for an update here; the enabled states are worked out again by the
    // update functions.
    QObject::connect(editor, &Editor::undoAvailable, window, &MdiSubWindow::requestActionUpdate);
    QObject::connect(editor, &Editor::redoAvailable, window, &MdiSubWindow::requestActionUpdate);
    // copyAvailable fires when the selection becomes empty or non-empty, which is what cut and
    // copy depend on.
    QObject::connect(editor, &Editor::copyAvailable, window, &MdiSubWindow::requestActionUpdate);
}

} // namespace

void ViewCommands::updateDocumentCommands(
    ActionManager *actions, MdiSubWindow *window, bool isActive)
{
    if (!actions || !window)
        return;
    // Save and save-as target the model, so a window without one still offers close.
    if (Model *model = window->getModel()) {
        // Save is enabled only while the model has unsaved changes.
        actions->updateMediatorTarget(QStringLiteral("file-save"), model, isActive,
            model->isModified(), SLOT(onFileSaveAction()));
        actions->updateMediatorTarget(
            QStringLiteral("file-save-as"), model, isActive, true, SLOT(onFileSaveAsAction()));
    }
    actions->updateMediatorTarget(
        QStringLiteral("file-close"), window, isActive, true, SLOT(close()));
}

void ViewCommands::updateTextEditCommands(
    ActionManager *actions, QPlainTextEdit *editor, bool isActive)
{
    updateEditing(actions, editor, isActive);
}

void ViewCommands::updateTextEditCommands(ActionManager *actions, QTextEdit *editor, bool isActive)
{
    updateEditing(actions, editor, isActive);
}

void ViewCommands::followTextEdit(MdiSubWindow *window, QPlainTextEdit *editor)
{
    follow(window, editor);
}

void ViewCommands::followTextEdit(MdiSubWindow *window, QTextEdit *editor)
{
    follow(window, editor);
}

} // namespace Tarn
} // namespace Gui
