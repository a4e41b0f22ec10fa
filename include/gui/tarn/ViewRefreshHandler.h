#ifndef GUI_TARN_VIEWREFRESHHANDLER_H
#define GUI_TARN_VIEWREFRESHHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/**
 * Redraws the documents of its main window. Hosts that cache what they draw
 * connect to aboutToRefresh() and drop their caches there. Always enabled.
 */
class GUI_TARN_EXPORT ViewRefreshHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit ViewRefreshHandler(QObject *parent);
    ~ViewRefreshHandler() override;

    /** "view-refresh", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;

Q_SIGNALS:
    /** Emitted before the redraw is scheduled. */
    void aboutToRefresh();

public Q_SLOTS:
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
