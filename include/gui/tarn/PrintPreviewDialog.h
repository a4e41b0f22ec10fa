#ifndef GUI_TARN_PRINTPREVIEWDIALOG_H
#define GUI_TARN_PRINTPREVIEWDIALOG_H

#include <gui/tarn/Dialog.h>

#include <QtCore/QSize>

#include <memory>

class QComboBox;
class QLabel;
class QPainter;
class QPrinter;
class QToolBar;
class QToolButton;

namespace Gui {
namespace Tarn {

class PrintPreviewDialogImp;
class PrintPreviewPage;

/**
 * Shows the pages of a document as they will come out of a printer, one or
 * several at a time, with zoom, page navigation, page orientation, the printer's
 * set-up and printing.
 *
 * The dialog never draws document content itself: it asks the client for each
 * page it must show through printPage(), with a painter already scaled so that
 * the client draws in the printer's own coordinates. The slot that serves the
 * preview therefore serves printing as well:
 *
 * @code
 * QPrinter *printer = application->getPrinter();
 * Gui::Tarn::PrintPreviewDialog preview(printer, report->pageCount(printer), window);
 * connect(&preview, &Gui::Tarn::PrintPreviewDialog::printPage, report,
 *     [report](int page, QPainter *painter, QPrinter *printer) {
 *         report->drawPage(page, painter, printer);
 *     });
 * if (Gui::Tarn::ModalDriver::exec(&preview) == QDialog::Accepted) {
 *     // The person confirmed the print dialog: print with the same drawing code.
 *     QPainter painter(printer);
 *     for (int page = 0; page < report->pageCount(printer); ++page) {
 *         if (page > 0)
 *             printer->newPage();
 *         report->drawPage(page, &painter, printer);
 *     }
 * }
 * @endcode
 *
 * Pages are drawn into cached images once per page change, never per paint; a
 * step to the next page asks for one page only, and the smooth scaling runs one
 * page per 20 ms after the fast drawing has been shown. The page images of one
 * dialog take at most 256 MiB together, whatever the paper size and the number of
 * pages shown; larger pages are kept at a lower resolution. A layout shows at
 * most 10 rows by 10 columns.
 *
 * The printer may be null (no printer could be made): the dialog then shows a
 * blank page and offers neither Print, Setup nor the page orientation. It is not
 * owned and must outlive the dialog. GUI thread only; a client's printPage() slot
 * must neither process events nor destroy the dialog.
 */
class GUI_TARN_EXPORT PrintPreviewDialog : public Dialog
{
    Q_OBJECT

public:
    /** The most rows, and the most columns, of a preview layout. */
    static constexpr int MaximumLayoutExtent = 10;
    /** What the page images of one dialog may take together, in bytes. */
    static constexpr qint64 PageImageBudget = qint64(256) * 1024 * 1024;

    /** @p pageCount below 1 counts as 1. The printer is not owned. */
    explicit PrintPreviewDialog(QPrinter *printer, int pageCount = 1, QWidget *parent = nullptr,
        const char *name = "PrintPreviewDialog");
    ~PrintPreviewDialog() override;

    /** The rows and columns of pages shown. */
    virtual void getPreviewLayout(int &rows, int &columns) const;
    /**
     * Shows @p rows by @p columns pages (each at least 1, at most
     * MaximumLayoutExtent) and selects the layout in the layout combo, adding it
     * there when it is not offered yet.
     */
    virtual void setPreviewLayout(int rows, int columns);
    virtual void removeAllPreviewLayouts();
    virtual void addPreviewLayout(int rows, int columns, const QString &label);
    /** Adds a layout labelled "One Page", "Two Pages (1x2)" or "6 Pages (2x3)". */
    virtual void addPreviewLayout(int rows, int columns);
    virtual void setPreviewLayoutComboEnabled(bool enabled);
    /** "Print the Document on <printer>", or "... to <file>" when the printer writes a PDF file. */
    virtual QString getPrintButtonToolTip() const;
    /** "Page 3 of 7", or "Pages 3-6 of 7" when @p count pages are shown from @p firstIndex on. */
    virtual QString getPageMofNString(int firstIndex, int count, int total) const;
    /**
     * Asked before each tool-bar widget is made, by name ("printButton",
     * "setupButton", ..., "closeButton"), and last with "end", after which a
     * subclass may append widgets of its own. The base allows every widget.
     */
    virtual bool okToCreateToolBarWidget(const char *name);
    /** Brings the tool bar's enabled states, tool tips and page label up to date. */
    virtual void updateToolBarWidgets();
    /**
     * With false, hides the pages and holds every re-layout back; with true,
     * lays the pages out once and shows them. Wrap a series of changes (layout,
     * page count, multiplier) in this pair.
     */
    virtual void setUpdatesEnabled(bool enable);

