#ifndef GUI_TARN_MDISUBWINDOWLISTMENU_H
#define GUI_TARN_MDISUBWINDOWLISTMENU_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMenu>

#include <memory>

namespace Gui {
namespace Tarn {

class MdiSubWindowListMenuImp;

/**
 * "&Windows": rebuilt each time it opens, with the first nine documents of its
 * main window's area in creation order ("&1 - title", ...); choosing one
 * activates it. With more than nine documents, "More Windows" comes first and
 * lists them all in a dialog. Without documents the menu holds a disabled "None".
 */
class GUI_TARN_EXPORT MdiSubWindowListMenu : public QMenu
{
    Q_OBJECT

public:
    explicit MdiSubWindowListMenu(QWidget *parent);
    ~MdiSubWindowListMenu() override;

    /** "MdiSubWindowListMenu", the menu's object name. */
    static QString Name();
    /** Connects the menu; the constructor calls it. */
    void customize();

public Q_SLOTS:
    virtual void onAboutToShow();
    /** Activates document @p index (from 0) of the area; other numbers are ignored. */
    virtual void onSignalMapped(int index);

private:
    std::unique_ptr<MdiSubWindowListMenuImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
