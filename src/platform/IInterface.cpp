#include <gui/tarn/port/IInterface.h>

namespace CitI {

IInterface::~IInterface() = default;

const Port::XUID &IInterface::InterfaceID()
{
    static const Port::XUID id(0x8c1f2a0e5b7d4c31ULL, 0xa4e6b90d17f3258cULL);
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
