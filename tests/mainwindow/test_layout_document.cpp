/*
 * Tests that a main window's layout document, read from fixture files, brings back its document
 * windows (their order, geometry and active or maximised state) and the slide-out and full-window
 * modes of its tool windows. Fixtures without a version attribute must read as version one. They
 * must also be written back the same, apart from the version and the per-process details that
 * withoutVersion strips from both sides. Unreadable versions and documents damaged near their end
 * must be refused, leaving the window as WindowPicture captured it before. initTestCase registers
 * the creator the fixtures name, and restores depend on it to rebuild document windows.
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/Settings.h>

#include "DockTestWindow.h"
#include "TestMain.h"

#include <QtCore/QFile>
#include <QtWidgets/QToolBar>
#include <QtXml/QDomDocument>

using namespace Gui::Tarn;
using Tarn::Test::DockTestWindow;

namespace {

// The creator the fixtures name.
const char creatorName[] = "fixture";

QString fixturePath(const QString &name)
{
    // TARN_LAYOUT_FIXTURES must expand to a string literal, since it is joined with the slash at
    // compile time; for "plain.xml" the result is that directory followed by "/plain.xml".
    return QStringLiteral(TARN_LAYOUT_FIXTURES "/") + name;
}

QByteArray fixture(const QString &name)
{
    QFile file(fixturePath(name));
    // A missing fixture ends the whole run through qFatal, not just the current test, because no
    // row that names it could be checked.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing layout fixture %s", qPrintable(name));
    return file.readAll();
}

/** What the test creator makes: a document window of an untitled text model. */
MdiSubWindow *createDocument(QMdiArea *area)
{
    // The model is parented to the area, so it goes when the area does; the creator name set below
    // is the one registered in initTestCase, which lets that creator rebuild windows made here.
    auto *model = new Model(area, QStringLiteral("Text"));
    auto *window = new MdiSubWindow(area, model);
    window->setCreatorName(QLatin1String(creatorName));
    model->addWidget(window);
    return window;
}

MdiSubWindow *openDocument(DockTestWindow &window, const QString &name)
{
    MdiSubWindow *document = createDocument(window.getCentralMdiArea());
    // The object name is what documentNamed looks up and what documentNames and WindowPicture
    // report.
    document->setObjectName(name);
    return document;
}

MdiSubWindow *documentNamed(DockTestWindow &window, const QString &name)
{
    // findChild searches the area's descendants and yields null when no window has that name.
    return window.getCentralMdiArea()->findChild<MdiSubWindow *>(name);
}

QStringList documentNames(DockTestWindow &window)
{
    QStringList names;
    // Creation order does not change with activation or stacking, so the list can be compared with
    // a fixed expected order such as FirstDoc, SecondDoc, ThirdDoc.
    for (QMdiSubWindow *subWindow :
        window.getCentralMdiArea()->subWindowList(QMdiArea::CreationOrder))
        names << subWindow->objectName();
    return names;
}

/**
 * The document as text, without the root's version. The toolkit's state is left
 * out too: it names the tool windows each window makes for itself, numbered
 * differently in every process. So are the geometry of a maximised document
 * window, which is the size its area happens to have, and which window is active.
 */
QString withoutVersion(const QByteArray &layout)
{
    QDomDocument document;
    document.setContent(layout);
    QDomElement root = document.documentElement();
    root.removeAttribute(QStringLiteral("version"));
    root.removeChild(root.firstChildElement(QStringLiteral("QMainWindow")));
    const QDomElement area = root.firstChildElement(QStringLiteral("CentralMdiArea"));
    for (QDomElement window = area.firstChildElement(); !window.isNull();
         window = window.nextSiblingElement()) {
        // The state attribute holds Qt::WindowStates as an integer: a value of 10, maximised (2)
        // and active (8), loses its Geometry child and is written back as 2.
        const int state = window.attribute(QStringLiteral("state")).toInt();
        if (state & Qt::WindowMaximized)
            window.removeChild(window.firstChildElement(QStringLiteral("Geometry")));
        // The writer before versions did not keep an untitled document's title.
        window.removeAttribute(QStringLiteral("untitled"));
        // A lone document comes back active even where its area was hidden.
        window.setAttribute(QStringLiteral("state"), state & ~Qt::WindowActive);
    }
    // toString(1) indents each level by one space; both sides of a comparison go through this same
    // path.
    return document.toString(1);
}

