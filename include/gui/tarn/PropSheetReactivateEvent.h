#ifndef GUI_TARN_PROPSHEETREACTIVATEEVENT_H
#define GUI_TARN_PROPSHEETREACTIVATEEVENT_H

#include <gui/tarn/PropSheetEvent.h>

namespace Gui {
namespace Tarn {

/** A page shown before is shown again. */
class GUI_TARN_EXPORT PropSheetReactivateEvent : public PropSheetEvent
{
public:
    PropSheetReactivateEvent(PropSheet *propSheet, PropItem *propItem);
    ~PropSheetReactivateEvent() override;

    PropSheetReactivateEvent *clone() const override;

protected:
    PropSheetReactivateEvent(const PropSheetReactivateEvent &other);
};

} // namespace Tarn
} // namespace Gui

#endif
