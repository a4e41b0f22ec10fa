#ifndef GUI_TARN_DOCKWIDGETMANAGER_H
#define GUI_TARN_DOCKWIDGETMANAGER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>

#include <memory>

class QDockWidget;
class QDomDocument;
class QMainWindow;
class QToolBar;

namespace Gui {
namespace Tarn {

class DockWidgetManagerImp;

/**
 * Manages the tool windows of one main window.
 *
 * The manager discovers every dock widget added to its main window, owns the four
 * slide-out bars ("TopSlideOutBar", "RightSlideOutBar", "BottomSlideOutBar",
 * "LeftSlideOutBar"), performs the full-window and slide-out mode changes, and
 * writes and reads the "DockWidgetManager" element of the window's layout
 * document. Each main window has one (MainWindowBase::getDockWidgetManager()).
 *
 * A slid-out dock widget is shown over the workspace as a child of the main
 * window, so that sliding out works on every windowing system.
 */
class GUI_TARN_EXPORT DockWidgetManager : public QObject
{
    Q_OBJECT

public:
    explicit DockWidgetManager(QMainWindow *mainWindow, QObject *parent = nullptr);
    ~DockWidgetManager() override;

    QMainWindow *getMainWindow() const;
    QDockWidget *getFullWindowModeDockWidget() const;
    /**
     * Gives @p dockWidget the whole window, ending the mode of another dock widget
     * first; null leaves full-window mode.
     */
    void setFullWindowModeDockWidget(QDockWidget *dockWidget);
    /**
     * The main window's toolkit state from before full-window mode began, which is
     * what a layout saved meanwhile must record; empty outside full-window mode.
     */
    QByteArray getStateBeforeFullWindowMode() const;

    /** Puts a docked @p dockWidget on the slide-out bar of its dock area, or takes it off. */
    void setSlideOutModeDockWidget(QDockWidget *dockWidget, bool on);
    bool isSlideOutModeDockWidget(const QDockWidget *dockWidget) const;
    bool isSlideOutBar(const QToolBar *toolBar) const;

    /** Writes the "DockWidgetManager" element of a layout document. */
    void saveState(QDomDocument &document) const;
    /**
     * Applies the "DockWidgetManager" element: the slide-out bars and the
     * full-window dock widget. Names of unknown, duplicate or floating dock
     * widgets and of unknown bars are skipped.
     */
    void restoreState(const QDomDocument &document);

public Q_SLOTS:
    /** Takes on the dock widgets added to the main window since the last call. */
    void processChildObjects();
    void onTopLevelChanged(bool isTopLevel);
    void onVisibilityChanged(bool visible);
    void cancelFullWindowMode();
    void onDestroyed(QObject *object);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<DockWidgetManagerImp> const d;
    friend class DockWidgetManagerImp;
    friend class SlideOutBar;
};

} // namespace Tarn
} // namespace Gui

#endif
