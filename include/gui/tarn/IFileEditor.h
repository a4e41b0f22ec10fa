#ifndef GUI_TARN_IFILEEDITOR_H
#define GUI_TARN_IFILEEDITOR_H

#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/port/IInterface.h>

namespace GuiI {

/**
 * An open editor of one file, as its editor manager hands it to the file
 * supervisor (GuiI::IFileEditorManager::GetFileEditor()).
 *
 * The supervisor only asks it to come to the front, on the application's thread,
 * when someone opens a file that it already shows.
 */
class GUI_TARN_EXPORT IFileEditor : public CitI::IInterface
{
public:
    ~IFileEditor() override;

    /** Brings the editor's window to the front and gives it the focus. */
    virtual void Activate() = 0;

    static const Port::XUID &InterfaceID();
};

} // namespace GuiI

Q_DECLARE_INTERFACE(GuiI::IFileEditor, "GuiI::IFileEditor")

#endif
