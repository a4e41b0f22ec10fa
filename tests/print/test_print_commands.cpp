/*
 * Checks the main window's File > Print and File > Print Preview commands against a sub-window
 * that implements IPrintableView. PrintableDocument records each page index it is asked to draw
 * and the painter's device type, reports a page count that depends on orientation, and can throw
 * on a chosen page. ShownMainWindow adds printable or plain sub-windows and reads whether a
 * command's action is enabled. Every test shares the application's single printer, so init resets
 * it first. ScriptedModalDriver answers the dialogs a command opens in the order the answers were
 * queued, and results are read back from PDFs in a temporary folder.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/FilePrintHandler.h>
#include <gui/tarn/FilePrintPreviewHandler.h>
#include <gui/tarn/IPrintableView.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/PrintPreviewDialog.h>

#include "FileSizeLimit.h"
#include "PrintPreviewTestSupport.h"
#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>

#include <stdexcept>

using namespace Gui::Tarn;
using namespace Tarn::Test;

namespace {

/** A document that prints a number of pages that depends on the page's orientation. */
class PrintableDocument : public MdiSubWindow, public IPrintableView
{
    Q_OBJECT
    Q_INTERFACES(Gui::Tarn::IPrintableView)

public:
    // Gives the sub-window an empty inner widget, then adds it to the model it was built with, the
    // same order addPlain uses for a plain sub-window.
    PrintableDocument(QMdiArea *area, Model *model)
        : MdiSubWindow(area, model)
    {
        setWidget(new QWidget);
        model->addWidget(this);
    }

    // With the defaults a portrait printer gives 3 pages and a landscape one 5, so turning the
    // page in the preview visibly changes the count.
    int getPrintPageCount(QPrinter *printer) override
    {
        return printer->pageLayout().orientation() == QPageLayout::Landscape ? landscapePages
                                                                             : portraitPages;
    }
    // The index and device type are recorded before the throw, so drawn also lists the failing
    // page; comparing devType with QInternal::Printer tells pages sent to the printer apart from
    // those drawn for the preview.
    void printPage(int pageIndex, QPainter *painter, QPrinter *) override
    {
        drawn.append(pageIndex);
        devices.append(painter->device()->devType());
        if (pageIndex == throwOn)
            throw std::runtime_error("the drawing failed");
        painter->drawText(100, 100, QStringLiteral("page %1").arg(pageIndex + 1));
    }
    // Tests expect this name as the printer's docName after printing and at the start of the
    // failure message.
    QString getPrintDocumentName() const override { return QStringLiteral("Listing"); }

    int portraitPages = 3;
    int landscapePages = 5;
    // -1 matches no page index, so by default no page throws.
    int throwOn = -1;
    QList<int> drawn;
    QList<int> devices;
};

// Shown at once at a fixed size, so sub-windows added later can be activated and the commands have
// an active document to follow.
class ShownMainWindow : public MainWindow
{
public:
    ShownMainWindow()
        : MainWindow(false)
    {
        resize(800, 600);
        show();
    }
    PrintableDocument *addPrintable()
    {
        // The model gets the window as its parent, so the window deletes it.
        auto *document = new PrintableDocument(getCentralMdiArea(), new Model(this));
        document->show();
        // Activating the new sub-window makes it the document the print commands act on.
        getCentralMdiArea()->setActiveSubWindow(document);
        return document;
    }
    MdiSubWindow *addPlain()
    {
        // The window owns the models: the test ends before a model's own deferred deletion.
        auto *model = new Model(this);
        auto *document = new MdiSubWindow(getCentralMdiArea(), model);
        model->addWidget(document);
        document->show();
        getCentralMdiArea()->setActiveSubWindow(document);
        return document;
    }
    QAction *action(const QString &name) const
    {
        return getActionManager()->getMediator(name)->getAction();
    }
    // updateAction runs before the read, so the result reflects the sub-window that is active now
    // rather than whatever was active at the last update.
    bool enabled(const QString &name) const
    {
        getActionManager()->getMediator(name)->updateAction();
        return action(name)->isEnabled();
    }
};

QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    // An unreadable or missing file yields an empty array, which never equals the non-empty old
    // contents a test compares against.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

/*
 * File > Print and File > Print Preview print the active document through its
 * IPrintableView, with the same drawing in the preview and on the printer.
 */
class TestPrintCommands : public QObject
{
    Q_OBJECT

private:
    // Holds every output file; by default it and its contents are removed when the test object is
    // destroyed.
    QTemporaryDir m_folder;
    // The application's printer, shared by all tests and not owned here.
    QPrinter *m_printer = nullptr;
    // The paper the printer had when first made, before init replaces it with A4.
    QPageSize::PageSizeId m_initialPaper = QPageSize::Custom;

    QString outputFile(const QString &name) const { return m_folder.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Read when the application's printer is first made.
        qputenv("QRV_GUI_PRINTERPAGESIZE", "A0");
        m_printer = Application::getInstance()->getPrinter();
        QVERIFY(m_printer);
        // Taken here, before any init call sets A4, so a0PaperFitsThePreviewsBudget can see the
        // paper the environment asked for.
        m_initialPaper = m_printer->pageLayout().pageSize().id();
    }

    // Restores every printer setting a test may change, since one test's orientation, range or
    // output file would otherwise carry into the next; the old output is removed so tests can
    // check that nothing was written.
    void init()
    {
        m_printer->setPageSize(QPageSize(QPageSize::A4));
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(outputFile(QStringLiteral("out.pdf")));
        m_printer->setPrintRange(QPrinter::AllPages);
        m_printer->setPageOrientation(QPageLayout::Portrait);
        QFile::remove(outputFile(QStringLiteral("out.pdf")));
    }

    // A0 at 2x2 gives four slots, and their page images together must stay within the dialog's
    // PageImageBudget while still being non-empty.
    void a0PaperFitsThePreviewsBudget()
    {
        QCOMPARE(m_initialPaper, QPageSize::A0);
        m_printer->setPageSize(QPageSize(QPageSize::A0));
        PrintPreviewDialog preview(m_printer, 8);
        preview.setPreviewLayout(2, 2);
        qint64 bytes = 0;
        for (int slot = 0; slot < preview.getPreviewPageCount(); ++slot) {
            const QSize size = pageOf(&preview, slot)->property("imageSize").toSize();
            // Each slot's image is counted at 4 bytes per pixel of its imageSize property.
            bytes += qint64(size.width()) * size.height() * 4;
        }
        QCOMPARE(preview.getPreviewPageCount(), 4);
        QVERIFY2(bytes > 0 && bytes <= PrintPreviewDialog::PageImageBudget,
            qPrintable(QStringLiteral("%1 MiB").arg(bytes >> 20)));
    }

    void theWindowBindsBothCommands()
    {
        ShownMainWindow window;
        ActionManager *actions = window.getActionManager();
        QVERIFY(qobject_cast<FilePrintHandler *>(
            actions->getMediator(FilePrintHandler::Name())->getHandler()));
        QVERIFY(qobject_cast<FilePrintPreviewHandler *>(
            actions->getMediator(FilePrintPreviewHandler::Name())->getHandler()));
    }

    // The commands are enabled only while the active sub-window is printable: off with none, on
    // with a printable one, off with a plain one on top, on again once the printable one is
    // reactivated.
    void commandsFollowTheActiveDocument()
    {
        ShownMainWindow window;
        QVERIFY(!window.enabled(QStringLiteral("file-print")));
        QVERIFY(!window.enabled(QStringLiteral("file-print-preview")));
        PrintableDocument *printable = window.addPrintable();
        QVERIFY(window.enabled(QStringLiteral("file-print")));
        QVERIFY(window.enabled(QStringLiteral("file-print-preview")));
        window.addPlain();
        QVERIFY(!window.enabled(QStringLiteral("file-print")));
        QVERIFY(!window.enabled(QStringLiteral("file-print-preview")));
        window.getCentralMdiArea()->setActiveSubWindow(printable);
        QVERIFY(window.enabled(QStringLiteral("file-print")));
    }

