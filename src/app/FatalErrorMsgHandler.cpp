#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/FatalErrorMsgHandler.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/port/Port_MsgManData.h>

#include <QtGui/QCursor>

namespace Gui {
namespace Tarn {

FatalErrorMsgHandler::FatalErrorMsgHandler() = default;

FatalErrorMsgHandler::~FatalErrorMsgHandler() = default;

void FatalErrorMsgHandler::output(const Port_MsgManData &message)
{
    // Messages it does not show still reach stderr: registered, this handler
    // replaces the channel's default output. Fatal messages of other threads
    // cannot show a box, and must not be lost.
    if (!message.isFatal() || !ApplicationBase::isGuiThread()) {
        Port_MsgManDefault::output(message);
        return;
    }
    QString text;
    for (const QString &line : formatLines(message))
        text += line + QLatin1Char('\n');
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
    ModalDriver::ask(QMessageBox::Critical, nullptr, ApplicationBase::getApplicationName(), text,
        QMessageBox::Ok);
}

} // namespace Tarn
} // namespace Gui
