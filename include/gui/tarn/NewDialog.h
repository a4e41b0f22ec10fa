#ifndef GUI_TARN_NEWDIALOG_H
#define GUI_TARN_NEWDIALOG_H

#include <gui/tarn/QueryListDialog.h>

namespace Gui {
namespace Tarn {

/**
 * The list of document kinds that File New offers. OK needs a selected entry; a
 * double click on an entry chooses it.
 */
class GUI_TARN_EXPORT NewDialog : public QueryListDialog
{
    Q_OBJECT

public:
    explicit NewDialog(QWidget *parent = nullptr, Settings *settings = nullptr,
        const char *name = nullptr, bool modal = false, Qt::WindowFlags flags = {});
    ~NewDialog() override;

public Q_SLOTS:
    /** Closes the dialog only when an entry is selected. */
    void accept() override;
};

} // namespace Tarn
} // namespace Gui

#endif
