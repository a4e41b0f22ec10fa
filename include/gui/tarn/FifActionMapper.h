#ifndef GUI_TARN_FIFACTIONMAPPER_H
#define GUI_TARN_FIFACTIONMAPPER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>

#include <memory>

class QAction;

namespace Gui {
namespace Tarn {

class DockWidget;

/**
 * Routes a main window's shared "next result", "previous result" and "stop" commands
 * to the find-in-files results panel that is visible. Every FifManager holds one;
 * FifResultsDockWidget::linkSharedActions() fills it in.
 *
 * The shared commands reach one panel at a time: the one whose dock widget was shown
 * last, or, when that one is hidden, another visible one (one with hits or a running
 * job first). They trigger that panel's own actions and take their enabled state; with
 * no visible panel they are disabled.
 */
class GUI_TARN_EXPORT FifActionMapper : public QObject
{
    Q_OBJECT

public:
    explicit FifActionMapper(QObject *parent = nullptr);
    ~FifActionMapper() override;

    void setNextAction(QAction *action);
    void setPreviousAction(QAction *action);
    void setStopAction(QAction *action);
    /** Follows @p dock's visibility from now on; a dock registered twice counts once. */
    void addDockWidget(DockWidget *dock);

public Q_SLOTS:
    /** Sent by a registered dock widget whose visibility changed to @p isVisible. */
    void mapActions(bool isVisible);

private:
    std::unique_ptr<class FifActionMapperImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
