#ifndef GUI_TARN_SAVEFILEASDATA_H
#define GUI_TARN_SAVEFILEASDATA_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QList>
#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/** A file type that a document can be saved as: "Text files", "*.txt", "txt". */
class GUI_TARN_EXPORT SaveFileAsData
{
public:
    SaveFileAsData() = default;
    SaveFileAsData(const QString &description, const QString &patterns, const QString &extension);

    QString description;
    /** Space-separated patterns such as "*.txt *.text". */
    QString patterns;
    /** Appended to a typed name that lacks one. */
    QString extension;

    /** The file-dialog filters of @p list, "Description (patterns)" joined with ";;". */
    static QString getFilters(const QList<SaveFileAsData> *list);
    /** The first record whose built filter is @p filter, or -1. */
    static int getIndexUsingFilter(const QString &filter, const QList<SaveFileAsData> *list);
    /** The first record with @p description, or -1. */
    static int getIndexUsingDescription(
        const QString &description, const QList<SaveFileAsData> *list);
    /** The first record whose patterns match @p fileName, or -1. */
    static int getIndexUsingFileName(const QString &fileName, const QList<SaveFileAsData> *list);
};

} // namespace Tarn
} // namespace Gui

#endif
