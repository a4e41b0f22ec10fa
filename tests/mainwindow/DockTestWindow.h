#ifndef TARN_TEST_DOCKTESTWINDOW_H
#define TARN_TEST_DOCKTESTWINDOW_H

#include <gui/tarn/DockWidget.h>
#include <gui/tarn/DockWidgetManager.h>
#include <gui/tarn/MainWindow.h>

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace Tarn::Test {

/**
 * A main window with four tool windows: "FilesDock" on the left, "LogDock" at the
 * bottom, "PropertiesDock" and "OutlineDock" on the right.
 */
class DockTestWindow : public Gui::Tarn::MainWindow
{
public:
    DockTestWindow()
        : MainWindow(false)
    {
        files = addDock("FilesDock", Qt::LeftDockWidgetArea);
        log = addDock("LogDock", Qt::BottomDockWidgetArea);
        properties = addDock("PropertiesDock", Qt::RightDockWidgetArea);
        outline = addDock("OutlineDock", Qt::RightDockWidgetArea);
        resize(900, 700);
    }

    Gui::Tarn::DockWidget *addDock(const char *name, Qt::DockWidgetArea area)
    {
        auto *dock = new Gui::Tarn::DockWidget(QString::fromLatin1(name), this, name);
        auto *content = new QLabel(QString::fromLatin1(name));
        content->setMinimumSize(120, 80);
        dock->setWidget(content);
        addDockWidget(area, dock);
        return dock;
    }

    /** Shows the window and lets the manager discover its docks. */
    void showAndDiscover()
    {
        show();
        getDockWidgetManager()->processChildObjects();
    }

    /** Clones are DockTestWindows too; the test deletes them. */
    Gui::Tarn::MainWindow *createMainWindow() override { return new DockTestWindow; }

    QToolBar *bar(const char *name) const { return findChild<QToolBar *>(QLatin1String(name)); }
    QToolButton *buttonOf(const QDockWidget *dock) const
    {
        return findChild<QToolButton *>(dock->objectName() + QLatin1String("SlideOutButton"));
    }

    QPointer<Gui::Tarn::DockWidget> files;
    QPointer<Gui::Tarn::DockWidget> log;
    QPointer<Gui::Tarn::DockWidget> properties;
    QPointer<Gui::Tarn::DockWidget> outline;
};

} // namespace Tarn::Test

#endif
