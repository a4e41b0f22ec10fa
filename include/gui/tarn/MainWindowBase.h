#ifndef GUI_TARN_MAINWINDOWBASE_H
#define GUI_TARN_MAINWINDOWBASE_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMainWindow>

#include <memory>

namespace Gui {
namespace Tarn {

class ActionManager;
class DockWidgetManager;
class FifManager;
class MainWindowBaseImp;
class NameGenerator;
class Settings;

/**
 * The top-level window of a host program.
 *
 * A main window owns its action manager (chained to the application's), its name
 * generator, its dock-widget manager and its find-in-files manager. It builds
 * itself in overridable stages the first time it is polished: initialize() runs
 * the application's start-up first, then initializeCentralWidget(),
 * createActions(), connectActions(), initializeMenuBar(), initializeStatusBar(),
 * initializeToolBars(), initializeDockWidgets() and loadStartupPlugins(). Hosts
 * override a step and call the base.
 *
 * Every main window saves its geometry and its layout (tool bars, docks and the
 * documents of its central area, as an XML layout document) in the settings when
 * it closes, under keys formed from its object name: "MainWindow", then
 * "MainWindow1", "MainWindow2" and so on. The first main window ever constructed
 * restores them at its first show, and closing it exits the application.
 *
 * Main windows keep a process-wide list in construction order.
 */
class GUI_TARN_EXPORT MainWindowBase : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindowBase(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~MainWindowBase() override;

    /**
     * The main window of @p widget: the nearest MainWindowBase among the widget and
     * its parents; without one, the active window when it is a main window, else
     * the application's last active main window, else the first in the list.
     */
    static MainWindowBase *getInstance(const QWidget *widget);
    /** The live main windows in construction order. */
    static QList<MainWindowBase *> getMainWindows();

    /** Whether closing the first main window asks "Do you really want to exit the application?". */
    static bool confirmOnClose();
    static void setConfirmOnClose(bool confirm);

    /**
     * The hex text of @p bytes as the layout document stores it: two lower-case
     * digits and a blank per byte, twenty bytes per line, each line starting with
     * a line feed and three blanks, and a final line feed.
     */
    static QString ByteArrayToHexString(const QByteArray &bytes);
    /** Reads hex text back; any part that is not a hex number gives an empty array. */
    static QByteArray HexStringToByteArray(const QString &text);

    /** This window is the first in the list of live main windows. */
    bool isFirst() const;
    /** The window was made by floating a document out of another main window. */
    bool isFloated() const;
    void setFloatedFlag(bool floated);
    /** A close event has been accepted. */
    bool isClosing() const;
    void setClosingFlag(bool closing);
    bool isInitialized() const;

    ActionManager *getActionManager() const;
    NameGenerator *getNameGenerator() const;
    DockWidgetManager *getDockWidgetManager() const;
    FifManager *getFifManager() const;
    /** The store for this window's geometry and layout: the application's; null without one. */
    virtual Settings *getSettings() const;

    /** The layout document of this window as indented XML. */
    QByteArray getCurrentLayoutState() const;
    QString getCurrentLayoutStateAsString() const;
    /**
     * Applies a layout document. Returns false, changing nothing, when the text is
     * not well-formed XML, its root is not "layout", or it is larger than
     * maximumLayoutStateSize().
     */
    bool setCurrentLayoutState(const QByteArray &layoutState);
    bool setCurrentLayoutState(const QString &layoutState);
    /** Layout documents larger than this are refused. */
    static int maximumLayoutStateSize();

    QByteArray getDefaultLayoutState() const;
    void setDefaultLayoutState(const QByteArray &layoutState);
    bool hasDefaultLayout() const;

    /** A hook for hosts that keep named workspaces. The base returns an empty array. */
    virtual QByteArray getLayoutStateFromWorkspace(const QString &workspace);
    /** "Settings/<object name>LayoutState". */
    virtual QString getLayoutStateKey() const;
    /** "Settings/<object name>Geometry". */
    virtual QString getGeometryKey() const;

    /** Runs the staged set-up once; the first polish calls it. */
    virtual void initialize();
    /** Lets every loaded plug-in configure this window. */
    virtual void configure();
    /**
     * Binds this window's mediators to their handlers. The application calls it
     * again before every re-binding of the per-window commands, so it must be
     * repeatable.
     */
    virtual void connectActions();

Q_SIGNALS:
    void aboutToShowFirstTime();
    void justShownFirstTime();
    void aboutToSaveLayoutToRegistry();

public Q_SLOTS:
    void onIconSizeChanged(QSize iconSize);
    virtual bool hasLayoutInRegistry();
    virtual void saveLayoutStateToRegistry();
    virtual void restoreLayoutStateFromRegistry();
    void restoreLayoutStateFromDefault();
    void saveLayoutStateAsDefault();
    virtual void saveGeometryToRegistry();
    virtual void restoreGeometryFromRegistry();

protected:
    virtual void createActions();
    virtual void initializeCentralWidget();
    /** Names the menu bar "MenuBar". */
    virtual void initializeMenuBar();
    /** Names the status bar "StatusBar". */
    virtual void initializeStatusBar();
    virtual void initializeToolBars();
    virtual void initializeDockWidgets();
    /** Loads the plug-in manager's start-up list; its end closes the splash screen. */
    virtual void loadStartupPlugins();
    /** Called once a close has been accepted. */
    virtual void finalize();

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    /** No context menu of the toolkit's own for tool bars and docks. */
    QMenu *createPopupMenu() override;

private:
    std::unique_ptr<MainWindowBaseImp> const d;
    friend class MainWindowBaseImp;
};

} // namespace Tarn
} // namespace Gui

#endif
