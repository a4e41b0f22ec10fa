/*
 * Builds the main window's list menus: tool bars, tool windows, open documents and kinds of new
 * window. Each menu is cleared and filled again from the current state whenever it is about to
 * open. Shared helpers choose the main window to list (the menu's parent when that is a main
 * window, otherwise the current one), create checkable visibility entries, and pass each finished
 * menu to the action manager's mediator update. The document menu and the new-window menu map each
 * entry to its list index through a QSignalMapper. When an entry is triggered, that index is
 * looked up again, in the area's document list or in the kinds saved at the last opening.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/DockWidgetListMenu.h>
#include <gui/tarn/DockWidgetManager.h>
#include <gui/tarn/ImageManager.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/MdiSubWindowListMenu.h>
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/NewMdiSubWindowMenu.h>
#include <gui/tarn/NewWindowData.h>
#include <gui/tarn/ToolBarListMenu.h>
#include <gui/tarn/ViewToolBarLargeIconsAction.h>
#include <gui/tarn/WindowActivateWindowAction.h>
#include <gui/tarn/WindowMoreWindowsAction.h>
#include <gui/tarn/WindowNewAction.h>

#include "core/ApplicationServices_p.h"
#include "core/MenuText_p.h"

#include <QtCore/QPointer>
#include <QtCore/QSignalMapper>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QToolBar>

namespace Gui {
namespace Tarn {

namespace {

/** The main window a list menu shows: its parent when that is one, else the current one. */
MainWindowBase *mainWindowOf(const QMenu *menu)
{
    // qobject_cast gives null both for a parent of another type and for no parent, and both lead
    // to the fallbacks.
    if (auto *window = qobject_cast<MainWindowBase *>(menu->parentWidget()))
        return window;
    // The MainWindow instance is preferred over the MainWindowBase one. The result is null when
    // neither exists, and every caller then gives up.
    if (MainWindow *window = MainWindow::getInstance(nullptr))
        return window;
    return MainWindowBase::getInstance(nullptr);
}

CentralMdiArea *documentAreaOf(const MainWindowBase *window)
{
    // Only a MainWindow has a central document area. Any other window gives null, which the
    // document menu shows as an empty list and the new-window menu treats as nowhere to open a
    // window.
    auto *standard = qobject_cast<const MainWindow *>(window);
    return standard ? standard->getCentralMdiArea() : nullptr;
}

QString numbered(int position, const QString &text)
{
    // Position 3 with "Report" gives "&3 - Report", and the ampersand makes the digit the entry's
    // keyboard shortcut.
    return QStringLiteral("&%1 - ").arg(position) + text;
}

void refreshMediators(MainWindowBase *window, QMenu *menu)
{
    // Every onAboutToShow calls this last, once all of its entries exist.
    window->getActionManager()->updateMenuActionMediators(menu, true);
}

// The tool-window manager's four edge bars carry these names, which layouts store.
bool isSlideOutBar(const QToolBar *toolBar)
{
    static const QStringList names = { QStringLiteral("LeftSlideOutBar"),
        QStringLiteral("RightSlideOutBar"), QStringLiteral("TopSlideOutBar"),
        QStringLiteral("BottomSlideOutBar") };
    // Bars are matched by object name alone, so any tool bar that carries one of these names is
    // left out of the Toolbars menu.
    return names.contains(toolBar->objectName());
}

QAction *addVisibilityEntry(QMenu *menu, QWidget *widget)
{
    QAction *entry = menu->addAction(menuSafe(widget->windowTitle()));
    // The entry takes the widget's object name, which DockWidgetListMenu::onMenuTriggered uses
    // later to find the dock widget again.
    entry->setObjectName(widget->objectName());
    entry->setCheckable(true);
    // The check mark shows visibility only as it was when the menu opened.
    entry->setChecked(widget->isVisible());
    return entry;
}

} // namespace

// Tool bars

ToolBarListMenu::ToolBarListMenu(QWidget *parent)
    : QMenu(tr("&Toolbars"), parent)
{
    setObjectName(Name());
    connect(this, &QMenu::aboutToShow, this, &ToolBarListMenu::onAboutToShow);
}

ToolBarListMenu::~ToolBarListMenu() = default;

QString ToolBarListMenu::Name()
{
    return QStringLiteral("ToolBarListMenu");
}

