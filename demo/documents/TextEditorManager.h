#ifndef TARN_DEMO_TEXTEDITORMANAGER_H
#define TARN_DEMO_TEXTEDITORMANAGER_H

#include <gui/tarn/IFileEditorManager.h>

#include <QtCore/QHash>
#include <QtCore/QPointer>

#include <memory>

class DemoPlugin;
class QMdiSubWindow;

/**
 * The file supervisor's way to the demo's text documents: it opens text files in
 * text windows of the current main window, and finds, activates and closes them.
 * The plug-in registers it for as long as it lives.
 */
class TextEditorManager : public GuiI::IFileEditorManager
{
public:
    explicit TextEditorManager(DemoPlugin *plugin);
    ~TextEditorManager() override;

    static const Port::XUID &ClassID();

    CitI::IInterface *GetInterface(const Port::XUID &interfaceId) override;
    Port::StringBase<char> GetDescription() override;
    qint64 OpenFile(const Port::StringBase<char> &fileName, bool flag,
        const CitI::IInterface *context) override;
    qint64 CloseFile(const Port::StringBase<char> &fileName) override;
    qint64 ActivateFileEditorWindow(const Port::StringBase<char> &fileName) override;
    GuiI::IFileEditor *GetFileEditor(const Port::StringBase<char> &fileName) override;
    int GetOpenFileFilterCount() override;
    Port::StringBase<char> GetOpenFileFilter(int index) override;
    int IsCandidateForOpening(const Port::StringBase<char> &fileName) override;

private:
    class Editor;
    QMdiSubWindow *findWindow(const Port::StringBase<char> &fileName) const;

    QPointer<DemoPlugin> m_plugin;
    QHash<QMdiSubWindow *, std::shared_ptr<Editor>> m_editors;
};

#endif
