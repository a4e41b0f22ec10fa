/*
 * Checks how ModifiedFileChoice and FileSaveAllHandler ask about modified documents, save them and
 * clear their flags, using fake documents. Each Document writes its save and setModified calls to
 * the test's shared log, so a test can check what happened and in what order. ScriptedModalDriver
 * answers modals ahead of time. getUsersChoice uses a message box for one file and a
 * SaveModifiedFilesDialog for several. closeAfterAsking acts like a closing command: ask,
 * saveFiles, setUnmodifiedFlags, then close. The save-all tests reach the documents through the
 * Application's dataRequested signal.
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/FileSaveAllHandler.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/ModifiedFileChoice.h>
#include <gui/tarn/SaveModifiedFilesDialog.h>

#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtGui/QAction>
#include <QtWidgets/QListWidgetItem>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

namespace {

/**
 * A document as the save protocol sees it: a save slot that can be told to fail,
 * a set-modified slot, and a shared log of what happened in which order.
 */
class Document : public QObject
{
    Q_OBJECT

public:
    // The log belongs to the test fixture and is only borrowed, so it must outlive the document.
    Document(const QString &name, QStringList *log)
        : name(name)
        , log(log)
    {
        setObjectName(name);
    }

    // The record points back at this document, so const_cast is needed. The slot names use the
    // string form of Qt's SLOT() macro, which lets the protocol call them by name.
    ModifiedFileData record() const
    {
        return ModifiedFileData(
            const_cast<Document *>(this), "1save()", "1setModified(bool)", name);
    }

    QString name;
    QStringList *log;
    // A new document counts as modified, so it answers data requests and appears in every close.
    bool modified = true;
    // makeDocuments sets this from its failing list.
    bool saveSucceeds = true;
    bool saved = false;
    bool closed = false;

public Q_SLOTS:
    // The call is logged before the check, so a failed attempt still appears, as in the lone "save
    // doc0" of saveAllKeepsTheFlagWhenTheOnlySaveFails.
    bool save()
    {
        log->append(QStringLiteral("save ") + name);
        if (!saveSucceeds)
            return false;
        // As a real document does, a saved one is no longer modified.
        saved = true;
        modified = false;
        return true;
    }

    // The bool is logged as a number, for example "setModified doc0 0".
    void setModified(bool isModified)
    {
        log->append(QStringLiteral("setModified %1 %2").arg(name).arg(isModified));
        modified = isModified;
    }

    // The document adds its record only while modified, which is how updateAction sees save-all
    // turn off in saveAllIsEnabledWhileADocumentIsModified.
    void answer(Gui::Tarn::DataCollector &request)
    {
        if (request.wantsModifiedFileData() && modified)
            request.append(record());
    }
};

/** Ticks off the entries of the save-modified-files dialog whose rows are listed. */
ScriptedModalDriver::DialogAnswer untickAndAnswer(const QList<int> &unticked, int result)
{
    // The lambda captures by value because it runs later, when the dialog opens. If the dialog is
    // not a SaveModifiedFilesDialog, nothing is unticked but the result is still returned.
    return [unticked, result](QDialog *dialog) {
        auto *list = qobject_cast<SaveModifiedFilesDialog *>(dialog);
        if (list) {
            for (int row : unticked)
                list->getListWidgetItem(row)->setCheckState(Qt::Unchecked);
        }
        return result;
    };
}

/**
 * Closes documents the way every closing command does: ask, save what the user
 * chose, clear the flags, and only then close.
 */
bool closeAfterAsking(const std::vector<std::unique_ptr<Document>> &documents)
{
    // Every document is offered here, whether or not it is modified.
    QList<ModifiedFileData> records;
    for (const auto &document : documents)
        records.append(document->record());
    const ModifiedFileChoice choice = ModifiedFileChoice::getUsersChoice(&records);
    // A cancel returns before anything is saved. A failed save returns before any flag is cleared
    // or document closed, as in "one, yes, save fails".
    if (!choice.proceed || !ModifiedFileChoice::saveFiles(choice))
        return false;
    // This runs only after every save succeeded, and it reaches only toSave entries. Discarded
    // documents therefore stay modified, as in the "one, no" row.
    ModifiedFileChoice::setUnmodifiedFlags(choice);
    for (const auto &document : documents)
        document->closed = true;
    return true;
}

} // namespace

class TestSaveModifiedFiles : public QObject
{
    Q_OBJECT

private:
    // One log is shared by all documents of a test function, and init empties it.
    QStringList log;
    std::vector<std::unique_ptr<Document>> documents;

