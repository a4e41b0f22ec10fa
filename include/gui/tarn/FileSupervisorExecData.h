#ifndef GUI_TARN_FILESUPERVISOREXECDATA_H
#define GUI_TARN_FILESUPERVISOREXECDATA_H

#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/port/IInterface.h>
#include <gui/tarn/port/StringBase.h>

#include <QtCore/QMetaType>

namespace GuiI {
class IFileEditor;
class IFileEditorManager;
} // namespace GuiI

namespace Gui {
namespace Tarn {

/**
 * One request that the file supervisor carries over to the application's thread
 * (FileSupervisor::execFunction()), and its answer. Travels by pointer; the pointer
 * type is known to the meta-type system as "Gui::Tarn::FileSupervisorExecData*".
 */
struct GUI_TARN_EXPORT FileSupervisorExecData
{
    enum Type {
        OpenFileType = 1,
        CloseFileType = 2,
        GetFileEditorType = 3,
        ActivateFileEditorWindowType = 4,
        ShowMessageType = 5,
    };

    int type = OpenFileType;
    /** The normalized file name; the text of a message request. */
    Port::StringBase<char> fileName;
    const CitI::IInterface *context = nullptr;
    /** With an open request, the manager that opens the file without further questions. */
    GuiI::IFileEditorManager *manager = nullptr;
    int openResult = -1;
    GuiI::IFileEditor *editor = nullptr;
    qint64 result = 0;
    bool flag = true;
};

} // namespace Tarn
} // namespace Gui

Q_DECLARE_METATYPE(Gui::Tarn::FileSupervisorExecData *)

#endif
