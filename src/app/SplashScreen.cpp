#include <gui/tarn/SplashScreen.h>

namespace Gui {
namespace Tarn {

SplashScreen::SplashScreen(const QPixmap &pixmap, Qt::WindowFlags flags)
    : QSplashScreen(pixmap, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::onPluginLoaded(const QString &name)
{
    showMessage(tr("loading ") + name + QStringLiteral("..."), Qt::AlignLeft | Qt::AlignBottom,
        Qt::darkGray);
}

} // namespace Tarn
} // namespace Gui
