#ifndef GUI_TARN_DOCUMENTFILESTATE_P_H
#define GUI_TARN_DOCUMENTFILESTATE_P_H

#include <gui/tarn/Model.h>

#include <QtCore/QObject>

namespace Gui {
namespace Tarn {

class ExternalChangeWatcher;

/**
 * What a document knows about its file on disk, and what it does when others
 * change it: a child of the Model, made for documents of the application's thread.
 *
 * A change to an unmodified document reloads it at once when the person asked
 * for that ("always reload unmodified documents"); otherwise the change waits,
 * pending, for the person to choose in the document's window. A removed file
 * marks the document modified, so that nothing is lost and Save writes it back.
 * Nothing here ever asks a modal question: changes arrive while people type.
 */
class DocumentFileState : public QObject
{
    Q_OBJECT

public:
    enum class Pending { None, Changed, Removed };

    /** The state of @p model; null when it has none yet. */
    static DocumentFileState *of(const Model *model);
    /** The state of @p model, made on first use; null off the application's thread. */
    static DocumentFileState *ensure(Model *model);

    /** Follows the model's new file name. */
    void watch(const QString &fileName);
    /** The document now holds what is on disk (after a load or save). */
    void noteSynced();
    /** Whether the file on disk differs from what was last loaded or saved. */
    bool changedSinceSync() const;

    enum class SaveChoice { Overwrite, SaveAs, Cancel };
    /**
     * Before Save writes the file: when it changed on disk since the document last
     * loaded or saved it, asks whether to overwrite it; Overwrite when it did not.
     */
    SaveChoice confirmOverwrite();

    Pending pending() const { return m_pending; }
    /** The person chose what to do about the pending change: the bar goes. */
    void resolve();

    /** Whether unmodified documents reload without asking; kept in the settings. */
    static bool alwaysReloadUnmodified();
    static void setAlwaysReloadUnmodified(bool always);

Q_SIGNALS:
    void pendingChanged();

private:
    explicit DocumentFileState(Model *model);
    void onChangedOnDisk(Model::DiskChange change);
    void setPending(Pending pending);
    void announceReload();

    Model *const m_model;
    ExternalChangeWatcher *m_watcher = nullptr;
    Pending m_pending = Pending::None;
};

} // namespace Tarn
} // namespace Gui

#endif
