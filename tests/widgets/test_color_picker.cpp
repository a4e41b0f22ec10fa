/*
 * Tests for ColorPicker and ColorPickerButton. They cover how many entries each standard colour
 * set holds, the invalid-colour "Default" entry, adding a custom colour when it is set, picking
 * from the popup grid, and the colour dialog reached through the popup's "More" button. That
 * dialog is answered by a ScriptedModalDriver, so no test blocks. Buttons in the popup are found
 * by object name.
 */
#include <gui/tarn/ColorPicker.h>

#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QToolButton>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

namespace {

QToolButton *popupButton(const ColorPickerButton &picker, const QString &name)
{
    // Null when no popup is open, so callers can check for a missing button without a separate
    // popup check.
    return picker.popup() ? picker.popup()->findChild<QToolButton *>(name) : nullptr;
}

int invalidEntries(const ColorPickerButton &picker)
{
    // Invalid colours stand for the Default entry; with one Default and a colour set this counts
    // exactly 1.
    int count = 0;
    for (int i = 0; i < picker.colorCount(); ++i)
        count += picker.color(i).isValid() ? 0 : 1;
    return count;
}

} // namespace

class TestColorPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourSetsHoldTheirEntries_data()
    {
        // set is the InitColors value passed to the constructor. A columns value of -1 means no
        // fixed column count. The first and last colours are checked at indexes 0 and count - 1.
        QTest::addColumn<int>("set");
        QTest::addColumn<bool>("withDefault");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("last");
        QTest::newRow("17") << 1 << false << 17 << -1 << QColor(Qt::black) << QColor(Qt::lightGray);
        QTest::newRow("17 + Default") << 1 << true << 18 << -1 << QColor() << QColor(Qt::lightGray);
        QTest::newRow("40") << 2 << false << 40 << 8 << QColor(0, 0, 0) << QColor(255, 255, 255);
        QTest::newRow("40 + Default") << 2 << true << 41 << 8 << QColor() << QColor(255, 255, 255);
        QTest::newRow("70") << 3 << false << 70 << 10 << QColor(255, 255, 255) << QColor(64, 0, 44);
        QTest::newRow("70 + Default") << 3 << true << 71 << 10 << QColor() << QColor(64, 0, 44);
        // Sets 0 and 4 give no entries even when Default is asked for, so colorCount is 0 and
        // color(-1) must come back as an invalid colour.
        QTest::newRow("none") << 0 << true << 0 << -1 << QColor() << QColor();
        QTest::newRow("unknown set") << 4 << true << 0 << -1 << QColor() << QColor();
    }

    void colourSetsHoldTheirEntries()
    {
        QFETCH(int, set);
        QFETCH(bool, withDefault);
        QFETCH(int, count);
        QFETCH(int, columns);
        QFETCH(QColor, first);
        QFETCH(QColor, last);
        ColorPicker picker(ColorPicker::InitColors(set), nullptr, "picker", true, withDefault);
        QCOMPARE(picker.objectName(), QStringLiteral("picker"));
        QCOMPARE(picker.isDefaultColorVisible(), withDefault);
        QCOMPARE(picker.colorCount(), count);
        QCOMPARE(picker.columns(), columns);
        QCOMPARE(picker.color(0), first);
        QCOMPARE(picker.color(count - 1), last);
        // The Default entry sits at index 0, with the text "Default" and an invalid colour.
        if (withDefault && count > 0) {
            QCOMPARE(picker.colorText(0), QStringLiteral("Default"));
            QCOMPARE(invalidEntries(picker), 1);
        }
        QCOMPARE(picker.styleSheet(), QStringLiteral("QPushButton { text-align: left center }"));
    }

    void constructorsChooseTheirSet()
    {
        QWidget parent;
        // This constructor takes no set argument and gets the 40-colour set; entry 9 pins down its
        // order.
        ColorPicker forty(&parent, "forty", true, false);
        QCOMPARE(forty.colorCount(), 40);
        QCOMPARE(forty.parentWidget(), &parent);
        QCOMPARE(forty.color(9), QColor(255, 128, 0));
        // Default adds one entry to the 17 colours (18), and the leading 4 becomes the column
        // count.
        ColorPicker seventeen(4, ColorPicker::StandardColors17, &parent, nullptr, true, true);
        QCOMPARE(seventeen.colorCount(), 18);
        QCOMPARE(seventeen.columns(), 4);
    }

    void setStandardColorsOutsideTheSetsChangesNothing()
    {
        ColorPicker picker(ColorPicker::StandardColors40, nullptr, nullptr, true, true);
        picker.setColumns(5);
        // InitColors values outside the known sets leave both the entries and the column count as
        // they were: 40 colours plus Default.
        for (int set : { 0, 4, -1 }) {
            picker.setStandardColors(ColorPicker::InitColors(set));
            QCOMPARE(picker.colorCount(), 41);
            QCOMPARE(picker.columns(), 5);
        }
    }

    void addedSetKeepsOneDefaultFirst()
    {
        ColorPicker picker(ColorPicker::StandardColors40, nullptr, nullptr, true, true);
        // Adding a set appends its 17 colours after the existing 41 entries without a second
        // Default, so the new set starts at index 41.
        picker.setStandardColors17();
        QCOMPARE(picker.colorCount(), 41 + 17);
        QCOMPARE(invalidEntries(picker), 1);
        QVERIFY(!picker.color(0).isValid());
        QCOMPARE(picker.color(41), QColor(Qt::black));
    }

    void invalidColourMeansDefault()
    {
        ColorPicker withDefault(ColorPicker::StandardColors17, nullptr, nullptr, true, true);
        withDefault.setCurrentColor(Qt::red);
        QSignalSpy changed(&withDefault, &ColorPickerButton::colorChanged);
        // With Default shown, an invalid colour selects index 0 and is emitted once as an invalid
        // colour.
        withDefault.setCurrentColor(QColor());
        QCOMPARE(withDefault.currentIndex(), 0);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!changed.at(0).at(0).value<QColor>().isValid());

        ColorPicker hidden(ColorPicker::StandardColors17);
        hidden.setCurrentColor(Qt::red);
        QSignalSpy unchanged(&hidden, &ColorPickerButton::colorChanged);
        // Without Default, an invalid colour is ignored: the current colour, the entry count and
        // the signal count stay as they were.
        hidden.setCurrentColor(QColor());
        QCOMPARE(hidden.currentColor(), QColor(Qt::red));
        QCOMPARE(hidden.colorCount(), 17);
        QCOMPARE(unchanged.count(), 0);
    }

    void unknownColourIsAddedOnce()
    {
        ColorPicker picker(ColorPicker::StandardColors17);
        QSignalSpy changed(&picker, &ColorPickerButton::colorChanged);
        const QColor custom(1, 2, 3);
        picker.setCurrentColor(custom);
        // Setting the same custom colour twice adds one entry (17 + 1) and emits once, because the
        // second call changes nothing.
        picker.setCurrentColor(custom);
        QCOMPARE(picker.colorCount(), 18);
        QCOMPARE(picker.currentColor(), custom);
        QCOMPARE(changed.count(), 1);
        picker.setCurrentColor(Qt::red);
        // Switching to red and back emits twice more (3 in all) but finds the custom entry already
        // there, so the count stays 18.
        picker.setCurrentColor(custom);
        QCOMPARE(picker.colorCount(), 18);
        QCOMPARE(changed.count(), 3);
    }

    void pickingInTheGridEmits()
    {
        ColorPicker picker(ColorPicker::StandardColors17, nullptr, nullptr, true, true);
        QSignalSpy changed(&picker, &ColorPickerButton::colorChanged);
        // Clicking the button opens the popup; entry 3 of the 17-colour set is red with Default
        // hidden.
        picker.click();
        QVERIFY(picker.popup());
        QToolButton *red = popupButton(picker, QStringLiteral("ColorPickerEntry3"));
        QVERIFY(red);
        red->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(Qt::red));
        QCOMPARE(picker.currentColor(), QColor(Qt::red));
        // QTRY_VERIFY lets the event loop run until the popup has gone away after the pick.
        QTRY_VERIFY(!picker.popup());
    }

    void gridColumns_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("shown");
        QTest::newRow("automatic, -1") << -1 << 5; // 17 colours: 5 x 4
        QTest::newRow("automatic, 0") << 0 << 5;
        QTest::newRow("three") << 3 << 3;
    }

    void gridColumns()
    {
        QFETCH(int, columns);
        QFETCH(int, shown);
        ColorPicker picker(ColorPicker::StandardColors17);
        picker.setColumns(columns);
        picker.showPopup();
        QVERIFY(picker.popup());
        // The popup lays its entries out in a grid, whose column count shows the effective number
        // of columns.
        auto *grid = picker.popup()->findChild<QGridLayout *>();
        QVERIFY(grid);
        QCOMPARE(grid->columnCount(), shown);
        picker.popup()->close();
    }

    void colourDialogAnswers()
    {
        // The window is shown and made active first, because the picker parents its colour dialog
        // on the active window, and that parent is checked below.
        QWidget window;
        window.show();
        QApplication::setActiveWindow(&window);
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        ColorPicker picker(ColorPicker::StandardColors17, &window);
        picker.setCurrentColor(Qt::blue);
        QSignalSpy changed(&picker, &ColorPickerButton::colorChanged);
        ScriptedModalDriver modal;

        // An invalid colour answers as a cancelled dialog: no signal and no new entry.
        modal.answerNextColorDialog(QColor()); // cancelled
        picker.showPopup();
        popupButton(picker, QStringLiteral("ColorPickerMore"))->click();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(picker.colorCount(), 17);
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().at(0).kind, ScriptedModalDriver::Kind::ColorDialog);
        QCOMPARE(modal.interactions().at(0).initialColor, QColor(Qt::blue));
        // Parented on the active window, or X11 may stack the dialog behind it.
        QCOMPARE(modal.interactions().at(0).parent.data(), &window);

        // A colour outside the set is selected, emitted once, and added as an 18th entry.
        modal.answerNextColorDialog(QColor(10, 20, 30));
        picker.showPopup();
        popupButton(picker, QStringLiteral("ColorPickerMore"))->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(picker.currentColor(), QColor(10, 20, 30));
        QCOMPARE(picker.colorCount(), 18);
    }

    void withoutDialogThereIsNoMore()
    {
        // With the fourth argument false, the popup has no "More" button, yet all 17 entries, up
        // to ColorPickerEntry16, are still there.
        ColorPicker picker(ColorPicker::StandardColors17, nullptr, nullptr, false);
        picker.showPopup();
        QVERIFY(picker.popup());
        QVERIFY(!popupButton(picker, QStringLiteral("ColorPickerMore")));
        QVERIFY(popupButton(picker, QStringLiteral("ColorPickerEntry16")));
        picker.popup()->close();
    }

    void insertColorPlacesEntries()
    {
        // A picker with no set starts empty, so the inserts below decide every index.
        ColorPickerButton picker;
        picker.insertColor(Qt::red, QStringLiteral("Red"));
        picker.insertColor(Qt::blue, 0);
        // Index 99 is past the end, so green is appended and lands at index 2.
        picker.insertColor(Qt::green, QStringLiteral("Green"), 99);
        QCOMPARE(picker.colorCount(), 3);
        QCOMPARE(picker.color(0), QColor(Qt::blue));
        QCOMPARE(picker.colorText(0), QString());
        QCOMPARE(picker.color(1), QColor(Qt::red));
        QCOMPARE(picker.colorText(2), QStringLiteral("Green"));
        // An index past the end gives an invalid colour.
        QVERIFY(!picker.color(3).isValid());
        picker.setCurrentColor(Qt::red);
        // The button shows the text of the selected entry.
        QCOMPARE(picker.text(), QStringLiteral("Red"));
        // Inserting before the selected entry shifts its index but keeps the same colour current.
        picker.insertColor(Qt::black, 0);
        QCOMPARE(picker.currentColor(), QColor(Qt::red));
    }
};

// Runs under a QApplication, since the pickers are widgets.
TARN_TEST_MAIN(TestColorPicker)

#include "test_color_picker.moc"
