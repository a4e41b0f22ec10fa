// The list of hits: roles, refused edits and ranges, headers.

#include <gui/tarn/FifHitsModel.h>
#include <gui/tarn/FifJob.h>

#include "TestMain.h"

#include <QtTest/QSignalSpy>

using namespace Gui::Tarn;

// Checks FifHitsModel as a flat list of FifHit values: text per role, which edits and row ranges
// it refuses, and a header taken from the first hit's job.
class TestFifHitsModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rolesShowHitTextAndValue()
    {
        FifJob job;
        FifHitsModel model;
        // Display text is "file (line): text" taken as is: the %1 stays in the text and is not
        // filled in. UserRole gives back the stored hit itself, here with raw position 31.
        const FifHit hit(
            QStringLiteral("dir/file.txt"), 12, QStringLiteral("the %1 line"), 30, 31, &job);
        QVERIFY(model.appendHits({ hit }));
        const QModelIndex index = model.index(0);
        QCOMPARE(model.data(index, Qt::DisplayRole).toString(),
            QStringLiteral("dir/file.txt (12): the %1 line"));
        QCOMPARE(model.data(index, Qt::ToolTipRole).toString(), QStringLiteral("the %1 line"));
        QCOMPARE(model.data(index, Qt::StatusTipRole).toString(), QStringLiteral("the %1 line"));
        QCOMPARE(model.data(index, Qt::UserRole).value<FifHit>().rawPosition, qint64(31));
        QVERIFY(!model.data(index, Qt::DecorationRole).isValid());
        // Reading a row past the end gives an invalid value rather than an error.
        QVERIFY(!model.data(model.index(1), Qt::DisplayRole).isValid());
        QCOMPARE(model.rowCount(index), 0);
    }

    void binaryHitsKeepTheirKindAndShowNoText()
    {
        FifJob job;
        FifHitsModel model;
        // A binary hit shows "file: binary file matches" with no line number and an empty tooltip,
        // but UserRole still holds its line and raw position.
        FifHit binary(QStringLiteral("dir/data.bin"), 3, QString(), 20, 21, &job);
        binary.binary = true;
        const FifHit text(QStringLiteral("dir/data.bin"), 2, QStringLiteral("t"), 4, 5, &job);
        QVERIFY(model.appendHits({ text, binary }));
        QCOMPARE(model.data(model.index(1), Qt::DisplayRole).toString(),
            QStringLiteral("dir/data.bin: binary file matches"));
        QCOMPARE(model.data(model.index(1), Qt::ToolTipRole).toString(), QString());
        const FifHit stored = model.data(model.index(1), Qt::UserRole).value<FifHit>();
        QVERIFY(stored.binary);
        QCOMPARE(stored.line, qint64(3));
        QCOMPARE(stored.rawPosition, qint64(21));
        QVERIFY(!model.data(model.index(0), Qt::UserRole).value<FifHit>().binary);
        // setData in EditRole replaces the whole stored hit, including its binary flag.
        QVERIFY(model.setData(model.index(0), QVariant::fromValue(binary), Qt::EditRole));
        QVERIFY(model.data(model.index(0), Qt::UserRole).value<FifHit>().binary);
    }

    // Only a FifHit value in EditRole on an existing row is accepted, and only then is dataChanged
    // emitted once. Even a string shaped like the display text is refused.
    void setDataTakesOnlyHitsInEditRole_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("accepted");
        const QVariant hit =
            QVariant::fromValue(FifHit(QStringLiteral("f"), 1, QStringLiteral("t"), 0, 0, nullptr));
        QTest::newRow("a hit") << hit << int(Qt::EditRole) << 0 << true;
        QTest::newRow("a string") << QVariant(QStringLiteral("f (1): t")) << int(Qt::EditRole) << 0
                                  << false;
        QTest::newRow("a number") << QVariant(7) << int(Qt::EditRole) << 0 << false;
        QTest::newRow("nothing") << QVariant() << int(Qt::EditRole) << 0 << false;
        QTest::newRow("another role") << hit << int(Qt::DisplayRole) << 0 << false;
        QTest::newRow("a row beyond the list") << hit << int(Qt::EditRole) << 2 << false;
    }

    void setDataTakesOnlyHitsInEditRole()
    {
        QFETCH(QVariant, value);
        QFETCH(int, role);
        QFETCH(int, row);
        QFETCH(bool, accepted);
        FifHitsModel model;
        // Two empty rows, so row 2 is just past the end.
        QVERIFY(model.insertRows(0, 2));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QCOMPARE(model.setData(model.index(row), value, role), accepted);
        QCOMPARE(changed.count(), accepted ? 1 : 0);
    }

    // From three rows, an insert may start at 0 to 3 and a removal must end within 3. Counts must
    // be above 0, and a count of the largest int is refused for both, so row plus count must not
    // wrap.
    void rowChangesRefuseBadRanges_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("insert at the end") << true << 3 << 2 << true;
        QTest::newRow("insert at the start") << true << 0 << 1 << true;
        QTest::newRow("insert past the end") << true << 4 << 1 << false;
        QTest::newRow("insert at a negative row") << true << -1 << 1 << false;
        QTest::newRow("insert nothing") << true << 0 << 0 << false;
        QTest::newRow("insert a negative count") << true << 0 << -2 << false;
        QTest::newRow("insert beyond the largest row")
            << true << 3 << std::numeric_limits<int>::max() << false;
        QTest::newRow("remove all") << false << 0 << 3 << true;
        QTest::newRow("remove the last") << false << 2 << 1 << true;
        QTest::newRow("remove past the end") << false << 2 << 2 << false;
        QTest::newRow("remove at a negative row") << false << -1 << 2 << false;
        QTest::newRow("remove nothing") << false << 1 << 0 << false;
        QTest::newRow("remove a huge count")
            << false << 1 << std::numeric_limits<int>::max() << false;
    }

    void rowChangesRefuseBadRanges()
    {
        QFETCH(bool, insert);
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(bool, accepted);
        FifHitsModel model;
        QVERIFY(model.insertRows(0, 3));
        // A list has no children.
        QVERIFY(!model.insertRows(0, 1, model.index(0)));
        QVERIFY(!model.removeRows(0, 1, model.index(0)));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QCOMPARE(insert ? model.insertRows(row, count) : model.removeRows(row, count), accepted);
        // An accepted change moves rowCount by count and emits exactly one signal; a refused one
        // leaves 3 rows and emits nothing.
        QCOMPARE(model.rowCount(), accepted ? (insert ? 3 + count : 3 - count) : 3);
        QCOMPARE(inserted.count() + removed.count(), accepted ? 1 : 0);
    }

    void appendingSkipsInvalidHits()
    {
        FifJob job;
        FifHitsModel model;
        const FifHit valid(QStringLiteral("f"), 1, QStringLiteral("t"), 0, 0, &job);
        // Both a default hit and a hit with empty text and no job are skipped. appendHits returns
        // false when nothing is added. In the next call, the two copies of the valid hit give two
        // rows, so duplicates are kept.
        QVERIFY(!model.appendHits(
            { FifHit(), FifHit(QStringLiteral("f"), 1, QString(), 0, 0, nullptr) }));
        QVERIFY(model.appendHits({ FifHit(), valid, FifHit(), valid }));
        QCOMPARE(model.rowCount(), 2);
    }

    void headerDescribesSearchOfFirstHit()
    {
        // The job is on the heap so it can be deleted while the model still holds a hit that
        // refers to it.
        auto *job = new FifJob;
        FifInput input;
        input.what = QStringLiteral("needle");
        input.where = QStringLiteral("/src");
        job->start(input);
        job->wait();
        FifHitsModel model;
        QCOMPARE(
            model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("No Search Results"));
        model.appendHits({ FifHit(QStringLiteral("f"), 1, QStringLiteral("t"), 0, 0, job) });
        // The header is the first hit's search input as text. Before any hit, and again after that
        // job is deleted, it reads "No Search Results". A vertical header gives the row number as
        // text.
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), input.toString());
        QCOMPARE(model.headerData(4, Qt::Vertical).toString(), QStringLiteral("4"));
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
        delete job;
        QCOMPARE(
            model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("No Search Results"));
    }
};

TARN_TEST_CORE_MAIN(TestFifHitsModel)

#include "test_fif_hits_model.moc"
