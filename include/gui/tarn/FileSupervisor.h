#ifndef GUI_TARN_FILESUPERVISOR_H
#define GUI_TARN_FILESUPERVISOR_H

#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/port/IInterface.h>

#include <QtCore/QObject>

namespace Gui {
namespace Tarn {

/**
 * Routes requests to open, close and activate files to the registered editor
 * managers. One per process, created by the first getInstance().
 */
class GUI_TARN_EXPORT FileSupervisor : public QObject, public CitI::IInterface
{
    Q_OBJECT
    Q_INTERFACES(CitI::IInterface)

public:
    static FileSupervisor *getInstance();
    ~FileSupervisor() override;

    static const Port::XUID &InterfaceID();
    CitI::IInterface *GetInterface(const Port::XUID &interfaceId) override;

protected:
    FileSupervisor();
};

} // namespace Tarn
} // namespace Gui

#endif
