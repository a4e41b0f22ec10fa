/*
 * Maps identifiers to registered component instances under one mutex; the table stores raw
 * pointers and owns none of them.
 */
#include <gui/tarn/port/InstanceTable.h>

#include <QtCore/QHash>
#include <QtCore/QMutex>

namespace CitP {

namespace {

struct Registry
{
    QMutex lock;
    QHash<Port::XUID, CitI::IInterface *> instances;
};

// Function-local so that the table works from any static constructor.
Registry &registry()
{
    static Registry table;
    return table;
}

} // namespace

void InstanceTable::RegisterInstance(const Port::XUID &id, CitI::IInterface *instance)
{
    Registry &table = registry();
    QMutexLocker locker(&table.lock);
    // A null instance removes the identifier's entry, and an existing identifier is overwritten.
    if (instance)
        table.instances.insert(id, instance);
    else
        table.instances.remove(id);
}

void InstanceTable::UnRegisterInstance(CitI::IInterface *instance)
{
    Registry &table = registry();
    QMutexLocker locker(&table.lock);
    // Removes every identifier mapped to this instance, since one instance may be registered under
    // several.
    table.instances.removeIf([instance](const auto &entry) { return entry.value() == instance; });
}

CitI::IInterface *InstanceTable::GetInstance(const Port::XUID &id)
{
    Registry &table = registry();
    QMutexLocker locker(&table.lock);
    return table.instances.value(id, nullptr);
}

} // namespace CitP
