// tarn-texteditor: a minimal text editor on libGui_Tarn.
//
// Documents with New, Open, Save, Save As, Close and the recent files, the
// standard Edit and Window commands, a question before unsaved text is lost,
// and the open documents back after a restart, in one program and one file.

#include <gui/tarn/ActionManager.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/EditMenu.h>
#include <gui/tarn/FileMenu.h>
#include <gui/tarn/FileOpenHandler.h>
#include <gui/tarn/HelpMenu.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/MdiSubWindowListMenu.h>
#include <gui/tarn/MessageBox.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/MruFileListMenu.h>
#include <gui/tarn/NewFileData.h>
#include <gui/tarn/OpenFileData.h>
#include <gui/tarn/SafeFileWriter.h>
#include <gui/tarn/SaveFileAsData.h>
#include <gui/tarn/ViewCommands.h>
#include <gui/tarn/WindowMenu.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QTextDocument>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextDocumentLayout>
#include <QtWidgets/QPlainTextEdit>
#include <QtXml/QDomElement>

#include <cstdio>

namespace Tarn = Gui::Tarn;

namespace {
const char creatorName[] = "text";
const char fileAttribute[] = "file";
} // namespace

/** The text of one file. The library asks it about saving when it would be lost. */
class TextDocument : public Tarn::Model
{
    Q_OBJECT

public:
    explicit TextDocument(QObject *parent)
        : Model(parent, QStringLiteral("Text"))
        , m_text(new QTextDocument(this))
    {
        m_text->setDocumentLayout(new QPlainTextDocumentLayout(m_text));
        connect(m_text, &QTextDocument::modificationChanged, this, &Model::setModified);
        connect(this, &Model::modificationChanged, m_text, &QTextDocument::setModified);
    }

    QTextDocument *text() const { return m_text; }

public Q_SLOTS:
    bool openFile(QString fileName) override
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            Tarn::MessageBox::critical(
                tr("Could not open %1:\n%2").arg(fileName, file.errorString()));
            return false;
        }
        m_text->setPlainText(QString::fromUtf8(file.readAll()));
        return Model::openFile(fileName); // file name, title, not modified
    }

    bool saveFile(QString fileName) override
    {
        QString error;
        if (!Tarn::SafeFileWriter::write(fileName, m_text->toPlainText().toUtf8(), &error)) {
            Tarn::MessageBox::critical(tr("Could not save %1:\n%2").arg(fileName, error));
            return false;
        }
        return Model::saveFile(fileName);
    }

protected:
    void onSaveFileAsDataRequested(Tarn::DataCollector &request) override
    {
        request.append(
            Tarn::SaveFileAsData(tr("Text files"), QStringLiteral("*.txt"), QStringLiteral("txt")));
    }

private:
    QTextDocument *m_text;
};

/** A window on a TextDocument. It claims Save, Close and the Edit commands while active. */
class TextWindow : public Tarn::MdiSubWindow
{
    Q_OBJECT

public:
    TextWindow(QMdiArea *area, TextDocument *document)
        : MdiSubWindow(area, document)
        , m_editor(new QPlainTextEdit(this))
    {
        m_editor->setDocument(document->text());
        setWidget(m_editor);
        document->addWidget(this);
        // Names the creator registered in main(), so the window comes back next time.
        setCreatorName(QLatin1String(creatorName));
        Tarn::ViewCommands::followTextEdit(this, m_editor);
        m_editor->setFocus();
    }

    /** A window on a new document in @p area, or on the file @p fileName; null when unreadable. */
    static TextWindow *open(QMdiArea *area, const QString &fileName = QString())
    {
        auto *document = new TextDocument(area);
        if (!fileName.isEmpty() && !document->openFile(fileName)) {
            delete document;
            return nullptr;
        }
        return new TextWindow(area, document);
    }

protected:
    void updateActions(bool isActive) override
    {
        Tarn::MainWindowBase *mainWindow = Tarn::MainWindowBase::getInstance(this);
        if (!mainWindow)
            return;
        Tarn::ActionManager *actions = mainWindow->getActionManager();
        Tarn::ViewCommands::updateDocumentCommands(actions, this, isActive);
        Tarn::ViewCommands::updateTextEditCommands(actions, m_editor, isActive);
    }