    void previewDrawsWithTheDocumentAndPrintsWithIt()
    {
        ScriptedModalDriver modal;
        ShownMainWindow window;
        PrintableDocument *document = window.addPrintable();
        QList<int> previewed;
        // The first queued answer drives the preview itself; the second accepts the print dialog
        // that onPrint opens from inside it, so the driver records two interactions.
        modal.answerNextDialog([&](QDialog *dialog) {
            auto *preview = qobject_cast<PrintPreviewDialog *>(dialog);
            if (!preview)
                return int(QDialog::Rejected);
            preview->setPreviewLayout(2, 2);
            preview->show();
            // Waiting until all used slots are drawn makes previewed hold the full preview set
            // before it is cleared for the print.
            if (!QTest::qWaitForWindowExposed(preview) || !settle(*preview))
                return int(QDialog::Rejected);
            previewed = document->drawn;
            document->drawn.clear();
            document->devices.clear();
            preview->onPrint();
            // Returning the preview's own result makes the handler see what onPrint decided.
            return preview->result();
        });
        modal.answerNextDialog(QDialog::Accepted); // the print dialog
        QVERIFY(window.getActionManager()->getHandler(FilePrintPreviewHandler::Name())->doAction());

        // The preview's drawing order is not asserted, so it is sorted; the print is checked in
        // order 0, 1, 2. The 2x2 layout has four slots but only three pages, so page 3 is never
        // asked for.
        std::sort(previewed.begin(), previewed.end());
        QCOMPARE(previewed, QList<int>({ 0, 1, 2 }));
        QCOMPARE(document->drawn, QList<int>({ 0, 1, 2 }));
        QCOMPARE(document->devices, QList<int>(3, QInternal::Printer));
        QCOMPARE(pdfPageCount(outputFile(QStringLiteral("out.pdf"))), 3);
        QCOMPARE(modal.interactions().size(), 2);
        QCOMPARE(m_printer->docName(), QStringLiteral("Listing"));
    }

    // Rejecting the preview makes doAction return false, draws no page and writes no file.
    void aClosedPreviewPrintsNothing()
    {
        ScriptedModalDriver modal;
        ShownMainWindow window;
        PrintableDocument *document = window.addPrintable();
        modal.answerNextDialog(QDialog::Rejected);
        QVERIFY(
            !window.getActionManager()->getHandler(FilePrintPreviewHandler::Name())->doAction());
        QVERIFY(document->drawn.isEmpty());
        QVERIFY(!QFile::exists(outputFile(QStringLiteral("out.pdf"))));
    }

    void turningThePageInThePreviewCountsThePagesAgain()
    {
        ScriptedModalDriver modal;
        ShownMainWindow window;
        window.addPrintable();
        int before = 0;
        int after = 0;
        modal.answerNextDialog([&](QDialog *dialog) {
            auto *preview = qobject_cast<PrintPreviewDialog *>(dialog);
            before = preview->getPrintablePageCount();
            preview->onPageOrientation();
            after = preview->getPrintablePageCount();
            return int(QDialog::Rejected);
        });
        window.getActionManager()->getHandler(FilePrintPreviewHandler::Name())->doAction();
        // 3 portrait pages before, 5 after onPageOrientation switched the printer to landscape,
        // which shows the count is asked for again.
        QCOMPARE(before, 3);
        QCOMPARE(after, 5);
    }

