/*
 * Supplies the search-context source interface's ID, built once and shared by every caller.
 */
#include <gui/tarn/ISearchContextSource.h>

namespace GuiI {

const Port::XUID &ISearchContextSource::InterfaceID()
{
    static const Port::XUID id(0xe2a9174d53c64b08ULL, 0x86f4d0b21a9c3e65ULL);
    return id;
}

} // namespace GuiI
