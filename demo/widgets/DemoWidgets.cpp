/*
 * Adds the demo's small library widgets to a main window. These are the table dock with an export
 * command, a "Busy" command and a colour-picker tool bar. The two commands are registered with the
 * window's action manager and, when a ToolsMenu exists, placed into it by name. "Busy" puts a
 * progress widget and a spinner into the status bar. A timer raises the progress value until it
 * reaches the maximum, and both widgets are deleted one second later. The picker changes the
 * palette of the active document's editor.
 */
#include "DemoWidgets.h"
#include "TableToolWindow.h"

#include <gui/tarn/ActionManager.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/ChaseWidget.h>
#include <gui/tarn/ColorPicker.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/ProgressWidget.h>
#include <gui/tarn/ToolsMenu.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>

namespace DemoWidgets {

namespace {

const int busyStep = 100; // milliseconds between progress steps

/** "Working 42%" with the spinner in the status bar, then on to 100% and gone. */
void showBusy(Gui::Tarn::MainWindow *window)
{
    // Any ProgressWidget still in the status bar means a busy run is in progress, so a second
    // trigger does nothing.
    if (window->statusBar()->findChild<Gui::Tarn::ProgressWidget *>())
        return;
    auto *progress = new Gui::Tarn::ProgressWidget(window->statusBar(), "BusyProgress", true);
    auto *chase = new Gui::Tarn::ChaseWidget(window->statusBar());
    chase->setObjectName(QStringLiteral("BusySpinner"));
    window->statusBar()->addPermanentWidget(progress);
    window->statusBar()->addPermanentWidget(chase);
    progress->setText(QObject::tr("Working"));
    progress->setValue(42);
    chase->setAnimated(true);
    // The timer is a child of the progress widget, so it is deleted with it. Each tick adds 2:
    // with a maximum of 100 the value goes from 42 to 100 in 29 ticks, about 2.9 seconds.
    auto *timer = new QTimer(progress);
    QObject::connect(timer, &QTimer::timeout, progress, [progress, chase, timer] {
        progress->setValue(progress->getValue() + 2);
        if (progress->getValue() < progress->getMaximum())
            return;
        timer->stop();
        chase->setAnimated(false);
        // deleteLater is used because this code runs inside a slot whose context is the progress
        // widget itself.
        QTimer::singleShot(1000, progress, [progress, chase] {
            chase->deleteLater();
            progress->deleteLater();
        });
    });
    // A moment at 42% first, so that the figure can be seen.
    QTimer::singleShot(1500, timer, [timer] { timer->start(busyStep); });
}

/** The editor of the active document: its background is what the picker sets. */
QAbstractScrollArea *activeEditor(Gui::Tarn::MainWindow *window)
{
    Gui::Tarn::CentralMdiArea *area = window->getCentralMdiArea();
    QMdiSubWindow *document = area ? area->activeSubWindow() : nullptr;
    // When no sub-window is active, for example while focus is in a dock, the last one in the list
    // is used. In the default creation order that is the newest.
    if (!document && area && !area->subWindowList().isEmpty())
        document = area->subWindowList().constLast();
    // The editor is the first QAbstractScrollArea found under the sub-window; null when there is
    // no area or no document.
    return document ? document->findChild<QAbstractScrollArea *>() : nullptr;
}

void setEditorBackground(Gui::Tarn::MainWindow *window, const QColor &color)
{
    QAbstractScrollArea *editor = activeEditor(window);
    if (!editor)
        return;
    QPalette palette = editor->palette();
    // An invalid colour is the picker's "Default" choice.
    if (color.isValid()) {
        palette.setColor(QPalette::Base, color);
        editor->setPalette(palette);
    } else {
        // "Default": the editor's own colours again.
        editor->setPalette(QPalette());
    }
}

} // namespace

void install(Gui::Tarn::MainWindow *window)
{
    auto *table = new TableToolWindow(window);
    window->addDockWidget(Qt::RightDockWidgetArea, table);

    Gui::Tarn::ActionManager *actions = window->getActionManager();
    auto *exportTable = new QAction(QObject::tr("&Export Table..."), window);
    exportTable->setObjectName(QStringLiteral("demo-export-table"));
    exportTable->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    QObject::connect(exportTable, &QAction::triggered, table, &TableToolWindow::exportTable);
    actions->addAction(exportTable);
    auto *busy = new QAction(QObject::tr("&Busy"), window);
    busy->setObjectName(QStringLiteral("demo-busy"));
    QObject::connect(busy, &QAction::triggered, window, [window] { showBusy(window); });
    actions->addAction(busy);
    // Without a Tools menu the two actions are still registered, and Ctrl+Shift+E still works.
    if (auto *tools = window->findChild<Gui::Tarn::ToolsMenu *>()) {
        actions->addToMenu(tools, QStringLiteral("-"));
        actions->addToMenu(tools, QStringLiteral("demo-export-table"));
        actions->addToMenu(tools, QStringLiteral("demo-busy"));
    }

    auto *toolBar = window->addToolBar(QObject::tr("Background"));
    toolBar->setObjectName(QStringLiteral("BackgroundToolBar"));
    auto *picker = new Gui::Tarn::ColorPicker(
        Gui::Tarn::ColorPicker::StandardColors40, toolBar, "BackgroundPicker", true, true);
    picker->setToolTip(QObject::tr("Background of the active document"));
    // Starts on the invalid colour, which is the "Default" state that setEditorBackground handles
    // by resetting the palette.
    picker->setCurrentColor(QColor());
    toolBar->addWidget(picker);
    // The guard makes the handler skip the call if the window has already been destroyed when the
    // picker reports a colour.
    QPointer<Gui::Tarn::MainWindow> guarded(window);
    QObject::connect(picker, &Gui::Tarn::ColorPickerButton::colorChanged, window,
        [guarded](const QColor &color) {
            if (guarded)
                setEditorBackground(guarded, color);
        });
}

} // namespace DemoWidgets
