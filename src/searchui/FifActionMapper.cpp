#include <gui/tarn/DockWidget.h>
#include <gui/tarn/FifActionMapper.h>
#include <gui/tarn/FifHitsView.h>
#include <gui/tarn/FifJob.h>

#include <QtCore/QPointer>
#include <QtGui/QAction>

namespace Gui {
namespace Tarn {

class FifActionMapperImp
{
public:
    explicit FifActionMapperImp(FifActionMapper *mapper)
        : q(mapper)
    {
    }

    static FifHitsView *panelOf(const QDockWidget *dock)
    {
        return dock ? qobject_cast<FifHitsView *>(dock->widget()) : nullptr;
    }

    static bool hasWork(const FifHitsView *panel)
    {
        const FifJob *job = panel->getJob();
        return job && (job->getLineHitCount() > 0 || job->isRunning());
    }

    /**
     * Routes the shared actions to @p panel alone (null: nowhere). The panel that had
     * them lets go first, so that a shared action never reaches two panels.
     */
    void link(FifHitsView *panel)
    {
        if (linked && linked != panel)
            linked->unlinkActions();
        linked = panel;
        if (!panel) {
            for (QAction *action : { next.data(), previous.data(), stop.data() }) {
                if (action)
                    action->setEnabled(false);
            }
            return;
        }
        panel->linkNextAction(next);
        panel->linkPreviousAction(previous);
        panel->linkStopAction(stop);
        panel->updateActions();
    }

    /** A visible panel other than @p except's to route to, one with hits or a run first. */
    FifHitsView *visiblePanel(const QDockWidget *except) const
    {
        FifHitsView *idle = nullptr;
        for (const QPointer<DockWidget> &dock : docks) {
            FifHitsView *panel = panelOf(dock);
            if (!panel || dock == except || !dock->isVisible())
                continue;
            if (hasWork(panel))
                return panel;
            if (!idle)
                idle = panel;
        }
        return idle;
    }

    /** After a dock widget was destroyed: the list forgets it, the actions find a new panel. */
    void forgetDestroyed()
    {
        docks.removeAll(nullptr);
        if (!linked)
            link(visiblePanel(nullptr));
    }

    FifActionMapper *const q;
    QPointer<QAction> next;
    QPointer<QAction> previous;
    QPointer<QAction> stop;
    QList<QPointer<DockWidget>> docks;
    QPointer<FifHitsView> linked;
};

FifActionMapper::FifActionMapper(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<FifActionMapperImp>(this))
{
}

FifActionMapper::~FifActionMapper() = default;

void FifActionMapper::setNextAction(QAction *action)
{
    d->next = action;
    d->link(d->linked);
}

void FifActionMapper::setPreviousAction(QAction *action)
{
    d->previous = action;
    d->link(d->linked);
}

void FifActionMapper::setStopAction(QAction *action)
{
    d->stop = action;
    d->link(d->linked);
}

void FifActionMapper::addDockWidget(DockWidget *dock)
{
    if (!dock || d->docks.contains(dock))
        return;
    d->docks.append(dock);
    connect(dock, &QDockWidget::visibilityChanged, this, &FifActionMapper::mapActions);
    // Queued: while the dock widget is destroyed its panel may still be there.
    connect(
        dock, &QObject::destroyed, this, [this] { d->forgetDestroyed(); }, Qt::QueuedConnection);
    if (!d->linked && dock->isVisible())
        d->link(FifActionMapperImp::panelOf(dock));
}

void FifActionMapper::mapActions(bool isVisible)
{
    auto *dock = qobject_cast<DockWidget *>(sender());
    FifHitsView *panel = FifActionMapperImp::panelOf(dock);
    if (!panel || !d->docks.contains(dock))
        return;
    if (isVisible)
        d->link(panel);
    else if (panel == d->linked)
        d->link(d->visiblePanel(dock));
}

} // namespace Tarn
} // namespace Gui
