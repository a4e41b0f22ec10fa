/*
 * TextModel holds a plain-text QTextDocument and loads, saves and makes recovery copies of it as
 * UTF-8. TextSubWindow puts a QPlainTextEdit on that document inside a find view. While it is
 * active, it routes the shared edit, file, window and find commands to the editor, the model,
 * itself or the find view. Several sub-windows can share one model, each with its own editor. The
 * sub-window also records the model's file in the saved layout and reopens it on restore, prints
 * through TextPages, and names a plug-in slot through which a layout restore re-creates it.
 */
#include "TextDocument.h"
#include "../find/FindableTextView.h"
#include "EditorSettings.h"
#include "TextPages.h"

#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/HelpManager.h>
#include <gui/tarn/MainWindowBase.h>
#include <gui/tarn/MessageBox.h>
#include <gui/tarn/NameGenerator.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/SafeFileWriter.h>
#include <gui/tarn/SaveFileAsData.h>
#include <gui/tarn/String.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPlainTextDocumentLayout>
#include <QtWidgets/QPlainTextEdit>
#include <QtXml/QDomDocument>

#include <cstdio>

namespace {

// getSlotToRecreate looks the plug-in up under this name; when none is loaded under it, no slot is
// named.
const char pluginName[] = "libTarnDemoPlugin";
// The leading 1 is the prefix Qt's SLOT macro puts before a slot signature, so this string stands
// where SLOT(createTextWindow(QMdiArea*)) would.
const char recreateSlot[] = "1createTextWindow(QMdiArea*)";

} // namespace

TextModel::TextModel(QObject *parent)
    : Model(parent, QStringLiteral("Text"))
    , m_document(new QTextDocument(this))
{
    // QPlainTextEdit needs its document laid out by QPlainTextDocumentLayout, and every editor
    // sharing this model takes this document.
    m_document->setDocumentLayout(new QPlainTextDocumentLayout(m_document));
    // These two connections mirror the document's and the model's modified flags in both
    // directions, so a change to either flag reaches the other.
    connect(m_document, &QTextDocument::modificationChanged, this, &Model::setModified);
    connect(this, &Model::modificationChanged, m_document, &QTextDocument::setModified);
    // Answers Save All and the closing commands when it has unsaved changes.
    if (Gui::Tarn::ApplicationBase *application = Gui::Tarn::ApplicationBase::getInstance())
        connect(application, &Gui::Tarn::ApplicationBase::dataRequested, this,
            &Model::onDataRequested, Qt::DirectConnection);
}

QTextDocument *TextModel::document() const
{
    return m_document;
}

bool TextModel::supportsRecovery() const
{
    return true;
}

bool TextModel::writeRecoveryData(QIODevice &device) const
{
    const QByteArray text = m_document->toPlainText().toUtf8();
    // The write succeeds only if every byte was written; a short write reports failure.
    return device.write(text) == text.size();
}

bool TextModel::readRecoveryData(QIODevice &device)
{
    const QByteArray text = device.readAll();
    // Reading always reports success; an empty device leaves an empty text.
    m_document->setPlainText(QString::fromUtf8(text));
    return true;
}

bool TextModel::openFile(QString fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Gui::Tarn::MessageBox::critical(
            tr("Could not open %1:\n%2").arg(fileName, file.errorString()));
        return false;
    }
    // The file is decoded as UTF-8 whatever its encoding. The modified flag is cleared after
    // setPlainText, so the loaded text counts as unchanged before the base openFile runs.
    m_document->setPlainText(QString::fromUtf8(file.readAll()));
    m_document->setModified(false);
    return Model::openFile(fileName);
}

bool TextModel::saveFile(QString fileName)
{
    QString error;
    // On failure, the error from SafeFileWriter is shown and the base saveFile is not called.
    if (!Gui::Tarn::SafeFileWriter::write(fileName, m_document->toPlainText().toUtf8(), &error)) {
        Gui::Tarn::MessageBox::critical(tr("Could not save %1:\n%2").arg(fileName, error));
        return false;
    }
    return Model::saveFile(fileName);
}

void TextModel::onSaveFileAsDataRequested(Gui::Tarn::DataCollector &dataCollector)
{
    // Plain text, with extension txt, is the only Save As type this model offers.
    dataCollector.append(Gui::Tarn::SaveFileAsData(
        tr("Text files"), QStringLiteral("*.txt"), QStringLiteral("txt")));
}

