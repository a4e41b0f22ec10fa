#ifndef GUI_TARN_FILENEWHANDLER_H
#define GUI_TARN_FILENEWHANDLER_H

#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/NewFileData.h>

#include <QtCore/QList>

namespace Gui {
namespace Tarn {

class DataCollector;
class NewDialog;

/**
 * The File New command. It asks every listener of the application's data
 * request for the kinds of document it can create (NewFileData), lets the user
 * pick one when there are several, and calls that kind's slot. The first run
 * loads the delayed plug-ins of the host configuration.
 */
class GUI_TARN_EXPORT FileNewHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit FileNewHandler(QObject *parent = nullptr);
    ~FileNewHandler() override;

    /** The action name, "file-new". */
    static QString Name();

    virtual void updateActions();
    /** Fills @p dataCollector through the application's data request. */
    virtual void getData(DataCollector &dataCollector);
    /** The kind the user picks in the New dialog; an empty record when cancelled. */
    virtual NewFileData getUsersChoice(const QList<NewFileData> *list);
    virtual void initializeNewDialog(NewDialog &dialog, const QList<NewFileData> *list);
    /** Calls the record's slot; its bool result, false for an empty record. */
    virtual bool createFile(const NewFileData &data);

public Q_SLOTS:
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
