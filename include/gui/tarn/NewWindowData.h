#ifndef GUI_TARN_NEWWINDOWDATA_H
#define GUI_TARN_NEWWINDOWDATA_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>

class QMdiArea;

namespace Gui {
namespace Tarn {

/**
 * A kind of window that the new-window menu offers. The slot receives the
 * current document area ("QMdiArea*") and returns bool.
 *
 * @code
 * if (request.wantsNewWindowData())
 *     request.append(Gui::Tarn::NewWindowData(this, "1newBrowser(QMdiArea*)", tr("&Browser"),
 *                                             "my-browser"));
 * @endcode
 */
class GUI_TARN_EXPORT NewWindowData
{
public:
    NewWindowData() = default;
    NewWindowData(
        QObject *receiver, const char *slot, const QString &text, const QString &iconName);
    /** Opens the window with @p create (given the document area), called only while
     *  @p receiver lives. */
    NewWindowData(QObject *receiver, std::function<bool(QMdiArea *)> create, const QString &text,
        const QString &iconName);
    /** Opens the window with @p receiver's member function @p create. */
    template<class Receiver>
    NewWindowData(Receiver *receiver, bool (Receiver::*create)(QMdiArea *), const QString &text,
        const QString &iconName)
        : NewWindowData(static_cast<QObject *>(receiver),
              std::function<bool(QMdiArea *)>(
                  [receiver, create](QMdiArea *area) { return (receiver->*create)(area); }),
              text, iconName)
    {
    }

    /** True when the receiver is gone, or there is neither a slot nor a function. */
    bool isEmpty() const;

    QPointer<QObject> receiver;
    QString slot;
    /** Set by the function forms; called instead of the slot. */
    std::function<bool(QMdiArea *)> function;
    /** The menu text. */
    QString text;
    /** An image name of the image manager. */
    QString iconName;
};

} // namespace Tarn
} // namespace Gui

#endif
