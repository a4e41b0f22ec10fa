/*
 * Defines the property sheet's events: one base class plus six subclasses, one for each PseType
 * value. Each event is a QEvent whose type number is its PseType value, and it carries a sheet and
 * an item. Copies are made through the copy constructors, and clone returns a copy of the same
 * class. getPseTypeName turns a type number into a fixed name.
 */
#include <gui/tarn/PropItem.h>
#include <gui/tarn/PropSheet.h>
#include <gui/tarn/PropSheetActivateEvent.h>
#include <gui/tarn/PropSheetApplyEvent.h>
#include <gui/tarn/PropSheetDeactivateEvent.h>
#include <gui/tarn/PropSheetEvent.h>
#include <gui/tarn/PropSheetHelpEvent.h>
#include <gui/tarn/PropSheetReactivateEvent.h>
#include <gui/tarn/PropSheetValidateEvent.h>

namespace Gui {
namespace Tarn {

// The PseType value becomes the QEvent type number, so getPseType and getPseTypeName read it back
// from type().
PropSheetEvent::PropSheetEvent(PseType type, PropSheet *propSheet, PropItem *propItem)
    : QEvent(QEvent::Type(type))
    , m_propSheet(propSheet)
    , m_propItem(propItem)
{
}

PropSheetEvent::PropSheetEvent(const PropSheetEvent &other) = default;

PropSheetEvent::~PropSheetEvent() = default;

PropSheetEvent *PropSheetEvent::clone() const
{
    // Each subclass defines its own clone, which returns its own class, so a copy keeps both the
    // type and the subclass.
    return new PropSheetEvent(*this);
}

PropSheetEvent::PseType PropSheetEvent::getPseType() const
{
    // The cast is unchecked, so a type number outside PseType yields a value that no enumerator
    // names.
    return PseType(type());
}

QString PropSheetEvent::getPseTypeName() const
{
    return getPseTypeName(type());
}

// This overload is static, so any number can be named, not only one taken from an event. For
// example, Apply gives "Apply".
QString PropSheetEvent::getPseTypeName(int type)
{
    switch (type) {
    case Activate:
        return QStringLiteral("Activate");
    case Reactivate:
        return QStringLiteral("Reactivate");
    case Deactivate:
        return QStringLiteral("Deactivate");
    case Validate:
        return QStringLiteral("Validate");
    case Apply:
        return QStringLiteral("Apply");
    case Help:
        return QStringLiteral("Help");
    default:
        // Any other number, such as a built-in QEvent type, gives "Unknown".
        return QStringLiteral("Unknown");
    }
}

PropSheet *PropSheetEvent::getPropSheet() const
{
    return static_cast<PropSheet *>(m_propSheet.data());
}

PropItem *PropSheetEvent::getPropItem() const
{
    return static_cast<PropItem *>(m_propItem.data());
}

// One subclass per type, so that a page can also tell them apart with dynamic_cast.
#define TARN_PROPSHEET_EVENT(Class, Type)                                                          \
    Class::Class(PropSheet *propSheet, PropItem *propItem)                                         \
        : PropSheetEvent(Type, propSheet, propItem)                                                \
    {                                                                                              \
    }                                                                                              \
    Class::Class(const Class &other) = default;                                                    \
    Class::~Class() = default;                                                                     \
    Class *Class::clone() const                                                                    \
    {                                                                                              \
        return new Class(*this);                                                                   \
    }

// Each line expands to a constructor with the fixed type, a default copy constructor and
// destructor, and a clone. For example, PropSheetHelpEvent always carries Help.
TARN_PROPSHEET_EVENT(PropSheetActivateEvent, Activate)
TARN_PROPSHEET_EVENT(PropSheetReactivateEvent, Reactivate)
TARN_PROPSHEET_EVENT(PropSheetDeactivateEvent, Deactivate)
TARN_PROPSHEET_EVENT(PropSheetValidateEvent, Validate)
TARN_PROPSHEET_EVENT(PropSheetApplyEvent, Apply)
TARN_PROPSHEET_EVENT(PropSheetHelpEvent, Help)

#undef TARN_PROPSHEET_EVENT

} // namespace Tarn
} // namespace Gui
