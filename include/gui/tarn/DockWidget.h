#ifndef GUI_TARN_DOCKWIDGET_H
#define GUI_TARN_DOCKWIDGET_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QDockWidget>

#include <memory>

namespace Gui {
namespace Tarn {

class DockWidgetImp;
class DockWidgetManager;

/**
 * A tool window of a main window.
 *
 * Besides the toolkit's docking and floating, a dock widget can take the whole
 * main window (full-window mode: the documents and the other docked tool windows
 * are hidden) or be tucked away as a button on a bar at the edge of the main
 * window (slide-out mode: it slides out over the workspace when the button is
 * hovered or clicked). The main window's DockWidgetManager discovers every dock
 * widget added to the window and performs these mode changes; the title bar
 * offers them as buttons and in its context menu.
 *
 * Give every dock widget a unique, stable object name: layout documents refer to
 * dock widgets by it.
 *
 * @code
 * auto *log = new Gui::Tarn::DockWidget(tr("Output"), mainWindow, "OutputDock");
 * log->setWidget(new QPlainTextEdit);
 * mainWindow->addDockWidget(Qt::BottomDockWidgetArea, log);
 * @endcode
 */
class GUI_TARN_EXPORT DockWidget : public QDockWidget
{
    Q_OBJECT
    Q_PROPERTY(bool fullWindowMode READ isFullWindowMode WRITE setFullWindowMode NOTIFY
            fullWindowModeChanged)
    Q_PROPERTY(
        bool slideOutMode READ isSlideOutMode WRITE setSlideOutMode NOTIFY slideOutModeChanged)
    Q_PROPERTY(ExtendedFeatures extendedFeatures READ getExtendedFeatures WRITE setExtendedFeatures
            NOTIFY extendedFeaturesChanged)

public:
    enum ExtendedFeature {
        DockWidgetFullWindowModeAllowed = 0x1,
        DockWidgetSlideOutModeAllowed = 0x2,
        DockWidgetCreateCopyAllowed = 0x4,
        DockWidgetCloseAndDestroyAllowed = 0x8,
        ExtendedFeatureMask = 0xf,
        DefaultExtendedFeatures = 0x3,
        AllExtendedFeatures = 0xf,
        NoExtendedFeatures = 0x0
    };
    Q_DECLARE_FLAGS(ExtendedFeatures, ExtendedFeature)
    Q_FLAG(ExtendedFeatures)

    /** The object name is @p name, or "DockWidget" without one. */
    explicit DockWidget(
        QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags flags = {});
    explicit DockWidget(const QString &title, QWidget *parent = nullptr, const char *name = nullptr,
        Qt::WindowFlags flags = {});
    ~DockWidget() override;

    /** The extended features; NoExtendedFeatures until a manager has discovered the dock. */
    ExtendedFeatures getExtendedFeatures() const;
    void setExtendedFeatures(ExtendedFeatures features);

    bool isFullWindowMode() const;
    bool isSlideOutMode() const;

    /** The manager that discovered this dock widget; null before. */
    DockWidgetManager *getDockWidgetManager() const;
    /** Called by the manager when it discovers this dock widget. */
    void setDockWidgetManager(DockWidgetManager *manager);

    /**
     * Called when this dock widget gains (@p isActive true) or loses the focus, so
     * that it binds its command handlers while it holds the focus. The base does nothing.
     */
    virtual void updateActions(bool isActive);

Q_SIGNALS:
    void fullWindowModeChanged(bool on);
    void slideOutModeChanged(bool on);
    void extendedFeaturesChanged(Gui::Tarn::DockWidget::ExtendedFeatures features);
    /** The owner of the dock widget makes the copy. */
    void createCopy(Gui::Tarn::DockWidget *dockWidget);

public Q_SLOTS:
    void toggleFloating();
    /**
     * Enters full-window mode when DockWidgetFullWindowModeAllowed is set; false
     * leaves it when this dock widget is the one in full-window mode.
     */
    void setFullWindowMode(bool on);
    void toggleFullWindowMode();
    /** As setFullWindowMode(), with DockWidgetSlideOutModeAllowed. */
    void setSlideOutMode(bool on);
    /** Also clears the main window's status-bar message. */
    void toggleSlideOutMode();
    void onCreateCopy();
    /** Closes the dock widget and deletes it later. */
    void onCloseandDestroy();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<DockWidgetImp> const d;
};

} // namespace Tarn
} // namespace Gui

Q_DECLARE_OPERATORS_FOR_FLAGS(Gui::Tarn::DockWidget::ExtendedFeatures)

#endif
