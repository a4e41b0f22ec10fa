/*
 * Implements a What's-This mode. doAction enters it by installing the handler as an
 * application-wide event filter and setting the What's-This override cursor. eventFilter then
 * routes key and mouse button events through keyEventFilter, mouseEventFilter and actionFilter.
 * These report through out-parameters whether to leave, whether to show help and for which object.
 * Help is looked up in the application's help file, with the object's name as the topic.
 */
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/HelpManager.h>
#include <gui/tarn/HelpWhatsThisAction.h>
#include <gui/tarn/HelpWhatsThisHandler.h>

#include "actions/StandardCommands_p.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>

namespace Gui {
namespace Tarn {

class HelpWhatsThisHandlerImp
{
public:
    explicit HelpWhatsThisHandlerImp(HelpWhatsThisHandler *handler)
        : handler(handler)
    {
    }

    // Does nothing outside the mode, so the filter is removed and the override cursor popped once
    // for each entry.
    void leave()
    {
        if (!inMode)
            return;
        inMode = false;
        if (QCoreApplication *application = QCoreApplication::instance())
            application->removeEventFilter(handler);
        QApplication::restoreOverrideCursor();
    }

    HelpWhatsThisHandler *const handler;
    bool inMode = false;
};

TARN_REGISTER_STANDARD_HANDLER(HelpWhatsThisHandler)

HelpWhatsThisHandler::HelpWhatsThisHandler(QObject *parent)
    : ActionHandler(parent)
    , d(std::make_unique<HelpWhatsThisHandlerImp>(this))
{
    setObjectName(Name());
}

HelpWhatsThisHandler::~HelpWhatsThisHandler()
{
    // Without this the application would keep the What's-This cursor for good.
    d->leave();
}

QString HelpWhatsThisHandler::Name()
{
    return HelpWhatsThisAction::Name();
}

bool HelpWhatsThisHandler::isInWhatsThisMode() const
{
    return d->inMode;
}

bool HelpWhatsThisHandler::doAction()
{
    enterWhatsThisMode();
    return true;
}

void HelpWhatsThisHandler::enterWhatsThisMode()
{
    QCoreApplication *application = QCoreApplication::instance();
    // Entering twice would push a second override cursor that leave pops only once, which is what
    // the inMode check stops.
    if (d->inMode || !application)
        return;
    d->inMode = true;
    application->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void HelpWhatsThisHandler::leaveWhatsThisMode()
{
    d->leave();
}

void HelpWhatsThisHandler::showWhatsThisHelp(QObject *object)
{
    staticShowWhatsThisHelp(object);
}

// Nothing is shown unless both the help file name and the object's name are non-empty.
void HelpWhatsThisHandler::staticShowWhatsThisHelp(QObject *object)
{
    if (!QCoreApplication::instance() || !object)
        return;
    const QString file = ApplicationBase::getHelpFileName();
    const QString topic = object->objectName();
    if (file.isEmpty() || topic.isEmpty())
        return;
    HelpManager::getInstance()->showHelpTopic(file, topic, HelpManager::TopicPrefixTopic);
}

bool HelpWhatsThisHandler::keyEventFilter(QKeyEvent *event, bool &leave)
{
    // An Escape press ends the mode and is consumed; every other key, including Escape's release,
    // passes through and keeps the mode on.
    if (event->type() == QEvent::KeyPress && event->key() == Qt::Key_Escape) {
        leave = true;
        return true;
    }
    leave = false;
    return false;
}

bool HelpWhatsThisHandler::mouseEventFilter(
    QWidget *widget, QMouseEvent *event, bool &leave, bool &show, QObject *&object)
{
    // Any button but the left one ends the mode and lets the click through.
    if (event->button() != Qt::LeftButton) {
        leave = true;
        show = false;
        return false;
    }
    if (qobject_cast<QMenuBar *>(widget)) {
        // The menus open, so that an entry can be picked from them.
        leave = false;
        show = false;
        return false;
    }
    if (auto *menu = qobject_cast<QMenu *>(widget))
        return actionFilter(menu->actionAt(event->position().toPoint()), leave, show, object);
    auto *toolBar = qobject_cast<QToolBar *>(widget);
    if (!toolBar)
        toolBar = qobject_cast<QToolBar *>(widget->parentWidget());
    if (toolBar) {
        // The event position is in the coordinates of widget, which may be a child of the toolbar,
        // so the global position is mapped instead.
        const QPoint position = toolBar->mapFromGlobal(event->globalPosition().toPoint());
        return actionFilter(toolBar->actionAt(position), leave, show, object);
    }
    // Any other widget: its help is shown, the mode ends and the click is swallowed.
    leave = true;
    show = true;
    object = widget;
    return true;
}

bool HelpWhatsThisHandler::actionFilter(QAction *action, bool &leave, bool &show, QObject *&object)
{
    // No action under the pointer: the click is swallowed and the mode stays on.
    if (!action) {
        leave = false;
        show = false;
        return true;
    }
    // An entry with a submenu gets the click, so the submenu opens and one of its entries can be
    // picked.
    if (action->menu()) {
        leave = false;
        show = false;
        return false;
    }
    leave = true;
    show = true;
    object = action;
    return true;
}

bool HelpWhatsThisHandler::eventFilter(QObject *watched, QEvent *event)
{
    // Outside the mode every event passes through untouched.
    if (!d->inMode)
        return false;
    bool leave = false;
    bool show = false;
    QObject *object = nullptr;
    bool consumed = false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        consumed = keyEventFilter(static_cast<QKeyEvent *>(event), leave);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // Mouse events reach the window of the widget first; only the widget counts.
        if (auto *widget = qobject_cast<QWidget *>(watched)) {
            consumed =
                mouseEventFilter(widget, static_cast<QMouseEvent *>(event), leave, show, object);
        }
        break;
    // Only key and mouse button events are examined.
    default:
        return false;
    }
    // Leaving comes before showing, so help opens with the normal cursor back. A press that shows
    // help also ends the mode, so the matching release is no longer filtered.
    if (leave)
        leaveWhatsThisMode();
    if (show)
        showWhatsThisHelp(object);
    return consumed;
}

} // namespace Tarn
} // namespace Gui
