#ifndef GUI_TARN_EDITADVANCEDSEARCHHANDLER_H
#define GUI_TARN_EDITADVANCEDSEARCHHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/**
 * Opens the advanced-search dialog that the search plug-in offers
 * (GuiI::IAdvancedSearch). Enabled exactly while the plug-in is loaded and
 * offers it.
 */
class GUI_TARN_EXPORT EditAdvancedSearchHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit EditAdvancedSearchHandler(QObject *parent);
    ~EditAdvancedSearchHandler() override;

    /** "edit-advanced-search", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;

public Q_SLOTS:
    /** True when the dialog was shown. */
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
