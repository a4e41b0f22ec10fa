/*
 * Tests DataCollector and the records it gathers. They check which record lists a request wants
 * for its type, where appended records land and which widgets a request concerns. They also cover
 * the static helpers that split dialog filters, take extensions from patterns, match and append
 * extensions, build filter strings, look records up by index and wrap long file names. Most tests
 * are data driven: QTest runs each slot once for every row that its matching *_data slot adds.
 * RecordReceiver supplies the slots the records name, and one test deletes it to show that records
 * become empty once their receiver is gone.
 */
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/ExitAppData.h>
#include <gui/tarn/ModifiedFileData.h>
#include <gui/tarn/NewFileData.h>
#include <gui/tarn/NewWindowData.h>
#include <gui/tarn/OpenFileChoice.h>
#include <gui/tarn/OpenFileData.h>
#include <gui/tarn/SaveFileAsData.h>

#include "TestMain.h"

#include <QtWidgets/QWidget>

using namespace Gui::Tarn;

// Needed so the enum can be a QTest::addColumn column type and be read back with QFETCH.
Q_DECLARE_METATYPE(DataCollector::DesiredDataType)

class QMdiArea;

namespace {

/** Has the slots the records name; records are checked for them where they are made. */
class RecordReceiver : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    // The bodies do nothing: these tests only build records against the signatures and never check
    // what a slot returns.
    bool create() { return true; }
    bool open(QString) { return true; }
    bool save() { return true; }
    void setModified(bool) { }
    bool make(QMdiArea *) { return true; }
};

} // namespace

