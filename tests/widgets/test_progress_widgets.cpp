/*
 * Tests for ProgressWidget and ChaseWidget. ProgressWidget's label shows the text set earlier
 * followed by the percentage of the range. Its cursor is a wait cursor until the value reaches the
 * maximum, and an optional dial is turned by a timer named "DialTimer" that stops at completion.
 * ChaseWidget's output is checked by rendering it onto a transparent image and counting the pixels
 * that are no longer transparent.
 */
#include <gui/tarn/ChaseWidget.h>
#include <gui/tarn/ProgressWidget.h>

#include "TestMain.h"

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QDial>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

#include <climits>

using namespace Gui::Tarn;

namespace {

QTimer *dialTimer(const ProgressWidget &widget)
{
    // Null when the widget was built without a dial.
    return widget.findChild<QTimer *>(QStringLiteral("DialTimer"));
}

/** What the widget draws by itself, on a transparent image. */
QImage drawing(ChaseWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Empty render flags draw neither background nor children, so only the widget's own painting
    // reaches the image.
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

int paintedPixels(const QImage &image)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The image starts fully transparent, so any alpha above 0 was painted by the widget.
            if (qAlpha(image.pixel(x, y)) != 0)
                ++painted;
        }
    }
    return painted;
}

} // namespace

class TestProgressWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setValueShowsPercentageAndCompletion_data()
    {
        QTest::addColumn<bool>("withDial");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("complete");
        // Every row runs twice, with and without the dial, so the percentage and cursor rules
        // cannot depend on the dial.
        for (bool withDial : { true, false }) {
            const char *dial = withDial ? "dial" : "no dial";
            auto row = [dial](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", dial, name);
            };
            // The label is the text, a space, then the percentage: 42 of 0..100 gives "Reading
            // 42%".
            row("under way") << withDial << 0 << 100 << 42 << "Reading 42%" << false;
            row("at maximum") << withDial << 0 << 100 << 100 << "Reading 100%" << true;
            // Complete at the maximum of the range, not at a value of 100.
            row("100 of 1000") << withDial << 0 << 1000 << 100 << "Reading 10%" << false;
            row("1000 of 1000") << withDial << 0 << 1000 << 1000 << "Reading 100%" << true;
            row("50 of 50") << withDial << 0 << 50 << 50 << "Reading 100%" << true;
            // 150 past a maximum of 100 shows 100% and counts as complete.
            row("past maximum") << withDial << 0 << 100 << 150 << "Reading 100%" << true;
            // An empty range (5..5) counts as done, so it shows 100%.
            row("minimum is maximum") << withDial << 5 << 5 << 5 << "Reading 100%" << true;
            // Offset range: (-150 - -200) / (-100 - -200) = 50 / 100 gives 50%.
            row("offset range") << withDial << -200 << -100 << -150 << "Reading 50%" << false;
            // (value - minimum) * 100 overflows int here.
            row("wide range") << withDial << 0 << INT_MAX << INT_MAX / 2 << "Reading 49%" << false;
            // Widest range: (0 - INT_MIN) / (INT_MAX - INT_MIN) = 2147483648 / 4294967295 gives
            // 50%. In the row above, 1073741823 / 2147483647 is just under a half and is truncated
            // to 49, not rounded up to 50.
            row("widest range") << withDial << INT_MIN << INT_MAX << 0 << "Reading 50%" << false;
        }
    }

    void setValueShowsPercentageAndCompletion()
    {
        QFETCH(bool, withDial);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(QString, label);
        QFETCH(bool, complete);
        ProgressWidget widget(nullptr, nullptr, withDial);
        // The dial and its timer exist exactly when the widget is built with a dial.
        QCOMPARE(widget.getDial() != nullptr, withDial);
        QCOMPARE(dialTimer(widget) != nullptr, withDial);
        QCOMPARE(widget.cursor().shape(), Qt::WaitCursor);
        widget.setRange(minimum, maximum);
        widget.setText(QStringLiteral("Reading"));
        widget.setValue(value);
        QCOMPARE(widget.getLabel()->text(), label);
        QCOMPARE(widget.cursor().shape(), complete ? Qt::ArrowCursor : Qt::WaitCursor);
        // The dial timer runs while work is under way and stops once the value is complete.
        if (withDial)
            QCOMPARE(dialTimer(widget)->isActive(), !complete);
    }

    void valueBelowRangeLeavesTheBar()
    {
        ProgressWidget widget;
        widget.setRange(10, 20);
        widget.setValue(15);
        // 3 is below the minimum of 10, so it is ignored: the value stays 15 and the label stays
        // at (15 - 10) / (20 - 10) = 50%.
        widget.setValue(3);
        QCOMPARE(widget.getValue(), 15);
        QCOMPARE(widget.getLabel()->text(), QStringLiteral(" 50%"));
    }

    void textShowsFromTheNextValue()
    {
        ProgressWidget widget;
        widget.setValue(10);
        widget.setText(QStringLiteral("<b>%1 Copying</b>"));
        // setText changes nothing yet; the label still shows the empty earlier text, a space, then
        // 10%.
        QCOMPARE(widget.getLabel()->text(), QStringLiteral(" 10%"));
        widget.setValue(20);
        // The label is plain text, so the markup shows as typed and "%1" is not replaced.
        QCOMPARE(widget.getLabel()->text(), QStringLiteral("<b>%1 Copying</b> 20%"));
        QCOMPARE(widget.getLabel()->textFormat(), Qt::PlainText);
    }

    void resetStartsOver_data()
    {
        QTest::addColumn<bool>("withDial");
        QTest::newRow("dial") << true;
        QTest::newRow("no dial") << false;
    }

    void resetStartsOver()
    {
        QFETCH(bool, withDial);
        ProgressWidget widget(nullptr, "Copy", withDial);
        QCOMPARE(widget.objectName(), QStringLiteral("Copy"));
        widget.setText(QStringLiteral("Copying"));
        widget.setValue(100);
        QCOMPARE(widget.cursor().shape(), Qt::ArrowCursor);
        // reset() returns to 0% under the same text, brings back the wait cursor and restarts the
        // dial timer.
        widget.reset();
        QCOMPARE(widget.cursor().shape(), Qt::WaitCursor);
        QCOMPARE(widget.getLabel()->text(), QStringLiteral("Copying 0%"));
        if (withDial)
            QVERIFY(dialTimer(widget)->isActive());
        // Without a dial, updateDial() is called only to show that it does nothing and does not
        // fail.
        widget.updateDial(); // no dial: nothing to turn
    }

    void dialSweepsRound()
    {
        ProgressWidget widget;
        QCOMPARE(widget.objectName(), QStringLiteral("ProgressWidget"));
        // The timer is stopped so that only the explicit updateDial() calls below turn the dial.
        dialTimer(widget)->stop();
        QDial *dial = widget.getDial();
        dial->setRange(0, 3);
        dial->setValue(0);
        QList<int> values;
        for (int tick = 0; tick < 6; ++tick) {
            widget.updateDial();
            values.append(dial->value());
        }
        // Each call moves the dial one step, and past the maximum of 3 it goes back to the minimum
        // of 0.
        QCOMPARE(values, QList<int>({ 1, 2, 3, 0, 1, 2 }));
    }

    void chaseDrawsDotsOnlyWhenLargeEnough_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dots");
        QTest::newRow("hint") << QSize(32, 32) << true;
        // 16 x 16 still draws dots; 11 pixels in either direction draws nothing.
        QTest::newRow("smallest with dots") << QSize(16, 16) << true;
        QTest::newRow("too narrow") << QSize(11, 40) << false;
        QTest::newRow("too low") << QSize(40, 11) << false;
        QTest::newRow("tiny") << QSize(1, 1) << false;
    }

    void chaseDrawsDotsOnlyWhenLargeEnough()
    {
        QFETCH(QSize, size);
        QFETCH(bool, dots);
        // The size rule holds whether or not the widget is animated.
        for (bool animated : { false, true }) {
            ChaseWidget chase;
            chase.resize(size);
            chase.setAnimated(animated);
            QCOMPARE(paintedPixels(drawing(chase)) > 0, dots);
        }
    }

    void chaseRunsRoundWhileAnimated()
    {
        ChaseWidget chase;
        QCOMPARE(chase.sizeHint(), QSize(32, 32));
        chase.resize(chase.sizeHint());
        const QImage still = drawing(chase);
        chase.setAnimated(true);
        const QImage first = drawing(chase);
        // Turning on animation changes the drawing at once, before any timer tick.
        QVERIFY(first != still);
        // QTRY_VERIFY lets the animation timer run until the drawing changes again.
        QTRY_VERIFY(drawing(chase) != first);
        // Asking again keeps the running timer and where the dots are.
        const QImage running = drawing(chase);
        chase.setAnimated(true);
        QCOMPARE(drawing(chase), running);
        chase.setAnimated(false);
        // Turning animation off brings back exactly the still drawing.
        QCOMPARE(drawing(chase), still);
    }

    void chaseShowsItsPictureWhenEnabled()
    {
        QPixmap picture(32, 32);
        picture.fill(Qt::blue);
        ChaseWidget chase(nullptr, picture, true);
        chase.resize(32, 32);
        // With its picture enabled, the widget draws the picture, whose centre is blue.
        QCOMPARE(drawing(chase).pixelColor(16, 16), QColor(Qt::blue));
        chase.setPixmapEnabled(false);
        QVERIFY(drawing(chase).pixelColor(16, 16) != QColor(Qt::blue));
        // Without a picture the dots show, enabled or not.
        ChaseWidget empty(nullptr, QPixmap(), true);
        empty.resize(32, 32);
        QVERIFY(paintedPixels(drawing(empty)) > 0);
    }
};

// Runs under a QApplication, since both classes are widgets.
TARN_TEST_MAIN(TestProgressWidgets)

#include "test_progress_widgets.moc"
