#include <gui/tarn/FifActionMapper.h>
#include <gui/tarn/FifHitsView.h>
#include <gui/tarn/FifJob.h>
#include <gui/tarn/FifManager.h>
#include <gui/tarn/FifResultsDockWidget.h>
#include <gui/tarn/MainWindow.h>

#include <QtCore/QPointer>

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

// Most sessions never search: the panel (tree, tool bar, icons) is built when the
// tool window is first shown, when its job starts, or when someone asks for it.
// Until then the dock widget itself holds the place, under the same object name
// and title, so that layouts, menus and settings see no difference.
class FifResultsDockWidgetImp
{
public:
    FifHitsView *panel = nullptr;
    QPointer<MainWindow> mainWindow;
    QPointer<FifJob> job;
    QMetaObject::Connection startWatch;

    FifHitsView *ensurePanel(FifResultsDockWidget *dock)
    {
        if (panel)
            return panel;
        QObject::disconnect(startWatch);
        panel = new FifHitsView(job, dock);
        dock->setWidget(panel);
        if (dock->isVisible())
            panel->show();
        if (mainWindow) {
            panel->setIconSize(mainWindow->iconSize());
            QObject::connect(
                mainWindow, &QMainWindow::iconSizeChanged, panel, &FifHitsView::setIconSize);
        }
        return panel;
    }
};

FifResultsDockWidget::FifResultsDockWidget(MainWindow *mainWindow)
    : DockWidget(tr("Find in Files Results"), mainWindow, "FifResultsDockWidget")
    , d(std::make_unique<FifResultsDockWidgetImp>())
{
    if (!mainWindow) {
        d->ensurePanel(this);
        return;
    }
    setObjectName(freeObjectName(mainWindow));
    d->mainWindow = mainWindow;
    d->job = mainWindow->getFifManager()->getJob(0);
    if (d->job) {
        // The panel would have heard this start itself; it was connected too late
        // to hear the one that builds it.
        d->startWatch = connect(d->job, &FifJob::aboutToStart, this,
            [this] { d->ensurePanel(this)->onAboutToStart(); });
    }
    mainWindow->addDockWidget(Qt::BottomDockWidgetArea, this);
}

FifResultsDockWidget::~FifResultsDockWidget() = default;

FifHitsView *FifResultsDockWidget::getFifHitsView() const
{
    return d->ensurePanel(const_cast<FifResultsDockWidget *>(this));
}

void FifResultsDockWidget::setVisible(bool visible)
{
    // Built before the toolkit shows the dock widget, so that the panel is laid out
    // and announced (visibilityChanged) with it.
    if (visible)
        d->ensurePanel(this);
    DockWidget::setVisible(visible);
}

bool FifResultsDockWidget::event(QEvent *event)
{
    // A dock widget that was never hidden is shown with its main window, without
    // a call to setVisible().
    if (event->type() == QEvent::Show)
        d->ensurePanel(this);
    return DockWidget::event(event);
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
