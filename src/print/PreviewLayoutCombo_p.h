#ifndef GUI_TARN_PREVIEWLAYOUTCOMBO_P_H
#define GUI_TARN_PREVIEWLAYOUTCOMBO_P_H

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtWidgets/QComboBox>

namespace Gui {
namespace Tarn {

/** A page layout of the preview: rows by columns of pages, with its label. */
struct PreviewLayoutEntry
{
    QString label;
    int rows = 1;
    int columns = 1;

    /** "One Page", "Two Pages (1x2)", "6 Pages (2x3)". */
    static QString defaultLabel(int rows, int columns);
    static PreviewLayoutEntry withDefaultLabel(int rows, int columns);
};

/** The combo that offers the preview layouts, one item per distinct label. */
class PreviewLayoutCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit PreviewLayoutCombo(QWidget *parent);

    /** Adds an item for @p entry unless its label is offered already. */
    void addLayout(const PreviewLayoutEntry &entry);
    /** Selects the item labelled as @p entry, adding it at the end when absent. */
    void selectLayout(const PreviewLayoutEntry &entry);
    /** The layout of the current item; 1 x 1 when there is none. */
    PreviewLayoutEntry currentLayout() const;
    void removeAllLayouts();

private:
    QMap<QString, PreviewLayoutEntry> m_layoutsByLabel;
};

} // namespace Tarn
} // namespace Gui

#endif
