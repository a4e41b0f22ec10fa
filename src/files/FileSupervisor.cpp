#include <gui/tarn/FileSupervisor.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace Gui {
namespace Tarn {

namespace {

QPointer<FileSupervisor> supervisorInstance;

} // namespace

FileSupervisor::FileSupervisor()
    : QObject(QCoreApplication::instance())
{
    setObjectName(QStringLiteral("FileSupervisor"));
}

FileSupervisor::~FileSupervisor() = default;

FileSupervisor *FileSupervisor::getInstance()
{
    if (!supervisorInstance)
        supervisorInstance = new FileSupervisor;
    return supervisorInstance;
}

const Port::XUID &FileSupervisor::InterfaceID()
{
    static const Port::XUID id(0x7d0c2b5e91a84f63ULL, 0x8e45a1c3f0b2d976ULL);
    return id;
}

CitI::IInterface *FileSupervisor::GetInterface(const Port::XUID &interfaceId)
{
    if (interfaceId == CitI::IInterface::InterfaceID() || interfaceId == InterfaceID())
        return this;
    return nullptr;
}

} // namespace Tarn
} // namespace Gui
