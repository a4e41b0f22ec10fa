#ifndef GUI_TARN_FIFDIALOG_H
#define GUI_TARN_FIFDIALOG_H

#include <gui/tarn/Dialog.h>

#include <QtCore/QStringList>

#include <memory>

namespace Gui {
namespace Tarn {

class FifInput;
class FifJob;
class Settings;

/**
 * The "Find in Files" dialog: the expression, the file types, the folders and the
 * matching options of a search, which Find starts on a job.
 *
 * The histories of expressions and folders and the options are kept in the
 * settings, the expression and the options shared with the find bar (FifSettings
 * names the keys). A host opens the dialog the way the Find in Files command does:
 *
 * @code
 * auto *dialog = new Gui::Tarn::FifDialog(settings, mainWindow);
 * dialog->setJob(mainWindow->getFifManager()->getJob(0));
 * dialog->setFilters(mainWindow->getFifManager()->getFilters());
 * dialog->setInput(input);
 * Gui::Tarn::ModalDriver::exec(dialog);
 * delete dialog;
 * @endcode
 *
 * While its job runs the dialog offers only Stop and Cancel; it returns to the idle
 * state, with the keyboard in the expression, when the run ends. A job that is
 * destroyed while the dialog holds it counts as no job.
 */
class GUI_TARN_EXPORT FifDialog : public Dialog
{
    Q_OBJECT

public:
    /** Restores the histories and options from @p settings; without a store nothing is kept. */
    explicit FifDialog(Settings *settings = nullptr, QWidget *parent = nullptr);
    ~FifDialog() override;

    /** The job that Find starts and Stop stops; the dialog does not own it. */
    void setJob(FifJob *job);
    FifJob *getJob() const;

    /** Replaces the file-type presets and selects the first. */
    void setFilters(const QStringList &filters);
    /**
     * Shows @p input: its expression and folders go to the top of their histories,
     * its filter is selected (appended when it is not a preset), and the options follow
     * it. Empty texts leave their field as it is.
     */
    void setInput(const FifInput &input);

public Q_SLOTS:
    /**
     * Checks the expression and the folders, starts the job, stores the histories and
     * options, and closes. An empty or invalid expression, or a folder list in which no
     * folder exists, is refused with a message and the dialog stays open.
     */
    void onStartClicked();
    /** Offers Stop and Cancel only while the job runs, everything but Stop otherwise. */
    void updateButtons();
    /** The expression's completion follows the case sensitivity. */
    void onMatchCaseChanged(int state);
    /** A chosen folder replaces the folder list. */
    void on_browse_clicked();
    /** A chosen folder is added to the folder list. */
    void on_append_clicked();

private:
    std::unique_ptr<class FifDialogImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
