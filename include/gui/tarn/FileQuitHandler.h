#ifndef GUI_TARN_FILEQUITHANDLER_H
#define GUI_TARN_FILEQUITHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/**
 * Closes the documents of the current main window through its close-all
 * command, so that a floated window can go. Enabled while that window holds a
 * document.
 */
class GUI_TARN_EXPORT FileQuitHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit FileQuitHandler(QObject *parent);
    ~FileQuitHandler() override;

    /** "file-quit", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;

public Q_SLOTS:
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