/** The fixture with its text from @p from to its end replaced: broken at its end. */
QByteArray brokenAtItsEnd(const QByteArray &layout, const QByteArray &from, const QByteArray &by)
{
    // The last occurrence is used so the cut falls as late as the text allows, for example in the
    // last document window's geometry rather than the first.
    const qsizetype at = layout.lastIndexOf(from);
    if (at < 0)
        qFatal("the fixture has no %s", from.constData());
    // Everything from the found text on is dropped, the found text included, and the replacement
    // follows in its place.
    return layout.left(at) + by;
}

/** Everything of a window a layout document can change, for comparison. */
struct WindowPicture
{
    // The whole layout document as written when the picture was taken, compared byte for byte
    // after a refused restore.
    QByteArray layout;
    QStringList documents;
    // Empty when the area has no active document window.
    QString active;
    // One rectangle per document window, in the same creation order as documents.
    QList<QRect> geometries;
    QStringList slideOut;
    // Empty when no tool window is in full-window mode; were several, the last in the list below
    // would be kept.
    QString fullWindow;
    bool centralShown = false;

    static WindowPicture of(DockTestWindow &window)
    {
        WindowPicture picture;
        picture.layout = window.getCurrentLayoutState();
        picture.documents = documentNames(window);
        const QMdiSubWindow *active = window.getCentralMdiArea()->activeSubWindow();
        picture.active = active ? active->objectName() : QString();
        for (QMdiSubWindow *subWindow :
            window.getCentralMdiArea()->subWindowList(QMdiArea::CreationOrder))
            picture.geometries << subWindow->geometry();
        // Only these four tool windows are inspected, and their listed order sets the order of
        // slideOut, such as LogDock before OutlineDock.
        for (DockWidget *dock : { window.files, window.log, window.properties, window.outline }) {
            if (dock->isSlideOutMode())
                picture.slideOut << dock->objectName();
            if (dock->isFullWindowMode())
                picture.fullWindow = dock->objectName();
        }
        picture.centralShown = window.centralWidget()->isVisible();
        return picture;
    }
};

} // namespace

class TestLayoutDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The element passed in is ignored, so every document window restored through this creator
        // starts as a fresh untitled text document.
        MdiSubWindow::registerCreator(QLatin1String(creatorName),
            [](QMdiArea *area, const QDomElement &) { return createDocument(area); });
    }

    // First: only the first main window of a process restores its stored layout.
    void aRestartBringsBackTheActiveMaximisedDocument()
    {
        // The fixture goes into the settings before the window is built and shown, since that is
        // when the stored layout is read.
        Settings *settings = ApplicationBase::getInstance()->getSettings();
        settings->setValue(QStringLiteral("Settings/MainWindowLayoutState"),
            fixture(QStringLiteral("slide-out-and-documents.xml")));
        DockTestWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
        window.showAndDiscover();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(documentNames(window),
            (QStringList { QStringLiteral("FirstDoc"), QStringLiteral("SecondDoc"),
                QStringLiteral("ThirdDoc") }));
        // QTRY_VERIFY keeps processing events until its condition holds or it times out, because
        // the restored document's activation and maximising come through the event loop.
        QTRY_VERIFY(window.getCentralMdiArea()->activeSubWindow());
        QCOMPARE(window.getCentralMdiArea()->activeSubWindow()->objectName(),
            QStringLiteral("ThirdDoc"));
        QTRY_VERIFY(window.getCentralMdiArea()->activeSubWindow()->isMaximized());
        // FirstDoc keeps its normal geometry from the fixture while ThirdDoc is maximised over it.
        QCOMPARE(
            documentNamed(window, QStringLiteral("FirstDoc"))->geometry(), QRect(0, 0, 300, 200));
        // Removed so the fixture does not stay in the stored settings for later windows or runs.
        settings->remove(QStringLiteral("Settings/MainWindowLayoutState"));
    }

    void documentsWithoutVersionAreReadAsVersionOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<QStringList>("slideOut");
        QTest::addColumn<QString>("fullWindow");
        // Each row names a fixture and what a restore of it must show: documents in creation
        // order, slide-out tool windows and the full-window one.
        QTest::newRow("nothing changed")
            << QStringLiteral("plain.xml") << QStringList() << QStringList() << QString();
        QTest::newRow("slide-out tool windows and documents")
            << QStringLiteral("slide-out-and-documents.xml")
            << QStringList { QStringLiteral("FirstDoc"), QStringLiteral("SecondDoc"),
                   QStringLiteral("ThirdDoc") }
            << QStringList { QStringLiteral("LogDock"), QStringLiteral("OutlineDock") }
            << QString();
        QTest::newRow("tool window in full-window mode")
            << QStringLiteral("full-window-dock.xml") << QStringList { QStringLiteral("OnlyDoc") }
            << QStringList() << QStringLiteral("PropertiesDock");
    }

    void documentsWithoutVersionAreReadAsVersionOne()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, documents);
        QFETCH(QStringList, slideOut);
        QFETCH(QString, fullWindow);
        const QByteArray saved = fixture(name);
        // The substring check covers the whole text, so a fixture holding "version" anywhere, not
        // only as the root's attribute, fails here.
        QVERIFY2(
            !saved.contains("version"), "fixtures are documents of the writer before versions");

        DockTestWindow window;
        window.showAndDiscover();
        QVERIFY(window.setCurrentLayoutState(saved));
        // Taken at once, so restored.layout is the first document written after reading the old
        // one.
        const WindowPicture restored = WindowPicture::of(window);
        QCOMPARE(restored.documents, documents);
        QCOMPARE(restored.slideOut, slideOut);
        QCOMPARE(restored.fullWindow, fullWindow);

        // Written again, it is the same document, now with its version.
        QDomDocument written;
        // A fresh write after the restore, whose root must now carry version 1.
        QVERIFY(written.setContent(window.getCurrentLayoutState()));
        QCOMPARE(
            written.documentElement().attribute(QStringLiteral("version")), QStringLiteral("1"));
        QCOMPARE(withoutVersion(restored.layout), withoutVersion(saved));
    }

    void documentWindowsComeBackWhereTheyWere()
    {
        // Placed at the area's top edge and side by side, re-created in a window
        // that never had them, as after a restart.
        DockTestWindow window;
        window.showAndDiscover();
        QVERIFY(
            window.setCurrentLayoutState(fixture(QStringLiteral("slide-out-and-documents.xml"))));
        // SecondDoc sits at 310, ten pixels right of FirstDoc's 300-pixel width, both on the
        // area's top edge.
        QCOMPARE(
            documentNamed(window, QStringLiteral("FirstDoc"))->geometry(), QRect(0, 0, 300, 200));
        QCOMPARE(documentNamed(window, QStringLiteral("SecondDoc"))->geometry(),
            QRect(310, 0, 300, 200));

        // And in the window they are in.
        MdiSubWindow *first = documentNamed(window, QStringLiteral("FirstDoc"));
        // Activating a document in an area whose active document is maximised maximises it too, so
        // it is shown normal before its geometry is set.
        window.getCentralMdiArea()->setActiveSubWindow(first);
        first->showNormal();
        first->setGeometry(0, 0, 250, 150);
        // Saved at 250 by 150 and then moved, so the restore must put it back in the window it
        // already lives in.
        const QByteArray saved = window.getCurrentLayoutState();
        first->setGeometry(40, 60, 200, 120);
        QVERIFY(window.setCurrentLayoutState(saved));
        QCOMPARE(first->geometry(), QRect(0, 0, 250, 150));
    }

    void theActiveMaximisedDocumentComesBackActiveAndMaximised()
    {
        DockTestWindow window;
        window.showAndDiscover();
        QVERIFY(
            window.setCurrentLayoutState(fixture(QStringLiteral("slide-out-and-documents.xml"))));
        QMdiSubWindow *active = window.getCentralMdiArea()->activeSubWindow();
        QVERIFY(active);
        QCOMPARE(active->objectName(), QStringLiteral("ThirdDoc"));
        QVERIFY(active->isMaximized());
    }

    void versionsThisProgramCannotReadAreRefused_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("accepted");
        // Only "1" is accepted; 4000000000 lies beyond a 32-bit signed integer, and zero,
        // negative, non-numeric and empty values are refused as well.
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("newer") << QByteArray("2") << false;
        QTest::newRow("much newer") << QByteArray("4000000000") << false;
        QTest::newRow("zero") << QByteArray("0") << false;
        QTest::newRow("negative") << QByteArray("-1") << false;
        QTest::newRow("not a number") << QByteArray("one") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void versionsThisProgramCannotReadAreRefused()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, accepted);
        QByteArray layout = fixture(QStringLiteral("slide-out-and-documents.xml"));
        // Relies on the fixture's root tag being a bare layout tag; the empty row yields an empty
        // version attribute.
        layout.replace("<layout>", "<layout version=\"" + version + "\">");

        DockTestWindow window;
        window.showAndDiscover();
        const WindowPicture before = WindowPicture::of(window);
        // A refused document must leave the written layout exactly as before; an accepted one must
        // bring the fixture's three documents.
        QCOMPARE(window.setCurrentLayoutState(layout), accepted);
        if (!accepted)
            QCOMPARE(WindowPicture::of(window).layout, before.layout);
        else
            QCOMPARE(documentNames(window).size(), 3);
    }

    void aDocumentBrokenAtItsEndChangesNothing_data()
    {
        // Each row keeps the fixture intact up to a point near its end and damages only what
        // follows, so a restore that applied parts as it read them would already have changed the
        // window.
        const QByteArray layout = fixture(QStringLiteral("slide-out-and-documents.xml"));
        QTest::addColumn<QByteArray>("broken");
        // Cut inside a closing tag, so the text is no longer well-formed XML.
        QTest::newRow("cut short") << brokenAtItsEnd(layout, "</QMainWindow>", "</QMainWin");
        // Well-formed XML whose tool-bar and dock state is just four bytes.
        QTest::newRow("tool-bar and dock state of another kind") << brokenAtItsEnd(
            layout, "<QMainWindow>", "<QMainWindow>00 01 02 03</QMainWindow>\n</layout>\n");
        // Replaces the last document window's geometry with bytes of another kind, leaving earlier
        // document windows valid.
        QTest::newRow("last document's geometry of another kind")
            << brokenAtItsEnd(layout, "<Geometry>",
                   "<Geometry>de ad be ef 00 03</Geometry></MdiSubWindow></CentralMdiArea>"
                   "</layout>");
    }

    void aDocumentBrokenAtItsEndChangesNothing()
    {
        QFETCH(QByteArray, broken);
        DockTestWindow window;
        window.showAndDiscover();
        // The window is first given a state of its own: tool bar on the left, files slide-out,
        // properties full-window and a normal document at 20,30 sized 200 by 150.
        QToolBar *toolBar = window.findChild<QToolBar *>();
        QVERIFY(toolBar);
        window.addToolBar(Qt::LeftToolBarArea, toolBar);
        window.files->setSlideOutMode(true);
        window.getDockWidgetManager()->setFullWindowModeDockWidget(window.properties);
        MdiSubWindow *kept = openDocument(window, QStringLiteral("KeptDoc"));
        kept->showNormal();
        kept->setGeometry(20, 30, 200, 150);
        const WindowPicture before = WindowPicture::of(window);

        // The broken document must be refused, and every part of the picture, the tool bar's area
        // included, must match what was taken before.
        QVERIFY(!window.setCurrentLayoutState(broken));
        const WindowPicture after = WindowPicture::of(window);
        QCOMPARE(window.toolBarArea(toolBar), Qt::LeftToolBarArea);
        QCOMPARE(after.documents, before.documents);
        QCOMPARE(after.active, before.active);
        QCOMPARE(after.geometries, before.geometries);
        QCOMPARE(after.slideOut, before.slideOut);
        QCOMPARE(after.fullWindow, before.fullWindow);
        QCOMPARE(after.centralShown, before.centralShown);
        QCOMPARE(after.layout, before.layout);
    }
};

TARN_TEST_MAIN_WITH(TestLayoutDocument, Application)

#include "test_layout_document.moc"
