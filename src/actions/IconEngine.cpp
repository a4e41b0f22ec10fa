#include <gui/tarn/IconEngine.h>
#include <gui/tarn/ImageManager.h>

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <cmath>

namespace Gui {
namespace Tarn {

class IconEngineImp
{
public:
    QString imageName;
};

namespace {

QSize devicePixels(const QSize &size, qreal scale)
{
    return QSize(qRound(size.width() * scale), qRound(size.height() * scale));
}

} // namespace

IconEngine::IconEngine(const QString &imageName)
    : d(new IconEngineImp { imageName })
{
}

IconEngine::IconEngine(const IconEngine &other)
    : QIconEngine(other)
    , d(new IconEngineImp(*other.d))
{
}

IconEngine::~IconEngine()
{
    delete d;
}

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
    // to the device pixels and draws the disabled, active and selected looks.
    return QIcon(source).pixmap(size, scale, mode, state);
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
    return ImageManager::getInstance()->getOrLoadImage(d->imageName).isNull();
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
