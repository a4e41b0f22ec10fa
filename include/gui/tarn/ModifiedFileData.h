#ifndef GUI_TARN_MODIFIEDFILEDATA_H
#define GUI_TARN_MODIFIEDFILEDATA_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QMessageBox>

namespace Gui {
namespace Tarn {

class Model;

/**
 * A modified document's answer to a modified-file request: the object and the
 * slots through which the save protocol saves it ("1onFileSaveAction()") or
 * drops its changes ("1setModified(bool)").
 */
class GUI_TARN_EXPORT ModifiedFileData
{
public:
    ModifiedFileData() = default;
    ModifiedFileData(QObject *receiver, const char *saveSlot, const char *setModifiedSlot,
        const QString &fileName);
    ModifiedFileData(Model *model, const QString &fileName);

    /** True when any part is null or empty. */
    bool isEmpty() const;

    QPointer<QObject> receiver;
    QString saveSlot;
    QString setModifiedSlot;
    QString fileName;

    /** The index of the first record with @p object and @p fileName in @p list, or -1. */
    static int getIndexUsingObjectAndFileName(
        QObject *object, const QString &fileName, const QList<ModifiedFileData> *list);
    /**
     * Asks "Do you want to save the changes you made to: '<fileName>'?" with Yes,
     * No and Cancel. The box belongs to the active window; @p parent is not used.
     */
    static QMessageBox::StandardButton getSaveChangesChoice(
        const QString &fileName, QWidget *parent = nullptr);
    /**
     * @p fileName broken into lines for a message: before a path separator
     * between columns 80 and 150, or at column 80 when there is none.
     */
    static QString wrapFileName(const QString &fileName);
};

} // namespace Tarn
} // namespace Gui

#endif
