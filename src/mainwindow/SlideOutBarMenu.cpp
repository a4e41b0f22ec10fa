/*
 * Builds the context menu of one slide-out bar button. It offers moving the button along the bar
 * or to another side, restoring every tab, and click mode. Each item calls a slot of the bar,
 * which also receives the hovered signal to show status tips. Items that would do nothing are
 * disabled: moves past either end, and a move to the bar's own side.
 */
#include "SlideOutBarMenu_p.h"

#include "SlideOutBar_p.h"
#include "SlideOutContainer_p.h"

namespace Gui {
namespace Tarn {

// The texts keep the bar's translation context: they are the bar's own words.
SlideOutBarMenu::SlideOutBarMenu(SlideOutBar *bar, qsizetype index, qsizetype buttonCount)
    : QMenu(bar)
{
    const Qt::DockWidgetArea area = bar->getArea();
    const bool vertical = SlideOutContainer::isVertical(area);
    // Connected with the bar as receiver, so the connection ends if the bar is destroyed first.
    connect(this, &QMenu::hovered, bar, &SlideOutBar::menuHovered);

    QAction *previous =
        addAction(vertical ? SlideOutBar::tr("Move &Up") : SlideOutBar::tr("Move &Left"), bar,
            &SlideOutBar::moveButtonPrev);
    previous->setStatusTip(vertical ? SlideOutBar::tr("Move this button up in the tool bar")
                                    : SlideOutBar::tr("Move this button left in the tool bar"));
    // The first button cannot move back.
    previous->setEnabled(index > 0);
    QAction *next =
        addAction(vertical ? SlideOutBar::tr("Move &Down") : SlideOutBar::tr("Move &Right"), bar,
            &SlideOutBar::moveButtonNext);
    next->setStatusTip(vertical ? SlideOutBar::tr("Move this button down in the tool bar")
                                : SlideOutBar::tr("Move this button right in the tool bar"));
    // Example: with 3 buttons, the one at index 2 gets a disabled Move Down or Move Right.
    next->setEnabled(index < buttonCount - 1);
    addSeparator();

    struct Target
    {
        // Marked by QT_TRANSLATE_NOOP under the bar's context and translated by SlideOutBar::tr()
        // when the menu is built.
        const char *text;
        const char *statusTip;
        Qt::DockWidgetArea area;
        void (SlideOutBar::*slot)();
    };
    // Static because the table never changes between menus. Each row pairs a side with the bar
    // slot that moves the button there.
    static const Target targets[] = {
        { QT_TRANSLATE_NOOP("Gui::Tarn::SlideOutBar", "Move to &Top Toolbar"),
            QT_TRANSLATE_NOOP("Gui::Tarn::SlideOutBar", "Move this button to the top tool bar"),
            Qt::TopDockWidgetArea, &SlideOutBar::moveButtonToTop },
        { QT_TRANSLATE_NOOP("Gui::Tarn::SlideOutBar", "Move to &Bottom Toolbar"),
            QT_TRANSLATE_NOOP("Gui::Tarn::SlideOutBar", "Move this button to the bottom tool bar"),
            Qt::BottomDockWidgetArea, &SlideOutBar::moveButtonToBottom },
        { QT_TRANSLATE_NOOP("Gui::Tarn::SlideOutBar", "Move to L&eft Toolbar"),
            QT_TRANSLATE_NOOP("Gui::Tarn::SlideOutBar", "Move this button to the left tool bar"),
            Qt::LeftDockWidgetArea, &SlideOutBar::moveButtonToLeft },
        { QT_TRANSLATE_NOOP("Gui::Tarn::SlideOutBar", "Move to R&ight Toolbar"),
            QT_TRANSLATE_NOOP("Gui::Tarn::SlideOutBar", "Move this button to the right tool bar"),
            Qt::RightDockWidgetArea, &SlideOutBar::moveButtonToRight },
    };
    for (const Target &target : targets) {
        QAction *action = addAction(SlideOutBar::tr(target.text), bar, target.slot);
        action->setStatusTip(SlideOutBar::tr(target.statusTip));
        // The bar's own side is disabled.
        action->setEnabled(target.area != area);
    }
    addSeparator();

    QAction *restore =
        addAction(SlideOutBar::tr("Restore &All Tabs"), bar, &SlideOutBar::unslideAllButtons);
    restore->setStatusTip(SlideOutBar::tr("Restore all tabs to their normal docked state"));
    addSeparator();

    // Read once, when the menu is built.
    const bool hoverMode = bar->isHoverMode();
    QAction *clickMode =
        addAction(SlideOutBar::tr("&Click Mode"), bar, &SlideOutBar::toggleHoverSlideOutBehavior);
    clickMode->setCheckable(true);
    // Checked in click mode, that is, when hover mode is off.
    clickMode->setChecked(!hoverMode);
    // The tip describes the mode the item switches to: the click behaviour while hover mode is on,
    // and parking the cursor while it is off.
    clickMode->setStatusTip(hoverMode
            ? SlideOutBar::tr("Use a mouse click to open and close the tabs on this tool bar")
            : SlideOutBar::tr(
                "Park the cursor over the buttons in this tool bar to open the related tabs"));
}

} // namespace Tarn
} // namespace Gui
