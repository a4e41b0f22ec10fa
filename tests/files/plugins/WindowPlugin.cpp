#include <gui/tarn/CPlugin.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>

#include "../DiskDocument.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMdiArea>

namespace {

const char recreateSlot[] = "1createWindow(QMdiArea*)";
const char recreateRecoverableSlot[] = "1createRecoverableWindow(QMdiArea*)";

/** A document window that names this plug-in and @p slot as what re-creates it. */
class RecreatableWindow : public Gui::Tarn::MdiSubWindow
{
    Q_OBJECT

public:
    RecreatableWindow(QMdiArea *area, Gui::Tarn::Model *model, Gui::Tarn::CPlugin *plugin,
        const char *slot = recreateSlot)
        : MdiSubWindow(area, model)
        , m_plugin(plugin)
        , m_slot(slot)
    {
    }

protected:
    void getSlotToRecreate(const Gui::Tarn::CPlugin *&plugin, const char *&slot) const override
    {
        plugin = m_plugin;
        slot = m_slot;
    }

private:
    QPointer<Gui::Tarn::CPlugin> m_plugin;
    const char *const m_slot;
};

} // namespace

/**
 * A plug-in of the test installation that re-creates document windows from a
 * layout. Each window shows a document of its own, which closes with it.
 */
class WindowPlugin : public Gui::Tarn::CPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.tarn.test.WindowPlugin")

public Q_SLOTS:
    Gui::Tarn::MdiSubWindow *createWindow(QMdiArea *area)
    {
        auto *model = new Gui::Tarn::Model(nullptr, QStringLiteral("Recreated"));
        auto *window = new RecreatableWindow(area, model, this);
        model->addWidget(window);
        return window;
    }

    /** A window of a document that takes part in crash recovery. */
    Gui::Tarn::MdiSubWindow *createRecoverableWindow(QMdiArea *area)
    {
        auto *model = new Tarn::Test::DiskDocument;
        auto *window = new RecreatableWindow(area, model, this, recreateRecoverableSlot);
        model->addWidget(window);
        return window;
    }

    /** Declines to re-create anything. */
    Gui::Tarn::MdiSubWindow *createNothing(QMdiArea *) { return nullptr; }

    /** Makes a window but answers with the wrong type. */
    QWidget *createWidget(QMdiArea *area) { return createWindow(area); }

    /** Returns nothing. */
    void createSilently(QMdiArea *) { }
};

#include "WindowPlugin.moc"
