/*
 * Qt Test cases for PluginManager: loading by name, failures that leave nothing registered, load
 * order, dock-widget and configure callbacks with plug-ins deleting one another, startup lists,
 * and the host configuration read at startup. Most tests start from freshManager, which deletes
 * the singleton so a new one is built. The host configuration is read only once per process, so
 * every host-configuration test but one runs the probe program in a process of its own, with
 * chosen installation roots, and checks the key/value output it returns. Extra roots come from a
 * path override, which cleanup clears along with the temporary folder after each test.
 */
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/port/Port_Env.h>
#include <gui/tarn/port/QuarvaPath.h>

#include "IsolatedEnvironment.h"
#include "ProbeProcess.h"
#include "TestMain.h"
#include "UnprivilegedRun.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

using namespace Gui::Tarn;

class TestPlugins : public QObject
{
    Q_OBJECT

private:
    // The temporary folder used as an extra installation root. It lives until cleanup, so files
    // written there remain while the manager searches.
    std::unique_ptr<QTemporaryDir> m_extraRoot;

    /** A manager that has loaded nothing and read no host configuration yet. */
    static PluginManager *freshManager()
    {
        // Deleting the current instance before asking again gives a new manager, so each test
        // starts with no loaded plug-ins and no earlier signal connections.
        delete PluginManager::getInstance();
        return PluginManager::getInstance();
    }

    /** Puts an extra installation root in front of the test installation. */
    QString useExtraRoot()
    {
        // Replacing the pointer removes any earlier temporary folder. The new root comes first and
        // the test installation second, so files placed in the new root are found first while the
        // installed test plug-ins stay reachable.
        m_extraRoot = std::make_unique<QTemporaryDir>();
        Port::QuarvaPath::setOverride(
            { m_extraRoot->path(), Tarn::Test::IsolatedEnvironment::installRoot() });
        return m_extraRoot->path();
    }

    /** Where the host configuration of @p program lives below @p root. */
    static QString hostConfigurationIn(
        const QString &root, const QString &program = QCoreApplication::applicationName())
    {
        // For example, root "/r" and program "app" give "/r/data/xml/HostConfigs/app.xhst".
        return root + QStringLiteral("/data/xml/HostConfigs/") + program + QStringLiteral(".xhst");
    }

    /** The same for the probe program, which reads its host configuration below. */
    static QString probeHostConfigurationIn(const QString &root)
    {
        // baseName drops the folders and every suffix of the probe's path, leaving the program
        // name used for its file.
        return hostConfigurationIn(root, QFileInfo(QStringLiteral(TARN_APP_PROBE)).baseName());
    }

    /**
     * Reads the probe's host configuration in a process of its own, with the
     * installation roots @p roots and the test plug-ins after them: the host
     * configuration is read once per process.
     */
    static Tarn::Test::ProbeRun readHostConfiguration(QStringList roots)
    {
        // The test installation goes last in the colon-separated list, so the given roots are
        // searched first. For example, {"/a"} becomes "/a:" followed by the installation root.
        roots.append(Tarn::Test::IsolatedEnvironment::installRoot());
        return Tarn::Test::runProbe(QStringLiteral(TARN_APP_PROBE), "host-configuration", {},
            { { QStringLiteral("QRV_GUI_INSTALL_ROOTS"), roots.join(QLatin1Char(':')) } });
    }

