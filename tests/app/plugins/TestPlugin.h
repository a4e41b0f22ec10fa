#ifndef TARN_TEST_TESTPLUGIN_H
#define TARN_TEST_TESTPLUGIN_H

#include <gui/tarn/CPlugin.h>
#include <gui/tarn/MainWindow.h>

#include <QtCore/QPointer>

/**
 * A plug-in of the test installation. It records the main window it was asked
 * to create dock widgets for in the property "dockWindow", and deletes the object
 * in its property "deleteOnDockWidgets" when it is asked. Likewise it counts its
 * configure() calls in "configureCalls" and deletes "deleteOnConfigure" there.
 */
class TestPlugin : public Gui::Tarn::CPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.tarn.test.TestPlugin")

public:
    void configure() override
    {
        setProperty("configureCalls", property("configureCalls").toInt() + 1);
        if (QObject *victim = property("deleteOnConfigure").value<QObject *>()) {
            setProperty("deleteOnConfigure", QVariant());
            delete victim;
        }
    }

    void createDockWidgets(Gui::Tarn::MainWindow *mainWindow) override
    {
        setProperty("dockWindow", QVariant::fromValue<QObject *>(mainWindow));
        setProperty("dockCalls", property("dockCalls").toInt() + 1);
        // A plug-in may delete another one (or itself) here.
        if (QObject *victim = property("deleteOnDockWidgets").value<QObject *>()) {
            setProperty("deleteOnDockWidgets", QVariant());
            delete victim;
        }
    }
};

#endif
