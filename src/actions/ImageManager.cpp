#include <gui/tarn/ImageManager.h>
#include <gui/tarn/port/Port_Env.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QPixmapCache>

namespace Gui {
namespace Tarn {

namespace {

QPointer<ImageManager> managerInstance;

} // namespace

ImageManager::ImageManager()
    : QObject(QCoreApplication::instance())
{
    setObjectName(QStringLiteral("ImageManager"));
}

ImageManager::~ImageManager() = default;

ImageManager *ImageManager::getInstance()
{
    if (!managerInstance)
        managerInstance = new ImageManager;
    return managerInstance;
}

QPixmap ImageManager::getOrLoadCachedPixmap(const QString &name)
{
    if (name.isEmpty())
        return QPixmap();
    QPixmap pixmap;
    if (QPixmapCache::find(name, &pixmap))
        return pixmap;
    const QString file =
        Port_Env::GetDataFileName(QLatin1String("images/") + name + QLatin1String(".png"));
    if (file.isEmpty() || !pixmap.load(file))
        return QPixmap();
    QPixmapCache::insert(name, pixmap);
    return pixmap;
}

} // namespace Tarn
} // namespace Gui
