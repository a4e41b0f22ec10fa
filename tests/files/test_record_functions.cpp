// Data records that name member functions or functors instead of slot texts: the
// library calls them as it calls the slots, and never once their receiver is gone.

#include <gui/tarn/FileNewHandler.h>
#include <gui/tarn/FileOpenHandler.h>
#include <gui/tarn/ModifiedFileChoice.h>
#include <gui/tarn/ModifiedFileData.h>
#include <gui/tarn/NewFileData.h>
#include <gui/tarn/NewWindowData.h>
#include <gui/tarn/OpenFileChoice.h>
#include <gui/tarn/OpenFileData.h>

#include "TestMain.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QMdiArea>

#include <memory>

using namespace Gui::Tarn;

namespace {

/** A host object whose plain member functions make, open and save documents. */
class TextHost : public QObject
{
public:
    // Each TextHost member logs a word into calls, so a test can see which function a record
    // invoked and with which argument.
    bool newTextFile()
    {
        calls.append(QStringLiteral("new"));
        return true;
    }

    bool openTextFile(const QString &fileName)
    {
        // Only the base name is logged, so the check does not depend on where the temporary folder
        // lives.
        calls.append(QStringLiteral("open ") + QFileInfo(fileName).fileName());
        return true;
    }

    bool newTextWindow(QMdiArea *area)
    {
        // The logged word records whether a non-null area arrived, which shows that the record
        // passed its argument through.
        calls.append(area ? QStringLiteral("window") : QStringLiteral("window without area"));
        return true;
    }

    bool save()
    {
        calls.append(QStringLiteral("save"));
        // saveSucceeds lets a test make save report a failure.
        return saveSucceeds;
    }

    void setModified(bool modified)
    {
        // arg(bool) formats the value as 0 or 1, so setModified(false) logs "modified 0".
        calls.append(QStringLiteral("modified %1").arg(modified));
    }

    QStringList calls;
    bool saveSucceeds = true;
};

// Builds a choice that goes ahead and lists just this one record to save, which is the form that
// saveFiles and setUnmodifiedFlags take.
ModifiedFileChoice choiceToSave(const ModifiedFileData &record)
{
    ModifiedFileChoice choice;
    choice.proceed = true;
    choice.toSave.append(record);
    return choice;
}

} // namespace

