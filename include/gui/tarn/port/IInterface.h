#ifndef GUI_TARN_PORT_IINTERFACE_H
#define GUI_TARN_PORT_IINTERFACE_H

#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/port/XUID.h>

#include <QtCore/QObject>

namespace CitI {

/**
 * The base of every component interface.
 *
 * A component answers GetInterface() with a pointer to the part of itself that
 * implements the interface with the given identifier, or null when it does not
 * offer that interface. Every component offers the base identifier InterfaceID().
 */
class GUI_TARN_EXPORT IInterface
{
public:
    virtual ~IInterface();

    virtual IInterface *GetInterface(const Port::XUID &interfaceId) = 0;

    /** The identifier of the base interface, offered by every component. */
    static const Port::XUID &InterfaceID();
};

} // namespace CitI

// Lets qobject_cast and the cast by the name "CitI::IInterface" reach the component
// side of any toolkit object that declares Q_INTERFACES(CitI::IInterface).
Q_DECLARE_INTERFACE(CitI::IInterface, "CitI::IInterface")

namespace CommonI {

/**
 * The reference-count interface. A component that offers it is owned by the
 * counted references (CommonI::RefCountPtr) that point at it; one that does not
 * is only observed by them.
 */
class GUI_TARN_EXPORT IRefCount : public CitI::IInterface
{
public:
    virtual void AddRef() = 0;
    /** Drops one reference; the component deletes itself when the count reaches zero. */
    virtual void Release() = 0;

    static const Port::XUID &InterfaceID();
};

} // namespace CommonI

#endif
