#ifndef GUI_TARN_SPLASHSCREEN_H
#define GUI_TARN_SPLASHSCREEN_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QSplashScreen>

#include <memory>

namespace Gui {
namespace Tarn {

class SplashScreenImp;

/**
 * The start-up picture shown while the first main window is built and the
 * plug-ins load: the application name, its release and application versions and
 * the copyright on the image "gui-tarn-splash-screen", and the name of each
 * plug-in as it loads. It deletes itself on closing.
 *
 * The application shows it (ApplicationBase::showSplashScreen()) unless the
 * command line says "nosplash"; a host sets the text with
 * ApplicationBase::setSplashScreenMessage() or lets the versions show.
 */
class GUI_TARN_EXPORT SplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    /** A splash screen on the image manager's picture of the image name. */
    SplashScreen();
    /** A splash screen on @p pixmap, with the title and information labels. */
    explicit SplashScreen(const QPixmap &pixmap, Qt::WindowFlags flags = {});
    ~SplashScreen() override;

    /** Shows the image manager's picture of @p name. */
    void setImageName(const QString &name);
    QString getImageName() const;

    // Stored for hosts that derive; the labels keep the texts they were built with.
    void setApplicationName(const QString &name);
    void setReleaseVersion(const QString &version);
    void setApplicationVersion(const QString &version);
    void setCopyright(const QString &copyright);

    /** The rich text of the title label. */
    QString getTitleText() const;
    /** The rich text of the information label (versions and copyright, or the host's message). */
    QString getInformationText() const;

public Q_SLOTS:
    /** Shows "loading <name>..." at the bottom left. */
    void onPluginLoaded(const QString &name);

private:
    void buildLabels();

    std::unique_ptr<SplashScreenImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
