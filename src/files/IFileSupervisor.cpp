/*
 * Supplies IFileSupervisor's out-of-line destructor and two constant XUIDs, one for its interface
 * and one for its instance.
 */
#include <gui/tarn/IFileSupervisor.h>

namespace GuiI {

IFileSupervisor::~IFileSupervisor() = default;

const Port::XUID &IFileSupervisor::InterfaceID()
{
    static const Port::XUID id(0xC4451A986726415BULL, 0xA313977603252D0CULL);
    return id;
}

const Port::XUID &IFileSupervisor::InstanceID()
{
    // Differs from the interface identifier above.
    static const Port::XUID id(0xDC67DA5BF8B44B95ULL, 0x892F7AF5E6F6F21EULL);
    return id;
}

} // namespace GuiI
