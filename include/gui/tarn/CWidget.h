#ifndef GUI_TARN_CWIDGET_H
#define GUI_TARN_CWIDGET_H

#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/port/IInterface.h>

#include <QtWidgets/QWidget>

namespace Gui {
namespace Tarn {

/**
 * A QWidget that is also a component.
 *
 * It answers GetInterface() for the base component identifier and for
 * InterfaceID(), and the cast by the name "CitI::IInterface" gives its component
 * part. It offers no reference counting: its lifetime is that of the toolkit object.
 */
class GUI_TARN_EXPORT CWidget : public QWidget, public CitI::IInterface
{
    Q_OBJECT
    Q_INTERFACES(CitI::IInterface)

public:
    explicit CWidget(QWidget *parent = nullptr);
    ~CWidget() override;

    static const Port::XUID &InterfaceID();
    CitI::IInterface *GetInterface(const Port::XUID &interfaceId) override;
};

} // namespace Tarn
} // namespace Gui

#endif
