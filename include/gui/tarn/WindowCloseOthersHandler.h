#ifndef GUI_TARN_WINDOWCLOSEOTHERSHANDLER_H
#define GUI_TARN_WINDOWCLOSEOTHERSHANDLER_H

#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ModifiedFileChoice.h>

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

namespace Gui {
namespace Tarn {

class DataCollector;

/**
 * Closes every document of its main window except the active one, with the
 * same single save question as WindowCloseAllHandler. Enabled while the window
 * holds two documents or more.
 */
class GUI_TARN_EXPORT WindowCloseOthersHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit WindowCloseOthersHandler(QObject *parent);
    ~WindowCloseOthersHandler() override;

    /** "window-close-others", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;
    virtual void getData(DataCollector &dataCollector);
    virtual ModifiedFileChoice getUsersChoice(const QList<ModifiedFileData> *modifiedFiles);
    virtual bool saveFiles(const ModifiedFileChoice &choice);
    virtual void setUnmodifiedFlags(const ModifiedFileChoice &choice);
    /**
     * Closes every sub-window of @p area except @p keep, with the documents' own
     * save question switched off. Returns false when a sub-window refused to close.
     */
    virtual bool closeWindows(QMainWindow *mainWindow, QMdiArea *area, QMdiSubWindow *keep);

public Q_SLOTS:
    /**
     * True when the other documents closed; false when there is no active
     * document or no other one, the user cancelled, a save failed or a window
     * refused to close.
     */
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