int ToolBarListMenu::addActions(
    QMenu *menu, QMainWindow *mainWindow, DockWidgetManager *dockWidgetManager)
{
    if (!menu || !mainWindow)
        return 0;
    Q_UNUSED(dockWidgetManager)
    int added = 0;
    // Only direct children are listed, and the slide-out edge bars are left out.
    for (QToolBar *toolBar : mainWindow->findChildren<QToolBar *>()) {
        if (toolBar->parentWidget() != mainWindow || isSlideOutBar(toolBar))
            continue;
        QAction *entry = addVisibilityEntry(menu, toolBar);
        QPointer<QToolBar> guarded(toolBar);
        // The guarded pointer makes an entry whose tool bar has since been destroyed do nothing.
        connect(entry, &QAction::triggered, menu, [guarded](bool on) {
            if (guarded)
                guarded->setVisible(on);
        });
        ++added;
    }
    return added;
}

void ToolBarListMenu::onAboutToShow()
{
    MainWindowBase *window = mainWindowOf(this);
    if (!window)
        return;
    clear();
    window->getActionManager()->addToMenu(this, ViewToolBarLargeIconsAction::Name());
    addSeparator();
    addActions(this, window, window->getDockWidgetManager());
    refreshMediators(window, this);
}

// Tool windows

DockWidgetListMenu::DockWidgetListMenu(QWidget *parent)
    : QMenu(tr("T&abs"), parent)
{
    setObjectName(Name());
    connect(this, &QMenu::aboutToShow, this, &DockWidgetListMenu::onAboutToShow);
}

DockWidgetListMenu::~DockWidgetListMenu() = default;

QString DockWidgetListMenu::Name()
{
    return QStringLiteral("DockWidgetListMenu");
}

void DockWidgetListMenu::onAboutToShow()
{
    MainWindowBase *window = mainWindowOf(this);
    if (!window)
        return;
    clear();
    // Only dock widgets that are direct children of the window get an entry.
    for (QDockWidget *dock : window->findChildren<QDockWidget *>()) {
        if (dock->parentWidget() != window)
            continue;
        QAction *entry = addVisibilityEntry(this, dock);
        connect(entry, &QAction::triggered, this, &DockWidgetListMenu::onMenuTriggered);
    }
    refreshMediators(window, this);
}

void DockWidgetListMenu::onMenuTriggered(bool on)
{
    // sender() is the entry whose triggered signal called this slot. It is null when the slot is
    // called directly.
    const auto *entry = qobject_cast<const QAction *>(sender());
    MainWindowBase *window = mainWindowOf(this);
    if (!entry || entry->objectName().isEmpty() || !window)
        return;
    // The dock widget is looked up by the entry's object name, and the first match is the only one
    // changed. A dock widget being shown is also raised to the front.
    for (QDockWidget *dock : window->findChildren<QDockWidget *>()) {
        if (dock->objectName() != entry->objectName())
            continue;
        dock->setVisible(on);
        if (on)
            dock->raise();
        return;
    }
}

// Documents

class MdiSubWindowListMenuImp
{
public:
    // Created once in customize and owned by the menu; it turns each entry's trigger into its
    // index in the list.
    QSignalMapper *mapper = nullptr;
    /** The area the menu listed when it last opened. */
    QPointer<QMdiArea> listedArea;
};

MdiSubWindowListMenu::MdiSubWindowListMenu(QWidget *parent)
    : QMenu(tr("&Windows"), parent)
    , d(std::make_unique<MdiSubWindowListMenuImp>())
{
    setObjectName(Name());
    customize();
}

MdiSubWindowListMenu::~MdiSubWindowListMenu() = default;

QString MdiSubWindowListMenu::Name()
{
    return QStringLiteral("MdiSubWindowListMenu");
}

void MdiSubWindowListMenu::customize()
{
    // The early return ensures the mapper and the aboutToShow connection are made only once.
    if (d->mapper)
        return;
    d->mapper = new QSignalMapper(this);
    connect(d->mapper, &QSignalMapper::mappedInt, this, &MdiSubWindowListMenu::onSignalMapped);
    connect(this, &QMenu::aboutToShow, this, &MdiSubWindowListMenu::onAboutToShow);
}

void MdiSubWindowListMenu::onAboutToShow()
{
    MainWindowBase *window = mainWindowOf(this);
    if (!window)
        return;
    clear();
    CentralMdiArea *area = documentAreaOf(window);
    // The area is kept so that a triggered index is resolved against the area the entries were
    // built from.
    d->listedArea = area;
    const QList<QMdiSubWindow *> documents =
        area ? area->subWindowList(QMdiArea::CreationOrder) : QList<QMdiSubWindow *>();
    // With 12 documents, the "more windows" action and a separator come first, followed by entries
    // 1 to 9.
    const int listed = 9;
    if (documents.size() > listed) {
        addAction(new WindowMoreWindowsAction(this));
        addSeparator();
    }
    for (int i = 0; i < documents.size() && i < listed; ++i) {
        auto *entry = new WindowActivateWindowAction(this);
        entry->setText(
            numbered(i + 1, menuSafe(MdiSubWindow::getCleanWindowTitle(documents.at(i)))));
        entry->setObjectName(WindowActivateWindowAction::Name() + QString::number(i + 1));
        // The list says which document is the active one, as every window list does.
        entry->setCheckable(true);
        // area is not null here, because documents can only be non-empty when an area exists.
        entry->setChecked(documents.at(i) == area->activeSubWindow());
        addAction(entry);
        d->mapper->setMapping(entry, i);
        connect(entry, &QAction::triggered, d->mapper, qOverload<>(&QSignalMapper::map));
    }
    // An empty list shows one disabled "None" entry, so the menu never opens empty.
    if (documents.isEmpty())
        addAction(tr("None"))->setEnabled(false);
    refreshMediators(window, this);
}

