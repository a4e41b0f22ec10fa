#ifndef GUI_TARN_MAINWINDOWBASE_H
#define GUI_TARN_MAINWINDOWBASE_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMainWindow>

#include <memory>

namespace Gui {
namespace Tarn {

/**
 * The top-level window of a host program. Main windows keep a process-wide list
 * in construction order; the first one constructed has a special role.
 *
 * A main window builds itself in overridable stages the first time it is
 * polished: initialize() runs the application's own initialize() first.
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

    bool isInitialized() const;

    virtual void initialize();
    virtual void connectActions();
    /** Loads the plug-in manager's start-up list; its end closes the splash screen. */
    virtual void loadStartupPlugins();

Q_SIGNALS:
    void aboutToShowFirstTime();
    void justShownFirstTime();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<class MainWindowBaseImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
