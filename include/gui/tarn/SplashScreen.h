#ifndef GUI_TARN_SPLASHSCREEN_H
#define GUI_TARN_SPLASHSCREEN_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QSplashScreen>

namespace Gui {
namespace Tarn {

/**
 * The start-up picture shown while the first main window is built and the
 * plug-ins load. It names each plug-in as it loads and deletes itself on closing.
 */
class GUI_TARN_EXPORT SplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit SplashScreen(const QPixmap &pixmap, Qt::WindowFlags flags = {});
    ~SplashScreen() override;

public Q_SLOTS:
    void onPluginLoaded(const QString &name);
};

} // namespace Tarn
} // namespace Gui

#endif
