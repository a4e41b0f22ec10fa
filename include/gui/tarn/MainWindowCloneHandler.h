#ifndef GUI_TARN_MAINWINDOWCLONEHANDLER_H
#define GUI_TARN_MAINWINDOWCLONEHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/**
 * Clones the current main window: the host makes the new window
 * (MainWindow::createMainWindow()), the application announces it twice with
 * Application::mainWindowCloned() (before the layout is applied and after the
 * window is shown), and the new window takes the source's layout and size.
 */
class GUI_TARN_EXPORT MainWindowCloneHandler : public ActionHandler
{
    Q_OBJECT

public:
    /** Acts on @p parent when it is a main window, else on the current main window. */
    explicit MainWindowCloneHandler(QObject *parent = nullptr);
    ~MainWindowCloneHandler() override;

    /** The name of the action it serves. */
    static QString Name();

    bool doAction() override;
    void updateAction(QAction *action) override;

    /** Makes the new window and gives it @p layout, the source's layout document. */
    virtual void cloneAndLayout(const QString &layout);
    /** Whether the clone floats a document out of the source window; false here. */
    virtual bool isFloating() const;
};

} // namespace Tarn
} // namespace Gui

#endif
