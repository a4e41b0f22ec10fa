#ifndef GUI_TARN_ICONENGINE_H
#define GUI_TARN_ICONENGINE_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtGui/QIconEngine>

#include <memory>

namespace Gui {
namespace Tarn {

class IconEngineImp;

/**
 * The icon engine behind ImageManager::getIcon(): it holds only an image name and
 * asks the image manager for the pixmap whenever the toolkit draws the icon, so
 * that an icon costs nothing until it is shown. On high-resolution screens it
 * draws from the full-size image, scaled down to the device pixels.
 *
 * @code
 * QIcon icon(new Gui::Tarn::IconEngine(QStringLiteral("gui-tarn-file-open")));
 * @endcode
 */
class GUI_TARN_EXPORT IconEngine : public QIconEngine
{
public:
    explicit IconEngine(const QString &imageName);
    IconEngine(const IconEngine &other);
    ~IconEngine() override;

    IconEngine &operator=(const IconEngine &) = delete;

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    /** Loads the image on first use; returns @p size in every case. */
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(
        const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    /** "Gui::Tarn::IconEngine". */
    QString key() const override;
    QIconEngine *clone() const override;

    /** The name of the image that the icon draws. */
    QString getImageName() const;

private:
    std::unique_ptr<IconEngineImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
