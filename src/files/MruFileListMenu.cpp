/*
 * Builds a menu of recent files, rebuilt from `RecentFileList` every time it is about to show.
 * Each entry's action is mapped through a `QSignalMapper` to its row. The row indexes the snapshot
 * taken at build time, and the file is opened through `ApplicationServices`.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/FileMruFileAction.h>
#include <gui/tarn/MruFileListMenu.h>
#include <gui/tarn/RecentFileList.h>

#include "core/ApplicationServices_p.h"
#include "core/MenuText_p.h"

#include <QtCore/QPointer>
#include <QtCore/QSignalMapper>

namespace Gui {
namespace Tarn {

class MruFileListMenuImp
{
public:
    // A `QPointer`, so `customize()` can tell whether it already ran; the menu owns the mapper.
    QPointer<QSignalMapper> mapper;
    /** The names the menu shows, so that a row means what the person saw. */
    QStringList shownFiles;
};

MruFileListMenu::MruFileListMenu(QWidget *parent)
    : QMenu(parent)
    , d(std::make_unique<MruFileListMenuImp>())
{
    setTitle(tr("&Recent Files"));
    setObjectName(Name());
    // `customize()` returns early once the mapper exists, so no connection is made twice.
    customize();
}

MruFileListMenu::~MruFileListMenu() = default;

QString MruFileListMenu::Name()
{
    return QStringLiteral("MruFileListMenu");
}

void MruFileListMenu::customize()
{
    if (d->mapper)
        return;
    d->mapper = new QSignalMapper(this);
    connect(this, &QMenu::aboutToShow, this, &MruFileListMenu::onAboutToShow);
    connect(d->mapper, &QSignalMapper::mappedInt, this, &MruFileListMenu::onSignalMapped);
}

// Rows 0 to 8 get "&1" to "&9". Row 9 gives 9 + 56 = 65, "A", through row 34, "Z". Row 35 onward
// shows a plain number.
QString MruFileListMenu::entryText(int row, const QString &fileName)
{
    const QString name = menuSafe(fileName);
    if (row < 9)
        return QStringLiteral("&%1 - ").arg(row + 1) + name;
    const int letter = row + 56;
    if (letter <= 'Z')
        return QStringLiteral("&%1 - ").arg(QChar(letter)) + name;
    // Past Z there is no letter left to press.
    return QStringLiteral("%1 - ").arg(row + 1) + name;
}

void MruFileListMenu::onAboutToShow()
{
    // The menu owns its actions, so `clear()` deletes the previous ones and each showing starts
    // fresh.
    clear();
    // The snapshot keeps rows stable even if the recent list changes while the menu is open.
    d->shownFiles = getFileList();
    if (d->shownFiles.isEmpty()) {
        addAction(tr("None"))->setEnabled(false);
        return;
    }
    for (int row = 0; row < d->shownFiles.size(); ++row) {
        auto *action = new FileMruFileAction(this);
        action->setObjectName(action->objectName() + QString::number(row + 1));
        action->setText(entryText(row, d->shownFiles.at(row)));
        action->setToolTip(d->shownFiles.at(row));
        connect(action, &QAction::triggered, d->mapper.data(), qOverload<>(&QSignalMapper::map));
        d->mapper->setMapping(action, row);
        addAction(action);
    }
}

void MruFileListMenu::onSignalMapped(int row)
{
    // Out-of-range rows are ignored rather than opening some other file.
    if (row >= 0 && row < d->shownFiles.size())
        openFile(d->shownFiles.at(row));
}

void MruFileListMenu::openFile(const QString &fileName)
{
    ApplicationServices::instance()->openRecentFile(fileName);
}

QStringList MruFileListMenu::getFileList()
{
    RecentFileList *recentFiles = ApplicationServices::instance()->recentFileList();
    // Without a recent list the menu shows a disabled "None".
    return recentFiles ? recentFiles->getStringList() : QStringList();
}

} // namespace Tarn
} // namespace Gui
