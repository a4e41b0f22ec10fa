#ifndef GUI_TARN_COMPONENTINTERFACE_P_H
#define GUI_TARN_COMPONENTINTERFACE_P_H

#include <gui/tarn/port/IInterface.h>
#include <gui/tarn/port/XUID.h>

namespace Gui {
namespace Tarn {

/**
 * What every component's GetInterface() answers: @p component for the base interface
 * identifier and for the class's own identifier @p own, null for any other.
 */
template<typename Component>
CitI::IInterface *answerInterface(Component *component, const Port::XUID &asked,
                                  const Port::XUID &own)
{
    if (asked == CitI::IInterface::InterfaceID() || asked == own)
        return component;
    return nullptr;
}

} // namespace Tarn
} // namespace Gui

#endif
