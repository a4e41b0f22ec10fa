#include <gui/tarn/IFileEditor.h>
#include <gui/tarn/IFileEditorManager.h>
#include <gui/tarn/IFileSupervisor.h>

// The file interfaces share one source: each has only its identifier and its
// destructor out of line.

namespace GuiI {

IFileSupervisor::~IFileSupervisor() = default;

const Port::XUID &IFileSupervisor::InterfaceID()
{
    static const Port::XUID id(0xC4451A986726415BULL, 0xA313977603252D0CULL);
    return id;
}

const Port::XUID &IFileSupervisor::InstanceID()
{
    static const Port::XUID id(0xDC67DA5BF8B44B95ULL, 0x892F7AF5E6F6F21EULL);
    return id;
}

IFileEditorManager::~IFileEditorManager() = default;

const Port::XUID &IFileEditorManager::InterfaceID()
{
    static const Port::XUID id(0x4b1e9c27d05a4f38ULL, 0x9a6d2e71c3b85f04ULL);
    return id;
}

IFileEditor::~IFileEditor() = default;

const Port::XUID &IFileEditor::InterfaceID()
{
    static const Port::XUID id(0x7c35a0e8f29b4d61ULL, 0xb84f1d6a05e2c973ULL);
    return id;
}

} // namespace GuiI
