#ifndef GUI_TARN_FIFHANDLER_H
#define GUI_TARN_FIFHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

class FifInput;

/**
 * The "Find in Files" command: opens the Find in Files dialog on job 0 of the current
 * main window, with the last search as the settings keep it. Enabled in a main window
 * that has its results tool window ("FifResults1DockWidget"), as every standard
 * MainWindow does. The application registers it.
 *
 * Before the dialog shows, the window's FifManager emits getInput() and then this
 * handler does, so that a host can put, say, the selected word into the expression:
 *
 * @code
 * connect(handler, &Gui::Tarn::FifHandler::getInput, editor,
 *     [editor](Gui::Tarn::FifInput &input) { input.what = editor->selectedText(); },
 *     Qt::DirectConnection);
 * @endcode
 */
class GUI_TARN_EXPORT FifHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit FifHandler(QObject *parent);
    ~FifHandler() override;

    /** "find-in-files", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;

public Q_SLOTS:
    /** Runs the dialog; false only without a main window. */
    bool doAction() override;

Q_SIGNALS:
    /** Receivers change @p input in place; connect them directly. */
    void getInput(Gui::Tarn::FifInput &input);
};

} // namespace Tarn
} // namespace Gui

#endif
