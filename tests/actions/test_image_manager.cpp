/*
 * Checks the process-wide ImageManager and IconEngine. Images either come from the host through
 * addImage or addImages, or are loaded from files that these tests write under a temporary root.
 * initTestCase points the path lookup at that root, so every case after it reads only what install
 * wrote. The cases cover lazy loading through icons, pixmap caching and replacement, refused
 * names, extension fallback, transparency masks, colour swatches, embedded tables, and the
 * engine's sizes at different pixel ratios.
 */
#include <gui/tarn/IconEngine.h>
#include <gui/tarn/ImageManager.h>
#include <gui/tarn/port/QuarvaPath.h>

#include "TestMain.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>

using namespace Gui::Tarn;

namespace {

QImage solidImage(const QColor &color, const QSize &size = QSize(16, 16),
    QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(size, format);
    image.fill(color);
    return image;
}

QByteArray encoded(const QImage &image, const char *format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Converting to ARGB32 first lets every caller compare against QColor(...).rgba() whatever format
// the pixmap came back in.
QRgb pixelOf(const QPixmap &pixmap, int x, int y)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

// Drawing the icon on a transparent canvas exercises its paint path, not pixmap, so the two ways
// an icon is shown are checked separately.
QImage paintedIcon(const QIcon &icon, const QSize &size)
{
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(QPoint(0, 0), size));
    painter.end();
    return canvas.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestImageManager : public QObject
{
    Q_OBJECT

private:
    // Created once for the whole class. All files from install stay in it until the object is
    // destroyed.
    QTemporaryDir m_root;
    ImageManager *images() const { return ImageManager::getInstance(); }

    // Files go under data/ of the root, creating any folders on the way. A failed QVERIFY here
    // returns from install only, so the calling case goes on and fails at its own check.
    void install(const QString &relativePath, const QByteArray &bytes)
    {
        const QString path = m_root.filePath(QStringLiteral("data/") + relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // From here on, the cases expect "<root>/data/images/<name>.<ext>" to be found for an
        // image named <name>.
        Port::QuarvaPath::setOverride({ m_root.path() });
    }

    void cleanupTestCase() { Port::QuarvaPath::setOverride({}); }

    void oneManagerPerProcessUnderTheApplication()
    {
        QCOMPARE(images(), ImageManager::getInstance());
        QCOMPARE(images()->parent(), QCoreApplication::instance());
        QCOMPARE(images()->objectName(), QStringLiteral("ImageManager"));
    }

    void iconOfUnknownNameIsEmptyUntilTheHostRegistersIt()
    {
        const QString name = QStringLiteral("test-late-image");
        QVERIFY(images()->getIcon(name).isNull());
        images()->addImage(name, solidImage(Qt::green));
        const QIcon icon = images()->getIcon(name);
        QVERIFY(!icon.isNull());
        // The icon made after registration paints the registered colour. The earlier null icon was
        // not kept, so nothing stale can be drawn.
        QCOMPARE(paintedIcon(icon, QSize(16, 16)).pixel(8, 8), QColor(Qt::green).rgba());
    }

    void iconsLoadWhenFirstDrawnNotWhenMade()
    {
        const QString name = QStringLiteral("test-lazy");
        install(QStringLiteral("images/test-lazy.png"), encoded(solidImage(Qt::blue)));
        const QIcon icon = images()->getIcon(name);
        QVERIFY2(images()->getImage(name).isNull(), "making an icon must not load its image");
        // Menus and tool buttons ask this of every icon before drawing any.
        QVERIFY(!icon.isNull());
        QVERIFY2(images()->getImage(name).isNull(), "asking whether it is null must not either");
        // Asking for a pixmap is the first real draw, and only that loads the file into the
        // manager.
        QVERIFY(!icon.pixmap(16, 16).isNull());
        QVERIFY(!images()->getImage(name).isNull());
    }

    void addImageReplacesAPixmapAlreadyCached()
    {
        const QString name = QStringLiteral("test-replaced");
        images()->addImage(name, solidImage(Qt::red));
        const QIcon icon = images()->getIcon(name);
        QCOMPARE(pixelOf(images()->getOrLoadCachedPixmap(name), 4, 4), QColor(Qt::red).rgba());
        QCOMPARE(pixelOf(icon.pixmap(8, 8), 4, 4), QColor(Qt::red).rgba());
        // Re-adding under the same name must reach pixmaps already cached and icons already made,
        // so every later read shows blue.
        images()->addImage(name, solidImage(Qt::blue));
        QCOMPARE(pixelOf(icon.pixmap(8, 8), 4, 4), QColor(Qt::blue).rgba());
        QCOMPARE(images()->getImage(name).pixel(4, 4), QColor(Qt::blue).rgba());
        QCOMPARE(pixelOf(images()->getOrLoadCachedPixmap(name), 4, 4), QColor(Qt::blue).rgba());
        QCOMPARE(paintedIcon(icon, QSize(16, 16)).pixel(4, 4), QColor(Qt::blue).rgba());
    }

    void pixmapCacheKeysAreOurOwn()
    {
        const QString name = QStringLiteral("test-cache-key");
        images()->addImage(name, solidImage(Qt::red));
        // A host's own entry under the bare name neither shows through nor is replaced.
        QPixmap hostPixmap(8, 8);
        hostPixmap.fill(Qt::yellow);
        QPixmapCache::insert(name, hostPixmap);
        QCOMPARE(pixelOf(images()->getOrLoadCachedPixmap(name), 1, 1), QColor(Qt::red).rgba());
        QPixmap stillTheHosts;
        QVERIFY(QPixmapCache::find(name, &stillTheHosts));
        QCOMPARE(pixelOf(stillTheHosts, 1, 1), QColor(Qt::yellow).rgba());
    }

    void hostileNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << QStringLiteral("../secret");
        QTest::newRow("sub-folder") << QStringLiteral("sub/secret");
        QTest::newRow("backslash") << QStringLiteral("sub\\secret");
        QTest::newRow("dots") << QStringLiteral("..");
        QTest::newRow("empty") << QString();
    }

    // Matching files exist both at data/secret.png and at images/sub/secret.png. Any name that
    // climbs out of, or into a subfolder of, the image folder would therefore find real data. Each
    // entry point must refuse such a name, and addImage must not register it.
    void hostileNamesAreRefused()
    {
        QFETCH(QString, name);
        install(QStringLiteral("secret.png"), encoded(solidImage(Qt::red)));
        install(QStringLiteral("images/sub/secret.png"), encoded(solidImage(Qt::red)));
        QVERIFY(ImageManager::loadQuarvaImage(name).isNull());
        QVERIFY(images()->getOrLoadCachedPixmap(name).isNull());
        QVERIFY(images()->getIcon(name).isNull());
        images()->addImage(name, solidImage(Qt::red));
        QVERIFY(images()->getImage(name).isNull());
    }

    void installedFilesByExtensionOrder()
    {
        // A png that does not load gives way to the xpm of the same name.
        install(QStringLiteral("images/test-broken.png"), QByteArrayLiteral("not an image"));
        // The png comes first in the order. It fails to decode, so the xpm of the same name is
        // used.
        install(QStringLiteral("images/test-broken.xpm"), encoded(solidImage(Qt::cyan), "XPM"));
        const QImage fallback = ImageManager::loadQuarvaImage(QStringLiteral("test-broken"));
        QVERIFY(!fallback.isNull());
        QCOMPARE(QColor(fallback.pixel(2, 2)), QColor(Qt::cyan));

        // Without any file the name stays unknown, and is searched again later.
        const QString late = QStringLiteral("test-installed-later");
        // A miss is not remembered, so the bmp installed afterwards is found by the next call
        // under the same name.
        QVERIFY(images()->getOrLoadImage(late).isNull());
        install(QStringLiteral("images/test-installed-later.bmp"),
            encoded(solidImage(Qt::magenta, QSize(4, 4), QImage::Format_RGB32), "BMP"));
        QVERIFY(!images()->getOrLoadImage(late).isNull());
    }

    void extensionTestIgnoresCase()
    {
        // PNG data behind an upper-case ".BMP" name: the format comes from the
        // suffix, so the load fails and the next extension is tried.
        install(QStringLiteral("pictures/test-case.BMP"), encoded(solidImage(Qt::red)));
        install(QStringLiteral("pictures/test-case.png"), encoded(solidImage(Qt::blue)));
        static const char *const extensions[] = { "BMP", "png", nullptr };
        const QImage image =
            ImageManager::loadQuarvaImage(QStringLiteral("test-case"), "pictures", extensions);
        QCOMPARE(QColor(image.pixel(1, 1)), QColor(Qt::blue));
        // An extension list with no entries tries nothing and gives a null image.
        static const char *const none[] = { nullptr };
        QVERIFY(
            ImageManager::loadQuarvaImage(QStringLiteral("test-case"), "pictures", none).isNull());
    }

    // An RGB32 image has no alpha. The cached pixmap treats the top-left colour (white) as
    // transparent everywhere, so (0,0) and (7,3) become clear and only the red centre stays.
    void imageWithoutAlphaKeysOnTopLeftPixel()
    {
        QImage image = solidImage(Qt::white, QSize(8, 8), QImage::Format_RGB32);
        image.setPixel(4, 4, qRgb(255, 0, 0));
        images()->addImage(QStringLiteral("test-keyed"), image);
        const QImage shown = images()
                                 ->getOrLoadCachedPixmap(QStringLiteral("test-keyed"))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(shown.pixel(7, 3)), 0);
        QCOMPARE(shown.pixel(4, 4), qRgb(255, 0, 0));
    }

    void maskWithPointOutsideKeysOnTopLeft_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("centreShows");
        QTest::newRow("inside on centre") << QPoint(2, 2) << false;
        QTest::newRow("negative x") << QPoint(-1, 2) << true;
        QTest::newRow("beyond width") << QPoint(5, 0) << true;
        QTest::newRow("beyond height") << QPoint(0, 9) << true;
    }

