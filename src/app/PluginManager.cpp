/*
 * Loads plug-in libraries by name into one manager per application object, keeping each plug-in
 * once under the name it was loaded by. loadPlugin finds the library, calls its entry point and
 * lets the plug-in create dock widgets before it records a handle. A plug-in that is destroyed is
 * removed from both records through its destroyed signal. addStartupPlugin queues names that
 * loadStartupPlugins loads. loadHostConfiguration feeds that queue once per process from a file
 * chosen by the program's base name.
 */
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/Debug.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/port/Port_Env.h>

#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>
#include <QtCore/QLoggingCategory>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtXml/QDomDocument>

#include <utility>

namespace Gui {
namespace Tarn {

namespace {

// Most hosts have no host configuration; saying so on every start would be
// noise. Developers ask for it with QT_LOGGING_RULES="gui.tarn.plugins.debug=true".
Q_LOGGING_CATEGORY(lcPlugins, "gui.tarn.plugins", QtInfoMsg)

QPointer<PluginManager> managerInstance;
// The host configuration belongs to the process: a manager created anew must
// not load its plug-ins a second time.
bool hostConfigurationRead = false;

// The symbol a library has to export; calling it yields the plug-in object.
const char entryPointName[] = "qt_plugin_instance";

using PluginEntryPoint = QObject *(*)();

/** The names listed in the first "delayed_plugins" element of @p file. */
QStringList readDelayedPlugins(const QString &file)
{
    // An unreadable or malformed file is traced and yields no names, so startup goes on without
    // delayed plug-ins.
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        Debug::trace("cannot read the host configuration %s: %s", qPrintable(file),
            qPrintable(input.errorString()));
        return {};
    }
    QDomDocument document;
    QString error;
    int errorLine = 0;
    if (!document.setContent(&input, &error, &errorLine)) {
        Debug::trace("the host configuration %s is not well-formed XML (line %d): %s",
            qPrintable(file), errorLine, qPrintable(error));
        return {};
    }
    QStringList names;
    const QDomElement delayed =
        document.documentElement().firstChildElement(QStringLiteral("delayed_plugins"));
    // Only direct plugin children are taken. One without a name attribute adds an empty string.
    for (QDomNode node = delayed.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (!element.isNull() && element.tagName() == QLatin1String("plugin"))
            names.append(element.attribute(QStringLiteral("name")));
    }
    return names;
}

} // namespace

// pluginsByName serves lookups by name, while plugins keeps load order for iteration; forget keeps
// the two in step.
class PluginManagerImp
{
public:
    QMap<QString, PluginManager::Handle> pluginsByName;
    QList<PluginManager::Handle> plugins;
    QStringList startupPlugins;

