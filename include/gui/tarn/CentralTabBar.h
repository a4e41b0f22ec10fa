#ifndef GUI_TARN_CENTRALTABBAR_H
#define GUI_TARN_CENTRALTABBAR_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QTabBar>

#include <memory>

class QMdiSubWindow;

namespace Gui {
namespace Tarn {

class CentralTabBarImp;
class CentralWidget;

/**
 * The tab bar below the document area: one tab per document sub-window that has
 * been activated, kept in step with the area. A tab can flash or stay
 * highlighted to draw attention to its document, and offers Close, Close Others
 * and Float (or Dock) in its context menu.
 *
 * Every tab has a close button, and a middle click closes a tab too. The buttons
 * are drawn by the bar itself rather than being widgets of their own, so that a
 * bar with hundreds of documents stays quick.
 */
class GUI_TARN_EXPORT CentralTabBar : public QTabBar
{
    Q_OBJECT

public:
    enum ShowPolicy {
        ShowNever = 0, ///< the tab bar stays hidden
        ShowWhenTabs = 1, ///< shown whenever it has tabs
    };

    /** Named @p name, or "TabBar". */
    explicit CentralTabBar(CentralWidget *centralWidget, const char *name = nullptr);
    ~CentralTabBar() override;

    /** The tab bar of MainWindow::getInstance(@p widget), or null. */
    static CentralTabBar *getInstance(const QWidget *widget);

    /** Adds a tab for an MdiSubWindow without one; returns its index, or -1. */
    virtual int addMdiSubWindow(QMdiSubWindow *subWindow);
    void removeMdiSubWindow(QMdiSubWindow *subWindow);
    /** The index of the tab of @p subWindow, or -1. */
    int getMdiSubWindowIndex(const QMdiSubWindow *subWindow) const;
    /** The document of the tab at @p index, or null. */
    QMdiSubWindow *getMdiSubWindow(int index) const;

    ShowPolicy getShowPolicy() const;
    void setShowPolicy(ShowPolicy policy);

    void setTabFlashing(const QMdiSubWindow *subWindow, bool flashing);
    /**
     * Flashes the tab @p count times (negative: until stopped), one flash a
     * second, then leaves it highlighted when @p highlightAfterFlashing.
     */
    void setTabFlashCount(const QMdiSubWindow *subWindow, int count, bool highlightAfterFlashing);
    bool isTabFlashing(const QMdiSubWindow *subWindow) const;
    void setTabHighlighted(const QMdiSubWindow *subWindow, bool highlighted);
    bool isTabHighlighted(const QMdiSubWindow *subWindow) const;
    /** Neither flashing nor highlighted. */
    void setTabNormal(const QMdiSubWindow *subWindow);
    /** Whether tabs are drawn in their flash colour now (the blink phase). */
    bool isBlinkPhaseOn() const;
    /** Where the close button of the tab at @p index is drawn; empty without such a tab. */
    QRect tabCloseButtonRect(int index) const;

    /**
     * Calls @p slot ("1onSubWindowStabilized()") on @p receiver, without arguments,
     * once the tab bar is visible.
     */
    void notifyWhenVisible(QObject *receiver, const char *slot);

Q_SIGNALS:
    void tabAdded(QMdiSubWindow *subWindow);

public Q_SLOTS:
    void onMdiSubWindowActivated(QMdiSubWindow *mdiSubWindow);
    void onTabCloseRequested(int index);

protected:
    QSize tabSizeHint(int index) const override;
    void initStyleOption(QStyleOptionTab *option, int tabIndex) const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<CentralTabBarImp> const d;
    friend class CentralTabBarImp;
};

} // namespace Tarn
} // namespace Gui

#endif
