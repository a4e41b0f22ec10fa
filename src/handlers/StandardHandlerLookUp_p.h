#ifndef GUI_TARN_STANDARDHANDLERLOOKUP_P_H
#define GUI_TARN_STANDARDHANDLERLOOKUP_P_H

#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MainWindowBase.h>

#include "HandlerMainWindow_p.h"
#include "actions/StandardCommands_p.h"

#include <QtWidgets/QMdiArea>

namespace Gui {
namespace Tarn {

/** The document area of @p window: the QMdiArea inside its central widget, or null. */
inline QMdiArea *documentAreaOf(const QMainWindow *window)
{
    QWidget *central = window ? window->centralWidget() : nullptr;
    if (!central)
        return nullptr;
    if (auto *area = qobject_cast<QMdiArea *>(central))
        return area;
    return central->findChild<QMdiArea *>();
}

/**
 * The document that the window commands act on. The area's current sub-window
 * rather than its active one: QMdiArea reports no active sub-window while its
 * main window is not the active window, and a window's tool bar and menus stay
 * usable then.
 */
inline QMdiSubWindow *activeDocumentOf(const QMdiArea *area)
{
    return area ? area->currentSubWindow() : nullptr;
}

/** How many documents @p area holds; 0 for null. */
inline qsizetype documentCount(const QMdiArea *area)
{
    return area ? area->subWindowList().size() : 0;
}

// The window commands work on the library's own main window. Their enabled
// state is taken from the same window they act on, so that every main window's
// tool bar shows the state of its own documents, not of whichever window is current.
inline CentralMdiArea *handlerDocumentArea(const QObject *handler)
{
    auto *window = qobject_cast<MainWindow *>(handlerMainWindow<MainWindowBase>(handler));
    return window ? window->getCentralMdiArea() : nullptr;
}

} // namespace Tarn
} // namespace Gui

/**
 * The members every standard handler shares: it registers under the name of the
 * action it serves, and the catalogue table can name its class.
 */
#define TARN_STANDARD_HANDLER(Handler, Action)                                                     \
    Handler::Handler(QObject *parent)                                                              \
        : ActionHandler(parent)                                                                    \
    {                                                                                              \
        setObjectName(Name());                                                                     \
    }                                                                                              \
    Handler::~Handler() = default;                                                                 \
    QString Handler::Name()                                                                        \
    {                                                                                              \
        return Action::Name();                                                                     \
    }                                                                                              \
    TARN_REGISTER_STANDARD_HANDLER(Handler)

#endif
