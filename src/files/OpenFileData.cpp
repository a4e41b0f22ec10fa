/*
 * Describes the handlers that can open files: each is a receiver with a slot name or a function,
 * plus a description and space-separated patterns. From a list of them it builds the filter string
 * of a file dialog. getIndexUsingFileName returns the position of the first entry whose patterns
 * match a file name's extension; it goes through indexOfFirst, so a null list gives -1.
 */
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/OpenFileData.h>

#include "RecordIndex_p.h"

#include <QtCore/QCoreApplication>

namespace Gui {
namespace Tarn {

namespace {

// Only consulted when the combined filters are added: such catch-all entries are then skipped
// completely, because the closing "All Files (*)" entry already covers them.
bool isAnyFilePattern(const QString &patterns)
{
    const QString trimmed = patterns.trimmed();
    return trimmed == QLatin1String("*.*") || trimmed == QLatin1String("*");
}

} // namespace

OpenFileData::OpenFileData(
    QObject *receiver, const char *slot, const QString &description, const QString &patterns)
    : receiver(receiver)
    , slot(QString::fromLatin1(slot))
    , description(description)
    , patterns(patterns)
{
    // Only the slot-name constructor runs this check against the receiver; the function
    // constructor does not.
    MetaObject::checkSlot(receiver, slot);
}

OpenFileData::OpenFileData(QObject *receiver, std::function<bool(const QString &)> open,
    const QString &description, const QString &patterns)
    : receiver(receiver)
    , function(std::move(open))
    , description(description)
    , patterns(patterns)
{
}

bool OpenFileData::isEmpty() const
{
    return !receiver || (slot.isEmpty() && !function);
}

QString OpenFileData::getFilters(const QList<OpenFileData> *list, bool addAllFilter)
{
    QStringList filters;
    QStringList allPatterns;
    if (list) {
        for (const OpenFileData &data : *list) {
            // Example with addAllFilter: entries with patterns "*.txt" and "*.log *.txt" give
            // their two built filters joined by ";;", then "All Quarva Files (*.txt *.log)" and
            // finally "All Files (*)". A pattern appears once in the combined entry even when
            // several entries share it.
            if (addAllFilter && isAnyFilePattern(data.patterns))
                continue;
            filters.append(DataCollector::buildFilter(data.description, data.patterns));
            if (!addAllFilter)
                continue;
            for (const QString &pattern :
                data.patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (!allPatterns.contains(pattern))
                    allPatterns.append(pattern);
            }
        }
    }
    QString result = filters.join(QLatin1String(";;"));
    if (addAllFilter) {
        // A null or empty list still yields just "All Files (*)", because no leading ";;" and no
        // combined entry are added.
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
    return indexOfFirst(list, [&fileName](const OpenFileData &data) {
        return DataCollector::hasExtension(fileName, data.patterns, true);
    });
}

} // namespace Tarn
} // namespace Gui
