#ifndef GUI_TARN_PREVIEWPIXELS_P_H
#define GUI_TARN_PREVIEWPIXELS_P_H

#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>

namespace Gui {
namespace Tarn {

/**
 * @p value as whole pixels, truncated and kept within what a widget can be, so
 * that absurd papers and zoom factors cannot overflow an int.
 */
inline int boundedPixels(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::clamp(value, -double(QWIDGETSIZE_MAX), double(QWIDGETSIZE_MAX)));
}

} // namespace Tarn
} // namespace Gui

#endif
