#include <gui/tarn/HelpManager.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace Gui {
namespace Tarn {

namespace {

QPointer<HelpManager> managerInstance;

} // namespace

HelpManager::HelpManager()
    : QObject(QCoreApplication::instance())
{
    setObjectName(QStringLiteral("HelpManager"));
}

HelpManager::~HelpManager() = default;

HelpManager *HelpManager::getInstance()
{
    if (!managerInstance)
        managerInstance = new HelpManager;
    return managerInstance;
}

} // namespace Tarn
} // namespace Gui
