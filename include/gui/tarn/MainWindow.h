#ifndef GUI_TARN_MAINWINDOW_H
#define GUI_TARN_MAINWINDOW_H

#include <gui/tarn/MainWindowBase.h>

#include <memory>

class QDockWidget;

namespace Gui {
namespace Tarn {

class CentralMdiArea;
class CentralTabBar;
class MainWindowImp;

/**
 * The standard main window: a MainWindowBase whose central widget is the
 * document area with its tab bar (CentralWidget), and which registers the
 * standard File, Edit, View, Window and Workspace commands of a window.
 *
 * @code
 * class EditorWindow : public Gui::Tarn::MainWindow
 * {
 * public:
 *     EditorWindow() : MainWindow(false) {}
 * protected:
 *     void initializeMenuBar() override
 *     {
 *         MainWindow::initializeMenuBar();
 *         QMenu *window = menuBar()->addMenu(tr("&Window"));
 *         getActionManager()->addToMenu(window, QStringLiteral("window-cascade"));
 *     }
 * };
 * @endcode
 */
class GUI_TARN_EXPORT MainWindow : public MainWindowBase
{
    Q_OBJECT

public:
    /** @p flag is kept for the host; the library does not consult it. */
    explicit MainWindow(bool flag, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~MainWindow() override;

    /** As MainWindowBase::getInstance(), among MainWindow objects only. */
    static MainWindow *getInstance(const QWidget *widget);
    static MainWindow *getFirstInstance();
    /** The live MainWindow objects in construction order. */
    static QList<MainWindow *> getAllInstances();

    /** The document area; null until the central widget is built. */
    CentralMdiArea *getCentralMdiArea() const;
    CentralTabBar *getCentralTabBar() const;
    bool isSlideOutModeDockWidget(const QDockWidget *dockWidget) const;

    void connectActions() override;

    /**
     * Constructs a new main window of the host's class, for cloning and floating
     * (MainWindowCloneHandler). The base returns null, which disables both.
     */
    virtual MainWindow *createMainWindow();

protected:
    void createActions() override;
    void initializeCentralWidget() override;
    /** Adds the standard tool windows, among them the find-in-files results (FifResultsDockWidget).
     */
    void initializeDockWidgets() override;

private:
    std::unique_ptr<MainWindowImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
