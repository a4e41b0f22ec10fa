#ifndef GUI_TARN_PROPSHEETHELPEVENT_H
#define GUI_TARN_PROPSHEETHELPEVENT_H

#include <gui/tarn/PropSheetEvent.h>

namespace Gui {
namespace Tarn {

/** Help was asked for and the item names no help topic of its own. */
class GUI_TARN_EXPORT PropSheetHelpEvent : public PropSheetEvent
{
public:
    PropSheetHelpEvent(PropSheet *propSheet, PropItem *propItem);
    ~PropSheetHelpEvent() override;

    PropSheetHelpEvent *clone() const override;

protected:
    PropSheetHelpEvent(const PropSheetHelpEvent &other);
};

} // namespace Tarn
} // namespace Gui

#endif
