#ifndef GUI_TARN_FILESAVEHANDLER_H
#define GUI_TARN_FILESAVEHANDLER_H

#include <gui/tarn/FileSaveAsHandler.h>

namespace Gui {
namespace Tarn {

/** Saves a document under its own name, and asks for one only where it must. */
class GUI_TARN_EXPORT FileSaveHandler : public FileSaveAsHandler
{
public:
    FileSaveHandler();
    ~FileSaveHandler() override;

    using FileSaveAsHandler::doAction;
    SaveFileStatus doAction(QObject *receiver, const QString &slot,
        const QList<SaveFileAsData> *types, const QString &currentName, bool flag) override;
};

} // namespace Tarn
} // namespace Gui

#endif
