#ifndef GUI_TARN_FIFRESULTSDOCKWIDGET_H
#define GUI_TARN_FIFRESULTSDOCKWIDGET_H

#include <gui/tarn/DockWidget.h>

#include <memory>

class QAction;

namespace Gui {
namespace Tarn {

class FifHitsView;
class MainWindow;

/**
 * The "Find in Files Results" tool window: a FifHitsView on job 0 of its main window,
 * docked at the bottom. It shows itself when a search starts.
 *
 * Every standard MainWindow has one, named "FifResults1DockWidget", whose panel the
 * window's "show-next-fifhit", "show-previous-fifhit" and "stop-fifjob" commands reach.
 * A host may add more; each takes the next free name ("FifResults2DockWidget", ...):
 *
 * @code
 * auto *second = new Gui::Tarn::FifResultsDockWidget(mainWindow);
 * second->getFifHitsView()->setJob(manager->getJob(manager->getJobCount()));
 * second->linkSharedActions(actions->getAction("show-next-fifhit"),
 *     actions->getAction("show-previous-fifhit"), actions->getAction("stop-fifjob"));
 * @endcode
 */
class GUI_TARN_EXPORT FifResultsDockWidget : public DockWidget
{
    Q_OBJECT

public:
    explicit FifResultsDockWidget(MainWindow *mainWindow);
    ~FifResultsDockWidget() override;

    /** The panel the dock widget holds; built on first need (first shown, job started, asked for).
     */
    FifHitsView *getFifHitsView() const;

    /**
     * Makes the given actions the main window's shared next, previous and stop
     * commands, which reach the panel of the results dock widget shown last.
     */
    void linkSharedActions(QAction *next, QAction *previous, QAction *stop);

    /** "FifResults1DockWidget". */
    static QString Results1ObjectName();
    /** "FifResults2DockWidget". */
    static QString Results2ObjectName();

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;

private:
    std::unique_ptr<class FifResultsDockWidgetImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