    // With (2,2) the key is the blue centre, so the centre turns transparent and the white corner
    // stays opaque. A point outside the 5×5 image falls back to the top-left white, which reverses
    // both.
    void maskWithPointOutsideKeysOnTopLeft()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, centreShows);
        QImage image = solidImage(Qt::white, QSize(5, 5), QImage::Format_RGB32);
        image.setPixel(2, 2, qRgb(0, 0, 255));
        const QImage mask = ImageManager::createMaskWithPoint(image, point).toImage();
        // In a bitmap, colour 1 (black) is opaque.
        QCOMPARE(mask.pixelIndex(2, 2) == 1, centreShows);
        QCOMPARE(mask.pixelIndex(0, 0) == 1, !centreShows);
        // An empty mask has index 0, so every pixel is transparent.
        QVERIFY(ImageManager::createEmptyMask(QSize(3, 3)).toImage().pixelIndex(1, 1) == 0);
    }

    void colorIcons_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::newRow("red") << QColor(Qt::red);
        QTest::newRow("black") << QColor(Qt::black);
        QTest::newRow("half-transparent blue") << QColor(0, 0, 255, 128);
    }

    // The 32×32 swatch keeps a transparent border at the checked edge pixels. One pixel inside,
    // the colour matches exactly, alpha included, so half-transparent blue keeps alpha 128.
    void colorIcons()
    {
        QFETCH(QColor, color);
        const QIcon icon = images()->getColorIcon(color);
        QVERIFY(!icon.isNull());
        const QImage shown = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(32, 32));
        for (const QPoint frame : { QPoint(0, 0), QPoint(31, 15), QPoint(15, 31) })
            QCOMPARE(qAlpha(shown.pixel(frame)), 0);
        // A black swatch must stay visible: swatches carry their own alpha channel.
        QCOMPARE(QColor::fromRgba(shown.pixel(1, 1)), color);
        QCOMPARE(QColor::fromRgba(shown.pixel(30, 30)), color);
    }

    // QColor(255, 0, 0) and Qt::red produce the same registered name. The second call reuses the
    // first image, which the equal cacheKey shows. An invalid QColor gives a null icon.
    void colorIconsShareOneImagePerColour()
    {
        images()->getColorIcon(QColor(255, 0, 0));
        const QImage first = images()->getImage(QStringLiteral("Gui::Tarn::ColorIcon::red"));
        QVERIFY(!first.isNull());
        images()->getColorIcon(QColor(Qt::red));
        QCOMPARE(images()->getImage(QStringLiteral("Gui::Tarn::ColorIcon::red")).cacheKey(),
            first.cacheKey());
        QVERIFY(images()->getColorIcon(QColor()).isNull());
    }

    void hostTables()
    {
        const QByteArray green = encoded(solidImage(Qt::green));
        const QByteArray red = encoded(solidImage(Qt::red));
        const auto *greenData = reinterpret_cast<const unsigned char *>(green.constData());
        const auto *redData = reinterpret_cast<const unsigned char *>(red.constData());
        // Entries with a negative size, no data, no name, or undecodable bytes are meant to be
        // skipped. The all-null entry ends the walk, so the entry after it is never read.
        const ImageManager::Embed table[] = {
            { -5, greenData, "test-table-negative" },
            { qint32(green.size()), nullptr, "test-table-no-data" },
            { qint32(green.size()), greenData, nullptr },
            { 7, reinterpret_cast<const unsigned char *>("garbage"), "test-table-garbage" },
            { qint32(red.size()), redData, "test-table-red" },
            { 0, nullptr, nullptr },
            { qint32(green.size()), greenData, "test-table-after-end" },
        };
        // The size passed differs from sizeof(ImageManager::Embed), and the test expects the whole
        // table to be refused: red stays unregistered.
        images()->addImages(table, sizeof(ImageManager::Embed) + 1);
        QVERIFY(images()->getImage(QStringLiteral("test-table-red")).isNull());

        const ImageManager::Embed empty[] = { { 0, greenData, "test-table-empty" } };
        // A zero-size entry is not registered, even though it has data and a name.
        images()->addImages(empty, sizeof(ImageManager::Embed));
        QVERIFY(images()->getImage(QStringLiteral("test-table-empty")).isNull());

        // With the matching entry size, the table is walked up to its terminator. Red is added and
        // the four bad or late entries stay absent.
        images()->addImages(table, sizeof(ImageManager::Embed));
        QCOMPARE(QColor(images()->getImage(QStringLiteral("test-table-red")).pixel(1, 1)),
            QColor(Qt::red));
        for (const char *skipped : { "test-table-negative", "test-table-no-data",
                 "test-table-garbage", "test-table-after-end" })
            QVERIFY2(images()->getImage(QLatin1String(skipped)).isNull(), skipped);
    }

    void engineReportsRequestedSizeAndDrawsSharpOnHighDpi()
    {
        IconEngine missing(QStringLiteral("test-never-there"));
        // An engine with no image still reports the requested 22×22 as its size, while saying it
        // is null and offering no sizes.
        QCOMPARE(missing.actualSize(QSize(22, 22), QIcon::Normal, QIcon::Off), QSize(22, 22));
        QVERIFY(missing.isNull());
        QVERIFY(missing.availableSizes(QIcon::Normal, QIcon::Off).isEmpty());
        QCOMPARE(missing.key(), QStringLiteral("Gui::Tarn::IconEngine"));

        images()->addImage(QStringLiteral("test-large"), solidImage(Qt::red, QSize(64, 64)));
        IconEngine engine(QStringLiteral("test-large"));
        QCOMPARE(engine.availableSizes(QIcon::Normal, QIcon::Off), QList<QSize> { QSize(64, 64) });
        // Asking for 32×32 at pixel ratio 2.0 gives a 64×64 pixmap with ratio 2, so it is drawn
        // sharp on a high-DPI screen.
        const QPixmap doubled = engine.scaledPixmap(QSize(32, 32), QIcon::Normal, QIcon::Off, 2.0);
        QCOMPARE(doubled.size(), QSize(64, 64));
        QCOMPARE(doubled.devicePixelRatio(), 2.0);
        QCOMPARE(engine.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).size(), QSize(16, 16));
        QVERIFY(!engine.pixmap(QSize(16, 16), QIcon::Disabled, QIcon::Off).isNull());

        // The clone keeps the image name, so it draws the same image as the engine it was copied
        // from.
        std::unique_ptr<QIconEngine> copy(engine.clone());
        QCOMPARE(
            static_cast<IconEngine *>(copy.get())->getImageName(), QStringLiteral("test-large"));
    }

    void disabledImageKeepsTheSize()
    {
        const QImage disabled =
            ImageManager::createDisabledImage(solidImage(Qt::red, QSize(10, 6)));
        // The disabled form keeps the 10×6 size and changes the pixel colours; pixel (3,3) is no
        // longer pure red.
        QCOMPARE(disabled.size(), QSize(10, 6));
        QVERIFY(disabled.pixel(3, 3) != QColor(Qt::red).rgba());
    }
};

TARN_TEST_MAIN(TestImageManager)
#include "test_image_manager.moc"
