/*
 * Implements the small records that file commands gather through a data request: handlers for new,
 * open and new-window commands, save-as types, and modified files waiting for a save. Each record
 * that has a receiver checks its slot when it is built, and counts as empty without a receiver or
 * slot. The static helpers search a list with a predicate and return -1 when nothing matches or
 * the list is null. Other helpers build the ";;"-joined filter strings that file dialogs take.
 * ModifiedFileData also words the save-changes question, wrapping a long path first.
 */
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/MessageBox.h>
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/ModifiedFileData.h>
#include <gui/tarn/NewFileData.h>
#include <gui/tarn/NewWindowData.h>
#include <gui/tarn/OpenFileChoice.h>
#include <gui/tarn/OpenFileData.h>
#include <gui/tarn/SaveFileAsData.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

namespace Gui {
namespace Tarn {

namespace {

/** Index of the first record of @p list for which @p matches is true, or -1. */
template<class Record, class Predicate>
int indexOfFirst(const QList<Record> *list, Predicate matches)
{
    // A null list counts as empty, so every getIndexUsing helper may be given no list.
    if (!list)
        return -1;
    for (int i = 0; i < list->size(); ++i) {
        if (matches(list->at(i)))
            return i;
    }
    return -1;
}

bool isAnyFilePattern(const QString &patterns)
{
    const QString trimmed = patterns.trimmed();
    // Only the exact patterns "*.*" and "*" count, after trimming; "*.* *.txt" does not.
    return trimmed == QLatin1String("*.*") || trimmed == QLatin1String("*");
}

} // namespace

// ---------------------------------------------------------------------------

NewFileData::NewFileData(QObject *receiver, const char *slot, const QString &description)
    : receiver(receiver)
    , slot(QString::fromLatin1(slot))
    , description(description)
{
    MetaObject::checkSlot(receiver, slot);
}

bool NewFileData::isEmpty() const
{
    return !receiver || slot.isEmpty();
}

// ---------------------------------------------------------------------------

OpenFileData::OpenFileData(
    QObject *receiver, const char *slot, const QString &description, const QString &patterns)
    : receiver(receiver)
    , slot(QString::fromLatin1(slot))
    , description(description)
    , patterns(patterns)
{
    MetaObject::checkSlot(receiver, slot);
}

bool OpenFileData::isEmpty() const
{
    return !receiver || slot.isEmpty();
}

QString OpenFileData::getFilters(const QList<OpenFileData> *list, bool addAllFilter)
{
    QStringList filters;
    QStringList allPatterns;
    if (list) {
        for (const OpenFileData &data : *list) {
            // With the all filter on, an any-file entry is left out because the closing "All Files
            // (*)" entry covers it; without the all filter, such an entry is kept as given.
            if (addAllFilter && isAnyFilePattern(data.patterns))
                continue;
            filters.append(DataCollector::buildFilter(data.description, data.patterns));
            if (!addAllFilter)
                continue;
            // Patterns are split on spaces and gathered without duplicates in first-seen order, so
            // "*.a *.b" and "*.b *.c" give "*.a *.b *.c".
            for (const QString &pattern :
                data.patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (!allPatterns.contains(pattern))
                    allPatterns.append(pattern);
            }
        }
    }
    QString result = filters.join(QLatin1String(";;"));
    if (addAllFilter) {
        // With two types the result is their two filters, then the combined entry, then the
        // any-file entry, all joined by ";;". With no list, only the any-file entry remains.
        if (!result.isEmpty())
            result += QLatin1String(";;");
        if (!allPatterns.isEmpty())
            result += QCoreApplication::translate("Gui::Tarn::OpenFileData", "All Quarva Files")
                + QLatin1String(" (") + allPatterns.join(QLatin1Char(' ')) + QLatin1String(");;");
        // "*.*" would leave out every file without a dot here.
        result += QCoreApplication::translate("Gui::Tarn::OpenFileData", "All Files")
            + QLatin1String(" (*)");
    }
    return result;
}

int OpenFileData::getIndexUsingFileName(const QString &fileName, const QList<OpenFileData> *list)
{
    // The first type whose patterns accept the name's extension wins, so list order decides
    // between overlapping patterns.
    return indexOfFirst(list, [&fileName](const OpenFileData &data) {
        return DataCollector::hasExtension(fileName, data.patterns, true);
    });
}

// ---------------------------------------------------------------------------

OpenFileChoice::OpenFileChoice(const OpenFileData &data, const QString &fileName)
{
    set(data, fileName);
}

void OpenFileChoice::set(const OpenFileData &data, const QString &fileName)
{
    receiver = data.receiver;
    slot = data.slot;
    this->fileName = fileName;
}

bool OpenFileChoice::isEmpty() const
{
    // Unlike the data it is built from, a choice also needs a file name.
    return !receiver || slot.isEmpty() || fileName.isEmpty();
}

// ---------------------------------------------------------------------------

NewWindowData::NewWindowData(
    QObject *receiver, const char *slot, const QString &text, const QString &iconName)
    : receiver(receiver)
    , slot(QString::fromLatin1(slot))
    , text(text)
    , iconName(iconName)
{
    MetaObject::checkSlot(receiver, slot);
}

bool NewWindowData::isEmpty() const
{
    return !receiver || slot.isEmpty();
}

// ---------------------------------------------------------------------------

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
            filters.append(DataCollector::buildFilter(data.description, data.patterns));
    }
    return filters.join(QLatin1String(";;"));
}

int SaveFileAsData::getIndexUsingFilter(const QString &filter, const QList<SaveFileAsData> *list)
{
    return indexOfFirst(list, [&filter](const SaveFileAsData &data) {
        return DataCollector::buildFilter(data.description, data.patterns) == filter;
    });
}

int SaveFileAsData::getIndexUsingDescription(
    const QString &description, const QList<SaveFileAsData> *list)
{
    return indexOfFirst(list,
        [&description](const SaveFileAsData &data) { return data.description == description; });
}

int SaveFileAsData::getIndexUsingFileName(
    const QString &fileName, const QList<SaveFileAsData> *list)
{
    return indexOfFirst(list, [&fileName](const SaveFileAsData &data) {
        return DataCollector::hasExtension(fileName, data.patterns, true);
    });
}

// ---------------------------------------------------------------------------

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

// Binds the model's own save and set-modified slots, written with the "1" prefix that Qt's SLOT
// macro gives.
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
    return indexOfFirst(list, [object, &fileName](const ModifiedFileData &data) {
        // A match needs both the same receiver and the same name, so one object can hold records
        // for several files.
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
    while (rest.size() > shortest) {
        // The search starts at column 80, so a separator earlier in the line is never a cut point.
        const qsizetype at = rest.indexOf(separator, shortest);
        qsizetype cut;
        if (at < 0) {
            // Without a separator, a rest of up to 150 characters stays on one line; only a longer
            // one is cut at 80.
            if (rest.size() <= longest)
                break;
            cut = shortest;
        } else {
            // For a 200-character path whose first separator past column 80 is at 120, the cut is
            // at 120 and the separator begins the next line. If that separator were at 170, the
            // cut would be at 80.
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
    // The parent widget argument goes unused here.
    return MessageBox::question(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

} // namespace Tarn
} // namespace Gui
