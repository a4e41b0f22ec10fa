#include <gui/tarn/ViewHighlightAction.h>

#include <gui/tarn/ActionManager.h>
#include <gui/tarn/HighlightColorMenu.h>
#include <gui/tarn/ImageManager.h>

#include "StandardActionTable_p.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

namespace Gui {
namespace Tarn {

class ViewHighlightActionImp
{
public:
    QColor color;
    // Owned here rather than by a window: the action may outlive any window that
    // was current when it was made, and may be made with no window at all.
    std::unique_ptr<HighlightColorMenu> menu;
};

ViewHighlightAction::ViewHighlightAction(QObject *parent)
    : QAction(parent)
    , d(std::make_unique<ViewHighlightActionImp>())
{
    setUpStandardAction(this, "ViewHighlightAction");
    customize();
}

ViewHighlightAction::~ViewHighlightAction() = default;

QString ViewHighlightAction::Name()
{
    static const QString name = QLatin1String(findStandardAction("ViewHighlightAction")->name);
    return name;
}

void ViewHighlightAction::customize()
{
    setColor(QColor(Qt::yellow));
    // The drop-down menu is a widget: a program without widgets gets the command alone.
    if (d->menu || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    d->menu = std::make_unique<HighlightColorMenu>(nullptr);
    connect(d->menu.get(), &HighlightColorMenu::colorSelected, this,
        &ViewHighlightAction::onColorSelected);
    setMenu(d->menu.get());
}

QColor ViewHighlightAction::getColor() const
{
    return d->color;
}

QColor ViewHighlightAction::getColor(ActionManager *manager)
{
    if (!manager)
        return QColor();
    const auto *highlight = qobject_cast<ViewHighlightAction *>(manager->getAction(Name()));
    return highlight ? highlight->getColor() : QColor();
}

void ViewHighlightAction::setColor(const QColor &color)
{
    if (color == d->color)
        return;
    d->color = color;
    setIcon(ImageManager::getInstance()->getColorIcon(color));
    Q_EMIT colorChanged(color);
}

void ViewHighlightAction::onColorSelected(const QColor &color)
{
    setColor(color);
    Q_EMIT triggered(false);
}

} // namespace Tarn
} // namespace Gui
