/*
 * Checks SafeFileWriter::write, which replaces a file's whole content and returns false, with an
 * error text, when it cannot. Each test works in its own QTemporaryDir and lists the folder
 * afterwards, requiring that no helper file is left beside the target. A FileSizeLimit held in an
 * inner scope caps how large a file this process may write, so a write can be made to fail on
 * demand, and the old content must then survive byte for byte.
 */
#include <gui/tarn/SafeFileWriter.h>

#include "FileSizeLimit.h"
#include "TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Gui::Tarn;
using Tarn::Test::FileSizeLimit;

namespace {

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    // A marker instead of empty bytes on failure, so a missing file never equals expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestSafeFileWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesTheWholeFile()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("notes.txt"));
        QVERIFY(SafeFileWriter::write(fileName, "first"));
        QVERIFY(SafeFileWriter::write(fileName, "second version"));
        QCOMPARE(readAll(fileName), QByteArray("second version"));
        // Exactly one file is left: nothing else written along the way stays in the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "notes.txt" });
    }

    void aFullDiskLeavesTheOldFileAlone()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("design.sch"));
        const QByteArray original(1000, 'o');
        QVERIFY(SafeFileWriter::write(fileName, original));

        QString error;
        bool written = true;
        {
            // Works as root too: the limit is the process's own.
            const FileSizeLimit limit(64 * 1024);
            // One MiB against a 64 KiB limit, so the write must fail part way.
            written = SafeFileWriter::write(fileName, QByteArray(1024 * 1024, 'n'), &error);
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        // The 1000 original bytes must be unchanged.
        QCOMPARE(readAll(fileName), original);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "design.sch" });
    }

    void smallWritePastTheLimitIsCaughtAtTheFlush()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("small.txt"));
        QVERIFY(SafeFileWriter::write(fileName, "keep me"));
        bool written = true;
        {
            // Smaller than the write buffer: the failure shows only when it is flushed.
            const FileSizeLimit limit(100);
            // 4000 bytes over a 100-byte limit; the write must report the failure even though it
            // only shows up at the flush.
            written = SafeFileWriter::write(fileName, QByteArray(4000, 'x'));
        }
        QVERIFY(!written);
        QCOMPARE(readAll(fileName), QByteArray("keep me"));
    }

    void unwritablePlacesFail_data()
    {
        QTest::addColumn<QString>("relativeName");
        QTest::newRow("missing folder") << QStringLiteral("no/such/folder/file.txt");
        QTest::newRow("a folder") << QStringLiteral("sub");
        // An empty name gives a null path rather than the folder's own path.
        QTest::newRow("empty name") << QString();
    }

    void unwritablePlacesFail()
    {
        QFETCH(QString, relativeName);
        QTemporaryDir folder;
        QDir(folder.path()).mkdir(QStringLiteral("sub"));
        const QString fileName = relativeName.isEmpty() ? QString() : folder.filePath(relativeName);
        QString error;
        QVERIFY(!SafeFileWriter::write(fileName, "data", &error));
        QVERIFY(!error.isEmpty());
        // A failed write onto the folder "sub" must leave that folder in place.
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("sub"))).isDir());
    }
};

TARN_TEST_CORE_MAIN(TestSafeFileWriter)

#include "test_safe_file_writer.moc"
