#ifndef GUI_TARN_CENTRALTABDATA_H
#define GUI_TARN_CENTRALTABDATA_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QMetaType>
#include <QtCore/QPointer>
#include <QtWidgets/QMdiSubWindow>

namespace Gui {
namespace Tarn {

/** The data of one tab of the CentralTabBar. */
struct GUI_TARN_EXPORT CentralTabData
{
    /** The tab's document; reads null once the sub-window is gone. */
    QPointer<QMdiSubWindow> subWindow;
    /** Remaining flashes; 0 not flashing, negative flashes until stopped. */
    int flashCount = 0;
    bool highlightAfterFlashing = false;
    bool highlighted = false;
};

} // namespace Tarn
} // namespace Gui

Q_DECLARE_METATYPE(Gui::Tarn::CentralTabData)

#endif
