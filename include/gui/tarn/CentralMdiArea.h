#ifndef GUI_TARN_CENTRALMDIAREA_H
#define GUI_TARN_CENTRALMDIAREA_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMdiArea>

class QDomDocument;

namespace Gui {
namespace Tarn {

/**
 * The document area of a MainWindow, with the library's rules for activating
 * and tiling documents and its part of the window's layout document.
 */
class GUI_TARN_EXPORT CentralMdiArea : public QMdiArea
{
    Q_OBJECT

public:
    /** Named @p name, or "MdiArea". */
    explicit CentralMdiArea(QWidget *parent, const char *name = nullptr);
    ~CentralMdiArea() override;

    /** The document area of MainWindow::getInstance(@p widget), or null. */
    static CentralMdiArea *getInstance(const QWidget *widget);

    int getSubWindowCount() const;

    /**
     * Activates @p subWindow of @p area after @p delayMs (at once when negative),
     * and shows it normal when other documents are shown normal, maximized when
     * all are minimized or one is maximized. Does nothing when the sub-window
     * belongs to another area or either has gone by then.
     */
    static void setActiveSubWindowAndShowNonMinimized(
        QMdiArea *area, QMdiSubWindow *subWindow, int delayMs);
    void setActiveSubWindowAndShowNonMinimized(QMdiSubWindow *subWindow, int delayMs);

    /**
     * Writes the "CentralMdiArea" element of a layout document: one element per
     * document sub-window in creation order.
     */
    void saveState(QDomDocument &document) const;
    /**
     * Applies the "CentralMdiArea" element: each sub-window named there gets its
     * saved state back, and a missing one is re-created through the plug-in that
     * the element names. Elements without a name, with a name already applied or
     * with nothing to re-create them are skipped.
     */
    void restoreState(const QDomDocument &document);

public Q_SLOTS:
    /** Side by side, each as high as the area. */
    void tileSubWindowsVertically();
    /** One above the other, each as wide as the area. */
    void tileSubWindowsHorizontally();
};

} // namespace Tarn
} // namespace Gui

#endif
