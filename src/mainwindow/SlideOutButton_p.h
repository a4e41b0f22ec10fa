#ifndef GUI_TARN_SLIDEOUTBUTTON_P_H
#define GUI_TARN_SLIDEOUTBUTTON_P_H

#include <QtCore/QPointer>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QToolButton>

namespace Gui {
namespace Tarn {

/**
 * The button of one slide-out dock widget on a bar: its title and icon. It keeps
 * what the dock widget must get back when it leaves the bar (its toolkit features
 * and its docked size) and reports the pointer and clicks to its bar.
 */
class SlideOutButton : public QToolButton
{
    Q_OBJECT

public:
    /**
     * @p dockedSize is the size the dock widget had in the window's layout before
     * it went onto the bar (invalid when it had none).
     */
    SlideOutButton(QDockWidget *dockWidget, QDockWidget::DockWidgetFeatures savedFeatures,
        const QSize &dockedSize, QWidget *parent);

    QDockWidget *getDockWidget() const { return dockWidget; }
    /** The toolkit features the dock widget had before it went onto the bar. */
    QDockWidget::DockWidgetFeatures getSavedFeatures() const { return savedFeatures; }
    QSize getDockedSize() const { return dockedSize; }

    /** The bar's action that holds the button: deleting it takes the button away. */
    QAction *getBarAction() const { return barAction; }
    void setBarAction(QAction *action) { barAction = action; }

Q_SIGNALS:
    void pointerEntered();
    void pointerLeft();
    void activated();

public Q_SLOTS:
    void onClicked();
    void updateFromDockWidget();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPointer<QDockWidget> const dockWidget;
    QPointer<QAction> barAction;
    QDockWidget::DockWidgetFeatures const savedFeatures;
    QSize const dockedSize;
};

} // namespace Tarn
} // namespace Gui

#endif
