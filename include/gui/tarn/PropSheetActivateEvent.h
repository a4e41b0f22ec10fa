#ifndef GUI_TARN_PROPSHEETACTIVATEEVENT_H
#define GUI_TARN_PROPSHEETACTIVATEEVENT_H

#include <gui/tarn/PropSheetEvent.h>

namespace Gui {
namespace Tarn {

/** The page is shown for the first time. */
class GUI_TARN_EXPORT PropSheetActivateEvent : public PropSheetEvent
{
public:
    PropSheetActivateEvent(PropSheet *propSheet, PropItem *propItem);
    ~PropSheetActivateEvent() override;

    PropSheetActivateEvent *clone() const override;

protected:
    PropSheetActivateEvent(const PropSheetActivateEvent &other);
};

} // namespace Tarn
} // namespace Gui

#endif
