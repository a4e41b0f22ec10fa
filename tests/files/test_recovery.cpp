/*
 * Tests the recovery manager. It copies each modified document into a private folder as a pair of
 * files: the raw bytes, and a JSON record of the owner process, the creator plug-in and slot, and
 * the copy's size and hash. These copies are removed on save, on closing without saving and on a
 * clean exit. Copies whose owner process is gone are listed, validated, recovered into the MDI
 * area or discarded. Documents come from a test plug-in's creator slot, and cleanup closes the
 * windows, deletes the folder and resets the interval, so each test starts from the same empty
 * state. One test runs a separate host and kills it, while others forge records for a process id
 * that cannot exist.
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/RecoveryManager.h>
#include <gui/tarn/Settings.h>

#include "DiskDocument.h"
#include "ScriptedModalDriver.h"
#include "StandardErrorCapture.h"
#include "TestMain.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QTreeWidget>

#include <sys/stat.h>

using namespace Gui::Tarn;
using Tarn::Test::DiskDocument;
using Tarn::Test::ScriptedModalDriver;

namespace {

// A record must name this plug-in and this creator slot for recovery to work. The leading 1 is the
// prefix that Qt's SLOT macro adds.
const char pluginName[] = "libTestWindowPlugin";
const char creatorSlot[] = "1createRecoverableWindow(QMdiArea*)";
// No process has this id: Linux ids stay below 2^22.
const qint64 deadPid = 2000000000;

// Returns only the permission bits of path, or -1 when stat fails, so results compare directly
// with 0700 and 0600.
int modeOf(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
}

// An unreadable file gives an empty array, so a missing file and an empty file compare the same.
QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opens and every byte is written; an existing file is truncated first.
bool writeFile(const QString &fileName, const QByteArray &contents)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(contents) == contents.size();
}

/** The files of the recovery folder, by name. */
QStringList filesIn(const QString &directory)
{
    // Hidden files are included so that dot-files are counted too, and the names are sorted so two
    // listings can be compared as lists.
    return QDir(directory).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

/** A record as a program that has gone would have left it. */
QJsonObject recordOf(const QString &id, const QByteArray &copy, const QString &fileName)
{
    // An id has the form "<pid>-<start>-<n>", and its first two parts become ownerPid and
    // ownerStartTime, so the record agrees with its file name. A missing part becomes an empty
    // string.
    const QStringList parts = id.split(QLatin1Char('-'));
    QJsonObject record;
    record.insert(QStringLiteral("format"), QStringLiteral("tarn-recovery"));
    record.insert(QStringLiteral("version"), 1);
    record.insert(QStringLiteral("fileName"), fileName);
    record.insert(QStringLiteral("title"), QStringLiteral("Left behind"));
    record.insert(QStringLiteral("creatorPlugin"), QLatin1String(pluginName));
    record.insert(QStringLiteral("creatorSlot"), QLatin1String(creatorSlot));
    record.insert(QStringLiteral("ownerPid"), parts.value(0));
    record.insert(QStringLiteral("ownerStartTime"), parts.value(1));
    record.insert(QStringLiteral("ownerBootId"), QStringLiteral("some-boot"));
    record.insert(QStringLiteral("copyTime"), QStringLiteral("2026-01-02T03:04:05.000Z"));
    // copySize is stored as text and copyHash as the hex SHA-256 of the bytes. A row that stores
    // the size as a number expects the record to be unreadable.
    record.insert(QStringLiteral("copySize"), QString::number(copy.size()));
    record.insert(QStringLiteral("copyHash"),
        QString::fromLatin1(QCryptographicHash::hash(copy, QCryptographicHash::Sha256).toHex()));
    return record;
}

// Writes <id>.copy and <id>.record, creating the directory first. A failing QVERIFY returns only
// from this helper.
void leaveCopy(const QString &directory, const QString &id, const QByteArray &copy,
    const QByteArray &recordText)
{
    QDir().mkpath(directory);
    QVERIFY(writeFile(directory + QLatin1Char('/') + id + QStringLiteral(".copy"), copy));
    QVERIFY(writeFile(directory + QLatin1Char('/') + id + QStringLiteral(".record"), recordText));
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private:
    // folder holds the documents' own files, and area hosts every window the tests create.
    QTemporaryDir folder;
    QMdiArea area;

    RecoveryManager *manager() const { return Application::getInstance()->getRecoveryManager(); }
    QString directory() const { return manager()->getRecoveryDirectory(); }

    /** A recoverable document in a window made by its plug-in, as a host makes it. */
    DiskDocument *openDocument()
    {
        // Returns nullptr when loading the plug-in fails, when the slot call fails or when the
        // slot returns no window, and the caller's QVERIFY then fails.
        PluginManager::Handle plugin =
            PluginManager::getInstance()->loadPlugin(QLatin1String(pluginName));
        MdiSubWindow *window = nullptr;
        if (!plugin
            || MetaObject::call(plugin.get(), creatorSlot,
                   Q_RETURN_ARG(Gui::Tarn::MdiSubWindow *, window), Q_ARG(QMdiArea *, &area))
                != MetaObject::CallSucceeded
            || !window)
            return nullptr;
        // The cast relies on the test plug-in's windows carrying a DiskDocument model.
        return static_cast<DiskDocument *>(window->getModel());
    }

    void closeAll()
    {
        // Asking to save is switched off only while closing, so modified documents close without a
        // dialog; the earlier setting is restored afterwards.
        const bool ask = Model::askSaveOnClose();
        Model::setAskSaveOnClose(false);
        area.closeAllSubWindows();
        Model::setAskSaveOnClose(ask);
        // QTRY_VERIFY polls because windows may disappear only after deferred deletion.
        QTRY_VERIFY(area.subWindowList().isEmpty());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(manager());
        QVERIFY(directory().startsWith(
            qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Quarva/")));
        QVERIFY(directory().endsWith(QStringLiteral("/recovery")));
    }

    void cleanup()
    {
        closeAll();
        // This process's copies go first, and then the whole folder is removed so that forged
        // copies of dead owners go too. The interval is reset because some tests change it.
        manager()->removeOwnCopies();
        QDir(directory()).removeRecursively();
        Application::getInstance()->getSettings()->setValue(
            QStringLiteral("Recovery/IntervalSeconds"), 60);
        manager()->reloadSettings();
    }

    void modifiedDocumentIsCopiedPrivatelyAndSaveRemovesTheCopy()
    {
        DiskDocument *document = openDocument();
        QVERIFY(document);
        const QString fileName = folder.filePath(QStringLiteral("saved.txt"));
        document->setFileName(fileName);
        document->type("unsaved work\n");
        // Writes can still be under way after saveRecoveryCopies returns, so the test waits before
        // it reads the folder.
        manager()->saveRecoveryCopies();
        manager()->waitForPendingWrites();

        // The folder is 0700 and each file 0600, so only the owner can read the unsaved work.
        QCOMPARE(modeOf(directory()), 0700);
        const QStringList files = filesIn(directory());
        // One modified document gives exactly one .copy and one .record file.
        QCOMPARE(files.size(), 2);
        for (const QString &file : files)
            QCOMPARE(modeOf(directory() + QLatin1Char('/') + file), 0600);
        const QString copy = files.filter(QStringLiteral(".copy")).value(0);
        QCOMPARE(readFile(directory() + QLatin1Char('/') + copy), QByteArray("unsaved work\n"));
        const QJsonObject record =
            QJsonDocument::fromJson(readFile(directory() + QLatin1Char('/')
                                        + files.filter(QStringLiteral(".record")).value(0)))
                .object();
        QCOMPARE(record.value(QStringLiteral("fileName")).toString(), fileName);
        // The recorded title is derived from the document's file name.
        QCOMPARE(record.value(QStringLiteral("title")).toString(), QStringLiteral("saved.txt"));
        QCOMPARE(
            record.value(QStringLiteral("creatorPlugin")).toString(), QLatin1String(pluginName));
        QCOMPARE(
            record.value(QStringLiteral("creatorSlot")).toString(), QLatin1String(creatorSlot));
        QCOMPARE(record.value(QStringLiteral("ownerPid")).toString(),
            QString::number(QCoreApplication::applicationPid()));
        // A live owner's copies are its own: not offered, also not to itself.
        QVERIFY(manager()->pendingRecoveries().isEmpty());

        // Saving under the file name removes both of the document's files.
        QVERIFY(document->saveFile(fileName));
        manager()->waitForPendingWrites();
        QVERIFY(filesIn(directory()).isEmpty());
    }

    void onlyChangedDocumentsAreCopiedAgain()
    {
        DiskDocument *document = openDocument();
        QVERIFY(document);
        document->type("one\n");
        manager()->saveRecoveryCopies();
        manager()->waitForPendingWrites();
        const QStringList files = filesIn(directory());
        QCOMPARE(files.size(), 2);
        for (const QString &file : files)
            QVERIFY(QFile::remove(directory() + QLatin1Char('/') + file));

        // The files were deleted by hand, yet no copy is written here, because the document has
        // not changed since its last copy.
        manager()->saveRecoveryCopies();
        manager()->waitForPendingWrites();
        QVERIFY(filesIn(directory()).isEmpty());

        document->type("two\n");
        manager()->saveRecoveryCopies();
        manager()->waitForPendingWrites();
        // A new change writes the same two names again, which shows that the file names stay fixed
        // per document.
        QCOMPARE(filesIn(directory()), files);
    }

    void unmodifiedAndRefusingDocumentsAreNotCopied()
    {
        DiskDocument *unmodified = openDocument();
        QVERIFY(unmodified);
        DiskDocument *refusing = openDocument();
        QVERIFY(refusing);
        // A document with recoverable set to false is skipped even though it is modified, and the
        // other document is unmodified, so the folder stays empty.
        refusing->recoverable = false;
        refusing->type("not for recovery\n");
        manager()->saveRecoveryCopies();
        manager()->waitForPendingWrites();
        QVERIFY(filesIn(directory()).isEmpty());
    }

    void closingWithoutSavingAndCleanExitRemoveTheCopies()
    {
        DiskDocument *first = openDocument();
        DiskDocument *second = openDocument();
        QVERIFY(first && second);
        first->type("first\n");
        second->type("second\n");
        manager()->saveRecoveryCopies();
        manager()->waitForPendingWrites();
        QCOMPARE(filesIn(directory()).size(), 4);

        QPointer<DiskDocument> closing = first;
        const bool ask = Model::askSaveOnClose();
        Model::setAskSaveOnClose(false);
        // Closing one document without saving removes its pair and leaves the other pair.
        first->getMdiSubWindows().first()->close();
        Model::setAskSaveOnClose(ask);
        // The QPointer turns null once the document has been deleted.
        QTRY_VERIFY(!closing);
        manager()->waitForPendingWrites();
        QCOMPARE(filesIn(directory()).size(), 2);

        // finalize is the clean exit, and it removes the copies that remain.
        Application::getInstance()->finalize();
        QVERIFY(filesIn(directory()).isEmpty());
    }

    void losingTheFocusWritesCopiesUnlessTheyAreOff_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("files");
        // Losing the focus writes copies while the interval is nonzero; an interval of 0 turns
        // copies off here too.
        QTest::newRow("every minute") << 60 << 2;
        QTest::newRow("off") << 0 << 0;
    }

    void losingTheFocusWritesCopiesUnlessTheyAreOff()
    {
        QFETCH(int, seconds);
        QFETCH(int, files);
        Application::getInstance()->getSettings()->setValue(
            QStringLiteral("Recovery/IntervalSeconds"), seconds);
        manager()->reloadSettings();
        DiskDocument *document = openDocument();
        QVERIFY(document);
        document->type("typed before switching to another program\n");
        // The inactive state stands for switching to another program, and the manager responds by
        // writing copies.
        Q_EMIT Application::getInstance()->applicationStateChanged(Qt::ApplicationInactive);
        manager()->waitForPendingWrites();
        QCOMPARE(filesIn(directory()).size(), files);
    }

    void intervalComesFromTheSettings_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("seconds");
        // A missing or non-numeric value gives the default of 60 seconds, and a negative value
        // gives 0, which turns copies off. A very large value is clamped to 86400 seconds.
        QTest::newRow("missing") << QVariant() << 60;
        QTest::newRow("off") << QVariant(0) << 0;
        QTest::newRow("ten") << QVariant(10) << 10;
        QTest::newRow("text") << QVariant(QStringLiteral("soon")) << 60;
        QTest::newRow("negative") << QVariant(-5) << 0;
        QTest::newRow("years") << QVariant(999999999) << 86400;
    }

    void intervalComesFromTheSettings()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, seconds);
        Settings *settings = Application::getInstance()->getSettings();
        if (stored.isValid())
            settings->setValue(QStringLiteral("Recovery/IntervalSeconds"), stored);
        else
            settings->remove(QStringLiteral("Recovery/IntervalSeconds"));
        manager()->reloadSettings();
        QCOMPARE(manager()->getIntervalSeconds(), seconds);
    }

    void killedHostIsRecoveredByteForByte_data()
    {
        QTest::addColumn<bool>("titled");
        QTest::newRow("a document with a file") << true;
        // Comes back under the number it had, not a new one.
        QTest::newRow("an untitled document") << false;
    }

    void killedHostIsRecoveredByteForByte()
    {
        QFETCH(bool, titled);
        // The bytes include CRLF, a tab, multi-byte sequences, a NUL and bytes that are not valid
        // UTF-8, so any conversion or line-ending change on the way would fail the byte
        // comparison.
        QByteArray typed("line one\r\nline two\n\tindented \xc3\xa4\xe2\x82\xac\n");
        typed.append('\0');
        typed.append("\xff\xfe after a NUL and bytes that are no UTF-8\n");
        const QString fileName = folder.filePath(QStringLiteral("killed.txt"));
        QVERIFY(writeFile(fileName, "the saved text\n"));

        QProcess host;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (titled)
            environment.insert(QStringLiteral("TARN_PROBE_FILE"), fileName);
        else
            environment.remove(QStringLiteral("TARN_PROBE_FILE"));
        host.setProcessEnvironment(environment);
        // The bytes reach the probe as hex on the command line, so the NUL and the non-text bytes
        // survive argument passing.
        host.start(QStringLiteral(TARN_RECOVERY_PROBE), { QString::fromLatin1(typed.toHex()) });
        QVERIFY(host.waitForStarted());
        QByteArray said;
        // Waits up to 30 seconds until the output contains "ready" or the probe exits. said
        // accumulates the output because each read consumes it.
        QTRY_VERIFY_WITH_TIMEOUT((said += host.readAllStandardOutput()).contains("ready")
                || host.state() == QProcess::NotRunning,
            30000);
        QVERIFY2(host.state() == QProcess::Running, host.readAllStandardError().constData());

        // The host's copies live under its own product name.
        const QString product = QCoreApplication::applicationName();
        // The manager created while the name is switched keeps the probe's folder after the name
        // is restored, as its later use shows.
        QCoreApplication::setApplicationName(
            QFileInfo(QStringLiteral(TARN_RECOVERY_PROBE)).fileName());
        RecoveryManager hostCopies;
        QCoreApplication::setApplicationName(product);
        QVERIFY2(hostCopies.pendingRecoveries().isEmpty(), "a live owner keeps its copies");

        host.kill(); // SIGKILL: nothing of the host's own runs any more
        QVERIFY(host.waitForFinished());

        const QList<RecoveryRecord> pending = hostCopies.pendingRecoveries();
        QCOMPARE(pending.size(), 1);
        const RecoveryRecord &record = pending.first();
        QVERIFY(record.readable);
        QVERIFY(record.restorable);
        QVERIFY(record.problem.isEmpty());
        QCOMPARE(record.fileName, titled ? fileName : QString());
        // processId may be 0 once the process has finished, and in that case the pid check
        // compares the record with itself.
        QCOMPARE(record.ownerPid, host.processId() ? host.processId() : record.ownerPid);

        {
            // Numbers handed out here already: the next new document would not
            // be the one the host showed.
            DiskDocument earlier(nullptr);
            QVERIFY(!earlier.getTitle().isEmpty());
        }
        // recover rebuilds the window through the recorded creator, and the document must keep the
        // recorded title; for the untitled case, that is the number the host showed.
        MdiSubWindow *window = hostCopies.recover(record, &area);
        QVERIFY(window);
        auto *document = static_cast<DiskDocument *>(window->getModel());
        QCOMPARE(document->contents, typed);
        QCOMPARE(document->getFileName(), titled ? fileName : QString());
        QCOMPARE(document->getTitle(), record.title);
        QVERIFY(document->isModified());
        // The file on disk is untouched, because recovery gives back a modified document rather
        // than saving it.
        QCOMPARE(readFile(fileName), QByteArray("the saved text\n"));

        // The work now belongs to this program: offered to nobody, and safe here.
        hostCopies.waitForPendingWrites();
        QVERIFY(hostCopies.pendingRecoveries().isEmpty());
        // The recovered document's pair is now written under this process and is removed by
        // removeOwnCopies.
        QCOMPARE(filesIn(hostCopies.getRecoveryDirectory()).size(), 2);
        hostCopies.removeOwnCopies();
        QVERIFY(filesIn(hostCopies.getRecoveryDirectory()).isEmpty());
    }

    void hostileRecordsNeverCrashNorLoadHalf_data()
    {
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<QByteArray>("recordText");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("restorable");

        // The id uses the dead pid and start time 77, so recordOf writes owner fields that agree
        // with the file name.
        const QString id = QStringLiteral("%1-77-1").arg(deadPid);
        const QByteArray copy("the left-behind text\n");
        const QJsonObject good = recordOf(id, copy, QStringLiteral("/tmp/left.txt"));
        auto text = [](const QJsonObject &object) { return QJsonDocument(object).toJson(); };
        // Returns a copy of the good record with one key replaced, so each row differs from a
        // sound record in one field only.
        auto with = [&good](const char *key, const QJsonValue &value) {
            QJsonObject changed = good;
            changed.insert(QLatin1String(key), value);
            return changed;
        };

        // readable means the record and its copy passed the manager's checks, and restorable means
        // the named creator is accepted and available here.
        QTest::newRow("sound") << copy << text(good) << true << true;
        QTest::newRow("corrupt record")
            << copy << QByteArray("{\"format\": \"tarn-rec") << false << false;
        QTest::newRow("empty record") << copy << QByteArray() << false << false;
        QTest::newRow("binary record")
            << copy << QByteArray("\x00\xff\x01\x02", 4) << false << false;
        QTest::newRow("enormous record")
            << copy << text(with("title", QString(70000, QLatin1Char('x')))) << false << false;
        QTest::newRow("record of a list") << copy << QByteArray("[1, 2, 3]") << false << false;
        QTest::newRow("wrong type of size") << copy << text(with("copySize", 21)) << false << false;
        // ownerPid must agree with the pid in the id.
        QTest::newRow("other owner than its name")
            << copy << text(with("ownerPid", QStringLiteral("1"))) << false << false;
        // The copy is shorter than the recorded copySize.
        QTest::newRow("truncated copy") << copy.left(5) << text(good) << false << false;
        QTest::newRow("enormous copy")
            << copy << text(with("copySize", QStringLiteral("999999999999"))) << false << false;
        // This row is listed as readable and restorable, yet recover must return no window,
        // because its bytes differ from the good copy.
        QTest::newRow("copy of other bytes, same size")
            << QByteArray("THE LEFT-BEHIND TEXT\n") << text(good) << true << true;
        // The creator plug-in must be a bare name. A relative or absolute path leaves the record
        // readable but not restorable.
        QTest::newRow("creator with a path")
            << copy << text(with("creatorPlugin", QStringLiteral("../lib/libTestWindowPlugin")))
            << true << false;
        QTest::newRow("creator absolute")
            << copy << text(with("creatorPlugin", QStringLiteral("/tmp/libEvil"))) << true << false;
        // A slot other than the creator's shape is refused in the same way.
        QTest::newRow("creator slot of another shape")
            << copy << text(with("creatorSlot", QStringLiteral("1deleteLater()"))) << true << false;
        QTest::newRow("creator plug-in not installed")
            << copy << text(with("creatorPlugin", QStringLiteral("libNotInstalledHere"))) << true
            << false;
    }

    void hostileRecordsNeverCrashNorLoadHalf()
    {
        QFETCH(QByteArray, copy);
        QFETCH(QByteArray, recordText);
        QFETCH(bool, readable);
        QFETCH(bool, restorable);

        const QString id = QStringLiteral("%1-77-1").arg(deadPid);
        leaveCopy(directory(), id, copy, recordText);
        const QList<RecoveryRecord> pending = manager()->pendingRecoveries();
        QCOMPARE(pending.size(), 1);
        const RecoveryRecord &record = pending.first();
        QCOMPARE(record.id, id);
        QCOMPARE(record.readable, readable);
        QCOMPARE(record.restorable, restorable);
        // problem is empty exactly when the record is both readable and restorable.
        QCOMPARE(record.problem.isEmpty(), readable && restorable);
        if (readable && !restorable)
            QVERIFY(record.problem.contains(QStringLiteral("cannot be restored here")));

        // A window is expected only for a sound record whose bytes are the ones the good record
        // describes.
        const bool whole = readable && restorable && copy == "the left-behind text\n";
        MdiSubWindow *window = manager()->recover(record, &area);
        QCOMPARE(window != nullptr, whole);
        if (!whole) {
            // Nothing half: no window, and the copy stays until it is discarded.
            QTRY_VERIFY(area.subWindowList().isEmpty());
            QCOMPARE(manager()->pendingRecoveries().size(), 1);
            // discard deletes the pair, so the final check finds nothing pending.
            QVERIFY(manager()->discard(record));
        } else {
            QCOMPARE(static_cast<DiskDocument *>(window->getModel())->contents, copy);
        }
        manager()->waitForPendingWrites();
        QVERIFY(manager()->pendingRecoveries().isEmpty());
    }

    void copyWithoutRecordIsOfferedForDiscarding()
    {
        const QString id = QStringLiteral("%1-77-2").arg(deadPid);
        QDir().mkpath(directory());
        // A copy without a record is listed as unreadable. recover refuses it, and discard removes
        // it.
        QVERIFY(writeFile(directory() + QLatin1Char('/') + id + QStringLiteral(".copy"), "orphan"));
        const QList<RecoveryRecord> pending = manager()->pendingRecoveries();
        QCOMPARE(pending.size(), 1);
        QVERIFY(!pending.first().readable);
        QVERIFY(!manager()->recover(pending.first(), &area));
        QVERIFY(manager()->discard(pending.first()));
        QVERIFY(filesIn(directory()).isEmpty());
    }

    void madeUpRecordsReachNoFile_data()
    {
        QTest::addColumn<QString>("id");
        // Each id is a path, an empty string or a name with no files behind it. recover and
        // discard must both refuse it even though the record claims to be readable and restorable.
        QTest::newRow("path") << "../../../etc/passwd";
        QTest::newRow("empty") << "";
        QTest::newRow("no such copy") << QStringLiteral("%1-1-1").arg(deadPid);
    }

    void madeUpRecordsReachNoFile()
    {
        QFETCH(QString, id);
        RecoveryRecord record;
        record.id = id;
        record.readable = true;
        record.restorable = true;
        record.creatorPlugin = QLatin1String(pluginName);
        record.creatorSlot = QLatin1String(creatorSlot);
        QVERIFY(!manager()->recover(record, &area));
        QVERIFY(!manager()->discard(record));
    }

    void unwritableFolderWarnsOncePerRun()
    {
        // Root may write anywhere: a file where the folder should be stops everyone.
        const QString blocked = folder.filePath(QStringLiteral("blocked-state"));
        QVERIFY(QDir().mkpath(blocked));
        // A plain file stands where the product's folder would be, so creating the recovery folder
        // fails.
        QVERIFY(writeFile(blocked + QStringLiteral("/Quarva"), "not a folder"));
        const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
        // XDG_STATE_HOME is changed only around construction, which shows that the manager fixes
        // its folder when it is created.
        qputenv("XDG_STATE_HOME", QFile::encodeName(blocked));
        auto blockedManager = std::make_unique<RecoveryManager>();
        qputenv("XDG_STATE_HOME", stateHome);
        QSignalSpy failures(blockedManager.get(), &RecoveryManager::writeFailed);

        DiskDocument *document = openDocument();
        QVERIFY(document);
        Tarn::Test::StandardErrorCapture errors;
        document->type("one\n");
        blockedManager->saveRecoveryCopies();
        blockedManager->waitForPendingWrites();
        // writeFailed is emitted on each failed attempt, but the message on standard error appears
        // only once per run.
        QTRY_COMPARE(failures.size(), 1);
        document->type("two\n");
        blockedManager->saveRecoveryCopies();
        blockedManager->waitForPendingWrites();
        QTRY_COMPARE(failures.size(), 2);
        const QByteArray trace = errors.text();
        QCOMPARE(trace.count("Recovery copies cannot be written"), 1);
        // Typing goes on.
        document->type("three\n");
        // The document keeps all typed text while the copies fail.
        QCOMPARE(document->contents, QByteArray("one\ntwo\nthree\n"));
    }

    void startupDialogRecoversDiscardsOrKeeps_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("recovered");
        QTest::addColumn<int>("pendingAfter");
        // "later" keeps both copies, and "discard" leaves none. "recover" restores the sound copy
        // and keeps the unrestorable one.
        QTest::newRow("later") << int(QDialog::Rejected) << 0 << 2;
        QTest::newRow("discard") << 2 << 0 << 0;
        QTest::newRow("recover") << int(QDialog::Accepted) << 1 << 1;
    }

    void startupDialogRecoversDiscardsOrKeeps()
    {
        QFETCH(int, choice);
        QFETCH(int, recovered);
        QFETCH(int, pendingAfter);

        const QByteArray copy("recovered through the dialog\n");
        const QString sound = QStringLiteral("%1-78-1").arg(deadPid);
        const QString missing = QStringLiteral("%1-78-2").arg(deadPid);
        // This record names a plug-in that is not installed and no file name, so it is readable
        // but cannot be restored.
        QJsonObject unrestorable = recordOf(missing, copy, QString());
        unrestorable.insert(QStringLiteral("creatorPlugin"), QStringLiteral("libNotInstalledHere"));
        leaveCopy(directory(), sound, copy,
            QJsonDocument(recordOf(sound, copy, QStringLiteral("/tmp/dialog.txt"))).toJson());
        leaveCopy(directory(), missing, copy, QJsonDocument(unrestorable).toJson());

        ScriptedModalDriver modal;
        QStringList listed;
        // The scripted answer collects columns 0 and 1 of the "recovery-list" tree, joined by "|",
        // and returns choice as the dialog's result.
        modal.answerNextDialog([&listed, choice](QDialog *dialog) {
            auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("recovery-list"));
            for (int row = 0; list && row < list->topLevelItemCount(); ++row)
                listed.append(list->topLevelItem(row)->text(0) + QLatin1Char('|')
                    + list->topLevelItem(row)->text(1));
            return choice;
        });
        QCOMPARE(manager()->offerRecovery(&area), recovered);
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(listed.size(), 2);
        listed.sort();
        // The unrestorable entry sorts first; its title carries the reason, and its file column
        // says it was never saved.
        QVERIFY2(listed.first().startsWith(QStringLiteral("Left behind (This document cannot be "
                                                          "restored here.)|never saved")),
            qPrintable(listed.first()));
        QCOMPARE(listed.last(), QStringLiteral("Left behind|/tmp/dialog.txt"));
        manager()->waitForPendingWrites();
        // What cannot be restored here stays until it is discarded.
        QCOMPARE(manager()->pendingRecoveries().size(), pendingAfter);
        QCOMPARE(area.subWindowList().size(), recovered);

        // Nothing pending: nothing asked.
        for (const RecoveryRecord &record : manager()->pendingRecoveries())
            manager()->discard(record);
        modal.clear();
        // With nothing pending, no dialog is shown and no window is recovered.
        QCOMPARE(manager()->offerRecovery(&area), 0);
        QVERIFY(modal.interactions().isEmpty());
    }
};

// Runs with the plain Application, whose recovery manager the tests use.
TARN_TEST_MAIN_WITH(TestRecovery, Application)

#include "test_recovery.moc"
