#ifndef GUI_TARN_FILESAVEALLHANDLER_H
#define GUI_TARN_FILESAVEALLHANDLER_H

#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ModifiedFileChoice.h>

namespace Gui {
namespace Tarn {

class DataCollector;

/**
 * The Save All command: collects the modified files through the application's
 * data request and saves them; with several, the user picks which. Enabled
 * while any document is modified.
 */
class GUI_TARN_EXPORT FileSaveAllHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit FileSaveAllHandler(QObject *parent = nullptr);
    ~FileSaveAllHandler() override;

    /** The action name, "file-save-all". */
    static QString Name();

    void updateAction(QAction *action) override;

    virtual ModifiedFileChoice getUsersChoice(const QList<ModifiedFileData> *list);
    virtual bool saveFiles(const ModifiedFileChoice &choice);
    virtual void setUnmodifiedFlags(const ModifiedFileChoice &choice);

    /**
     * Fills @p dataCollector through the application's data request, as a request
     * that concerns every window, so that each modified document answers.
     */
    static void getData(DataCollector &dataCollector);
    /** Whether any document reports modified data. */
    static bool hasModifiedModel();

public Q_SLOTS:
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
