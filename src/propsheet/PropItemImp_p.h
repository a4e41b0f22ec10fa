#ifndef GUI_TARN_PROPITEMIMP_P_H
#define GUI_TARN_PROPITEMIMP_P_H

#include <gui/tarn/PropSheet.h>

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QTreeWidgetItem;

namespace Gui {
namespace Tarn {

class PropItem;

/**
 * The private state of a PropItem. A QObject, because the request for the page
 * is a signal that the creator's slot is connected to.
 */
class PropItemImp : public QObject
{
    Q_OBJECT

public:
    explicit PropItemImp(PropItem *item);
    ~PropItemImp() override;

    /**
     * Takes the item out of its sheet's tree: it forgets the sheet, the entry (which
     * the sheet owns) and its place among parent and children.
     */
    void detachFromSheet();

    PropItem *const q;
    QString name;
    QString title;
    QString subTitle;
    QString helpFileName;
    QString helpTopic;
    QString creatorSlot;
    QPointer<QObject> creator;
    QMetaObject::Connection creatorConnection;
    QMetaObject::Connection creatorDestroyedConnection;
    QPointer<QWidget> cachedPage;
    // Valid while propSheet is set: the sheet's tree owns the entry and detaches
    // the item before the entry goes.
    QTreeWidgetItem *treeItem = nullptr;
    QPointer<PropSheet> propSheet;
    QPointer<PropItem> parentItem;
    QList<QPointer<PropItem>> childItems;

Q_SIGNALS:
    void createPropPageRequest(QWidget *parent, Gui::Tarn::PropItem *propItem);

public Q_SLOTS:
    void onPropPageCreatorDestroyed();
};

} // namespace Tarn
} // namespace Gui

#endif
