#include <gui/tarn/CPlugin.h>

/** A plug-in of the test installation that deletes itself when asked for dock widgets. */
class SelfDeletingPlugin : public Gui::Tarn::CPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.tarn.test.SelfDeletingPlugin")

public:
    void createDockWidgets(Gui::Tarn::MainWindow *) override { delete this; }
};

#include "SelfDeletingPlugin.moc"
