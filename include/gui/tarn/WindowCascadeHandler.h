#ifndef GUI_TARN_WINDOWCASCADEHANDLER_H
#define GUI_TARN_WINDOWCASCADEHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/**
 * Arranges the documents of its main window so that they overlap. Enabled
 * while the area holds a document.
 */
class GUI_TARN_EXPORT WindowCascadeHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit WindowCascadeHandler(QObject *parent);
    ~WindowCascadeHandler() override;

    /** "window-cascade", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;

public Q_SLOTS:
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
