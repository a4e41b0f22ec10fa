/*
 * A single image manager, parented to the application object, stores named QImages and builds
 * pixmaps and icons from them. A pixmap is looked up first in the shared QPixmapCache under a
 * prefixed key, then made from a stored image, and only then from an installed file tried
 * extension by extension. Images without an alpha channel get a mask keyed on their top-left
 * pixel. Icons wrap an IconEngine by name, so the image loads only when the icon is first drawn.
 * addImage drops any cached pixmap of the name it replaces.
 */
#include <gui/tarn/Color.h>
#include <gui/tarn/IconEngine.h>
#include <gui/tarn/ImageManager.h>
#include <gui/tarn/port/Port_Env.h>

#include "InstalledImages_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>

namespace Gui {
namespace Tarn {

class ImageManagerImp
{
public:
    QMap<QString, QImage> images;
};

namespace {

// A QPointer, so a deleted instance reads null and getInstance creates a new one.
QPointer<ImageManager> managerInstance;

// The toolkit's pixmap cache is shared with the whole program; our keys carry a
// prefix so that they can neither clash with nor be evicted by a host's own keys.
QString pixmapCacheKey(const QString &name)
{
    return QLatin1String("Gui::Tarn::ImageManager::") + name;
}

const char colorIconPrefix[] = "Gui::Tarn::ColorIcon::";
constexpr int colorIconExtent = 32;

// Picks the format from a case-insensitive extension; an empty result lets QImage detect the
// format.
QByteArray formatOfPath(const QString &path)
{
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return QByteArrayLiteral("BMP");
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return QByteArrayLiteral("PNG");
    if (path.endsWith(QLatin1String(".xpm"), Qt::CaseInsensitive))
        return QByteArrayLiteral("XPM");
    return QByteArray();
}

} // namespace

ImageManager::ImageManager()
    : QObject(QCoreApplication::instance())
    , d(std::make_unique<ImageManagerImp>())
{
    setObjectName(QStringLiteral("ImageManager"));
}

ImageManager::~ImageManager()
{
    if (managerInstance == this)
        managerInstance = nullptr;
}

ImageManager *ImageManager::getInstance()
{
    if (!managerInstance)
        managerInstance = new ImageManager;
    return managerInstance;
}

bool ImageManager::isValidImageName(const QString &name)
{
    // Rejects empty names, slashes and backslashes, "..", and NUL, so a name stays one path
    // component when loadQuarvaImage builds a path from it.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String("..")) && !name.contains(QChar(0));
}

void ImageManager::addImage(const QString &name, const QImage &image)
{
    if (!isValidImageName(name) || image.isNull())
        return;
    d->images.insert(name, image);
    // A pixmap made from the old image must not outlive it.
    QPixmapCache::remove(pixmapCacheKey(name));
}

// The table ends at the first record of size 0. Records with a negative size, no data or no name
// are skipped, and data that does not decode yields a null image, which addImage ignores.
void ImageManager::addImages(const Embed *table, std::size_t recordSize)
{
    if (!table || recordSize != sizeof(Embed))
        return;
    for (const Embed *record = table; record->size != 0; ++record) {
        if (record->size < 0 || !record->data || !record->name)
            continue;
        const QImage image = QImage::fromData(record->data, record->size);
        addImage(QString::fromLocal8Bit(record->name), image);
    }
}

QImage ImageManager::getImage(const QString &name) const
{
    return d->images.value(name);
}

QImage ImageManager::getOrLoadImage(const QString &name)
{
    const QImage stored = d->images.value(name);
    if (!stored.isNull())
        return stored;
    const QImage loaded = loadQuarvaImage(name);
    // A loaded image is stored, so the next call skips the file system.
    if (!loaded.isNull())
        addImage(name, loaded);
    return loaded;
}

QPixmap ImageManager::getOrLoadCachedPixmap(const QString &name)
{
    if (!isValidImageName(name))
        return QPixmap();
    const QString key = pixmapCacheKey(name);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QImage image = getOrLoadImage(name);
    if (image.isNull())
        return QPixmap();
    // Images with alpha convert directly; others get a mask in which every pixel of the (0,0)
    // color becomes transparent.
    pixmap = image.hasAlphaChannel() ? QPixmap::fromImage(image)
                                     : createPixmapWithMaskWithPoint(image, QPoint(0, 0));
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon ImageManager::getIcon(const QString &name)
{
    // No loading here: the engine fetches the image when the icon is first drawn.
    if (!isValidImageName(name))
        return QIcon();
    return QIcon(new IconEngine(name));
}

QIcon ImageManager::getColorIcon(const QColor &color)
{
    if (!color.isValid())
        return QIcon();
    // Swatches are keyed by English color name, so colors sharing a name share one swatch.
    // Example: a 32x32 image with a 30x30 fill starting at (1,1).
    const QString key = QLatin1String(colorIconPrefix) + Color::getEnglishName(color);
    if (!d->images.contains(key)) {
        // A transparent one-pixel frame around the swatch. The image has its own
        // alpha channel, so a black swatch stays black instead of being keyed out.
        QImage swatch(colorIconExtent, colorIconExtent, QImage::Format_ARGB32_Premultiplied);
        swatch.fill(Qt::transparent);
        QPainter painter(&swatch);
        painter.fillRect(QRect(1, 1, colorIconExtent - 2, colorIconExtent - 2), color);
        painter.end();
        addImage(key, swatch);
    }
    return QIcon(new IconEngine(key));
}

QImage ImageManager::loadQuarvaImage(const QString &name)
{
    return loadQuarvaImage(name, "images", installedImageExtensions);
}

QImage ImageManager::loadQuarvaImage(
    const QString &name, const char *directory, const char *const *extensions)
{
    // A null or empty extension list, or an invalid name, yields a null image.
    if (!extensions || !extensions[0] || !isValidImageName(name))
        return QImage();
    QString base = name;
    if (directory && directory[0])
        base.prepend(QString::fromLocal8Bit(directory) + QLatin1Char('/'));
    // The first extension whose installed file exists and loads wins.
    for (const char *const *extension = extensions; *extension; ++extension) {
        const QString path =
            installedDataFile(base + QLatin1Char('.') + QString::fromLocal8Bit(*extension));
        if (path.isEmpty())
            continue;
        QImage image;
        const QByteArray format = formatOfPath(path);
        if (image.load(path, format.isEmpty() ? nullptr : format.constData()))
            return image;
    }
    return QImage();
}

QBitmap ImageManager::createEmptyMask(const QSize &size)
{
    QBitmap mask(size);
    mask.clear();
    return mask;
}

QBitmap ImageManager::createMaskWithColor(const QImage &image, QColor key)
{
    if (image.isNull())
        return QBitmap::fromImage(image);
    // Any depth other than 32 is converted to RGB32 first, so each pixel compares against the key
    // with alpha 255.
    if (image.depth() != 32)
        return createMaskWithColor(image.convertToFormat(QImage::Format_RGB32), key);
    QImage bits(image.width(), image.height(), QImage::Format_MonoLSB);
    bits.setColorTable({ 0xFFFFFFFFu, 0xFF000000u });
    bits.fill(0);
    const QRgb keyValue = key.rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Bit 1 (black) marks a pixel as opaque; only pixels equal to the key stay
            // transparent.
            if (image.pixel(x, y) != keyValue)
                bits.setPixel(x, y, 1);
        }
    }
    return QBitmap::fromImage(bits);
}

QBitmap ImageManager::createMaskWithPoint(const QImage &image, const QPoint &point)
{
    QColor key(Qt::black);
    if (!image.isNull()) {
        const bool inside = point.x() >= 0 && point.x() < image.width() && point.y() >= 0
            && point.y() < image.height();
        // A point outside the image falls back to (0,0). The alpha is forced to 255 to match the
        // opaque RGB32 pixels compared in createMaskWithColor.
        key = QColor(image.pixel(inside ? point : QPoint(0, 0)));
        key.setAlpha(255);
    }
    return createMaskWithColor(image, key);
}

QPixmap ImageManager::createPixmapWithMaskWithColor(const QImage &image, QColor key)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    if (!pixmap.isNull())
        pixmap.setMask(createMaskWithColor(image, key));
    return pixmap;
}

QPixmap ImageManager::createPixmapWithMaskWithPoint(const QImage &image, const QPoint &point)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    if (!pixmap.isNull())
        pixmap.setMask(createMaskWithPoint(image, point));
    return pixmap;
}

QImage ImageManager::createDisabledImage(const QImage &image, const QPalette *)
{
    if (image.isNull())
        return QImage();
    const QIcon icon(QPixmap::fromImage(image));
    // The palette argument is unused; the disabled look comes from the toolkit's own disabled-icon
    // rendering.
    return icon.pixmap(image.size(), 1.0, QIcon::Disabled, QIcon::Off).toImage();
}

} // namespace Tarn
} // namespace Gui
