/*
 * Gives the printable-view interface a defaulted destructor and an empty default print document
 * name.
 */
#include <gui/tarn/IPrintableView.h>

namespace Gui {
namespace Tarn {

IPrintableView::~IPrintableView() = default;

QString IPrintableView::getPrintDocumentName() const
{
    return QString();
}

} // namespace Tarn
} // namespace Gui
