#ifndef GUI_TARN_FILESAVEASHANDLER_H
#define GUI_TARN_FILESAVEASHANDLER_H

#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/SaveFileAsData.h>

#include <QtCore/QList>

#include <memory>

class QObject;

namespace Gui {
namespace Tarn {

class FileSaveAsHandlerImp;
class Model;

/** Result of a save: saved, failed, or cancelled by the user. */
enum SaveFileStatus {
    SaveCancelled = -1,
    SaveFailed = 0,
    Saved = 1,
};

/**
 * Saves a document under a name the user chooses. Models and other code create
 * it on the stack:
 *
 * @code
 * Gui::Tarn::FileSaveAsHandler saveAs;
 * if (saveAs.doAction(model, &types, false) == Gui::Tarn::Saved) ...
 * @endcode
 */
class GUI_TARN_EXPORT FileSaveAsHandler
{
public:
    FileSaveAsHandler();
    virtual ~FileSaveAsHandler();

    /**
     * Saves @p model through its slot "1saveFile(const QString&)". A model without
     * a file is offered its title with the first type's extension ("Text 1.txt").
     */
    SaveFileStatus doAction(Model *model, const QList<SaveFileAsData> *types, bool flag);
    /**
     * Asks for a name and calls @p slot on @p receiver with it. Failed when the
     * receiver or slot is missing or the slot reports failure; cancelled when the
     * user gives no name.
     */
    virtual SaveFileStatus doAction(QObject *receiver, const QString &slot,
        const QList<SaveFileAsData> *types, const QString &currentName, bool flag);
    /** The name the user chose; empty when cancelled. */
    virtual QString getUsersChoice(
        const QList<SaveFileAsData> *types, const QString &currentName, bool flag);
    virtual QString doUnsupportedProcessing(
        const QString &name, const QString &selectedFilter, const QList<SaveFileAsData> *types);
    /** Calls @p slot on @p receiver with @p name; its bool result, false when any is missing. */
    virtual bool saveFile(QObject *receiver, const QString &slot, const QString &name);

    /** Whether saving @p name must ask for another name: empty, untitled or not writable. */
    static bool isCandidateForSaveAs(const QString &name);

    /**
     * The file name the dialog offers when there is no current name, in the
     * remembered folder; empty offers none.
     */
    void setSuggestedFileName(const QString &name);
    QString getSuggestedFileName() const;

private:
    std::unique_ptr<FileSaveAsHandlerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
