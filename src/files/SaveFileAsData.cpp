/*
 * Holds one save-as file type and finds entries in a list of them. getFilters() joins each entry's
 * built filter with ";;", the separator file dialogs take between filters. The three lookups pass
 * indexOfFirst a test on the built filter, the description, or whether the file name matches the
 * patterns.
 */
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/SaveFileAsData.h>

#include "RecordIndex_p.h"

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
    // A null list gives an empty filter string.
    if (list) {
        for (const SaveFileAsData &data : *list)
            filters.append(DataCollector::buildFilter(data.description, data.patterns));
    }
    return filters.join(QLatin1String(";;"));
}

int SaveFileAsData::getIndexUsingFilter(const QString &filter, const QList<SaveFileAsData> *list)
{
    // Compares with the same buildFilter() text that getFilters() joins, so a filter chosen from
    // that string maps back to its entry.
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
        // Matches on the entry's patterns, not on its extension field.
        return DataCollector::hasExtension(fileName, data.patterns, true);
    });
}

} // namespace Tarn
} // namespace Gui
