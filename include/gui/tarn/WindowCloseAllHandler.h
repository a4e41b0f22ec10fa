#ifndef GUI_TARN_WINDOWCLOSEALLHANDLER_H
#define GUI_TARN_WINDOWCLOSEALLHANDLER_H

#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ModifiedFileChoice.h>

class QMainWindow;
class QMdiArea;

namespace Gui {
namespace Tarn {

class DataCollector;

/**
 * Closes every document of its main window after one save question for all of
 * them: the modified documents are collected with a data request, the user
 * chooses which to save (one question for one file, the save-modified-files
 * dialog for several), the chosen ones are saved, and only then do the windows
 * close, without asking again. A cancel or a failed save closes nothing.
 *
 * The steps are virtual so that a host can collect or ask differently.
 */
class GUI_TARN_EXPORT WindowCloseAllHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit WindowCloseAllHandler(QObject *parent);
    ~WindowCloseAllHandler() override;

    /** "window-close-all", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;
    /** Lets the application's listeners fill @p dataCollector. */
    virtual void getData(DataCollector &dataCollector);
    virtual ModifiedFileChoice getUsersChoice(const QList<ModifiedFileData> *modifiedFiles);
    /** False when a file could not be saved. */
    virtual bool saveFiles(const ModifiedFileChoice &choice);
    virtual void setUnmodifiedFlags(const ModifiedFileChoice &choice);
    /**
     * Closes every sub-window of @p area with the documents' own save question
     * switched off. Returns false when a sub-window refused to close.
     */
    virtual bool closeWindows(QMainWindow *mainWindow, QMdiArea *area);

public Q_SLOTS:
    /** True when every document closed, or there was nothing to close. */
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
