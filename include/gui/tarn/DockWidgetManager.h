#ifndef GUI_TARN_DOCKWIDGETMANAGER_H
#define GUI_TARN_DOCKWIDGETMANAGER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>

#include <memory>

class QDockWidget;
class QDomDocument;
class QMainWindow;

namespace Gui {
namespace Tarn {

class DockWidgetManagerImp;

/**
 * Manages the tool windows of one main window: full-window mode, slide-out mode
 * and their part of the window's layout document.
 */
class GUI_TARN_EXPORT DockWidgetManager : public QObject
{
    Q_OBJECT

public:
    explicit DockWidgetManager(QMainWindow *mainWindow, QObject *parent = nullptr);
    ~DockWidgetManager() override;

    QMainWindow *getMainWindow() const;
    QDockWidget *getFullWindowModeDockWidget() const;
    /** Gives @p dockWidget the whole window; null leaves full-window mode. */
    void setFullWindowModeDockWidget(QDockWidget *dockWidget);
    bool isSlideOutModeDockWidget(const QDockWidget *dockWidget) const;

    /** Writes the "DockWidgetManager" element of a layout document. */
    void saveState(QDomDocument &document) const;
    void restoreState(const QDomDocument &document);

private:
    std::unique_ptr<DockWidgetManagerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
