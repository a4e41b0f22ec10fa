/*
 * Builds the Windows menu afresh each time it opens. It lists the documents of the main window's
 * central area in creation order as numbered, checkable entries, with the active one checked. A
 * signal mapper records each entry's list position. Choosing an entry looks that position up again
 * in the area that was listed and activates the document found there.
 */
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/MdiSubWindowListMenu.h>
#include <gui/tarn/WindowActivateWindowAction.h>
#include <gui/tarn/WindowMoreWindowsAction.h>

#include "ListMenuSupport_p.h"

#include <QtCore/QPointer>
#include <QtCore/QSignalMapper>

namespace Gui {
namespace Tarn {

class MdiSubWindowListMenuImp
{
public:
    // Created once by customize(). It maps each entry of the current opening to its list position,
    // and that position is what onSignalMapped() receives.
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
    // Guards against a second call connecting the mapper and aboutToShow twice, which would build
    // the list twice per opening.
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
    // clear() deletes the previous opening's entries, which the menu owns. The mapper forgets the
    // mappings of senders that are destroyed.
    clear();
    CentralMdiArea *area = documentAreaOf(window);
    d->listedArea = area;
    const QList<QMdiSubWindow *> documents =
        area ? area->subWindowList(QMdiArea::CreationOrder) : QList<QMdiSubWindow *>();
    // With 12 documents, the more-windows action and a separator come first, then entries numbered
    // 1 to 9. With 9 or fewer there is no extra action.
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
        // area is non-null here. Without an area the list is empty and the loop never runs.
        entry->setChecked(documents.at(i) == area->activeSubWindow());
        addAction(entry);
        d->mapper->setMapping(entry, i);
        connect(entry, &QAction::triggered, d->mapper, qOverload<>(&QSignalMapper::map));
    }
    if (documents.isEmpty())
        addAction(tr("None"))->setEnabled(false);
    refreshMediators(window, this);
}

void MdiSubWindowListMenu::onSignalMapped(int index)
{
    QMdiArea *area = d->listedArea;
    if (!area)
        area = CentralMdiArea::getInstance(nullptr);
    if (!area)
        return;
    // The list is read again at click time. If documents were closed since the menu opened, a
    // position past the end does nothing.
    const QList<QMdiSubWindow *> documents = area->subWindowList(QMdiArea::CreationOrder);
    if (index < 0 || index >= documents.size())
        return;
    CentralMdiArea::setActiveSubWindowAndShowNonMinimized(area, documents.at(index), -1);
}

} // namespace Tarn
} // namespace Gui
