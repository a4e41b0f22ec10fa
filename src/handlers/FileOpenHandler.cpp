/*
 * Runs File Open and opening by name. Both paths make the name absolute and first try to activate
 * an editor or model that already has the file. Otherwise they match the name against the
 * open-file types hosts offer and call that type's function or slot. The dialog path remembers the
 * chosen directory and filter for the next dialog. The recent-file list gains a name that opened
 * and loses one that failed.
 */
#include "actions/StandardCommands_p.h"
#include "files/FileCommands_p.h"
#include "files/OpenDocuments_p.h"

#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/FileOpenAction.h>
#include <gui/tarn/FileOpenHandler.h>
#include <gui/tarn/FileSupervisor.h>
#include <gui/tarn/IFileEditor.h>
#include <gui/tarn/MessageBox.h>
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/RecentFileList.h>

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>

namespace Gui {
namespace Tarn {

// Private state behind d. addAllFilesFilter goes to OpenFileData::getFilters and also decides
// whether a default filter is preselected.
class FileOpenHandlerImp
{
public:
    bool addAllFilesFilter = true;
};

TARN_REGISTER_STANDARD_HANDLER(FileOpenHandler)

FileOpenHandler::FileOpenHandler(QObject *parent)
    : ActionHandler(parent)
    , d(std::make_unique<FileOpenHandlerImp>())
{
    setObjectName(Name());
}

FileOpenHandler::~FileOpenHandler() = default;

QString FileOpenHandler::Name()
{
    return FileOpenAction::Name();
}

// True when the file is already open. An editor registered with the file supervisor is brought
// forward, or else a model holding the file is activated. An empty absolute name gives false.
bool FileOpenHandler::activateOpenFile(const QString &fileName)
{
    const QString name = OpenDocuments::absoluteFileName(fileName);
    if (name.isEmpty())
        return false;
    if (GuiI::IFileEditor *editor =
            FileSupervisor::getInstance()->GetFileEditor(name.toUtf8().constData())) {
        editor->Activate();
        return true;
    }
    return OpenDocuments::activateModelOfFile(name);
}

void FileOpenHandler::setAddAllFilesFilter(bool addAllFilesFilter)
{
    d->addAllFilesFilter = addAllFilesFilter;
}

bool FileOpenHandler::addAllFilesFilter() const
{
    return d->addAllFilesFilter;
}

void FileOpenHandler::updateActions()
{
}

void FileOpenHandler::getData(DataCollector &dataCollector)
{
    FileCommands::requestData(dataCollector);
}

bool FileOpenHandler::doAction()
{
    FileCommands::loadDelayedPlugins();
    DataCollector request(DataCollector::OpenFileDataType);
    getData(request);
    const QList<OpenFileData> *list = request.getOpenFileDataList();
    if (list->isEmpty())
        return false;
    // An empty choice, from a cancelled dialog or an unsupported file, ends with false.
    const OpenFileChoice choice = getUsersChoice(list);
    return !choice.isEmpty() && openFile(choice);
}

OpenFileChoice FileOpenHandler::getUsersChoice(const QList<OpenFileData> *list)
{
    const QString filters = OpenFileData::getFilters(list, d->addAllFilesFilter);
    // A filter remembered from an earlier dialog wins; only without one is an entry matching the
    // pattern preselected.
    QString selectedFilter = FileCommands::rememberedFilter();
    if (d->addAllFilesFilter && selectedFilter.isEmpty()) {
        static const QRegularExpression allKnownFiles(QStringLiteral("^All Quarva Files.*"));
        // Qt filter strings separate entries with two semicolons, so the split gives one entry per
        // filter, and indexOf takes the first entry the pattern matches.
        const QStringList entries = filters.split(QLatin1String(";;"));
        const qsizetype first = entries.indexOf(allKnownFiles);
        if (first >= 0)
            selectedFilter = entries.at(first);
    }
    const QString fileName = ModalDriver::getOpenFileName(QApplication::activeWindow(), QString(),
        FileCommands::rememberedDirectory(), filters, &selectedFilter);
    if (fileName.isEmpty())
        return OpenFileChoice();
    // Remembered before the type lookup, so the directory and filter are kept even when the file
    // turns out to be unsupported.
    FileCommands::rememberDialogChoice(fileName, selectedFilter);

    // The type is chosen by matching the file name against the offered types; a negative index
    // means no type claims the file.
    const int index = OpenFileData::getIndexUsingFileName(fileName, list);
    if (index < 0)
        return doUnsupportedProcessing(fileName, list);
    return OpenFileChoice(list->at(index), fileName);
}

// Names the file and its suffix in a warning and returns an empty choice, which callers treat as
// not opened.
OpenFileChoice FileOpenHandler::doUnsupportedProcessing(
    const QString &fileName, const QList<OpenFileData> *)
{
    MessageBox::warning(tr("This program does not know how to open the file named\n'%1',\n"
                           "or any file with the extension '%2'")
                            .arg(fileName, QFileInfo(fileName).suffix()));
    return OpenFileChoice();
}

// The result is the opener's own bool; a failed slot invocation counts as not opened.
bool FileOpenHandler::callOpenSlot(const OpenFileChoice &choice)
{
    if (choice.isEmpty())
        return false;
    // A second copy of an open file would take edits that the first never sees.
    if (activateOpenFile(choice.fileName))
        return true;
    if (choice.function)
        return choice.function(choice.fileName);
    bool opened = false;
    if (MetaObject::call(choice.receiver, choice.slot, Q_RETURN_ARG(bool, opened),
            Q_ARG(QString, choice.fileName))
        != MetaObject::CallSucceeded)
        return false;
    return opened;
}

bool FileOpenHandler::openFile(const OpenFileChoice &choice)
{
    // Works on a copy so the caller's choice keeps the name it was given.
    OpenFileChoice absolute = choice;
    absolute.fileName = OpenDocuments::absoluteFileName(choice.fileName);
    const bool opened = callOpenSlot(absolute);
    addOrRemoveFileFromRecentFileList(absolute.fileName, opened);
    return opened;
}

bool FileOpenHandler::openFile(
    const QString &givenName, bool accessRecentFileList, bool showErrorMsg)
{
    // Names from a command line are relative to where the program started; the
    // documents, their questions and the recent list need the whole path.
    const QString fileName = OpenDocuments::absoluteFileName(givenName);
    // When the file is already open, no request is sent and the recent list records a success.
    bool opened = activateOpenFile(fileName);
    DataCollector request(DataCollector::OpenFileDataType);
    if (!opened)
        getData(request);
    const QList<OpenFileData> *list = request.getOpenFileDataList();
    // An unsupported file gets the unsupported warning and, with showErrorMsg, the
    // could-not-be-opened warning as well. With no offered types, opened simply stays false.
    if (!opened && !list->isEmpty()) {
        const int index = OpenFileData::getIndexUsingFileName(fileName, list);
        const OpenFileChoice choice = index < 0 ? doUnsupportedProcessing(fileName, list)
                                                : OpenFileChoice(list->at(index), fileName);
        // Not openFile(choice): that one always records the outcome in the recent
        // list, and this caller may have asked to leave the list alone.
        opened = callOpenSlot(choice);
    }
    if (accessRecentFileList)
        addOrRemoveFileFromRecentFileList(fileName, opened);
    if (!opened && showErrorMsg)
        MessageBox::warning(tr("'%1' could not be opened").arg(fileName));
    return opened;
}

// Recent-file openings always update the list, so a file that no longer opens drops out of it.
bool FileOpenHandler::openMruFile(const QString &fileName, bool showErrorMsg)
{
    return openFile(fileName, true, showErrorMsg);
}

// A file that opened is pushed to the front and one that failed is removed. Without an application
// or list, or with an empty name, nothing changes.
void FileOpenHandler::addOrRemoveFileFromRecentFileList(const QString &fileName, bool add)
{
    ApplicationBase *application = ApplicationBase::getInstance();
    RecentFileList *recentFiles = application ? application->getRecentFileList() : nullptr;
    if (!recentFiles || fileName.isEmpty())
        return;
    if (add)
        recentFiles->push_front(fileName);
    else
        recentFiles->remove(fileName);
}

} // namespace Tarn
} // namespace Gui
