#ifndef GUI_TARN_MODIFIEDFILEDATA_H
#define GUI_TARN_MODIFIEDFILEDATA_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QMessageBox>

#include <functional>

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
    /**
     * Saves with @p save (true when saved) and marks the document saved with
     * @p setModified(false); both are called only while @p receiver lives.
     */
    ModifiedFileData(QObject *receiver, std::function<bool()> save,
        std::function<void(bool)> setModified, const QString &fileName);
    /** Saves and marks saved with @p receiver's member functions. */
    template<class Receiver>
    ModifiedFileData(Receiver *receiver, bool (Receiver::*save)(),
        void (Receiver::*setModified)(bool), const QString &fileName)
        : ModifiedFileData(static_cast<QObject *>(receiver),
              std::function<bool()>([receiver, save] { return (receiver->*save)(); }),
              std::function<void(bool)>(
                  [receiver, setModified](bool modified) { (receiver->*setModified)(modified); }),
              fileName)
    {
    }

    /** True when the receiver is gone, the file name is empty, or saving or marking
     *  saved has neither a slot nor a function. */
    bool isEmpty() const;

    QPointer<QObject> receiver;
    QString saveSlot;
    QString setModifiedSlot;
    /** Set by the function forms; called instead of the slots. */
    std::function<bool()> saveFunction;
    std::function<void(bool)> setModifiedFunction;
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