    // Documents are named doc0 to doc(count-1), and each index in failing gets a save that returns
    // false. Clearing first destroys the previous documents, and with them their signal
    // connections.
    void makeDocuments(int count, const QList<int> &failing = {})
    {
        documents.clear();
        for (int i = 0; i < count; ++i) {
            documents.push_back(std::make_unique<Document>(QStringLiteral("doc%1").arg(i), &log));
            documents.back()->saveSucceeds = !failing.contains(i);
        }
    }

    // A direct connection runs answer inside the emit, so the request is filled before the handler
    // reads it.
    void answerRequestsFromApplication()
    {
        for (const auto &document : documents)
            connect(Application::getInstance(), &ApplicationBase::dataRequested, document.get(),
                &Document::answer, Qt::DirectConnection);
    }

private Q_SLOTS:
    void init()
    {
        log.clear();
        documents.clear();
    }

    void cleanup() { documents.clear(); }

    void oneFileIsAskedAboutByName_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("toSave");
        QTest::addColumn<int>("toDiscard");
        QTest::addColumn<bool>("proceed");
        // Yes puts the single file in toSave, No puts it in toDiscard, and Cancel puts it in
        // neither and stops the close.
        QTest::newRow("yes") << int(QMessageBox::Yes) << 1 << 0 << true;
        QTest::newRow("no") << int(QMessageBox::No) << 0 << 1 << true;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << 0 << 0 << false;
    }

    void oneFileIsAskedAboutByName()
    {
        QFETCH(int, button);
        QFETCH(int, toSave);
        QFETCH(int, toDiscard);
        QFETCH(bool, proceed);
        makeDocuments(1);
        const QList<ModifiedFileData> records = { documents[0]->record() };
        ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::StandardButton(button));
        const ModifiedFileChoice choice = ModifiedFileChoice::getUsersChoice(&records);
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().first().text,
            QStringLiteral("Do you want to save the changes you made to:\n'doc0'?"));
        QCOMPARE(choice.toSave.size(), toSave);
        QCOMPARE(choice.toDiscard.size(), toDiscard);
        QCOMPARE(choice.proceed, proceed);
        // Asking alone calls no slot.
        QVERIFY2(log.isEmpty(), "asking must not save anything");
    }

    void severalFilesAreListedInTheDialog()
    {
        makeDocuments(3);
        const QList<ModifiedFileData> records = { documents[0]->record(), documents[1]->record(),
            documents[2]->record() };
        ScriptedModalDriver modal;
        QStringList listed;
        // Capturing listed by reference is valid because getUsersChoice runs the dialog before
        // returning. Unticking row 1 moves doc1 to toDiscard, which leaves doc0 and doc2 in toSave
        // in list order.
        modal.answerNextDialog([&listed](QDialog *dialog) {
            auto *list = qobject_cast<SaveModifiedFilesDialog *>(dialog);
            for (int i = 0; list && i < list->getItemCount(); ++i)
                listed.append(list->getItemText(i));
            if (list)
                list->getListWidgetItem(1)->setCheckState(Qt::Unchecked);
            return int(QDialog::Accepted);
        });
        const ModifiedFileChoice choice = ModifiedFileChoice::getUsersChoice(&records);
        QCOMPARE(modal.interactions().first().className,
            QStringLiteral("Gui::Tarn::SaveModifiedFilesDialog"));
        QCOMPARE(listed, QStringList({ "doc0", "doc1", "doc2" }));
        QVERIFY(choice.proceed);
        QCOMPARE(choice.toSave.size(), 2);
        QCOMPARE(choice.toSave.at(0).fileName, QStringLiteral("doc0"));
        QCOMPARE(choice.toSave.at(1).fileName, QStringLiteral("doc2"));
        QCOMPARE(choice.toDiscard.size(), 1);
        QCOMPARE(choice.toDiscard.at(0).fileName, QStringLiteral("doc1"));

        // Rejecting the dialog gives proceed false and nothing to save, even with every row
        // ticked.
        modal.answerNextDialog(int(QDialog::Rejected));
        const ModifiedFileChoice cancelled = ModifiedFileChoice::getUsersChoice(&records);
        QVERIFY(!cancelled.proceed);
        QVERIFY(cancelled.toSave.isEmpty());
    }

    void noListMeansNothingToAsk()
    {
        ScriptedModalDriver modal;
        const QList<ModifiedFileData> none;
        // A null list and an empty list both proceed without showing any modal.
        QVERIFY(ModifiedFileChoice::getUsersChoice(nullptr).proceed);
        QVERIFY(ModifiedFileChoice::getUsersChoice(&none).proceed);
        QVERIFY(modal.interactions().isEmpty());
    }

    // Every path of the protocol: nothing is closed that was not saved, unless
    // the user said No to it.
    void closingSavesWhatTheUserChose_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("failing");
        QTest::addColumn<int>("answer"); // a button for one file, a dialog result for several
        QTest::addColumn<QList<int>>("unticked");
        QTest::addColumn<QList<int>>("saved");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QList<int>>("stillModified");

        QTest::newRow("one, yes") << 1 << QList<int>() << int(QMessageBox::Yes) << QList<int>()
                                  << QList<int> { 0 } << true << QList<int>();
        QTest::newRow("one, no") << 1 << QList<int>() << int(QMessageBox::No) << QList<int>()
                                 << QList<int>() << true << QList<int> { 0 };
        QTest::newRow("one, cancel") << 1 << QList<int>() << int(QMessageBox::Cancel)
                                     << QList<int>() << QList<int>() << false << QList<int> { 0 };
        QTest::newRow("one, yes, save fails")
            << 1 << QList<int> { 0 } << int(QMessageBox::Yes) << QList<int>() << QList<int>()
            << false << QList<int> { 0 };
        QTest::newRow("several, all ticked")
            << 3 << QList<int>() << int(QDialog::Accepted) << QList<int>() << QList<int> { 0, 1, 2 }
            << true << QList<int>();
        QTest::newRow("several, one unticked")
            << 3 << QList<int>() << int(QDialog::Accepted) << QList<int> { 1 }
            << QList<int> { 0, 2 } << true << QList<int> { 1 };
        // Unticking everything still proceeds and closes, with both documents left modified. The
        // same answer makes save-all fail in saveAllAsksAboutSeveralFiles.
        QTest::newRow("several, none ticked")
            << 2 << QList<int>() << int(QDialog::Accepted) << QList<int> { 0, 1 } << QList<int>()
            << true << QList<int> { 0, 1 };
        QTest::newRow("several, cancel")
            << 3 << QList<int>() << int(QDialog::Rejected) << QList<int>() << QList<int>() << false
            << QList<int> { 0, 1, 2 };
        // doc0 saves and clears its own flag inside save(). doc1 fails, so saving stops before
        // doc2. Nothing is closed, and doc1 and doc2 stay modified.
        QTest::newRow("several, a save fails part way")
            << 3 << QList<int> { 1 } << int(QDialog::Accepted) << QList<int>() << QList<int> { 0 }
            << false << QList<int> { 1, 2 };
    }

    void closingSavesWhatTheUserChose()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, failing);
        QFETCH(int, answer);
        QFETCH(QList<int>, unticked);
        QFETCH(QList<int>, saved);
        QFETCH(bool, closed);
        QFETCH(QList<int>, stillModified);

        makeDocuments(count, failing);
        ScriptedModalDriver modal;
        // One file gets a message-box answer and several get a dialog answer, matching what
        // getUsersChoice shows.
        if (count == 1)
            modal.answerNextMessageBox(QMessageBox::StandardButton(answer));
        else
            modal.answerNextDialog(untickAndAnswer(unticked, answer));

        QCOMPARE(closeAfterAsking(documents), closed);
        // A count of zero shows the scripted answer was used, so the expected kind of modal really
        // appeared.
        QCOMPARE(modal.unansweredCount(), 0);
        for (int i = 0; i < count; ++i) {
            const Document &document = *documents[size_t(i)];
            QVERIFY2(document.saved == saved.contains(i), qPrintable(document.name + " saved?"));
            QVERIFY2(document.closed == closed, qPrintable(document.name + " closed?"));
            QVERIFY2(document.modified == stillModified.contains(i),
                qPrintable(document.name + " modified?"));
            // This holds for every row: a closed document was either saved or deliberately
            // discarded.
            QVERIFY2(!document.closed || document.saved || unticked.contains(i)
                    || answer == QMessageBox::No,
                qPrintable(document.name + " closed without being saved"));
        }
    }

    void saveSlotThatCannotBeCalledIsAFailure()
    {
        makeDocuments(2);
        ModifiedFileChoice choice;
        // A slot that went away after the record was made: made, it is checked.
        ModifiedFileData gone = documents[0]->record();
        // Naming a slot that Document lacks makes the call fail. saveFiles then returns false
        // without reaching doc1.
        gone.saveSlot = QStringLiteral("1noSuchSlot()");
        choice.toSave.append(gone);
        choice.toSave.append(documents[1]->record());
        QVERIFY(!ModifiedFileChoice::saveFiles(choice));
        QVERIFY2(!documents[1]->saved, "saving goes no further than the first failure");
        QVERIFY(documents[0]->modified);
    }

    void cancelledChoiceSavesNothingAndSaysSo()
    {
        makeDocuments(1);
        ModifiedFileChoice choice;
        choice.toSave.append(documents[0]->record());
        choice.proceed = false;
        // A choice that does not proceed fails at once and calls no slot, so the log stays empty.
        QVERIFY(!ModifiedFileChoice::saveFiles(choice));
        QVERIFY(log.isEmpty());
    }

    void unmodifiedFlagsAreClearedOnlyForFilesToSave()
    {
        makeDocuments(2);
        ModifiedFileChoice choice;
        choice.toSave.append(documents[0]->record());
        choice.toDiscard.append(documents[1]->record());
        // setModified(false) goes to doc0 in toSave only, not to doc1 in toDiscard.
        ModifiedFileChoice::setUnmodifiedFlags(choice);
        QVERIFY(!documents[0]->modified);
        QVERIFY(documents[1]->modified);
    }

    void saveAllWithoutModifiedFilesSucceeds()
    {
        // No document is connected, so nothing is modified, and doAction succeeds without any
        // modal.
        FileSaveAllHandler handler;
        ScriptedModalDriver modal;
        QVERIFY(handler.doAction());
        QVERIFY(modal.interactions().isEmpty());
    }

    void saveAllSavesOneFileBeforeClearingItsFlag()
    {
        makeDocuments(1);
        answerRequestsFromApplication();
        FileSaveAllHandler handler;
        ScriptedModalDriver modal;
        QVERIFY(handler.doAction());
        QVERIFY2(modal.interactions().isEmpty(), "one file is saved without asking");
        // The log order shows the flag is cleared only after the save.
        QCOMPARE(log, QStringList({ "save doc0", "setModified doc0 0" }));
    }

    void saveAllKeepsTheFlagWhenTheOnlySaveFails()
    {
        makeDocuments(1, { 0 });
        answerRequestsFromApplication();
        FileSaveAllHandler handler;
        // The failed save stops doAction before setModified is called.
        QVERIFY(!handler.doAction());
        QVERIFY(documents[0]->modified);
        QCOMPARE(log, QStringList({ "save doc0" }));
    }

    void saveAllAsksAboutSeveralFiles_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("unticked");
        QTest::addColumn<QList<int>>("failing");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QStringList>("expectedLog");
        // The "all" row logs every save before any flag is cleared. The "none ticked" and "cancel"
        // rows fail with nothing logged. In "first save fails", doc1 is never tried.
        QTest::newRow("all") << int(QDialog::Accepted) << QList<int>() << QList<int>() << true
                             << QStringList { "save doc0", "save doc1", "setModified doc0 0",
                                    "setModified doc1 0" };
        QTest::newRow("one unticked") << int(QDialog::Accepted) << QList<int> { 0 } << QList<int>()
                                      << true << QStringList { "save doc1", "setModified doc1 0" };
        QTest::newRow("none ticked") << int(QDialog::Accepted) << QList<int> { 0, 1 }
                                     << QList<int>() << false << QStringList();
        QTest::newRow("cancel") << int(QDialog::Rejected) << QList<int>() << QList<int>() << false
                                << QStringList();
        QTest::newRow("first save fails")
            << int(QDialog::Accepted) << QList<int>() << QList<int> { 0 } << false
            << QStringList { "save doc0" };
    }

    void saveAllAsksAboutSeveralFiles()
    {
        QFETCH(int, result);
        QFETCH(QList<int>, unticked);
        QFETCH(QList<int>, failing);
        QFETCH(bool, succeeds);
        QFETCH(QStringList, expectedLog);
        makeDocuments(2, failing);
        answerRequestsFromApplication();
        FileSaveAllHandler handler;
        ScriptedModalDriver modal;
        modal.answerNextDialog(untickAndAnswer(unticked, result));
        QCOMPARE(handler.doAction(), succeeds);
        QCOMPARE(log, expectedLog);
    }

    void saveAllIsEnabledWhileADocumentIsModified()
    {
        makeDocuments(1);
        answerRequestsFromApplication();
        QAction action(nullptr);
        FileSaveAllHandler handler;
        // updateAction is called again after each change of state, because the action does not
        // update itself.
        handler.updateAction(&action);
        QVERIFY(action.isEnabled());
        documents[0]->modified = false;
        handler.updateAction(&action);
        QVERIFY(!action.isEnabled());
    }
};

TARN_TEST_MAIN_WITH(TestSaveModifiedFiles, Application)

#include "test_save_modified_files.moc"
