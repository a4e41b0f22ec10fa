#ifndef TARN_DEMO_DEMOPLUGIN_H
#define TARN_DEMO_DEMOPLUGIN_H

#include <gui/tarn/CPlugin.h>

#include <QtCore/QPointer>

#include <memory>

class QMdiArea;
class TextEditorManager;

namespace Gui::Tarn {
class DataCollector;
class FileSupervisor;
class MdiSubWindow;
class PropItem;
} // namespace Gui::Tarn

/**
 * The demo's sample plug-in: it adds a tool window to each main window and owns
 * the text documents, so that a restored window layout re-creates them through it.
 * It answers File New and File Open with its text documents, and adds a page of
 * its own to Edit > Preferences.
 */
class DemoPlugin : public Gui::Tarn::CPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.tarn.DemoPlugin")

public:
    DemoPlugin();
    ~DemoPlugin() override;

public Q_SLOTS:
    void createDockWidgets(Gui::Tarn::MainWindow *mainWindow) override;
    /** A new, empty text document in @p area. */
    Gui::Tarn::MdiSubWindow *createTextWindow(QMdiArea *area);
    /** The text file @p fileName in a new document window of @p area; null when unreadable. */
    Gui::Tarn::MdiSubWindow *openTextWindow(QMdiArea *area, const QString &fileName);

    /** The plug-in's page of Edit > Preferences: whether its tool window shows. */
    void createPreferencesPage(QWidget *parent, Gui::Tarn::PropItem *item);

    /** Offers the text documents to File New and File Open, and its page to Preferences. */
    void onDataRequested(Gui::Tarn::DataCollector &request);
    /** A new text document in the current main window. */
    bool newTextFile();
    /** A new text document in @p area (Window > New). */
    bool newTextWindow(QMdiArea *area);
    /**
     * The text file @p fileName in the current main window; false when unreadable.
     * A file that is open already is brought to the front instead.
     */
    bool openTextFile(QString fileName);

private:
    // Lets the file supervisor open text files, also for other threads.
    std::unique_ptr<TextEditorManager> m_textEditorManager;
    QPointer<Gui::Tarn::FileSupervisor> m_fileSupervisor;
};

#endif