    static void writeFile(const QString &path, const QByteArray &contents)
    {
        // mkpath creates any missing parent folders. A failing QVERIFY here returns only from this
        // helper; the test is marked failed, but the caller keeps running.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    void writeHostConfiguration(const QByteArray &contents)
    {
        // Needs useExtraRoot to have been called first, since m_extraRoot is empty until then.
        writeFile(hostConfigurationIn(m_extraRoot->path()), contents);
    }

    /**
     * Makes the file at @p path one that cannot be opened for reading. Permissions
     * do not stop the superuser; a write-only kernel setting does.
     */
    static bool makeUnreadable(const QString &path)
    {
        // Leaves only the owner's write permission. If the file still opens for reading, as it
        // does for the superuser, the file is replaced by a link to a kernel file that cannot be
        // opened for reading. The function returns false when that kernel file is missing or can
        // be read, and the caller then skips the test.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        if (!QFile(path).open(QIODevice::ReadOnly))
            return true;
        const QString writeOnly = QStringLiteral("/proc/sys/vm/compact_memory");
        if (!QFileInfo(writeOnly).isFile() || QFile(writeOnly).open(QIODevice::ReadOnly))
            return false;
        return QFile::remove(path) && QFile::link(writeOnly, path);
    }

    static QStringList names(const QSignalSpy &spy)
    {
        QStringList result;
        // Takes the first argument of each emission, in emission order.
        for (const QList<QVariant> &arguments : spy)
            result.append(arguments.at(0).toString());
        return result;
    }

private Q_SLOTS:
    // Runs after every test, so later tests see only the test installation again.
    void cleanup()
    {
        Port::QuarvaPath::setOverride({});
        m_extraRoot.reset();
    }

    // The second load returns the same handle and emits no second pluginLoaded. The plug-in is
    // parented to the manager.
    void loadingTwiceGivesTheSamePluginAndOneSignal()
    {
        PluginManager *manager = freshManager();
        QSignalSpy loaded(manager, &PluginManager::pluginLoaded);
        const PluginManager::Handle first = manager->loadPlugin(QStringLiteral("libTestPluginA"));
        QVERIFY(first);
        QCOMPARE(manager->loadPlugin(QStringLiteral("libTestPluginA")), first);
        QCOMPARE(manager->getPlugin(QStringLiteral("libTestPluginA")), first);
        QCOMPARE(names(loaded), QStringList { QStringLiteral("libTestPluginA") });
        QCOMPARE(first->getFilename(), QStringLiteral("libTestPluginA"));
        QCOMPARE(first->parent(), manager);
    }

    void failedLoadsRegisterNothing_data()
    {
        QTest::addColumn<QString>("name");
        // The rows cover a missing file, a library with no entry point, an entry point whose
        // object is not a plug-in, and names that are empty or reach outside the installation
        // folder.
        QTest::newRow("not installed") << "libNoSuchPlugin";
        QTest::newRow("no entry point") << "libTestNoEntryPoint";
        QTest::newRow("object is not a plug-in") << "libTestNotAPlugin";
        QTest::newRow("empty name") << "";
        QTest::newRow("parent folder") << "../linux/libTestPluginA";
        QTest::newRow("path") << "/tmp/libTestPluginA";
        QTest::newRow("backslash") << "..\\libTestPluginA";
        QTest::newRow("dot dot") << "..";
        // Cut at the NUL, as the file system would, the path names an installed plug-in.
        QTest::newRow("NUL") << QStringLiteral("libTestPluginA.so") + QChar(u'\0')
                + QStringLiteral("x");
    }

    void failedLoadsRegisterNothing()
    {
        QFETCH(QString, name);
        // A hostile name is refused before the file system sees it, which would complain.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        PluginManager *manager = freshManager();
        QSignalSpy loaded(manager, &PluginManager::pluginLoaded);
        // A failed load leaves no entry under the name, keeps the list empty and emits nothing.
        QVERIFY(!manager->loadPlugin(name));
        QVERIFY(!manager->getPlugin(name));
        QVERIFY(manager->getPluginList().isEmpty());
        QCOMPARE(loaded.count(), 0);
    }

    // A failure is not remembered: once the file appears in the extra root, the same name loads. A
    // copy of the installed libTestPluginB is used under the new name.
    void failedLoadIsTriedAgain()
    {
        PluginManager *manager = freshManager();
        const QString root = useExtraRoot();
        QVERIFY(!manager->loadPlugin(QStringLiteral("libLatePlugin")));

        // Same layout as the installation: root, then "lib", then the platform folder.
        const QString folder = root + QStringLiteral("/lib/") + Port_Env::GetPlatformPath();
        QVERIFY(QDir().mkpath(folder));
        const QString installed = Tarn::Test::IsolatedEnvironment::installRoot()
            + QStringLiteral("/lib/") + Port_Env::GetPlatformPath()
            + QStringLiteral("/libTestPluginB.so");
        QVERIFY(QFile::copy(installed, folder + QStringLiteral("/libLatePlugin.so")));
        QVERIFY(manager->loadPlugin(QStringLiteral("libLatePlugin")));
    }

    // Load order counts from 0 in the order of the loads, and getPluginList follows the same
    // order. A CPlugin that the manager did not load reports -1.
    void loadOrderFollowsTheLoads()
    {
        PluginManager *manager = freshManager();
        CPlugin stranger;
        QCOMPARE(stranger.getLoadOrder(), -1);

        const PluginManager::Handle a = manager->loadPlugin(QStringLiteral("libTestPluginA"));
        const PluginManager::Handle b = manager->loadPlugin(QStringLiteral("libTestPluginB"));
        QVERIFY(a && b);
        QCOMPARE(a->getLoadOrder(), 0);
        QCOMPARE(b->getLoadOrder(), 1);
        QCOMPARE(manager->getPluginList(), (QList<PluginManager::Handle> { a, b }));
        // An object the manager did not load has no place in the order.
        QCOMPARE(stranger.getLoadOrder(), -1);
    }

    void loadingAsksThePluginForDockWidgetsOfTheCurrentWindow()
    {
        PluginManager *manager = freshManager();
        // The window exists before the load. The test plug-in records the window it was given in
        // dockWindow, which shows that loading passes the current main window.
        MainWindow window(false);
        const PluginManager::Handle plugin = manager->loadPlugin(QStringLiteral("libTestPluginA"));
        QVERIFY(plugin);
        QCOMPARE(plugin->property("dockWindow").value<QObject *>(), &window);

        manager->createDockWidgets(&window);
        // Two calls: one made during the load and one from this explicit request.
        QCOMPARE(plugin->property("dockCalls").toInt(), 2);
    }

    void aPluginThatDiesIsForgotten()
    {
        PluginManager *manager = freshManager();
        PluginManager::Handle plugin = manager->loadPlugin(QStringLiteral("libTestPluginA"));
        QVERIFY(plugin);
        // A host may hold a copy of the list, so forgetting copies the handles.
        const QList<PluginManager::Handle> held = manager->getPluginList();
        // Deleting the plug-in removes it from both the list and the lookup by name.
        delete plugin.get();
        QCOMPARE(held.size(), 1);
        QVERIFY(manager->getPluginList().isEmpty());
        QVERIFY(!manager->getPlugin(QStringLiteral("libTestPluginA")));
    }

    // The test plug-in deletes itself while loading. The load returns null, nothing is registered
    // and no pluginLoaded is emitted.
    void aPluginThatDeletesItselfWhileLoadingIsNotRegistered()
    {
        PluginManager *manager = freshManager();
        MainWindow window(false);
        QSignalSpy loaded(manager, &PluginManager::pluginLoaded);
        QVERIFY(!manager->loadPlugin(QStringLiteral("libTestSelfDeletingPlugin")));
        QVERIFY(manager->getPluginList().isEmpty());
        QVERIFY(!manager->getPlugin(QStringLiteral("libTestSelfDeletingPlugin")));
        QCOMPARE(loaded.count(), 0);
    }

    void aPluginDeletedByAnotherIsNotAskedForDockWidgets()
    {
        PluginManager *manager = freshManager();
        MainWindow window(false);
        const PluginManager::Handle a = manager->loadPlugin(QStringLiteral("libTestPluginA"));
        const PluginManager::Handle b = manager->loadPlugin(QStringLiteral("libTestPluginB"));
        QVERIFY(a && b);
        // When asked for dock widgets, a deletes b. b is then skipped and dropped from the list,
        // and a reaches two calls: one at load and one now.
        a->setProperty("deleteOnDockWidgets", QVariant::fromValue<QObject *>(b.get()));
        manager->createDockWidgets(&window);
        QCOMPARE(manager->getPluginList(), QList<PluginManager::Handle> { a });
        QCOMPARE(a->property("dockCalls").toInt(), 2);
    }

    void aPluginDeletedByAnotherIsNotConfigured()
    {
        PluginManager *manager = freshManager();
        MainWindow window(false);
        const PluginManager::Handle a = manager->loadPlugin(QStringLiteral("libTestPluginA"));
        const PluginManager::Handle b = manager->loadPlugin(QStringLiteral("libTestPluginB"));
        QVERIFY(a && b);
        // Whichever comes first deletes the other.
        a->setProperty("deleteOnConfigure", QVariant::fromValue<QObject *>(b.get()));
        b->setProperty("deleteOnConfigure", QVariant::fromValue<QObject *>(a.get()));
        // Only the plug-in configured first survives. It is configured once, and the other is
        // deleted before its turn comes.
        window.configure();
        QCOMPARE(manager->getPluginList().size(), 1);
        QCOMPARE(manager->getPluginList().first()->property("configureCalls").toInt(), 1);
    }

    // The missing plug-in in the middle is skipped without stopping the run. allPluginsLoaded is
    // emitted once for every call to loadStartupPlugins, even when the second call loads nothing
    // new.
    void startupListLoadsInOrderThenAnnouncesTheEnd()
    {
        PluginManager *manager = freshManager();
        QSignalSpy loaded(manager, &PluginManager::pluginLoaded);
        QSignalSpy allLoaded(manager, &PluginManager::allPluginsLoaded);
        manager->addStartupPlugin(QStringLiteral("libTestPluginB"));
        manager->addStartupPlugin(QStringLiteral("libNoSuchPlugin"));
        manager->addStartupPlugin(QStringLiteral("libTestPluginA"));
        manager->loadStartupPlugins();
        QCOMPARE(names(loaded),
            (QStringList { QStringLiteral("libTestPluginB"), QStringLiteral("libTestPluginA") }));
        QCOMPARE(allLoaded.count(), 1);

        manager->loadStartupPlugins();
        QCOMPARE(allLoaded.count(), 2);
        QCOMPARE(loaded.count(), 2);
    }

    // A name added by a pluginLoaded handler during a run waits for the next run. Because the
    // connection is single-shot, B's own load does not add the name again.
    void namesAddedWhileLoadingWaitForTheNextRun()
    {
        PluginManager *manager = freshManager();
        QSignalSpy loaded(manager, &PluginManager::pluginLoaded);
        manager->addStartupPlugin(QStringLiteral("libTestPluginA"));
        connect(
            manager, &PluginManager::pluginLoaded, this,
            [manager] { manager->addStartupPlugin(QStringLiteral("libTestPluginB")); },
            Qt::SingleShotConnection);
        manager->loadStartupPlugins();
        QCOMPARE(names(loaded), QStringList { QStringLiteral("libTestPluginA") });

        manager->loadStartupPlugins();
        QCOMPARE(names(loaded),
            (QStringList { QStringLiteral("libTestPluginA"), QStringLiteral("libTestPluginB") }));
    }

    void hostConfigurationLoadsTheDelayedPlugins_data()
    {
        // The columns are the configuration contents, the names expected to load in order, and the
        // expected count of allPluginsLoaded signals.
        QTest::addColumn<QByteArray>("configuration");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<int>("allLoadedSignals");

        // Only <plugin> elements with a name count; other elements and nameless entries are
        // skipped.
        QTest::newRow("two plug-ins and a nameless entry")
            << QByteArray("<host><delayed_plugins><plugin name='libTestPluginA'/><other name='x'/>"
                          "<plugin name='libTestPluginB'/><plugin/></delayed_plugins></host>")
            << QStringList { "libTestPluginA", "libTestPluginB" } << 1;
        // The root element's name does not matter, and a second delayed_plugins list is ignored.
        QTest::newRow("only the first list counts") << QByteArray(
            "<any><delayed_plugins><plugin name='libTestPluginB'/></delayed_plugins>"
            "<delayed_plugins><plugin name='libTestPluginA'/></delayed_plugins></any>")
                                                    << QStringList { "libTestPluginB" } << 1;
        // With no list, malformed XML or binary content, nothing loads, but the startup is still
        // announced once.
        QTest::newRow("no list") << QByteArray("<host/>") << QStringList() << 1;
        QTest::newRow("malformed")
            << QByteArray("<host><delayed_plugins><plugin name='libTestPluginA'>") << QStringList()
            << 1;
        // The explicit length keeps the embedded NUL and the bytes after it.
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\x00\x01\x02",
            7) << QStringList() << 1;
        // Names that reach outside the installation are refused, and the startup still ends.
        QTest::newRow("hostile names")
            << QByteArray("<host><delayed_plugins><plugin name='../../../../usr/lib/evil'/>"
                          "<plugin name='/tmp/evil'/></delayed_plugins></host>")
            << QStringList() << 1;
    }

