/*
 * Implements the file-editor-manager interface over the demo's text windows. Incoming names are
 * decoded from UTF-8 and compared as cleaned absolute paths with each TextSubWindow's model file,
 * across all main windows. Opening goes through the plug-in into the central MDI area of the main
 * window that getInstance(nullptr) returns. The Editor objects that GetFileEditor hands out are
 * cached per sub-window and watch it through a QPointer, so entries for closed windows can be
 * found and pruned on the next lookup. The qint64 results are 1 for success and 0 otherwise.
 */
#include "TextEditorManager.h"
#include "../plugin/DemoPlugin.h"
#include "TextDocument.h"

#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/IFileEditor.h>
#include <gui/tarn/MainWindow.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

QString decoded(const Port::StringBase<char> &fileName)
{
    // Relative names resolve against the process's current directory, and cleaning removes "." and
    // ".." parts. So "docs/../a.txt" and "a.txt" compare equal.
    return QDir::cleanPath(QFileInfo(QString::fromUtf8(fileName.c_str())).absoluteFilePath());
}

} // namespace

/** One open text window, as the file supervisor sees it. */
class TextEditorManager::Editor : public GuiI::IFileEditor
{
public:
    explicit Editor(QMdiSubWindow *window)
        : m_window(window)
    {
    }
    CitI::IInterface *GetInterface(const Port::XUID &interfaceId) override
    {
        // Only the two interfaces this class implements are answered, each with this object; any
        // other ID gets null.
        return interfaceId == CitI::IInterface::InterfaceID()
                || interfaceId == GuiI::IFileEditor::InterfaceID()
            ? this
            : nullptr;
    }
    bool shows(QMdiSubWindow *window) const { return m_window == window; }
    bool isGone() const { return m_window.isNull(); }
    void Activate() override
    {
        // Activation does nothing once the window is deleted or no longer in an MDI area.
        if (m_window && m_window->mdiArea())
            m_window->mdiArea()->setActiveSubWindow(m_window);
    }

private:
    QPointer<QMdiSubWindow> m_window;
};

TextEditorManager::TextEditorManager(DemoPlugin *plugin)
    : m_plugin(plugin)
{
}

TextEditorManager::~TextEditorManager() = default;

const Port::XUID &TextEditorManager::ClassID()
{
    // Built once on the first call; every caller gets the same object.
    static const Port::XUID id(0x6d3f0a85c2e14b97ULL, 0x81c4e2b7a95f0d36ULL);
    return id;
}

CitI::IInterface *TextEditorManager::GetInterface(const Port::XUID &interfaceId)
{
    return interfaceId == CitI::IInterface::InterfaceID()
            || interfaceId == GuiI::IFileEditorManager::InterfaceID()
        ? this
        : nullptr;
}

Port::StringBase<char> TextEditorManager::GetDescription()
{
    return "Text editor of the demo";
}

qint64 TextEditorManager::OpenFile(
    const Port::StringBase<char> &fileName, bool, const CitI::IInterface *)
{
    // The second and third parameters are ignored. A missing plug-in, main window or central area
    // gives 0.
    Gui::Tarn::MainWindow *mainWindow = Gui::Tarn::MainWindow::getInstance(nullptr);
    if (!m_plugin || !mainWindow || !mainWindow->getCentralMdiArea())
        return 0;
    return m_plugin->openTextWindow(mainWindow->getCentralMdiArea(), decoded(fileName)) ? 1 : 0;
}

qint64 TextEditorManager::CloseFile(const Port::StringBase<char> &fileName)
{
    QMdiSubWindow *window = findWindow(fileName);
    // No matching window, or a close() that returns false, counts as failure.
    return window && window->close() ? 1 : 0;
}

qint64 TextEditorManager::ActivateFileEditorWindow(const Port::StringBase<char> &fileName)
{
    GuiI::IFileEditor *editor = GetFileEditor(fileName);
    if (!editor)
        return 0;
    editor->Activate();
    return 1;
}

GuiI::IFileEditor *TextEditorManager::GetFileEditor(const Port::StringBase<char> &fileName)
{
    QMdiSubWindow *window = findWindow(fileName);
    if (!window)
        return nullptr;
    // Entries whose windows are gone are dropped first, so a new window at a reused address does
    // not get a stale Editor.
    m_editors.removeIf([](const auto &entry) { return entry.value()->isGone(); });
    // operator[] inserts an empty pointer for a new window, which the next lines fill. The raw
    // pointer returned stays valid only while its entry remains in the hash.
    std::shared_ptr<Editor> &editor = m_editors[window];
    if (!editor || !editor->shows(window))
        editor = std::make_shared<Editor>(window);
    return editor.get();
}

int TextEditorManager::GetOpenFileFilterCount()
{
    return 1;
}

Port::StringBase<char> TextEditorManager::GetOpenFileFilter(int index)
{
    // Only index 0 has a filter; any other index gives an empty string.
    return index == 0 ? "Text files (*.txt)" : "";
}

int TextEditorManager::IsCandidateForOpening(const Port::StringBase<char> &fileName)
{
    // Any file can be shown as text; text files are what this editor is for.
    return QString::fromUtf8(fileName.c_str()).endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
        ? PreferredCandidate
        : PossibleCandidate;
}

QMdiSubWindow *TextEditorManager::findWindow(const Port::StringBase<char> &fileName) const
{
    const QString wanted = decoded(fileName);
    for (Gui::Tarn::MainWindowBase *mainWindow : Gui::Tarn::MainWindowBase::getMainWindows()) {
        // The first matching window found is returned. Windows without a file never match, and
        // among several windows on one model the first found wins.
        for (auto *window : mainWindow->findChildren<TextSubWindow *>()) {
            Gui::Tarn::Model *model = window->getModel();
            if (model && !model->getFileName().isEmpty()
                && QDir::cleanPath(QFileInfo(model->getFileName()).absoluteFilePath()) == wanted)
                return window;
        }
    }
    return nullptr;
}