class TestRecordFunctions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newFileRecordCallsTheMemberFunction()
    {
        TextHost host;
        FileNewHandler handler;
        // The record is built from a receiver and a member function pointer, and it is not empty
        // while the receiver lives.
        const NewFileData record(&host, &TextHost::newTextFile, QStringLiteral("Text"));
        QVERIFY(!record.isEmpty());
        QVERIFY(handler.createFile(record));
        QCOMPARE(host.calls, QStringList({ QStringLiteral("new") }));
    }

    void newFileRecordCallsTheFunctorAndReportsItsAnswer()
    {
        TextHost host;
        FileNewHandler handler;
        int calls = 0;
        // The receiver given with a functor ties the record's life to host. The lambda returns
        // false, so the test can check that createFile passes the failure on.
        const NewFileData record(
            &host,
            [&calls] {
                ++calls;
                return false;
            },
            QStringLiteral("Text"));
        QVERIFY2(!handler.createFile(record), "a creator that fails is not reported as success");
        QCOMPARE(calls, 1);
    }

    void openFileRecordHandsTheFileNameOn()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString fileName = folder.filePath(QStringLiteral("notes.txt"));
        TextHost host;
        FileOpenHandler handler;
        const OpenFileData kind(
            &host, &TextHost::openTextFile, QStringLiteral("Text"), QStringLiteral("*.txt"));
        // The choice pairs the kind of file with a chosen name, and openFile calls the kind's
        // function with that name.
        const OpenFileChoice choice(kind, fileName);
        QVERIFY(!choice.isEmpty());
        QVERIFY(handler.openFile(choice));
        QCOMPARE(host.calls, QStringList({ QStringLiteral("open notes.txt") }));
    }

    void newWindowRecordCallsTheMemberFunctionWithTheArea()
    {
        TextHost host;
        QMdiArea area;
        const NewWindowData kind(
            &host, &TextHost::newTextWindow, QStringLiteral("Text"), QString());
        QVERIFY(!kind.isEmpty());
        // function is called directly with the area, and the call returns what newTextWindow
        // returns.
        QVERIFY(kind.function(&area));
        QCOMPARE(host.calls, QStringList({ QStringLiteral("window") }));
    }

    void modifiedFileRecordSavesAndMarksSavedThroughItsFunctions()
    {
        TextHost host;
        const ModifiedFileData record(
            &host, &TextHost::save, &TextHost::setModified, QStringLiteral("notes.txt"));
        QVERIFY(!record.isEmpty());
        const ModifiedFileChoice choice = choiceToSave(record);
        // saveFiles calls save, and then setUnmodifiedFlags calls setModified(false), which gives
        // the two logged words in that order.
        QVERIFY(ModifiedFileChoice::saveFiles(choice));
        ModifiedFileChoice::setUnmodifiedFlags(choice);
        QCOMPARE(host.calls, QStringList({ QStringLiteral("save"), QStringLiteral("modified 0") }));
    }

    void modifiedFileRecordWhoseSaveFailsStopsTheSaving()
    {
        TextHost host;
        host.saveSucceeds = false;
        const ModifiedFileChoice choice = choiceToSave(ModifiedFileData(
            &host, &TextHost::save, &TextHost::setModified, QStringLiteral("notes.txt")));
        // save returns false here through saveSucceeds, and saveFiles reports that failure.
        QVERIFY2(!ModifiedFileChoice::saveFiles(choice), "a failed save is not a success");
    }

    void recordsOfAReceiverThatDiedCallNothing()
    {
        // The functors count into a variable that outlives the receiver, so that a
        // call after its death shows here instead of touching freed memory.
        int calls = 0;
        auto host = std::make_unique<TextHost>();
        const NewFileData newFile(
            host.get(),
            [&calls] {
                ++calls;
                return true;
            },
            QStringLiteral("Text"));
        const OpenFileChoice open(OpenFileData(
                                      host.get(),
                                      [&calls](const QString &) {
                                          ++calls;
                                          return true;
                                      },
                                      QStringLiteral("Text"), QStringLiteral("*.txt")),
            QStringLiteral("/tmp/notes.txt"));
        const NewWindowData newWindow(
            host.get(),
            [&calls](QMdiArea *) {
                ++calls;
                return true;
            },
            QStringLiteral("Text"), QString());
        const ModifiedFileChoice modified = choiceToSave(ModifiedFileData(
            host.get(),
            [&calls] {
                ++calls;
                return true;
            },
            [&calls](bool) { ++calls; }, QStringLiteral("notes.txt")));
        // The member-pointer form is built as well, to check that it also turns empty when its
        // receiver dies.
        const ModifiedFileData memberForm(
            host.get(), &TextHost::save, &TextHost::setModified, QStringLiteral("notes.txt"));

        // Destroying the receiver must leave every record built on it empty and calling nothing.
        host.reset();

        QVERIFY(newFile.isEmpty());
        QVERIFY(open.isEmpty());
        QVERIFY(newWindow.isEmpty());
        QVERIFY(memberForm.isEmpty());
        FileNewHandler newHandler;
        FileOpenHandler openHandler;
        // createFile and openFile both report failure for a record whose receiver is gone.
        QVERIFY(!newHandler.createFile(newFile));
        QVERIFY(!openHandler.openFile(open));
        // Nothing left to save is nothing that failed: the closing may go on.
        QVERIFY(ModifiedFileChoice::saveFiles(modified));
        // setUnmodifiedFlags must not call anything either, which the final count of zero checks.
        ModifiedFileChoice::setUnmodifiedFlags(modified);
        QVERIFY(ModifiedFileChoice::saveFiles(choiceToSave(memberForm)));
        QCOMPARE(calls, 0);
    }
};

TARN_TEST_MAIN(TestRecordFunctions)

#include "test_record_functions.moc"
