/*
 * Stands in for the file editor manager in tests: each call is recorded in public fields for the
 * test to read later, and public settings (openSucceeds, activateResult, onOpen, filters) decide
 * the answers. OpenFile creates an EditorStub under the file name in a map, GetFileEditor looks it
 * up and CloseFile erases it, all under one mutex, so calls from other threads keep the map and
 * the records consistent. Reference counting lives in a nested Counter that GetInterface hands
 * out. When selfDeleting is set, the last Release deletes the manager, and liveCount lets a test
 * confirm it is gone.
 */
#ifndef TARN_TEST_FILEEDITORMANAGERSTUB_H
#define TARN_TEST_FILEEDITORMANAGERSTUB_H

#include <gui/tarn/IFileEditor.h>
#include <gui/tarn/IFileEditorManager.h>

#include <QtCore/QStringList>
#include <QtCore/QThread>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace Tarn::Test {

/** An editor of the stub manager; counts how often it was brought to the front. */
class EditorStub : public GuiI::IFileEditor
{
public:
    // Answers only the base and editor interface IDs; any other ID gets nullptr.
    CitI::IInterface *GetInterface(const Port::XUID &id) override
    {
        return id == CitI::IInterface::InterfaceID() || id == GuiI::IFileEditor::InterfaceID()
            ? this
            : nullptr;
    }
    void Activate() override { ++activations; }

    // Atomic, so activations from another thread can be counted while the test reads the value.
    std::atomic<int> activations { 0 };
};

/**
 * A file editor manager for tests, safe to call from any thread. It offers the
 * reference-count interface; with selfDeleting it deletes itself on the last release.
 */
class FileEditorManagerStub : public GuiI::IFileEditorManager
{
public:
    explicit FileEditorManagerStub(std::string description = "Stub editor",
        std::string extension = ".sch", int level = PreferredCandidate)
        : m_description(std::move(description))
        , m_extension(std::move(extension))
        , m_level(level)
    {
        // Paired with the destructor's decrement, so a test can check that a self-deleting manager
        // really went away.
        ++liveCount();
    }
    ~FileEditorManagerStub() override { --liveCount(); }

    /** Managers alive in the process. */
    static std::atomic<int> &liveCount()
    {
        // A function-local static, so one counter is shared by every instance.
        static std::atomic<int> count { 0 };
        return count;
    }

    CitI::IInterface *GetInterface(const Port::XUID &id) override
    {
        // The reference-count interface is the separate m_counter object, not this; Counter's
        // GetInterface forwards back here, so queries from either side give the same answers.
        if (id == CommonI::IRefCount::InterfaceID())
            return &m_counter;
        return id == CitI::IInterface::InterfaceID()
                || id == GuiI::IFileEditorManager::InterfaceID()
            ? this
            : nullptr;
    }

    Port::StringBase<char> GetDescription() override { return m_description.c_str(); }

    qint64 OpenFile(
        const Port::StringBase<char> &fileName, bool flag, const CitI::IInterface *context) override
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        opened.push_back(fileName.toStdString());
        lastFlag = flag;
        lastContext = context;
        openThread = QThread::currentThread();
        // onOpen runs while m_mutex is held; it must not call a locking method of this manager,
        // because std::mutex is not recursive and the call would deadlock.
        if (onOpen)
            onOpen();
        // A failed open is still recorded but creates no editor and returns 0; a successful open
        // returns 1.
        if (!openSucceeds)
            return 0;
        // operator[] default-constructs an EditorStub for a new name; opening the same name again
        // keeps the existing stub and its activation count.
        m_editors[fileName.toStdString()];
        return 1;
    }
    qint64 CloseFile(const Port::StringBase<char> &fileName) override
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        closed.push_back(fileName.toStdString());
        m_editors.erase(fileName.toStdString());
        return 1;
    }
    qint64 ActivateFileEditorWindow(const Port::StringBase<char> &fileName) override
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        activated.push_back(fileName.toStdString());
        return activateResult;
    }
    GuiI::IFileEditor *GetFileEditor(const Port::StringBase<char> &fileName) override
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        const auto found = m_editors.find(fileName.toStdString());
        // The returned pointer stays usable until that entry is erased, because std::map nodes do
        // not move when others are added.
        return found == m_editors.end() ? nullptr : &found->second;
    }
    int GetOpenFileFilterCount() override { return int(filters.size()); }
    Port::StringBase<char> GetOpenFileFilter(int index) override
    {
        return filters.value(index).toUtf8().constData();
    }
    int IsCandidateForOpening(const Port::StringBase<char> &fileName) override
    {
        // Counted outside the mutex; the atomic keeps concurrent increments exact.
        ++candidateQuestions;
        const std::string &name = fileName.toStdString();
        // Case-sensitive suffix match: with .sch, plan.sch matches (size 8, last 4 characters
        // equal .sch), while plan.SCH and any name shorter than the extension do not.
        const bool matches = name.size() >= m_extension.size()
            && name.compare(name.size() - m_extension.size(), m_extension.size(), m_extension) == 0;
        return matches ? m_level : NoCandidate;
    }

    /** Makes the manager show @p fileName already. */
    EditorStub *addEditor(const std::string &fileName)
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        // Creates the editor entry without going through OpenFile, so nothing is added to opened.
        return &m_editors[fileName];
    }
    int references() const { return m_counter.count; }
    void setSelfDeleting(bool selfDeleting) { m_counter.selfDeleting = selfDeleting; }

    QStringList filters;
    bool openSucceeds = true;
    qint64 activateResult = 7;
    std::function<void()> onOpen;
    std::atomic<int> candidateQuestions { 0 };
    // Guarded by m_mutex while other threads may call:
    std::vector<std::string> opened;
    std::vector<std::string> closed;
    std::vector<std::string> activated;
    bool lastFlag = false;
    const CitI::IInterface *lastContext = nullptr;
    QThread *openThread = nullptr;

private:
    struct Counter : CommonI::IRefCount
    {
        explicit Counter(FileEditorManagerStub *owner)
            : manager(owner)
        {
        }
        CitI::IInterface *GetInterface(const Port::XUID &id) override
        {
            return manager->GetInterface(id);
        }
        void AddRef() override { ++count; }
        void Release() override
        {
            // Deleting the manager also destroys this Counter, which is one of its members, so
            // nothing is touched after the delete.
            if (--count == 0 && selfDeleting)
                delete manager;
        }
        FileEditorManagerStub *manager;
        std::atomic<int> count { 0 };
        bool selfDeleting = false;
    };

    std::string m_description;
    std::string m_extension;
    int m_level;
    std::mutex m_mutex;
    std::map<std::string, EditorStub> m_editors;
    // Given a pointer back to this manager, so its GetInterface forwarding and its self-deletion
    // both reach the owner.
    Counter m_counter { this };
};

} // namespace Tarn::Test

#endif
