#ifndef GUI_TARN_NEWWINDOWDATA_H
#define GUI_TARN_NEWWINDOWDATA_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QPointer>
#include <QtCore/QString>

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

    /** True when the receiver is gone or the slot is empty. */
    bool isEmpty() const;

    QPointer<QObject> receiver;
    QString slot;
    /** The menu text. */
    QString text;
    /** An image name of the image manager. */
    QString iconName;
};

} // namespace Tarn
} // namespace Gui

#endif
