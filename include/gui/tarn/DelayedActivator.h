#ifndef GUI_TARN_DELAYEDACTIVATOR_H
#define GUI_TARN_DELAYEDACTIVATOR_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>

#include <memory>

class QMdiArea;
class QMdiSubWindow;

namespace Gui {
namespace Tarn {

/**
 * Activates a document after a delay, if both the area and the document still
 * exist then, and deletes itself. See CentralMdiArea::setActiveSubWindowAndShowNonMinimized().
 */
class GUI_TARN_EXPORT DelayedActivator : public QObject
{
    Q_OBJECT

public:
    DelayedActivator(QMdiArea *area, QMdiSubWindow *subWindow);
    ~DelayedActivator() override;

public Q_SLOTS:
    void onTimer();

private:
    std::unique_ptr<class DelayedActivatorImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
