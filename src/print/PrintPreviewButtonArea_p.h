#ifndef GUI_TARN_PRINTPREVIEWBUTTONAREA_P_H
#define GUI_TARN_PRINTPREVIEWBUTTONAREA_P_H

#include "PreviewLayoutCombo_p.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace Gui {
namespace Tarn {

/**
 * The preview's tool bar: the widgets that were made (each stays null when its
 * creation was vetoed), the layouts the combo offers and the current one.
 */
class PrintPreviewButtonArea : public QToolBar
{
    Q_OBJECT

public:
    explicit PrintPreviewButtonArea(QWidget *parent);
    ~PrintPreviewButtonArea() override;

    /** A tool button showing @p icon and @p tip as text and tool tip. */
    QToolButton *addButton(const QIcon &icon, const QString &tip);
    /** A separator with a 5-pixel spacer on each side. */
    void addSpacedSeparator();

    QPointer<QToolButton> printButton;
    QPointer<QToolButton> setupButton;
    QPointer<QToolButton> pageOrientationButton;
    QPointer<PreviewLayoutCombo> previewLayoutCombo;
    QPointer<QToolButton> zoomInButton;
    QPointer<QToolButton> zoomOutButton;
    QPointer<QToolButton> zoomFullButton;
    QPointer<QLabel> pageMofNLabel;
    QPointer<QToolButton> firstButton;
    QPointer<QToolButton> previousButton;
    QPointer<QToolButton> nextButton;
    QPointer<QToolButton> lastButton;
    QPointer<QToolButton> helpButton;
    QPointer<QToolButton> closeButton;

    QList<PreviewLayoutEntry> layouts;
    PreviewLayoutEntry currentLayout = PreviewLayoutEntry::withDefaultLabel(1, 1);
    bool comboEnabled = true;
};

} // namespace Tarn
} // namespace Gui

#endif
