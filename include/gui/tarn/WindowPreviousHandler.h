#ifndef GUI_TARN_WINDOWPREVIOUSHANDLER_H
#define GUI_TARN_WINDOWPREVIOUSHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/**
 * Activates the previous document of its main window. Enabled while the area
 * holds two documents or more.
 */
class GUI_TARN_EXPORT WindowPreviousHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit WindowPreviousHandler(QObject *parent);
    ~WindowPreviousHandler() override;

    /** "window-previous", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;

public Q_SLOTS:
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
