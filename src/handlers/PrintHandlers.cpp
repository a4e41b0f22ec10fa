/*
 * Handles File > Print and File > Print Preview for the active document of the handler's main
 * window; both are enabled only while that document or the widget inside it implements
 * IPrintableView. Print limits the print dialog to the view's page count. printDocument then names
 * the job and calls printView, which works out the page range and the copy count and paints
 * through paintPages. For a PDF output file, printView writes to a scratch file and checks it
 * before replacing the target. Preview hands painting to PrintPreviewDialog through its printPage
 * signal and, when accepted, prints the same way. QPointers guard the document and the dialogs
 * across the modal loops.
 */
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/FilePrintAction.h>
#include <gui/tarn/FilePrintHandler.h>
#include <gui/tarn/FilePrintPreviewAction.h>
#include <gui/tarn/FilePrintPreviewHandler.h>
#include <gui/tarn/IPrintableView.h>
#include <gui/tarn/MessageBox.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/PrintPreviewDialog.h>
#include <gui/tarn/SafeFileWriter.h>

#include "StandardHandlerLookUp_p.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QMdiSubWindow>

#include <algorithm>

namespace Gui {
namespace Tarn {

namespace {

/** The active document of the handler's window, when it can print: its window or the widget inside.
 */
QObject *printableDocumentOf(const QObject *handler)
{
    QMdiSubWindow *document = activeDocumentOf(documentAreaOf(handlerMainWindow<MainWindowBase>(handler)));
    if (!document)
        return nullptr;
    // The document window itself is tried first, then the widget it holds.
    if (qobject_cast<IPrintableView *>(document))
        return document;
    QWidget *inner = document->widget();
    return inner && qobject_cast<IPrintableView *>(inner) ? inner : nullptr;
}

/** Both commands are enabled exactly while the active document can print. */
void enableForPrintableDocument(QAction *action, const QObject *handler)
{
    if (action)
        action->setEnabled(printableDocumentOf(handler) != nullptr);
}

QString documentNameOf(QObject *document)
{
    auto *view = qobject_cast<IPrintableView *>(document);
    QString name = view ? view->getPrintDocumentName() : QString();
    if (name.isEmpty()) {
        // Walks up from the document to the first document window whose title is not blank,
        // dropping the "[*]" modified marker: "Report.txt[*]" becomes "Report.txt".
        for (auto *widget = qobject_cast<QWidget *>(document); widget && name.isEmpty();
             widget = widget->parentWidget()) {
            if (qobject_cast<QMdiSubWindow *>(widget))
                name = widget->windowTitle().remove(QLatin1String("[*]")).trimmed();
        }
    }
    return name;
}

QPrinter *applicationPrinter()
{
    ApplicationBase *application = ApplicationBase::getInstance();
    return application ? application->getPrinter() : nullptr;
}

/** Prints @p document and tells the person when that failed. */
bool printDocument(QObject *document, QPrinter *printer)
{
    auto *view = qobject_cast<IPrintableView *>(document);
    const QString name = documentNameOf(document);
    // The name is set on the printer before printing, so the printed document carries it.
    printer->setDocName(name);
    QString error;
    if (FilePrintHandler::printView(view, printer, &error))
        return true;
    // For example "Could not print Report.txt:" followed by "The printer could not be started." on
    // the next line.
    MessageBox::critical(FilePrintHandler::tr("Could not print %1:\n%2").arg(name, error));
    return false;
}

/** Draws pages @p first to @p last of @p view on @p printer, @p copies times. */
bool paintPages(
    IPrintableView *view, QPrinter *printer, int first, int last, int copies, QString *errorString)
{
    QPainter painter;
    if (!painter.begin(printer)) {
        *errorString = FilePrintHandler::tr("The printer could not be started.");
        return false;
    }
    // Only the very first sheet skips newPage(); every later sheet needs one, including the first
    // page of each further copy.
    bool firstSheet = true;
    int page = first;
    try {
        // Copies are collated: pages 0 to 2 in two copies paint 0, 1, 2, 0, 1, 2 on six sheets.
        for (int copy = 0; copy < copies; ++copy) {
            for (page = first; page <= last; ++page) {
                if (!firstSheet && !printer->newPage()) {
                    *errorString = FilePrintHandler::tr("The printer refused a new page.");
                    printer->abort();
                    return false;
                }
                firstSheet = false;
                // Saving and restoring around each page keeps one page's painter state from
                // reaching the next; restore runs only while the painter is still active.
                painter.save();
                view->printPage(page, &painter, printer);
                if (painter.isActive())
                    painter.restore();
            }
        }
    } catch (...) {
        if (painter.isActive())
            painter.restore();
        printer->abort();
        *errorString = FilePrintHandler::tr("Drawing page %1 failed.").arg(page + 1);
        return false;
    }
    // The painter is ended here; if the view ended it, or the printer reports an error state
    // afterwards, the print counts as failed.
    if (!painter.isActive() || !painter.end() || printer->printerState() == QPrinter::Error) {
        *errorString = FilePrintHandler::tr("The printer reported an error.");
        return false;
    }
    return true;
}

} // namespace

// --- File > Print ----------------------------------------------------------------

TARN_STANDARD_HANDLER(FilePrintHandler, FilePrintAction)

void FilePrintHandler::updateAction(QAction *action)
{
    enableForPrintableDocument(action, this);
}

bool FilePrintHandler::doAction()
{
    // The document may be closed while the dialog runs, so the QPointer is checked again
    // afterwards.
    QPointer<QObject> document = printableDocumentOf(this);
    if (!document)
        return false;
    QPrinter *printer = applicationPrinter();
    if (!printer) {
        MessageBox::warning(tr("No printer is available."));
        return false;
    }
    // At least one page: a view reporting 0 pages still offers the range 1 to 1.
    const int pageCount =
        std::max(1, qobject_cast<IPrintableView *>(document)->getPrintPageCount(printer));
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer, handlerMainWindow<MainWindowBase>(this));
    dialog->setMinMax(1, pageCount);
    const int result = ModalDriver::exec(dialog);
    // Deleting a QPointer that has already gone null does nothing, so this is harmless if the
    // dialog was destroyed during exec.
    delete dialog;
    if (result != QDialog::Accepted || !document)
        return false;
    return printDocument(document, printer);
}

bool FilePrintHandler::printView(IPrintableView *view, QPrinter *printer, QString *errorString)
{
    QString ignored;
    // When the caller passes no error string, messages go to a local one.
    QString &error = errorString ? *errorString : ignored;
    if (!view || !printer) {
        error = tr("There is nothing to print.");
        return false;
    }
    const int pageCount = std::max(1, view->getPrintPageCount(printer));
    int first = 0;
    int last = pageCount - 1;
    // fromPage and toPage count from one, with 0 meaning unset. With 10 pages, the range 3 to 20
    // prints indices 2 to 9; the range 12 to 15 gives first 11 and last 9, which raises the "no
    // page 12" error.
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        first = printer->fromPage() - 1;
        if (printer->toPage() > 0)
            last = std::min(last, printer->toPage() - 1);
    }
    if (first > last) {
        error = tr("The document has no page %1.").arg(first + 1);
        return false;
    }
    // Printers that cannot make copies themselves (PDF files) get the pages again.
    const int copies = printer->supportsMultipleCopies() ? 1 : std::max(1, printer->copyCount());

