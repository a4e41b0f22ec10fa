/*
 * Exercises the print preview dialog: which pages it asks its client to draw, navigation with its
 * label and buttons, zoom, layouts, the tool bar, and its handling of missing printers, failing
 * clients and exhausted memory. RecordedPreview owns a PDF printer through a private base built
 * before PrintPreviewDialog and connects a RecordingClient to the dialog; CountingPreview and
 * TrimmedPreview override tool-bar hooks to count updates or veto widgets. State is read through
 * object names and dynamic properties such as zoomLevel, imageSize and smoothedCopyReady. Most
 * tests show the dialog, wait until every used slot is drawn, act, settle again and compare the
 * requested page indices.
 */
#include <gui/tarn/ImageManager.h>
#include <gui/tarn/PrintPreviewDialog.h>
#include <gui/tarn/ViewZoomFullAction.h>
#include <gui/tarn/ViewZoomInAction.h>
#include <gui/tarn/ViewZoomOutAction.h>

#include "PrintPreviewTestSupport.h"
#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <sys/resource.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Gui::Tarn;
using namespace Tarn::Test;

namespace {

// A separate base, listed before PrintPreviewDialog, because bases are built in declaration order:
// the printer exists before the dialog gets its pointer and is destroyed after the dialog.
struct OwnedPrinter
{
    std::unique_ptr<QPrinter> printer;
};

/**
 * A preview of @p pages pages on a PDF printer of its own, drawn by a recording
 * client. The printer is made before the dialog and outlives it.
 */
class RecordedPreview : private OwnedPrinter, public PrintPreviewDialog
{
public:
    // In order, the printer is made, the dialog is built on it, and then the client connects to
    // the dialog, so the client records every printPage emitted after construction.
    explicit RecordedPreview(
        int pages, const QPageSize &paper = QPageSize(QPageSize::A4), int dpi = 96)
        : OwnedPrinter { pdfPrinter(paper, dpi) }
        , PrintPreviewDialog(printer.get(), pages)
        , client(this)
    {
    }
    using OwnedPrinter::printer;
    // A member, so it is destroyed before the dialog base.
    RecordingClient client;
};

/** A preview that counts its tool-bar updates, each re-layout ends with one. */
class CountingPreview : public RecordedPreview
{
public:
    using RecordedPreview::RecordedPreview;
    // Counts, then calls the base so the tool bar still updates.
    void updateToolBarWidgets() override
    {
        ++updates;
        PrintPreviewDialog::updateToolBarWidgets();
    }
    int updates = 0;
};

/** A preview whose tool bar leaves out the widgets named in vetoed, and records every question. */
class TrimmedPreview : public RecordedPreview
{
public:
    TrimmedPreview(
        int pages, const QStringList &vetoed, const QPageSize &paper = QPageSize(QPageSize::A4))
        : RecordedPreview(pages, paper)
        , vetoed(vetoed)
    {
    }
    // Every name is logged before deciding, so asked lists vetoed widgets as well as the kept
    // ones.
    bool okToCreateToolBarWidget(const char *name) override
    {
        asked.append(QString::fromLatin1(name));
        return !vetoed.contains(QString::fromLatin1(name));
    }
    const QStringList vetoed;
    QStringList asked;
};

// Zoom level and factor are read from dynamic properties of the page scroll area.
int zoomLevelOf(const QWidget *dialog)
{
    return pageAreaOf(dialog)->property("zoomLevel").toInt();
}

double zoomFactorOf(const QWidget *dialog)
{
    return pageAreaOf(dialog)->property("zoomFactor").toDouble();
}

QList<int> sorted(QList<int> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

QList<int> range(int first, int count)
{
    // Consecutive indices from first, e.g. range(2, 3) is {2, 3, 4}; a count of 0 or less gives an
    // empty list.
    QList<int> list;
    for (int index = first; index < first + count; ++index)
        list.append(index);
    return list;
}

/** The width, as a fraction of the page, of what was drawn in dark ink on @p slot's page. */
double inkWidthFraction(const QWidget *dialog, int slot)
{
    QWidget *page = pageOf(dialog, slot);
    const QImage shot = page->grab().toImage();
    // The page's size in logical pixels: imageSize divided by the device pixel ratio, taken as at
    // least 1.
    const QSize pageSize =
        page->property("imageSize").toSize() / std::max(1.0, page->devicePixelRatioF());
    // left starts past any x and right before any, so if no dark pixel is found right stays below
    // left and the result is 0.
    int left = shot.width();
    int right = -1;
    // Inside the frame only: the frame and its shadow are black as well.
    for (int y = 2; y < pageSize.height() - 2; ++y) {
        for (int x = 2; x < pageSize.width() - 2; ++x) {
            // A pixel counts as ink when its grey value is below 128.
            if (qGray(shot.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // The ink's span over the page width; e.g. ink from x = 20 to x = 79 on a page 400 wide gives
    // 60 / 400 = 0.15.
    return right < left ? 0.0 : double(right - left + 1) / pageSize.width();
}

qint64 pageImageBytes(const PrintPreviewDialog &dialog)
{
    // Sums width × height × 4 bytes of each used slot's imageSize; a slot with an empty image adds
    // nothing.
    qint64 bytes = 0;
    for (int slot = 0; slot < dialog.getPreviewPageCount(); ++slot) {
        const QSize size = pageOf(&dialog, slot)->property("imageSize").toSize();
        bytes += qint64(size.width()) * size.height() * 4;
    }
    return bytes;
}

/** Lowers this process's address-space limit for its lifetime, so that large allocations fail. */
class AddressSpaceLimit
{
public:
    // Only the soft limit changes, to the current address-space size plus extraBytes; the hard
    // limit is copied from the saved values.
    explicit AddressSpaceLimit(rlim_t extraBytes)
    {
        getrlimit(RLIMIT_AS, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = currentAddressSpace() + extraBytes;
        setrlimit(RLIMIT_AS, &limit);
    }
    // Restores the saved limits, so allocations after the scope are not held back.
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_saved); }

private:
    // Reads the VmSize line of /proc/self/status, which Linux gives in kB; e.g. "VmSize:   123456
    // kB" yields 123456 × 1024 bytes. Returns 0 when the file cannot be read or has no such line.
    static rlim_t currentAddressSpace()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmSize:"))
                return rlim_t(line.mid(7).trimmed().split(' ').value(0).toULongLong()) * 1024;
        }
        return 0;
    }
    rlimit m_saved {};
};

} // namespace

/*
 * The print preview: the client draws each page it must show, and only those;
 * navigation, zoom, layouts and the tool bar follow the document and the window.
 */
class TestPrintPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Ten pages in a 2x2 layout: the first show draws 0 to 3. Each next step moves the first
    // visible page by one and only the page newly revealed in the last slot is drawn, 4, 5 and 6;
    // stepping back from 3 draws only page 2.
    void eachNextStepDrawsOnePage()
    {
        RecordedPreview dialog(10);
        dialog.setPreviewLayout(2, 2);
        QVERIFY(showAndSettle(dialog));
        QCOMPARE(sorted(dialog.client.pages), range(0, 4));

        for (int step = 1; step <= 3; ++step) {
            dialog.client.pages.clear();
            dialog.onNextPage();
            QVERIFY(settle(dialog));
            QCOMPARE(dialog.client.pages, QList<int> { 3 + step });
            QCOMPARE(dialog.getFirstVisiblePageIndex(), step);
        }
        dialog.client.pages.clear();
        dialog.onPreviousPage();
        QVERIFY(settle(dialog));
        QCOMPARE(dialog.client.pages, QList<int> { 2 });
        // The images moved along with the steps: each slot shows its own page.
        for (int slot = 0; slot < 4; ++slot)
            QVERIFY2(similar(colourInSlot(&dialog, slot), pageColour(2 + slot)),
                qPrintable(QStringLiteral("slot %1 shows page %2").arg(slot).arg(3 + slot)));
    }

    void twoStepsBeforeAPaintShowTheRightPages()
    {
        RecordedPreview dialog(10);
        dialog.setPreviewLayout(2, 2);
        QVERIFY(showAndSettle(dialog));
        // No paint between the steps: the image still waiting to be drawn moves
        // with its mark.
        dialog.onNextPage();
        dialog.onNextPage();
        for (int slot = 0; slot < 4; ++slot)
            QVERIFY2(similar(colourInSlot(&dialog, slot), pageColour(2 + slot)),
                qPrintable(QStringLiteral("slot %1 shows page %2").arg(slot).arg(3 + slot)));
        // Each page is asked for once: 0 to 3 from the first show, then 4 and 5 revealed by the
        // two steps.
        QCOMPARE(sorted(dialog.client.pages), QList<int>({ 0, 1, 2, 3, 4, 5 }));
    }

    // What each change must redraw: a 1x2 layout shows pages 0 and 1; an orientation flip, even
    // twice or on square paper whose shape stays the same, redraws the four shown pages, and so
    // does a new multiplier. Raising the count from 3 to 5 redraws 0 to 3, page 3 now filling a
    // slot that was blank.
    void changesDrawEveryShownPageAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("squarePaper");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("layout 2x2 to 1x2") << "layout" << false << QList<int> { 0, 1 };
        QTest::newRow("orientation") << "orientation" << false << QList<int> { 0, 1, 2, 3 };
        QTest::newRow("orientation twice")
            << "orientation twice" << false << QList<int> { 0, 1, 2, 3 };
        QTest::newRow("orientation of a square page")
            << "orientation" << true << QList<int> { 0, 1, 2, 3 };
        QTest::newRow("page count 3 to 5") << "count" << false << QList<int> { 0, 1, 2, 3 };
        QTest::newRow("multiplier") << "multiplier" << false << QList<int> { 0, 1, 2, 3 };
    }