    QToolBar *getButtonArea() const;
    QToolButton *getPrintButton() const;
    QToolButton *getSetupButton() const;
    QToolButton *getPageOrientationButton() const;
    QComboBox *getPreviewLayoutCombo() const;
    QToolButton *getZoomInButton() const;
    QToolButton *getZoomOutButton() const;
    QToolButton *getZoomFullButton() const;
    QLabel *getPageMofNLabel() const;
    QToolButton *getFirstPageButton() const;
    QToolButton *getPreviousPageButton() const;
    QToolButton *getNextPageButton() const;
    QToolButton *getLastPageButton() const;
    QToolButton *getHelpButton() const;
    QToolButton *getCloseButton() const;

    QPrinter *getPrinter() const;
    int getPrintablePageCount() const;
    /** @p count below 1 counts as 1. Every page shown is drawn again. */
    void setPrintablePageCount(int count);
    int getFirstVisiblePageIndex() const;
    void setFirstVisiblePageIndex(int index);
    /** The number of page slots in use. */
    int getPreviewPageCount() const;

    double getPageSizeMultiplier() const;
    /**
     * How many times the screen's resolution of the paper the page images have:
     * clamped to [0.1, 4.0]; zero, negative and non-finite values give 2.0.
     */
    void setPageSizeMultiplier(double multiplier);
    /** The size of a page image in screen pixels, computed now. */
    QSize getPageSize() const;

    /** Whether the dialog opens over its parent's window instead of at a saved geometry. */
    bool coverParentPlacementFlag() const;
    void setCoverParentPlacementFlag(bool cover);

Q_SIGNALS:
    /**
     * Draw page @p pageIndex (0-based) with @p painter, in the coordinates of
     * @p printer. Emitted synchronously while the preview paints.
     */
    void printPage(
        int pageIndex, QPainter *painter, QPrinter *printer, Gui::Tarn::PrintPreviewDialog *dialog);
    /** The first page shown has changed. */
    void pageIndexChanged();
    /**
     * The page orientation or the printer's set-up has changed; a client whose
     * page count depends on the paper answers with setPrintablePageCount().
     */
    void printerSetupChanged();

public Q_SLOTS:
    /** Takes a new page size from the printer and the screen; @p isForced lays out in any case. */
    void updatePageAttributes(bool isForced);
    void updatePageAttributes();

    /** Hides the preview and asks the print dialog; the preview ends with its answer. */
    virtual void onPrint();
    virtual void onSetup();
    virtual void onPageOrientation();
    virtual void onPreviewLayoutChange();
    virtual void onFirstPage();
    virtual void onPreviousPage();
    virtual void onNextPage();
    virtual void onLastPage();
    virtual void onZoomIn();
    virtual void onZoomOut();
    virtual void onZoomFull();
    virtual void onZoomDetailed();
    virtual void onPanTop();
    virtual void onPanBottom();
    virtual void onPanTopLeft();
    virtual void onPanBottomLeft();
    virtual void onPanLeftEdge();
    virtual void onPanRightEdge();
    virtual void onPanUpLarge();
    virtual void onPanDownLarge();
    virtual void onPanLeftLarge();
    virtual void onPanRightLarge();
    virtual void onPanUpSmall();
    virtual void onPanDownSmall();
    virtual void onPanLeftSmall();
    virtual void onPanRightSmall();
    /** Repaints the pages from their cached images; the client draws nothing. */
    virtual void onRefresh();

protected:
    /** Builds the tool bar, asking okToCreateToolBarWidget() before each widget. */
    virtual void createToolBarWidgets();
    /** Has the client draw @p page into its image. */
    void drawPage(PrintPreviewPage *page);

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class PrintPreviewDialogImp;
    friend class PrintPreviewPage;

    std::unique_ptr<PrintPreviewDialogImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
