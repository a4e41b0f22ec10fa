#ifndef GUI_TARN_FIFHITSMODEL_H
#define GUI_TARN_FIFHITSMODEL_H

#include <gui/tarn/FifHitList.h>
#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QAbstractListModel>

#include <memory>

namespace Gui {
namespace Tarn {

/**
 * The hits of one find-in-files job as a one-column list. The display role gives
 * FifHit::toString(), the tool-tip and status-tip roles the line's text, and
 * Qt::UserRole the FifHit itself.
 *
 * The model belongs to the GUI thread; only rowCount() may also be called from the
 * search thread, which reads it to decide how to batch its hits.
 */
class GUI_TARN_EXPORT FifHitsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit FifHitsModel(QObject *parent = nullptr);
    ~FifHitsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /** Replaces a hit; only for a valid index, Qt::EditRole and a value that holds a FifHit. */
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    /** Inserts invalid hits; refuses a range outside the list, a count below 1 and a valid parent.
     */
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    /** Refuses a range outside the list, a count below 1 and a valid parent. */
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    /** Horizontally the description of the search (or "No Search Results"); vertically the section
     * number. */
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /**
     * Appends the valid hits of @p hits at the end in one insertion, each row holding its
     * hit when rowsInserted() is emitted. Returns false when there was none to append.
     */
    bool appendHits(const Gui::Tarn::FifHitList &hits);

private:
    std::unique_ptr<class FifHitsModelImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
