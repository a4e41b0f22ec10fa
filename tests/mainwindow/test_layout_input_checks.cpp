/*
 * Tests the checks a layout document passes before it is applied: MainWindowStateCheck on the
 * toolkit's binary main-window state, LayoutDocumentGuard on the document's text, and
 * LayoutRestoreMark, a file that marks a restore in progress. StateWriter and makeState build
 * states in the toolkit's stream format, either sound or spoiled in one way. StateWindow is a main
 * window with the dock widgets and tool bar those states name, so a state judged sound can be
 * handed to restoreState. States the toolkit writes itself, and each prefix of one, show that the
 * check accepts real output and refuses cut output. init and cleanup run around every test
 * function, resetting one Settings object and key for the mark tests.
 */
#include <gui/tarn/Settings.h>

#include "LayoutDocumentGuard_p.h"
#include "LayoutRestoreMark_p.h"
#include "MainWindowStateCheck_p.h"
#include "TestMain.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringEncoder>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>

#include <iterator>

using namespace Gui::Tarn;

namespace {

/**
 * Writes the toolkit's main-window state format piece by piece, to build the
 * shapes its writer could and could not produce. What it writes by default is
 * checked against the toolkit's own reader below.
 */
class StateWriter
{
public:
    // Setting the stream version keeps the encoding independent of the running Qt's default;
    // integers go out big-endian, QDataStream's default order.
    StateWriter()
        : stream(&bytes, QIODevice::WriteOnly)
    {
        stream.setVersion(QDataStream::Qt_5_0);
    }

    StateWriter &integer(qint32 value)
    {
        // Four bytes, most significant first.
        stream << value;
        return *this;
    }
    StateWriter &byte(quint8 value)
    {
        stream << value;
        return *this;
    }
    StateWriter &name(const QString &text)
    {
        // A QString goes out as a 32-bit byte count followed by its UTF-16 code units, so "Files"
        // takes 4 + 10 bytes.
        stream << text;
        return *this;
    }
    StateWriter &rawNameLength(quint32 length)
    {
        // Only the byte count is written, so the caller decides what characters, if any, follow
        // it.
        stream << length;
        return *this;
    }
    StateWriter &dockWidget(const QString &dockName, quint8 flags = 1, qint32 position = 0)
    {
        // The marker, the name, the flags and position, then three integers the same for every
        // dock widget; makeState spoils the flags with 4 and the position with 0x7fffffff.
        return byte(0xfb)
            .name(dockName)
            .byte(flags)
            .integer(position)
            .integer(600)
            .integer(0)
            .integer(0);
    }

