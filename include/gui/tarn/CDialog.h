#ifndef GUI_TARN_CDIALOG_H
#define GUI_TARN_CDIALOG_H

#include <gui/tarn/Dialog.h>
#include <gui/tarn/port/IInterface.h>

namespace Gui {
namespace Tarn {

/**
 * A Dialog that is also a component.
 *
 * It answers GetInterface() for the base component identifier and for
 * InterfaceID(), and the cast by the name "CitI::IInterface" gives its component
 * part. Its lifetime is that of the toolkit object.
 */
class GUI_TARN_EXPORT CDialog : public Dialog, public CitI::IInterface
{
    Q_OBJECT
    Q_INTERFACES(CitI::IInterface)

public:
    explicit CDialog(QWidget *parent = nullptr, Settings *settings = nullptr,
        const char *name = nullptr, bool modal = false, Qt::WindowFlags flags = {});
    ~CDialog() override;

    static const Port::XUID &InterfaceID();
    CitI::IInterface *GetInterface(const Port::XUID &interfaceId) override;
};

} // namespace Tarn
} // namespace Gui

#endif
