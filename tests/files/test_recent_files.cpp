/*
 * Tests the recent-files list and the menu built on it. The list keeps cleaned, absolute paths
 * with the newest first and is bounded by a capacity. It emits contentsChanged only for real
 * changes, and it reloads its entries and capacity from the application's settings. The menu
 * rebuilds its entries from getFileList each time aboutToShow fires, and it hands a picked entry
 * to openFile. ProbeMenu replaces the list source and the opener so the menu can be checked
 * without real files. ApplicationProbe lets a test re-run the settings step after writing raw
 * values, and the last test opens an entry through the real open command.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/FileOpenHandler.h>
#include <gui/tarn/MruFileListMenu.h>
#include <gui/tarn/RecentFileList.h>
#include <gui/tarn/Settings.h>

#include "TestMain.h"

#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>

using namespace Gui::Tarn;

namespace {

/** A recent-files menu over a fixed list that records what it was asked to open. */
class ProbeMenu : public MruFileListMenu
{
    Q_OBJECT

public:
    // The menu reads this list only when aboutToShow fires, so tests fill it before emitting that
    // signal.
    QStringList files;
    // Each name that openFile receives is appended here in order, so a test can see which entry
    // was triggered.
    QStringList opened;

protected:
    QStringList getFileList() override { return files; }
    void openFile(const QString &fileName) override { opened.append(fileName); }
};

/** Gives the tests the application's settings step. */
class ApplicationProbe : public Application
{
public:
    using Application::Application;
    // loadSettings is protected in Application, so load exposes it. A test can then write raw
    // values into the settings and read them back into the running application's recent list.
    void load() { loadSettings(); }
};

// Builds "/data/file0.txt" up to "/data/file<count-1>.txt" in that order, and a count of 0 gives
// an empty list. Tests compare slices of it; for example, fileNames(2) is the first two entries of
// fileNames(6).
QStringList fileNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("/data/file%1.txt").arg(i));
    return names;
}

} // namespace

class TestRecentFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The five names file0 to file4 are pushed to the front of a default list whose capacity is 4,
    // so file0 falls off and file4 leads. Each push emits contentsChanged, five times in all,
    // including the push that drops an entry.
    void newestComesFirstAndTheOldestFallsOff()
    {
        RecentFileList list;
        QSignalSpy changed(&list, &RecentFileList::contentsChanged);
        for (const QString &name : fileNames(5))
            list.push_front(name);
        QCOMPARE(list.capacity(), size_t(4));
        QCOMPARE(list.getStringList(),
            QStringList(
                { "/data/file4.txt", "/data/file3.txt", "/data/file2.txt", "/data/file1.txt" }));
        QCOMPARE(changed.size(), 5);

        // file2 is already stored, so pushing it again moves it to the front instead of adding a
        // duplicate, and the size stays at 4.
        list.push_front(QStringLiteral("/data/file2.txt"));
        QCOMPARE(list.getStringList().first(), QStringLiteral("/data/file2.txt"));
        QCOMPARE(list.size(), size_t(4));
    }

    void namesAreStoredAbsoluteAndClean()
    {
        RecentFileList list;
        // The dot and dot-dot segments are resolved on push, so this name is stored as
        // /data/notes.txt.
        list.push_front(QStringLiteral("/data/./sub/../notes.txt"));
        // A relative name is made absolute against the current directory, and because it is pushed
        // last it comes first.
        list.push_front(QStringLiteral("relative.txt"));
        QCOMPARE(list.getStringList(),
            QStringList({ QDir::current().absoluteFilePath("relative.txt"), "/data/notes.txt" }));
        // contains cleans its argument the same way before it compares, so an uncleaned spelling
        // of a stored path still matches.
        QVERIFY(list.contains(QStringLiteral("/data/sub/../notes.txt")));
        QVERIFY2(!list.contains(QStringLiteral("/DATA/notes.txt")), "file names keep their case");
    }

    void unusableNamesAreIgnored_data()
    {
        // Each row is a name that push_front, push_back and remove must all ignore: an empty name,
        // a blank one, and a URL instead of a path.
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << "  ";
        QTest::newRow("address") << "file:///data/a.txt";
    }

    void unusableNamesAreIgnored()
    {
        QFETCH(QString, name);
        RecentFileList list;
        list.push_front(QStringLiteral("/data/a.txt"));
        // The spy starts after the valid push, so only the calls made with the unusable name are
        // counted, and none of them may emit.
        QSignalSpy changed(&list, &RecentFileList::contentsChanged);
        list.push_front(name);
        list.push_back(name);
        list.remove(name);
        QCOMPARE(list.getStringList(), QStringList({ "/data/a.txt" }));
        QCOMPARE(changed.size(), 0);
        QVERIFY(!list.contains(name));
    }

    void pushBackDropsTheFirstWhenFull()
    {
        // With a capacity of 2, push_back appends at the end. When the list is full, the front
        // entry goes, which leaves /b and /c.
        RecentFileList list(2);
        list.push_back(QStringLiteral("/a"));
        list.push_back(QStringLiteral("/b"));
        list.push_back(QStringLiteral("/c"));
        QCOMPARE(list.getStringList(), QStringList({ "/b", "/c" }));
    }

    void removeSignalsOnlyWhenSomethingWent()
    {
        RecentFileList list;
        list.push_front(QStringLiteral("/a"));
        QSignalSpy changed(&list, &RecentFileList::contentsChanged);
        // Removing an absent name changes nothing and emits nothing. Removing the only entry emits
        // once and leaves the list empty.
        list.remove(QStringLiteral("/b"));
        QCOMPARE(changed.size(), 0);
        list.remove(QStringLiteral("/a"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(list.size(), size_t(0));
    }

    void reducingTheCapacityCutsSilently()
    {
        // A list built from names takes its capacity from their count, 6 here, instead of the
        // default of 4.
        RecentFileList list(fileNames(6));
        QCOMPARE(list.capacity(), size_t(6));
        QSignalSpy changed(&list, &RecentFileList::contentsChanged);
        // Shrinking the capacity keeps the first entries, file0 and file1, and drops the rest
        // without emitting contentsChanged.
        list.set_capacity(2);
        QCOMPARE(list.getStringList(), fileNames(2));
        QCOMPARE(changed.size(), 0);
    }

    void capacityIsBounded()
    {
        // A capacity above maximumCapacity is clamped to it, both in the constructor and in
        // setCapacity; size_t(-1) is the largest size_t.
        RecentFileList list(1000);
        QCOMPARE(list.capacity(), RecentFileList::maximumCapacity);
        list.setCapacity(size_t(-1));
        QCOMPARE(list.capacity(), RecentFileList::maximumCapacity);
    }

    void storedListsAreCleaned()
    {
        RecentFileList list(3);
        // Assigning a list cleans it. Empty and blank names are skipped, and names that match
        // after cleaning ("/./b" is "/b") are dropped. Only the first 3 entries, the capacity, are
        // kept, so /d goes.
        list = QStringList { "/a", "", "/a", "/b", "  ", "/./b", "/c", "/d" };
        QCOMPARE(list.getStringList(), QStringList({ "/a", "/b", "/c" }));
        // A list of one name does not lower the capacity below the default of 4, unlike the list
        // of six names above.
        QCOMPARE(RecentFileList(QStringList { "/x" }).capacity(), size_t(4));
    }

    void iteratorsAndIndexing()
    {
        RecentFileList list(fileNames(3));
        // at(i) returns an iterator, and an index equal to the size gives end().
        QCOMPARE(*list.at(1), QStringLiteral("/data/file1.txt"));
        QVERIFY(list.at(3) == list.end());
        QCOMPARE(int(std::distance(list.begin(), list.end())), 3);
        // The copy keeps both the entries and the capacity.
        const RecentFileList copy(list);
        QCOMPARE(copy.getStringList(), list.getStringList());
        QCOMPARE(copy.capacity(), list.capacity());
    }

    void listAndCapacityPersistInTheSettings_data()
    {
        // Each row gives a capacity and a list written raw into the settings, followed by the
        // capacity and list expected after loading.
        QTest::addColumn<QVariant>("storedCapacity");
        QTest::addColumn<QStringList>("storedList");
        QTest::addColumn<size_t>("capacity");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("as saved") << QVariant(6) << fileNames(3) << size_t(6) << fileNames(3);
        QTest::newRow("capacity clamped")
            << QVariant(100000) << fileNames(2) << RecentFileList::maximumCapacity << fileNames(2);
        // A negative stored capacity is not used, so the capacity stays at the 4 set just before
        // loading.
        QTest::newRow("negative capacity ignored")
            << QVariant(-3) << fileNames(2) << size_t(4) << fileNames(2);
        // The stored list is cleaned on load in the same way as on assignment.
        QTest::newRow("dirty list") << QVariant(4) << QStringList { "", "/a", "/a", "/b" }
                                    << size_t(4) << QStringList { "/a", "/b" };
    }

    void listAndCapacityPersistInTheSettings()
    {
        QFETCH(QVariant, storedCapacity);
        QFETCH(QStringList, storedList);
        QFETCH(size_t, capacity);
        QFETCH(QStringList, list);
        Settings *settings = Application::getInstance()->getSettings();
        settings->setValue(QStringLiteral("Recent File List Capacity"), storedCapacity);
        settings->setValue(QStringLiteral("Recent File List"), storedList);
        RecentFileList *recent = Application::getInstance()->getRecentFileList();
        // The capacity is reset to 4 before each load. Rows whose stored capacity is ignored then
        // show 4, not a value left behind by an earlier row.
        recent->setCapacity(4);
        static_cast<ApplicationProbe *>(Application::getInstance())->load();
        QCOMPARE(recent->capacity(), capacity);
        QCOMPARE(recent->getStringList(), list);
    }

    void entryTexts_data()
    {
        // Rows 0 to 8 get the mnemonics &1 to &9, and rows 9 to 34 get &A to &Z. Any later row
        // gets the plain number row+1 with no mnemonic. An ampersand in the name is doubled so
        // that it shows literally.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 0 << "/a.txt"
                               << "&1 - /a.txt";
        QTest::newRow("ninth") << 8 << "/a.txt"
                               << "&9 - /a.txt";
        QTest::newRow("tenth") << 9 << "/a.txt"
                               << "&A - /a.txt";
        QTest::newRow("last letter") << 34 << "/a.txt"
                                     << "&Z - /a.txt";
        // Row 35 is the 36th entry; no letter is left for it, so its text starts with "36" and has
        // no ampersand.
        QTest::newRow("beyond Z") << 35 << "/a.txt"
                                  << "36 - /a.txt";
        QTest::newRow("ampersand") << 0 << "/R&D/a&b.txt"
                                   << "&1 - /R&&D/a&&b.txt";
    }

    void entryTexts()
    {
        QFETCH(int, row);
        QFETCH(QString, fileName);
        QFETCH(QString, text);
        QCOMPARE(MruFileListMenu::entryText(row, fileName), text);
    }

    void menuShowsTheListWhenItOpens()
    {
        ProbeMenu menu;
        QCOMPARE(menu.title(), QStringLiteral("&Recent Files"));
        QCOMPARE(menu.objectName(), QStringLiteral("MruFileListMenu"));
        // With 12 names, the tenth to twelfth entries use the letters A to C.
        menu.files = fileNames(12);
        Q_EMIT menu.aboutToShow();
        const QList<QAction *> entries = menu.actions();
        QCOMPARE(entries.size(), 12);
        QCOMPARE(entries.at(0)->text(), QStringLiteral("&1 - /data/file0.txt"));
        QCOMPARE(entries.at(9)->text(), QStringLiteral("&A - /data/file9.txt"));
        QCOMPARE(entries.at(11)->text(), QStringLiteral("&C - /data/file11.txt"));
        // Entry object names count from 1, while rows count from 0.
        QCOMPARE(entries.at(0)->objectName(), QStringLiteral("file-mru-file1"));

        // Triggering the eleventh entry hands its full file name to openFile.
        entries.at(10)->trigger();
        QCOMPARE(menu.opened, QStringList({ "/data/file10.txt" }));

        // An empty list yields one disabled "None" entry, which replaces the 12 entries from
        // before.
        menu.files.clear();
        Q_EMIT menu.aboutToShow();
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions().first()->text(), QStringLiteral("None"));
        QVERIFY(!menu.actions().first()->isEnabled());
    }

    void menuOpensThroughTheFileOpenCommand()
    {
        ActionManager *actions = Application::getInstance()->getActionManager();
        // A FileOpenHandler is installed only if none is registered, so the default menu's open
        // goes through the application's open command.
        if (!actions->getHandler(FileOpenHandler::Name()))
            actions->addHandler(new FileOpenHandler(Application::getInstance()));
        RecentFileList *recent = Application::getInstance()->getRecentFileList();
        recent->setCapacity(4);
        // This path does not exist, so opening it fails.
        recent->push_front(QStringLiteral("/nobody/opens/this.txt"));
        MruFileListMenu menu;
        Q_EMIT menu.aboutToShow();
        // The default menu reads the application's recent list, so its first entry is the path
        // just pushed. The failed open of that path removes it from the list.
        menu.actions().first()->trigger();
        QVERIFY2(!recent->contains(QStringLiteral("/nobody/opens/this.txt")),
            "a recent file that fails to open leaves the list");
    }
};

TARN_TEST_MAIN_WITH(TestRecentFiles, ApplicationProbe)

#include "test_recent_files.moc"
