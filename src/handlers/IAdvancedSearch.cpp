/*
 * Supplies fixed identifiers for the advanced-search interface: its interface ID, the plugin
 * library name, and the library and class ID of its search context.
 */
#include <gui/tarn/IAdvancedSearch.h>

namespace GuiI {

const Port::XUID &IAdvancedSearch::InterfaceID()
{
    // A function-local static is built once, on the first call, so every caller gets a reference
    // to the same object.
    static const Port::XUID id(0x7d3f0b52a4e94c1dULL, 0x9b6e25c8f10a47e3ULL);
    return id;
}

QString IAdvancedSearch::pluginName()
{
    return QStringLiteral("libGuiC_TarnPlugin");
}

QString IAdvancedSearch::searchContextLibrary()
{
    return QStringLiteral("libTaskSupport");
}

const Port::XUID &IAdvancedSearch::searchContextClassId()
{
    static const Port::XUID id(0x4c81e6f09b2d4a77ULL, 0xa5d3127e6cb80f19ULL);
    return id;
}

} // namespace GuiI