void MdiSubWindowListMenu::onSignalMapped(int index)
{
    // If the listed area has been destroyed, the current central area is used instead.
    QMdiArea *area = d->listedArea;
    if (!area)
        area = CentralMdiArea::getInstance(nullptr);
    if (!area)
        return;
    const QList<QMdiSubWindow *> documents = area->subWindowList(QMdiArea::CreationOrder);
    // The range check covers a list that has become shorter since the menu opened.
    if (index < 0 || index >= documents.size())
        return;
    CentralMdiArea::setActiveSubWindowAndShowNonMinimized(area, documents.at(index), -1);
}

// Kinds of new window

class NewMdiSubWindowMenuImp
{
public:
    QSignalMapper *mapper = nullptr;
    QList<NewWindowData> kinds;
};

NewMdiSubWindowMenu::NewMdiSubWindowMenu(QWidget *parent)
    : QMenu(tr("&New"), parent)
    , d(std::make_unique<NewMdiSubWindowMenuImp>())
{
    setObjectName(Name());
    customize();
}

NewMdiSubWindowMenu::~NewMdiSubWindowMenu() = default;

QString NewMdiSubWindowMenu::Name()
{
    return QStringLiteral("NewMdiSubWindowMenu");
}

void NewMdiSubWindowMenu::customize()
{
    if (d->mapper)
        return;
    d->mapper = new QSignalMapper(this);
    connect(d->mapper, &QSignalMapper::mappedInt, this, &NewMdiSubWindowMenu::onSignalMapped);
    connect(this, &QMenu::aboutToShow, this, &NewMdiSubWindowMenu::onAboutToShow);
}

void NewMdiSubWindowMenu::onAboutToShow()
{
    MainWindowBase *window = mainWindowOf(this);
    if (!window)
        return;
    // The application services fill the collector with the kinds on offer. A null list means there
    // are none, and the menu then offers only the new-window action.
    DataCollector request(DataCollector::NewWindowDataType);
    ApplicationServices::instance()->requestData(request);
    const QList<NewWindowData> *kinds = request.getNewWindowDataList();
    // The kinds are copied so that onSignalMapped resolves the indices against the kinds this
    // opening displayed.
    d->kinds = kinds ? *kinds : QList<NewWindowData>();

    // Rebuilt every time, so that kinds offered at an earlier opening do not linger.
    clear();
    ActionManager *actions = window->getActionManager();
    actions->addToMenu(this, WindowNewAction::Name());
    if (!d->kinds.isEmpty()) {
        actions->addToMenu(this, QStringLiteral("---"));
        for (int i = 0; i < d->kinds.size(); ++i) {
            const NewWindowData &kind = d->kinds.at(i);
            QAction *entry = addAction(numbered(i + 1, kind.text));
            entry->setStatusTip(tr("Opens a new window of this type"));
            // An entry gets an icon only when its kind names one.
            if (!kind.iconName.isEmpty())
                entry->setIcon(ImageManager::getInstance()->getIcon(kind.iconName));
            d->mapper->setMapping(entry, i);
            connect(entry, &QAction::triggered, d->mapper, qOverload<>(&QSignalMapper::map));
        }
    }
    refreshMediators(window, this);
}

void NewMdiSubWindowMenu::onSignalMapped(int index)
{
    CentralMdiArea *area = documentAreaOf(mainWindowOf(this));
    // The index refers to the kinds saved when the menu last opened.
    if (!area || index < 0 || index >= d->kinds.size())
        return;
    const NewWindowData &kind = d->kinds.at(index);
    // A kind without a receiver or a slot name is listed, but triggering it does nothing.
    if (!kind.receiver || kind.slot.isEmpty())
        return;
    bool opened = false;
    QMdiArea *argument = area;
    // Calls the kind's slot by name on its receiver, passing the document area as the argument,
    // and collects the slot's bool result into opened.
    MetaObject::call(
        kind.receiver, kind.slot, Q_RETURN_ARG(bool, opened), Q_ARG(QMdiArea *, argument));
}

} // namespace Tarn
} // namespace Gui
