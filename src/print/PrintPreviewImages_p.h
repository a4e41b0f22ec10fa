#ifndef GUI_TARN_PRINTPREVIEWIMAGES_P_H
#define GUI_TARN_PRINTPREVIEWIMAGES_P_H

#include <QtGui/QCursor>
#include <QtGui/QIcon>

namespace Gui {
namespace Tarn {

/** The pictures the print preview draws itself. */
namespace PrintPreviewImages {

/** A 16 x 16 two-colour magnifier with a plus (or a minus) in its lens, hot spot (5, 5). */
QCursor magnifierCursor(bool zoomIn);
/** The page-orientation button's 16 x 16 picture: a portrait and a landscape sheet. */
QIcon pageOrientationIcon();

} // namespace PrintPreviewImages

} // namespace Tarn
} // namespace Gui

#endif
