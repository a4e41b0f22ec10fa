#ifndef GUI_TARN_PLUGINMANAGER_H
#define GUI_TARN_PLUGINMANAGER_H

#include <gui/tarn/CPlugin.h>
#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/port/RefCountPtr.h>

#include <QtCore/QObject>

#include <memory>

namespace Gui {
namespace Tarn {

class MainWindow;

/**
 * Loads GUI plug-ins by name from the installation tree
 * (`<root>/lib/<platform>/<name>.so`), from a start-up list, and from the
 * "delayed_plugins" list of the running program's host configuration file
 * (`<root>/data/xml/HostConfigs/<program>.xhst`):
 *
 * @code
 * <host>
 *   <delayed_plugins>
 *     <plugin name="libMyEditorPlugin"/>
 *   </delayed_plugins>
 * </host>
 * @endcode
 *
 * One per process, created by the first getInstance() as a child of the
 * application object. Libraries stay loaded for the life of the process.
 */
class GUI_TARN_EXPORT PluginManager : public QObject
{
    Q_OBJECT

public:
    using Handle = CommonI::RefCountPtr<CPlugin>;

    static PluginManager *getInstance();
    ~PluginManager() override;

    /**
     * The plug-in loaded under @p name, loading it first when needed. A null handle
     * when the library is not found, does not load, has no plug-in entry point or
     * its object is not a CPlugin, and for names that are empty or contain "/",
     * "\\" or "..". A failed load is tried again by the next call.
     */
    Handle loadPlugin(const QString &name);
    /** The plug-in loaded under @p name, or a null handle; never loads. */
    Handle getPlugin(const QString &name) const;
    /** The loaded plug-ins in load order. */
    QList<Handle> getPluginList() const;

    void addStartupPlugin(const QString &name);
    /** Loads the start-up list in order, letting non-input events run between loads, then emits
     * allPluginsLoaded(). */
    void loadStartupPlugins();
    void createDockWidgets(Gui::Tarn::MainWindow *mainWindow);

    /**
     * Reads the running program's host configuration file and loads its delayed
     * plug-ins. Runs once per process, whichever manager asks; later calls do
     * nothing. A missing, unreadable or malformed file loads nothing.
     */
    void loadHostConfiguration();

Q_SIGNALS:
    void pluginLoaded(const QString &name);
    void allPluginsLoaded();

private:
    PluginManager();

    std::unique_ptr<class PluginManagerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
