/*
 * A results panel for a find-in-files job: a tool bar of actions and a status label sit above a
 * single-selection list that shows the job's hits model. setJob swaps the model and this panel's
 * connections to the job, whose start, per-file progress and end drive the busy indicator, the
 * status text and which actions are enabled. updateActions recomputes enablement from the hit
 * count, the panel's visibility and the running flag. Next, Previous and Goto pick a row and emit
 * showHit with the hit stored under Qt::UserRole, and shared window actions can be linked so that
 * they trigger and mirror the panel's own.
 */
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/ChaseWidget.h>
#include <gui/tarn/FifHitsModel.h>
#include <gui/tarn/FifHitsView.h>
#include <gui/tarn/FifJob.h>
#include <gui/tarn/HelpManager.h>
#include <gui/tarn/ImExportDialog.h>
#include <gui/tarn/String.h>

#include "FifDialogRun_p.h"
#include "PlainTextQuestion_p.h"
#include "FindBarFields_p.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QTextDocument>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QVBoxLayout>

namespace Gui {
namespace Tarn {

namespace {

/**
 * The status text of the tool bar. It asks for no more than its minimum width, so
 * that a long file name takes the room that is left instead of pushing itself and
 * the busy indicator into the tool bar's overflow menu.
 */
class StatusLabel : public QLabel
{
public:
    // Sunken styled frame and a 25-pixel floor; the size hints below report that floor as the
    // width the label wishes for.
    explicit StatusLabel(QWidget *parent)
        : QLabel(parent)
    {
        setObjectName(QStringLiteral("statusLabel"));
        setTextFormat(Qt::PlainText); // file names and counts, never markup
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setMinimumWidth(25);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    // With the Expanding policy the layout still hands the label any width left over, so only the
    // wish is small.
    QSize sizeHint() const override { return QSize(minimumWidth(), QLabel::sizeHint().height()); }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

/**
 * Shows the tool tips of the list (a hit's line, as the file holds it) as plain text:
 * the toolkit would render a line of an HTML file as markup.
 */
class PlainToolTips : public QObject
{
public:
    explicit PlainToolTips(QTreeView *view)
        : QObject(view)
        , m_view(view)
    {
        // Tool tip events reach the viewport rather than the view, so the filter sits there; as
        // the view's child it is destroyed with it.
        view->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Other events, and tool tips of other objects, go on to normal handling.
        if (event->type() != QEvent::ToolTip || watched != m_view->viewport())
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = m_view->indexAt(help->pos());
        // A point below the last row gives an invalid index, whose data is an empty string, so no
        // tip shows there.
        const QString text = index.data(Qt::ToolTipRole).toString();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(),
                Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), m_view->viewport(),
                m_view->visualRect(index));
        // Consumed in every case, so the view never shows the same tip as markup.
        return true;
    }

private:
    QTreeView *const m_view;
};

/** A guarded link from a shared action to one of the panel's own. */
struct ActionLink
{
    QPointer<QAction> shared;
    QMetaObject::Connection connection;

    // Unlinks first, so relinking never leaves the old shared action still triggering; a null
    // action leaves the link empty.
    void link(QAction *action, QAction *own)
    {
        unlink();
        shared = action;
        // Triggering the shared action triggers the panel's own, which runs the same slot as its
        // tool bar button.
        if (action)
            connection = QObject::connect(action, &QAction::triggered, own, &QAction::trigger);
    }
    void unlink()
    {
        QObject::disconnect(connection);
        connection = QMetaObject::Connection();
        shared = nullptr;
    }
    // The QPointer makes this a no-op once the shared action is destroyed.
    void setEnabled(bool enabled) const
    {
        if (shared)
            shared->setEnabled(enabled);
    }
};

} // namespace

// Private state of FifHitsView; its widgets and actions are Qt children of the panel, so these raw
// pointers stay valid for the panel's life.
class FifHitsViewImp
{
public:
    explicit FifHitsViewImp(FifHitsView *view);

    QAction *toolBarAction(const char *name, const char *image, const QString &text,
        const QString &toolTip, bool enabled);
    void build();
    void showBusy(bool busy);
    FifHitsModel *model() const;
    bool hasHits() const;
    /** Makes @p row current and selected, and shows its hit. */
    void goTo(int row);
    QString summary() const;

