#ifndef GUI_TARN_VIEWWINDOWTABSHANDLER_H
#define GUI_TARN_VIEWWINDOWTABSHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/** Shows or hides the tab bar of the documents (its show policy 1 or 0). */
class GUI_TARN_EXPORT ViewWindowTabsHandler : public ActionHandler
{
    Q_OBJECT

public:
    /** Acts on @p parent when it is a main window, else on the current main window. */
    explicit ViewWindowTabsHandler(QObject *parent = nullptr);
    ~ViewWindowTabsHandler() override;

    /** The name of the action it serves. */
    static QString Name();

    bool doAction() override;
    void updateAction(QAction *action) override;
};

} // namespace Tarn
} // namespace Gui

#endif
