#ifndef GUI_TARN_PROPSHEETSETTINGSKEYS_P_H
#define GUI_TARN_PROPSHEETSETTINGSKEYS_P_H

#include <QtCore/QString>

/*
 * The keys a property sheet keeps in the settings store, named once. The tree
 * state lives below the sheet's object name; the placement is shared by every
 * sheet of one class, apart for sheets that hide their tree.
 */
namespace Gui::Tarn::PropSheetSettingsKeys {

inline QString placement(const QString &className, bool treeHidden)
{
    return QStringLiteral("Settings/%1%2Placement")
        .arg(className, treeHidden ? QStringLiteral("NoTree") : QString());
}

/** The names of the top-level entries left expanded. */
inline QString expanded(const QString &sheetKey)
{
    return sheetKey + QStringLiteral("/Expanded");
}

/** The names of the top-level entries left collapsed. */
inline QString collapsed(const QString &sheetKey)
{
    return sheetKey + QStringLiteral("/Collapsed");
}

/** The paths of the selected entries. */
inline QString selected(const QString &sheetKey)
{
    return sheetKey + QStringLiteral("/Selected");
}

/** The splitter between tree and pages (QSplitter::saveState()). */
inline QString splitter(const QString &sheetKey)
{
    return sheetKey + QStringLiteral("/Splitter");
}

} // namespace Gui::Tarn::PropSheetSettingsKeys

#endif
