/*
 * Keeps a combo box of preview layouts keyed by label. Each label is offered once, and a
 * label-to-entry map kept in step with the items lets the current item be read back as rows and
 * columns.
 */
#include "PreviewLayoutCombo_p.h"

#include <gui/tarn/PrintPreviewDialog.h>

namespace Gui {
namespace Tarn {

QString PreviewLayoutEntry::defaultLabel(int rows, int columns)
{
    const int pages = rows * columns;
    // The wording depends on the product of rows and columns: 1x1 or anything below gives "One
    // Page", 1x2 gives "Two Pages (1x2)", and 2x3 gives "6 Pages (2x3)".
    if (pages <= 1)
        return PrintPreviewDialog::tr("One Page");
    if (pages == 2)
        return PrintPreviewDialog::tr("Two Pages (%1x%2)").arg(rows).arg(columns);
    return PrintPreviewDialog::tr("%1 Pages (%2x%3)").arg(pages).arg(rows).arg(columns);
}

PreviewLayoutEntry PreviewLayoutEntry::withDefaultLabel(int rows, int columns)
{
    return PreviewLayoutEntry { defaultLabel(rows, columns), rows, columns };
}

PreviewLayoutCombo::PreviewLayoutCombo(QWidget *parent)
    : QComboBox(parent)
{
    setObjectName(QStringLiteral("previewLayoutCombo"));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void PreviewLayoutCombo::addLayout(const PreviewLayoutEntry &entry)
{
    // A later entry with a label that is already offered is dropped even when its rows and columns
    // differ, so the first entry keeps that label.
    if (m_layoutsByLabel.contains(entry.label))
        return;
    m_layoutsByLabel.insert(entry.label, entry);
    addItem(entry.label);
}

void PreviewLayoutCombo::selectLayout(const PreviewLayoutEntry &entry)
{
    addLayout(entry);
    // The label is in the combo after addLayout, so findText finds an index even for a layout that
    // was not listed.
    setCurrentIndex(findText(entry.label, Qt::MatchExactly));
}

PreviewLayoutEntry PreviewLayoutCombo::currentLayout() const
{
    if (currentIndex() < 0)
        return PreviewLayoutEntry::withDefaultLabel(1, 1);
    // An item whose label is missing from the map also yields a 1 x 1 layout.
    return m_layoutsByLabel.value(currentText(), PreviewLayoutEntry::withDefaultLabel(1, 1));
}

void PreviewLayoutCombo::removeAllLayouts()
{
    // The map is cleared with the items, so labels added afterwards are not refused as duplicates.
    m_layoutsByLabel.clear();
    clear();
}

} // namespace Tarn
} // namespace Gui
