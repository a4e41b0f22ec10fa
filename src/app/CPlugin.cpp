/*
 * Base class for plug-ins whose objects are parented to the plug-in manager. It keeps a file name
 * in a private object and answers interface queries through answerInterface(). It reports its load
 * order as its position in the manager's plug-in list.
 */
#include <gui/tarn/CPlugin.h>
#include <gui/tarn/PluginManager.h>

#include "platform/ComponentInterface_p.h"

namespace Gui {
namespace Tarn {

class CPluginImp
{
public:
    QString fileName;
};

// The manager instance becomes the QObject parent.
CPlugin::CPlugin()
    : QObject(PluginManager::getInstance())
    , d(std::make_unique<CPluginImp>())
{
}

CPlugin::~CPlugin() = default;

const Port::XUID &CPlugin::InterfaceID()
{
    static const Port::XUID id(0x5126a13046ed48e7ULL, 0xa86900c72f8859c3ULL);
    return id;
}

CitI::IInterface *CPlugin::GetInterface(const Port::XUID &interfaceId)
{
    return answerInterface(this, interfaceId, InterfaceID());
}

QString CPlugin::getFilename() const
{
    return d->fileName;
}

void CPlugin::setFilename(const QString &fileName)
{
    d->fileName = fileName;
}

int CPlugin::getLoadOrder() const
{
    const QList<PluginManager::Handle> plugins = PluginManager::getInstance()->getPluginList();
    // A linear search by identity; for example, the third plug-in in the list returns 2.
    for (int position = 0; position < plugins.size(); ++position) {
        if (plugins.at(position).get() == this)
            return position;
    }
    // A plug-in the manager never loaded has no place in its order.
    return -1;
}

// Does nothing by default.
void CPlugin::configure()
{
}

// Adds no dock widgets by default.
void CPlugin::createDockWidgets(MainWindow *)
{
}

} // namespace Tarn
} // namespace Gui