TextSubWindow::TextSubWindow(QMdiArea *area, TextModel *model)
    : MdiSubWindow(area, model)
    , m_editor(new QPlainTextEdit(this))
    , m_findable(new FindableTextView(m_editor, this))
{
    // Each sub-window gets its own editor on the model's shared document. Two windows on one model
    // therefore show the same text and undo history but keep separate cursors.
    m_editor->setDocument(model->document());
    // This name must equal editorName in EditorSettings.cpp, which finds open editors by it.
    m_editor->setObjectName(QStringLiteral("TextEditor"));
    // Settings are read again for each window, so windows opened after a Preferences change start
    // with the new values.
    EditorSettings::applyTo(m_editor, EditorSettings::load());
    // F1 anywhere in the editor, its scroll bars and viewport included.
    Gui::Tarn::HelpManager::getInstance()->setHelpForWidget(m_editor,
        Gui::Tarn::String::convert(Gui::Tarn::ApplicationBase::getHelpFileName()), "text-editor");
    setWidget(m_findable);
    model->addWidget(this);
    // With TARN_DEMO_REPORT set, the smoke test hears of changes on disk and of the
    // bar they bring up.
    if (qEnvironmentVariableIsSet("TARN_DEMO_REPORT"))
        connect(model, &Gui::Tarn::Model::fileChangedOnDisk, this,
            [this](Gui::Tarn::Model *, Gui::Tarn::Model::DiskChange change) {
                // The report is posted to the event loop, so it runs after the current signal
                // emission returns. It prints the kind of change and the sorted object names of
                // the bar's visible buttons, or "hidden" when there is no bar or it is hidden.
                QTimer::singleShot(0, this, [this, change] {
                    QStringList buttons;
                    const QWidget *bar =
                        findChild<QWidget *>(QStringLiteral("external-change-bar"));
                    // With no bar, the loop runs over an empty list.
                    for (const QAbstractButton *button :
                        bar ? bar->findChildren<QAbstractButton *>() : QList<QAbstractButton *>())
                        if (!button->isHidden())
                            buttons.append(button->objectName());
                    // Sorting makes the output independent of the order in which the buttons were
                    // created.
                    buttons.sort();
                    // The temporary behind qPrintable lives until the end of the full expression,
                    // so it is still valid inside printf.
                    std::printf("external-change=%s bar=%s\n",
                        change == Gui::Tarn::Model::Removed ? "removed" : "modified",
                        bar && !bar->isHidden() ? qPrintable(buttons.join(QLatin1Char(',')))
                                                : "hidden");
                    // stdout is fully buffered when it goes to a pipe, so flushing lets a reading
                    // test see the line at once.
                    std::fflush(stdout);
                });
            });
    // The text's own undo state and selection decide the edit commands.
    connect(m_editor, &QPlainTextEdit::undoAvailable, this, &MdiSubWindow::requestActionUpdate);
    connect(m_editor, &QPlainTextEdit::redoAvailable, this, &MdiSubWindow::requestActionUpdate);
    connect(m_editor, &QPlainTextEdit::copyAvailable, this, &MdiSubWindow::requestActionUpdate);
}

TextSubWindow *TextSubWindow::create(QMdiArea *area)
{
    // The model is parented to the main window, not to the sub-window, so it outlives any one of
    // its windows. Without a main window it has no parent.
    Gui::Tarn::MainWindowBase *mainWindow = Gui::Tarn::MainWindowBase::getInstance(area);
    auto *model = new TextModel(mainWindow);
    auto *window = new TextSubWindow(area, model);
    // Without a main window, the new sub-window gets no generated object name.
    if (mainWindow)
        window->setObjectName(mainWindow->getNameGenerator()->getNextName(
            QStringLiteral("TextDocument"), "%d", 1, true));
    window->m_editor->setFocus();
    return window;
}