    const QString target = printer->outputFileName();
    // Only PDF output to a named file takes the scratch-file route; everything else is painted
    // directly.
    const bool toFile = printer->outputFormat() == QPrinter::PdfFormat && !target.isEmpty();
    if (!toFile)
        return paintPages(view, printer, first, last, copies, &error);

    // A PDF file is written beside, then replaces the old one only when complete:
    // a failure on the way must not leave a truncated file in its place.
    QTemporaryDir scratch;
    // The scratch folder and its file are removed when scratch goes out of scope.
    if (!scratch.isValid()) {
        error = tr("No temporary folder could be made: %1").arg(scratch.errorString());
        return false;
    }
    const QString scratchFile = scratch.filePath(QStringLiteral("print.pdf"));
    printer->setOutputFileName(scratchFile);
    const bool painted = paintPages(view, printer, first, last, copies, &error);
    // The printer gets its own output name back whether or not painting succeeded.
    printer->setOutputFileName(target);
    if (!painted)
        return false;
    QFile written(scratchFile);
    if (!written.open(QIODevice::ReadOnly)) {
        error = written.errorString();
        return false;
    }
    // The whole scratch file is read into memory, then checked, then written to the target.
    const QByteArray pdf = written.readAll();
    // The toolkit's PDF writer does not report a failed write (a full disk, a
    // file-size limit): a file that does not end as a PDF ends was cut short.
    if (!pdf.trimmed().endsWith("%%EOF")) {
        error = tr("The printed file is incomplete; the disk may be full.");
        return false;
    }
    return SafeFileWriter::write(target, pdf, &error);
}

// --- File > Print Preview ----------------------------------------------------------

TARN_STANDARD_HANDLER(FilePrintPreviewHandler, FilePrintPreviewAction)

void FilePrintPreviewHandler::updateAction(QAction *action)
{
    enableForPrintableDocument(action, this);
}

bool FilePrintPreviewHandler::doAction()
{
    QPointer<QObject> document = printableDocumentOf(this);
    if (!document)
        return false;
    // Without a printer the preview shows a blank page and offers no printing.
    QPrinter *printer = applicationPrinter();
    // The view is looked up again on every call, so it is null once the document is gone and the
    // connected calls then draw nothing.
    auto viewOf = [document] { return qobject_cast<IPrintableView *>(document.data()); };
    // Without a printer the preview is given a single page.
    const int pageCount = printer ? viewOf()->getPrintPageCount(printer) : 1;

    QPointer<PrintPreviewDialog> preview =
        new PrintPreviewDialog(printer, pageCount, handlerMainWindow<MainWindowBase>(this));
    // With the preview as the context object, both connections end when the preview is destroyed.
    connect(preview.data(), &PrintPreviewDialog::printPage, preview.data(),
        [viewOf](int pageIndex, QPainter *painter, QPrinter *pagePrinter) {
            if (IPrintableView *view = viewOf())
                view->printPage(pageIndex, painter, pagePrinter);
        });
    // A turned or newly set-up page holds another number of lines, sheets, ...
    connect(preview.data(), &PrintPreviewDialog::printerSetupChanged, preview.data(),
        [viewOf, preview = preview.data(), printer] {
            if (IPrintableView *view = viewOf())
                preview->setPrintablePageCount(view->getPrintPageCount(printer));
        });
    const int result = ModalDriver::exec(preview);
    delete preview;
    // Only an accepted preview prints, and only while the document and a printer still exist.
    if (result != QDialog::Accepted || !document || !printer)
        return false;
    return printDocument(document, printer);
}

} // namespace Tarn
} // namespace Gui
