/*
 * Gives IFileEditorManager its out-of-line destructor and a function-local static XUID as its
 * interface identifier.
 */
#include <gui/tarn/IFileEditorManager.h>

namespace GuiI {

IFileEditorManager::~IFileEditorManager() = default;

const Port::XUID &IFileEditorManager::InterfaceID()
{
    static const Port::XUID id(0x4b1e9c27d05a4f38ULL, 0x9a6d2e71c3b85f04ULL);
    return id;
}

} // namespace GuiI
