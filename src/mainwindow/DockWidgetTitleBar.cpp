/*
 * Draws a compact title bar for a DockWidget, with slide-out, maximize, float and close buttons.
 * onDockWidgetStateChanged shows only the buttons that fit the dock's current state. The title is
 * elided into the space left of the visible buttons, and the context menu offers the same actions,
 * enabled according to the dock's features. The style's button pictures are fetched once per style
 * and kept as a named child of that style. The title's width is measured only when the title or
 * the font changes.
 */
#include "DockWidgetTitleBar_p.h"

#include <gui/tarn/DockWidget.h>
#include <gui/tarn/ImageManager.h>

#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

namespace Gui {
namespace Tarn {

namespace {
const int titleMargin = 3;
const int buttonIconSize = 12;

/**
 * The style's pictures for the title bar buttons. Each standardIcon() call reads
 * the style's picture files again; every dock widget of every window shows the
 * same ones, so they are asked of the style once and kept with it (they go when
 * the style goes, before the application).
 */
class TitleBarStyleIcons : public QObject
{
public:
    // Its parent is the style, so the cache is deleted along with the style.
    explicit TitleBarStyleIcons(QStyle *style, const QWidget *widget)
        : QObject(style)
        , extension(
              style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, widget))
        , maximize(style->standardIcon(QStyle::SP_TitleBarMaxButton, nullptr, widget))
        , normal(style->standardIcon(QStyle::SP_TitleBarNormalButton, nullptr, widget))
        , close(style->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, widget))
    {
        setObjectName(objectNameOfCache());
    }

    static QString objectNameOfCache() { return QStringLiteral("Gui::Tarn::TitleBarStyleIcons"); }

    // Returns the style's existing cache, or creates one that the style then owns.
    static const TitleBarStyleIcons &of(const QWidget *widget)
    {
        QStyle *style = widget->style();
        // Only this class names a child of the style so.
        if (QObject *kept =
                style->findChild<QObject *>(objectNameOfCache(), Qt::FindDirectChildrenOnly))
            return *static_cast<TitleBarStyleIcons *>(kept);
        return *new TitleBarStyleIcons(style, widget);
    }

    const QIcon extension;
    const QIcon maximize;
    const QIcon normal;
    const QIcon close;
};

} // namespace

DockWidgetTitleBarButton::DockWidgetTitleBarButton(QWidget *parent)
    : QAbstractButton(parent)
{
    // Clicking a button leaves focus on the dock's content.
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(buttonIconSize, buttonIconSize));
}

QSize DockWidgetTitleBarButton::sizeHint() const
{
    // Example: a 12 px icon gives an 18 by 18 button.
    return iconSize() + QSize(6, 6);
}

void DockWidgetTitleBarButton::enterEvent(QEnterEvent *event)
{
    // Repainted, so that the hover panel appears or disappears.
    update();
    QAbstractButton::enterEvent(event);
}

void DockWidgetTitleBarButton::leaveEvent(QEvent *event)
{
    update();
    QAbstractButton::leaveEvent(event);
}

void DockWidgetTitleBarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The raised panel is drawn only on hover or press, which gives an auto-raise look.
    if (underMouse() || isDown()) {
        QStyleOptionToolButton option;
        option.initFrom(this);
        option.state |= QStyle::State_AutoRaise | QStyle::State_Raised;
        if (isDown())
            option.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
    }
    const QSize size = iconSize();
    // Centred: an 18 px button with a 12 px icon has an offset of 3 on each side.
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    icon().paint(&painter, target, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

// ---------------------------------------------------------------------------

DockWidgetTitleBar::DockWidgetTitleBar(DockWidget *dock)
    : QWidget(dock)
    , dockWidget(dock)
{
    setObjectName(QStringLiteral("TitleBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(titleMargin, 1, titleMargin, 1);
    layout->setSpacing(1);
    layout->addStretch(1);

    const TitleBarStyleIcons &styleIcons = TitleBarStyleIcons::of(this);
    QIcon slideOutIcon =
        ImageManager::getInstance()->getIcon(QStringLiteral("gui-tarn-ntautoslide-tab"));
    // Used when the image manager has no picture under that name.
    if (slideOutIcon.isNull())
        slideOutIcon = styleIcons.extension;
    slideOutButton = addButton("slideOutButton", slideOutIcon, tr("Toggle Slide Out"),
        tr("Minimize this tab to the edge of the main window or restore its normal "
           "docking/floating state"));
    maximizeButton = addButton("maximizeButton", styleIcons.maximize, tr("Toggle Maximized"),
        tr("Resize this tab so that it fills the entire window or is normal sized"));
    floatButton = addButton("floatButton", styleIcons.normal, tr("Toggle Floating"),
        tr("Float this tab above or dock it within the main main window"));
    closeButton = addButton("closeButton", styleIcons.close, tr("Close"), tr("Close this tab"));

    connect(closeButton, &QAbstractButton::clicked, dock, &QWidget::close);
    connect(floatButton, &QAbstractButton::clicked, dock, &DockWidget::toggleFloating);
    connect(maximizeButton, &QAbstractButton::clicked, dock, &DockWidget::toggleFullWindowMode);
    connect(slideOutButton, &QAbstractButton::clicked, dock, &DockWidget::toggleSlideOutMode);

    connect(
        dock, &QDockWidget::featuresChanged, this, &DockWidgetTitleBar::onDockWidgetStateChanged);
    connect(
        dock, &QDockWidget::topLevelChanged, this, &DockWidgetTitleBar::onDockWidgetStateChanged);
    connect(dock, &DockWidget::fullWindowModeChanged, this,
        &DockWidgetTitleBar::onDockWidgetStateChanged);
    connect(dock, &DockWidget::slideOutModeChanged, this,
        &DockWidgetTitleBar::onDockWidgetStateChanged);
    connect(dock, &DockWidget::extendedFeaturesChanged, this,
        &DockWidgetTitleBar::onDockWidgetStateChanged);
    connect(dock, &QWidget::windowTitleChanged, this, qOverload<>(&QWidget::update));
    // Sets the buttons for the dock's state as it is at construction.
    onDockWidgetStateChanged();
}

DockWidgetTitleBarButton *DockWidgetTitleBar::addButton(
    const char *objectName, const QIcon &icon, const QString &toolTip, const QString &statusTip)
{
    auto *button = new DockWidgetTitleBarButton(this);
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(icon);
    button->setToolTip(toolTip);
    button->setStatusTip(statusTip);
    layout()->addWidget(button);
    return button;
}

void DockWidgetTitleBar::onDockWidgetStateChanged()
{
    if (!dockWidget)
        return;
    const bool fullWindow = dockWidget->isFullWindowMode();
    const bool slideOut = dockWidget->isSlideOutMode();
    const bool floating = dockWidget->isFloating();
    // Docked shows all four buttons. Floating shows close and float only, full-window shows
    // maximize only, and slide-out shows slide-out only.
    const bool docked = !fullWindow && !slideOut && !floating;
    closeButton->setVisible(docked || (floating && !fullWindow && !slideOut));
    floatButton->setVisible(docked || (floating && !fullWindow && !slideOut));
    maximizeButton->setVisible(docked || fullWindow);
    slideOutButton->setVisible(docked || slideOut);
}

int DockWidgetTitleBar::titleWidth() const
{
    const QString title = dockWidget ? dockWidget->windowTitle() : QString();
    // A negative width means nothing has been measured yet.
    if (measuredWidth < 0 || title != measuredTitle || font() != measuredFont) {
        measuredTitle = title;
        measuredFont = font();
        measuredWidth = fontMetrics().horizontalAdvance(title);
    }
    return measuredWidth;
}

QSize DockWidgetTitleBar::sizeHint() const
{
    const int buttonHeight = buttonIconSize + 6;
    // Example: a 100 px title gives 100 + 4 × 19 + 12 = 188.
    return QSize(
        titleWidth() + 4 * (buttonHeight + 1) + 4 * titleMargin, minimumSizeHint().height());
}

QSize DockWidgetTitleBar::minimumSizeHint() const
{
    const int buttonHeight = buttonIconSize + 6;
    // Example: with a 16 px font height, the width is 4 × 19 + 6 = 82 and the height is max(16,
    // 18) + 2 = 20.
    return QSize(
        4 * (buttonIconSize + 7) + 2 * titleMargin, qMax(fontMetrics().height(), buttonHeight) + 2);
}

void DockWidgetTitleBar::paintEvent(QPaintEvent *)
{
    if (!dockWidget)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // Measured as if from left to right: in a right-to-left layout the buttons sit on
    // the left, and the title on the right.
    const Qt::LayoutDirection direction = layoutDirection();
    int right = width() - titleMargin;
    for (const QAbstractButton *button :
        { closeButton, floatButton, maximizeButton, slideOutButton }) {
        // visualRect mirrors a button back into left-to-right coordinates, so right ends up as the
        // left edge of the leftmost visible button.
        if (button->isVisible())
            right = qMin(right, QStyle::visualRect(direction, rect(), button->geometry()).left());
    }
    const QRect textRect = QStyle::visualRect(
        direction, rect(), QRect(titleMargin, 0, qMax(0, right - 2 * titleMargin), height()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
        fontMetrics().elidedText(dockWidget->windowTitle(), Qt::ElideRight, textRect.width()));
}

void DockWidgetTitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (dockWidget && dockWidget->isSlideOutMode()) {
        dockWidget->setSlideOutMode(false);
        event->accept();
        return;
    }
    // Ignored otherwise, so the event passes on to the parent.
    event->ignore();
}

void DockWidgetTitleBar::contextMenuEvent(QContextMenuEvent *event)
{
    if (!dockWidget)
        return;
    DockWidget *dock = dockWidget;
    QMenu menu(this);
    QAction *maximize = new QAction(tr("Toggle Maximized"), &menu);
    connect(maximize, &QAction::triggered, dock, &DockWidget::toggleFullWindowMode);
    // Enabled while the dock is maximized, so the mode can always be left, or when maximizing is
    // allowed.
    maximize->setEnabled(dock->isFullWindowMode()
        || (dock->getExtendedFeatures() & DockWidget::DockWidgetFullWindowModeAllowed));
    QAction *slideOut = new QAction(tr("Toggle Slide Out"), &menu);
    connect(slideOut, &QAction::triggered, dock, &DockWidget::toggleSlideOutMode);
    // Never enabled for a floating or maximized dock.
    slideOut->setEnabled(!dock->isFloating() && !dock->isFullWindowMode()
        && (dock->isSlideOutMode()
            || (dock->getExtendedFeatures() & DockWidget::DockWidgetSlideOutModeAllowed)));
    QAction *floating = new QAction(tr("Toggle Floating"), &menu);
    connect(floating, &QAction::triggered, dock, &DockWidget::toggleFloating);
    floating->setEnabled(dock->features() & QDockWidget::DockWidgetFloatable);
    QAction *close = new QAction(tr("Close"), &menu);
    connect(close, &QAction::triggered, dock, &QWidget::close);
    close->setEnabled(dock->features() & QDockWidget::DockWidgetClosable);
    // A floating dock lists close first, and a docked one lists it last.
    if (dock->isFloating())
        menu.addActions({ close, floating, maximize, slideOut });
    else
        menu.addActions({ maximize, slideOut, floating, close });
    // Further entries appear only for docks whose extended features allow them.
    if (dock->getExtendedFeatures() & DockWidget::DockWidgetCreateCopyAllowed)
        menu.addAction(tr("Create Copy"), dock, &DockWidget::onCreateCopy);
    if (dock->getExtendedFeatures() & DockWidget::DockWidgetCloseAndDestroyAllowed)
        menu.addAction(tr("Close and Destroy"), dock, &DockWidget::onCloseandDestroy);
    menu.exec(event->globalPos());
    event->accept();
}

} // namespace Tarn
} // namespace Gui
