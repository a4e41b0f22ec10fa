#ifndef GUI_TARN_KEPTSTANDARDICONS_P_H
#define GUI_TARN_KEPTSTANDARDICONS_P_H

#include <QtCore/QHash>
#include <QtGui/QIcon>
#include <QtWidgets/QStyle>

#include <functional>

namespace Gui {
namespace Tarn {

/**
 * A style's standard pictures, kept once asked for. Qt 6.4 reads the picture files
 * again at every standardIcon() request, and dock widgets, tool bars and tabs ask at
 * every layout of their buttons. A picture is kept by its value and layout direction,
 * which picks the arrows; it is kept for requests with no option, a plain option or a
 * dock widget's, whose palette and state do not change these pictures. Any other
 * option is asked of the style each time. Theme pictures follow a theme change by
 * themselves.
 */
class KeptStandardIcons
{
public:
    using Ask = std::function<QIcon()>;

    /** The picture @p standardIcon for @p option, from @p ask the first time. */
    QIcon icon(QStyle::StandardPixmap standardIcon, const QStyleOption *option, const Ask &ask);

private:
    QHash<QPair<int, int>, QIcon> m_icons;
};

} // namespace Tarn
} // namespace Gui

#endif
