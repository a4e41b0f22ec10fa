#ifndef GUI_TARN_FIFMANAGER_H
#define GUI_TARN_FIFMANAGER_H

#include <gui/tarn/FifInput.h>
#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <memory>

namespace Gui {
namespace Tarn {

class FifActionMapper;
class FifJob;
class MainWindow;
class MainWindowBase;

/**
 * The find-in-files jobs of one main window, by index. Job 0 is the one that the
 * "Find in Files" command and the results panels use; hosts may add more.
 *
 * @code
 * FifManager *manager = mainWindow->getFifManager();
 * manager->setFilters({QStringLiteral("*.h;*.cpp"), QStringLiteral("*")});
 * connect(manager, &FifManager::getInput, this, &MyEditor::suggestWord, Qt::DirectConnection);
 * @endcode
 */
class GUI_TARN_EXPORT FifManager : public QObject
{
    Q_OBJECT

public:
    /** Also registers the meta-types FifHit, FifHitList and FifInput under their qualified names.
     */
    explicit FifManager(MainWindowBase *mainWindow);
    ~FifManager() override;

    /**
     * The job at @p index; null for a negative index. Beyond the end of the list one
     * new job is appended and returned, whatever the index. A job destroyed by its
     * owner is replaced by a new one.
     */
    FifJob *getJob(int index);
    /**
     * Puts @p job at @p index and returns the job that was there (created when the
     * list was shorter). Index 0 cannot be replaced: a null return, nothing changes.
     */
    FifJob *replaceJob(int index, FifJob *job);
    int getJobCount() const;

    /** Preset file-type filters that the find-in-files dialog offers. */
    QStringList getFilters() const;
    void setFilters(const QStringList &filters);

    FifActionMapper *getActionMapper() const;
    MainWindow *getMainWindow() const;

    /** Emits getInput(), so that the host can adjust an input about to be shown. */
    void emitGetInput(FifInput &input);

Q_SIGNALS:
    /** Receivers change @p input in place; connect them directly. */
    void getInput(Gui::Tarn::FifInput &input);

private:
    std::unique_ptr<class FifManagerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
