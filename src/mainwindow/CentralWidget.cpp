/*
 * Hosts the document area with its tab bar below it, in a vertical layout with no spacing or
 * margins. The children are built once, on the first Polish event rather than in the constructor.
 * initialize() creates the layout, then the area, then the tab bar, which takes the already
 * existing area, and finally connects the area's activation signal to the tab bar, so the order of
 * these steps matters. Both children are held through guarded pointers, and each setter keeps only
 * its first value.
 */
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/CentralWidget.h>

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QVBoxLayout>

namespace Gui {
namespace Tarn {

class CentralWidgetImp
{
public:
    QPointer<CentralMdiArea> mdiArea;
    QPointer<CentralTabBar> tabBar;
    bool initialized = false;
};

CentralWidget::CentralWidget(QWidget *parent, const char *name)
    : QWidget(parent)
    , d(std::make_unique<CentralWidgetImp>())
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("CentralWidget"));
}

CentralWidget::~CentralWidget()
{
    // The tab bar follows the sub-windows of the area as they are destroyed, and
    // would reach into the half-destroyed area while its children go: it goes first.
    delete d->tabBar;
}

CentralMdiArea *CentralWidget::getMdiArea() const
{
    return d->mdiArea;
}

CentralTabBar *CentralWidget::getTabBar() const
{
    return d->tabBar;
}

void CentralWidget::setMdiArea(CentralMdiArea *mdiArea)
{
    // Only the first area is kept and later calls are ignored. Because the pointer is guarded, a
    // new area can be set once the old one has been destroyed.
    if (!d->mdiArea)
        d->mdiArea = mdiArea;
}

void CentralWidget::setTabBar(CentralTabBar *tabBar)
{
    if (!d->tabBar)
        d->tabBar = tabBar;
}

bool CentralWidget::event(QEvent *event)
{
    // Polish can arrive more than once; the initialized flag makes every repeat do nothing.
    if (event->type() == QEvent::Polish)
        initialize();
    return QWidget::event(event);
}

void CentralWidget::initialize()
{
    if (d->initialized)
        return;
    d->initialized = true;
    initializeLayout();
    initializeMdiArea();
    initializeTabBar();
    initializeConnections();
}

void CentralWidget::initializeLayout()
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

void CentralWidget::initializeMdiArea()
{
    auto *mdiArea = new CentralMdiArea(this, "MdiArea");
    setMdiArea(mdiArea);
    // A layout exists only if initializeLayout ran first; without it the area is still a child of
    // this widget but is not laid out.
    if (layout())
        layout()->addWidget(mdiArea);
}

void CentralWidget::initializeTabBar()
{
    // The tab bar takes the document area that already exists.
    auto *tabBar = new CentralTabBar(this, "TabBar");
    setTabBar(tabBar);
    if (layout())
        layout()->addWidget(tabBar);
}

void CentralWidget::initializeConnections()
{
    // Skipped if either child has already been destroyed, since its guarded pointer then reads as
    // null.
    if (d->mdiArea && d->tabBar)
        connect(d->mdiArea, &QMdiArea::subWindowActivated, d->tabBar,
            &CentralTabBar::onMdiSubWindowActivated);
}

} // namespace Tarn
} // namespace Gui
