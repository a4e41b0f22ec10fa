#include <gui/tarn/FifActionMapper.h>
#include <gui/tarn/FifHitsView.h>
#include <gui/tarn/FifManager.h>
#include <gui/tarn/FifResultsDockWidget.h>
#include <gui/tarn/MainWindow.h>

namespace Gui {
namespace Tarn {

namespace {

/** "FifResults<n>DockWidget" with the first @p n that @p mainWindow does not use yet. */
QString freeObjectName(const MainWindow *mainWindow)
{
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("FifResults%1DockWidget").arg(n);
        if (!mainWindow->findChild<QObject *>(name))
            return name;
    }
}

} // namespace

class FifResultsDockWidgetImp
{
public:
    FifHitsView *panel = nullptr;
};

FifResultsDockWidget::FifResultsDockWidget(MainWindow *mainWindow)
    : DockWidget(tr("Find in Files Results"), mainWindow, "FifResultsDockWidget")
    , d(std::make_unique<FifResultsDockWidgetImp>())
{
    if (!mainWindow) {
        d->panel = new FifHitsView(nullptr, this);
        setWidget(d->panel);
        return;
    }
    setObjectName(freeObjectName(mainWindow));
    d->panel = new FifHitsView(mainWindow->getFifManager()->getJob(0), this);
    setWidget(d->panel);
    d->panel->setIconSize(mainWindow->iconSize());
    connect(mainWindow, &QMainWindow::iconSizeChanged, d->panel, &FifHitsView::setIconSize);
    mainWindow->addDockWidget(Qt::BottomDockWidgetArea, this);
}

FifResultsDockWidget::~FifResultsDockWidget() = default;

FifHitsView *FifResultsDockWidget::getFifHitsView() const
{
    return d->panel;
}

void FifResultsDockWidget::linkSharedActions(QAction *next, QAction *previous, QAction *stop)
{
    auto *mainWindow = qobject_cast<MainWindowBase *>(parentWidget());
    if (!mainWindow)
        return;
    FifActionMapper *mapper = mainWindow->getFifManager()->getActionMapper();
    if (next)
        mapper->setNextAction(next);
    if (previous)
        mapper->setPreviousAction(previous);
    if (stop)
        mapper->setStopAction(stop);
    mapper->addDockWidget(this);
}

QString FifResultsDockWidget::Results1ObjectName()
{
    return QStringLiteral("FifResults1DockWidget");
}

QString FifResultsDockWidget::Results2ObjectName()
{
    return QStringLiteral("FifResults2DockWidget");
}

} // namespace Tarn
} // namespace Gui
