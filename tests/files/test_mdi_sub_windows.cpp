/*
 * Tests MdiSubWindow, the document window inside a main window's central MDI area. They cover
 * construction, captions numbered per Model, the captions and tool tips on the tab bar, closing
 * (the unsaved-document question is answered by ScriptedModalDriver), and a floated main window
 * closing with its last document. The layout tests write and read a QDomElement whose state
 * attribute and Geometry, Creator and Note children must round-trip. Windows are re-created from
 * that element, either by a plug-in slot loaded through PluginManager or by a creator registered
 * under a name. PluginManager, the creator registry and the list of main windows are process-wide.
 * For that reason cleanup flushes timers and deferred deletes after each test, and the registered
 * creator is removed inside its own test.
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/CMdiSubWindow.h>
#include <gui/tarn/CPlugin.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MainWindowBase.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/PluginManager.h>

#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QMdiArea>
#include <QtXml/QDomDocument>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

// Declared as a metatype so that StandardButton can be used as a QTest data column.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

const char windowPlugin[] = "libTestWindowPlugin";
// The slot is spelled with the leading code that Qt's SLOT() macro adds.
const char recreateSlot[] = "1createWindow(QMdiArea*)";

/** Lets the event loop run until every timer of @p ms or less started before it has fired. */
bool runTimersUpTo(int ms)
{
    // qWaitFor gives up after its default timeout, so this returns false if the single-shot never
    // fired.
    bool fired = false;
    QTimer::singleShot(ms, [&fired] { fired = true; });
    return QTest::qWaitFor([&fired] { return fired; });
}

/** An editor that may refuse to close, as one holding unsaved input does. */
class StubbornEditor : public QWidget
{
public:
    bool refuse = true;

protected:
    // Ignoring the event makes the sub-window's close() return false, which the floated-window
    // test relies on.
    void closeEvent(QCloseEvent *event) override
    {
        if (refuse)
            event->ignore();
        else
            event->accept();
    }
};

/**
 * A sub-window that names a plug-in and slot to re-create it, and keeps a note of
 * its own in the layout.
 */
class NotedSubWindow : public MdiSubWindow
{
public:
    using MdiSubWindow::MdiSubWindow;

    const CPlugin *plugin = nullptr;
    const char *slot = nullptr;
    QString note = QStringLiteral("kept");
    QString restoredNote;

protected:
    // If either out-value is left null, saveState writes no Creator element (see
    // saveStateWritesStateGeometryAndCreator).
    void getSlotToRecreate(const CPlugin *&plugin, const char *&slot) const override
    {
        plugin = this->plugin;
        slot = this->slot;
    }
    // The tests expect Note to be the last child, so this runs after the base class has written
    // Geometry and Creator.
    void saveExtraState(QDomDocument &document, QDomElement &element) const override
    {
        QDomElement extra = document.createElement(QStringLiteral("Note"));
        extra.setAttribute(QStringLiteral("text"), note);
        element.appendChild(extra);
    }
    // The tests expect this to be called even when the state or geometry in the element is
    // unusable.
    void restoreExtraState(const QDomElement &element) override
    {
        restoredNote =
            element.firstChildElement(QStringLiteral("Note")).attribute(QStringLiteral("text"));
    }
};

/** A main window shown on screen, with its central area built. */
class ShownMainWindow : public MainWindow
{
public:
    // The window is shown with a fixed size so that the central area and tab bar exist and
    // sub-windows get a real geometry.
    ShownMainWindow()
        : MainWindow(false)
    {
        resize(900, 700);
        show();
    }
    CentralMdiArea *area() const { return getCentralMdiArea(); }
    CentralTabBar *tabs() const { return getCentralTabBar(); }
};

// Each call makes the new element the document's root, so every saved layout in the tests uses a
// fresh QDomDocument.
QDomElement layoutElement(QDomDocument &document)
{
    QDomElement element = document.createElement(QStringLiteral("MdiSubWindow"));
    document.appendChild(element);
    return element;
}

} // namespace

class TestMdiSubWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after every test function, including each data row.
    void cleanup()
    {
        // Documents close on a timer and are deleted later: finish that before the next test.
        QVERIFY(runTimersUpTo(2));
        // Sub-windows delete on close, and models later; sending the DeferredDelete events now
        // destroys them before the next test builds its windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void initTestCase()
    {
        // The tests close main windows; the process must not end with them.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void constructionShowsAndActivatesTheWindowInItsArea()
    {
        ShownMainWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CentralMdiArea *area = window.area();
        QVERIFY(area);
        // The window is built with the area's option both off and on, to check that construction
        // leaves the option as it found it.
        for (const bool optionWasOn : { false, true }) {
            area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, optionWasOn);
            auto *model = new Model(nullptr);
            auto *sub = new MdiSubWindow(area, model);
            model->addWidget(sub);
            QCOMPARE(area->testOption(QMdiArea::DontMaximizeSubWindowOnActivation), optionWasOn);
            QCOMPARE(sub->getMdiArea(), area);
            QCOMPARE(sub->getModel(), model);
            QCOMPARE(area->activeSubWindow(), sub);
            QVERIFY(sub->isVisible());
            QVERIFY(!sub->isMinimized());
            QVERIFY(sub->testAttribute(Qt::WA_DeleteOnClose));
            // The constructor also sets a minimum size of 100 by 100.
            QCOMPARE(sub->minimumSize(), QSize(100, 100));
            QVERIFY(window.tabs()->getMdiSubWindowIndex(sub) >= 0);
        }
    }

    // A model with one window shows its plain title. From the second window on, every window gets
    // a ":n" suffix in its order within the model, and the numbers close up when a window closes.
    void captionsNumberTheWindowsOfOneModel()
    {
        ShownMainWindow window;
        QPointer<Model> model = new Model(nullptr);
        model->setTitle(QStringLiteral("T"));
        QList<QPointer<MdiSubWindow>> subs;
        auto *first = new MdiSubWindow(window.area(), model);
        model->addWidget(first);
        QCOMPARE(first->windowTitle(), QStringLiteral("T[*]"));
        auto *second = new MdiSubWindow(window.area(), model);
        model->addWidget(second);
        auto *third = new MdiSubWindow(window.area(), model);
        model->addWidget(third);
        QCOMPARE(first->windowTitle(), QStringLiteral("T:1[*]"));
        QCOMPARE(second->windowTitle(), QStringLiteral("T:2[*]"));
        QCOMPARE(third->windowTitle(), QStringLiteral("T:3[*]"));
        QCOMPARE(model->getMdiSubWindows(), (QList<MdiSubWindow *> { first, second, third }));
        QCOMPARE(model->getMdiSubWindowCount(), 3);

        model->setModified(true);
        QVERIFY(second->isWindowModified());
        // The cooked title turns the [*] marker into "*" while the model is modified, and the tab
        // bar shows that cooked text.
        QCOMPARE(MdiSubWindow::getCookedWindowTitle(second), QStringLiteral("T:2*"));
        CentralTabBar *tabs = window.tabs();
        QCOMPARE(tabs->tabText(tabs->getMdiSubWindowIndex(second)), QStringLiteral("T:2*"));
        model->setModified(false);
        QCOMPARE(MdiSubWindow::getCookedWindowTitle(second), QStringLiteral("T:2"));

        QPointer<MdiSubWindow> closing = second;
        QVERIFY(second->close());
        // Closing only schedules the delete, so the pointer is polled until the deferred delete
        // has run.
        QTRY_VERIFY(!closing);
        QCOMPARE(first->windowTitle(), QStringLiteral("T:1[*]"));
        QCOMPARE(third->windowTitle(), QStringLiteral("T:2[*]"));

        closing = first;
        QVERIFY(first->close());
        QTRY_VERIFY(!closing);
        // With one window left, the numbering is dropped again.
        QCOMPARE(third->windowTitle(), QStringLiteral("T[*]"));
        // The model outlives the closing of some of its windows while one still remains.
        QVERIFY(model);
    }

    void captionAndTabFollowTheModel()
    {
        ShownMainWindow window;
        auto *model = new Model(nullptr, QStringLiteral("Plot"));
        auto *sub = new MdiSubWindow(window.area(), model);
        model->addWidget(sub);
        // The untitled caption comes from the model, so the test reads it back instead of spelling
        // it out.
        const QString untitled = model->getTitle();
        QCOMPARE(sub->windowTitle(), untitled + QStringLiteral("[*]"));
        QCOMPARE(sub->getTabToolTip(), untitled);

        const QString fileName = QDir::tempPath() + QStringLiteral("/plots/wave.plt");
        model->setFileName(fileName);
        // Once there is a file, the caption uses its file name and the tool tip gives the full
        // path.
        QCOMPARE(sub->windowTitle(), QStringLiteral("wave.plt[*]"));
        QCOMPARE(sub->getTabToolTip(), fileName);
        CentralTabBar *tabs = window.tabs();
        const int tab = tabs->getMdiSubWindowIndex(sub);
        QVERIFY(tab >= 0);
        QCOMPARE(tabs->tabText(tab), QStringLiteral("wave.plt"));
        QCOMPARE(tabs->tabToolTip(tab), fileName);
    }

    void tabToolTipFollowsAFileSavedUnderTheSameName()
    {
        ShownMainWindow window;
        auto *model = new Model(nullptr, QStringLiteral("Plot"));
        auto *sub = new MdiSubWindow(window.area(), model);
        model->addWidget(sub);
        const QString first = QDir::tempPath() + QStringLiteral("/one/wave.plt");
        const QString second = QDir::tempPath() + QStringLiteral("/two/wave.plt");
        model->setFileName(first);
        CentralTabBar *tabs = window.tabs();
        const int tab = tabs->getMdiSubWindowIndex(sub);
        QVERIFY(tab >= 0);
        QCOMPARE(tabs->tabToolTip(tab), first);
        // The title stays "wave.plt"; only the tool tip has news.
        model->setFileName(second);
        QCOMPARE(tabs->tabText(tab), QStringLiteral("wave.plt"));
        QCOMPARE(tabs->tabToolTip(tab), second);
    }

    void windowOutlivesItsModel()
    {
        ShownMainWindow window;
        QPointer<Model> model = new Model(nullptr);
        // Auto-close is off and the window was never added to the model, so closeModel deletes the
        // model while the window stays open.
        model->setAutoClose(false);
        QPointer<MdiSubWindow> sub = new MdiSubWindow(window.area(), model);
        model->closeModel();
        QTRY_VERIFY(!model);
        // The window's model pointer becomes null once the model is deleted, so the tool tip is
        // empty.
        QVERIFY(!sub->getModel());
        QVERIFY(sub->getTabToolTip().isEmpty());
        // Without a model, a title can still be pushed to the window directly, and it gets the [*]
        // marker.
        sub->onModelTitleChanged(QStringLiteral("Orphan"));
        QCOMPARE(sub->windowTitle(), QStringLiteral("Orphan[*]"));
        QVERIFY(sub->close());
        QTRY_VERIFY(!sub);
    }

    void windowTitlesForMenusAndTabs_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("clean");
        QTest::addColumn<QString>("cooked");
        QTest::newRow("unmodified") << "Doc[*]" << false << "Doc"
                                    << "Doc";
        QTest::newRow("modified") << "Doc[*]" << true << "Doc"
                                  << "Doc*";
        QTest::newRow("numbered, modified") << "Doc:2[*]" << true << "Doc:2"
                                            << "Doc:2*";
        // Every marker is handled, not just the first: "a[*]b[*]" modified becomes "a*b*", and
        // clean becomes "ab".
        QTest::newRow("two markers") << "a[*]b[*]" << true << "ab"
                                     << "a*b*";
        QTest::newRow("no marker") << "Plain" << false << "Plain"
                                   << "Plain";
    }

    void windowTitlesForMenusAndTabs()
    {
        QFETCH(QString, title);
        QFETCH(bool, modified);
        QFETCH(QString, clean);
        QFETCH(QString, cooked);
        QWidget widget;
        widget.setWindowTitle(title);
        widget.setWindowModified(modified);
        QCOMPARE(MdiSubWindow::getCleanWindowTitle(&widget), clean);
        QCOMPARE(MdiSubWindow::getCookedWindowTitle(&widget), cooked);
        // A null widget gives an empty title rather than failing.
        QVERIFY(MdiSubWindow::getCleanWindowTitle(nullptr).isEmpty());
        QVERIFY(MdiSubWindow::getCookedWindowTitle(nullptr).isEmpty());
    }

    void sizeHintIsFourFifthsOfTheArea()
    {
        QMdiArea area;
        area.resize(1001, 501);
        auto *sub = new MdiSubWindow(&area, nullptr);
        // Four fifths of 1001 by 501 is 800.8 by 400.8, which is expected as 801 by 401, so the
        // result is not truncated.
        QCOMPARE(sub->sizeHint(), QSize(801, 401));

        MdiSubWindow alone(nullptr, nullptr);
        // Without an area to measure, the hint falls back to 600 by 300.
        QCOMPARE(alone.sizeHint(), QSize(600, 300));
    }

    void tabStateGoesThroughTheTabBar()
    {
        {
            ShownMainWindow window;
            auto *sub = new MdiSubWindow(window.area(), nullptr);
            QVERIFY(!sub->isTabFlashing());
            sub->setTabFlashing(true);
            QVERIFY(sub->isTabFlashing());
            QVERIFY(window.tabs()->isTabFlashing(sub));
            sub->setTabNormal();
            QVERIFY(!sub->isTabFlashing());
            sub->setTabHighlighted(true);
            QVERIFY(sub->isTabHighlighted());
            sub->setTabNormal();
            QVERIFY(!sub->isTabHighlighted());
            // Flashing runs first, and setting the flash count to zero with true stops it and
            // leaves the tab highlighted.
            sub->setTabFlashingThenHighlight();
            QVERIFY(sub->isTabFlashing());
            sub->setTabFlashCount(0, true);
            QVERIFY(!sub->isTabFlashing());
            QVERIFY(sub->isTabHighlighted());
        }
        // Without a main window there is no tab bar, and nothing to do.
        QVERIFY(MainWindowBase::getMainWindows().isEmpty());
        QMdiArea area;
        auto *sub = new MdiSubWindow(&area, nullptr);
        sub->setTabFlashing(true);
        sub->setTabHighlighted(true);
        sub->setTabFlashingThenHighlight();
        // With no tab bar, every setter does nothing and both queries report false.
        QVERIFY(!sub->isTabFlashing());
        QVERIFY(!sub->isTabHighlighted());
        sub->setTabNormal();
    }

    // Closing ------------------------------------------------------------------

    void closingAnnouncesItself()
    {
        ShownMainWindow window;
        QPointer<MdiSubWindow> sub = new MdiSubWindow(window.area(), nullptr);
        QSignalSpy aboutToClose(sub.data(), &MdiSubWindow::aboutToClose);
        QVERIFY(window.tabs()->getMdiSubWindowIndex(sub) >= 0);
        QVERIFY(sub->close());
        QCOMPARE(aboutToClose.size(), 1);
        QCOMPARE(aboutToClose.first().first().value<MdiSubWindow *>(), sub.data());
        // The tab is removed during close() itself, before the window is deleted.
        QCOMPARE(window.tabs()->getMdiSubWindowIndex(sub), -1);
        QTRY_VERIFY(!sub);
    }

    void unsavedDocumentQuestionDecidesTheClose_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("closes");
        // Only No, which discards the changes, lets the close go ahead; Cancel, a box closed
        // without a button, and Escape all keep the document open.
        QTest::newRow("No") << QMessageBox::No << true;
        QTest::newRow("Cancel") << QMessageBox::Cancel << false;
        QTest::newRow("box closed (NoButton)") << QMessageBox::NoButton << false;
        QTest::newRow("Escape") << QMessageBox::Escape << false;
    }

    void unsavedDocumentQuestionDecidesTheClose()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, closes);
        ScriptedModalDriver modal;
        // The answer is queued before any window exists, so the question that close() asks is
        // answered without a user.
        modal.answerNextMessageBox(answer);
        ShownMainWindow window;
        QPointer<Model> model = new Model(nullptr);
        QPointer<MdiSubWindow> sub = new MdiSubWindow(window.area(), model);
        model->addWidget(sub);
        model->setModified(true);

        QCOMPARE(sub->close(), closes);
        QCOMPARE(modal.interactions().size(), 1);
        if (closes) {
            QVERIFY(model);
            // Answering No clears the modified flag, and the model is then deleted together with
            // its only window.
            QVERIFY(!model->isModified());
            QTRY_VERIFY(!sub);
            QTRY_VERIFY(!model);
        } else {
            // Lets any close that was scheduled run, so that the checks below see the settled
            // result.
            QVERIFY(runTimersUpTo(5));
            QVERIFY(sub);
            QVERIFY(sub->isVisible());
            QVERIFY(window.tabs()->getMdiSubWindowIndex(sub) >= 0);
            QVERIFY(model);
            QVERIFY(model->isModified());
            // Clears the flag so that tearing the window down does not ask the question again.
            model->setModified(false);
        }
    }

    void floatedMainWindowClosesWithItsLastDocument_data()
    {
        QTest::addColumn<bool>("inSecondWindow");
        QTest::addColumn<bool>("floated");
        QTest::addColumn<bool>("editorRefuses");
        QTest::addColumn<int>("otherDocuments");
        QTest::addColumn<bool>("windowCloses");

        // The window closes only when all of these hold: it is the second window, it is flagged as
        // floated, its last document really closes, and no other documents remain.
        QTest::newRow("floated, last document closes") << true << true << false << 0 << true;
        QTest::newRow("floated, editor refuses") << true << true << true << 0 << false;
        QTest::newRow("floated, other documents remain") << true << true << false << 1 << false;
        QTest::newRow("docked second window") << true << false << false << 0 << false;
        QTest::newRow("first window flagged floated") << false << true << false << 0 << false;
    }

    void floatedMainWindowClosesWithItsLastDocument()
    {
        QFETCH(bool, inSecondWindow);
        QFETCH(bool, floated);
        QFETCH(bool, editorRefuses);
        QFETCH(int, otherDocuments);
        QFETCH(bool, windowCloses);

        ShownMainWindow first;
        ShownMainWindow second;
        ShownMainWindow &target = inSecondWindow ? second : first;
        target.setFloatedFlag(floated);
        // The flag takes effect only on the second window; the first window reports that it is not
        // floated even when flagged.
        QCOMPARE(target.isFloated(), floated && inSecondWindow);
        for (int i = 0; i < otherDocuments; ++i)
            new MdiSubWindow(target.area(), nullptr);
        QPointer<MdiSubWindow> sub = new MdiSubWindow(target.area(), nullptr);
        auto *editor = new StubbornEditor;
        editor->refuse = editorRefuses;
        sub->setWidget(editor);
        QVERIFY(target.tabs()->getMdiSubWindowIndex(sub) >= 0);

        // An editor that ignores its close event makes the sub-window's close() fail.
        QCOMPARE(sub->close(), !editorRefuses);
        if (windowCloses) {
            QTRY_VERIFY(!target.isVisible());
        } else {
            QVERIFY(runTimersUpTo(5));
            QVERIFY(target.isVisible());
            QVERIFY(!target.isClosing());
        }
        // The first window is never closed by this, unless it was the target.
        QVERIFY(first.isVisible() || &target == &first);
        if (editorRefuses) {
            // The refused close leaves the document and its tab where they were.
            QVERIFY(sub);
            QVERIFY(sub->isVisible());
            QVERIFY(target.tabs()->getMdiSubWindowIndex(sub) >= 0);
            // Lets the document close when the window is torn down at the end of the test.
            editor->refuse = false;
        } else {
            QTRY_VERIFY(!sub);
        }
    }

    // Layout state ---------------------------------------------------------------

    void saveStateWritesStateGeometryAndCreator()
    {
        ShownMainWindow window;
        auto *sub = new NotedSubWindow(window.area(), nullptr);
        sub->showNormal();
        sub->setGeometry(10, 20, 300, 200);

        QDomDocument document;
        QDomElement element = layoutElement(document);
        sub->saveState(document, element);
        // The active window carries Qt::WindowActive (8) besides its own state.
        QCOMPARE(element.attribute(QStringLiteral("state")).toInt() & ~Qt::WindowActive,
            int(Qt::WindowNoState));
        // Geometry holds saveGeometry()'s bytes as hex text, which HexStringToByteArray turns back
        // into bytes.
        const QDomElement geometry = element.firstChildElement(QStringLiteral("Geometry"));
        QVERIFY(!geometry.isNull());
        QCOMPARE(MainWindowBase::HexStringToByteArray(geometry.text()), sub->saveGeometry());
        // Without a plug-in to re-create it, the window names none.
        QVERIFY(element.firstChildElement(QStringLiteral("Creator")).isNull());
        QCOMPARE(element.lastChildElement().tagName(), QStringLiteral("Note"));

        // Loading a real plug-in shows that a plug-in on its own, with no slot, still writes no
        // Creator.
        PluginManager::Handle plugin =
            PluginManager::getInstance()->loadPlugin(QLatin1String(windowPlugin));
        QVERIFY(plugin);
        sub->plugin = plugin.get();
        QDomDocument slotless;
        QDomElement slotlessElement = layoutElement(slotless);
        sub->saveState(slotless, slotlessElement);
        QVERIFY(slotlessElement.firstChildElement(QStringLiteral("Creator")).isNull());

        sub->slot = recreateSlot;
        sub->showMinimized();
        QDomDocument full;
        QDomElement fullElement = layoutElement(full);
        sub->saveState(full, fullElement);
        // The state is stored as the integer value of the window-state flags, so minimized is
        // tested as a bit.
        QCOMPARE(fullElement.attribute(QStringLiteral("state")).toInt() & Qt::WindowMinimized,
            int(Qt::WindowMinimized));
        const QDomElement creator = fullElement.firstChildElement(QStringLiteral("Creator"));
        QCOMPARE(creator.attribute(QStringLiteral("plugin")), QLatin1String(windowPlugin));
        QCOMPARE(creator.attribute(QStringLiteral("slot")), QLatin1String(recreateSlot));
        QCOMPARE(fullElement.lastChildElement().tagName(), QStringLiteral("Note"));
    }

    void restoreStateBringsTheWindowBack()
    {
        ShownMainWindow window;
        auto *saved = new NotedSubWindow(window.area(), nullptr);
        saved->showNormal();
        saved->setGeometry(30, 40, 320, 240);
        saved->note = QStringLiteral("round trip");
        QDomDocument document;
        QDomElement element = layoutElement(document);
        saved->saveState(document, element);

        auto *restored = new NotedSubWindow(window.area(), nullptr);
        restored->showNormal();
        restored->setGeometry(0, 0, 150, 150);
        // Restoring puts back both the state and the saved geometry, replacing the 150 by 150
        // rectangle.
        restored->restoreState(element);
        QCOMPARE(restored->windowState() & ~Qt::WindowActive, Qt::WindowNoState);
        QCOMPARE(restored->geometry(), QRect(30, 40, 320, 240));
        QCOMPARE(restored->restoredNote, QStringLiteral("round trip"));
    }

    void restoreStateWithBadInput_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("goodGeometry");
        QTest::addColumn<QString>("geometryText");
        QTest::addColumn<int>("expectedState");
        QTest::addColumn<bool>("geometryApplied");

        // A state that is missing, not numeric, or followed by extra text is read as 0; the good
        // geometry is still applied.
        QTest::newRow("non-numeric state") << "abc" << true << "" << 0 << true;
        QTest::newRow("missing state") << QString() << true << "" << 0 << true;
        QTest::newRow("state with trailing text") << "1x" << true << "" << 0 << true;
        // Bits that are not known window states are masked off, leaving only the minimized bit.
        QTest::newRow("unknown bits are masked off")
            << QString::number(0x10 | 0x100 | Qt::WindowMinimized) << true << ""
            << int(Qt::WindowMinimized) << true;
        QTest::newRow("only unknown bits") << "1024" << true << "" << 0 << true;
        // A maximized state leaves the stored geometry unapplied.
        QTest::newRow("maximized skips the geometry")
            << "2" << true << "" << int(Qt::WindowMaximized) << false;
        // Geometry that is not valid hex, is empty, or does not decode into a saved geometry
        // leaves the window's earlier rectangle unchanged.
        QTest::newRow("bad hex geometry") << "0" << false << "zz 01 02" << 0 << false;
        QTest::newRow("empty geometry") << "0" << false << "" << 0 << false;
        QTest::newRow("geometry that is not one") << "0" << false << "01 02 03" << 0 << false;
    }

    void restoreStateWithBadInput()
    {
        QFETCH(QString, state);
        QFETCH(bool, goodGeometry);
        QFETCH(QString, geometryText);
        QFETCH(int, expectedState);
        QFETCH(bool, geometryApplied);

        ShownMainWindow window;
        // A maximized first document would make every geometry the area's.
        auto *filler = new MdiSubWindow(window.area(), nullptr);
        filler->showNormal();
        auto *source = new MdiSubWindow(window.area(), nullptr);
        source->showNormal();
        const QRect savedRect(25, 35, 333, 222);
        source->setGeometry(savedRect);
        // Good geometry bytes, taken from a normal window of the same area, for the rows that need
        // them.
        const QByteArray savedGeometry = source->saveGeometry();

        auto *sub = new NotedSubWindow(window.area(), nullptr);
        sub->showNormal();
        const QRect before(5, 5, 250, 150);
        sub->setGeometry(before);

        QDomDocument document;
        QDomElement element = layoutElement(document);
        if (!state.isNull())
            element.setAttribute(QStringLiteral("state"), state);
        QDomElement geometry = document.createElement(QStringLiteral("Geometry"));
        geometry.appendChild(document.createTextNode(
            goodGeometry ? MainWindowBase::ByteArrayToHexString(savedGeometry) : geometryText));
        element.appendChild(geometry);
        QDomElement note = document.createElement(QStringLiteral("Note"));
        note.setAttribute(QStringLiteral("text"), QStringLiteral("still read"));
        element.appendChild(note);

        sub->restoreState(element);
        // Being the active window is the area's business, not the layout's.
        QCOMPARE(int((sub->windowState() & ~Qt::WindowActive).toInt()), expectedState);
        // In the normal state the geometry shows directly whether the stored geometry was applied;
        // for a maximized window, showing it normal again must bring back the earlier rectangle.
        if (expectedState == 0) {
            QCOMPARE(sub->geometry(), geometryApplied ? savedRect : before);
        } else if (!geometryApplied) {
            sub->showNormal();
            QCOMPARE(sub->geometry(), before);
        }
        // The extra state is read whatever happened to the state and geometry.
        QCOMPARE(sub->restoredNote, QStringLiteral("still read"));
    }

    void recreateMdiWindowThroughAPlugin_data()
    {
        QTest::addColumn<bool>("hasCreator");
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("slot");
        // When this is false, the name must be rejected before PluginManager is asked to load it,
        // which the test checks by the absence of a pluginLoaded signal.
        QTest::addColumn<bool>("mayReachTheLoader");
        QTest::addColumn<bool>("recreated");

        const QString good = QLatin1String(windowPlugin);
        const QString slot = QLatin1String(recreateSlot);
        const QString platform = QStringLiteral(TARN_TEST_PLATFORM_DIR);
        QTest::newRow("good plug-in and slot") << true << good << slot << true << true;
        QTest::newRow("no Creator") << false << good << slot << true << false;
        // Names that are empty, padded, or not a bare library name, including relative, absolute
        // or backslashed paths and "..", must be refused before any load is tried.
        QTest::newRow("empty plug-in name") << true << QString() << slot << false << false;
        QTest::newRow("not a bare library name")
            << true << QStringLiteral("libTestWindow+Plugin") << slot << false << false;
        QTest::newRow("trailing blank")
            << true << good + QLatin1Char(' ') << slot << false << false;
        QTest::newRow("parent folder")
            << true << QStringLiteral("../%1/%2").arg(platform, good) << slot << false << false;
        QTest::newRow("absolute path")
            << true
            << QStringLiteral("%1/lib/%2/%3")
                   .arg(QStringLiteral(TARN_TEST_INSTALL_ROOT), platform, good)
            << slot << false << false;
        QTest::newRow("backslash")
            << true << QStringLiteral("..\\") + good << slot << false << false;
        QTest::newRow("dot-dot alone") << true << QStringLiteral("..") << slot << false << false;
        // These names pass that check but fail later: the plug-in is unknown, lacks the slot, or
        // its slot gives no MdiSubWindow.
        QTest::newRow("unknown plug-in")
            << true << QStringLiteral("libNoSuchPlugin") << slot << true << false;
        QTest::newRow("plug-in without the slot")
            << true << QStringLiteral("libTestPluginA") << slot << true << false;
        QTest::newRow("empty slot") << true << good << QString() << true << false;
        QTest::newRow("unknown slot")
            << true << good << QStringLiteral("1noSuchSlot(QMdiArea*)") << true << false;
        QTest::newRow("slot makes no window")
            << true << good << QStringLiteral("1createNothing(QMdiArea*)") << true << false;
        QTest::newRow("slot returns another type")
            << true << good << QStringLiteral("1createWidget(QMdiArea*)") << true << false;
        QTest::newRow("slot returns nothing")
            << true << good << QStringLiteral("1createSilently(QMdiArea*)") << true << false;
    }

    void recreateMdiWindowThroughAPlugin()
    {
        QFETCH(bool, hasCreator);
        QFETCH(QString, plugin);
        QFETCH(QString, slot);
        QFETCH(bool, mayReachTheLoader);
        QFETCH(bool, recreated);

        ShownMainWindow window;
        CentralMdiArea *area = window.area();
        QDomDocument document;
        QDomElement element = layoutElement(document);
        element.setAttribute(QStringLiteral("name"), QStringLiteral("Document"));
        if (hasCreator) {
            QDomElement creator = document.createElement(QStringLiteral("Creator"));
            creator.setAttribute(QStringLiteral("plugin"), plugin);
            creator.setAttribute(QStringLiteral("slot"), slot);
            element.appendChild(creator);
        }
        PluginManager *plugins = PluginManager::getInstance();
        QSignalSpy loaded(plugins, &PluginManager::pluginLoaded);
        const int windowsBefore = area->getSubWindowCount();

        // Re-creates the window from the element's Creator, and returns null when it cannot.
        MdiSubWindow *sub = MdiSubWindow::recreateMdiWindow(element, area);
        if (!mayReachTheLoader) {
            QVERIFY(!plugins->getPlugin(plugin));
            QCOMPARE(loaded.size(), 0);
        }
        if (!recreated) {
            QVERIFY(!sub);
            // A failed re-creation must leave no stray window in the area.
            QCOMPARE(area->getSubWindowCount(), windowsBefore);
            return;
        }
        QVERIFY(sub);
        QCOMPARE(sub->getMdiArea(), area);
        QCOMPARE(area->getSubWindowCount(), windowsBefore + 1);
        QVERIFY(sub->getModel());
        // The test plug-in's slot gives its model a title starting with "UntitledRecreated".
        QVERIFY(sub->getModel()->getTitle().startsWith(QLatin1String("UntitledRecreated")));

        // The re-created window names its creator in turn, so the next layout brings it back.
        QDomDocument next;
        QDomElement nextElement = layoutElement(next);
        sub->saveState(next, nextElement);
        const QDomElement creator = nextElement.firstChildElement(QStringLiteral("Creator"));
        QCOMPARE(creator.attribute(QStringLiteral("plugin")), plugin);
        QCOMPARE(creator.attribute(QStringLiteral("slot")), slot);
        // The saved element is good enough to re-create the window once more.
        QVERIFY(MdiSubWindow::recreateMdiWindow(nextElement, area));
        QCOMPARE(area->getSubWindowCount(), windowsBefore + 2);
    }

    void recreateMdiWindowThroughARegisteredCreator_data()
    {
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<bool>("withPlugin");
        QTest::addColumn<QString>("expectedTitle");
        // A registered name is tried first. An unknown name falls back to the plug-in and slot,
        // and with neither the result is null.
        QTest::newRow("registered name") << "memo" << false << "memo:notes.txt";
        QTest::newRow("name wins over the plug-in") << "memo" << true << "memo:notes.txt";
        QTest::newRow("unknown name falls back to the plug-in")
            << "nobody" << true << "UntitledRecreated";
        QTest::newRow("unknown name alone") << "nobody" << false << "";
        QTest::newRow("empty name") << "" << false << "";
    }

    void recreateMdiWindowThroughARegisteredCreator()
    {
        QFETCH(QString, storedName);
        QFETCH(bool, withPlugin);
        QFETCH(QString, expectedTitle);

        ShownMainWindow window;
        CentralMdiArea *area = window.area();
        // The registry is shared across the process; this creator builds a model whose title is
        // "memo:" plus the element's file attribute.
        MdiSubWindow::registerCreator(
            QStringLiteral("memo"), [](QMdiArea *into, const QDomElement &element) {
                auto *model = new Model(into);
                model->setTitle(
                    QStringLiteral("memo:") + element.attribute(QStringLiteral("file")));
                auto *sub = new MdiSubWindow(into, model);
                model->addWidget(sub);
                sub->setCreatorName(QStringLiteral("memo"));
                return sub;
            });
        QDomDocument document;
        QDomElement element = layoutElement(document);
        element.setAttribute(QStringLiteral("file"), QStringLiteral("notes.txt"));
        QDomElement creator = document.createElement(QStringLiteral("Creator"));
        creator.setAttribute(QStringLiteral("name"), storedName);
        if (withPlugin) {
            creator.setAttribute(QStringLiteral("plugin"), QLatin1String(windowPlugin));
            creator.setAttribute(QStringLiteral("slot"), QLatin1String(recreateSlot));
        }
        element.appendChild(creator);

        MdiSubWindow *sub = MdiSubWindow::recreateMdiWindow(element, area);
        // Passing an empty function removes the creator before any check can return early, so
        // later tests see an empty registry.
        MdiSubWindow::registerCreator(QStringLiteral("memo"), {});
        if (expectedTitle.isEmpty()) {
            QVERIFY(!sub);
            return;
        }
        QVERIFY(sub);
        QVERIFY(sub->getModel());
        QVERIFY2(sub->getModel()->getTitle().startsWith(expectedTitle),
            qPrintable(sub->getModel()->getTitle()));
        if (storedName == QLatin1String("memo")) {
            // The window names its creator in turn; once removed, the name makes nothing.
            QDomDocument next;
            QDomElement nextElement = layoutElement(next);
            sub->saveState(next, nextElement);
            QCOMPARE(nextElement.firstChildElement(QStringLiteral("Creator"))
                         .attribute(QStringLiteral("name")),
                QStringLiteral("memo"));
            // After removal, a Creator that holds only the name re-creates nothing.
            QVERIFY(!MdiSubWindow::recreateMdiWindow(nextElement, area));
        }
    }

    // Components -----------------------------------------------------------------

    void componentSubWindowAnswersItsInterfaces()
    {
        CMdiSubWindow sub(nullptr, nullptr);
        QCOMPARE(
            CMdiSubWindow::InterfaceID(), Port::XUID(0xA0E5A16AA3CB4AACULL, 0xA113F06EBCC30D0EULL));
        CitI::IInterface *component = &sub;
        // The component returns itself for the base interface and for its own ID, and null for an
        // unknown ID.
        QCOMPARE(sub.GetInterface(CitI::IInterface::InterfaceID()), component);
        QCOMPARE(sub.GetInterface(CMdiSubWindow::InterfaceID()), component);
        QVERIFY(!sub.GetInterface(Port::XUID(1, 2)));
        QCOMPARE(QByteArray(sub.metaObject()->className()), QByteArray("Gui::Tarn::CMdiSubWindow"));
        // qt_metacast by the interface name returns the same IInterface pointer as GetInterface.
        QCOMPARE(static_cast<CitI::IInterface *>(sub.qt_metacast("CitI::IInterface")), component);
        QCOMPARE(qobject_cast<MdiSubWindow *>(&sub), &sub);
    }
};

TARN_TEST_MAIN_WITH(TestMdiSubWindows, Application)

#include "test_mdi_sub_windows.moc"
