#ifndef GUI_TARN_DOCKWIDGETTITLEBAR_P_H
#define GUI_TARN_DOCKWIDGETTITLEBAR_P_H

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

namespace Gui {
namespace Tarn {

class DockWidget;

/** A flat title-bar button that highlights while the pointer is over it. */
class DockWidgetTitleBarButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit DockWidgetTitleBarButton(QWidget *parent);

    QSize sizeHint() const override;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

/**
 * The title bar of every DockWidget: the title and the close, float, maximize
 * and slide-out buttons, of which it shows those that fit the dock widget's mode.
 */
class DockWidgetTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit DockWidgetTitleBar(DockWidget *dockWidget);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void onDockWidgetStateChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    DockWidgetTitleBarButton *addButton(const char *objectName, const QIcon &icon,
        const QString &toolTip, const QString &statusTip);

    QPointer<DockWidget> const dockWidget;
    DockWidgetTitleBarButton *closeButton = nullptr;
    DockWidgetTitleBarButton *floatButton = nullptr;
    DockWidgetTitleBarButton *maximizeButton = nullptr;
    DockWidgetTitleBarButton *slideOutButton = nullptr;

    /** The width of the title in the bar's font, measured again only when either changes. */
    int titleWidth() const;
    // Layouts ask for the size hint hundreds of times while a window is set up, and
    // measuring text shapes it every time.
    mutable QString measuredTitle;
    mutable QFont measuredFont;
    mutable int measuredWidth = -1;
};

} // namespace Tarn
} // namespace Gui

#endif
