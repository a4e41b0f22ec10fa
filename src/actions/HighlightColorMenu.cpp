/*
 * Offers the program's highlight colors as a menu rebuilt on every show, with one entry per color
 * plus a "Choose Color..." entry. Each color entry is mapped to its index through a QSignalMapper.
 * onSignalMapped re-reads the color list and turns the index back into a color, and both paths
 * emit colorSelected.
 */
#include <gui/tarn/Color.h>
#include <gui/tarn/HighlightColorMenu.h>
#include <gui/tarn/ImageManager.h>
#include <gui/tarn/ModalDriver.h>

#include <QtCore/QPointer>
#include <QtCore/QSignalMapper>

namespace Gui {
namespace Tarn {

class HighlightColorMenuImp
{
public:
    QPointer<QSignalMapper> mapper;
};

HighlightColorMenu::HighlightColorMenu(QWidget *parent)
    : QMenu(tr("Highlight &With"), parent)
    , d(std::make_unique<HighlightColorMenuImp>())
{
    setObjectName(Name());
    customize();
}

HighlightColorMenu::~HighlightColorMenu() = default;

QString HighlightColorMenu::Name()
{
    return QStringLiteral("HighlightColorMenu");
}

void HighlightColorMenu::customize()
{
    // The mapper guards against a second call adding duplicate connections.
    if (d->mapper)
        return;
    d->mapper = new QSignalMapper(this);
    connect(this, &QMenu::aboutToShow, this, &HighlightColorMenu::onAboutToShow);
    connect(d->mapper, &QSignalMapper::mappedInt, this, &HighlightColorMenu::onSignalMapped);
}

void HighlightColorMenu::onAboutToShow()
{
    // Clearing deletes the previous entries, so each show maps fresh actions to indexes 0 to n-1.
    clear();
    ImageManager *images = ImageManager::getInstance();
    const QList<QColor> colors = Color::getHighlightColors();
    for (int i = 0; i < colors.size(); ++i) {
        QAction *entry =
            addAction(images->getColorIcon(colors.at(i)), Color::getEnglishName(colors.at(i)));
        d->mapper->setMapping(entry, i);
        connect(entry, &QAction::triggered, d->mapper, qOverload<>(&QSignalMapper::map));
    }
    addSeparator();
    addAction(tr("Choose Color..."), this, &HighlightColorMenu::onChooseColor);
}

void HighlightColorMenu::onSignalMapped(int index)
{
    const QList<QColor> colors = Color::getHighlightColors();
    // The index is checked against the freshly read list, so an out-of-range index emits nothing.
    if (index >= 0 && index < colors.size())
        Q_EMIT colorSelected(colors.at(index));
}

void HighlightColorMenu::onChooseColor()
{
    // Through the seam, which parents the dialog on the active window.
    const QColor color = ModalDriver::getColor(QColor(Qt::white));
    // An invalid color emits nothing.
    if (color.isValid())
        Q_EMIT colorSelected(color);
}

} // namespace Tarn
} // namespace Gui
