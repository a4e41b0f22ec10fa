/*
 * Runs the Save As flow: it picks a starting path, shows the save dialog, remembers the folder and
 * filter chosen, fixes the name's extension, and then calls the receiver's save slot by name. The
 * model overload suggests a name from an untitled document's title and saves through the model's
 * saveFile slot. When only an any-file type accepts the chosen name, the selected type's extension
 * is appended.
 */
#include "FileCommands_p.h"

#include <gui/tarn/DataCollector.h>
#include <gui/tarn/FileSaveAsHandler.h>
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/Model.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>

namespace Gui {
namespace Tarn {

namespace {

/** The extension of the type whose filter is @p filter (else the first type's), for the dialog. */
QString extensionOf(const QList<SaveFileAsData> *types, const QString &filter)
{
    if (!types || types->isEmpty())
        return QString();
    const int index = SaveFileAsData::getIndexUsingFilter(filter, types);
    // An unknown filter falls back to the first type, so the dialog gets a default extension
    // whenever types exist.
    return types->at(index < 0 ? 0 : index).extension;
}

/** A document's title as a file name: "Text 1" with the type's extension "txt" gives "Text 1.txt".
 */
QString fileNameFromTitle(const QString &title, const QList<SaveFileAsData> *types)
{
    QString name = title.trimmed();
    // A title is free text; a file name holds no folder separators.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QChar(0), QLatin1Char('_'));
    // A title that trims to nothing or starts with a dot gives no suggestion, and the dialog opens
    // on the remembered folder alone.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return QString();
    const QString extension = types && !types->isEmpty() ? types->first().extension : QString();
    // The check ignores case, so "Notes.TXT" with extension "txt" is kept as it is.
    if (!extension.isEmpty() && !name.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
        name += QLatin1Char('.') + extension;
    return name;
}

} // namespace

class FileSaveAsHandlerImp
{
public:
    QString suggestedFileName;
};

FileSaveAsHandler::FileSaveAsHandler()
    : d(std::make_unique<FileSaveAsHandlerImp>())
{
}

FileSaveAsHandler::~FileSaveAsHandler() = default;

void FileSaveAsHandler::setSuggestedFileName(const QString &name)
{
    d->suggestedFileName = name;
}

QString FileSaveAsHandler::getSuggestedFileName() const
{
    return d->suggestedFileName;
}

SaveFileStatus FileSaveAsHandler::doAction(
    Model *model, const QList<SaveFileAsData> *types, bool flag)
{
    if (!model)
        return SaveFailed;
    // A suggestion is made only for a document without a file name, and one set earlier is kept.
    if (model->getFileName().isEmpty() && d->suggestedFileName.isEmpty())
        d->suggestedFileName = fileNameFromTitle(model->getTitle(), types);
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
    QString directory = FileCommands::rememberedDirectory();
    QString selectedFilter = FileCommands::rememberedFilter();
    if (!currentName.isEmpty()) {
        // A relative current name is resolved against the remembered directory; an absolute one
        // replaces it.
        const QFileInfo current(QDir(directory), currentName);
        // A name that does not exist (yet) has no canonical path; it is offered as it is.
        directory = current.exists() ? current.canonicalFilePath() : current.absoluteFilePath();
    } else if (!d->suggestedFileName.isEmpty()) {
        directory = QFileInfo(QDir(directory), d->suggestedFileName).absoluteFilePath();
    }

    QString name = ModalDriver::getSaveFileName(QApplication::activeWindow(), QString(), directory,
        SaveFileAsData::getFilters(types), &selectedFilter, {}, extensionOf(types, selectedFilter));
    if (name.isEmpty())
        return QString();
    FileCommands::rememberDialogChoice(name, selectedFilter);

    QString matched;
    int match = -1;
    if (types) {
        // The first type that accepts the name wins, and matched receives the pattern that did,
        // which is how an any-file match is told apart.
        for (int i = 0; i < types->size() && match < 0; ++i) {
            if (DataCollector::hasExtension(name, types->at(i).patterns, true, &matched))
                match = i;
        }
    }
    // A name that only an any-file type accepts is given the chosen type's
    // extension, unless the chosen type is that any-file type.
    const int selected = SaveFileAsData::getIndexUsingFilter(selectedFilter, types);
    // Take types "Text" (txt) and an any-file type "*" with another extension, Text selected, and
    // the name "notes". Only "*" matches and the extensions differ, so the name goes on to get the
    // Text type's extension. With the any-file type selected, the name is kept.
    const bool onlyAnyFileMatches = match >= 0 && matched == QLatin1String("*") && selected >= 0
        && types->at(selected).extension != types->at(match).extension;
    // A trailing dot also sends the name through extension fixing, so "notes." is handled too.
    if (match < 0 || name.endsWith(QLatin1Char('.')) || onlyAnyFileMatches)
        name = doUnsupportedProcessing(name, selectedFilter, types);
    return name;
}

QString FileSaveAsHandler::doUnsupportedProcessing(
    const QString &name, const QString &selectedFilter, const QList<SaveFileAsData> *types)
{
    if (!types || types->isEmpty())
        return name;
    int selected = SaveFileAsData::getIndexUsingFilter(selectedFilter, types);
    if (selected < 0)
        selected = 0;
    const SaveFileAsData &type = types->at(selected);
    QString result = name;
    // A type without an extension leaves the name untouched.
    if (!type.extension.isEmpty())
        DataCollector::appendExtensionIfNeeded(result, type.patterns, type.extension, true);
    return result;
}

bool FileSaveAsHandler::saveFile(QObject *receiver, const QString &slot, const QString &name)
{
    if (!receiver || slot.isEmpty() || name.isEmpty())
        return false;
    bool saved = false;
    // A failed call and a slot that returns false both count as a failed save.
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
    // An existing file that cannot be written needs a new name; a missing file does not.
    return file.exists() && !file.isWritable();
}

} // namespace Tarn
} // namespace Gui
