/*
 * Answers CObject's interface queries by passing the requested ID and the class's own fixed ID to
 * answerInterface().
 */
#include <gui/tarn/CObject.h>

#include "platform/ComponentInterface_p.h"

namespace Gui {
namespace Tarn {

CObject::CObject(QObject *parent)
    : QObject(parent)
{
}

CObject::~CObject() = default;

const Port::XUID &CObject::InterfaceID()
{
    // The ID is built on the first call, and the same reference is returned from then on.
    static const Port::XUID id(0x59b873c4df7947aeULL, 0x9f5d561a20447d51ULL);
    return id;
}

CitI::IInterface *CObject::GetInterface(const Port::XUID &interfaceId)
{
    return answerInterface(this, interfaceId, InterfaceID());
}

} // namespace Tarn
} // namespace Gui
