#ifndef GUI_TARN_HELPMANAGER_H
#define GUI_TARN_HELPMANAGER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>

namespace Gui {
namespace Tarn {

/**
 * The process's context-help service (F1 and What's This). One per process,
 * created by the first getInstance() as a child of the application object.
 */
class GUI_TARN_EXPORT HelpManager : public QObject
{
    Q_OBJECT

public:
    static HelpManager *getInstance();
    ~HelpManager() override;

private:
    HelpManager();
};

} // namespace Tarn
} // namespace Gui

#endif
