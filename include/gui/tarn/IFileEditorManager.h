#ifndef GUI_TARN_IFILEEDITORMANAGER_H
#define GUI_TARN_IFILEEDITORMANAGER_H

#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/port/IInterface.h>
#include <gui/tarn/port/StringBase.h>

#include <QtCore/QtGlobal>

namespace GuiI {

class IFileEditor;

/**
 * A component that opens files of some kinds in its editors: typically one per
 * editor kind, in a plug-in. It registers with the file supervisor
 * (GuiI::IFileSupervisor::RegisterFileEditorManager()), which then routes open,
 * close and activate requests to it.
 *
 * @code
 * class SchematicManager : public GuiI::IFileEditorManager { ... };
 * supervisor->RegisterFileEditorManager(SchematicManager::ClassID(), manager);
 * @endcode
 *
 * File names are UTF-8. The supervisor calls the editor operations (OpenFile,
 * CloseFile, ActivateFileEditorWindow) on the application's thread; the queries may
 * come from any thread. When the manager offers the reference-count interface
 * (CommonI::IRefCount), the supervisor holds one reference per registration and
 * one more while it is asking the manager something, so a manager may be
 * unregistered (and released) at any time. A manager without it must unregister
 * itself before it dies, and must not die while another thread is asking it.
 *
 * A manager may register or unregister managers from inside any of these calls:
 * the supervisor holds no lock while it calls a manager.
 */
class GUI_TARN_EXPORT IFileEditorManager : public CitI::IInterface
{
public:
    /** The answers of IsCandidateForOpening(). */
    enum CandidateLevel {
        NoCandidate = 0, ///< the manager does not open such files
        PossibleCandidate = 1, ///< it can open the file
        PreferredCandidate = 2, ///< it is the natural editor of the file
    };

    ~IFileEditorManager() override;

    /** One line that tells the person what this manager opens ("Schematic editor"). */
    virtual Port::StringBase<char> GetDescription() = 0;
    /**
     * Opens @p fileName in a new editor. @p flag and @p context come unchanged from
     * whoever asked the supervisor to open the file. Non-zero on success.
     */
    virtual qint64 OpenFile(
        const Port::StringBase<char> &fileName, bool flag, const CitI::IInterface *context) = 0;
    /** Closes the editor of @p fileName. The result is not used. */
    virtual qint64 CloseFile(const Port::StringBase<char> &fileName) = 0;
    /** Brings the editor of @p fileName to the front; the result goes back to the caller. */
    virtual qint64 ActivateFileEditorWindow(const Port::StringBase<char> &fileName) = 0;
    /** The open editor of @p fileName, or null when this manager has none. */
    virtual IFileEditor *GetFileEditor(const Port::StringBase<char> &fileName) = 0;
    /** How many file-dialog filters the manager offers. */
    virtual int GetOpenFileFilterCount() = 0;
    /** Filter @p index: a description followed by blank-separated patterns in parentheses. */
    virtual Port::StringBase<char> GetOpenFileFilter(int index) = 0;
    /** A CandidateLevel: whether, and how much, the manager wants to open @p fileName. */
    virtual int IsCandidateForOpening(const Port::StringBase<char> &fileName) = 0;

    static const Port::XUID &InterfaceID();
};

} // namespace GuiI

Q_DECLARE_INTERFACE(GuiI::IFileEditorManager, "GuiI::IFileEditorManager")

#endif
