/*
 * A QWidget that also answers interface queries, passing the asked identifier and its own from
 * InterfaceID to answerInterface.
 */
#include <gui/tarn/CWidget.h>

#include "platform/ComponentInterface_p.h"

namespace Gui {
namespace Tarn {

CWidget::CWidget(QWidget *parent)
    : QWidget(parent)
{
}

CWidget::~CWidget() = default;

const Port::XUID &CWidget::InterfaceID()
{
    // Built once on first call; each caller gets the same object.
    static const Port::XUID id(0x3ed92726a6304d94ULL, 0xbffe6c9040123291ULL);
    return id;
}

CitI::IInterface *CWidget::GetInterface(const Port::XUID &interfaceId)
{
    return answerInterface(this, interfaceId, InterfaceID());
}

} // namespace Tarn
} // namespace Gui
