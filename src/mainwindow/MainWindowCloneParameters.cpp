/*
 * Holds the source window and its clone given at construction and returns each unchanged through
 * its two getters.
 */
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MainWindowCloneParameters.h>

namespace Gui {
namespace Tarn {

MainWindowCloneParameters::MainWindowCloneParameters(MainWindow *source, MainWindow *clone)
    : m_source(source)
    , m_clone(clone)
{
}

MainWindow *MainWindowCloneParameters::getSource() const
{
    return m_source;
}

MainWindow *MainWindowCloneParameters::getClone() const
{
    return m_clone;
}

} // namespace Tarn
} // namespace Gui