    void changesDrawEveryShownPageAgain()
    {
        QFETCH(QString, change);
        QFETCH(bool, squarePaper);
        QFETCH(QList<int>, expected);
        // The count case starts with 3 pages, so the fourth slot is blank before the change.
        RecordedPreview dialog(change == QLatin1String("count") ? 3 : 8,
            squarePaper ? QPageSize(QSizeF(150, 150), QPageSize::Millimeter)
                        : QPageSize(QPageSize::A4));
        dialog.setPreviewLayout(2, 2);
        QVERIFY(showAndSettle(dialog));
        dialog.client.pages.clear();

        if (change == QLatin1String("layout")) {
            dialog.setPreviewLayout(1, 2);
        } else if (change == QLatin1String("orientation")) {
            dialog.onPageOrientation();
            QCOMPARE(dialog.printer->pageLayout().orientation(), QPageLayout::Landscape);
        } else if (change == QLatin1String("orientation twice")) {
            dialog.onPageOrientation();
            // The first flip is settled and checked on its own, so the second is seen to redraw
            // again rather than reuse the first flip's pages.
            QVERIFY(settle(dialog));
            QCOMPARE(sorted(dialog.client.pages), expected);
            dialog.client.pages.clear();
            dialog.onPageOrientation();
            QCOMPARE(dialog.printer->pageLayout().orientation(), QPageLayout::Portrait);
        } else if (change == QLatin1String("count")) {
            dialog.setPrintablePageCount(5);
        } else if (change == QLatin1String("multiplier")) {
            dialog.setPageSizeMultiplier(1.0);
        }
        QVERIFY(settle(dialog));
        QCOMPARE(sorted(dialog.client.pages), expected);
        // With 5 pages the fourth slot now shows page 3, Next leads to page 4 and the label counts
        // five.
        if (change == QLatin1String("count")) {
            QVERIFY(similar(colourInSlot(&dialog, 3), pageColour(3)));
            QVERIFY2(dialog.getNextPageButton()->isEnabled(), "a fifth page follows");
            QCOMPARE(dialog.getPageMofNLabel()->text(), QStringLiteral("Pages 1-4 of 5"));
        }
    }

