#ifndef GUI_TARN_FILEOPENHANDLER_H
#define GUI_TARN_FILEOPENHANDLER_H

#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/OpenFileChoice.h>
#include <gui/tarn/OpenFileData.h>

#include <QtCore/QList>

#include <memory>

namespace Gui {
namespace Tarn {

class DataCollector;

/**
 * The File Open command. It asks the application's data-request listeners which
 * kinds of file they open (OpenFileData), shows the file dialog with their
 * filters, and calls the slot of the kind that matches the chosen file. Opened
 * files go to the front of the recent-file list. The first run loads the
 * delayed plug-ins of the host configuration.
 *
 * Other code opens a file without a dialog through openFile():
 *
 * @code
 * auto *open = qobject_cast<Gui::Tarn::FileOpenHandler *>(
 *     actionManager->getHandler(Gui::Tarn::FileOpenHandler::Name()));
 * if (open)
 *     open->openFile(path, true, true);
 * @endcode
 *
 * A file that is open already is not opened a second time: its document is
 * brought to the front instead (activateOpenFile()). File names are made absolute
 * before anything else sees them.
 */
class GUI_TARN_EXPORT FileOpenHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit FileOpenHandler(QObject *parent = nullptr);
    ~FileOpenHandler() override;

    /** The action name, "file-open". */
    static QString Name();

    /**
     * Brings the document of @p fileName to the front when the file is open
     * already: an editor the file supervisor knows, else a view of the Model of
     * that file. False when the file is not open. A host's own opener calls this
     * first and opens nothing when it returns true:
     *
     * @code
     * bool Editor::openTextFile(QString fileName)
     * {
     *     if (Gui::Tarn::FileOpenHandler::activateOpenFile(fileName))
     *         return true;
     *     ...
     * }
     * @endcode
     */
    static bool activateOpenFile(const QString &fileName);

    /** Whether the dialog offers "All Quarva Files" and "All Files" (on by default). */
    void setAddAllFilesFilter(bool addAllFilesFilter);
    bool addAllFilesFilter() const;

    virtual void updateActions();
    /** Puts @p fileName first in the recent-file list when @p add, removes it otherwise. */
    virtual void addOrRemoveFileFromRecentFileList(const QString &fileName, bool add);
    /** Calls the choice's slot with its file name and records the outcome in the recent list. */
    virtual bool openFile(const OpenFileChoice &choice);
    virtual void getData(DataCollector &dataCollector);
    /** Asks for a file; an empty choice when cancelled or nobody opens that kind. */
    virtual OpenFileChoice getUsersChoice(const QList<OpenFileData> *list);
    /** Warns that nobody opens files like @p fileName; returns an empty choice. */
    virtual OpenFileChoice doUnsupportedProcessing(
        const QString &fileName, const QList<OpenFileData> *list);

public Q_SLOTS:
    bool doAction() override;
    /**
     * Opens @p fileName without a dialog. With @p accessRecentFileList, the file
     * goes to the front of the recent list when it opened and leaves it when not;
     * without, the list is not touched. With @p showErrorMsg a failure is reported.
     */
    virtual bool openFile(
        const QString &fileName, bool accessRecentFileList = true, bool showErrorMsg = false);
    /** Opens a file of the recent list; one that fails to open leaves the list. */
    virtual bool openMruFile(const QString &fileName, bool showErrorMsg = false);

private:
    bool callOpenSlot(const OpenFileChoice &choice);

    std::unique_ptr<class FileOpenHandlerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
