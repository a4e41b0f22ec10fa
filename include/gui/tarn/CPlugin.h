#ifndef GUI_TARN_CPLUGIN_H
#define GUI_TARN_CPLUGIN_H

#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/port/IInterface.h>

#include <QtCore/QObject>

#include <memory>

namespace Gui {
namespace Tarn {

class MainWindow;
class PluginManager;

/**
 * The base class of GUI plug-ins.
 *
 * A plug-in library is a Qt plug-in whose one object derives from CPlugin:
 *
 * @code
 * class MyPlugin : public Gui::Tarn::CPlugin
 * {
 *     Q_OBJECT
 *     Q_PLUGIN_METADATA(IID "com.example.MyPlugin")
 * public:
 *     void createDockWidgets(Gui::Tarn::MainWindow *window) override;
 * };
 * @endcode
 *
 * Installed as `<root>/lib/<platform>/<name>.so`, it is loaded by
 * PluginManager::loadPlugin(`"<name>"`). Plug-ins are children of the plug-in
 * manager and live until it is destroyed.
 */
class GUI_TARN_EXPORT CPlugin : public QObject, public CitI::IInterface
{
    Q_OBJECT
    Q_INTERFACES(CitI::IInterface)

public:
    CPlugin();
    ~CPlugin() override;

    static const Port::XUID &InterfaceID();
    CitI::IInterface *GetInterface(const Port::XUID &interfaceId) override;

    /** The name under which the plug-in manager loaded this plug-in (not a path). */
    QString getFilename() const;
    /** The position of this plug-in in the manager's load order, from 0; -1 when it was not loaded
     * by the manager. */
    int getLoadOrder() const;

public Q_SLOTS:
    /** Called once per main window after the window has initialised. The base does nothing. */
    virtual void configure();
    /** Lets the plug-in add its tool windows to @p mainWindow. The base does nothing. */
    virtual void createDockWidgets(Gui::Tarn::MainWindow *mainWindow);

private:
    void setFilename(const QString &fileName);
    friend class PluginManager;

    std::unique_ptr<class CPluginImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