    FifHitsView *const q;
    // Null again once the job is destroyed; callers test it before use.
    QPointer<FifJob> job;
    /** This panel's own connections to its job and its job's model. */
    QList<QMetaObject::Connection> jobConnections;
    /** From the start of a run to its end. */
    bool running = false;

    QAction *clearAction = nullptr;
    QAction *findAction = nullptr;
    QAction *nextAction = nullptr;
    QAction *previousAction = nullptr;
    QAction *gotoAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *stopAction = nullptr;
    QToolBar *toolBar = nullptr;
    QLabel *statusLabel = nullptr;
    ChaseWidget *busyIndicator = nullptr;
    /** The tool bar shows or hides a widget through the action that holds it. */
    QAction *busyIndicatorAction = nullptr;
    QTreeView *treeView = nullptr;

    // The window's shared Next, Previous and Stop commands, mirrored from the panel's own actions.
    ActionLink linkedNext;
    ActionLink linkedPrevious;
    ActionLink linkedStop;
};

FifHitsViewImp::FifHitsViewImp(FifHitsView *view)
    : q(view)
{
}

// Parented to the panel rather than the tool bar so that the same action can also sit in the
// context menu; the call order sets the tool bar order.
QAction *FifHitsViewImp::toolBarAction(
    const char *name, const char *image, const QString &text, const QString &toolTip, bool enabled)
{
    auto *action = new QAction(FindBarFields::imageIcon(QLatin1String(image)), text, q);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(toolTip);
    action->setEnabled(enabled);
    toolBar->addAction(action);
    return action;
}

void FifHitsViewImp::build()
{
    toolBar = new QToolBar(q);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    // Only Find starts enabled; the rest wait for updateActions or showBusy.
    clearAction = toolBarAction("clear-fifresults", "gui-tarn-clear-all",
        FifHitsView::tr("Clear All"), FifHitsView::tr("Clear All"), false);
    findAction = toolBarAction("find-in-files", "gui-tarn-find-in-files",
        FifHitsView::tr("Find in Files"), FifHitsView::tr("Find Text in Files"), true);
    nextAction = toolBarAction("show-next-fifhit", "gui-tarn-show-next-fifhit",
        FifHitsView::tr("Show Next Result"), FifHitsView::tr("Show Next Result"), false);
    previousAction = toolBarAction("show-previous-fifhit", "gui-tarn-show-previous-fifhit",
        FifHitsView::tr("Show Previous Result"), FifHitsView::tr("Show Previous Result"), false);
    gotoAction = toolBarAction("show-current-fifhit", "gui-tarn-show-current-fifhit",
        FifHitsView::tr("Goto"), FifHitsView::tr("Show Current Result"), false);
    saveAction = toolBarAction("save-fifhits", "gui-tarn-file-save", FifHitsView::tr("Save As..."),
        FifHitsView::tr("Save Results as a Text File"), false);
    stopAction = toolBarAction("stop-fifjob", "gui-tarn-stop-fifjob", FifHitsView::tr("Stop"),
        FifHitsView::tr("Stop Job"), false);
    statusLabel = new StatusLabel(toolBar);
    toolBar->addWidget(statusLabel);
    busyIndicator = new ChaseWidget(toolBar);
    busyIndicator->setObjectName(QStringLiteral("busyIndicator"));
    busyIndicatorAction = toolBar->addWidget(busyIndicator);
    // Hidden until a run starts; showBusy toggles it together with the animation.
    busyIndicatorAction->setVisible(false);

    treeView = new QTreeView(q);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setUniformRowHeights(true);
    treeView->setRootIsDecorated(false);
    treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Parented to the tree view, the tip filter needs no pointer kept here.
    new PlainToolTips(treeView);

    auto *layout = new QVBoxLayout(q);
    layout->setObjectName(QStringLiteral("vboxLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(treeView);
}

// The single place that sets running, keeping it, the indicator and both Stop actions in step.
void FifHitsViewImp::showBusy(bool busy)
{
    running = busy;
    busyIndicator->setAnimated(busy);
    busyIndicatorAction->setVisible(busy);
    stopAction->setEnabled(busy);
    linkedStop.setEnabled(busy);
}

FifHitsModel *FifHitsViewImp::model() const
{
    return qobject_cast<FifHitsModel *>(treeView->model());
}

bool FifHitsViewImp::hasHits() const
{
    const FifHitsModel *hits = model();
    // A hidden panel counts as empty, so the linked shared Next and Previous go dark while it is
    // out of sight; the show and hide events recompute this.
    return hits && hits->rowCount() > 0 && q->isVisible();
}

void FifHitsViewImp::goTo(int row)
{
    // Callers check first that row is within the model's row count.
    const QModelIndex index = treeView->model()->index(row, 0);
    treeView->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    treeView->scrollTo(index);
    // Goes through showIndex, so the hit is emitted only if its UserRole data is valid.
    q->showIndex(index);
}

QString FifHitsViewImp::summary() const
{
    // Three translated plural pieces joined into one line of counts; only called from onEnded
    // after it has checked that the job is still there.
    return FifHitsView::tr("Found %n line(s)", nullptr, job->getLineHitCount())
        + FifHitsView::tr(" in %n file(s)", nullptr, job->getFileHitCount())
        + FifHitsView::tr(" out of %n file(s)", nullptr, job->getReadFileCount());
}

FifHitsView::FifHitsView(FifJob *job, QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<FifHitsViewImp>(this))
{
    setObjectName(QStringLiteral("FifHitsView"));
    setWindowIcon(FindBarFields::imageIcon(QStringLiteral("gui-tarn-find-in-files")));
    // The widgets come first: the connections below and setJob need the actions and the tree view.
    d->build();

    connect(d->nextAction, &QAction::triggered, this, &FifHitsView::next);
    connect(d->previousAction, &QAction::triggered, this, &FifHitsView::previous);
    connect(d->gotoAction, &QAction::triggered, this, &FifHitsView::showCurrentIndex);
    connect(d->saveAction, &QAction::triggered, this, &FifHitsView::saveAs);
    connect(d->findAction, &QAction::triggered, this, &FifHitsView::onFifAction);
    connect(d->clearAction, &QAction::triggered, this, &FifHitsView::removeAllRows);
    // Whatever job the panel shows at the time: a shared Stop reaches a job only
    // through the panel it is linked to.
    connect(d->stopAction, &QAction::triggered, this, [this] {
        if (d->job)
            d->job->stop();
    });
    // Double click, and Enter, as the platform activates items.
    connect(d->treeView, &QAbstractItemView::activated, this, &FifHitsView::showIndex);

    // Help is registered only when an application instance exists.
    if (ApplicationBase::getInstance()) {
        HelpManager::getInstance()->setHelpForWidget(this,
            String::convert(ApplicationBase::getHelpFileName()),
            String::convert(QStringLiteral("find-in-files-results")));
    }
    setJob(job);
}

FifHitsView::~FifHitsView() = default;

void FifHitsView::setJob(FifJob *job)
{
    // Only this panel's own connections go: another panel may show the same job.
    for (const QMetaObject::Connection &connection : std::as_const(d->jobConnections))
        disconnect(connection);
    d->jobConnections.clear();
    d->job = job;

    // setModel makes a new selection model without deleting the old one; setting the same model
    // again keeps it, which the comparison guards against deleting.
    QItemSelectionModel *oldSelection = d->treeView->selectionModel();
    FifHitsModel *model = job ? job->getHitsModel() : nullptr;
    d->treeView->setModel(model);
    if (oldSelection != d->treeView->selectionModel())
        delete oldSelection;
    if (job) {
        // Kept in jobConnections so the next setJob drops exactly these; QThread::finished marks
        // the end of a run.
        d->jobConnections
            << connect(job, &FifJob::aboutToStart, this, &FifHitsView::onAboutToStart)
            << connect(job, &FifJob::searching, this, &FifHitsView::onSearching)
            << connect(job, &QThread::finished, this, &FifHitsView::onEnded)
            << connect(job, &QObject::destroyed, this,
                   [this] {
                       // The job is gone: nothing runs any more and its counts went with it.
                       d->showBusy(false);
                       d->statusLabel->clear();
                       updateActions();
                   })
            // Once, for the life of the job: every run adds and removes rows.
            << connect(model, &QAbstractItemModel::rowsInserted, this, &FifHitsView::updateActions)
            << connect(model, &QAbstractItemModel::rowsRemoved, this, &FifHitsView::updateActions)
            << connect(model, &QAbstractItemModel::modelReset, this, &FifHitsView::updateActions);
    }
    d->statusLabel->clear();
    // A job set in the middle of a run shows as busy at once, since its aboutToStart came before
    // this panel listened.
    d->showBusy(job && job->isRunning());
    updateActions();
}

FifJob *FifHitsView::getJob() const
{
    return d->job;
}

QToolBar *FifHitsView::getToolBar() const
{
    return d->toolBar;
}

QLabel *FifHitsView::getStatusLabel() const
{
    return d->statusLabel;
}

void FifHitsView::linkNextAction(QAction *action)
{
    d->linkedNext.link(action, d->nextAction);
    // The shared action copies the current state at once; updateActions and showBusy keep it in
    // step afterwards.
    d->linkedNext.setEnabled(d->nextAction->isEnabled());
}

void FifHitsView::linkPreviousAction(QAction *action)
{
    d->linkedPrevious.link(action, d->previousAction);
    d->linkedPrevious.setEnabled(d->previousAction->isEnabled());
}

void FifHitsView::linkStopAction(QAction *action)
{
    d->linkedStop.link(action, d->stopAction);
    d->linkedStop.setEnabled(d->stopAction->isEnabled());
}

void FifHitsView::unlinkActions()
{
    // Drops the connections and guarded pointers; the shared actions keep whatever enabled state
    // they had last.
    d->linkedNext.unlink();
    d->linkedPrevious.unlink();
    d->linkedStop.unlink();
}

void FifHitsView::next()
{
    const QAbstractItemModel *model = d->treeView->model();
    if (!model || model->rowCount() == 0)
        return;
    const QModelIndex current = d->treeView->currentIndex();
    // With 10 rows and row 9 current, row becomes 10 and the user is asked to wrap; with nothing
    // current it starts at row 0.
    int row = current.isValid() ? current.row() + 1 : 0;
    if (row >= model->rowCount()) {
        // Answering No leaves the current row unchanged.
        if (askPlainText(QMessageBox::Question, this, tr("Reach bottom"),
                tr("Reach bottom, continued from top?"), QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return;
        row = 0;
    }
    // The question let events in: the list may have been cleared meanwhile.
    if (d->treeView->model() == model && row < model->rowCount())
        d->goTo(row);
}

void FifHitsView::previous()
{
    const QAbstractItemModel *model = d->treeView->model();
    if (!model || model->rowCount() == 0)
        return;
    const QModelIndex current = d->treeView->currentIndex();
    // With nothing current it starts from the last row; from row 0 it becomes -1 and the user is
    // asked to wrap to the bottom.
    int row = current.isValid() ? current.row() - 1 : model->rowCount() - 1;
    if (row < 0) {
        if (askPlainText(QMessageBox::Question, this, tr("Reach top"),
                tr("Reach top, continued from bottom?"), QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return;
        row = model->rowCount() - 1;
    }
    // Both bounds are checked because the question may have let the list shrink or empty.
    if (d->treeView->model() == model && row >= 0 && row < model->rowCount())
        d->goTo(row);
}

void FifHitsView::setIconSize(const QSize &size)
{
    d->toolBar->setIconSize(size);
    // Reached from the dock widget with the main window's icon size, and again on each change of
    // it.
    d->busyIndicator->setMinimumSize(d->busyIndicator->sizeHint());
}

void FifHitsView::onFifAction()
{
    FifJob *job = d->job;
    if (!job)
        return;
    Settings *settings =
        ApplicationBase::getInstance() ? ApplicationBase::getInstance()->getSettings() : nullptr;
    // The job's last input is reused when it names text to find and is valid; otherwise the stored
    // settings fill the dialog, with an empty filter.
    FifInput input = job->getInput();
    if (input.what.isEmpty() || !input.isValid())
        input = FifDialogRun::storedInput(QString(), settings, job->getManager());
    // The dialog runs on this panel's job, not on the manager's first job as the command does.
    FifDialogRun::run(job, input, settings, this);
}

void FifHitsView::onAboutToStart()
{
    d->statusLabel->clear();
    d->showBusy(true);
    // A run makes the panel visible even when it was hidden.
    show();
    if (auto *dock = qobject_cast<QDockWidget *>(parentWidget())) {
        dock->show();
        dock->raise();
        // Outside a dock widget the label stays empty until the first file is reported.
        d->statusLabel->setText(tr("Searching..."));
    }
    updateActions();
}

void FifHitsView::onEnded()
{
    // A run restarted while it ran delivers the earlier run's end after the new
    // start: the new run is still in progress and ends on its own.
    if (d->job && d->job->isRunning())
        return;
    // The count summary after a run; empty text if the job has gone.
    d->statusLabel->setText(d->job ? d->summary() : QString());
    d->showBusy(false);
    updateActions();
}

void FifHitsView::onSearching(const QString &file)
{
    // Reports are ignored outside a run, so one arriving after onEnded cannot replace the summary.
    if (d->running)
        d->statusLabel->setText(tr("Searching %1").arg(QDir::toNativeSeparators(file)));
}

void FifHitsView::updateActions()
{
    const bool hasHits = d->hasHits();
    // Clear follows the hits too: there is nothing to clear in an empty list.
    for (QAction *action :
        { d->nextAction, d->previousAction, d->gotoAction, d->saveAction, d->clearAction })
        action->setEnabled(hasHits);
    d->linkedNext.setEnabled(hasHits);
    d->linkedPrevious.setEnabled(hasHits);
    // Stop depends only on whether a run is in progress, not on the hits.
    d->stopAction->setEnabled(d->running);
    d->linkedStop.setEnabled(d->running);
}

void FifHitsView::showCurrentIndex()
{
    const QAbstractItemModel *model = d->treeView->model();
    if (!model)
        return;
    const QModelIndex current = d->treeView->currentIndex();
    // With nothing current, Goto selects and shows the first row; an empty list does nothing.
    if (current.isValid())
        showIndex(current);
    else if (model->rowCount() > 0)
        d->goTo(0);
}

void FifHitsView::showIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Each row carries its FifHit under Qt::UserRole; rows without a valid hit emit nothing.
    const FifHit hit = index.data(Qt::UserRole).value<FifHit>();
    if (hit.isValid())
        Q_EMIT showHit(hit);
}

void FifHitsView::saveAs()
{
    const QAbstractItemModel *model = d->treeView->model();
    if (model)
        ImExportDialog::exportDialog(
            *model, QString(), ImExportDialog::CsvFormat, this, QString(), nullptr);
}

void FifHitsView::removeAllRows()
{
    FifHitsModel *model = d->model();
    if (!model || model->rowCount() == 0)
        return;
    // The rows go from the job's model itself, not just from this view.
    model->removeRows(0, model->rowCount());
    // The summary of the run no longer matches an empty list.
    d->statusLabel->clear();
    updateActions();
}

void FifHitsView::contextMenuEvent(QContextMenuEvent *event)
{
    // A new menu each time, deleted when it closes; it holds the panel's own actions, so their
    // enabled states match the tool bar.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(d->gotoAction);
    menu->setDefaultAction(d->gotoAction);
    menu->addAction(d->nextAction);
    menu->addAction(d->previousAction);
    menu->addSeparator();
    menu->addAction(d->stopAction);
    menu->addAction(d->saveAction);
    menu->addAction(d->findAction);
    menu->addAction(d->clearAction);
    // popup does not block, unlike exec.
    menu->popup(event->globalPos());
    event->accept();
}

void FifHitsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // hasHits depends on visibility, so showing or hiding the panel changes which actions are
    // enabled.
    updateActions();
}

void FifHitsView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateActions();
}

} // namespace Tarn
} // namespace Gui
