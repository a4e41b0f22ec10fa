#ifndef GUI_TARN_IWEBBROWSERSERVICE_H
#define GUI_TARN_IWEBBROWSERSERVICE_H

#include <gui/tarn/port/IInterface.h>
#include <gui/tarn/port/StringBase.h>

namespace GuiI {

/**
 * A browser that a host offers for help pages, for example one built into the
 * tool. The host registers its component in the instance table under
 * InterfaceID(); HelpManager::openWebBrowser() then hands it every address
 * instead of starting a browser:
 *
 * @code
 * CitP::InstanceTable::RegisterInstance(GuiI::IWebBrowserService::InterfaceID(), &myBrowser);
 * @endcode
 *
 * The component answers GetInterface() for InterfaceID() too.
 */
class GUI_TARN_EXPORT IWebBrowserService : public CitI::IInterface
{
public:
    ~IWebBrowserService() override;

    /** The interface, and the key of the instance in the instance table. */
    static const Port::XUID &InterfaceID();

    /** Shows the address @p url (UTF-8, http, https or file). */
    virtual void Show(const Port::StringBase<char> &url) = 0;
};

} // namespace GuiI

#endif
