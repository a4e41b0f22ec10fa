// A component library: its classes register with the factory when it is loaded.
#include <gui/tarn/port/Factory.h>

namespace {

const Port::XUID counterClass(0x1111222233334444ULL, 0x5555666677778888ULL);

/** A component that offers reference counting and so is owned by its references. */
class CountedComponent : public CommonI::IRefCount
{
public:
    CitI::IInterface *GetInterface(const Port::XUID &id) override
    {
        if (id == CitI::IInterface::InterfaceID() || id == CommonI::IRefCount::InterfaceID())
            return this;
        return nullptr;
    }
    void AddRef() override { ++m_references; }
    void Release() override
    {
        if (--m_references == 0)
            delete this;
    }

private:
    int m_references = 0;
};

const bool registered = [] {
    CitP::Factory::RegisterClass(
        counterClass, [] { return static_cast<CitI::IInterface *>(new CountedComponent); });
    return true;
}();

} // namespace
