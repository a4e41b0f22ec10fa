#ifndef GUI_TARN_FIFHITSVIEW_H
#define GUI_TARN_FIFHITSVIEW_H

#include <gui/tarn/FifHit.h>
#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QWidget>

#include <memory>

class QAction;
class QLabel;
class QModelIndex;
class QToolBar;

namespace Gui {
namespace Tarn {

class FifJob;

/**
 * The results panel of find in files: the hits of one job in a list, with a tool bar
 * to walk through them, save them, clear them, stop the job and search again, and a
 * status text that shows the file being searched and then a summary.
 *
 * Showing a hit means emitting showHit(); the host opens the file at the hit:
 *
 * @code
 * auto *panel = new Gui::Tarn::FifHitsView(manager->getJob(0), parent);
 * connect(panel, &Gui::Tarn::FifHitsView::showHit, editor, [editor](const Gui::Tarn::FifHit &hit) {
 *     editor->open(hit.getCanonicalFilePath(), hit.line);
 * });
 * @endcode
 *
 * The panel follows its job through signals and holds it by a guarded pointer: a job
 * that is destroyed counts as no job. Several panels may show one job. The tool bar's
 * actions are named "clear-fifresults", "find-in-files", "show-next-fifhit",
 * "show-previous-fifhit", "show-current-fifhit", "save-fifhits" and "stop-fifjob";
 * the list is the QTreeView "treeView".
 */
class GUI_TARN_EXPORT FifHitsView : public QWidget
{
    Q_OBJECT

public:
    explicit FifHitsView(FifJob *job, QWidget *parent = nullptr);
    ~FifHitsView() override;

    /** Shows the hits of @p job (null: none) and follows its runs from now on. */
    void setJob(FifJob *job);
    FifJob *getJob() const;
    QToolBar *getToolBar() const;
    QLabel *getStatusLabel() const;

    /**
     * Lets a shared action (a main window's "Show Next Result") trigger this panel's own
     * one, and keeps its enabled state with this panel's. Null unlinks that kind.
     */
    void linkNextAction(QAction *action);
    void linkPreviousAction(QAction *action);
    void linkStopAction(QAction *action);
    /** Undoes the three links; the shared actions keep their state. */
    void unlinkActions();

public Q_SLOTS:
    /** Shows the next hit; past the last one asks whether to go on from the top. */
    void next();
    /** Shows the previous hit; before the first one asks whether to go on from the bottom. */
    void previous();
    void setIconSize(const QSize &size);
    /** Opens the Find in Files dialog on the panel's job, with its last search. */
    void onFifAction();
    void onAboutToStart();
    /** The end of a run: the summary. An end that belongs to an earlier run is ignored. */
    void onEnded();
    void onSearching(const QString &file);
    /** Enables the actions by the hits the panel shows and whether the job runs. */
    void updateActions();
    /** Shows the current hit ("Goto"); without one, the first. */
    void showCurrentIndex();
    /** Emits showHit() for the hit at @p index, when it holds a valid one. */
    void showIndex(const QModelIndex &index);
    /** Asks for a file name and writes the hits to it as comma-separated text. */
    void saveAs();
    /** Clears the list of hits. */
    void removeAllRows();

Q_SIGNALS:
    /** The person asked to see @p hit; the host opens its file at its line. Always a valid hit.
     */
    void showHit(const Gui::Tarn::FifHit &hit);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::unique_ptr<class FifHitsViewImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
