/*
 * A QTabWidget that also answers interface queries, handing the asked identifier and its own fixed
 * one from InterfaceID to answerInterface.
 */
#include <gui/tarn/CTabWidget.h>

#include "platform/ComponentInterface_p.h"

namespace Gui {
namespace Tarn {

CTabWidget::CTabWidget(QTabWidget *parent)
    : QTabWidget(parent)
{
}

CTabWidget::~CTabWidget() = default;

const Port::XUID &CTabWidget::InterfaceID()
{
    // A function-local static is built once, so every call returns a reference to the same
    // identifier.
    static const Port::XUID id(0xb5d7a8841c2c4a56ULL, 0x82dd60d567055ec1ULL);
    return id;
}

CitI::IInterface *CTabWidget::GetInterface(const Port::XUID &interfaceId)
{
    return answerInterface(this, interfaceId, InterfaceID());
}

} // namespace Tarn
} // namespace Gui
