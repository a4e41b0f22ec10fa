/*
 * Exercises the window picker, the about dialog and the save prompt that refuses spaces, with one
 * Qt Test slot per behaviour. The window tests build a QMdiArea with titled sub-windows and fill a
 * SelectWindowDialog from it with initializeContents. They then pick rows and accept the dialog in
 * one of three ways: directly, by mouse, or through ModalDriver::exec with a ScriptedModalDriver
 * callback acting as the user. The about tests check the form's widgets and compare the HTML that
 * buildText assembles from a data table. The save-prompt tests queue file-dialog and message-box
 * answers on ScriptedModalDriver and then inspect the interactions it recorded.
 */
#include <gui/tarn/AboutDialog.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/SaveFileNameWithoutSpace.h>
#include <gui/tarn/SelectWindowDialog.h>
#include <gui/tarn/port/Port_Env.h>
#include <gui/tarn/port/Version.h>

#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

namespace {

// Wraps a fresh empty QWidget in a sub-window of the area, titles it and shows it; addSubWindow
// makes the area the window's parent, so the window is destroyed with the area and tests never
// delete the widget themselves.
QMdiSubWindow *addWindow(QMdiArea &area, const QString &title)
{
    QMdiSubWindow *window = area.addSubWindow(new QWidget);
    window->setWindowTitle(title);
    window->show();
    return window;
}

// Collects the dialog's row texts in display order, so a whole ordering can be checked with one
// QCOMPARE.
QStringList entryTexts(const QueryListDialog &dialog)
{
    QStringList texts;
    for (int i = 0; i < dialog.getItemCount(); ++i)
        texts.append(dialog.getItemText(i));
    return texts;
}

// Solid red 64x64 icon: bigger than the about dialog's 48x48 icon label, so the tests can check
// the shown pixmap is scaled down, and non-null so its cacheKey identifies it.
QIcon makeIcon()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

} // namespace

class TestStandardDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test slot; removes the platform override that aboutText installs, so later
    // slots see the real platform again.
    void cleanup() { Port_Env::setPlatformPathOverride(QString()); }

    // Select window

    void selectWindowDialogLooksAsItShould()
    {
        SelectWindowDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("SelectWindowDialog"));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Window"));
        QCOMPARE(dialog.getHelpTopic(), QStringLiteral("select-window-dialog"));
        QVERIFY(!dialog.isTopLabelVisible());
        // With no area there is nothing to list, and the returned row count is 0.
        QCOMPARE(dialog.initializeContents(nullptr), 0);
        QCOMPARE(dialog.getItemCount(), 0);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void windowsAreListedByTitle()
    {
        QMdiArea area;
        area.show();
        addWindow(area, QStringLiteral("Gamma"));
        // The [*] is Qt's placeholder for the modified marker; the expected list shows this window
        // as plain alpha.
        addWindow(area, QStringLiteral("alpha[*]"));
        addWindow(area, QStringLiteral("Doc 10"));
        addWindow(area, QStringLiteral("Beta"));
        addWindow(area, QStringLiteral("Doc 9"));
        SelectWindowDialog dialog;
        QCOMPARE(dialog.initializeContents(&area), 5);
        // Expected order ignores case (alpha before Beta), compares digits by value (Doc 9 before
        // Doc 10) and is independent of the order of creation.
        QCOMPARE(entryTexts(dialog),
            QStringList({ QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("Doc 9"),
                QStringLiteral("Doc 10"), QStringLiteral("Gamma") }));

        // Asked again, the list is rebuilt rather than doubled.
        QCOMPARE(dialog.initializeContents(&area), 5);
        QCOMPARE(dialog.getItemCount(), 5);
    }

    void windowsTitledAlikeKeepTheirCreationOrder()
    {
        QMdiArea area;
        area.show();
        addWindow(area, QStringLiteral("Same"));
        addWindow(area, QStringLiteral("Other"));
        addWindow(area, QStringLiteral("Same"));
        addWindow(area, QStringLiteral("Same"));
        SelectWindowDialog dialog;
        dialog.initializeContents(&area);
        // Other sorts before the three Same windows, so the Same rows are 1 to 3.
        QCOMPARE(entryTexts(dialog).first(), QStringLiteral("Other"));
        // The data of each entry is its window's creation position.
        QCOMPARE(quintptr(dialog.getItemData(1)), quintptr(0));
        // Creation order is Same(0), Other(1), Same(2), Same(3); rows 1 to 3 carry 0, 2 and 3 in
        // that order, so windows with equal titles keep their creation order.
        QCOMPARE(quintptr(dialog.getItemData(2)), quintptr(2));
        QCOMPARE(quintptr(dialog.getItemData(3)), quintptr(3));
        // Row 0 is Other, created second, hence position 1.
        QCOMPARE(quintptr(dialog.getItemData(0)), quintptr(1));
    }

    void theActiveWindowIsPreselected()
    {
        QMdiArea area;
        area.show();
        addWindow(area, QStringLiteral("A"));
        QMdiSubWindow *b = addWindow(area, QStringLiteral("B"));
        addWindow(area, QStringLiteral("C"));
        // B is made active after all three exist, so the preselection must follow the active
        // window rather than the last one added.
        area.setActiveSubWindow(b);
        SelectWindowDialog dialog;
        dialog.initializeContents(&area);
        // B sorts into row 1 between A and C, and it is the only selected row.
        QCOMPARE(dialog.getSelectedIndices(), QList<int>({ 1 }));
        QCOMPARE(dialog.getSelectedText(), QStringLiteral("B"));
    }

    void acceptingActivatesTheChosenWindow()
    {
        QMdiArea area;
        area.show();
        QMdiSubWindow *a = addWindow(area, QStringLiteral("A"));
        QMdiSubWindow *b = addWindow(area, QStringLiteral("B"));
        // Minimizing B lets the test check that choosing a window also restores it.
        b->showMinimized();
        area.setActiveSubWindow(a);
        ScriptedModalDriver modal;
        // The callback receives the dialog that ModalDriver::exec shows; it selects only row 1
        // (B), clicks OK and returns the dialog's result, which the test expects exec to pass
        // back.
        modal.answerNextDialog([](QDialog *shown) {
            auto *dialog = static_cast<SelectWindowDialog *>(shown);
            dialog->clearSelection();
            dialog->setSelected(1, true);
            dialog->getOkButton()->click();
            return dialog->result();
        });
        SelectWindowDialog dialog;
        dialog.initializeContents(&area);
        QCOMPARE(ModalDriver::exec(&dialog), int(QDialog::Accepted));
        QCOMPARE(area.activeSubWindow(), b);
        QVERIFY(!b->isMinimized());
    }

    void aWindowClosedMeanwhileIsNotActivated()
    {
        QMdiArea area;
        area.show();
        QMdiSubWindow *a = addWindow(area, QStringLiteral("A"));
        QMdiSubWindow *b = addWindow(area, QStringLiteral("B"));
        QMdiSubWindow *c = addWindow(area, QStringLiteral("C"));
        area.setActiveSubWindow(a);
        SelectWindowDialog dialog;
        dialog.initializeContents(&area);
        dialog.clearSelection();
        dialog.setSelected(1, true);
        QCOMPARE(dialog.getSelectedText(), QStringLiteral("B"));
        // B is deleted after it was chosen but before accept, so the dialog must cope with a
        // chosen window that no longer exists.
        delete b;
        // The spy is created after the deletion, so only activations caused by accept are counted,
        // not any caused by closing B.
        QSignalSpy activated(&area, &QMdiArea::subWindowActivated);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY2(activated.isEmpty(), "no other window may take the closed one's place");
        QCOMPARE(area.activeSubWindow(), a);
        // C keeps a third window in the area, so there is another candidate that could wrongly
        // take B's place.
        Q_UNUSED(c)
    }

    void anAreaGoneMeanwhileActivatesNothing()
    {
        // Heap-allocated so the area can be deleted while the dialog still holds the entries it
        // built from it.
        auto *area = new QMdiArea;
        area->show();
        addWindow(*area, QStringLiteral("A"));
        QMdiSubWindow *chosen = addWindow(*area, QStringLiteral("B"));
        SelectWindowDialog dialog;
        dialog.initializeContents(area);
        dialog.clearSelection();
        dialog.setSelected(1, true);
        QCOMPARE(dialog.getSelectedText(), QStringLiteral("B"));
        // The chosen window lives on in another area (floated into another main
        // window, say); the area the dialog was filled from is gone.
        QMdiArea elsewhere;
        elsewhere.show();
        QMdiSubWindow *resident = addWindow(elsewhere, QStringLiteral("C"));
        // Moving the chosen sub-window into the second area before the first is deleted keeps the
        // window itself alive.
        elsewhere.addSubWindow(chosen);
        delete area;
        elsewhere.setActiveSubWindow(resident);
        // Lets pending activation events settle before the spy starts listening.
        QCoreApplication::processEvents();
        QSignalSpy activated(&elsewhere, &QMdiArea::subWindowActivated);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY2(activated.isEmpty(), "only a window of the dialog's own area is activated");
        QCOMPARE(elsewhere.activeSubWindow(), resident);
    }

    void aDoubleClickActivatesTheWindow()
    {
        QMdiArea area;
        area.show();
        QMdiSubWindow *a = addWindow(area, QStringLiteral("A"));
        QMdiSubWindow *b = addWindow(area, QStringLiteral("B"));
        area.setActiveSubWindow(a);
        SelectWindowDialog dialog;
        dialog.initializeContents(&area);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QListWidget *list = dialog.getListWidget();
        // Centre of row 1 (B) in viewport coordinates; both clicks target it.
        const QPoint where = list->visualItemRect(list->item(1)).center();
        // The double click that follows must accept the dialog and activate B without OK being
        // pressed.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(area.activeSubWindow(), b);
    }

    // About

    void aboutDialogFormHasItsNamesAndSizes()
    {
        const QIcon icon = makeIcon();
        AboutDialog dialog(QStringLiteral("About Tool"), QStringLiteral("<b>Tool</b>"), icon);
        QCOMPARE(dialog.objectName(), QStringLiteral("AboutDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About Tool"));
        QCOMPARE(dialog.getText(), QStringLiteral("<b>Tool</b>"));
        // The about dialog does not save or restore its geometry.
        QVERIFY(!dialog.saveAndRestoreGeometry());
        // The form is found by object name; its size and child names are checked against the
        // accessors so the form and the dialog stay in step.
        QWidget *form = dialog.findChild<QWidget *>(QStringLiteral("AboutDialogUi"));
        QVERIFY(form);
        QCOMPARE(form->size(), QSize(326, 249));
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("pixmapLabel")), dialog.getIconLabel());
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("textLabel")), dialog.getTextLabel());
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("extendedTextLabel")),
            dialog.getExtendedTextLabel());
        QCOMPARE(form->findChild<QPushButton *>(QStringLiteral("middleButton")),
            dialog.getMiddleButton());
        QCOMPARE(form->findChild<QPushButton *>(QStringLiteral("okButton")), dialog.getOkButton());
        QCOMPARE(
            form->findChild<QPushButton *>(QStringLiteral("helpButton")), dialog.getHelpButton());
        // The icon label is capped at 48x48, smaller than the 64x64 source icon.
        QCOMPARE(dialog.getIconLabel()->maximumSize(), QSize(48, 48));
        QVERIFY(!dialog.getMiddleButton()->isVisibleTo(&dialog));
        QVERIFY(!dialog.isHelpButtonVisible());
        QVERIFY(!dialog.getExtendedTextLabel()->isVisibleTo(&dialog));
        QCOMPARE(dialog.getExtendedText(), QString());
        QCOMPARE(dialog.getOkButton()->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.getMiddleButton()->text(), QStringLiteral("Middle"));

        // The getter keeps the very icon passed in, while the label shows a pixmap no wider than
        // 48 device-independent pixels.
        QCOMPARE(dialog.getIcon().cacheKey(), icon.cacheKey());
        const QPixmap shown = dialog.getIconLabel()->pixmap();
        QVERIFY(!shown.isNull());
        QVERIFY(shown.deviceIndependentSize().width() <= 48);

        // The dialog is shown before OK is clicked; the click must emit accepted exactly once.
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.show();
        dialog.getOkButton()->click();
        QCOMPARE(accepted.count(), 1);
    }

    void aboutDialogTextsCanChange()
    {
        // Passes nullptr for the next two parameters and an object name, which replaces the
        // default AboutDialog.
        AboutDialog dialog(QString(), QString(), QIcon(), nullptr, nullptr, "OwnAbout");
        QCOMPARE(dialog.objectName(), QStringLiteral("OwnAbout"));
        dialog.setText(QStringLiteral("text"));
        QCOMPARE(dialog.getText(), QStringLiteral("text"));
        // The second argument decides whether the extended-text label is visible.
        dialog.setExtendedText(QStringLiteral("more"), true);
        QCOMPARE(dialog.getExtendedText(), QStringLiteral("more"));
        QVERIFY(dialog.getExtendedTextLabel()->isVisibleTo(&dialog));
        dialog.setExtendedText(QStringLiteral("hidden"), false);
        QVERIFY(!dialog.getExtendedTextLabel()->isVisibleTo(&dialog));
        const QIcon icon = makeIcon();
        dialog.setIcon(icon);
        QCOMPARE(dialog.getIcon().cacheKey(), icon.cacheKey());
    }

    void aboutCaption()
    {
        QCOMPARE(AboutDialog::buildCaption(QStringLiteral("Tool")), QStringLiteral("About Tool"));
    }

    void aboutText_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("showTitle");
        QTest::addColumn<bool>("showVersions");
        QTest::addColumn<bool>("centerTitle");
        QTest::addColumn<bool>("centerVersions");
        QTest::addColumn<QString>("expected"); // %R release version, %P platform
        const QString versions =
            QStringLiteral("Release Version: %R (%P)<br>Application Version: "
                           "2.1<br>Copyright (c) Quarva.<br>All rights reserved.");
        // In these rows, centerTitle puts <center> inside the h1 before the title, and
        // centerVersions puts <center> before the versions block; a part that is not shown adds
        // nothing even when its centre flag is set, as the title only and neither rows show.
        QTest::newRow("everything centred")
            << "Tool"
            << "2.1" << true << true << true << true
            << QStringLiteral("<qt><h1><center>Tool</h1><center>") + versions;
        QTest::newRow("nothing centred") << "Tool"
                                         << "2.1" << true << true << false << false
                                         << QStringLiteral("<qt><h1>Tool</h1>") + versions;
        QTest::newRow("title only")
            << "Tool"
            << "2.1" << true << false << true << true << "<qt><h1><center>Tool</h1>";
        QTest::newRow("versions only")
            << "Tool"
            << "2.1" << false << true << false << true << QStringLiteral("<qt><center>") + versions;
        QTest::newRow("neither") << "Tool"
                                 << "2.1" << false << false << true << true << "<qt>";
        // An empty title or an empty version is shown as UNKNOWN.
        QTest::newRow("empty title")
            << ""
            << "2.1" << true << false << false << false << "<qt><h1>UNKNOWN</h1>";
        QTest::newRow("empty version")
            << "Tool"
            << "" << false << true << false << false
            << "<qt>Release Version: %R (%P)<br>Application Version: "
               "UNKNOWN<br>Copyright (c) Quarva.<br>All rights reserved.";
        // Title and version are HTML-escaped (& < > become entities), so markup in them is
        // displayed literally instead of being rendered.
        QTest::newRow("markup in the title is shown, not obeyed")
            << "A & B <i>x</i>"
            << "1<2" << true << true << false << false
            << "<qt><h1>A &amp; B &lt;i&gt;x&lt;/i&gt;</h1>Release Version: %R "
               "(%P)<br>Application Version: 1&lt;2<br>Copyright (c) "
               "Quarva.<br>All rights reserved.";
    }

    void aboutText()
    {
        QFETCH(QString, title);
        QFETCH(QString, version);
        QFETCH(bool, showTitle);
        QFETCH(bool, showVersions);
        QFETCH(bool, centerTitle);
        QFETCH(bool, centerVersions);
        QFETCH(QString, expected);
        // The override contains < and >, which proves the platform name is escaped as well;
        // cleanup removes it afterwards.
        Port_Env::setPlatformPathOverride(QStringLiteral("linux<x>"));
        // The release version is read from Port::Version at run time, becomes UNKNOWN when empty,
        // and is escaped before it replaces %R in the expected text.
        QString release = Port::Version::getValue("version");
        if (release.isEmpty())
            release = QStringLiteral("UNKNOWN");
        expected.replace(QLatin1String("%R"), release.toHtmlEscaped());
        expected.replace(QLatin1String("%P"), QStringLiteral("linux&lt;x&gt;"));
        QCOMPARE(AboutDialog::buildText(
                     title, version, showTitle, showVersions, centerTitle, centerVersions),
            expected);
    }

    // Save-file prompt without spaces

    void aNameWithoutSpacesIsTakenAtOnce()
    {
        ScriptedModalDriver modal;
        // One scripted answer: a path whose directory contains a space but whose file name does
        // not, together with the selected filter.
        modal.answerNextFileDialog(
            { QStringLiteral("/data/my projects/plan.txt") }, QStringLiteral("Text (*.txt)"));
        QString filter;
        const QString answer = getSaveFileNameWithoutSpace(nullptr, QStringLiteral("Save Plan"),
            QStringLiteral("/data"), QStringLiteral("Text (*.txt);;All (*)"), &filter);
        // Only the file name is checked for spaces, so the directory's space passes and the dialog
        // opens just once.
        QCOMPARE(answer, QStringLiteral("/data/my projects/plan.txt"));
        // The chosen filter comes back through the out-parameter.
        QCOMPARE(filter, QStringLiteral("Text (*.txt)"));
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().first().title, QStringLiteral("Save Plan"));
        QCOMPARE(modal.interactions().first().directory, QStringLiteral("/data"));
        QCOMPARE(modal.interactions().first().filter, QStringLiteral("Text (*.txt);;All (*)"));
    }

    void aNameWithASpaceIsRefused()
    {
        ScriptedModalDriver modal;
        // Script: a name containing a space, then OK on the warning, then an acceptable name; the
        // prompt repeats until a name passes.
        modal.answerNextFileDialog({ QStringLiteral("/data/my plan.txt") });
        modal.answerNextMessageBox(QMessageBox::Ok);
        modal.answerNextFileDialog({ QStringLiteral("/data/my_plan.txt") });
        const QString answer = getSaveFileNameWithoutSpace(
            nullptr, QStringLiteral("Save"), QStringLiteral("/data"), QString(), nullptr);
        QCOMPARE(answer, QStringLiteral("/data/my_plan.txt"));
        // Three interactions in order: file dialog, warning, file dialog.
        QCOMPARE(modal.interactions().size(), 3);
        const ScriptedModalDriver::Interaction &warning = modal.interactions().at(1);
        QCOMPARE(warning.kind, ScriptedModalDriver::Kind::MessageBox);
        QCOMPARE(warning.icon, QMessageBox::Warning);
        QCOMPARE(warning.title, QStringLiteral("Illegal File Name"));
        QCOMPARE(warning.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY2(warning.text.contains(QLatin1String("'my plan.txt' contains illegal space "
                                                     "character(s). Please rename the file "
                                                     "without using space characters.")),
            qPrintable(warning.text));
        // The dialog opens again at the refused name.
        QCOMPARE(modal.interactions().at(2).directory, QStringLiteral("/data/my plan.txt"));
        // Every queued answer was used.
        QCOMPARE(modal.unansweredCount(), 0);
    }

    void aHostileNameIsShownAsItIs()
    {
        ScriptedModalDriver modal;
        modal.answerNextFileDialog({ QStringLiteral("/data/<b>big & bold.txt") });
        modal.answerNextMessageBox(QMessageBox::Ok);
        // An empty answer counts as cancelling the second prompt, which ends the loop with an
        // empty result.
        modal.answerNextFileDialog({});
        QCOMPARE(getSaveFileNameWithoutSpace(nullptr, QString(), QString(), QString(), nullptr),
            QString());
        const QString text = modal.interactions().at(1).text;
        // The warning is rich text, so the file name inside it must be escaped to appear
        // literally.
        QVERIFY2(Qt::mightBeRichText(text), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("'&lt;b&gt;big &amp; bold.txt'")), qPrintable(text));
    }

    void cancellingEndsTheLoopAtOnce()
    {
        ScriptedModalDriver modal;
        // Cancelling the first prompt returns an empty string and shows no warning.
        modal.answerNextFileDialog({});
        QCOMPARE(getSaveFileNameWithoutSpace(
                     nullptr, QStringLiteral("Save"), QStringLiteral("/data"), QString(), nullptr),
            QString());
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.unansweredCount(), 0);
    }
};

TARN_TEST_MAIN(TestStandardDialogs)

#include "test_standard_dialogs.moc"
