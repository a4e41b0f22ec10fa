#ifndef GUI_TARN_IMAGEMANAGER_H
#define GUI_TARN_IMAGEMANAGER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>
#include <QtGui/QPixmap>

namespace Gui {
namespace Tarn {

/**
 * Supplies every picture of the program by name. Images are loaded lazily from
 * the installation's data tree (`data/images/<name>.png`) and their pixmaps kept
 * in the toolkit's pixmap cache. One per process, a child of the application.
 */
class GUI_TARN_EXPORT ImageManager : public QObject
{
    Q_OBJECT

public:
    static ImageManager *getInstance();

    /** The pixmap for @p name; a null pixmap when there is no such image. */
    QPixmap getOrLoadCachedPixmap(const QString &name);

private:
    ImageManager();
    ~ImageManager() override;
};

} // namespace Tarn
} // namespace Gui

#endif
