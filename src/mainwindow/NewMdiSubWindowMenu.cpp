/*
 * Fills the New menu each time it opens: first the window-new action, then one numbered entry per
 * kind of window the application services report. The kinds are copied into the imp, so the
 * mapper's positions keep naming the same kinds until the next opening. Choosing an entry calls
 * that kind's function with the central area. If the kind has no function, its receiver's slot is
 * invoked by name with the area.
 */
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/ImageManager.h>
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/NewMdiSubWindowMenu.h>
#include <gui/tarn/NewWindowData.h>
#include <gui/tarn/WindowNewAction.h>

#include "ListMenuSupport_p.h"
#include "core/ApplicationServices_p.h"

#include <QtCore/QSignalMapper>

namespace Gui {
namespace Tarn {

class NewMdiSubWindowMenuImp
{
public:
    QSignalMapper *mapper = nullptr;
    // The kinds of the last opening. onSignalMapped() indexes this copy, not the services, so
    // positions and kinds stay matched.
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
    // Guards against connecting twice if customize() is called again.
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
    DataCollector request(DataCollector::NewWindowDataType);
    ApplicationServices::instance()->requestData(request);
    // A null list means no kinds were reported, and the menu then holds only the window-new
    // action.
    const QList<NewWindowData> *kinds = request.getNewWindowDataList();
    d->kinds = kinds ? *kinds : QList<NewWindowData>();

    // Rebuilt every time, so that kinds offered at an earlier opening do not linger.
    clear();
    ActionManager *actions = window->getActionManager();
    actions->addToMenu(this, WindowNewAction::Name());
    if (!d->kinds.isEmpty()) {
        // Added only when kind entries follow it.
        actions->addToMenu(this, QStringLiteral("---"));
        for (int i = 0; i < d->kinds.size(); ++i) {
            const NewWindowData &kind = d->kinds.at(i);
            QAction *entry = addAction(numbered(i + 1, kind.text));
            entry->setStatusTip(tr("Opens a new window of this type"));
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
    // A missing main window or area, or a position outside the copied kinds, does nothing.
    if (!area || index < 0 || index >= d->kinds.size())
        return;
    const NewWindowData &kind = d->kinds.at(index);
    // An empty kind opens nothing.
    if (kind.isEmpty())
        return;
    if (kind.function) {
        // A copy: the host's function may change the kinds of this menu.
        const std::function<bool(QMdiArea *)> create = kind.function;
        create(area);
        return;
    }
    // The slot's bool result lands in opened and is not used further. argument is a QMdiArea
    // pointer so that it matches the slot's parameter type.
    bool opened = false;
    QMdiArea *argument = area;
    MetaObject::call(
        kind.receiver, kind.slot, Q_RETURN_ARG(bool, opened), Q_ARG(QMdiArea *, argument));
}

} // namespace Tarn
} // namespace Gui
