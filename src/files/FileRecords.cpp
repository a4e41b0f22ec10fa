#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/ModifiedFileData.h>
#include <gui/tarn/SaveFileAsData.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

namespace Gui {
namespace Tarn {

SaveFileAsData::SaveFileAsData(
    const QString &description, const QString &patterns, const QString &extension)
    : description(description)
    , patterns(patterns)
    , extension(extension)
{
}

QString SaveFileAsData::getFilters(const QList<SaveFileAsData> *list)
{
    QStringList filters;
    if (list) {
        for (const SaveFileAsData &data : *list)
            filters.append(
                data.description + QLatin1String(" (") + data.patterns + QLatin1Char(')'));
    }
    return filters.join(QLatin1String(";;"));
}

ModifiedFileData::ModifiedFileData(
    QObject *receiver, const char *saveSlot, const char *setModifiedSlot, const QString &fileName)
    : receiver(receiver)
    , saveSlot(QString::fromLatin1(saveSlot))
    , setModifiedSlot(QString::fromLatin1(setModifiedSlot))
    , fileName(fileName)
{
}

ModifiedFileData::ModifiedFileData(Model *model, const QString &fileName)
    : ModifiedFileData(model, "1onFileSaveAction()", "1setModified(bool)", fileName)
{
}

bool ModifiedFileData::isEmpty() const
{
    return !receiver || saveSlot.isEmpty() || setModifiedSlot.isEmpty() || fileName.isEmpty();
}

int ModifiedFileData::getIndexUsingObjectAndFileName(
    QObject *object, const QString &fileName, const QList<ModifiedFileData> *list)
{
    if (!list)
        return -1;
    for (int i = 0; i < list->size(); ++i) {
        const ModifiedFileData &data = list->at(i);
        if (data.receiver == object && data.fileName == fileName)
            return i;
    }
    return -1;
}

QMessageBox::StandardButton ModifiedFileData::getSaveChangesChoice(
    const QString &fileName, QWidget *parent)
{
    const QString text = QCoreApplication::translate(
        "Gui::Tarn::ModifiedFileData", "Do you want to save the changes you made to:\n'%1'?")
                             .arg(fileName);
    if (!parent && QCoreApplication::instance())
        parent = QApplication::activeWindow();
    const QString caption =
        ApplicationBase::getInstance() ? ApplicationBase::getApplicationName() : QString();
    return ModalDriver::ask(QMessageBox::Question, parent, caption, text,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
}

} // namespace Tarn
} // namespace Gui
