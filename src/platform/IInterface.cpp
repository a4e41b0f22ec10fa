#include <gui/tarn/port/IInterface.h>

namespace CitI {

IInterface::~IInterface() = default;

const Port::XUID &IInterface::InterfaceID()
{
    // The identifier every component of the family agrees on.
    static const Port::XUID id(0xC569A98287C54D45ULL, 0x8A2C17B796723BDCULL);
    return id;
}

} // namespace CitI

namespace CommonI {

const Port::XUID &IRefCount::InterfaceID()
{
    // The identifier the file supervisor asks its editor managers for.
    static const Port::XUID id(0xF35246530FB84605ULL, 0xA6C16E80946A2CDDULL);
    return id;
}

} // namespace CommonI
