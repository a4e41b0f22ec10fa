#ifndef GUI_TARN_IMAGEMANAGER_H
#define GUI_TARN_IMAGEMANAGER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>
#include <QtCore/QtGlobal>
#include <QtGui/QBitmap>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <cstddef>

#include <memory>

class QPalette;

namespace Gui {
namespace Tarn {

class ImageManagerImp;

/**
 * Supplies every picture of the program by name: action icons, tool-button
 * icons, the splash image and colour swatches.
 *
 * Images come from the installation's data tree (`images/<name>.png`, `.xpm` or
 * `.bmp`) or from tables of encoded images that a host registers with
 * addImages(). They are loaded on first use and kept for the life of the
 * process; their pixmaps live in the toolkit's pixmap cache. Icons carry only the
 * image name, so creating hundreds of actions loads no picture until one is drawn.
 *
 * @code
 * static const Gui::Tarn::ImageManager::Embed images[] = {
 *     { int(sizeof(logoPng)), logoPng, "mytool-logo" },
 *     { 0, nullptr, nullptr },
 * };
 * Gui::Tarn::ImageManager::getInstance()->addImages(images, sizeof(images[0]));
 * action->setIcon(Gui::Tarn::ImageManager::getInstance()->getIcon("mytool-logo"));
 * @endcode
 *
 * Image names are plain names: names holding "/", "\\" or ".." are refused. One
 * manager per process, a child of the application object; GUI thread only.
 */
class GUI_TARN_EXPORT ImageManager : public QObject
{
    Q_OBJECT

public:
    /** One entry of a host's compiled-in image table; a size of 0 ends the table. */
    struct Embed
    {
        qint32 size;
        const unsigned char *data;
        const char *name;
    };

    /** The manager of the process, created on the first call. */
    static ImageManager *getInstance();

    /**
     * Stores @p image under @p name, replacing an image of that name and dropping
     * its cached pixmap so that the new image shows at once. Ignored for an empty
     * or refused name and for a null image.
     */
    void addImage(const QString &name, const QImage &image);

    /**
     * Registers a table of encoded images. @p recordSize must be sizeof(Embed);
     * records with a negative size, no data, no name or data that does not decode
     * are skipped, and the walk stops at the first record of size 0.
     */
    void addImages(const Embed *table, std::size_t recordSize);

    /** The stored image of @p name, or a null image; never loads. */
    QImage getImage(const QString &name) const;

    /** The stored image of @p name, else the installed one (then stored); null when neither exists.
     */
    QImage getOrLoadImage(const QString &name);

    /** The pixmap of @p name, built once and kept in the toolkit's pixmap cache. */
    QPixmap getOrLoadCachedPixmap(const QString &name);

    /**
     * An icon that draws the image of @p name, loaded when it is first drawn.
     * Empty for an empty or refused name; an icon of a name without any image
     * reports isNull() until the image can be found.
     */
    QIcon getIcon(const QString &name);

    /** A 32 x 32 swatch of @p color in a transparent frame; empty for an invalid colour. */
    QIcon getColorIcon(const QColor &color);

    /** Loads the image file named after @p name from the data tree's images folder (png, xpm or
     * bmp). */
    static QImage loadQuarvaImage(const QString &name);

    /**
     * Loads the file named after @p name from @p directory of the data tree, trying
     * the extensions of the null-terminated list @p extensions in order.
     */
    static QImage loadQuarvaImage(
        const QString &name, const char *directory, const char *const *extensions);

    /** A bitmap of @p size with every pixel transparent. */
    static QBitmap createEmptyMask(const QSize &size);
    /** A mask that makes the pixels of colour @p key transparent. */
    static QBitmap createMaskWithColor(const QImage &image, QColor key);
    /** A mask keyed on the colour of the pixel at @p point (the top-left one when outside). */
    static QBitmap createMaskWithPoint(const QImage &image, const QPoint &point);
    static QPixmap createPixmapWithMaskWithColor(const QImage &image, QColor key);
    static QPixmap createPixmapWithMaskWithPoint(const QImage &image, const QPoint &point);

    /** The toolkit's disabled look of @p image; @p palette is accepted and not used. */
    static QImage createDisabledImage(const QImage &image, const QPalette *palette = nullptr);

    /** Whether @p name may name an image: not empty, without "/", "\\" or "..". */
    static bool isValidImageName(const QString &name);

private:
    ImageManager();
    ~ImageManager() override;

    std::unique_ptr<ImageManagerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
