/*
 * Describes one way to create a new window in a `QMdiArea`: a receiver with either a slot name or
 * a `std::function` taking the area, plus text and an icon name. `isEmpty()` marks entries that
 * cannot create.
 */
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/NewWindowData.h>

namespace Gui {
namespace Tarn {

NewWindowData::NewWindowData(
    QObject *receiver, const char *slot, const QString &text, const QString &iconName)
    : receiver(receiver)
    , slot(QString::fromLatin1(slot))
    , text(text)
    , iconName(iconName)
{
    MetaObject::checkSlot(receiver, slot);
}

NewWindowData::NewWindowData(QObject *receiver, std::function<bool(QMdiArea *)> create,
    const QString &text, const QString &iconName)
    : receiver(receiver)
    , function(std::move(create))
    , text(text)
    , iconName(iconName)
{
}

bool NewWindowData::isEmpty() const
{
    return !receiver || (slot.isEmpty() && !function);
}

} // namespace Tarn
} // namespace Gui