    // Declared before stream so it exists when the stream is constructed over it; every writer
    // method appends here.
    QByteArray bytes;
    QDataStream stream;
};

/** The ways to spoil the state below; each but Sound names what the writer cannot do. */
enum class Spoil {
    // spoiledStatesAreRefused expects this, NestedAsDeepAsAllowed, UnreadMaximumOfAnyValue and
    // FloatingTabGroup in a window with grouped dragging to be accepted; every other value is
    // refused.
    Sound,
    DockAreaPlaceBeyondTheArray,
    NegativeDockAreaPlace,
    DockAreasOutOfOrder,
    MoreDockAreasThanAWindowHas,
    ToolBarCountBeyondTheBytes,
    ToolBarLineCountBeyondTheBytes,
    NameLongerThanTheState,
    NameOfOddLength,
    UnknownItemMarker,
    UnknownOrientation,
    AreaTurnedAcrossItsSide,
    UnknownDockFlags,
    CurrentTabOutsideItsGroup,
    CornerOfAnotherSide,
    OtherVersion,
    NoVersionMarker,
    NoDockAreaBlock,
    OldToolBarMarker,
    FloatingTabGroup,
    NestedAsDeepAsAllowed,
    NestedOneDeeperThanAllowed,
    PositionBeyondAnyScreen,
    UnreadMaximumOfAnyValue,
    DockedToolBarWithFloatingGeometry,
    BytesAfterTheToolBars,
};

/** The left area's own sequence holding sequences, @p levels deep in all. */
void writeNestedSequences(StateWriter &state, int levels, int depth = 1)
{
    // The area's own sequence runs along the left side; nested ones turn.
    state.byte(0xfc).byte(depth % 2 ? 2 : 1).integer(1);
    // The deepest level holds the Files dock widget; for levels 3 the sequences at depths 1, 2 and
    // 3 get orientations 2, 1 and 2, alternating Qt::Vertical and Qt::Horizontal.
    if (depth == levels) {
        state.dockWidget(QStringLiteral("Files"));
        return;
    }
    // An item entry comes before each nested sequence, as in the right area where a sequence holds
    // a tab group.
    state.byte(0xfc).integer(0).integer(600).integer(0).integer(0);
    writeNestedSequences(state, levels, depth + 1);
}

/**
 * A left dock area with "Files" and a tab group of "Log" and "Outline" on the
 * right, and the tool bar "Tools" at the top; spoiled as @p spoil says.
 */
QByteArray makeState(Spoil spoil)
{
    StateWriter state;
    // The state opens with a marker and a version number: NoVersionMarker changes the marker and
    // OtherVersion writes 1 in place of 0.
    state.integer(spoil == Spoil::NoVersionMarker ? 0xfe : 0xff);
    state.integer(spoil == Spoil::OtherVersion ? 1 : 0);
    // Ends the state right after the version with a short block and no dock-area block at all.
    if (spoil == Spoil::NoDockAreaBlock) {
        state.byte(0xfc).integer(0);
        return state.bytes;
    }

    // The number of dock areas that follow: 2 here, or 5 for MoreDockAreasThanAWindowHas, one more
    // than the four sides a main window has.
    state.byte(0xfd).integer(spoil == Spoil::MoreDockAreasThanAWindowHas ? 5 : 2);
    // The left area is written as place 0 and the right as place 1; the spoils move the left one
    // to 64, to -1, or to 2 with the right then written as 0, out of order.
    qint32 leftPlace = 0;
    if (spoil == Spoil::DockAreaPlaceBeyondTheArray)
        leftPlace = 0x40;
    else if (spoil == Spoil::NegativeDockAreaPlace)
        leftPlace = -1;
    else if (spoil == Spoil::DockAreasOutOfOrder)
        leftPlace = 2;
    state.integer(leftPlace).integer(200).integer(600);
    // The left area holds nested sequences exactly maximumNesting deep, or one deeper, or else a
    // single sequence with Files.
    if (spoil == Spoil::NestedAsDeepAsAllowed || spoil == Spoil::NestedOneDeeperThanAllowed) {
        writeNestedSequences(state,
            MainWindowStateCheck::maximumNesting + (spoil == Spoil::NestedAsDeepAsAllowed ? 0 : 1));
    } else {
        // Orientation 2 is Qt::Vertical, the way the left side runs; 1 turns the area across its
        // side and 3 is no Qt::Orientation.
        const quint8 orientation = spoil == Spoil::UnknownOrientation ? 3
            : spoil == Spoil::AreaTurnedAcrossItsSide                 ? 1
                                                                      : 2;
        state.byte(0xfc).byte(orientation).integer(1);
        // These spoils put an item before Files: one with an unknown marker, a name whose length
        // runs far past the state's end with no characters, or a 3-byte name that leaves half a
        // UTF-16 character.
        if (spoil == Spoil::UnknownItemMarker)
            state.byte(0xf0).name(QStringLiteral("Files")).byte(1);
        else if (spoil == Spoil::NameLongerThanTheState)
            state.byte(0xfb).rawNameLength(0x7ffffff0);
        else if (spoil == Spoil::NameOfOddLength)
            state.byte(0xfb).rawNameLength(3).byte('F').byte(0).byte('i');
        state.dockWidget(QStringLiteral("Files"), spoil == Spoil::UnknownDockFlags ? 4 : 1,
            spoil == Spoil::PositionBeyondAnyScreen ? 0x7fffffff : 0);
    }

    // The right area: a sequence holding a tab group, as the toolkit nests them.
    state.integer(spoil == Spoil::DockAreasOutOfOrder ? 0 : 1).integer(200).integer(600);
    state.byte(0xfc).byte(2).integer(1);
    state.byte(0xfc).integer(0).integer(600).integer(59);
    // A group's maximum is a sum the toolkit never reads back.
    state.integer(spoil == Spoil::UnreadMaximumOfAnyValue ? -5 : 16777241);
    // The tab group's current index comes first and its count of dock widgets last: with Log and
    // Outline, indexes 0 and 1 are valid, and CurrentTabOutsideItsGroup writes 2.
    state.byte(0xfa).integer(spoil == Spoil::CurrentTabOutsideItsGroup ? 2 : 1).byte(1).integer(2);
    state.dockWidget(QStringLiteral("Log")).dockWidget(QStringLiteral("Outline"));

    state.integer(500).integer(600);
    // The four corners, in Qt::Corner order, each name the Qt::DockWidgetArea holding them, 4 for
    // top and 8 for bottom; writing 8 for the top-left corner gives it to a side it does not
    // touch.
    state.integer(spoil == Spoil::CornerOfAnotherSide ? 8 : 4).integer(4).integer(8).integer(8);

    // A floating tab group holding Floating, accepted only for a window with grouped dragging, as
    // the data rows show.
    if (spoil == Spoil::FloatingTabGroup) {
        state.byte(0xf9).integer(100).integer(100).integer(399).integer(299);
        state.byte(0xfa).integer(0).byte(1).integer(1).dockWidget(QStringLiteral("Floating"));
    }

    // OldToolBarMarker writes the tool-bar block's marker as states from before Qt 4.3 had it.
    state.byte(spoil == Spoil::OldToolBarMarker ? 0xfe : 0xfc);
    // The tool-bar line count, then per line two integers, the second its tool-bar count;
    // 0x7fffffff in either promises far more entries than bytes follow.
    state.integer(spoil == Spoil::ToolBarLineCountBeyondTheBytes ? 0x7fffffff : 1);
    state.integer(2).integer(spoil == Spoil::ToolBarCountBeyondTheBytes ? 0x7fffffff : 1);
    // The Tools entry, matched by object name to the window's tool bar.
    state.name(QStringLiteral("Tools")).byte(1).integer(0).integer(-1);
    // DockedToolBarWithFloatingGeometry writes 2 here where the sound state has 0.
    state.integer(spoil == Spoil::DockedToolBarWithFloatingGeometry ? 2 : 0).integer(0);
    // One byte more after an otherwise complete state.
    if (spoil == Spoil::BytesAfterTheToolBars)
        state.byte(0);
    return state.bytes;
}

/** A main window with the dock widgets and the tool bar that the state above names. */
class StateWindow : public QMainWindow
{
public:
    explicit StateWindow(bool grouped = false)
    {
        // GroupedDragging is the only option checkWindow passes on, as whether floating tab groups
        // may appear.
        if (grouped)
            setDockOptions(dockOptions() | QMainWindow::GroupedDragging);
        setCentralWidget(new QTextEdit);
        // The names match those in the built states, since restoreState finds dock widgets and
        // tool bars by object name.
        for (const char *dockName : { "Files", "Log", "Outline", "Floating" }) {
            auto *dock = new QDockWidget(QString::fromLatin1(dockName), this);
            dock->setObjectName(QString::fromLatin1(dockName));
            dock->setWidget(new QLabel(QString::fromLatin1(dockName)));
            docks << dock;
        }
        // "Floating" waits outside the dock areas for the floating tab group that
        // takes it (Qt 6.4 loses the place it leaves in an area).
        for (QDockWidget *dock : docks.mid(0, 3))
            addDockWidget(Qt::LeftDockWidgetArea, dock);
        QToolBar *tools = addToolBar(QStringLiteral("Tools"));
        tools->setObjectName(QStringLiteral("Tools"));
        tools->addAction(QStringLiteral("Go"));
        resize(900, 700);
    }
    // In the order Files, Log, Outline, Floating, which the tests index as docks[0] to docks[3].
    QList<QDockWidget *> docks;