// Each call routes one shared command to a receiver and slot, passing isActive and whether the
// command is enabled now. Undo and redo follow the document's own history, cut and copy need a
// selection, paste follows canPaste, and Save needs unsaved changes. The three signals connected
// in the constructor request this update again when the undo, redo or selection state changes.
void TextSubWindow::updateActions(bool isActive)
{
    Gui::Tarn::MainWindowBase *mainWindow = Gui::Tarn::MainWindowBase::getInstance(this);
    Gui::Tarn::Model *model = getModel();
    // With no main window or model there is nothing to route the commands to.
    if (!mainWindow || !model)
        return;
    Gui::Tarn::ActionManager *actions = mainWindow->getActionManager();
    QTextDocument *text = m_editor->document();
    const bool hasSelection = m_editor->textCursor().hasSelection();
    actions->updateMediatorTarget(
        QStringLiteral("edit-undo"), m_editor, isActive, text->isUndoAvailable(), SLOT(undo()));
    actions->updateMediatorTarget(
        QStringLiteral("edit-redo"), m_editor, isActive, text->isRedoAvailable(), SLOT(redo()));
    actions->updateMediatorTarget(
        QStringLiteral("edit-cut"), m_editor, isActive, hasSelection, SLOT(cut()));
    actions->updateMediatorTarget(
        QStringLiteral("edit-copy"), m_editor, isActive, hasSelection, SLOT(copy()));
    actions->updateMediatorTarget(
        QStringLiteral("edit-paste"), m_editor, isActive, m_editor->canPaste(), SLOT(paste()));
    actions->updateMediatorTarget(
        QStringLiteral("edit-select-all"), m_editor, isActive, true, SLOT(selectAll()));
    // Save and Save As go to the shared model, so any window on it saves the same text. Close and
    // New Window go to this sub-window, and the find commands go to the find view.
    actions->updateMediatorTarget(QStringLiteral("file-save"), model, isActive, model->isModified(),
        SLOT(onFileSaveAction()));
    actions->updateMediatorTarget(
        QStringLiteral("file-save-as"), model, isActive, true, SLOT(onFileSaveAsAction()));
    actions->updateMediatorTarget(
        QStringLiteral("file-close"), this, isActive, true, SLOT(close()));
    actions->updateMediatorTarget(
        QStringLiteral("window-new"), this, isActive, true, SLOT(openAnotherWindow()));
    actions->updateMediatorTarget(
        QStringLiteral("edit-find"), m_findable, isActive, true, SLOT(showFind()));
    actions->updateMediatorTarget(
        QStringLiteral("edit-find-replace"), m_findable, isActive, true, SLOT(showFindReplace()));
    actions->updateMediatorTarget(
        QStringLiteral("edit-find-next"), m_findable, isActive, true, SLOT(findNext()));
    actions->updateMediatorTarget(
        QStringLiteral("edit-find-previous"), m_findable, isActive, true, SLOT(findPrevious()));
}

// The new window shares this window's model but gets its own editor, name and focus. If the model
// is not a TextModel or there is no MDI area, nothing opens.
void TextSubWindow::openAnotherWindow()
{
    auto *model = qobject_cast<TextModel *>(getModel());
    if (!model || !mdiArea())
        return;
    auto *window = new TextSubWindow(mdiArea(), model);
    if (Gui::Tarn::MainWindowBase *mainWindow = Gui::Tarn::MainWindowBase::getInstance(this))
        window->setObjectName(mainWindow->getNameGenerator()->getNextName(
            QStringLiteral("TextDocument"), "%d", 1, true));
    window->m_editor->setFocus();
}

QStringList TextSubWindow::lines() const
{
    QStringList lines;
    // Each text block gives one entry, so a wrapped line stays one entry, and an empty document,
    // which still has one block, gives a single empty line.
    for (QTextBlock block = m_editor->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

QString TextSubWindow::printTitle() const
{
    const Gui::Tarn::Model *model = getModel();
    if (model && !model->getFileName().isEmpty())
        return QFileInfo(model->getFileName()).fileName();
    // A document without a file falls back to the window title, with the "[*]" modified
    // placeholder removed.
    return windowTitle().remove(QLatin1String("[*]")).trimmed();
}

int TextSubWindow::getPrintPageCount(QPrinter *printer)
{
    // The count and every page build a fresh TextPages from the current lines and printer; nothing
    // is kept between calls.
    return TextPages(lines(), printer).pageCount();
}

void TextSubWindow::printPage(int pageIndex, QPainter *painter, QPrinter *printer)
{
    TextPages(lines(), printer).drawPage(pageIndex, painter, printTitle());
}

void TextSubWindow::saveExtraState(QDomDocument &document, QDomElement &element) const
{
    // Only a document with a file name leaves a File element; unsaved text is not kept in the
    // layout.
    const Gui::Tarn::Model *model = getModel();
    if (!model || model->getFileName().isEmpty())
        return;
    QDomElement file = document.createElement(QStringLiteral("File"));
    file.appendChild(document.createTextNode(model->getFileName()));
    element.appendChild(file);
}

void TextSubWindow::restoreExtraState(const QDomElement &element)
{
    const QString fileName = element.firstChildElement(QStringLiteral("File")).text();
    auto *model = qobject_cast<TextModel *>(getModel());
    // The file is opened only if it still exists and the model has no file yet. A missing file
    // leaves the window empty, and a model that already holds a file is not replaced.
    if (model && !fileName.isEmpty() && QFile::exists(fileName) && model->getFileName().isEmpty())
        model->openFile(fileName);
}

void TextSubWindow::getSlotToRecreate(const Gui::Tarn::CPlugin *&plugin, const char *&slot) const
{
    const Gui::Tarn::PluginManager::Handle demoPlugin =
        Gui::Tarn::PluginManager::getInstance()->getPlugin(QLatin1String(pluginName));
    // When the plug-in is not loaded, plugin and slot keep the values the caller passed in.
    if (!demoPlugin)
        return;
    plugin = demoPlugin.get();
    slot = recreateSlot;
}