// Each private slot is one test. A slot named X_data supplies the rows for the slot X.
class TestDataCollector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a request type with the position of its wants* query in the list that the
    // test builds. The order of that list must therefore match these numbers, from new file at 0
    // to exit at 7.
    void eachTypeWantsOnlyItsRecords_data()
    {
        QTest::addColumn<DataCollector::DesiredDataType>("type");
        QTest::addColumn<int>("wantedIndex");
        QTest::newRow("new file") << DataCollector::NewFileDataType << 0;
        QTest::newRow("open file") << DataCollector::OpenFileDataType << 1;
        QTest::newRow("save as") << DataCollector::SaveFileAsDataType << 2;
        QTest::newRow("modified file") << DataCollector::ModifiedFileDataType << 3;
        QTest::newRow("new window") << DataCollector::NewWindowDataType << 4;
        QTest::newRow("property items") << DataCollector::PropItemDataType << 5;
        QTest::newRow("help") << DataCollector::HelpDataType << 6;
        QTest::newRow("exit") << DataCollector::ExitAppDataType << 7;
    }

    // For the "help" row, wantedIndex is 6, so only wantsHelpData() may answer true and the other
    // seven must be false.
    void eachTypeWantsOnlyItsRecords()
    {
        QFETCH(DataCollector::DesiredDataType, type);
        QFETCH(int, wantedIndex);
        const DataCollector request(type);
        const QList<bool> wants = { request.wantsNewFileData(), request.wantsOpenFileData(),
            request.wantsSaveFileAsData(), request.wantsModifiedFileData(),
            request.wantsNewWindowData(), request.wantsPropItemData(), request.wantsHelpData(),
            request.wantsExitAppData() };
        // The failure message is the index i, which names the query that disagreed.
        for (int i = 0; i < wants.size(); ++i)
            QVERIFY2(wants.at(i) == (i == wantedIndex), qPrintable(QString::number(i)));
    }

    // A request made for HelpDataType still takes every kind of record. append sorts each record
    // into the list for its own kind, whatever type was asked for, so each list ends up with
    // exactly one entry.
    void recordsGoToTheirOwnListsWhateverTheRequest()
    {
        RecordReceiver receiver;
        DataCollector request(DataCollector::HelpDataType);
        request.append(NewFileData(&receiver, "1create()", QStringLiteral("Text")));
        request.append(OpenFileData(
            &receiver, "1open(QString)", QStringLiteral("Text"), QStringLiteral("*.txt")));
        request.append(
            SaveFileAsData(QStringLiteral("Text"), QStringLiteral("*.txt"), QStringLiteral("txt")));
        request.append(
            ModifiedFileData(&receiver, "1save()", "1setModified(bool)", QStringLiteral("a.txt")));
        request.append(NewWindowData(
            &receiver, "1make(QMdiArea*)", QStringLiteral("&Browser"), QStringLiteral("browser")));
        request.append(ExitAppData(false));
        QCOMPARE(request.getNewFileDataList()->size(), 1);
        QCOMPARE(request.getOpenFileDataList()->size(), 1);
        QCOMPARE(request.getSaveFileAsDataList()->size(), 1);
        QCOMPARE(request.getModifiedFileDataList()->size(), 1);
        QCOMPARE(request.getNewWindowDataList()->size(), 1);
        QCOMPARE(request.getExitAppDataList()->size(), 1);
        // ExitAppData(false) was appended above, so the stored record must report that exit is not
        // allowed.
        QVERIFY(!request.getExitAppDataList()->first().canExit());
    }

    // A request concerns only the widgets added to it. An empty list counts as contained, and a
    // list with one unknown widget fails as a whole.
    void widgetsConcernTheRequestUnlessExiting()
    {
        QWidget shown;
        QWidget other;
        DataCollector request(DataCollector::ModifiedFileDataType);
        request.addWidget(&shown);
        QVERIFY(request.containsWidget(&shown));
        QVERIFY(!request.containsWidget(&other));
        QVERIFY(request.containsWidgets({}));
        QVERIFY(request.containsWidgets({ &shown }));
        QVERIFY(!request.containsWidgets({ &shown, &other }));

        // With the second constructor argument true, every widget counts as concerned, even one
        // that was never added.
        const DataCollector exiting(DataCollector::ModifiedFileDataType, true);
        QVERIFY(exiting.containsWidget(&other));
        QVERIFY(exiting.containsWidgets({ &shown, &other }));
    }

    // Records notice when their receiver is deleted: isEmpty turns true after the delete, although
    // the records themselves are never touched.
    void recordsBecomeEmptyWhenTheirReceiverGoes()
    {
        auto *receiver = new RecordReceiver;
        const NewFileData newFile(receiver, "1create()", QStringLiteral("Text"));
        const OpenFileChoice choice(OpenFileData(receiver, "1open(QString)", QStringLiteral("Text"),
                                        QStringLiteral("*.txt")),
            QStringLiteral("a.txt"));
        const ModifiedFileData modified(
            receiver, "1save()", "1setModified(bool)", QStringLiteral("a.txt"));
        QVERIFY(!newFile.isEmpty());
        QVERIFY(!choice.isEmpty());
        QVERIFY(!modified.isEmpty());
        delete receiver;
        QVERIFY(newFile.isEmpty());
        QVERIFY(choice.isEmpty());
        QVERIFY(modified.isEmpty());
        // A choice built from a default OpenFileData and no file name is empty from the start.
        QVERIFY(OpenFileChoice(OpenFileData(), QString()).isEmpty());
    }

    // The description is the text before the parentheses, with runs of white space collapsed. The
    // patterns are the simplified text inside them. Without a '(' that is followed by a ')', the
    // whole filter is the description and the patterns are empty; "Odd ) (*.x" has no ')' after
    // its '('.
    void parseFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("patterns");
        QTest::newRow("plain") << "Schematics (*.sch *.sym)"
                               << "Schematics"
                               << "*.sch *.sym";
        QTest::newRow("white space simplified") << "  Text   files ( *.txt    *.log )"
                                                << "Text files"
                                                << "*.txt *.log";
        QTest::newRow("no parentheses") << "Everything"
                                        << "Everything"
                                        << "";
        QTest::newRow("closing before opening") << "Odd ) (*.x"
                                                << "Odd ) (*.x"
                                                << "";
    }

    void parseFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, description);
        QFETCH(QString, patterns);
        QString parsedDescription;
        QString parsedPatterns;
        DataCollector::parseFilter(filter, parsedDescription, parsedPatterns);
        QCOMPARE(parsedDescription, description);
        QCOMPARE(parsedPatterns, patterns);
    }

    // Undotted parsing splits on every dot, so "*.tar.gz" yields tar and gz. Dotted parsing keeps
    // everything after the first dot, accepts ';' between patterns, turns "*.*" and "*" into "*",
    // and drops parts without a dot such as "Makefile".
    void parseExtensions_data()
    {
        QTest::addColumn<QString>("patterns");
        QTest::addColumn<bool>("dotted");
        QTest::addColumn<QStringList>("extensions");
        QTest::newRow("undotted") << "*.sch *.sym" << false << QStringList { "sch", "sym" };
        QTest::newRow("undotted splits a double suffix")
            << "*.tar.gz" << false << QStringList { "tar", "gz" };
        QTest::newRow("dotted keeps a double suffix")
            << "*.sch;*.tar.gz" << true << QStringList { "sch", "tar.gz" };
        QTest::newRow("dotted any file") << "*.*" << true << QStringList { "*" };
        QTest::newRow("dotted bare star") << "*" << true << QStringList { "*" };
        QTest::newRow("dotted drops dotless parts")
            << "Makefile *.mk" << true << QStringList { "mk" };
    }

    void parseExtensions()
    {
        QFETCH(QString, patterns);
        QFETCH(bool, dotted);
        QFETCH(QStringList, extensions);
        QCOMPARE(DataCollector::parseExtensions(patterns, dotted), extensions);
    }

    // hasExtension is called with dotted set to true. Matching ignores case, a double suffix must
    // match whole ("notes.gz" fails against "*.tar.gz"), "*.*" matches even a name without a dot
    // and reports "*", and a dot in a folder name, as in "/a.sch/top", does not count.
    void hasExtension_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("patterns");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<QString>("matched");
        QTest::newRow("case ignored") << "/d/design.SCH"
                                      << "*.sch" << true << "sch";
        QTest::newRow("second pattern") << "top.sym"
                                        << "*.sch *.sym" << true << "sym";
        QTest::newRow("double suffix") << "/src/tarn.tar.gz"
                                       << "*.txt *.tar.gz" << true << "tar.gz";
        QTest::newRow("double suffix needs both parts") << "notes.gz"
                                                        << "*.tar.gz" << false << "";
        QTest::newRow("any file") << "README"
                                  << "*.*" << true << "*";
        QTest::newRow("no match") << "top.vhd"
                                  << "*.sch *.sym" << false << "";
        QTest::newRow("dot in folder only") << "/a.sch/top"
                                            << "*.sch" << false << "";
    }

    void hasExtension()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, patterns);
        QFETCH(bool, matches);
        QFETCH(QString, matched);
        // found starts empty, and the "no match" rows expect it to stay empty.
        QString found;
        QCOMPARE(DataCollector::hasExtension(fileName, patterns, true, &found), matches);
        QCOMPARE(found, matched);
    }

    // isExtension takes a bare extension rather than a file name. "SCH" matches the second pattern
    // and reports the lower-case "sch" taken from the pattern. Undotted, "gz" matches "*.tar.gz"
    // because that pattern splits into tar and gz.
    void isExtensionComparesOneExtension()
    {
        QString matched;
        QVERIFY(DataCollector::isExtension(
            QStringLiteral("SCH"), QStringLiteral("*.sym *.sch"), true, &matched));
        QCOMPARE(matched, QStringLiteral("sch"));
        QVERIFY(
            DataCollector::isExtension(QStringLiteral("gz"), QStringLiteral("*.tar.gz"), false));
        QVERIFY(!DataCollector::isExtension(QStringLiteral("vhd"), QStringLiteral("*.sch"), true));
    }

    // The patterns are "*.sch *.sym" with "sch" as the default. A name without a suffix gains
    // ".sch", and "top." gains only "sch". A known suffix stays even when forced. A foreign suffix
    // is kept unless force is true, and a dot in a folder name is ignored.
    void appendExtensionIfNeeded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no suffix") << "top" << false << "top.sch";
        QTest::newRow("trailing dot") << "top." << false << "top.sch";
        QTest::newRow("known suffix") << "top.sym" << true << "top.sym";
        QTest::newRow("foreign suffix kept") << "top.txt" << false << "top.txt";
        QTest::newRow("foreign suffix forced") << "top.txt" << true << "top.txt.sch";
        QTest::newRow("dot in folder") << "/a.b/top" << false << "/a.b/top.sch";
    }

    void appendExtensionIfNeeded()
    {
        QFETCH(QString, name);
        QFETCH(bool, force);
        QFETCH(QString, expected);
        QString result = name;
        const bool changed = DataCollector::appendExtensionIfNeeded(
            result, QStringLiteral("*.sch *.sym"), QStringLiteral("sch"), force);
        QCOMPARE(result, expected);
        // The return value must be true exactly when the name was changed.
        QCOMPARE(changed, expected != name);
    }

    // With true, the "*.*" record is left out and two entries are appended. The combined entry
    // gathers the other records' patterns once each, so "*.sym" appears only once. "All Files (*)"
    // comes last. With false, the records are listed as given with nothing added. A null list
    // still yields "All Files (*)".
    void openFiltersEndWithTheCombinedEntries()
    {
        RecordReceiver receiver;
        const QList<OpenFileData> records = {
            OpenFileData(&receiver, "1open(QString)", QStringLiteral("Schematics"),
                QStringLiteral("*.sch *.sym")),
            OpenFileData(
                &receiver, "1open(QString)", QStringLiteral("Anything"), QStringLiteral("*.*")),
            OpenFileData(
                &receiver, "1open(QString)", QStringLiteral("Symbols"), QStringLiteral("*.sym")),
        };
        QCOMPARE(OpenFileData::getFilters(&records, true),
            QStringLiteral("Schematics (*.sch *.sym);;Symbols (*.sym);;"
                           "All Quarva Files (*.sch *.sym);;All Files (*)"));
        QCOMPARE(OpenFileData::getFilters(&records, false),
            QStringLiteral("Schematics (*.sch *.sym);;Anything (*.*);;Symbols (*.sym)"));
        QCOMPARE(OpenFileData::getFilters(nullptr, true), QStringLiteral("All Files (*)"));
    }

    // Lookup by file name ignores case and takes the first matching record, so "x.gz" falls
    // through to "*.*" at index 1. A null list gives -1.
    void recordLookUps()
    {
        RecordReceiver receiver;
        const QList<OpenFileData> open = {
            OpenFileData(&receiver, "1open(QString)", QStringLiteral("Archives"),
                QStringLiteral("*.tar.gz")),
            OpenFileData(
                &receiver, "1open(QString)", QStringLiteral("Anything"), QStringLiteral("*.*")),
        };
        QCOMPARE(OpenFileData::getIndexUsingFileName(QStringLiteral("x.TAR.GZ"), &open), 0);
        QCOMPARE(OpenFileData::getIndexUsingFileName(QStringLiteral("x.gz"), &open), 1);
        QCOMPARE(OpenFileData::getIndexUsingFileName(QStringLiteral("x.gz"), nullptr), -1);

        const QList<SaveFileAsData> save = {
            SaveFileAsData(QStringLiteral("Text"), QStringLiteral("*.txt"), QStringLiteral("txt")),
            SaveFileAsData(
                QStringLiteral("Archive"), QStringLiteral("*.tar.gz"), QStringLiteral("tar.gz")),
        };
        QCOMPARE(
            SaveFileAsData::getFilters(&save), QStringLiteral("Text (*.txt);;Archive (*.tar.gz)"));
        // Lookup by filter needs the full "Description (patterns)" text; the description alone
        // does not match.
        QCOMPARE(
            SaveFileAsData::getIndexUsingFilter(QStringLiteral("Archive (*.tar.gz)"), &save), 1);
        QCOMPARE(SaveFileAsData::getIndexUsingFilter(QStringLiteral("Archive"), &save), -1);
        QCOMPARE(SaveFileAsData::getIndexUsingDescription(QStringLiteral("Text"), &save), 0);
        QCOMPARE(SaveFileAsData::getIndexUsingFileName(QStringLiteral("b.tar.gz"), &save), 1);
        QCOMPARE(SaveFileAsData::getIndexUsingFileName(QStringLiteral("b.doc"), &save), -1);
        QCOMPARE(SaveFileAsData::getIndexUsingDescription(QStringLiteral("Text"), nullptr), -1);

        const QList<ModifiedFileData> modified = {
            ModifiedFileData(&receiver, "1save()", "1setModified(bool)", QStringLiteral("a")),
            ModifiedFileData(&receiver, "1save()", "1setModified(bool)", QStringLiteral("b")),
        };
        // ModifiedFileData lookup needs both the object and the file name to match, so a null
        // object gives -1 even though "b" exists.
        QCOMPARE(ModifiedFileData::getIndexUsingObjectAndFileName(
                     &receiver, QStringLiteral("b"), &modified),
            1);
        QCOMPARE(ModifiedFileData::getIndexUsingObjectAndFileName(
                     nullptr, QStringLiteral("b"), &modified),
            -1);
    }

    // As the rows show, a short name is kept whole. In the second row the '/' sits at index 83, so
    // the break falls just before it: the first line is 80 'a's plus "xyz", the second "/" plus
    // 100 'b's. Without a separator, 140 characters stay on one line while 160 split into two
    // lines of 80. A separator beyond 150 characters is not used, so the name is first cut at 80
    // and 160 and then breaks at the separator.
    void longFileNamesAreWrappedForTheQuestion_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("lines");
        const QString eighty(80, QLatin1Char('a'));
        const QString hundred(100, QLatin1Char('b'));
        QTest::newRow("short") << "/tmp/a.txt" << QStringList { "/tmp/a.txt" };
        QTest::newRow("separator between 80 and 150")
            << eighty + "xyz/" + hundred << QStringList { eighty + "xyz", "/" + hundred };
        QTest::newRow("no separator, not too long")
            << QString(140, QLatin1Char('c')) << QStringList { QString(140, QLatin1Char('c')) };
        QTest::newRow("no separator, too long")
            << QString(160, QLatin1Char('c'))
            << QStringList { QString(80, QLatin1Char('c')), QString(80, QLatin1Char('c')) };
        QTest::newRow("separator beyond 150")
            << QString(160, QLatin1Char('d')) + "/e"
            << QStringList { QString(80, QLatin1Char('d')), QString(80, QLatin1Char('d')), "/e" };
    }

    void longFileNamesAreWrappedForTheQuestion()
    {
        QFETCH(QString, fileName);
        QFETCH(QStringList, lines);
        // The lines come back joined by '\n', so splitting on it recovers them for comparison.
        QCOMPARE(ModifiedFileData::wrapFileName(fileName).split(QLatin1Char('\n')), lines);
    }
};

TARN_TEST_MAIN(TestDataCollector)

#include "test_data_collector.moc"
