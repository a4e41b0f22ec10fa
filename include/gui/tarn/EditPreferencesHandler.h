#ifndef GUI_TARN_EDITPREFERENCESHANDLER_H
#define GUI_TARN_EDITPREFERENCESHANDLER_H

#include <gui/tarn/ActionHandler.h>

class QWidget;

namespace Gui {
namespace Tarn {

class PropSheet;
class Settings;

/**
 * The Preferences command. It creates a property sheet, lets everyone who listens
 * to the application's data request add pages to it (a request for property
 * items, DataCollector::wantsPropItemData()), and shows the sheet when anything
 * was added. The first run loads the delayed plug-ins of the host configuration,
 * so that they can add their pages.
 *
 * @code
 * void ToolPlugin::onDataRequested(Gui::Tarn::DataCollector &request)
 * {
 *     if (request.wantsPropItemData())
 *         request.getPropSheet()->addItem(new Gui::Tarn::PropItem(tr("Tool"), tr("Tool"),
 *             QString(), this, SLOT(createPage(QWidget*,Gui::Tarn::PropItem*))));
 * }
 * @endcode
 */
class GUI_TARN_EXPORT EditPreferencesHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit EditPreferencesHandler(QObject *parent);
    ~EditPreferencesHandler() override;

    /** "edit-preferences", the name of the command it serves. */
    static QString Name();

    /** Always enabled. */
    void updateAction(QAction *action) override;

    /** A modal sheet titled "Preferences" with single selection that processes all pages. */
    virtual PropSheet *createPropSheet(QWidget *parent, Settings *settings);
    /** Deletes @p propSheet; called for every sheet created, shown or not. */
    virtual void deletePropSheet(PropSheet *propSheet);

public Q_SLOTS:
    /**
     * Shows the sheet when anybody added an item to it: true. False, without
     * showing anything, when nobody did or there is no main window.
     */
    bool doAction() override;

Q_SIGNALS:
    /** The filled sheet is about to be shown. */
    void propSheetAboutToShow(Gui::Tarn::PropSheet *propSheet);
};

} // namespace Tarn
} // namespace Gui

#endif
