#ifndef TARN_DEMO_DEMOWINDOW_H
#define TARN_DEMO_DEMOWINDOW_H

#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>

/**
 * The demo's main window: text documents in the central area with their tabs,
 * the standard edit and window commands, and a second main window on request.
 */
class DemoWindow : public Gui::Tarn::MainWindow
{
    Q_OBJECT

public:
    DemoWindow();

    /** A new text document, through the demo plug-in that owns documents. */
    Gui::Tarn::MdiSubWindow *newTextDocument();
    /** The text file @p fileName as a document: the one open already, or a new one. */
    bool openTextDocument(const QString &fileName);
    /** Clones and floated documents get a demo window of their own. */
    Gui::Tarn::MainWindow *createMainWindow() override;

protected:
    void createActions() override;
    void initializeMenuBar() override;
    void initializeStatusBar() override;
    void initializeToolBars() override;
    void initializeDockWidgets() override;

private:
    void openMainWindow();
};

#endif
