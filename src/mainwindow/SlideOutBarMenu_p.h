#ifndef GUI_TARN_SLIDEOUTBARMENU_P_H
#define GUI_TARN_SLIDEOUTBARMENU_P_H

#include <QtWidgets/QMenu>

namespace Gui {
namespace Tarn {

class SlideOutBar;

/**
 * The context menu of a button on a slide-out bar: move the button along the bar
 * or to another bar, restore every tab of the bar, and switch click mode. Its
 * items call the bar's slots; hovering an item shows its status tip through the
 * bar's menuHovered().
 */
class SlideOutBarMenu : public QMenu
{
    Q_OBJECT

public:
    /** A menu for the button at @p index of @p buttonCount buttons on @p bar. */
    SlideOutBarMenu(SlideOutBar *bar, qsizetype index, qsizetype buttonCount);
};

} // namespace Tarn
} // namespace Gui

#endif
