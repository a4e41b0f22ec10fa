#ifndef GUI_TARN_NEWMDISUBWINDOWMENU_H
#define GUI_TARN_NEWMDISUBWINDOWMENU_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMenu>

#include <memory>

namespace Gui {
namespace Tarn {

class NewMdiSubWindowMenuImp;

/**
 * "&New": rebuilt each time it opens, with the new-window command and one entry
 * per kind of window that the host offers. The kinds are asked for with a data
 * request (NewWindowData); choosing one calls its slot with the current
 * document area.
 *
 * @code
 * void Browser::onDataRequested(Gui::Tarn::DataCollector &request)
 * {
 *     if (request.wantsNewWindowData())
 *         request.append(Gui::Tarn::NewWindowData(this, "1openBrowser(QMdiArea*)",
 *                                                 tr("Browser"), "my-browser"));
 * }
 * @endcode
 */
class GUI_TARN_EXPORT NewMdiSubWindowMenu : public QMenu
{
    Q_OBJECT

public:
    explicit NewMdiSubWindowMenu(QWidget *parent);
    ~NewMdiSubWindowMenu() override;

    /** "NewMdiSubWindowMenu", the menu's object name. */
    static QString Name();
    /** Connects the menu; the constructor calls it. */
    void customize();

public Q_SLOTS:
    virtual void onAboutToShow();
    /** Opens a window of kind @p index (from 0) of the last opening. */
    virtual void onSignalMapped(int index);

private:
    std::unique_ptr<NewMdiSubWindowMenuImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
