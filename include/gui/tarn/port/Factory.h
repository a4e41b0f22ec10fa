#ifndef GUI_TARN_PORT_FACTORY_H
#define GUI_TARN_PORT_FACTORY_H

#include <gui/tarn/port/IInterface.h>
#include <gui/tarn/port/RefCountPtr.h>
#include <gui/tarn/port/StringBase.h>

namespace CitP {

/**
 * Creates components by class identifier.
 *
 * Classes are registered in-process with RegisterClass(), typically from a static
 * constructor of the library that implements them; LoadLibraryFactory() loads such
 * a library from the installation so that its classes become available.
 */
class GUI_TARN_EXPORT Factory
{
public:
    using CreateFunction = CitI::IInterface *(*)();

    /** Registers @p create for @p classId; a later registration replaces it. */
    static void RegisterClass(const Port::XUID &classId, CreateFunction create);
    static void UnRegisterClass(const Port::XUID &classId);

    /**
     * Loads the component library @p name (a library name without directory or
     * suffix, looked up below the installation roots) once per process.
     * Returns false when it cannot be found or loaded, or when the name is unsafe.
     */
    static bool LoadLibraryFactory(const Port::StringBase<char> &name);

    /** A counted reference to a new instance of @p classId, or a null reference. */
    static CommonI::RefCountPtr<CitI::IInterface> CreateInstanceRef(const Port::XUID &classId);
};

} // namespace CitP

#endif
