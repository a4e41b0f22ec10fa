#ifndef GUI_TARN_CMDISUBWINDOW_H
#define GUI_TARN_CMDISUBWINDOW_H

#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/port/IInterface.h>

namespace Gui {
namespace Tarn {

/**
 * An MdiSubWindow that is also a component: it answers GetInterface() for the
 * base component identifier and for InterfaceID().
 */
class GUI_TARN_EXPORT CMdiSubWindow : public MdiSubWindow, public CitI::IInterface
{
    Q_OBJECT
    Q_INTERFACES(CitI::IInterface)

public:
    CMdiSubWindow(QMdiArea *area, Model *model);
    ~CMdiSubWindow() override;

    static const Port::XUID &InterfaceID();
    CitI::IInterface *GetInterface(const Port::XUID &interfaceId) override;
};

} // namespace Tarn
} // namespace Gui

#endif
