#ifndef GUI_TARN_COBJECT_H
#define GUI_TARN_COBJECT_H

#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/port/IInterface.h>

#include <QtCore/QObject>

namespace Gui {
namespace Tarn {

/**
 * A QObject that is also a component.
 *
 * It answers GetInterface() for the base component identifier and for
 * InterfaceID(), and the cast by the name "CitI::IInterface" gives its component
 * part. It offers no reference counting: its lifetime is that of the toolkit object.
 */
class GUI_TARN_EXPORT CObject : public QObject, public CitI::IInterface
{
    Q_OBJECT
    Q_INTERFACES(CitI::IInterface)

public:
    explicit CObject(QObject *parent = nullptr);
    ~CObject() override;

    static const Port::XUID &InterfaceID();
    CitI::IInterface *GetInterface(const Port::XUID &interfaceId) override;
};

} // namespace Tarn
} // namespace Gui

#endif
