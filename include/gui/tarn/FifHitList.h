#ifndef GUI_TARN_FIFHITLIST_H
#define GUI_TARN_FIFHITLIST_H

#include <gui/tarn/FifHit.h>

#include <QtCore/QList>

namespace Gui {
namespace Tarn {

/**
 * A batch of hits, in the order the search found them. It is the unit in which hits
 * cross from the search thread to the GUI thread; the meta-type is registered under
 * the name "Gui::Tarn::FifHitList".
 */
using FifHitList = QList<FifHit>;

} // namespace Tarn
} // namespace Gui

#endif
