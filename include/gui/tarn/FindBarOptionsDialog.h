#ifndef GUI_TARN_FINDBAROPTIONSDIALOG_H
#define GUI_TARN_FINDBAROPTIONSDIALOG_H

#include <gui/tarn/FindBar.h>
#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QDialog>

#include <memory>

namespace Gui {
namespace Tarn {

class FindBarOptionsDialogImp;

/**
 * The "Find Options" dialog of a FindBar: match case, match word, the match type
 * and where to search, each shown only when the bar offers it. "Match Word" only
 * applies to literal phrases: choosing another match type disables it, and going
 * back to literal brings back the choice the user made.
 *
 * OK sets the options that the dialog shows on the bar; Cancel changes nothing.
 * FindBar::onFindOptions() runs it.
 */
class GUI_TARN_EXPORT FindBarOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    /** Offers the options in @p features, as @p bar holds them. */
    FindBarOptionsDialog(FindBar *bar, FindBar::Features features);
    ~FindBarOptionsDialog() override;

public Q_SLOTS:
    void accept() override;

private:
    std::unique_ptr<FindBarOptionsDialogImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