    // Matches by object rather than name and removes every hit, so an object held under more than
    // one name leaves nothing behind.
    void forget(QObject *object)
    {
        for (auto it = pluginsByName.begin(); it != pluginsByName.end();) {
            if (it->get() == object)
                it = pluginsByName.erase(it);
            else
                ++it;
        }
        plugins.removeIf(
            [object](const PluginManager::Handle &handle) { return handle.get() == object; });
    }
};

// Parented to the application object, so it is deleted with it; the QPointer instance then turns
// null.
PluginManager::PluginManager()
    : QObject(QCoreApplication::instance())
    , d(std::make_unique<PluginManagerImp>())
{
    setObjectName(QStringLiteral("PluginManager"));
}

PluginManager::~PluginManager()
{
    // Plug-ins are children and die with the manager; they must not be looked up meanwhile.
    d->plugins.clear();
    d->pluginsByName.clear();
}

// Creates the manager on first use, and again after the previous one was destroyed.
PluginManager *PluginManager::getInstance()
{
    if (!managerInstance)
        managerInstance = new PluginManager;
    return managerInstance;
}

PluginManager::Handle PluginManager::loadPlugin(const QString &name)
{
    // A name already loaded returns its handle without touching the library again.
    const auto loaded = d->pluginsByName.constFind(name);
    if (loaded != d->pluginsByName.constEnd())
        return *loaded;

    const QString path = Port_Env::GetLibraryFileName(name);
    if (path.isEmpty()) {
        Debug::trace("plug-in \"%s\" not found or not a safe library name", qPrintable(name));
        return {};
    }
    // Destroying the QLibrary does not unload the library, so the plug-in's code stays mapped
    // after this scope.
    QLibrary library(path);
    // Symbols are resolved at load time and exported to libraries loaded later.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::ExportExternalSymbolsHint);
    auto entryPoint = reinterpret_cast<PluginEntryPoint>(library.resolve(entryPointName));
    if (!entryPoint) {
        Debug::trace(
            "plug-in \"%s\" not loaded: %s", qPrintable(name), qPrintable(library.errorString()));
        return {};
    }
    auto *plugin = qobject_cast<CPlugin *>(entryPoint());
    if (!plugin) {
        Debug::trace("plug-in \"%s\" holds no plug-in object", qPrintable(name));
        return {};
    }

    // A plug-in that deletes itself must not stay behind as a dangling handle, not
    // even when it does so while it creates its dock widgets.
    connect(plugin, &QObject::destroyed, this, [this](QObject *object) { d->forget(object); });
    // If createDockWidgets deletes the plug-in, alive turns null. forget then finds nothing, as
    // the handle is stored only afterwards.
    const QPointer<CPlugin> alive(plugin);
    // When the current main window is not a MainWindow, the plug-in gets null.
    plugin->createDockWidgets(qobject_cast<MainWindow *>(MainWindowBase::getInstance(nullptr)));
    if (!alive) {
        Debug::trace("plug-in \"%s\" deleted itself while it was loaded", qPrintable(name));
        return {};
    }

    const Handle handle(plugin);
    d->pluginsByName.insert(name, handle);
    d->plugins.append(handle);
    plugin->setFilename(name);
    Q_EMIT pluginLoaded(name);
    return handle;
}

PluginManager::Handle PluginManager::getPlugin(const QString &name) const
{
    return d->pluginsByName.value(name);
}

QList<PluginManager::Handle> PluginManager::getPluginList() const
{
    return d->plugins;
}

void PluginManager::addStartupPlugin(const QString &name)
{
    d->startupPlugins.append(name);
}

// Non-input events are handled before each load. The manager is checked after that, since an event
// may delete it, and allPluginsLoaded is then not emitted. Names queued during the loop wait for
// the next call.
void PluginManager::loadStartupPlugins()
{
    // Events run between loads and may add to the list: work on a snapshot.
    const QStringList names = std::exchange(d->startupPlugins, QStringList());
    QPointer<PluginManager> self(this);
    for (const QString &name : names) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!self)
            return;
        loadPlugin(name);
    }
    Q_EMIT allPluginsLoaded();
}

// Works on guarded copies, so plug-ins deleted during the loop are skipped.
void PluginManager::createDockWidgets(MainWindow *mainWindow)
{
    // A plug-in may delete itself or another one here.
    QList<QPointer<CPlugin>> plugins;
    for (const Handle &plugin : std::as_const(d->plugins))
        plugins.append(plugin.get());
    for (const QPointer<CPlugin> &plugin : std::as_const(plugins)) {
        if (plugin)
            plugin->createDockWidgets(mainWindow);
    }
}

// Sets the flag first, so a missing file or bad XML is not tried again.
void PluginManager::loadHostConfiguration()
{
    if (hostConfigurationRead)
        return;
    hostConfigurationRead = true;

    const ApplicationBase *application = ApplicationBase::getInstance();
    // Uses argv[0] when the application has one, else Qt's path. baseName drops the folders and
    // all after the first dot: "/opt/app.bin" gives "app".
    const QString program = application && application->argc() > 0
        ? QString::fromLocal8Bit(application->argv()[0])
        : QCoreApplication::applicationFilePath();
    const QString programBaseName = QFileInfo(program).baseName();

    const QString file = Port_Env::GetHostConfigurationFileName(programBaseName);
    if (file.isEmpty()) {
        qCDebug(lcPlugins, "no host configuration for \"%s\"", qPrintable(programBaseName));
        return;
    }
    for (const QString &name : readDelayedPlugins(file))
        addStartupPlugin(name);
    // Also loads any names queued earlier through addStartupPlugin.
    loadStartupPlugins();
}

} // namespace Tarn
} // namespace Gui
