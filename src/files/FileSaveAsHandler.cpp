#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/FileSaveAsHandler.h>
#include <gui/tarn/FileSaveHandler.h>
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/Model.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>

namespace Gui {
namespace Tarn {

FileSaveAsHandler::FileSaveAsHandler() = default;

FileSaveAsHandler::~FileSaveAsHandler() = default;

SaveFileStatus FileSaveAsHandler::doAction(
    Model *model, const QList<SaveFileAsData> *types, bool flag)
{
    if (!model)
        return SaveFailed;
    return doAction(
        model, QStringLiteral("1saveFile(const QString&)"), types, model->getFileName(), flag);
}

SaveFileStatus FileSaveAsHandler::doAction(QObject *receiver, const QString &slot,
    const QList<SaveFileAsData> *types, const QString &currentName, bool flag)
{
    if (!receiver || slot.isEmpty())
        return SaveFailed;
    const QString name = getUsersChoice(types, currentName, flag);
    if (name.isEmpty())
        return SaveCancelled;
    return saveFile(receiver, slot, name) ? Saved : SaveFailed;
}

QString FileSaveAsHandler::getUsersChoice(
    const QList<SaveFileAsData> *types, const QString &currentName, bool)
{
    ApplicationBase *application = ApplicationBase::getInstance();
    QString directory = application ? application->getFileDialogDirectoryRef() : QString();
    QString selectedFilter = application ? application->getFileOpenDialogFilterRef() : QString();
    if (!currentName.isEmpty())
        directory = QFileInfo(QDir(directory), currentName).canonicalFilePath();

    QString name = ModalDriver::getSaveFileName(QApplication::activeWindow(), QString(), directory,
        SaveFileAsData::getFilters(types), &selectedFilter);
    if (name.isEmpty())
        return QString();
    if (application) {
        application->getFileOpenDialogFilterRef() = selectedFilter;
        application->getFileDialogDirectoryRef() = QFileInfo(name).path();
    }
    return doUnsupportedProcessing(name, selectedFilter, types);
}

QString FileSaveAsHandler::doUnsupportedProcessing(
    const QString &name, const QString &, const QList<SaveFileAsData> *)
{
    // Appending the selected type's extension comes with the file commands.
    return name;
}

bool FileSaveAsHandler::saveFile(QObject *receiver, const QString &slot, const QString &name)
{
    if (!receiver || slot.isEmpty() || name.isEmpty())
        return false;
    bool saved = false;
    if (MetaObject::call(receiver, slot, Q_RETURN_ARG(bool, saved), Q_ARG(QString, name))
        != MetaObject::CallSucceeded)
        return false;
    return saved;
}

bool FileSaveAsHandler::isCandidateForSaveAs(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1String("UntitledSchematic"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("UntitledSymbol"), Qt::CaseInsensitive))
        return true;
    const QFileInfo file(name);
    return file.exists() && !file.isWritable();
}

FileSaveHandler::FileSaveHandler() = default;

FileSaveHandler::~FileSaveHandler() = default;

SaveFileStatus FileSaveHandler::doAction(QObject *receiver, const QString &slot,
    const QList<SaveFileAsData> *types, const QString &currentName, bool flag)
{
    if (receiver && !slot.isEmpty() && !isCandidateForSaveAs(currentName))
        return saveFile(receiver, slot, currentName) ? Saved : SaveFailed;
    return FileSaveAsHandler::doAction(receiver, slot, types, currentName, flag);
}

} // namespace Tarn
} // namespace Gui
