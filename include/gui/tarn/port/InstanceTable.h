#ifndef GUI_TARN_PORT_INSTANCETABLE_H
#define GUI_TARN_PORT_INSTANCETABLE_H

#include <gui/tarn/port/IInterface.h>

namespace CitP {

/**
 * The process-wide table of well-known component instances, keyed by identifier.
 *
 * The table neither owns nor counts the instances: an object unregisters itself
 * before it dies. It may be used from any thread and from static constructors.
 */
class GUI_TARN_EXPORT InstanceTable
{
public:
    /** Makes @p instance the one returned for @p id, replacing an earlier one. */
    static void RegisterInstance(const Port::XUID &id, CitI::IInterface *instance);
    /** Forgets @p instance under every identifier it was registered with. */
    static void UnRegisterInstance(CitI::IInterface *instance);
    /** The instance registered for @p id, or null. */
    static CitI::IInterface *GetInstance(const Port::XUID &id);
};

} // namespace CitP

#endif
