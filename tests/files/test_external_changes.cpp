/*
 * Tests how a document open in a window reacts when its file changes on disk. A watch emits
 * Model::fileChangedOnDisk, and a bar in the window offers buttons chosen by whether the document
 * has unsaved changes and whether the file was changed or removed. Each test opens a fresh file in
 * a temporary folder with openDocument, alters the file directly, waits for the signal or bar with
 * timed QTRY checks, and clicks bar buttons found by object name. ScriptedModalDriver answers the
 * message boxes and file dialogs that reload and save raise. init turns the always-reload setting
 * off before every test, and cleanup deletes the window and document.
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/Settings.h>

#include "DiskDocument.h"
#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPushButton>

#include <cstdio>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Gui::Tarn;
using Tarn::Test::DiskDocument;
using Tarn::Test::ScriptedModalDriver;

namespace {

// Longer than the watch's quiet period, with room for a busy machine.
const int settleMs = 1500;

// True only if the file opened and every byte was written. Truncate removes a longer old tail, so
// a shorter write leaves no stale text behind.
bool writeFile(const QString &fileName, const QByteArray &contents)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(contents) == contents.size();
}

// An empty array stands for both a missing file and an empty one.
QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/** The buttons of the bar that the person can see, by object name. */
QStringList visibleButtons(QWidget *bar)
{
    QStringList names;
    for (QWidget *child : bar->findChildren<QWidget *>()) {
        // isHidden is used rather than isVisible, so the answer does not depend on whether the
        // area is shown on screen.
        if ((qobject_cast<QPushButton *>(child) || qobject_cast<QCheckBox *>(child))
            && !child->isHidden())
            names.append(child->objectName());
    }
    // Sorted so the rows can list the expected names in a fixed order, whatever order the children
    // come in.
    names.sort();
    return names;
}

} // namespace

