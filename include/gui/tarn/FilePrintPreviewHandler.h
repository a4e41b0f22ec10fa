#ifndef GUI_TARN_FILEPRINTPREVIEWHANDLER_H
#define GUI_TARN_FILEPRINTPREVIEWHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/**
 * File > Print Preview: shows the active document's pages in a
 * PrintPreviewDialog, drawn by its IPrintableView, and prints them with
 * FilePrintHandler::printView() when the person prints from the preview.
 * Enabled while the active document has an IPrintableView.
 */
class GUI_TARN_EXPORT FilePrintPreviewHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit FilePrintPreviewHandler(QObject *parent);
    ~FilePrintPreviewHandler() override;

    /** "file-print-preview", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;

public Q_SLOTS:
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