    MainWindowStateCheck::Window checkWindow() const
    {
        MainWindowStateCheck::Window window;
        // Only this field is set; the rest of the check's window description keeps its defaults.
        window.floatingTabGroups = dockOptions() & QMainWindow::GroupedDragging;
        return window;
    }
};

QByteArray nestedElements(int depth)
{
    // The root counts as a level: depth 3 gives a layout holding two nested a elements.
    return QByteArray("<layout>") + QByteArray("<a>").repeated(depth - 1)
        + QByteArray("</a>").repeated(depth - 1) + QByteArray("</layout>");
}

QByteArray utf16(const QString &text)
{
    QStringEncoder encoder(QStringConverter::Utf16LE);
    // UTF-16 little-endian text after its byte-order mark, as a file saved that way would begin.
    return QByteArray("\xff\xfe") + QByteArray(encoder(text));
}

} // namespace

// Registered so the data columns and QFETCH can carry Spoil values.
Q_DECLARE_METATYPE(Spoil)

class TestLayoutInputChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- the toolkit's main-window state -----------------------------------------

    void statesTheToolkitWritesAreSound_data()
    {
        QTest::addColumn<int>("arrangement");
        QTest::addColumn<bool>("grouped");
        const char *names[] = { "as built", "tabbed", "split and nested", "floating and hidden",
            "tool bars in lines", "corners", "dock widgets gone" };
        // Seven arrangements, each with and without grouped dragging, fourteen rows in all.
        for (int arrangement = 0; arrangement < int(std::size(names)); ++arrangement) {
            for (const bool grouped : { false, true }) {
                QTest::addRow("%s%s", names[arrangement], grouped ? ", grouped dragging" : "")
                    << arrangement << grouped;
            }
        }
    }

    void statesTheToolkitWritesAreSound()
    {
        QFETCH(int, arrangement);
        QFETCH(bool, grouped);
        StateWindow window(grouped);
        window.show();
        const QList<QDockWidget *> &docks = window.docks;
        // Each arrangement builds on the ones before it.
        if (arrangement >= 1) {
            window.addDockWidget(Qt::RightDockWidgetArea, docks[1]);
            window.tabifyDockWidget(docks[1], docks[2]);
        }
        if (arrangement >= 2) {
            // Floating is split beside Files, then Outline moved under Floating, so the left area
            // holds nested splits.
            window.splitDockWidget(docks[0], docks[3], Qt::Horizontal);
            window.splitDockWidget(docks[3], docks[2], Qt::Vertical);
        }
        if (arrangement >= 3) {
            docks[3]->setFloating(true);
            docks[1]->hide();
        }
        if (arrangement >= 4) {
            window.addToolBarBreak(Qt::TopToolBarArea);
            QToolBar *more = window.addToolBar(QStringLiteral("More"));
            more->setObjectName(QStringLiteral("More"));
            window.addToolBar(Qt::LeftToolBarArea, new QToolBar); // without a name
        }
        if (arrangement >= 5) {
            window.setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
            window.setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
        }
        if (arrangement >= 6) {
            // The toolkit keeps their places for them.
            delete docks[2];
            delete docks[3];
        }
        // Lets the layout settle before the state is taken.
        QCoreApplication::processEvents();
        const QByteArray state = window.saveState();
        QString reason;
        // The reason for a refusal is printed with the failure.
        QVERIFY2(MainWindowStateCheck::isSound(state, window.checkWindow(), &reason),
            qPrintable(reason));
    }

    void floatingTabGroupsAreSoundWhereTheyCanBe()
    {
        // Written by the toolkit after it restored a floating tab group.
        StateWindow window(true);
        window.show();
        // Restoring the built state makes the toolkit lay out a floating tab group itself, so the
        // state it writes back holds one, with the 0xf9 byte makeState also writes for it.
        QVERIFY(window.restoreState(makeState(Spoil::FloatingTabGroup)));
        QCoreApplication::processEvents();
        const QByteArray state = window.saveState();
        QVERIFY(state.contains(char(0xf9)));
        QVERIFY(MainWindowStateCheck::isSound(state, window.checkWindow()));
        // The same bytes are refused for a window whose check does not allow floating tab groups.
        QVERIFY(!MainWindowStateCheck::isSound(state, StateWindow(false).checkWindow()));
    }

    void everyCutOfASoundStateIsRefused()
    {
        StateWindow window;
        window.show();
        window.addDockWidget(Qt::RightDockWidgetArea, window.docks[1]);
        window.tabifyDockWidget(window.docks[1], window.docks[2]);
        window.splitDockWidget(window.docks[0], window.docks[3], Qt::Vertical);
        QCoreApplication::processEvents();
        const QByteArray state = window.saveState();
        QVERIFY(MainWindowStateCheck::isSound(state, window.checkWindow()));
        // Every prefix, from the empty one up to one byte short, must be refused; the message
        // names the length.
        for (qsizetype length = 0; length < state.size(); ++length) {
            QVERIFY2(!MainWindowStateCheck::isSound(state.left(length), window.checkWindow()),
                qPrintable(
                    QStringLiteral("cut after %1 of %2 bytes").arg(length).arg(state.size())));
        }
    }

    void spoiledStatesAreRefused_data()
    {
        QTest::addColumn<Spoil>("spoil");
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<bool>("sound");
        // Rows give the spoil, whether the window uses grouped dragging, and whether the check
        // must accept.
        QTest::newRow("sound") << Spoil::Sound << false << true;
        QTest::newRow("dock area beyond the toolkit's array (the crash)")
            << Spoil::DockAreaPlaceBeyondTheArray << false << false;
        QTest::newRow("negative dock area") << Spoil::NegativeDockAreaPlace << false << false;
        QTest::newRow("dock areas out of order") << Spoil::DockAreasOutOfOrder << false << false;
        QTest::newRow("five dock areas") << Spoil::MoreDockAreasThanAWindowHas << false << false;
        QTest::newRow("tool-bar count beyond the bytes (the freeze)")
            << Spoil::ToolBarCountBeyondTheBytes << false << false;
        QTest::newRow("tool-bar lines beyond the bytes")
            << Spoil::ToolBarLineCountBeyondTheBytes << false << false;
        QTest::newRow("name longer than the state")
            << Spoil::NameLongerThanTheState << false << false;
        QTest::newRow("name of odd length") << Spoil::NameOfOddLength << false << false;
        QTest::newRow("unknown item marker") << Spoil::UnknownItemMarker << false << false;
        QTest::newRow("unknown orientation") << Spoil::UnknownOrientation << false << false;
        QTest::newRow("area turned across its side")
            << Spoil::AreaTurnedAcrossItsSide << false << false;
        QTest::newRow("unknown dock flags") << Spoil::UnknownDockFlags << false << false;
        QTest::newRow("current tab outside its group")
            << Spoil::CurrentTabOutsideItsGroup << false << false;
        QTest::newRow("corner of another side") << Spoil::CornerOfAnotherSide << false << false;
        QTest::newRow("other version") << Spoil::OtherVersion << false << false;
        QTest::newRow("no version marker") << Spoil::NoVersionMarker << false << false;
        QTest::newRow("no dock-area block") << Spoil::NoDockAreaBlock << false << false;
        QTest::newRow("tool bars of before Qt 4.3") << Spoil::OldToolBarMarker << false << false;
        QTest::newRow("floating tab group where none can be")
            << Spoil::FloatingTabGroup << false << false;
        // The same spoil is accepted once grouped dragging allows floating tab groups.
        QTest::newRow("floating tab group with grouped dragging")
            << Spoil::FloatingTabGroup << true << true;
        QTest::newRow("nested as deep as allowed") << Spoil::NestedAsDeepAsAllowed << false << true;
        QTest::newRow("nested one deeper") << Spoil::NestedOneDeeperThanAllowed << false << false;
        QTest::newRow("position beyond any screen")
            << Spoil::PositionBeyondAnyScreen << false << false;
        QTest::newRow("unread maximum of any value")
            << Spoil::UnreadMaximumOfAnyValue << false << true;
        QTest::newRow("docked tool bar with a floating geometry")
            << Spoil::DockedToolBarWithFloatingGeometry << false << false;
        QTest::newRow("bytes after the tool bars")
            << Spoil::BytesAfterTheToolBars << false << false;
    }

    void spoiledStatesAreRefused()
    {
        QFETCH(Spoil, spoil);
        QFETCH(bool, grouped);
        QFETCH(bool, sound);
        StateWindow window(grouped);
        const QByteArray state = makeState(spoil);
        QString reason;
        QCOMPARE(MainWindowStateCheck::isSound(state, window.checkWindow(), &reason), sound);
        // A reason is filled in exactly when the state is refused.
        QCOMPARE(reason.isEmpty(), sound);
        // What is accepted, the toolkit reads as what it wrote.
        if (sound) {
            // Shown only here, and restoreState must succeed, so what the check lets through is
            // something the toolkit reads.
            window.show();
            QVERIFY(window.restoreState(state));
        }
    }

    // --- the text of a layout document -------------------------------------------

    void layoutTextsAreScreenedBeforeParsing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("plain") << QByteArray("<layout><CentralMdiArea/></layout>") << true;
        // Only the predefined entities and numeric character references are allowed as references.
        QTest::newRow("predefined entities and character references") << QByteArray(
            "<layout><MdiSubWindow name=\"&lt;&gt;&amp;&apos;&quot;&#65;&#x42;\"/></layout>")
                                                                      << true;
        QTest::newRow("declaration, comment, CDATA, processing instruction") << QByteArray(
            "<?xml version=\"1.0\"?><!-- c --><layout><![CDATA[<x>]]>"
            "<?note text?></layout>") << true;
        QTest::newRow("UTF-16 with a byte-order mark")
            << utf16(QStringLiteral("<layout/>")) << true;
        // maximumDepth counts the root, as nestedElements builds it.
        QTest::newRow("as deep as allowed")
            << nestedElements(LayoutDocumentGuard::maximumDepth) << true;
        QTest::newRow("one level deeper")
            << nestedElements(LayoutDocumentGuard::maximumDepth + 1) << false;
        QTest::newRow("document type") << QByteArray("<!DOCTYPE layout><layout/>") << false;
        // The document type is refused in UTF-16 too, where its text is not plain ASCII bytes.
        QTest::newRow("document type in UTF-16")
            << utf16(QStringLiteral("<!DOCTYPE layout><layout/>")) << false;
        QTest::newRow("entity declaration")
            << QByteArray("<!DOCTYPE layout [<!ENTITY e \"x\">]><layout>&e;</layout>") << false;
        QTest::newRow("external entity") << QByteArray(
            "<!DOCTYPE layout [<!ENTITY e SYSTEM \"/etc/passwd\">]><layout>&e;"
            "</layout>") << false;
        // An entity reference without any declaration is refused as well.
        QTest::newRow("undeclared entity") << QByteArray("<layout>&e;</layout>") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not well-formed") << QByteArray("<layout><a></layout>") << false;
        // maximumBytes of spaces alone, plus the tags around them, goes over the limit.
        QTest::newRow("too large") << (QByteArray("<layout>")
            + QByteArray(LayoutDocumentGuard::maximumBytes, ' ') + QByteArray("</layout>"))
                                   << false;
    }

    void layoutTextsAreScreenedBeforeParsing()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, acceptable);
        QString reason;
        QCOMPARE(LayoutDocumentGuard::isAcceptable(text, &reason), acceptable);
        QCOMPARE(reason.isEmpty(), acceptable);
    }

    // --- the mark of a layout being restored -------------------------------------

    void init()
    {
        // Every test function, the state tests included, starts with a minimal layout stored under
        // the key and synced.
        settings.setValue(key, QByteArray("<layout/>"));
        settings.sync();
    }

    void cleanup()
    {
        // Removes the key, the copy a taken mark sets aside, and the mark file, which some tests
        // leave in place.
        settings.remove(key);
        settings.remove(LayoutRestoreMark::brokenKey(key));
        QFile::remove(LayoutRestoreMark::fileName(&settings));
    }

    void markLastsWhileALayoutIsRestored()
    {
        const QString markFile = LayoutRestoreMark::fileName(&settings);
        // The mark file sits in the same directory as the settings file.
        QCOMPARE(QFileInfo(markFile).dir(), QFileInfo(settings.getFileName()).dir());
        {
            LayoutRestoreMark mark(&settings);
            QVERIFY(mark.begin(key));
            QFile file(markFile);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The mark file holds the key being restored and a newline.
            QCOMPARE(file.readAll(), key.toUtf8() + '\n');
            mark.end();
            QVERIFY(!QFile::exists(markFile));
            // Begun again and left open, so the destructor at the end of the block has to remove
            // the file.
            QVERIFY(mark.begin(key));
        }
        QVERIFY(!QFile::exists(markFile));
    }

    void markLeftBehindSetsTheLayoutAsideOnce()
    {
        // Writes a mark as a run that never finished would leave it, with no LayoutRestoreMark
        // holding it.
        QFile file(LayoutRestoreMark::fileName(&settings));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(key.toUtf8() + '\n');
        file.close();

        LayoutRestoreMark mark(&settings);
        // Taking it returns the key, moves the stored layout under brokenKey and deletes the mark;
        // a second call finds nothing.
        QCOMPARE(mark.takeUnfinished(), key);
        QVERIFY(!settings.getValue(key).isValid());
        QCOMPARE(settings.getValue(LayoutRestoreMark::brokenKey(key)).toByteArray(),
            QByteArray("<layout/>"));
        QVERIFY(!file.exists());
        QCOMPARE(mark.takeUnfinished(), QString());
    }

    void markHeldByARunningRestoreIsLeftAlone()
    {
        LayoutRestoreMark running(&settings);
        // The first mark stays begun while the second looks, so takeUnfinished must not return the
        // key, move the layout or delete the file.
        QVERIFY(running.begin(key));
        LayoutRestoreMark starting(&settings);
        QCOMPARE(starting.takeUnfinished(), QString());
        QCOMPARE(settings.getValue(key).toByteArray(), QByteArray("<layout/>"));
        QVERIFY(QFile::exists(LayoutRestoreMark::fileName(&settings)));
    }

    void markOfANameWithoutLayoutSetsNothingAside()
    {
        QFile file(LayoutRestoreMark::fileName(&settings));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A mark naming a key with no stored layout is deleted and reported as nothing, and other
        // keys stay as they are.
        file.write("Settings/NobodyLayoutState\n");
        file.close();
        LayoutRestoreMark mark(&settings);
        QCOMPARE(mark.takeUnfinished(), QString());
        QVERIFY(!file.exists());
        QCOMPARE(settings.getValue(key).toByteArray(), QByteArray("<layout/>"));
    }

private:
    // One settings object for every test function, used by init, cleanup and the mark tests.
    Settings settings { "LayoutInputChecks" };
    const QString key = QStringLiteral("Settings/MainWindowLayoutState");
};

TARN_TEST_MAIN(TestLayoutInputChecks)
#include "test_layout_input_checks.moc"