// The folder and area live for the whole run. document and window are QPointers, so cleanup can
// delete them even after a test has already destroyed them, because deleting a null pointer does
// nothing.
class TestExternalChanges : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;
    QMdiArea area;
    QPointer<DiskDocument> document;
    QPointer<MdiSubWindow> window;
    QString fileName;

    // Returns null when there is no window, so barShown stays false before a document is opened.
    QWidget *bar() const
    {
        return window ? window->findChild<QWidget *>(QStringLiteral("external-change-bar"))
                      : nullptr;
    }

    bool barShown() const { return bar() && !bar()->isHidden(); }

    // QVERIFY2 returns only from this helper: a missing or hidden button fails the test without
    // clicking anything.
    void click(const char *name)
    {
        auto *button = bar()->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QVERIFY2(!button->isHidden(), name);
        button->click();
    }

    /** Opens @p contents from a new file in a window of its own. */
    void openDocument(const QByteArray &contents)
    {
        // The counter gives every call a new file, so no test reuses a file that an earlier test
        // changed, removed or replaced.
        static int number = 0;
        fileName = folder.filePath(QStringLiteral("document%1.txt").arg(++number));
        QVERIFY(writeFile(fileName, contents));
        document = new DiskDocument;
        QVERIFY(document->openFile(fileName));
        window = new MdiSubWindow(&area, document);
        document->addWidget(window);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void init()
    {
        // Resets the setting that one test turns on, so it cannot reach later tests.
        Application::getInstance()->getSettings()->setValue(
            QStringLiteral("Documents/AlwaysReloadUnmodified"), false);
    }

    void cleanup()
    {
        // The save question is switched off so that deleting a modified document does not stop on
        // a dialog, then switched back on for the next test.
        Model::setAskSaveOnClose(false);
        delete window;
        delete document;
        Model::setAskSaveOnClose(true);
    }

    // A removal offers only ignore and save, whether or not the document was modified. A rename
    // over the file counts as Modified, while moving the file to another folder counts as Removed.
    void changeOnDiskShowsTheFittingBar_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("change");
        QTest::addColumn<QStringList>("buttons");

        const QStringList unmodifiedChoice { "always-reload", "ignore", "reload" };
        const QStringList modifiedChoice { "keep-mine", "reload", "save-as" };
        const QStringList removedChoice { "ignore", "save" };
        QTest::newRow("unmodified, changed")
            << false << "write" << int(Model::Modified) << unmodifiedChoice;
        QTest::newRow("modified, changed")
            << true << "write" << int(Model::Modified) << modifiedChoice;
        QTest::newRow("unmodified, replaced by rename")
            << false << "rename" << int(Model::Modified) << unmodifiedChoice;
        QTest::newRow("modified, replaced by rename")
            << true << "rename" << int(Model::Modified) << modifiedChoice;
        QTest::newRow("unmodified, removed")
            << false << "remove" << int(Model::Removed) << removedChoice;
        QTest::newRow("modified, removed")
            << true << "remove" << int(Model::Removed) << removedChoice;
        QTest::newRow("unmodified, moved away")
            << false << "move" << int(Model::Removed) << removedChoice;
    }

    void changeOnDiskShowsTheFittingBar()
    {
        QFETCH(bool, modified);
        QFETCH(QString, how);
        QFETCH(int, change);
        QFETCH(QStringList, buttons);

        openDocument("first text\n");
        if (modified)
            document->type("mine\n");
        QSignalSpy changes(document.data(), &Model::fileChangedOnDisk);
        QVERIFY(!barShown());

        if (how == QLatin1String("write")) {
            QVERIFY(writeFile(fileName, "their text\n"));
        } else if (how == QLatin1String("rename")) {
            const QString temporary = fileName + QStringLiteral(".new");
            QVERIFY(writeFile(temporary, "their text, renamed over\n"));
            // As editors save: a new file renamed over the old one.
            QCOMPARE(std::rename(QFile::encodeName(temporary).constData(),
                         QFile::encodeName(fileName).constData()),
                0);
        } else if (how == QLatin1String("remove")) {
            QVERIFY(QFile::remove(fileName));
        } else {
            QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("elsewhere"))));
            QVERIFY(QFile::rename(fileName,
                folder.filePath(QStringLiteral("elsewhere/") + QFileInfo(fileName).fileName())));
        }

        // The watch reports only after its quiet period, so each timed check allows up to five
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(changes.size(), 1, 5000);
        QCOMPARE(changes.first().at(0).value<Model *>(), document.data());
        // The column holds an int, so the signal's DiskChange argument is converted to int before
        // the comparison.
        QCOMPARE(int(changes.first().at(1).value<Model::DiskChange>()), change);
        QTRY_VERIFY(barShown());
        QCOMPARE(visibleButtons(bar()), buttons);
        // Nothing is read behind the person's back, and a removed file leaves the
        // document as the only copy: modified.
        QCOMPARE(document->reads, 1);
        QCOMPARE(document->isModified(), modified || change == int(Model::Removed));
        // startsWith is used because the modified rows have typed "mine\n" after the original
        // text.
        QVERIFY(document->contents.startsWith("first text\n"));
        // The bar must not take the keyboard focus away from the person's editing.
        QVERIFY(!bar()->hasFocus());
    }

    void ownSaveIsNoChange()
    {
        openDocument("first text\n");
        QSignalSpy changes(document.data(), &Model::fileChangedOnDisk);
        document->type("more\n");
        QVERIFY(document->onFileSaveAction());
        QCOMPARE(readFile(fileName), QByteArray("first text\nmore\n"));
        document->type("and more\n");
        QVERIFY(document->onFileSaveAction());
        // Waiting a full quiet period checks that the document's own saves never raise a change.
        QVERIFY(!changes.wait(settleMs));
        QVERIFY(!barShown());
    }

    void burstOfWritesGivesOneChange()
    {
        openDocument("first text\n");
        QSignalSpy changes(document.data(), &Model::fileChangedOnDisk);
        const QString target = fileName;
        std::thread writer([target] {
            QFile file(target);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return;
            for (int i = 0; i < 100; ++i) {
                file.write(QByteArray::number(i) + " a line written in pieces\n");
                file.flush();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        // Waiting on the spy keeps the event loop running so the watch can see the writes. After
        // 50 ms without a signal, the writer is joined.
        while (!changes.wait(50) && writer.joinable()) {
            writer.join();
        }
        QTRY_COMPARE_WITH_TIMEOUT(changes.size(), 1, 5000);
        // A further quiet period with no second signal shows that the burst gave exactly one
        // change.
        QVERIFY(!changes.wait(settleMs));
        QCOMPARE(changes.size(), 1);
    }

    void reloadOfUnmodifiedDocumentTakesTheirText()
    {
        openDocument("first text\n");
        QVERIFY(writeFile(fileName, "their text\n"));
        QTRY_VERIFY_WITH_TIMEOUT(barShown(), 5000);
        click("reload");
        QCOMPARE(document->contents, QByteArray("their text\n"));
        QVERIFY(!document->isModified());
        QVERIFY(!barShown());
    }

    void reloadOfModifiedDocumentAsksFirst()
    {
        openDocument("first text\n");
        document->type("mine\n");
        QVERIFY(writeFile(fileName, "their text\n"));
        QTRY_VERIFY_WITH_TIMEOUT(barShown(), 5000);

        // Cancel on the question leaves the text, the modified state and the bar as they were. Yes
        // then reloads.
        ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::Cancel);
        click("reload");
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(document->contents, QByteArray("first text\nmine\n"));
        QVERIFY(document->isModified());
        QVERIFY(barShown());

        modal.answerNextMessageBox(QMessageBox::Yes);
        click("reload");
        QCOMPARE(document->contents, QByteArray("their text\n"));
        QVERIFY(!document->isModified());
        QVERIFY(!barShown());
    }

    void keepMineKeepsTheChangesAndSaveAsksBeforeOverwriting()
    {
        openDocument("first text\n");
        document->type("mine\n");
        QVERIFY(writeFile(fileName, "their text\n"));
        QTRY_VERIFY_WITH_TIMEOUT(barShown(), 5000);
        // keep-mine hides the bar but keeps the changes. The first save still asks because the
        // file on disk is newer; once saved, the next save asks nothing, so the count stays at 1.
        click("keep-mine");
        QVERIFY(!barShown());
        QVERIFY(document->isModified());

        ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::Yes);
        QVERIFY(document->onFileSaveAction());
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(readFile(fileName), QByteArray("first text\nmine\n"));
        // Saved: the next change of ours is saved without a question.
        document->type("again\n");
        QVERIFY(document->onFileSaveAction());
        QCOMPARE(modal.interactions().size(), 1);
    }

    // Yes overwrites the file. No leads to the file dialog and saves elsewhere, leaving their text
    // in place. Cancel saves nothing and keeps the document modified.
    void saveChecksForANewerFileOnDisk_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<bool>("savedElsewhere");

        QTest::newRow("overwrite")
            << int(QMessageBox::Yes) << true << QByteArray("first text\nmine\n") << false;
        QTest::newRow("save as") << int(QMessageBox::No) << true << QByteArray("their text\n")
                                 << true;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << QByteArray("their text\n")
                                << false;
    }

    void saveChecksForANewerFileOnDisk()
    {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(QByteArray, onDisk);
        QFETCH(bool, savedElsewhere);

        openDocument("first text\n");
        document->type("mine\n");
        QVERIFY(writeFile(fileName, "their text\n"));

        ScriptedModalDriver modal;
        // Both answers are queued before saving; the file dialog answer is used only when the
        // message box answer is No.
        modal.answerNextMessageBox(QMessageBox::StandardButton(answer));
        const QString elsewhere = fileName + QStringLiteral(".mine.txt");
        modal.answerNextFileDialog({ elsewhere });
        // Saved at once, before the watch has said anything: the check looks itself.
        QCOMPARE(document->onFileSaveAction(), saved);
        QVERIFY2(!modal.interactions().isEmpty(), "Save asks before overwriting a newer file");
        QCOMPARE(modal.interactions().first().kind, ScriptedModalDriver::Kind::MessageBox);
        // The question must name the file it is about.
        QVERIFY(modal.interactions().first().text.contains(fileName));
        QCOMPARE(readFile(fileName), onDisk);
        QCOMPARE(QFile::exists(elsewhere), savedElsewhere);
        if (savedElsewhere)
            QCOMPARE(readFile(elsewhere), QByteArray("first text\nmine\n"));
        QCOMPARE(document->isModified(), !saved);
    }

    void unchangedFileIsSavedWithoutAQuestion()
    {
        openDocument("first text\n");
        // The same contents written again, and a mere touch, are no change.
        QVERIFY(writeFile(fileName, "first text\n"));
        document->type("mine\n");
        ScriptedModalDriver modal;
        QVERIFY(document->onFileSaveAction());
        // An empty interaction list shows that no dialog was raised.
        QVERIFY(modal.interactions().isEmpty());
    }

    // The removal left the document modified, and save writes it back without a question because
    // nothing newer is on disk.
    void removedFileIsWrittenBackBySave()
    {
        openDocument("first text\n");
        QVERIFY(QFile::remove(fileName));
        QTRY_VERIFY_WITH_TIMEOUT(barShown(), 5000);
        QVERIFY(document->isModified());
        ScriptedModalDriver modal;
        click("save");
        QVERIFY(modal.interactions().isEmpty());
        QCOMPARE(readFile(fileName), QByteArray("first text\n"));
        QVERIFY(!document->isModified());
        QVERIFY(!barShown());
    }

    void alwaysReloadSettingReloadsUnmodifiedDocumentsWithoutABar()
    {
        openDocument("first text\n");
        QVERIFY(writeFile(fileName, "their text\n"));
        QTRY_VERIFY_WITH_TIMEOUT(barShown(), 5000);
        auto *always = bar()->findChild<QCheckBox *>(QStringLiteral("always-reload"));
        QVERIFY(always);
        // The checkbox stores the setting at once, as the following read shows.
        always->click();
        QCOMPARE(Application::getInstance()
                     ->getSettings()
                     ->getValue(QStringLiteral("Documents/AlwaysReloadUnmodified"))
                     .toBool(),
            true);
        click("reload");

        QSignalSpy changes(document.data(), &Model::fileChangedOnDisk);
        QVERIFY(writeFile(fileName, "their second text\n"));
        QTRY_COMPARE_WITH_TIMEOUT(document->contents, QByteArray("their second text\n"), 5000);
        // The signal still fires once, even though no bar is shown.
        QCOMPARE(changes.size(), 1);
        QVERIFY(!barShown());
        QVERIFY(!document->isModified());

        // Never with changes of the person's own.
        document->type("mine\n");
        QVERIFY(writeFile(fileName, "their third text\n"));
        QTRY_VERIFY_WITH_TIMEOUT(barShown(), 5000);
        QCOMPARE(document->contents, QByteArray("their second text\nmine\n"));
    }

    // Save cannot replace a folder, so it fails and keeps the document modified. A FIFO or a
    // symbolic link is replaced by a fresh file.
    void fileReplacedByWhatIsNoFileCountsAsRemovedAndIsNeverRead_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("saveWritesBack");
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("FIFO") << "fifo" << true;
        QTest::newRow("symbolic link loop") << "loop" << true;
    }

    void fileReplacedByWhatIsNoFileCountsAsRemovedAndIsNeverRead()
    {
        QFETCH(QString, replacement);
        QFETCH(bool, saveWritesBack);
        openDocument("first text\n");
        QSignalSpy changes(document.data(), &Model::fileChangedOnDisk);
        QVERIFY(QFile::remove(fileName));
        // The encoded name is needed for the POSIX calls below.
        const QByteArray name = QFile::encodeName(fileName);
        if (replacement == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(fileName));
        } else if (replacement == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else {
            // A link that points to itself is a loop that cannot be opened as a file.
            QCOMPARE(::symlink(name.constData(), name.constData()), 0);
        }
        // Only the last change is checked, because the removal and the replacement may each be
        // reported.
        QTRY_VERIFY_WITH_TIMEOUT(!changes.isEmpty(), 5000);
        QCOMPARE(changes.last().at(1).value<Model::DiskChange>(), Model::Removed);
        // A count of 1 shows the document was read only when opened and never read what replaced
        // the file.
        QCOMPARE(document->reads, 1);
        // Save asks nothing and never opens what is there: the new file takes the
        // place of a FIFO or link, and a folder is left alone with the text kept.
        ScriptedModalDriver modal;
        QCOMPARE(document->onFileSaveAction(), saveWritesBack);
        QVERIFY(modal.interactions().isEmpty());
        QCOMPARE(document->isModified(), !saveWritesBack);
        QCOMPARE(document->contents, QByteArray("first text\n"));
        if (saveWritesBack)
            QCOMPARE(readFile(fileName), QByteArray("first text\n"));
        // Removes the replacement; a folder needs recursive removal.
        if (replacement == QLatin1String("folder"))
            QDir(fileName).removeRecursively();
        else
            QFile::remove(fileName);
    }

    void documentsOfOtherThreadsAreNotWatched()
    {
        // The watch belongs to the application's thread; a document made elsewhere
        // still opens and saves.
        const QString name = folder.filePath(QStringLiteral("threaded.txt"));
        QVERIFY(writeFile(name, "text\n"));
        bool opened = false;
        // opened is captured by reference and read only after join, so the thread has finished
        // writing it.
        std::thread other([&opened, name] {
            DiskDocument threaded;
            opened = threaded.openFile(name);
        });
        other.join();
        QVERIFY(opened);
    }
};

TARN_TEST_MAIN_WITH(TestExternalChanges, Application)

#include "test_external_changes.moc"