    // Each row gives the page count, layout, the first page asked for and the one expected, the
    // label, and whether the backward and forward buttons are enabled. A target past the end is
    // pulled back so the last page fills the last slot, e.g. 10 pages in 2x2 from 9 becomes 6; one
    // before the start becomes 0; with no pages the label still reads Page 1 of 1.
    void navigationShowsLabelAndButtons_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("backward"); // first and previous enabled
        QTest::addColumn<bool>("forward"); // next and last enabled

        QTest::newRow("no pages") << 0 << 1 << 1 << 0 << 0 << "Page 1 of 1" << false << false;
        QTest::newRow("3 pages in 2x2")
            << 3 << 2 << 2 << 0 << 0 << "Pages 1-3 of 3" << false << false;
        QTest::newRow("1 page in 2x2") << 1 << 2 << 2 << 0 << 0 << "Page 1 of 1" << false << false;
        QTest::newRow("first of 10") << 10 << 1 << 1 << 0 << 0 << "Page 1 of 10" << false << true;
        QTest::newRow("last of 10") << 10 << 1 << 1 << 9 << 9 << "Page 10 of 10" << true << false;
        QTest::newRow("middle in 2x2")
            << 10 << 2 << 2 << 3 << 3 << "Pages 4-7 of 10" << true << true;
        QTest::newRow("past the end in 2x2")
            << 10 << 2 << 2 << 9 << 6 << "Pages 7-10 of 10" << true << false;
        QTest::newRow("before the start in 1x2")
            << 10 << 1 << 2 << -5 << 0 << "Pages 1-2 of 10" << false << true;
        QTest::newRow("more slots than pages in 3x3")
            << 5 << 3 << 3 << 2 << 0 << "Pages 1-5 of 5" << false << false;
    }

    void navigationShowsLabelAndButtons()
    {
        QFETCH(int, pages);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, target);
        QFETCH(int, first);
        QFETCH(QString, label);
        QFETCH(bool, backward);
        QFETCH(bool, forward);
        RecordedPreview dialog(pages);
        dialog.setPreviewLayout(rows, columns);
        QVERIFY(showAndSettle(dialog));
        dialog.setFirstVisiblePageIndex(target);

        QCOMPARE(dialog.getFirstVisiblePageIndex(), first);
        QCOMPARE(dialog.getPageMofNLabel()->text(), label);
        QCOMPARE(dialog.getFirstPageButton()->isEnabled(), backward);
        QCOMPARE(dialog.getPreviousPageButton()->isEnabled(), backward);
        QCOMPARE(dialog.getNextPageButton()->isEnabled(), forward);
        QCOMPARE(dialog.getLastPageButton()->isEnabled(), forward);
        // No pages is still reported as one printable page.
        QCOMPARE(dialog.getPrintablePageCount(), std::max(1, pages));
    }

    void slotsPastTheLastPageStayWhiteWithTheirFrame()
    {
        RecordedPreview dialog(3);
        dialog.setPreviewLayout(2, 2);
        QVERIFY(showAndSettle(dialog));
        QCOMPARE(sorted(dialog.client.pages), QList<int>({ 0, 1, 2 }));
        // The unused fourth slot is white in its middle, while its left edge at x = 0 is the black
        // frame.
        QCOMPARE(colourInSlot(&dialog, 3), QColor(Qt::white));
        const QImage shot = pageOf(&dialog, 3)->grab().toImage();
        QCOMPARE(shot.pixelColor(0, shot.height() / 2), QColor(Qt::black));
    }

    // Zero, negative and non-finite requests give 2.0; finite positive ones are held to the range
    // 0.1 to 4.0.
    void multiplierIsClamped_data()
    {
        QTest::addColumn<double>("requested");
        QTest::addColumn<double>("expected");
        QTest::newRow("zero") << 0.0 << 2.0;
        QTest::newRow("negative") << -1.0 << 2.0;
        QTest::newRow("below the least") << 0.05 << 0.1;
        QTest::newRow("the least") << 0.1 << 0.1;
        QTest::newRow("within") << 3.0 << 3.0;
        QTest::newRow("the most") << 4.0 << 4.0;
        QTest::newRow("above the most") << 10.0 << 4.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 2.0;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2.0;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << 2.0;
    }

    void multiplierIsClamped()
    {
        QFETCH(double, requested);
        QFETCH(double, expected);
        RecordedPreview dialog(1);
        dialog.setPageSizeMultiplier(requested);
        QCOMPARE(dialog.getPageSizeMultiplier(), expected);
        // A4 is 210 mm wide: at 96 dots per inch of the screen and the multiplier.
        QCOMPARE(dialog.getPageSize().width(), int(210.0 * expected * 96 / 25.4));
    }

    // Levels run from 0 to 3. With one page a zoom in goes from 0 to 2, skipping 1, and a zoom out
    // from 2 returns to 0; four pages go level by level. Zooming in at 3 or out at 0 stays put;
    // detailed goes to 3 and full to 0.
    void zoomSteps_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("steps"); // + zoom in, - zoom out, F full, D detailed
        QTest::addColumn<QList<int>>("levels");
        QTest::newRow("one page skips level 1") << 1 << 1 << "+-" << QList<int> { 2, 0 };
        QTest::newRow("one page to the detail and back")
            << 1 << 1 << "++---" << QList<int> { 2, 3, 2, 0, 0 };
        QTest::newRow("four pages level by level")
            << 2 << 2 << "+++++----" << QList<int> { 1, 2, 3, 3, 3, 2, 1, 0, 0 };
        QTest::newRow("full and detailed") << 2 << 2 << "DF" << QList<int> { 3, 0 };
    }

    void zoomSteps()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QString, steps);
        QFETCH(QList<int>, levels);
        RecordedPreview dialog(8);
        dialog.setPreviewLayout(rows, columns);
        QVERIFY(showAndSettle(dialog));
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const double before = zoomFactorOf(&dialog);
            switch (steps.at(i).toLatin1()) {
            case '+':
                dialog.onZoomIn();
                QVERIFY2(zoomFactorOf(&dialog) >= before, "zooming in never makes pages smaller");
                break;
            case '-':
                dialog.onZoomOut();
                QVERIFY2(zoomFactorOf(&dialog) <= before, "zooming out never makes pages larger");
                break;
            case 'F':
                dialog.onZoomFull();
                break;
            default:
                dialog.onZoomDetailed();
                break;
            }
            QCOMPARE(zoomLevelOf(&dialog), levels.at(i));
        }
        // Zooming reuses the drawn pages.
        QCOMPARE(sorted(dialog.client.pages), range(0, rows * columns));
    }

    // At the first level zoom out is off; after the detailed zoom, at factor 1.0, zoom in is off.
    void zoomButtonsFollowTheLevel()
    {
        RecordedPreview dialog(8);
        dialog.setPreviewLayout(2, 2);
        QVERIFY(showAndSettle(dialog));
        QVERIFY(!dialog.getZoomOutButton()->isEnabled());
        QVERIFY(dialog.getZoomInButton()->isEnabled());
        dialog.onZoomDetailed();
        QVERIFY(dialog.getZoomOutButton()->isEnabled());
        QCOMPARE(zoomFactorOf(&dialog), 1.0);
        QVERIFY(!dialog.getZoomInButton()->isEnabled());
    }

    // With a 4x4 viewport every zoom step must still give a finite positive factor and
    // non-negative scroll positions.
    void tinyViewportKeepsAPositiveFactor()
    {
        RecordedPreview dialog(4);
        dialog.setPreviewLayout(2, 2);
        QVERIFY(showAndSettle(dialog));
        QScrollArea *area = pageAreaOf(&dialog);
        area->setFixedSize(4, 4);
        QTRY_COMPARE(area->size(), QSize(4, 4));
        for (auto step : { &PrintPreviewDialog::onZoomFull, &PrintPreviewDialog::onZoomIn,
                 &PrintPreviewDialog::onZoomOut, &PrintPreviewDialog::onZoomDetailed,
                 &PrintPreviewDialog::onZoomFull }) {
            (dialog.*step)();
            const double factor = zoomFactorOf(&dialog);
            QVERIFY2(std::isfinite(factor) && factor > 0.0,
                qPrintable(QStringLiteral("zoom factor %1").arg(factor)));
            QVERIFY(area->horizontalScrollBar()->value() >= 0);
            QVERIFY(area->verticalScrollBar()->value() >= 0);
        }
    }

    void oneRelayoutPerResizeBurst()
    {
        CountingPreview dialog(4);
        QVERIFY(showAndSettle(dialog));
        // Lets the updates that follow the first show pass before counting starts.
        QTest::qWait(50);
        dialog.updates = 0;
        for (int step = 0; step < 5; ++step)
            dialog.resize(dialog.width() - 20, dialog.height() - 20);
        // Five resizes in a row cause no update at once, then exactly one once events run, and no
        // more after another 50 ms.
        QCOMPARE(dialog.updates, 0);
        QTRY_COMPARE(dialog.updates, 1);
        QTest::qWait(50);
        QCOMPARE(dialog.updates, 1);
    }

    void toolBarAsksForEveryWidgetAndEndLast()
    {
        TrimmedPreview dialog(2,
            { QStringLiteral("printButton"), QStringLiteral("zoomInButton"),
                QStringLiteral("helpButton") });
        // The next button does not exist before ensurePolished. After it, every widget has been
        // asked about in tool-bar order with end last, and vetoed ones were not created.
        QVERIFY(!dialog.getNextPageButton());
        dialog.ensurePolished();
        const QStringList expected { "printButton", "setupButton", "pageOrientationButton", "sep1",
            "previewLayoutCombo", "sep2", "zoomInButton", "zoomOutButton", "zoomFullButton", "sep3",
            "pageMofNLabel", "sep4", "firstButton", "previousButton", "nextButton", "lastButton",
            "sep5", "spacerWidget", "helpButton", "closeButton", "end" };
        QCOMPARE(dialog.asked, expected);
        QVERIFY(!dialog.getPrintButton());
        QVERIFY(!dialog.getZoomInButton());
        QVERIFY(!dialog.getHelpButton());
        QVERIFY(dialog.getSetupButton());
        QVERIFY(dialog.getZoomOutButton());
        QVERIFY(dialog.getCloseButton());
        QVERIFY(dialog.getPreviewLayoutCombo());
        QCOMPARE(dialog.getButtonArea()->objectName(), QStringLiteral("toolbar"));
        QCOMPARE(
            dialog.getPreviewLayoutCombo()->objectName(), QStringLiteral("previewLayoutCombo"));
        QCOMPARE(dialog.getPreviewLayoutCombo()->count(), 4);
    }

    // With the combo vetoed, setPreviewLayout changes the slot count at once and the four shown
    // pages are drawn.
    void withoutTheComboALayoutTakesEffectAtOnce()
    {
        TrimmedPreview dialog(6, { QStringLiteral("previewLayoutCombo") });
        QVERIFY(showAndSettle(dialog));
        QVERIFY(!dialog.getPreviewLayoutCombo());
        dialog.client.pages.clear();
        dialog.setPreviewLayout(2, 2);
        QCOMPARE(dialog.getPreviewPageCount(), 4);
        QVERIFY(settle(dialog));
        QCOMPARE(sorted(dialog.client.pages), range(0, 4));
    }

    void aLayoutSetOnAShownPreviewShowsAtOnce()
    {
        // The combo follows a layout set in code; 2x3, not among its entries, is added as a new
        // entry and selected.
        RecordedPreview dialog(6);
        QVERIFY(showAndSettle(dialog));
        dialog.setPreviewLayout(1, 2);
        QCOMPARE(dialog.getPreviewLayoutCombo()->currentText(), QStringLiteral("Two Pages (1x2)"));
        QCOMPARE(dialog.getPreviewPageCount(), 2);
        int rows = 0;
        int columns = 0;
        dialog.getPreviewLayout(rows, columns);
        QCOMPARE(rows, 1);
        QCOMPARE(columns, 2);
        // A layout the combo did not offer is added to it.
        dialog.setPreviewLayout(2, 3);
        QCOMPARE(dialog.getPreviewLayoutCombo()->currentText(), QStringLiteral("6 Pages (2x3)"));
        QCOMPARE(dialog.getPreviewPageCount(), 6);
    }

    void theComboAppliesTheChosenLayout()
    {
        RecordedPreview dialog(6);
        QVERIFY(showAndSettle(dialog));
        QComboBox *combo = dialog.getPreviewLayoutCombo();
        const int twoByTwo = combo->findText(QStringLiteral("4 Pages (2x2)"));
        QVERIFY(twoByTwo >= 0);
        combo->setCurrentIndex(twoByTwo);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // signal is emitted by hand.
        Q_EMIT combo->activated(twoByTwo);
        QCOMPARE(dialog.getPreviewPageCount(), 4);
    }

    // With a 4x multiplier, A0 layouts of 1, 4 and 16 slots must fit the budget; a layout of
    // INT_MAX each way is cut to MaximumLayoutExtent squared slots, and negative sizes give one
    // slot.
    void hugeLayoutsAreCappedWithinTheBudget_data()
    {
        QTest::addColumn<QPageSize>("paper");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("slotCount");
        QTest::newRow("A0 1x1") << QPageSize(QPageSize::A0) << 1 << 1 << 1;
        QTest::newRow("A0 2x2") << QPageSize(QPageSize::A0) << 2 << 2 << 4;
        QTest::newRow("A0 4x4") << QPageSize(QPageSize::A0) << 4 << 4 << 16;
        QTest::newRow("A4 huge") << QPageSize(QPageSize::A4) << std::numeric_limits<int>::max()
                                 << std::numeric_limits<int>::max()
                                 << PrintPreviewDialog::MaximumLayoutExtent
                * PrintPreviewDialog::MaximumLayoutExtent;
        QTest::newRow("A4 negative")
            << QPageSize(QPageSize::A4) << -3 << std::numeric_limits<int>::min() << 1;
    }

    void hugeLayoutsAreCappedWithinTheBudget()
    {
        QFETCH(QPageSize, paper);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, slotCount);
        // Vetoing the combo lets the layout apply without showing the dialog.
        TrimmedPreview dialog(200, { QStringLiteral("previewLayoutCombo") }, paper);
        dialog.setPageSizeMultiplier(4.0);
        dialog.setPreviewLayout(rows, columns);
        QCOMPARE(dialog.getPreviewPageCount(), slotCount);
        const qint64 bytes = pageImageBytes(dialog);
        QVERIFY2(bytes <= PrintPreviewDialog::PageImageBudget,
            qPrintable(QStringLiteral("%1 MiB of page images").arg(bytes >> 20)));
        // The images may shrink to fit the budget but not vanish.
        QVERIFY(bytes > 0);
    }

    // Without a printer the preview shows a white page, asks the client for nothing and disables
    // print, setup and orientation; calling those slots directly opens no dialog and leaves the
    // preview open. Next stays enabled for the three pages but still draws nothing.
    void aNullPrinterShowsABlankPageAndCannotPrint()
    {
        ScriptedModalDriver modal;
        PrintPreviewDialog dialog(nullptr, 3);
        RecordingClient client(&dialog);
        QVERIFY(showAndSettle(dialog));
        QVERIFY(client.pages.isEmpty());
        QCOMPARE(colourInSlot(&dialog, 0), QColor(Qt::white));
        QVERIFY(!dialog.getPrintButton()->isEnabled());
        QVERIFY(!dialog.getSetupButton()->isEnabled());
        QVERIFY(!dialog.getPageOrientationButton()->isEnabled());
        QVERIFY(dialog.getNextPageButton()->isEnabled());
        dialog.onPrint();
        dialog.onSetup();
        dialog.onPageOrientation();
        QVERIFY(dialog.isVisible());
        QVERIFY(modal.interactions().isEmpty());
        dialog.onNextPage();
        QVERIFY(settle(dialog));
        QVERIFY(client.pages.isEmpty());
    }

    // A 1-point page at a tenth of its size gives an empty page size; zooming must keep a finite
    // factor, and nothing is drawn or reported in a box.
    void aPageOfNoSizeShowsBlankWithoutWarning()
    {
        ScriptedModalDriver modal;
        RecordedPreview dialog(2, QPageSize(QSizeF(1, 1), QPageSize::Point));
        dialog.setPageSizeMultiplier(0.1);
        QVERIFY(dialog.getPageSize().isEmpty());
        QVERIFY(showAndSettle(dialog));
        dialog.onZoomIn();
        dialog.onZoomDetailed();
        QVERIFY(std::isfinite(zoomFactorOf(&dialog)));
        QTest::qWait(50);
        QVERIFY(dialog.client.pages.isEmpty());
        QVERIFY(modal.interactions().isEmpty());
    }

    void altPAndAltSReachPrintAndSetup()
    {
        ScriptedModalDriver modal;
        // Answers are used in order: the page setup dialog opened by Alt+S is rejected and the
        // preview stays; the print dialog opened by Alt+P is accepted, which closes the preview
        // with Accepted.
        modal.answerNextDialog(QDialog::Rejected);
        modal.answerNextDialog(QDialog::Accepted);
        RecordedPreview dialog(2);
        QVERIFY(showAndSettle(dialog));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().at(0).className, QStringLiteral("QPageSetupDialog"));
        QVERIFY(dialog.isVisible());

        QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(modal.interactions().size(), 2);
        QCOMPARE(modal.interactions().at(1).className, QStringLiteral("QPrintDialog"));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The buttons still show their mnemonics.
        QCOMPARE(dialog.getPrintButton()->text(), QStringLiteral("&Print"));
        QCOMPARE(dialog.getSetupButton()->text(), QStringLiteral("&Setup"));
    }

    void printEndsThePreviewWithThePrintDialogsAnswer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("printed") << int(QDialog::Accepted);
        QTest::newRow("cancelled") << int(QDialog::Rejected);
    }

    // Clicking Print ends the preview with the print dialog's answer, emitting finished once for
    // both accepted and rejected.
    void printEndsThePreviewWithThePrintDialogsAnswer()
    {
        QFETCH(int, answer);
        ScriptedModalDriver modal;
        modal.answerNextDialog(answer);
        RecordedPreview dialog(2);
        QVERIFY(showAndSettle(dialog));
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.getPrintButton()->click();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), answer);
    }

    // The Print tooltip names the output file, or says no printer is available when there is none.
    void printButtonNamesThePrinterOrTheFile()
    {
        RecordedPreview dialog(1);
        dialog.printer->setOutputFileName(QStringLiteral("/tmp/report.pdf"));
        dialog.ensurePolished();
        QCOMPARE(dialog.getPrintButton()->toolTip(),
            QStringLiteral("Print the Document to /tmp/report.pdf"));
        PrintPreviewDialog withoutPrinter(nullptr, 1);
        withoutPrinter.ensurePolished();
        QCOMPARE(
            withoutPrinter.getPrintButton()->toolTip(), QStringLiteral("No printer is available"));
    }

    void resourceWarningComesOnceAndNeverInsideAPaint()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("The sanitizers' allocators do not return null when the address space runs out");
