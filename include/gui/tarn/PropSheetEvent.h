#ifndef GUI_TARN_PROPSHEETEVENT_H
#define GUI_TARN_PROPSHEETEVENT_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QString>

namespace Gui {
namespace Tarn {

class PropItem;
class PropSheet;

/**
 * What a property sheet tells one of its pages. The sheet sends these events
 * synchronously to the page widget, so that pages stay plain widgets: a page
 * reacts in its customEvent() (or event()) and compares getPseType().
 *
 * @code
 * void TabsPage::customEvent(QEvent *event)
 * {
 *     auto *sheetEvent = static_cast<Gui::Tarn::PropSheetEvent *>(event);
 *     switch (sheetEvent->getPseType()) {
 *     case Gui::Tarn::PropSheetEvent::Validate:
 *         if (!widthIsValid())
 *             sheetEvent->getPropSheet()->setPropPageValidationError(tr("Width 1 to 16"));
 *         break;
 *     case Gui::Tarn::PropSheetEvent::Apply:
 *         storeWidth();
 *         break;
 *     default:
 *         break;
 *     }
 * }
 * @endcode
 *
 * The type numbers equal QEvent::User (1000) to QEvent::User + 5 and stay so.
 */
class GUI_TARN_EXPORT PropSheetEvent : public QEvent
{
public:
    enum PseType {
        /** The page is shown for the first time. */
        Activate = QEvent::User,
        /** The page, shown before, is shown again. */
        Reactivate = QEvent::User + 1,
        /** Another item is about to be shown. */
        Deactivate = QEvent::User + 2,
        /** Changes are about to be applied: report invalid input now. */
        Validate = QEvent::User + 3,
        /** Apply the changes. */
        Apply = QEvent::User + 4,
        /** Help was asked for and the item names no help topic. */
        Help = QEvent::User + 5,
    };

    PropSheetEvent(PseType type, PropSheet *propSheet, PropItem *propItem);
    ~PropSheetEvent() override;

    PseType getPseType() const;
    /** "Activate", "Reactivate", ... for this event's type. */
    QString getPseTypeName() const;
    /** "Activate", "Reactivate", ... for @p type; "Unknown" for any other number. */
    static QString getPseTypeName(int type);

    /** The sheet that sends the event; null once it is gone. */
    PropSheet *getPropSheet() const;
    /** The item whose page receives the event; null once it is gone. */
    PropItem *getPropItem() const;

    PropSheetEvent *clone() const override;

protected:
    PropSheetEvent(const PropSheetEvent &other);

private:
    QPointer<QObject> m_propSheet;
    QPointer<QObject> m_propItem;
};

} // namespace Tarn
} // namespace Gui

#endif