    // from and to are 1-based page numbers, and a from of 0 leaves the printer on AllPages. Pages
    // 2 to 3 are indices 1 and 2, and a to of 9, past the third page, still ends at index 2.
    void printPrintsTheChosenPages_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("all") << 0 << 0 << QList<int> { 0, 1, 2 };
        QTest::newRow("2 to 3") << 2 << 3 << QList<int> { 1, 2 };
        QTest::newRow("2 to beyond the end") << 2 << 9 << QList<int> { 1, 2 };
    }

    void printPrintsTheChosenPages()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, pages);
        ScriptedModalDriver modal;
        ShownMainWindow window;
        PrintableDocument *document = window.addPrintable();
        // Sets the range on the dialog's own printer before accepting, as a user would in the
        // dialog.
        modal.answerNextDialog([from, to](QDialog *dialog) {
            auto *printDialog = qobject_cast<QPrintDialog *>(dialog);
            if (!printDialog)
                return int(QDialog::Rejected);
            if (from > 0) {
                printDialog->printer()->setPrintRange(QPrinter::PageRange);
                printDialog->printer()->setFromTo(from, to);
            }
            return int(QDialog::Accepted);
        });
        QVERIFY(window.getActionManager()->getHandler(FilePrintHandler::Name())->doAction());
        QCOMPARE(document->drawn, pages);
        // The PDF must hold exactly the pages drawn.
        QCOMPARE(pdfPageCount(outputFile(QStringLiteral("out.pdf"))), int(pages.size()));
    }

    void aCancelledPrintDialogPrintsNothing()
    {
        ScriptedModalDriver modal;
        ShownMainWindow window;
        PrintableDocument *document = window.addPrintable();
        modal.answerNextDialog(QDialog::Rejected);
        // A rejected print dialog makes doAction return false before any drawing or file output.
        QVERIFY(!window.getActionManager()->getHandler(FilePrintHandler::Name())->doAction());
        QVERIFY(document->drawn.isEmpty());
        QVERIFY(!QFile::exists(outputFile(QStringLiteral("out.pdf"))));
    }

    // Three ways printing fails: the output folder does not exist, the document throws while
    // drawing its second page, or a file size limit is in force while writing.
    void failedPrintingKeepsTheOldFileAndSaysSo_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("missing folder") << "folder";
        QTest::newRow("drawing throws") << "throw";
        QTest::newRow("file size limit") << "limit";
    }

    void failedPrintingKeepsTheOldFileAndSaysSo()
    {
        QFETCH(QString, failure);
        ScriptedModalDriver modal;
        // Every message box is answered Ok so the failure report does not block the test.
        modal.answerAllMessageBoxes(QMessageBox::Ok);
        ShownMainWindow window;
        PrintableDocument *document = window.addPrintable();
        const QString target = failure == QLatin1String("folder")
            ? outputFile(QStringLiteral("missing/out.pdf"))
            : outputFile(QStringLiteral("kept.pdf"));
        const QByteArray old("%PDF-1.4 an older print, to be kept\n");
        // Except for the missing folder, the target already holds old bytes that must survive the
        // failed print unchanged.
        if (failure != QLatin1String("folder")) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        m_printer->setOutputFileName(target);
        if (failure == QLatin1String("throw"))
            document->throwOn = 1;
        modal.answerNextDialog(QDialog::Accepted);
        bool printed = true;
        {
            // Scoped to the print call, so the file is read back only after the limit object is
            // gone.
            std::unique_ptr<FileSizeLimit> limit;
            if (failure == QLatin1String("limit"))
                limit = std::make_unique<FileSizeLimit>(200);
            printed = window.getActionManager()->getHandler(FilePrintHandler::Name())->doAction();
        }
        QVERIFY(!printed);
        // Two interactions: the print dialog, then a critical message box naming the document.
        QCOMPARE(modal.interactions().size(), 2);
        QCOMPARE(modal.interactions().at(1).icon, QMessageBox::Critical);
        QVERIFY2(
            modal.interactions().at(1).text.startsWith(QStringLiteral("Could not print Listing")),
            qPrintable(modal.interactions().at(1).text));
        // With no folder nothing may appear at the target; otherwise the old bytes must still be
        // there.
        if (failure == QLatin1String("folder"))
            QVERIFY(!QFile::exists(target));
        else
            QCOMPARE(contentsOf(target), old);
    }
};

TARN_TEST_MAIN_WITH(TestPrintCommands, Application)

#include "test_print_commands.moc"
