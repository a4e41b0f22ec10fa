#ifndef GUI_TARN_MAINWINDOWSTATECHECK_P_H
#define GUI_TARN_MAINWINDOWSTATECHECK_P_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/**
 * Reads the bytes of a QMainWindow::saveState() the way the toolkit reads them,
 * and accepts only what the toolkit's own writer can produce: the version marker
 * and version, one dock-area block (dock areas in ascending order, each a tree of
 * sequences and tab groups of named dock widgets), floating tab groups only where
 * the window allows them, one tool-bar block, and nothing after it. Every count
 * and every name length must fit the bytes that are left, every marker, flag,
 * area and corner must be one the writer uses, and the tree may not be deeper than
 * a window can arrange its dock widgets.
 *
 * QMainWindow::restoreState() trusts these bytes: it indexes its dock areas with a
 * number taken from them, and it loops over counts taken from them. Layout
 * documents travel between people, so the state is checked here before the
 * toolkit sees it. The check reads the bytes once and builds nothing.
 */
class MainWindowStateCheck
{
public:
    /**
     * What the window the state is meant for can hold. Floating tab groups exist
     * only in windows with QMainWindow::GroupedDragging.
     */
    struct Window
    {
        int version = 0;
        bool floatingTabGroups = false;
    };

    /** True when @p state could have come from QMainWindow::saveState() of @p window. */
    static bool isSound(const QByteArray &state, const Window &window, QString *reason = nullptr);

    /** The deepest nesting of dock-area sequences that is accepted. */
    static constexpr int maximumNesting = 32;
};

} // namespace Tarn
} // namespace Gui

#endif
