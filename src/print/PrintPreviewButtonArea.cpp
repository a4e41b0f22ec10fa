/*
 * Builds the preview's tool bar, which cannot be moved or floated. The dialog adds buttons and
 * spaced separators through it and keeps the created widgets in its guarded pointers. The layout
 * list starts with 1x1, 1x2, 2x1 and 2x2.
 */
#include "PrintPreviewButtonArea_p.h"

namespace Gui {
namespace Tarn {

PrintPreviewButtonArea::PrintPreviewButtonArea(QWidget *parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("toolbar"));
    setMovable(false);
    setFloatable(false);
    layouts = { PreviewLayoutEntry::withDefaultLabel(1, 1),
        PreviewLayoutEntry::withDefaultLabel(1, 2), PreviewLayoutEntry::withDefaultLabel(2, 1),
        PreviewLayoutEntry::withDefaultLabel(2, 2) };
}

PrintPreviewButtonArea::~PrintPreviewButtonArea() = default;

QToolButton *PrintPreviewButtonArea::addButton(const QIcon &icon, const QString &tip)
{
    // The tool bar owns the button; the same text serves as its label and its tool tip.
    auto *button = new QToolButton(this);
    button->setIcon(icon);
    button->setText(tip);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    addWidget(button);
    return button;
}

void PrintPreviewButtonArea::addSpacedSeparator()
{
    // Each call makes a new spacer, because one widget cannot be placed in the tool bar twice.
    auto spacer = [this] {
        auto *space = new QWidget(this);
        space->setFixedWidth(5);
        return space;
    };
    addWidget(spacer());
    addSeparator();
    addWidget(spacer());
}

} // namespace Tarn
} // namespace Gui
