/*
 * Tests the standard command actions and menus of the Gui::Tarn library with QtTest. Data
 * functions build rows of expected names, texts, tool tips, shortcuts and status tips, either as
 * ready-made actions or as factories, and the matching test functions fetch each row and compare
 * it with what the constructed object reports. Icons are checked by registering a solid image, in
 * a colour derived from the icon's name, with ImageManager before the action is built, and then
 * sampling the centre pixel of the action's icon. Other tests cover registration in ActionManager,
 * the highlight action's colour and menu lifetime, and colour choice through a ScriptedModalDriver
 * that answers modal dialogs.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/GuiTarn.h>

#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>

#include <functional>

using namespace Gui::Tarn;

namespace {

using ActionFactory = std::function<QAction *()>;

// A colour of its own for every image name, so that a drawn icon tells which
// image it shows.
QColor colourOfImage(const QString &name)
{
    // qHash of the name supplies the colour, so the same name always maps to the same colour
    // within a run, and different names differ unless their low three hash bytes collide.
    const uint hash = qHash(name);
    // The low three bytes of the hash become red, green and blue. For example, hash 0x00A1B2C3
    // gives red 0xC3, green 0xB2 and blue 0xA1. Alpha keeps its default of 255, so the colour is
    // opaque and can equal a sampled pixel.
    return QColor(int(hash & 0xff), int((hash >> 8) & 0xff), int((hash >> 16) & 0xff));
}

// Reads back the colour an icon shows, for comparison with colourOfImage or a fixed colour.
QColor colourOfIcon(const QIcon &icon)
{
    // The icon is rendered at 8x8 and the pixel at (4,4) is read, so a solid fill yields its fill
    // colour whatever scaling took place. QColor built from a QRgb ignores alpha and is solid,
    // which matches the opaque colours it is compared with.
    return QColor(icon.pixmap(8, 8).toImage().pixel(4, 4));
}

} // namespace

// Registers the factory type with Qt's meta-type system so that QTest::addColumn and QFETCH can
// store it in data rows.
Q_DECLARE_METATYPE(ActionFactory)

template<class Action>
void catalogueRow(const char *name, const char *text, const char *toolTip, const char *shortcut,
    const char *statusTip)
{
    // Fails inside the data function when the class's static name differs from the row's name.
    // QCOMPARE then returns from catalogueRow, so no row is added for that class.
    QCOMPARE(Action::Name(), QLatin1String(name));
    // A factory rather than an instance, so every test function that reuses these rows builds its
    // own fresh, parentless action and owns it.
    const ActionFactory make = [] { return static_cast<QAction *>(new Action(nullptr)); };
    // The row tag is the action's name. The shortcut stays a string, and the test turns it into a
    // QKeySequence, where an empty string means no shortcut.
    QTest::newRow(name) << make << QString::fromLatin1(name) << QString::fromLatin1(text)
                        << QString::fromLatin1(toolTip) << QString::fromLatin1(shortcut)
                        << QString::fromLatin1(statusTip);
}

// Every pixel of the 16x16 image has the one colour, so any scaled rendering still shows that
// colour at its centre.
QImage solidImage(const QColor &color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// QtTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name without that suffix.
class TestStandardActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The actions are parented on the test object, so they live until it is destroyed rather than
    // being freed after each row.
    void catalogueEntries_data()
    {
        QTest::addColumn<QAction *>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Here the shortcut column holds a QKeySequence directly. The clone row expects an empty
        // sequence, meaning that action has no shortcut.
        QTest::addColumn<QKeySequence>("shortcut");

        // A sample of each group; every class is constructed in classNamesMatchActions().
        QTest::newRow("file-new") << static_cast<QAction *>(new FileNewAction(this))
                                  << FileNewAction::Name() << QStringLiteral("&New")
                                  << QKeySequence(QStringLiteral("Ctrl+N"));
        QTest::newRow("edit-delete")
            << static_cast<QAction *>(new EditDeleteAction(this)) << EditDeleteAction::Name()
            << QStringLiteral("&Delete") << QKeySequence(QStringLiteral("Del"));
        QTest::newRow("window-close")
            << static_cast<QAction *>(new WindowCloseAction(this)) << WindowCloseAction::Name()
            << QStringLiteral("&Close") << QKeySequence(QStringLiteral("Ctrl+F4"));
        QTest::newRow("window-previous")
            << static_cast<QAction *>(new WindowPreviousAction(this))
            << WindowPreviousAction::Name() << QStringLiteral("&Previous")
            << QKeySequence(QStringLiteral("Shift+Ctrl+Tab"));
        QTest::newRow("mainwindow-clone")
            << static_cast<QAction *>(new MainWindowCloneAction(this))
            << MainWindowCloneAction::Name() << QStringLiteral("&Clone") << QKeySequence();
    }

    // Checks a sample of the catalogue. Only the status tip's presence is checked here; its exact
    // wording is checked in wholeCatalogue.
    void catalogueEntries()
    {
        QFETCH(QAction *, action);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        QCOMPARE(action->objectName(), name);
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut(), shortcut);
        QVERIFY(!action->statusTip().isEmpty());
    }

    // These names are the keys under which ActionManager finds actions, as
    // getAction(EditCopyAction::Name()) shows below. Two of them do not follow the class name word
    // for word.
    void namesAreStable()
    {
        QCOMPARE(FileExitAction::Name(), QStringLiteral("file-exit"));
        QCOMPARE(WindowTileVerticallyAction::Name(), QStringLiteral("window-tile-vertically"));
        QCOMPARE(WindowActivateWindowAction::Name(), QStringLiteral("window-list-window"));
        QCOMPARE(FifAction::Name(), QStringLiteral("find-in-files"));
    }

    void twoInstancesAreAlikeAndTheLaterRegistrationWins()
    {
        // Both actions are built the same way, so they must agree on name, text and shortcut.
        EditCopyAction first;
        EditCopyAction second;
        QCOMPARE(first.objectName(), second.objectName());
        QCOMPARE(first.text(), second.text());
        QCOMPARE(first.shortcut(), second.shortcut());
        // The manager is declared after the actions and is therefore destroyed before them, so it
        // never holds a pointer to a dead action.
        ActionManager manager;
        manager.addAction(&first);
        manager.addAction(&second);
        // Both actions are registered under the same name, and the lookup returns the second one:
        // a later addAction replaces an earlier one with that name.
        QCOMPARE(manager.getAction(EditCopyAction::Name()), &second);
    }

    // Every command of the catalogue, as the product defines it.
    void wholeCatalogue_data()
    {
        // Here the shortcut column holds text; wholeCatalogue turns it into a QKeySequence, where
        // an empty string means no shortcut.
        QTest::addColumn<ActionFactory>("make");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("statusTip");
        catalogueRow<FileNewAction>("file-new", "&New", "New", "Ctrl+N", "Create a new file");
        catalogueRow<FileOpenAction>(
            "file-open", "&Open...", "Open", "Ctrl+O", "Open an existing file");
        catalogueRow<FileCloseAction>("file-close", "&Close", "Close", "", "Close the active file");
        catalogueRow<FileSaveAction>(
            "file-save", "&Save", "Save", "Ctrl+S", "Save the active file");
        catalogueRow<FileSaveAsAction>("file-save-as", "Save &As...", "Save As...", "",
            "Save the active file with a new name");
        catalogueRow<FileSaveAllAction>(
            "file-save-all", "Save Al&l", "Save All", "", "Save all the files that need saving");
        catalogueRow<FilePrintAction>(
            "file-print", "&Print...", "Print", "Ctrl+P", "Print the current file");
        catalogueRow<FilePrintPreviewAction>("file-print-preview", "Print Pre&view...",
            "Print Preview", "", "Preview the printing of the current file");
        // Text, tool tip and shortcut are empty for this entry, and its status tip is still
        // compared exactly.
        catalogueRow<FileMruFileAction>("file-mru-file", "", "", "", "Open this file");
        catalogueRow<FileExportToCsvAction>("file-export-to-csv", "Export to CS&V", "Export to CSV",
            "", "Export the data to a CSV file");
        catalogueRow<FileExitAction>("file-exit", "E&xit", "Exit", "", "Exit the application");
        // The tool tip and status tip of this entry are the same string, unlike its text.
        catalogueRow<FileQuitAction>(
            "file-quit", "&Quit", "Close the floated window", "", "Close the floated window");
        catalogueRow<EditUndoAction>(
            "edit-undo", "&Undo", "Undo", "Ctrl+Z", "Undo the last action");
        catalogueRow<EditRedoAction>(
            "edit-redo", "&Redo", "Redo", "Ctrl+Y", "Redo the previously undone action");
        catalogueRow<EditCutAction>(
            "edit-cut", "Cu&t", "Cut", "Ctrl+X", "Cut the selection and put it on the clipboard");
        catalogueRow<EditCopyAction>("edit-copy", "&Copy", "Copy", "Ctrl+C",
            "Copy the selection and put it on the clipboard");
        catalogueRow<EditPasteAction>(
            "edit-paste", "&Paste", "Paste", "Ctrl+V", "Insert clipboard contents");
        catalogueRow<EditDeleteAction>(
            "edit-delete", "&Delete", "Delete", "Del", "Delete the selection");
        catalogueRow<EditSelectAllAction>("edit-select-all", "Select &All", "Select All", "Ctrl+A",
            "Select everything in the active file");
        catalogueRow<EditUnselectAllAction>("edit-unselect-all", "U&nselect All", "Unselect All",
            "", "Unselect everything in the active file");
        catalogueRow<EditFindAction>(
            "edit-find", "&Find...", "Find", "Ctrl+F", "Find the specified text or object");
        catalogueRow<EditFindNextAction>("edit-find-next", "Find Ne&xt", "Find Next", "F3",
            "Find the next matching text or object");
        catalogueRow<EditFindPreviousAction>("edit-find-previous", "Find P&revious",
            "Find Previous", "Shift+F3", "Find the previous matching text or object");
        // "&&" in action text displays a literal ampersand, so the menu shows "Find & Replace"
        // with L as its mnemonic.
        catalogueRow<EditFindReplaceAction>("edit-find-replace", "Find && Rep&lace...",
            "Find and Replace", "Ctrl+H", "Find and replace the matching text or object");
        catalogueRow<EditPreferencesAction>("edit-preferences", "Pr&eferences...",
            "Program Preferences", "", "View and edit properties of this program");
        // This is the only catalogue shortcut that uses Alt; it is parsed by QKeySequence like the
        // others.
        catalogueRow<EditObjectPropertiesAction>("edit-object-properties", "O&bject Properties",
            "Object Properties", "Alt+Enter",
            "View and edit the properties of the objects in the selection");
        catalogueRow<EditAdvancedSearchAction>("edit-advanced-search", "Advanced &Search...",
            "Advanced Search", "",
            "Open the search dialog to find objects based on their property values");
        // An empty tool tip in a row means wholeCatalogue leaves the tool tip unchecked, not that
        // it must be empty.
        catalogueRow<ViewStatusBarAction>(
            "view-statusbar", "&Status Bar", "", "", "Show or hide the status bar");
        catalogueRow<ViewWindowTabsAction>(
            "view-window-tabs", "&Window Tabs", "Window Tabs", "", "Show or hide the window tabs");
        catalogueRow<ViewToolBarLargeIconsAction>("view-toolbar-large-icons", "L&arge Icons", "",
            "", "Show large or small toolbar buttons");
        catalogueRow<ViewShowRelatedTabsAction>("view-show-related-tabs", "Show &Related Tabs", "",
            "", "Show related tabs in docked windows for active view");
        catalogueRow<ViewRestoreDefaultLayoutAction>("view-restore-default-layout",
            "Restore &Default Layout", "Restore Default Layout", "",
            "Restore views to their intial layout");
        catalogueRow<ViewRefreshAction>(
            "view-refresh", "R&efresh", "Redraw All Windows", "F5", "Redraw all the windows");
        catalogueRow<ViewZoomFullAction>("view-zoom-full", "To &Full View", "Zoom to Full View",
            "F6", "Set view such that the entire contents is visible");
        catalogueRow<ViewZoomInAction>(
            "view-zoom-in", "&In", "Zoom In", "F8", "Zoom in such that objects become larger");
        catalogueRow<ViewZoomOutAction>(
            "view-zoom-out", "&Out", "Zoom Out", "F7", "Zoom out such that objects become smaller");
        catalogueRow<ViewZoomToBoxAction>(
            "view-zoom-to-box", "To &Box", "Zoom to Box", "F9", "Define a box for zooming");
        catalogueRow<ViewZoomToSelectedAction>("view-zoom-to-selected", "To &Selected",
            "Zoom to Selected", "F11", "Zoom to view all selected objects");
        catalogueRow<ViewHighlightAction>("view-highlight", "&Highlight", "Highlight", "",
            "Highlight the selected objects with the highlight color");
        catalogueRow<ViewUnhighlightAction>("view-unhighlight", "&Unhighlight", "Unhighlight", "",
            "Remove the selected objects from the set of highlighted objects");
        catalogueRow<ViewUnhighlightAllAction>("view-unhighlight-all", "Unhighlight &All",
            "Unhighlight All", "", "Unhighlight everything in the active file");
        catalogueRow<WindowNewAction>("window-new", "New &Window", "New Window", "",
            "Open another window for the active file");
        catalogueRow<WindowCloseAction>(
            "window-close", "&Close", "Close Window", "Ctrl+F4", "Close the active window");
        catalogueRow<WindowCloseAllAction>(
            "window-close-all", "Close &All", "Close All Windows", "", "Close all windows");
        catalogueRow<WindowCloseOthersAction>("window-close-others", "Close &Others",
            "Close Other Windows", "", "Close all windows except the active window");
        catalogueRow<WindowNextAction>(
            "window-next", "&Next", "Next Window", "Ctrl+Tab", "Activate the next window");
        catalogueRow<WindowPreviousAction>("window-previous", "&Previous", "Previous Window",
            "Shift+Ctrl+Tab", "Activate the previous window");
        catalogueRow<WindowMaximizeAction>(
            "window-maximize", "&Maximize", "Maximize Windows", "Ctrl+F10", "Maximize all windows");
        catalogueRow<WindowMinimizeAllAction>("window-minimize-all", "Minimi&ze All",
            "Minimize All Windows", "", "Minimize all windows");
        catalogueRow<WindowCascadeAction>(
            "window-cascade", "Ca&scade", "Cascade Windows", "", "Arrange windows so they overlap");
        catalogueRow<WindowTileAction>("window-tile", "&Tile", "Tile Windows", "",
            "Arrange the windows as non-overlapping tiles");
        catalogueRow<WindowTileHorizontallyAction>("window-tile-horizontally", "Tile &Horizontally",
            "Tile Windows Horizontally", "",
            "Arrange the windows as horizontal non-overlapping tiles");
        catalogueRow<WindowTileVerticallyAction>("window-tile-vertically", "Tile &Vertically",
            "Tile Windows Vertically", "", "Arrange the windows as vertical non-overlapping tiles");
        catalogueRow<WindowFloatAction>(
            "window-float", "&Float", "Float Window", "", "Float the active window");
        catalogueRow<WindowDockAction>(
            "window-dock", "Doc&k", "Dock Window", "", "Dock the active window");
        catalogueRow<WindowMoreWindowsAction>("window-more-windows", "&More Windows",
            "More Windows", "", "Show all windows in a dialog");
        // This name is one of those checked in namesAreStable, and it differs from the class name.
        catalogueRow<WindowActivateWindowAction>(
            "window-list-window", "", "", "", "Make this window the active window");
        catalogueRow<MainWindowCloneAction>("mainwindow-clone", "&Clone",
            "New Copy of Current Workspace", "", "Open another top level window like this one");
        catalogueRow<MainWindowExportLayoutAction>("mainwindow-export-layout", "&Export Layout...",
            "Export Layout", "", "Export the layout of this top level window to a file");
        catalogueRow<MainWindowImportLayoutAction>("mainwindow-import-layout", "&Import Layout...",
            "Import Layout", "", "Import the layout of this top level window from a file");
        catalogueRow<MainWindowDefaultLayoutAction>("mainwindow-default-layout",
            "Loa&d Default Layout", "Load Default Layout", "",
            "Reset the layout of this top level window to the default");
        catalogueRow<HelpTopicsAction>(
            "help-topics", "&Help Topics", "Help Topics", "", "Display help contents");
        catalogueRow<HelpOnlineDocumentationAction>("help-software-manuals", "Software &Manuals",
            "Software Manuals", "", "Opens Quarva Software manuals collection");
        catalogueRow<HelpSearchDocumentationAction>("help-search-manuals",
            "&Search Software Manuals...", "Search Software Manuals", "",
            "Opens a search dialog for the Quarva Software manuals collection");
        catalogueRow<HelpWhatsThisAction>("help-whats-this", "&What's This?", "What's This?", "",
            "Display help for clicked on buttons, menus and windows");
        catalogueRow<HelpAboutAction>(
            "help-about", "&About...", "About", "", "Display program information and copyright");
        catalogueRow<FifAction>("find-in-files", "Find in Files", "Find Text in Files",
            "Ctrl+Shift+F", "Find a text pattern in files");
        catalogueRow<ShowNextFifHitAction>("show-next-fifhit", "Show Next Result",
            "Next Find in Files Result", "Ctrl+F8", "Show the next find in files result");
        catalogueRow<ShowPreviousFifHitAction>("show-previous-fifhit", "Show Previous Result",
            "Previous Find in Files Result", "Ctrl+Shift+F8",
            "Show the previous find in files result");
        catalogueRow<StopFifJobAction>(
            "stop-fifjob", "Stop", "Stop Find in Files Job", "", "Stop current find in files job");
        // Every string in this row is empty, so the action must have an empty status tip and no
        // text; classSpecificSetUp also expects it to be hidden.
        catalogueRow<InsertionPointAction>("insertion-point", "", "", "", "");
        catalogueRow<HelpHomePageAction>("help-homepage", "Quarva on the &Web", "Quarva on the Web",
            "", "Open the Quarva home page in the web browser");
        catalogueRow<HelpProductPageAction>("help-product", "&Product Page", "Product Page", "",
            "Open this product's page on the Quarva web site");
        catalogueRow<HelpReleaseNotesAction>("help-releasenotes", "&Release Notes", "Release Notes",
            "", "Open the release notes of this version on the Quarva web site");
        catalogueRow<HelpKnowledgeBaseAction>("help-knowledgebase", "&Knowledge Base",
            "Knowledge Base", "",
            "Search the Quarva knowledge base for answers to technical questions");
        catalogueRow<HelpSupportAction>("help-support", "Technical &Support", "Technical Support",
            "", "Open the Quarva technical support page");
        catalogueRow<HelpSupportRequestAction>("help-request", "Submit a Support &Request...",
            "Submit a Support Request", "", "Send a request to Quarva technical support");
        catalogueRow<HelpTutorialsAction>("help-tutorials", "&Tutorials", "Tutorials", "",
            "Open the Quarva tutorials and examples");
        catalogueRow<HelpTrainingAction>(
            "help-training", "T&raining", "Training", "", "Open the Quarva training courses page");
        catalogueRow<HelpForumAction>(
            "help-forum", "User &Forum", "User Forum", "", "Open the Quarva user forum");
        catalogueRow<HelpDownloadsAction>("help-downloads", "&Downloads", "Downloads", "",
            "Open the Quarva downloads page for updates and service packs");
        catalogueRow<HelpLicensingAction>(
            "help-licensing", "&Licensing", "Licensing", "", "Open the Quarva licensing page");
        catalogueRow<HelpContactAction>("help-contact", "&Contact Quarva", "Contact Quarva", "",
            "Open the Quarva contact page");
        catalogueRow<HelpGettingStartedAction>("help-gettingstarted", "&Getting Started Guide",
            "Getting Started Guide", "", "Open the installed Getting Started guide");
        catalogueRow<HelpSystemInformationAction>("help-sysinfo", "System &Information...",
            "System Information", "", "Show information about this computer for technical support");
        catalogueRow<ToolsConfigureShortcutsAction>("tools-configure-shortcuts",
            "Configure &Shortcuts...", "Configure Shortcuts", "",
            "Change the keys that run commands");
        // This is the last row. everyKeyShownIsARealShortcut reuses the whole list through
        // wholeCatalogue_data.
        catalogueRow<ToolsCommandPaletteAction>("tools-command-palette", "Command &Palette...",
            "Command Palette", "Ctrl+Shift+P", "Find a command by its name and run it");
    }

    void wholeCatalogue()
    {
        QFETCH(ActionFactory, make);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(QString, shortcut);
        QFETCH(QString, statusTip);
        // The image name is the action's name with a prefix, e.g. "gui-tarn-file-new" for
        // file-new.
        QString iconName = QStringLiteral("gui-tarn-") + name;
        // The advanced search action is the one exception to the prefix rule; its image has a name
        // of its own.
        if (name == EditAdvancedSearchAction::Name())
            iconName = QStringLiteral("gui-tarn-fwadvancedsearch");
        // The image is registered before make() runs, because the test expects the constructor to
        // take its icon from ImageManager under iconName. Registering it afterwards would leave
        // the colour check below without a matching image.
        ImageManager::getInstance()->addImage(iconName, solidImage(colourOfImage(iconName)));

#ifdef TARN_DEMO_IMAGES
        // The demo installation draws every command's picture from the icon theme.
        const QString demoImage =
            QStringLiteral(TARN_DEMO_IMAGES "/") + iconName + QLatin1String(".png");
        // With the macro defined, the row also requires a PNG of the same name to load from that
        // directory. On failure, the path is printed.
        QVERIFY2(!QImage(demoImage).isNull(), qPrintable(demoImage));
#endif
        // The unique_ptr owns the parentless action, so it is deleted when the row ends, even when
        // a QCOMPARE returns early.
        std::unique_ptr<QAction> action(make());
        QCOMPARE(action->objectName(), name);
        QCOMPARE(action->text(), text);
        // Rows with an empty tool tip skip this check.
        if (!toolTip.isEmpty())
            QCOMPARE(action->toolTip(), toolTip);
        // QKeySequence of an empty string is empty, so rows without a shortcut require the action
        // to have none.
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
        QCOMPARE(action->statusTip(), statusTip);
        // The highlight action draws its icon in its current colour, which starts as yellow,
        // instead of showing the registered image.
        if (name == ViewHighlightAction::Name())
            QCOMPARE(colourOfIcon(action->icon()), QColor(Qt::yellow));
        else
            QCOMPARE(colourOfIcon(action->icon()), colourOfImage(iconName));
    }

    // Reuses every catalogue row so that each action is checked; only the factory column is read.
    void everyKeyShownIsARealShortcut_data()
    {
        wholeCatalogue_data();
    }

    void everyKeyShownIsARealShortcut()
    {
        QFETCH(ActionFactory, make);
        std::unique_ptr<QAction> action(make());
        // A menu shows what follows a tab in the text as the entry's key.
        const qsizetype tab = action->text().indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            // PortableText parses English key names such as "Ctrl", whatever the locale. Any
            // shortcut in shortcuts() counts, not only the first one.
            const QKeySequence shown(action->text().mid(tab + 1), QKeySequence::PortableText);
            QVERIFY2(!shown.isEmpty() && action->shortcuts().contains(shown),
                qPrintable(action->text() + QStringLiteral(" shows a key that is no shortcut")));
        }
    }

    // The menus are created without a parent. standardMenus takes ownership of each one as it runs
    // its row.
    void standardMenus_data()
    {
        QTest::addColumn<QMenu *>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("file") << static_cast<QMenu *>(new FileMenu) << FileMenu::Name() << "&File";
        QTest::newRow("edit") << static_cast<QMenu *>(new EditMenu) << EditMenu::Name() << "&Edit";
        QTest::newRow("view") << static_cast<QMenu *>(new ViewMenu) << ViewMenu::Name() << "&View";
        QTest::newRow("tools") << static_cast<QMenu *>(new ToolsMenu) << ToolsMenu::Name()
                               << "&Tools";
        QTest::newRow("window") << static_cast<QMenu *>(new WindowMenu) << WindowMenu::Name()
                                << "&Window";
        QTest::newRow("workspace")
            << static_cast<QMenu *>(new WorkspaceMenu) << WorkspaceMenu::Name() << "W&orkspace";
        QTest::newRow("help") << static_cast<QMenu *>(new HelpMenu) << HelpMenu::Name() << "&Help";
    }

    void standardMenus()
    {
        QFETCH(QMenu *, menu);
        QFETCH(QString, name);
        QFETCH(QString, title);
        // Deletes the menu when the row ends, including when a comparison fails.
        std::unique_ptr<QMenu> owned(menu);
        QCOMPARE(menu->objectName(), name);
        // The class name must equal the namespace plus the object name. For example,
        // WindowMenu::Name() must return "WindowMenu" for its class to be Gui::Tarn::WindowMenu.
        QCOMPARE(QString::fromLatin1(menu->metaObject()->className()),
            QStringLiteral("Gui::Tarn::") + name);
        QCOMPARE(menu->title(), title);
        // The standard menus start empty; their entries are added elsewhere.
        QVERIFY(menu->actions().isEmpty());
    }

    void highlightActionCarriesItsColour()
    {
        // The action starts out yellow, which is also the colour wholeCatalogue expects its icon
        // to show.
        ViewHighlightAction action;
        QCOMPARE(action.getColor(), QColor(Qt::yellow));
        QSignalSpy changed(&action, &ViewHighlightAction::colorChanged);
        QSignalSpy triggered(&action, &QAction::triggered);
        // Setting the colour the action already has must not emit colorChanged.
        action.setColor(QColor(Qt::yellow));
        QCOMPARE(changed.count(), 0);
        // A new colour emits colorChanged once and repaints the icon in that colour.
        action.setColor(QColor(Qt::red));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(colourOfIcon(action.icon()), QColor(Qt::red));
        // Choosing a colour from the menu both stores it and triggers the action once, so handlers
        // of triggered see the new colour.
        action.onColorSelected(QColor(Qt::blue));
        QCOMPARE(action.getColor(), QColor(Qt::blue));
        QCOMPARE(triggered.count(), 1);
    }

    // The static getColor looks up the highlight action through a manager and its chain of next
    // managers. It returns an invalid QColor when none is found, when the manager is null, or when
    // the action found under the name is not a ViewHighlightAction.
    void highlightColourThroughTheManagerChain()
    {
        ActionManager application;
        ActionManager window;
        // The window manager falls back to the application manager, and neither holds a highlight
        // action yet, so the lookup through the chain finds nothing.
        window.setNextActionManager(&application);
        QVERIFY(!ViewHighlightAction::getColor(&window).isValid());
        QVERIFY(!ViewHighlightAction::getColor(nullptr).isValid());

        ActionManager other;
        // The plain QAction is parented on its manager and goes with it. It carries the highlight
        // action's name, so the name alone must not be enough for getColor.
        auto *impostor = new QAction(&other);
        impostor->setObjectName(ViewHighlightAction::Name());
        other.addAction(impostor);
        QVERIFY(!ViewHighlightAction::getColor(&other).isValid());

        auto *highlight = new ViewHighlightAction;
        // The action is made known to the window manager through a mediator rather than addAction,
        // and getColor still finds it there.
        window.addMediator(new ActionMediator(&window, highlight));
        highlight->setColor(QColor(Qt::green));
        QCOMPARE(ViewHighlightAction::getColor(&window), QColor(Qt::green));
    }

    // The drop-down menu must not belong to whichever window was current: that
    // window may close first, and without any window the menu would leak.
    void highlightMenuLivesAsLongAsTheAction()
    {
        // QPointer becomes null once the menu is destroyed, so it tracks the menu's lifetime
        // without owning the menu.
        QPointer<QMenu> menu;
        {
            auto *window = new QWidget;
            window->show();
            // Makes a window current, so the menu would be parented on it if the action used the
            // current window.
            QApplication::setActiveWindow(window);
            ViewHighlightAction action;
            menu = action.menu();
            QVERIFY(menu);
            QCOMPARE(menu->objectName(), HighlightColorMenu::Name());
            // The window is deleted while the action still lives; the menu must survive this and
            // stay the action's menu.
            delete window;
            QVERIFY2(menu, "closing the current window must not take the action's menu");
            QCOMPARE(action.menu(), menu.data());
        }
        // When the action goes out of scope, the menu must be destroyed with it.
        QVERIFY2(!menu, "the menu must go with its action");
    }

    void highlightMenuListsTheColoursOnce()
    {
        // The menu has no parent; the test owns it on the stack.
        HighlightColorMenu menu(nullptr);
        QSignalSpy selected(&menu, &HighlightColorMenu::colorSelected);
        // Two passes show that filling the menu again on a later showing does not duplicate its
        // entries.
        for (int pass = 0; pass < 2; ++pass) {
            // Emitting aboutToShow directly runs the menu's filling step without showing it on
            // screen.
            Q_EMIT menu.aboutToShow();
            const QList<QAction *> entries = menu.actions();
            // The 14 entries are 12 colours at indexes 0 to 11, a separator at 12, and "Choose
            // Color..." at 13.
            QCOMPARE(entries.size(), 14);
            QCOMPARE(entries.at(0)->text(), QStringLiteral("red"));
            QCOMPARE(colourOfIcon(entries.at(0)->icon()), QColor(Qt::red));
            QVERIFY(entries.at(12)->isSeparator());
            QCOMPARE(entries.at(13)->text(), QStringLiteral("Choose Color..."));
        }
        // Triggering the third colour entry emits colorSelected with green.
        menu.actions().at(2)->trigger();
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).value<QColor>(), QColor(Qt::green));
        // Index 12, the separator, and index -1 lie outside the colour entries, and neither may
        // emit colorSelected.
        menu.onSignalMapped(12);
        menu.onSignalMapped(-1);
        QCOMPARE(selected.count(), 1);
    }

    void highlightMenuChoosesAnyColour()
    {
        QWidget window;
        window.show();
        QApplication::setActiveWindow(&window);
        // QTRY_COMPARE waits until the windowing system has really activated the window, because
        // the dialog's parent is taken from it.
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        HighlightColorMenu menu(nullptr);
        QSignalSpy selected(&menu, &HighlightColorMenu::colorSelected);
        Tarn::Test::ScriptedModalDriver driver;
        // An invalid QColor answers the dialog as cancelled, so no colour may be emitted.
        driver.answerNextColorDialog(QColor());
        menu.onChooseColor();
        QCOMPARE(selected.count(), 0);
        // A valid answer is emitted unchanged as the chosen colour.
        driver.answerNextColorDialog(QColor(10, 20, 30));
        menu.onChooseColor();
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).value<QColor>(), QColor(10, 20, 30));
        QCOMPARE(driver.interactions().size(), 2);
        // The dialog opens with white as its starting colour.
        QCOMPARE(driver.interactions().at(0).initialColor, QColor(Qt::white));
        // Parented on the active window, or X11 may stack the dialog behind it.
        QCOMPARE(driver.interactions().at(0).parent.data(), &window);
    }

    // The driver records every modal interaction. Without a document area, triggering the action
    // must open no dialog.
    void moreWindowsWithoutDocumentAreaDoesNothing()
    {
        Tarn::Test::ScriptedModalDriver driver;
        WindowMoreWindowsAction action;
        action.trigger();
        QVERIFY(driver.interactions().isEmpty());
    }

    // Each action is built as a temporary and checked for the state its constructor sets: hidden,
    // checkable, or enabled or disabled.
    void classSpecificSetUp()
    {
        QVERIFY(!InsertionPointAction().isVisible());
        QVERIFY(ViewZoomToBoxAction().isCheckable());
        QVERIFY(!StopFifJobAction().isEnabled());
        QVERIFY(!ShowNextFifHitAction().isEnabled());
        QVERIFY(FifAction().isEnabled());
    }
};

// Builds the test program's entry point for this class with TestMain.h. The moc include after it
// is needed because the Q_OBJECT class is declared in this .cpp file.
TARN_TEST_MAIN(TestStandardActions)

#include "test_standard_actions.moc"
