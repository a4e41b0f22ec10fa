#ifndef GUI_TARN_CENTRALTABBAR_P_H
#define GUI_TARN_CENTRALTABBAR_P_H

#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/CentralTabBarStyle.h>
#include <gui/tarn/CentralTabData.h>

#include "files/MdiSubWindowTab_p.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <memory>

class QMdiArea;

namespace Gui {
namespace Tarn {

/** The private state of CentralTabBar, and the tab that each of its windows sees. */
class CentralTabBarImp : public MdiSubWindowTab
{
public:
    explicit CentralTabBarImp(CentralTabBar *tabBar, QMdiArea *mdiArea);
    ~CentralTabBarImp();

    CentralTabData tabData(int index) const;
    void setTabData(int index, const CentralTabData &data);
    void blinkStep();
    void scheduleProcessing();
    void removeTabAt(int index);
    /** Brings the tab's text, icon and tool tip up to date with its sub-window. */
    void updateTab(int index);
    QSize closeButtonSize() const;
    /** The tab whose close button is at @p position, or -1. */
    int closeButtonAt(const QPoint &position) const;
    void setHoveredCloseButton(int index);

    void setTabFlashCount(const QMdiSubWindow *window, int count, bool thenHighlight) override;
    bool isTabFlashing(const QMdiSubWindow *window) const override;
    void setTabHighlighted(const QMdiSubWindow *window, bool highlighted) override;
    bool isTabHighlighted(const QMdiSubWindow *window) const override;
    void setTabNormal(const QMdiSubWindow *window) override;
    void removeTab(QMdiSubWindow *window) override;
    void notifyWhenVisible(QObject *receiver, const char *slot) override;

    CentralTabBar *const tabBar;
    QPointer<QMdiArea> mdiArea;
    QList<QPair<QPointer<QObject>, QByteArray>> objectSlotNames;
    std::unique_ptr<CentralTabBarStyle> style;
    CentralTabBar::ShowPolicy showPolicy = CentralTabBar::ShowWhenTabs;
    int flashTimerId = 0;
    bool blinkPhase = false;
    bool processingScheduled = false;
    // The sub-window of each tab, in tab order. Looking a sub-window up here is a
    // scan of plain pointers, cheap even for a thousand documents.
    QList<const QObject *> tabObjects;
    // The close button under the pointer, and the one pressed; -1 for none.
    int hoveredCloseButton = -1;
    int pressedCloseButton = -1;
    int middlePressedTab = -1;
    // The size of a tab by its text, with and without an icon: the toolkit lays out
    // every tab at every change, and measuring the text is the costly part of that,
    // as building a key for each look would be with a thousand tabs.
    mutable QHash<QString, QSize> tabSizes[2];
    // What every cached size depends on besides the text; a change empties the cache.
    mutable QSize cachedIconSize;
    mutable int cachedShape = -1;
    // The room the drawn close button takes in each tab, measured with the cache.
    mutable QSize closeButtonRoom;
    void clearTabSizes() const;

    void onCurrentChanged(int index);
    void processObjectSlotNames();
    void onTabMoved(int from, int to);
    void onSubWindowDestroyed(QObject *object);

    /**
     * The receiver of the connections and deferred calls made for this object. It
     * dies first, with this object, so that nothing reaches a half-destroyed tab bar;
     * the area's service of these tabs ends with it.
     */
    QObject context;
};

} // namespace Tarn
} // namespace Gui

#endif
