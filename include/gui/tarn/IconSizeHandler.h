#ifndef GUI_TARN_ICONSIZEHANDLER_H
#define GUI_TARN_ICONSIZEHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/** Toggles the tool-bar icon size of the application between 16 by 16 and 24 by 24. */
class GUI_TARN_EXPORT IconSizeHandler : public ActionHandler
{
    Q_OBJECT

public:
    /** The application creates it; @p parent owns it. */
    explicit IconSizeHandler(QObject *parent = nullptr);
    ~IconSizeHandler() override;

    /** The name of the action it serves. */
    static QString Name();

    bool doAction() override;
    void updateAction(QAction *action) override;
};

} // namespace Tarn
} // namespace Gui

#endif
