#ifndef GUI_TARN_PROPSHEETDEACTIVATEEVENT_H
#define GUI_TARN_PROPSHEETDEACTIVATEEVENT_H

#include <gui/tarn/PropSheetEvent.h>

namespace Gui {
namespace Tarn {

/** Another item is about to be shown. */
class GUI_TARN_EXPORT PropSheetDeactivateEvent : public PropSheetEvent
{
public:
    PropSheetDeactivateEvent(PropSheet *propSheet, PropItem *propItem);
    ~PropSheetDeactivateEvent() override;

    PropSheetDeactivateEvent *clone() const override;

protected:
    PropSheetDeactivateEvent(const PropSheetDeactivateEvent &other);
};

} // namespace Tarn
} // namespace Gui

#endif
