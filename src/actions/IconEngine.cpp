#include <gui/tarn/IconEngine.h>
#include <gui/tarn/ImageManager.h>

#include "InstalledImages_p.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QPixmapCache>

#include <optional>

namespace Gui {
namespace Tarn {

class IconEngineImp
{
public:
    QString imageName;
    // Whether the installation holds a picture file of that name. Looked up
    // once: menus and tool bars ask an icon whether it is null on every refresh.
    std::optional<bool> installed;
};

namespace {

QSize devicePixels(const QSize &size, qreal scale)
{
    return QSize(qRound(size.width() * scale), qRound(size.height() * scale));
}

} // namespace

IconEngine::IconEngine(const QString &imageName)
    : d(std::make_unique<IconEngineImp>())
{
    d->imageName = imageName;
}

IconEngine::IconEngine(const IconEngine &other)
    : QIconEngine(other)
    , d(std::make_unique<IconEngineImp>(*other.d))
{
}

IconEngine::~IconEngine() = default;

QString IconEngine::getImageName() const
{
    return d->imageName;
}

QPixmap IconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

QPixmap IconEngine::scaledPixmap(
    const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    const QPixmap source = ImageManager::getInstance()->getOrLoadCachedPixmap(d->imageName);
    if (source.isNull())
        return source;
    if (scale <= 0)
        scale = 1.0;
    if (mode == QIcon::Normal && source.size() == devicePixels(size, scale)) {
        QPixmap exact = source;
        exact.setDevicePixelRatio(scale);
        return exact;
    }
    // The toolkit's own rendering scales down (never up) from the full-size image
    // to the device pixels and draws the disabled, active and selected looks. Tool
    // buttons repaint often, so each rendering is kept; the key names the source
    // pixmap, so a replaced image never shows its old renderings.
    const QString key = QStringLiteral("Gui::Tarn::IconEngine::%1:%2x%3:%4:%5:%6")
                            .arg(source.cacheKey())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(int(mode))
                            .arg(int(state))
                            .arg(scale);
    QPixmap rendered;
    if (QPixmapCache::find(key, &rendered))
        return rendered;
    rendered = QIcon(source).pixmap(size, scale, mode, state);
    if (!rendered.isNull())
        QPixmapCache::insert(key, rendered);
    return rendered;
}

void IconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    if (!painter || rect.isEmpty())
        return;
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QPixmap drawn = scaledPixmap(rect.size(), mode, state, scale);
    if (!drawn.isNull())
        painter->drawPixmap(rect, drawn, drawn.rect());
}

QSize IconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    // Loads and caches the image on first use, as the toolkit asks for the size
    // before it draws.
    pixmap(size, mode, state);
    return size;
}

QList<QSize> IconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    const QPixmap source = ImageManager::getInstance()->getOrLoadCachedPixmap(d->imageName);
    if (source.isNull())
        return {};
    return { source.size() };
}

bool IconEngine::isNull()
{
    // Menus and tool buttons ask this of every icon long before they draw one;
    // answer from what is registered or installed, so that the picture is still
    // read only when it is first drawn.
    if (!ImageManager::getInstance()->getImage(d->imageName).isNull())
        return false;
    if (!d->installed)
        d->installed = ImageManager::isValidImageName(d->imageName)
            && hasInstalledImageFile(d->imageName);
    return !*d->installed;
}

QString IconEngine::key() const
{
    return QStringLiteral("Gui::Tarn::IconEngine");
}

QIconEngine *IconEngine::clone() const
{
    return new IconEngine(*this);
}

} // namespace Tarn
} // namespace Gui