    void hostConfigurationLoadsTheDelayedPlugins()
    {
        QFETCH(QByteArray, configuration);
        QFETCH(QStringList, loaded);
        QFETCH(int, allLoadedSignals);
        const QString root = useExtraRoot();
        writeFile(probeHostConfigurationIn(root), configuration);

        // The probe reports the names it loaded, joined by commas, and the number of
        // allPluginsLoaded signals.
        const Tarn::Test::ProbeRun run = readHostConfiguration({ root });
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.value(QStringLiteral("loaded")), loaded.join(QLatin1Char(',')));
        QCOMPARE(run.value(QStringLiteral("announced")), QString::number(allLoadedSignals));
        // Read once per process: neither the same manager nor a new one reads it again.
        QCOMPARE(run.value(QStringLiteral("loaded later")), QString());
        QCOMPARE(run.value(QStringLiteral("announced later")), QStringLiteral("0"));
    }

    void withoutHostConfigurationNothingIsLoadedOrAnnounced()
    {
        // The one test that reads the host configuration in this process, which
        // can do so only once; the others start a probe process each.
        PluginManager *manager = freshManager();
        useExtraRoot();
        QSignalSpy allLoaded(manager, &PluginManager::allPluginsLoaded);
        manager->loadHostConfiguration();
        // Without a file, no allPluginsLoaded signal is emitted at all, unlike an unreadable or
        // malformed file, which still announces once.
        QCOMPARE(allLoaded.count(), 0);

        // A file that appears later is not searched for again, not even by a new manager.
        writeHostConfiguration(
            "<host><delayed_plugins><plugin name='libTestPluginA'/></delayed_plugins></host>");
        manager->loadHostConfiguration();
        QCOMPARE(allLoaded.count(), 0);
        manager = freshManager();
        QSignalSpy loaded(manager, &PluginManager::pluginLoaded);
        QSignalSpy allLoadedByNewManager(manager, &PluginManager::allPluginsLoaded);
        manager->loadHostConfiguration();
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(allLoadedByNewManager.count(), 0);
        QVERIFY(manager->getPluginList().isEmpty());
    }

    void aFolderIsNotTakenForTheHostConfiguration()
    {
        QTemporaryDir withFolder;
        QTemporaryDir withFile;
        // The first root has a folder under the configuration's name. It is skipped, and the file
        // in the second root is used.
        QVERIFY(QDir().mkpath(probeHostConfigurationIn(withFolder.path())));
        writeFile(probeHostConfigurationIn(withFile.path()),
            "<host><delayed_plugins><plugin name='libTestPluginA'/></delayed_plugins></host>");
        const Tarn::Test::ProbeRun run =
            readHostConfiguration({ withFolder.path(), withFile.path() });
        QCOMPARE(run.value(QStringLiteral("loaded")), QStringLiteral("libTestPluginA"));
    }

    void unreadableHostConfigurationStillEndsTheStartup()
    {
        TARN_RUN_WHERE_FILE_PERMISSIONS_APPLY();
        QTemporaryDir root;
        const QString file = probeHostConfigurationIn(root.path());
        writeFile(file,
            "<host><delayed_plugins><plugin name='libTestPluginA'/></delayed_plugins></host>");
        // Skipped when this user has no way to make the file unreadable.
        if (!makeUnreadable(file))
            QSKIP("no way to make a file unreadable for this user");
        const Tarn::Test::ProbeRun run = readHostConfiguration({ root.path() });
        // The unreadable file loads nothing, yet allPluginsLoaded is still emitted once.
        QCOMPARE(run.value(QStringLiteral("loaded")), QString());
        QCOMPARE(run.value(QStringLiteral("announced")), QStringLiteral("1"));
    }
};

TARN_TEST_MAIN(TestPlugins)

#include "test_plugins.moc"
