#ifndef GUI_TARN_FILESUPERVISOR_H
#define GUI_TARN_FILESUPERVISOR_H

#include <gui/tarn/FileSupervisorExecData.h>
#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/IFileEditor.h>
#include <gui/tarn/IFileEditorManager.h>
#include <gui/tarn/IFileSupervisor.h>

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>
#include <vector>

namespace Gui {
namespace Tarn {

/**
 * The file supervisor: routes requests to open, close and activate files to the
 * registered editor managers (GuiI::IFileEditorManager), asks the person which one
 * to use when several can open a file, and runs the File Open dialog built from
 * the managers' filters.
 *
 * One per process, created by the first getInstance() on the application's thread
 * (also when another thread asks first) and registered in the component instance
 * table under GuiI::IFileSupervisor::InstanceID(). A host that needs its own
 * behaviour derives from it and installs its object with setInstance() before the
 * application creates the supervisor (ApplicationBase::createFileSupervisor()).
 *
 * @code
 * auto *supervisor = Gui::Tarn::FileSupervisor::getInstance();
 * supervisor->RegisterFileEditorManager(TextEditorManager::ClassID(), textManager);
 * // From a worker thread: waits until the application's thread has opened it.
 * supervisor->ExecOpenFileCall(Gui::Tarn::String::convert(name), true, nullptr, nullptr, 0);
 * @endcode
 *
 * No lock is held while a manager is called or a dialog runs, so managers may come
 * and go from any thread at any time, also from inside a manager's own call.
 */
class GUI_TARN_EXPORT FileSupervisor : public QObject, public GuiI::IFileSupervisor
{
    Q_OBJECT
    Q_INTERFACES(CitI::IInterface GuiI::IFileSupervisor)

public:
    /** The supervisor of the process; created on first use. */
    static FileSupervisor *getInstance();
    ~FileSupervisor() override;

    /** The identifier of GuiI::IFileSupervisor. */
    static const Port::XUID &InterfaceID();
    CitI::IInterface *GetInterface(const Port::XUID &interfaceId) override;

    bool IsCandidateForOpening(const Port::StringBase<char> &fileName) override;
    GuiI::OpenFileResult OpenFile(const Port::StringBase<char> &fileName, bool flag,
        const CitI::IInterface *context) override;
    qint64 CloseFile(const Port::StringBase<char> &fileName) override;
    GuiI::IFileEditor *GetFileEditor(const Port::StringBase<char> &fileName) override;
    qint64 ActivateFileEditorWindow(const Port::StringBase<char> &fileName) override;
    int GetFileEditorManagerCount() override;
    GuiI::IFileEditorManager *GetFileEditorManager(int index) override;
    GuiI::IFileEditorManager *FindFileEditorManager(const Port::XUID &id) override;
    qint64 RegisterFileEditorManager(
        const Port::XUID &id, GuiI::IFileEditorManager *manager) override;
    qint64 UnregisterFileEditorManager(GuiI::IFileEditorManager *manager) override;
    GuiI::IFileEditor *GetFileEditorCall(const Port::StringBase<char> &fileName) override;
    GuiI::OpenFileResult ExecOpenFileCall(const Port::StringBase<char> &fileName, bool flag,
        const CitI::IInterface *context, GuiI::IFileEditorManager *manager,
        unsigned int unused) override;
    qint64 ExecCloseFileCall(const Port::StringBase<char> &fileName) override;
    qint64 ExecActivateFileEditorWindowCall(const Port::StringBase<char> &fileName) override;

public Q_SLOTS:
    /**
     * File > Open: asks for a file with the managers' filters (and the combined
     * "All Quarva Files" and "All Files" entries when @p addAllFilters is true),
     * remembers the folder and filter, and opens it. Warns when no manager can.
     */
    virtual GuiI::OpenFileResult doOpenFileActions(bool addAllFilters);
    /**
     * Opens @p fileName from the recent file list; when no manager can open it, warns
     * and removes it from the list.
     */
    virtual GuiI::OpenFileResult doOpenMruFileActions(const QString &fileName);
    /** The file-dialog filter list built from every manager's filters. */
    virtual QString getOpenFileFilters(bool addAllFilters);
    /**
     * The open flag and context for @p fileName, preset to true and null; derived
     * supervisors may change them.
     */
    virtual void getOpenFileParameters(
        const Port::StringBase<char> &fileName, bool &flag, CitI::IInterface *&context);
    /**
     * Lets the person choose which of @p managers opens @p fileName ("Choose Opener").
     * Null when the person cancels.
     */
    virtual GuiI::IFileEditorManager *getUsersFileEditorManagerChoiceForOpenFile(
        const std::vector<GuiI::IFileEditorManager *> &managers,
        const Port::StringBase<char> &fileName, bool flag, const CitI::IInterface *context);
    /** Warns that no manager can open @p fileName. */
    virtual void showNoManagersFoundError(const Port::StringBase<char> &fileName);
    /** Shows @p text in an information box on the application's thread, from any thread. */
    virtual void execMessageBox(const Port::StringBase<char> &text);

protected Q_SLOTS:
    /** Carries out @p data on the application's thread; null does nothing. */
    virtual void execFunction(Gui::Tarn::FileSupervisorExecData *data);

protected:
    FileSupervisor();

    /**
     * Makes @p supervisor the instance of the process and registers it in the
     * component instance table. The caller keeps it alive; it withdraws itself when
     * it is destroyed.
     */
    static void setInstance(FileSupervisor *supervisor);

private:
    std::unique_ptr<class FileSupervisorImp> const d;
    friend class FileSupervisorImp;
};

} // namespace Tarn
} // namespace Gui

#endif
