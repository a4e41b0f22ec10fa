#ifndef GUI_TARN_EXITHANDLER_H
#define GUI_TARN_EXITHANDLER_H

#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ModifiedFileChoice.h>

namespace Gui {
namespace Tarn {

class DataCollector;

/**
 * Ends the application. Listeners may veto with an ExitAppData holding false.
 * Then every main window that holds documents runs its close-all command, so
 * that the unsaved documents of every window are offered for saving; a cancel
 * in any window stops the exit, and the windows not yet visited keep their
 * documents. Modified documents that no window showed (no views, or views in
 * tool windows only) are offered last. Then doExit() marks the application as
 * exiting, deletes every main window but the first (after the current event, so
 * that a menu of one of them may finish) and quits the event loop.
 */
class GUI_TARN_EXPORT ExitHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit ExitHandler(QObject *parent);
    ~ExitHandler() override;

    /** "file-exit", the name of the command it serves. */
    static QString Name();

    /** Lets the application's listeners fill @p dataCollector. */
    virtual void getData(DataCollector &dataCollector);
    virtual ModifiedFileChoice getUsersChoice(const QList<ModifiedFileData> *modifiedFiles);
    virtual bool saveFiles(const ModifiedFileChoice &choice);
    virtual void setUnmodifiedFlags(const ModifiedFileChoice &choice);
    virtual void doExit();

public Q_SLOTS:
    /** False when the exit was vetoed or cancelled. */
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
