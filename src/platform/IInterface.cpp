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
    static const Port::XUID id(0x2f64d8b1c9a04e57ULL, 0xb3170e5d6c8a94f2ULL);
    return id;
}

} // namespace CommonI