#endif
        ScriptedModalDriver modal;
        modal.answerAllMessageBoxes(QMessageBox::Ok);
        TrimmedPreview dialog(
            4, { QStringLiteral("previewLayoutCombo") }, QPageSize(QPageSize::A0));
        {
            // Two A0 pages at twice the screen's resolution take 128 MiB each.
            AddressSpaceLimit limit(64 * 1024 * 1024);
            // Only this layout change runs under the lowered limit, so the two page images cannot
            // be allocated and both stay empty.
            dialog.setPreviewLayout(1, 2);
        }
        QVERIFY(pageOf(&dialog, 0)->property("imageSize").toSize().isEmpty());
        QVERIFY(pageOf(&dialog, 1)->property("imageSize").toSize().isEmpty());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // repaint paints at once, so a message box shown from inside the paint would already be
        // recorded by the check below.
        pageOf(&dialog, 0)->repaint();
        pageOf(&dialog, 1)->repaint();
        QVERIFY2(modal.interactions().isEmpty(), "no box from inside the paint");
        // The warning comes later from the event loop, exactly once.
        QTRY_COMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().at(0).icon, QMessageBox::Warning);
        QVERIFY(modal.interactions().at(0).text.startsWith(
            QStringLiteral("There is not enough system resource")));
        // Another paint and a refresh do not warn again, and the client is never asked for a page.
        pageOf(&dialog, 0)->update();
        dialog.onRefresh();
        QTest::qWait(50);
        QCOMPARE(modal.interactions().size(), 1);
        QVERIFY(dialog.client.pages.isEmpty());
    }

    void textKeepsItsSizeAtEveryPrinterResolution_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("300 dpi") << 300;
        QTest::newRow("600 dpi") << 600;
    }

    // Draws 12 pt text at 96 dpi and at the given printer resolution and compares its width as a
    // fraction of the page at the detailed zoom; the two must agree within 15%, and the 96 dpi ink
    // must cover over 5% so that an empty page cannot pass.
    void textKeepsItsSizeAtEveryPrinterResolution()
    {
        QFETCH(int, dpi);
        auto inkAt = [](int printerDpi) {
            RecordedPreview dialog(1, QPageSize(QPageSize::A4), printerDpi);
            dialog.client.draw = [](int, QPainter *painter, QPrinter *pagePrinter) {
                QFont font = painter->font();
                font.setPointSizeF(12);
                painter->setFont(font);
                painter->setPen(Qt::black);
                painter->drawText(pagePrinter->width() / 10, pagePrinter->height() / 2,
                    QStringLiteral("MMMMMMMMMM"));
            };
            // -1 makes the comparisons below fail when the dialog never settles.
            if (!showAndSettle(dialog))
                return -1.0;
            dialog.onZoomDetailed();
            return inkWidthFraction(&dialog, 0);
        };
        const double screen = inkAt(96);
        const double printer = inkAt(dpi);
        QVERIFY2(screen > 0.05, qPrintable(QStringLiteral("ink %1 at 96 dpi").arg(screen)));
        QVERIFY2(std::abs(printer - screen) < 0.15 * screen,
            qPrintable(QStringLiteral("12 pt text covers %1 of the page at %2 dpi, %3 at 96 dpi")
                           .arg(printer)
                           .arg(dpi)
                           .arg(screen)));
    }

    void aThrowingClientLeavesAWhitePage()
    {
        RecordedPreview dialog(4);
        // Page 1 fills itself with colour and then throws; its slot is still white, so what was
        // drawn before the throw is not shown. The expected warning numbers the page from 1.
        dialog.client.draw = [](int index, QPainter *painter, QPrinter *pagePrinter) {
            painter->fillRect(
                QRect(0, 0, pagePrinter->width(), pagePrinter->height()), pageColour(index));
            if (index == 1)
                throw std::runtime_error("the page cannot be drawn");
        };
        dialog.setPreviewLayout(1, 2);
        QTest::ignoreMessage(
            QtWarningMsg, "Print preview: drawing page 2 failed; the page is left blank");
        QVERIFY(showAndSettle(dialog));
        QVERIFY(similar(colourInSlot(&dialog, 0), pageColour(0)));
        QCOMPARE(colourInSlot(&dialog, 1), QColor(Qt::white));
        // The dialog goes on: the next page is drawn as usual.
        dialog.client.pages.clear();
        dialog.onNextPage();
        QVERIFY(settle(dialog));
        QCOMPARE(dialog.client.pages, QList<int> { 2 });
        QVERIFY(similar(colourInSlot(&dialog, 1), pageColour(2)));
    }

    void mousePressesAndCtrlWheelZoomShiftWheelScrollsSideways()
    {
        RecordedPreview dialog(4);
        dialog.setPreviewLayout(2, 2);
        QVERIFY(showAndSettle(dialog));
        QWidget *viewport = pageAreaOf(&dialog)->viewport();
        // A click at level 0 zooms in one step.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(zoomLevelOf(&dialog), 1);

        auto wheel = [viewport](int delta, Qt::KeyboardModifier modifier = Qt::ControlModifier) {
            QWheelEvent event(QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)), QPoint(),
                QPoint(0, delta), Qt::NoButton, modifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &event);
        };
        // A touchpad sends fractions of a notch: three of 40 make one step.
        wheel(40);
        wheel(40);
        QCOMPARE(zoomLevelOf(&dialog), 1);
        wheel(40);
        QCOMPARE(zoomLevelOf(&dialog), 2);
        // A full notch of -120 zooms out one step.
        wheel(-120);
        QCOMPARE(zoomLevelOf(&dialog), 1);

        // One page fills the area: two columns of pages are wider than it.
        dialog.onZoomIn();
        QScrollBar *bar = pageAreaOf(&dialog)->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        wheel(120, Qt::ShiftModifier);
        // Shift+wheel scrolls sideways by a fifth of the bar's range, e.g. from 500 on a 0 to 500
        // bar to 400, and leaves the zoom level unchanged.
        QCOMPARE(bar->value(), bar->maximum() - (bar->maximum() - bar->minimum()) / 5);
        QCOMPARE(zoomLevelOf(&dialog), 2);
    }

    // At the detailed level the click direction turns to -1, so a click zooms out from 3 to 2.
    void aClickAtTheDeepestLevelZoomsOut()
    {
        RecordedPreview dialog(4);
        QVERIFY(showAndSettle(dialog));
        dialog.onZoomDetailed();
        QCOMPARE(pageAreaOf(&dialog)->property("clickZoomDirection").toInt(), -1);
        QTest::mouseClick(pageAreaOf(&dialog)->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(zoomLevelOf(&dialog), 2);
    }

    // Each slot reports smoothedCopyReady once its smoothed copy exists, and a zoom clears that
    // until new copies are made. A refresh afterwards still leaves each page asked for only once,
    // 0 to 3.
    void smoothingReplacesTheFastDrawing()
    {
        RecordedPreview dialog(4);
        dialog.setPreviewLayout(2, 2);
        QVERIFY(showAndSettle(dialog));
        auto allSmoothed = [&dialog] {
            for (int slot = 0; slot < dialog.getPreviewPageCount(); ++slot) {
                if (!pageOf(&dialog, slot)->property("smoothedCopyReady").toBool())
                    return false;
            }
            return true;
        };
        QTRY_VERIFY(allSmoothed());
        // A new zoom factor needs new copies, made from the same drawn pages.
        dialog.onZoomIn();
        QVERIFY(!allSmoothed());
        QTRY_VERIFY(allSmoothed());
        dialog.onRefresh();
        QTest::qWait(50);
        QCOMPARE(sorted(dialog.client.pages), range(0, 4));
    }

    void updatesOffHoldBackTheLayoutUntilOn()
    {
        CountingPreview dialog(9);
        QVERIFY(showAndSettle(dialog));
        // While updates are off the pages are hidden; once updates are on, the 3x3 layout shows
        // its ninth slot and the label reflects all 12 pages.
        dialog.setUpdatesEnabled(false);
        QVERIFY(!pageOf(&dialog, 0)->isVisible());
        dialog.setPreviewLayout(3, 3);
        dialog.setPrintablePageCount(12);
        dialog.setPageSizeMultiplier(1.0);
        dialog.setUpdatesEnabled(true);
        QVERIFY(pageOf(&dialog, 8)->isVisible());
        QVERIFY(settle(dialog));
        QCOMPARE(dialog.getPageMofNLabel()->text(), QStringLiteral("Pages 1-9 of 12"));
    }

    // Given a parent, the preview takes the parent's geometry and has close and maximise buttons,
    // its title and its help topic.
    void coversTheWindowItBelongsTo()
    {
        QWidget window;
        window.setGeometry(120, 90, 700, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto printer = pdfPrinter();
        PrintPreviewDialog dialog(printer.get(), 1, &window);
        QVERIFY(dialog.coverParentPlacementFlag());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.geometry(), window.geometry());
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Preview"));
        QCOMPARE(dialog.getHelpTopic(), QStringLiteral("print-preview-dialog"));
    }

    void zoomButtonsShowTheCataloguePictures_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("button");
        QTest::newRow("zoom in") << ViewZoomInAction::Name() << "zoomIn";
        QTest::newRow("zoom out") << ViewZoomOutAction::Name() << "zoomOut";
        QTest::newRow("zoom full") << ViewZoomFullAction::Name() << "zoomFull";
    }

    void zoomButtonsShowTheCataloguePictures()
    {
        QFETCH(QString, command);
        QFETCH(QString, button);
        // A red image is registered under gui-tarn- plus the command's name before the dialog is
        // made, and the matching button's icon must show it at its centre.
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        ImageManager::getInstance()->addImage(QStringLiteral("gui-tarn-") + command, red);
        RecordedPreview dialog(1);
        dialog.ensurePolished();
        QToolButton *tool = button == QLatin1String("zoomIn") ? dialog.getZoomInButton()
            : button == QLatin1String("zoomOut")              ? dialog.getZoomOutButton()
                                                              : dialog.getZoomFullButton();
        const QImage icon = tool->icon().pixmap(16, 16).toImage();
        QCOMPARE(icon.pixelColor(8, 8), QColor(Qt::red));
    }
};

TARN_TEST_MAIN(TestPrintPreview)

#include "test_print_preview.moc"
