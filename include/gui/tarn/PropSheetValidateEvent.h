#ifndef GUI_TARN_PROPSHEETVALIDATEEVENT_H
#define GUI_TARN_PROPSHEETVALIDATEEVENT_H

#include <gui/tarn/PropSheetEvent.h>

namespace Gui {
namespace Tarn {

/** Changes are about to be applied; the page reports invalid input with
 * PropSheet::setPropPageValidationError(). */
class GUI_TARN_EXPORT PropSheetValidateEvent : public PropSheetEvent
{
public:
    PropSheetValidateEvent(PropSheet *propSheet, PropItem *propItem);
    ~PropSheetValidateEvent() override;

    PropSheetValidateEvent *clone() const override;

protected:
    PropSheetValidateEvent(const PropSheetValidateEvent &other);
};

} // namespace Tarn
} // namespace Gui

#endif
