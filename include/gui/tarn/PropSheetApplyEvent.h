/*
 * Declares the Apply event, a PropSheetEvent that names the sending sheet and the item whose page
 * applies its changes.
 */
#ifndef GUI_TARN_PROPSHEETAPPLYEVENT_H
#define GUI_TARN_PROPSHEETAPPLYEVENT_H

#include <gui/tarn/PropSheetEvent.h>

namespace Gui {
namespace Tarn {

/** The page applies its changes. */
class GUI_TARN_EXPORT PropSheetApplyEvent : public PropSheetEvent
{
public:
    PropSheetApplyEvent(PropSheet *propSheet, PropItem *propItem);
    ~PropSheetApplyEvent() override;

    // The covariant return type lets a copy keep its Apply type without a cast.
    PropSheetApplyEvent *clone() const override;

protected:
    PropSheetApplyEvent(const PropSheetApplyEvent &other);
};

} // namespace Tarn
} // namespace Gui

#endif
