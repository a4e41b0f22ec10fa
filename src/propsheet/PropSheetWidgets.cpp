#include "PropSheetWidgets_p.h"

#include <gui/tarn/PropItem.h>

#include <QtCore/QDataStream>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

namespace Gui {
namespace Tarn {

namespace {

// Scroll-bar width assumed while the tree shows none.
const int absentScrollBarWidth = 16;

} // namespace

PropSheetTreeWidget::PropSheetTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
}

int PropSheetTreeWidget::widestEntry() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int widest = 0;
    // Deeper entries are indented further; each level counts.
    for (QTreeWidgetItemIterator it(const_cast<PropSheetTreeWidget *>(this)); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem *parent = (*it)->parent(); parent; parent = parent->parent())
            ++depth;
        const QModelIndex index = indexFromItem(*it, 0);
        const int width = itemDelegateForIndex(index)->sizeHint(option, index).width();
        widest = qMax(widest, width + indentation() * (depth + 1));
    }
    return widest;
}

QSize PropSheetTreeWidget::sizeHint() const
{
    return QSize(widestEntry() + 70, 100);
}

void PropSheetTreeWidget::fitColumnToEntries()
{
    const QScrollBar *bar = verticalScrollBar();
    const int barWidth = bar && bar->isVisible() ? bar->width() : absentScrollBarWidth;
    setColumnWidth(0, widestEntry() + barWidth);
    updateGeometry();
}

PropSheetLabel::PropSheetLabel(QWidget *parent)
    : QLabel(parent)
{
}

QSize PropSheetLabel::sizeHint() const
{
    return QLabel::sizeHint() + QSize(8, 4);
}

PropSheetSplitter::PropSheetSplitter(QWidget *parent)
    : QSplitter(Qt::Horizontal, parent)
{
    setChildrenCollapsible(false);
}

bool PropSheetSplitter::isAcceptableState(const QByteArray &state, int widgetCount)
{
    // What QSplitter::saveState() writes: marker, version, the sizes, whether the
    // children collapse, the handle width, opaque resizing, the orientation and
    // (version 1) whether opaque resizing was set. Read here by hand: the toolkit
    // reserves whatever element count the data claims, and applies orientation and
    // handle width unchecked.
    const int largestState = 256;
    const qint32 splitterMagic = 0xff;
    const qint32 largestSize = 1 << 20;
    if (state.isEmpty() || state.size() > largestState)
        return false;
    QDataStream stream(state);
    stream.setVersion(QDataStream::Qt_5_0);
    qint32 marker = 0;
    qint32 version = -1;
    stream >> marker >> version;
    if (marker != splitterMagic || version < 0 || version > 1)
        return false;
    quint32 count = 0;
    stream >> count;
    if (count != quint32(widgetCount))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        qint32 size = -1;
        stream >> size;
        // -1 stands for a widget that was never laid out, such as a hidden tree.
        if (size < -1 || size > largestSize)
            return false;
    }
    bool collapsible = false;
    qint32 handleWidth = 0;
    bool opaqueResize = false;
    qint32 orientation = 0;
    stream >> collapsible >> handleWidth >> opaqueResize >> orientation;
    if (handleWidth < -1 || handleWidth > 64 || orientation != Qt::Horizontal)
        return false;
    if (version >= 1) {
        bool opaqueResizeSet = false;
        stream >> opaqueResizeSet;
    }
    return stream.status() == QDataStream::Ok && stream.atEnd();
}

bool PropSheetSplitter::restoreCheckedState(const QByteArray &state)
{
    if (!isAcceptableState(state, count()))
        return false;
    const bool restored = restoreState(state);
    // The state carries the collapsing flag; the tree must stay reachable.
    setChildrenCollapsible(false);
    return restored;
}

PropItemTreeWidgetItem::PropItemTreeWidgetItem(PropItem *item)
    : QTreeWidgetItem(Type)
    , m_item(item)
{
    setText(0, item->getName());
}

PropItem *PropItemTreeWidgetItem::propItemOf(const QTreeWidgetItem *treeItem)
{
    if (!treeItem || treeItem->type() != Type)
        return nullptr;
    return static_cast<const PropItemTreeWidgetItem *>(treeItem)->propItem();
}

} // namespace Tarn
} // namespace Gui
