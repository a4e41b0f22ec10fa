/*
 * Builds the diagram's tool bar: four checkable mode actions, each tied to a controller that it
 * makes the view's current one when triggered, then three plain zoom commands wired straight to
 * the view's slots. The mode actions share one QActionGroup, which is exclusive by default, so
 * checking one unchecks the others. Zoom mode is triggered last, once every action exists, so the
 * view starts with a current controller and the tool bar shows it checked.
 */
#include "DiagramToolBar.h"

#include <gui/tarn/GraphicsView.h>
#include <gui/tarn/ScrollController.h>
#include <gui/tarn/SelectController.h>
#include <gui/tarn/ZoomController.h>
#include <gui/tarn/ZoomToBoxController.h>

#include <QtGui/QActionGroup>

DiagramToolBar::DiagramToolBar(Gui::Tarn::GraphicsView *view, QWidget *parent)
    : QToolBar(tr("Diagram"), parent)
{
    setObjectName(QStringLiteral("DiagramToolBar"));
    setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto *modes = new QActionGroup(this);
    // The lambda captures by reference, which holds because it is only called inside this
    // constructor. Each action takes its object name from its controller, so the two can be
    // matched by name.
    auto addMode = [&](const QString &text, const QKeySequence &shortcut,
                       Gui::Tarn::GraphicsController *controller) {
        QAction *action = addAction(text);
        action->setObjectName(controller->objectName());
        action->setShortcut(shortcut);
        // The tool tip drops the mnemonic ampersand and adds the shortcut as the platform writes
        // it, so "Zoom to &Box" with B becomes "Zoom to Box (B)".
        action->setToolTip(QStringLiteral("%1 (%2)").arg(
            QString(text).remove(QLatin1Char('&')), shortcut.toString(QKeySequence::NativeText)));
        action->setCheckable(true);
        modes->addAction(action);
        // The view is the connection's context object, so the connection ends when the view is
        // destroyed.
        connect(action, &QAction::triggered, view,
            [view, controller] { view->setCurrentController(controller); });
        return action;
    };
    // The controllers live as long as the tool bar; the view only borrows them.
    QAction *zoom =
        addMode(tr("&Zoom"), QKeySequence(Qt::Key_Z), new Gui::Tarn::ZoomController(this, view));
    addMode(tr("Zoom to &Box"), QKeySequence(Qt::Key_B),
        new Gui::Tarn::ZoomToBoxController(this, view));
    addMode(tr("&Select"), QKeySequence(Qt::Key_S), new Gui::Tarn::SelectController(this, view));
    addMode(tr("Scro&ll"), QKeySequence(Qt::Key_H), new Gui::Tarn::ScrollController(this, view));

    addSeparator();
    addAction(tr("Zoom In"), QKeySequence::ZoomIn, view, &Gui::Tarn::GraphicsView::zoomIn);
    addAction(tr("Zoom Out"), QKeySequence::ZoomOut, view, &Gui::Tarn::GraphicsView::zoomOut);
    addAction(tr("Fit"), QKeySequence(Qt::Key_F), view, &Gui::Tarn::GraphicsView::zoomFull);

    // trigger() checks the action and also emits triggered, so the view's current controller
    // matches the checked action from the start.
    zoom->trigger();
}
