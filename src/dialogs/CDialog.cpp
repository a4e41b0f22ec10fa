#include <gui/tarn/CDialog.h>

#include "platform/ComponentInterface_p.h"

namespace Gui {
namespace Tarn {

CDialog::CDialog(
    QWidget *parent, Settings *settings, const char *name, bool modal, Qt::WindowFlags flags)
    : Dialog(parent, settings, name, modal, flags)
{
}

CDialog::~CDialog() = default;

const Port::XUID &CDialog::InterfaceID()
{
    static const Port::XUID id(0x0833efcf58a14269ULL, 0xa2e73a07c6b36775ULL);
    return id;
}

CitI::IInterface *CDialog::GetInterface(const Port::XUID &interfaceId)
{
    return answerInterface(this, interfaceId, InterfaceID());
}

} // namespace Tarn
} // namespace Gui