    void saveExtraState(QDomDocument &, QDomElement &element) const override
    {
        if (const Tarn::Model *document = getModel())
            element.setAttribute(QLatin1String(fileAttribute), document->getFileName());
    }

private:
    QPlainTextEdit *m_editor;
};

/** The main window: the library's menus, filled with its commands by name. */
class EditorWindow : public Tarn::MainWindow
{
    Q_OBJECT

public:
    EditorWindow()
        : MainWindow(false)
    {
        setWindowTitle(tr("Text Editor"));
        resize(900, 650);
    }

protected:
    Tarn::MainWindow *createMainWindow() override
    {
        auto *window = new EditorWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    }

    void initializeMenuBar() override
    {
        MainWindow::initializeMenuBar();
        auto fill = [this](QMenu *menu, const QString &title, const QStringList &commands) {
            menu->setTitle(title);
            menuBar()->addMenu(menu);
            for (const QString &name : commands)
                getActionManager()->addToMenu(menu, name);
            return menu;
        };
        QMenu *file = fill(new Tarn::FileMenu(this), tr("&File"), { "file-new", "file-open" });
        file->addMenu(new Tarn::MruFileListMenu(file));
        for (const char *name :
            { "-", "file-save", "file-save-as", "file-save-all", "file-close", "-", "file-exit" })
            getActionManager()->addToMenu(file, QLatin1String(name));
        fill(new Tarn::EditMenu(this), tr("&Edit"),
            { "edit-undo", "edit-redo", "-", "edit-cut", "edit-copy", "edit-paste", "-",
                "edit-select-all" });
        QMenu *window = fill(new Tarn::WindowMenu(this), tr("&Window"),
            { "window-cascade", "window-tile", "-", "window-next", "window-previous", "-",
                "window-close", "window-close-all" });
        window->addMenu(new Tarn::MdiSubWindowListMenu(window));
        fill(new Tarn::HelpMenu(this), tr("&Help"), { "help-about" });
    }
};

/** Tells File New and File Open what this program makes and reads. */
class EditorHost : public QObject
{
    Q_OBJECT

public:
    explicit EditorHost(Tarn::Application *application, EditorWindow *window)
        : m_window(window)
    {
        connect(application, &Tarn::ApplicationBase::dataRequested, this,
            &EditorHost::onDataRequested, Qt::DirectConnection);
    }

public Q_SLOTS:
    bool newFile() { return TextWindow::open(m_window->getCentralMdiArea()); }

    bool openFile(QString fileName)
    {
        // A file is open at most once: a second copy would lose edits.
        if (Tarn::FileOpenHandler::activateOpenFile(fileName))
            return true;
        return TextWindow::open(m_window->getCentralMdiArea(), fileName);
    }

private:
    void onDataRequested(Tarn::DataCollector &request)
    {
        if (request.wantsNewFileData())
            request.append(Tarn::NewFileData(this, &EditorHost::newFile, tr("Text document")));
        if (request.wantsOpenFileData())
            request.append(Tarn::OpenFileData(this, &EditorHost::openFile, tr("Text files"),
                QStringLiteral("*.txt *.md *.log")));
    }

    EditorWindow *m_window;
};

int main(int argc, char **argv)
{
    Tarn::Application application(argc, argv);
    QObject::connect(&application, &Tarn::ApplicationBase::showCommandLineOptions,
        [] { std::printf("Usage: tarn-texteditor [-help] [file...]\n"); });
    application.emitShowCommandLineOptions(); // exits for -h / -help

    // The layout names the creator of each document window; only files that exist
    // come back (a document that was never saved has nothing to read).
    Tarn::MdiSubWindow::registerCreator(QLatin1String(creatorName),
        [](QMdiArea *area, const QDomElement &element) -> Tarn::MdiSubWindow * {
            const QString fileName = element.attribute(QLatin1String(fileAttribute));
            if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
                return nullptr;
            return TextWindow::open(area, fileName);
        });

    EditorWindow window;
    EditorHost host(&application, &window);
    window.show();
    auto *open = qobject_cast<Tarn::FileOpenHandler *>(
        application.getActionManager()->getHandler(Tarn::FileOpenHandler::Name()));
    for (const QString &argument : application.arguments().mid(1))
        open->openFile(argument, true, true);
    if (window.getCentralMdiArea()->getSubWindowCount() == 0)
        host.newFile();
    return application.exec();
}

#include "main.moc"
