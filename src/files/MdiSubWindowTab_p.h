#ifndef GUI_TARN_MDISUBWINDOWTAB_P_H
#define GUI_TARN_MDISUBWINDOWTAB_P_H

class QMdiArea;
class QMdiSubWindow;
class QObject;

namespace Gui {
namespace Tarn {


/**
 * The tabs of a document area, as its document windows see them. The tab bar of the
 * window floor serves the area it shows tabs for, so that a window's flashing,
 * highlighting and closing reach its tab without the window looking for a main window
 * or a tab bar. The tab pulls everything it shows (title, icon, tool tip) from the
 * window itself.
 */
class MdiSubWindowTab
{
public:
    /** Makes @p tab serve the windows of @p area for as long as @p lifetime lives; a null
     *  @p tab ends whichever service the area had. */
    static void serve(QMdiArea *area, QObject *lifetime, MdiSubWindowTab *tab);
    /** The tabs serving the area that holds @p window, or null. */
    static MdiSubWindowTab *of(const QMdiSubWindow *window);

    virtual void setTabFlashCount(const QMdiSubWindow *window, int count, bool thenHighlight) = 0;
    virtual bool isTabFlashing(const QMdiSubWindow *window) const = 0;
    virtual void setTabHighlighted(const QMdiSubWindow *window, bool highlighted) = 0;
    virtual bool isTabHighlighted(const QMdiSubWindow *window) const = 0;
    virtual void setTabNormal(const QMdiSubWindow *window) = 0;
    /** @p window has closed: its tab goes. */
    virtual void removeTab(QMdiSubWindow *window) = 0;
    /** Calls @p slot of @p receiver once the tab is visible. */
    virtual void notifyWhenVisible(QObject *receiver, const char *slot) = 0;

protected:
    ~MdiSubWindowTab() = default;
};

} // namespace Tarn
} // namespace Gui

#endif
