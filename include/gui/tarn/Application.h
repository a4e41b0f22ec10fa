#ifndef GUI_TARN_APPLICATION_H
#define GUI_TARN_APPLICATION_H

#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MainWindowCloneParameters.h>

#include <QtWidgets/QMdiSubWindow>

namespace Gui {
namespace Tarn {

/**
 * The application object with the standard File, Edit, View and Help commands and
 * the announcements about main windows. Hosts derive from it and extend
 * createActions() and connectActions(), calling the inherited steps.
 */
class GUI_TARN_EXPORT Application : public ApplicationBase
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

    /** The first Application constructed, or null. */
    static Application *getInstance();

    void emitMainWindowCloned(Gui::Tarn::MainWindowCloneParameters &cloneWindowParameters);
    void emitMainWindowInitialized(Gui::Tarn::MainWindowBase *mwb);
    void emitMainWindowConfigured(Gui::Tarn::MainWindowBase *mwb);
    void emitMdiSubWindowDocked(QMdiSubWindow *source, Gui::Tarn::MainWindow *target);

Q_SIGNALS:
    void mainWindowCloned(Gui::Tarn::MainWindowCloneParameters &cloneWindowParameters);
    void mainWindowInitialized(Gui::Tarn::MainWindowBase *mwb);
    void mainWindowConfigured(Gui::Tarn::MainWindowBase *mwb);
    void mdiSubWindowDocked(QMdiSubWindow *source, Gui::Tarn::MainWindow *target);

protected:
    void createActions() override;
    void connectActions() override;
};

} // namespace Tarn
} // namespace Gui

#endif
