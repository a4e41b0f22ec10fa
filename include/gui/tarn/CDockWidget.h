#ifndef GUI_TARN_CDOCKWIDGET_H
#define GUI_TARN_CDOCKWIDGET_H

#include <gui/tarn/DockWidget.h>
#include <gui/tarn/port/IInterface.h>

namespace Gui {
namespace Tarn {

/**
 * A DockWidget that is also a component, for plug-ins: it answers GetInterface()
 * for the base component identifier and for InterfaceID().
 */
class GUI_TARN_EXPORT CDockWidget : public DockWidget, public CitI::IInterface
{
    Q_OBJECT
    Q_INTERFACES(CitI::IInterface)

public:
    explicit CDockWidget(
        QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags flags = {});
    explicit CDockWidget(const QString &title, QWidget *parent = nullptr,
        const char *name = nullptr, Qt::WindowFlags flags = {});
    ~CDockWidget() override;

    static const Port::XUID &InterfaceID();
    CitI::IInterface *GetInterface(const Port::XUID &interfaceId) override;
};

} // namespace Tarn
} // namespace Gui

#endif
