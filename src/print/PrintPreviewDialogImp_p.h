#ifndef GUI_TARN_PRINTPREVIEWDIALOGIMP_P_H
#define GUI_TARN_PRINTPREVIEWDIALOGIMP_P_H

#include <QtGui/QCursor>
#include <QtWidgets/QWidget>

class QPrinter;

namespace Gui {
namespace Tarn {

class PrintPreviewButtonArea;
class PrintPreviewDialog;
class PrintPreviewPageArea;

/**
 * The content of the print preview: the tool bar above the page area. It
 * computes the page image size from the printer and the screen, re-lays the
 * pages out when it is shown or resized (a burst of resizes costs one deferred
 * re-layout), and posts the warning about page images that could not be made.
 */
class PrintPreviewDialogImp : public QWidget
{
    Q_OBJECT

public:
    PrintPreviewDialogImp(PrintPreviewDialog *dialog, QPrinter *printer);
    ~PrintPreviewDialogImp() override;

    /** The page image size for the printer's page on the screen that shows the dialog now. */
    QSize computePageSize() const;
    /** Takes the page size again and lays the pages out with it. */
    void applyCurrentPageSize(bool force);

    /**
     * Shows the warning about pages that could not be made, once per process and
     * never from inside a paint: it is posted to the event loop.
     */
    void postResourceWarning();
    /** A layout with another number of slots may warn again. */
    static void rearmResourceWarning();

    double pageSizeMultiplier = 2.0;
    PrintPreviewDialog *const dialog;
    QPrinter *const printer;
    PrintPreviewButtonArea *const buttonArea;
    PrintPreviewPageArea *const pageArea;
    QCursor zoomInCursor;
    QCursor zoomOutCursor;
    bool transformUpdatePending = false;
    bool coverParentPending = true;
    bool toolBarBuilt = false;

public Q_SLOTS:
    /** The deferred re-layout after resizes. */
    void updatePrintAreaTransform();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

} // namespace Tarn
} // namespace Gui

#endif
