#ifndef GUI_TARN_SAVEFILENAMEWITHOUTSPACE_H
#define GUI_TARN_SAVEFILENAMEWITHOUTSPACE_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QFileDialog>

namespace Gui {
namespace Tarn {

/**
 * Asks for a file name to save under, like QFileDialog::getSaveFileName(), but
 * refuses names with a space: for those some tools of the family cannot read
 * the file back. The person is told why, and the dialog opens again at the
 * refused name. Spaces in the directory part are fine.
 *
 * Returns the chosen path, or an empty string when the person cancelled. Runs
 * through ModalDriver.
 */
GUI_TARN_EXPORT QString getSaveFileNameWithoutSpace(QWidget *parent = nullptr,
    const QString &caption = QString(), const QString &dir = QString(),
    const QString &filter = QString(), QString *selectedFilter = nullptr,
    QFileDialog::Options options = {});

} // namespace Tarn
} // namespace Gui

#endif
