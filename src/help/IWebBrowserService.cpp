/*
 * Gives the web browser service interface its out-of-line destructor and its fixed interface
 * identifier.
 */
#include <gui/tarn/IWebBrowserService.h>

namespace GuiI {

IWebBrowserService::~IWebBrowserService() = default;

const Port::XUID &IWebBrowserService::InterfaceID()
{
    static const Port::XUID id(0x5e0b7c41a9d34f26ULL, 0x8c17e3f2b64a0d95ULL);
    return id;
}

} // namespace GuiI
