#ifndef GUI_TARN_CMODEL_H
#define GUI_TARN_CMODEL_H

#include <gui/tarn/Model.h>
#include <gui/tarn/port/IInterface.h>

namespace Gui {
namespace Tarn {

/**
 * A Model that is also a component: the component factory can create it without
 * arguments, and it answers GetInterface() for the base component identifier
 * and for InterfaceID().
 */
class GUI_TARN_EXPORT CModel : public Model, public CitI::IInterface
{
    Q_OBJECT
    Q_INTERFACES(CitI::IInterface)

public:
    explicit CModel(QObject *parent = nullptr, const QString &baseName = QString());
    ~CModel() override;

    static const Port::XUID &InterfaceID();
    CitI::IInterface *GetInterface(const Port::XUID &interfaceId) override;
};

} // namespace Tarn
} // namespace Gui

#endif
