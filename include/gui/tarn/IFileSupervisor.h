#ifndef GUI_TARN_IFILESUPERVISOR_H
#define GUI_TARN_IFILESUPERVISOR_H

#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/port/IInterface.h>
#include <gui/tarn/port/StringBase.h>

#include <QtCore/QtGlobal>

namespace GuiI {

class IFileEditor;
class IFileEditorManager;

/** The outcome of opening a file through the file supervisor. */
enum OpenFileResult {
    Opened = 1, ///< opened, or it was open already and its editor came to the front
    OpenFailed = -1, ///< the chosen manager failed, or the request could not be carried out
    NoManagerFound = -2, ///< no manager wants the file
    OpenCancelled = -3, ///< the person cancelled the file dialog or the choice of manager
};

/**
 * The process-wide broker between file names and the editors that show them.
 *
 * Code that knows nothing of the toolkit finds it in the component instance table:
 *
 * @code
 * CitI::IInterface *found = CitP::InstanceTable::GetInstance(GuiI::IFileSupervisor::InstanceID());
 * auto *supervisor = found ? static_cast<GuiI::IFileSupervisor *>(
 *                                found->GetInterface(GuiI::IFileSupervisor::InterfaceID()))
 *                          : nullptr;
 * if (supervisor)
 *     supervisor->ExecOpenFileCall("/home/me/board.sch", true, nullptr, nullptr, 0);
 * @endcode
 *
 * File names are UTF-8; a name that is not valid UTF-8 is opened by no manager.
 * Registration and the queries may be used from any thread. OpenFile(), CloseFile(),
 * GetFileEditor() and ActivateFileEditorWindow() belong to the application's thread;
 * other threads use the Exec...Call forms, which carry the request over to that thread
 * and wait for it. An Exec...Call fails at once, without waiting, when there is no
 * application or it is exiting.
 */
class GUI_TARN_EXPORT IFileSupervisor : public CitI::IInterface
{
public:
    ~IFileSupervisor() override;

    /** True when some registered manager can open @p fileName. */
    virtual bool IsCandidateForOpening(const Port::StringBase<char> &fileName) = 0;
    /**
     * Activates the editor that shows @p fileName already, or opens the file with
     * the manager that wants it, asking the person when several do.
     */
    virtual OpenFileResult OpenFile(
        const Port::StringBase<char> &fileName, bool flag, const CitI::IInterface *context) = 0;
    /** Closes the editor of @p fileName, if any. Returns 1. */
    virtual qint64 CloseFile(const Port::StringBase<char> &fileName) = 0;
    /** The open editor of @p fileName, or null. */
    virtual IFileEditor *GetFileEditor(const Port::StringBase<char> &fileName) = 0;
    /** The result of the manager that has an editor for @p fileName; 1 when none has. */
    virtual qint64 ActivateFileEditorWindow(const Port::StringBase<char> &fileName) = 0;

    virtual int GetFileEditorManagerCount() = 0;
    /** The manager at registration position @p index, or null. */
    virtual IFileEditorManager *GetFileEditorManager(int index) = 0;
    /** The manager registered under @p id, or null. */
    virtual IFileEditorManager *FindFileEditorManager(const Port::XUID &id) = 0;
    /**
     * Registers @p manager under @p id, replacing the manager registered under @p id
     * before. Returns 1, or 0 for a null manager.
     */
    virtual qint64 RegisterFileEditorManager(const Port::XUID &id, IFileEditorManager *manager) = 0;
    /** Removes @p manager under every identifier it was registered with. Returns 1. */
    virtual qint64 UnregisterFileEditorManager(IFileEditorManager *manager) = 0;

    /** GetFileEditor() on the application's thread; null when it could not be carried out. */
    virtual IFileEditor *GetFileEditorCall(const Port::StringBase<char> &fileName) = 0;
    /**
     * OpenFile() on the application's thread; with @p manager, that manager opens the
     * file without further questions. The last argument is not used.
     */
    virtual OpenFileResult ExecOpenFileCall(const Port::StringBase<char> &fileName, bool flag,
        const CitI::IInterface *context, IFileEditorManager *manager, unsigned int unused) = 0;
    /** CloseFile() on the application's thread; 0 when it could not be carried out. */
    virtual qint64 ExecCloseFileCall(const Port::StringBase<char> &fileName) = 0;
    /** ActivateFileEditorWindow() on the application's thread; 0 when it could not be carried out.
     */
    virtual qint64 ExecActivateFileEditorWindowCall(const Port::StringBase<char> &fileName) = 0;

    static const Port::XUID &InterfaceID();
    /** The key of the supervisor in the component instance table (CitP::InstanceTable). */
    static const Port::XUID &InstanceID();
};

} // namespace GuiI

Q_DECLARE_INTERFACE(GuiI::IFileSupervisor, "GuiI::IFileSupervisor")

#endif
