/*
 * Describes one modified document that may need saving. It holds a receiver, a file name, and two
 * ways to act on the document: either slot names called through `MetaObject`, or `std::function`
 * callbacks for saving and for clearing the modified flag. The `Model` constructor wires a model's
 * own slots. `isEmpty()` marks entries that cannot be acted on, and `getSaveChangesChoice()` asks
 * the person about one file, with long paths wrapped.
 */
#include <gui/tarn/MessageBox.h>
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/ModifiedFileData.h>

#include "RecordIndex_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

namespace Gui {
namespace Tarn {

// Slot names are kept as Latin-1 text; `checkSlot()` is run on both at construction.
ModifiedFileData::ModifiedFileData(
    QObject *receiver, const char *saveSlot, const char *setModifiedSlot, const QString &fileName)
    : receiver(receiver)
    , saveSlot(QString::fromLatin1(saveSlot))
    , setModifiedSlot(QString::fromLatin1(setModifiedSlot))
    , fileName(fileName)
{
    MetaObject::checkSlot(receiver, saveSlot);
    MetaObject::checkSlot(receiver, setModifiedSlot);
}

// Slot names in the form Qt's `SLOT()` macro produces, naming the model's own save and
// modified-flag methods.
ModifiedFileData::ModifiedFileData(Model *model, const QString &fileName)
    : ModifiedFileData(model, "1onFileSaveAction()", "1setModified(bool)", fileName)
{
}

ModifiedFileData::ModifiedFileData(QObject *receiver, std::function<bool()> save,
    std::function<void(bool)> setModified, const QString &fileName)
    : receiver(receiver)
    , saveFunction(std::move(save))
    , setModifiedFunction(std::move(setModified))
    , fileName(fileName)
{
}

// Empty without a receiver, a way to save, a way to clear the flag, or a name. The savers skip
// such entries.
bool ModifiedFileData::isEmpty() const
{
    return !receiver || (saveSlot.isEmpty() && !saveFunction)
        || (setModifiedSlot.isEmpty() && !setModifiedFunction) || fileName.isEmpty();
}

int ModifiedFileData::getIndexUsingObjectAndFileName(
    QObject *object, const QString &fileName, const QList<ModifiedFileData> *list)
{
    // Finds the first entry with the same receiver and name; callers treat a negative index as
    // none.
    return indexOfFirst(list, [object, &fileName](const ModifiedFileData &data) {
        return data.receiver == object && data.fileName == fileName;
    });
}

QString ModifiedFileData::wrapFileName(const QString &fileName)
{
    // Long paths are broken before a separator between columns 80 and 150, or
    // at column 80 when there is none, so that the question keeps a sane width.
    static const QRegularExpression separator(QStringLiteral("[/\\\\]"));
    const qsizetype shortest = 80;
    const qsizetype longest = 150;
    QString wrapped;
    QString rest = fileName;
    // Example: a 200-character path with separators at 40, 95 and 160 is cut at 95. The remaining
    // 105 characters have no separator from column 80 on and are at most 150 long, so they stay on
    // the second line.
    while (rest.size() > shortest) {
        const qsizetype at = rest.indexOf(separator, shortest);
        qsizetype cut;
        if (at < 0) {
            if (rest.size() <= longest)
                break;
            cut = shortest;
        } else {
            // A separator beyond column 150 would leave too long a line, so the cut falls at 80.
            cut = at > longest ? shortest : at;
        }
        wrapped += rest.left(cut) + QLatin1Char('\n');
        rest = rest.mid(cut);
    }
    return wrapped + rest;
}

QMessageBox::StandardButton ModifiedFileData::getSaveChangesChoice(
    const QString &fileName, QWidget *)
{
    const QString text = QCoreApplication::translate(
        "Gui::Tarn::ModifiedFileData", "Do you want to save the changes you made to:\n'%1'?")
                             .arg(wrapFileName(fileName));
    // Returns the button pressed; callers treat anything but Yes or No as cancel.
    return MessageBox::question(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

} // namespace Tarn
} // namespace Gui
