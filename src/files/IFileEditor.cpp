/*
 * Gives IFileEditor its out-of-line destructor and its fixed interface identifier.
 */
#include <gui/tarn/IFileEditor.h>

namespace GuiI {

IFileEditor::~IFileEditor() = default;

const Port::XUID &IFileEditor::InterfaceID()
{
    static const Port::XUID id(0x7c35a0e8f29b4d61ULL, 0xb84f1d6a05e2c973ULL);
    return id;
}

} // namespace GuiI
