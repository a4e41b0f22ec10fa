/*
 * Qt Test suite for the document model layer. It covers Model titles and file names, the list of
 * live models, registering views and closing automatically, the save-on-close dialog flow, the
 * save actions, data requests, CModel's component interfaces and NameGenerator numbering.
 * TextModel records each save and can be made to fail, ScriptedModalDriver scripts message boxes
 * and file dialogs and records each one shown, and runTimersUpTo lets queued closes run. Models
 * close on a timer and are deleted later, so tests hold them in QPointer and wait for it to clear,
 * and cleanup drains both before the next test. Untitled numbers come from a shared count, so
 * tests compare relative numbers or use a base name of their own.
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/CModel.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/ModifiedFileData.h>
#include <gui/tarn/NameGenerator.h>
#include <gui/tarn/RecentFileList.h>
#include <gui/tarn/SaveFileAsData.h>

#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QWidget>

#include <limits>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

// Registers the button enum with the meta-type system so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

/** A text document that records its saves and can be told to fail them. */
class TextModel : public Model
{
    Q_OBJECT

public:
    // Has no parent, and uses "Text" as its default base name, so untitled instances are numbered
    // in the "Text" series.
    explicit TextModel(const QString &baseName = QStringLiteral("Text"))
        : Model(nullptr, baseName)
    {
    }

    bool saveFile(QString fileName) override
    {
        // The name is recorded before the outcome is decided, so a failed save still counts; the
        // "Yes, save fails" row expects exactly one entry.
        savedAs.append(fileName);
        // A failing save returns without reaching the base class, so the file name and the
        // modified flag stay as they were, and tests check the model is still modified.
        if (!saveSucceeds)
            return false;
        return Model::saveFile(fileName);
    }

    // Lists the names of every save attempt, in call order, whether or not it succeeded.
    QStringList savedAs;
    // Tests clear this before triggering a save to simulate a write error.
    bool saveSucceeds = true;

protected:
    // Adds this model's one save-as file type to save-as requests; a plain Model adds none, and
    // saveAsRequestCollectsTheModelsFileTypes checks both cases.
    void onSaveFileAsDataRequested(DataCollector &dataCollector) override
    {
        dataCollector.append(
            SaveFileAsData(QStringLiteral("Text files"), QStringLiteral("*.txt"), QString()));
    }
};

/** Lets the event loop run until every timer of @p ms or less started before it has fired. */
bool runTimersUpTo(int ms)
{
    // The flag is captured by reference, so the lambda can only report the firing while qWaitFor
    // is still polling this frame.
    bool fired = false;
    QTimer::singleShot(ms, [&fired] { fired = true; });
    // qWaitFor processes events until the predicate holds, and returns false if its default
    // timeout passes first, so callers wrap it in QVERIFY.
    return QTest::qWaitFor([&fired] { return fired; });
}

/** Restores the process-wide save-on-close setting when a test ends. */
class AskSaveOnCloseGuard
{
public:
    // Takes its snapshot when it is built, so it must be declared before the test changes the
    // setting.
    AskSaveOnCloseGuard()
        : m_saved(Model::askSaveOnClose())
    {
    }
    // Runs even when a QCOMPARE returns early from the test function, so a failing test still
    // restores the setting.
    ~AskSaveOnCloseGuard() { Model::setAskSaveOnClose(m_saved); }

private:
    bool m_saved;
};

} // namespace

// QtTest runs the private slots in declaration order, runs initTestCase once first, and runs
// cleanup after every test function and every data row.
class TestModels : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves the whole run and is removed when the test object is destroyed;
    // tests build paths in it with filePath.
    QTemporaryDir m_files;

    // Creates an empty file, creating its folders first, and returns its path; the QFile closes it
    // on scope exit.
    QString existingFile(const QString &name)
    {
        const QString path = m_files.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // Aborts the whole run, because the data rows that call this rely on the file really
        // existing on disk.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(path));
        return path;
    }

private Q_SLOTS:
    // Gives the queued closes a chance to run, using a short wait that must return true.
    void cleanup()
    {
        // Documents close on a timer and are deleted later: finish that before the next test.
        QVERIFY(runTimersUpTo(2));
        // Delivers pending deleteLater events now, so models scheduled for deletion by the closes
        // are destroyed before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every test that touches files depends on the temporary folder having been created.
    void initTestCase() { QVERIFY(m_files.isValid()); }

    // Titles and file names ------------------------------------------------

    void untitledModelsAreNumberedPerBaseName()
    {
        // Two models made one after the other with the default base take consecutive numbers; the
        // numbers are compared relative to each other because earlier tests may already have used
        // the "Model" series.
        Model first(nullptr);
        Model second(nullptr);
        const QRegularExpression untitled(QStringLiteral("^UntitledModel (\\d+)$"));
        const QRegularExpressionMatch firstMatch = untitled.match(first.getTitle());
        QVERIFY2(firstMatch.hasMatch(), qPrintable(first.getTitle()));
        const int number = firstMatch.captured(1).toInt();
        QCOMPARE(second.getTitle(), QStringLiteral("UntitledModel %1").arg(number + 1));
        // The title is made once: asking again does not use up a number.
        QCOMPARE(first.getTitle(), QStringLiteral("UntitledModel %1").arg(number));
        // The default base name also becomes the object name.
        QCOMPARE(first.objectName(), QStringLiteral("Model"));

        // No other test here uses this base, so its count starts at 1.
        Model schematic(nullptr, QStringLiteral("Schematic"));
        QCOMPARE(schematic.getTitle(), QStringLiteral("UntitledSchematic 1"));
        // A base that already starts with "Untitled" is not prefixed a second time, and without a
        // file name getNonEmptyFileName falls back to the title.
        Model alreadyUntitled(nullptr, QStringLiteral("UntitledSymbol"));
        QCOMPARE(alreadyUntitled.getTitle(), QStringLiteral("UntitledSymbol 1"));
        QCOMPARE(alreadyUntitled.getNonEmptyFileName(), QStringLiteral("UntitledSymbol 1"));
    }

    void settingAFileNameRetitlesAnUntitledModel()
    {
        Model model(nullptr, QStringLiteral("Board"));
        QCOMPARE(model.getTitle(), QStringLiteral("UntitledBoard 1"));
        QSignalSpy fileNames(&model, &Model::fileNameChanged);
        QSignalSpy titles(&model, &Model::titleChanged);
        const QString name = m_files.filePath(QStringLiteral("designs/top.sch"));

        // One call emits one fileNameChanged carrying the full path and one titleChanged carrying
        // the file part, and puts the path first in the application's recent-file list.
        model.setFileName(name);
        QCOMPARE(fileNames.size(), 1);
        QCOMPARE(fileNames.first().first().toString(), name);
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles.first().first().toString(), QStringLiteral("top.sch"));
        QCOMPARE(model.getTitle(), QStringLiteral("top.sch"));
        QCOMPARE(model.getFileName(), name);
        QCOMPARE(model.getNonEmptyFileName(), name);
        QCOMPARE(Application::getInstance()->getRecentFileList()->getStringList().value(0), name);

        // Setting the same name again, or setting an empty one, emits nothing and keeps the stored
        // name; an empty name does not make the model untitled again.
        model.setFileName(name);
        model.setFileName(QString());
        QCOMPARE(fileNames.size(), 1);
        QCOMPARE(titles.size(), 1);
        QCOMPARE(model.getFileName(), name);
    }

    void fileNamesAreKeptAbsoluteAndClean_data()
    {
        QTest::addColumn<QString>("given");
        // The placeholder is replaced in the test function, because each row is expanded with the
        // temporary folder's path there.
        QTest::addColumn<QString>("kept"); // FOLDER stands for the working folder
        QTest::newRow("relative") << QStringLiteral("docs/one.txt")
                                  << QStringLiteral("FOLDER/docs/one.txt");
        QTest::newRow("dot segments")
            << QStringLiteral("./docs/../one.txt") << QStringLiteral("FOLDER/one.txt");
        QTest::newRow("doubled separators")
            << QStringLiteral("FOLDER//docs///one.txt") << QStringLiteral("FOLDER/docs/one.txt");
        // A name with a scheme is kept exactly as given rather than resolved against the working
        // folder.
        QTest::newRow("address with a scheme") << QStringLiteral("https://example.org/one.txt")
                                               << QStringLiteral("https://example.org/one.txt");
    }

    void fileNamesAreKeptAbsoluteAndClean()
    {
        QFETCH(QString, given);
        QFETCH(QString, kept);
        // Both columns are expanded the same way, so the doubled-separator row starts from an
        // absolute path and is only cleaned.
        given.replace(QStringLiteral("FOLDER"), m_files.path());
        kept.replace(QStringLiteral("FOLDER"), m_files.path());
        const QString previousFolder = QDir::currentPath();
        // Relative names resolve against the current folder, so it is pointed at the temporary
        // folder while the name is set.
        QVERIFY(QDir::setCurrent(m_files.path()));
        Model model(nullptr);
        QSignalSpy fileNames(&model, &Model::fileNameChanged);
        model.setFileName(given);
        // The old folder is restored before any QCOMPARE, because a failing check returns at once
        // and would otherwise leave the process in the temporary folder.
        QDir::setCurrent(previousFolder);

        QCOMPARE(model.getFileName(), kept);
        QCOMPARE(model.getNonEmptyFileName(), kept);
        // The cleaned form compares equal to the stored name, so setting it again adds no second
        // signal.
        model.setFileName(kept); // the same file: nothing changes
        QCOMPARE(fileNames.size(), 1);
        QCOMPARE(fileNames.first().first().toString(), kept);
        QCOMPARE(Application::getInstance()->getRecentFileList()->getStringList().value(0), kept);
    }

    void everyLiveModelIsKnown()
    {
        // A snapshot is used rather than an empty list, so the check holds whatever models are
        // alive when the test starts.
        const QList<Model *> before = Model::getModels();
        auto *first = new Model(nullptr);
        auto *second = new CModel;
        // New models are appended in creation order, CModel included, and deleting one drops
        // exactly that entry.
        QCOMPARE(Model::getModels(), before + QList<Model *>({ first, second }));
        delete first;
        QCOMPARE(Model::getModels(), before + QList<Model *>({ second }));
        delete second;
        QCOMPARE(Model::getModels(), before);
    }

    void explicitTitleHidesTheFileNameTitleUntilCleared()
    {
        Model model(nullptr, QStringLiteral("Sheet"));
        QSignalSpy titles(&model, &Model::titleChanged);
        // Setting an explicit title emits once, and setting the same text again emits nothing.
        model.setTitle(QStringLiteral("Main sheet"));
        QCOMPARE(titles.size(), 1);
        QCOMPARE(model.getTitle(), QStringLiteral("Main sheet"));
        model.setTitle(QStringLiteral("Main sheet"));
        QCOMPARE(titles.size(), 1);

        // While an explicit title is set, a new file name neither changes the title nor emits
        // titleChanged.
        model.setFileName(m_files.filePath(QStringLiteral("main.sht")));
        QCOMPARE(titles.size(), 1);
        QCOMPARE(model.getTitle(), QStringLiteral("Main sheet"));

        // Clearing the explicit title emits once, and the title falls back to the file part of the
        // name.
        model.setTitle(QString());
        QCOMPARE(titles.size(), 2);
        QCOMPARE(titles.last().first().toString(), QStringLiteral("main.sht"));
        QCOMPARE(model.getTitle(), QStringLiteral("main.sht"));
    }

    void modifiedFlagAnnouncesOnlyChanges()
    {
        Model model(nullptr);
        QSignalSpy changes(&model, &Model::modificationChanged);
        // Setting the flag to its current value emits nothing: false on a fresh model, and true a
        // second time.
        model.setModified(false);
        QCOMPARE(changes.size(), 0);
        model.setModified(true);
        model.setModified(true);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().first().toBool(), true);
        // The flag is also an "isModified" property; setProperty returns true because the property
        // exists and is writable, and writing it emits like setModified.
        QVERIFY(model.property("isModified").toBool());
        QVERIFY(model.setProperty("isModified", false));
        QCOMPARE(changes.size(), 2);
        QVERIFY(!model.isModified());
    }

    void openAndSaveTakeTheFileName()
    {
        Model model(nullptr);
        const QString opened = m_files.filePath(QStringLiteral("opened.txt"));
        // The base openFile takes the name without the file having been created, and returns true.
        QVERIFY(model.openFile(opened));
        QCOMPARE(model.getFileName(), opened);

        model.setModified(true);
        const QString saved = m_files.filePath(QStringLiteral("saved.txt"));
        // The base saveFile takes the new name and title, and clears the modified flag.
        QVERIFY(model.saveFile(saved));
        QCOMPARE(model.getFileName(), saved);
        QCOMPARE(model.getTitle(), QStringLiteral("saved.txt"));
        QVERIFY(!model.isModified());
    }

    void hasFileNameMatchesOneFileOnly_data()
    {
        // Relative rows resolve against the temporary folder, because the test function switches
        // to it.
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("matches");

        // "absent" is never created, while "present/b.txt" and "present/B.txt" are both created,
        // so case is checked with files missing and with both files on disk.
        const QString absent = m_files.filePath(QStringLiteral("absent/b.txt"));
        const QString present = existingFile(QStringLiteral("present/b.txt"));
        existingFile(QStringLiteral("present/B.txt"));

        QTest::newRow("same absent file") << absent << absent << true;
        QTest::newRow("relative with '..', absent file")
            << absent << QStringLiteral("./absent/x/../b.txt") << true;
        QTest::newRow("relative with '..', existing file")
            << present << QStringLiteral("./present/../present/b.txt") << true;
        QTest::newRow("doubled slashes")
            << present << m_files.path() + QStringLiteral("//present///b.txt") << true;
        QTest::newRow("case differs, absent files")
            << absent << m_files.filePath(QStringLiteral("absent/B.txt")) << false;
        QTest::newRow("case differs, both files exist")
            << present << m_files.filePath(QStringLiteral("present/B.txt")) << false;
        QTest::newRow("another file") << present << absent << false;
        QTest::newRow("empty name") << present << QString() << false;
        // Untitled models match nothing, including an empty name and "." naming the current
        // folder.
        QTest::newRow("untitled, empty name") << QString() << QString() << false;
        QTest::newRow("untitled, a name") << QString() << present << false;
        QTest::newRow("untitled, the current folder") << QString() << QStringLiteral(".") << false;
    }

    void hasFileNameMatchesOneFileOnly()
    {
        QFETCH(QString, own);
        QFETCH(QString, asked);
        QFETCH(bool, matches);
        const QString previous = QDir::currentPath();
        // The folder switch makes the relative rows resolve inside the temporary folder, and it is
        // undone before the compare for the same early-return reason as above.
        QVERIFY(QDir::setCurrent(m_files.path()));
        Model model(nullptr);
        model.setFileName(own);
        const bool result = model.hasFileName(asked);
        QDir::setCurrent(previous);
        QCOMPARE(result, matches);
    }

    void hasFileNameFollowsSymbolicLinksOfExistingFiles()
    {
        const QString target = existingFile(QStringLiteral("linked/target.txt"));
        const QString link = m_files.filePath(QStringLiteral("link.txt"));
        // The model keeps the link's path, and hasFileName still matches the target, because the
        // link of an existing file is followed.
        QVERIFY(QFile::link(target, link));
        Model model(nullptr);
        model.setFileName(link);
        QVERIFY(model.hasFileName(target));
    }

    void untitledModelsDoNotMatchEachOther()
    {
        Model first(nullptr);
        Model second(nullptr);
        // Untitled models have empty file names, and an empty name matches nothing, so two
        // untitled models are never taken for the same file.
        QVERIFY(!first.hasFileName(second.getFileName()));
        QVERIFY(!second.hasFileName(first.getFileName()));
    }

    // Views and automatic closing -------------------------------------------

    void registeringViewsAnnouncesThem()
    {
        // Created on the heap because removing the last view makes the model delete itself.
        auto *model = new Model(nullptr);
        QSignalSpy added(model, &Model::widgetAdded);
        QSignalSpy removed(model, &Model::widgetRemoved);
        QSignalSpy last(model, &Model::lastWidgetRemoved);
        QSignalSpy counts(model, &Model::mdiSubWindowCountChanged);
        QWidget first;
        QWidget second;

        // Adding the same widget twice registers it once, so three calls give two widgetAdded
        // signals, each carrying the widget and the model.
        model->addWidget(&first);
        model->addWidget(&first);
        model->addWidget(&second);
        QCOMPARE(added.size(), 2);
        QCOMPARE(added.first().first().value<QWidget *>(), &first);
        QCOMPARE(added.first().last().value<Model *>(), model);
        // Plain widgets are views, not sub-windows.
        QCOMPARE(counts.size(), 0);
        QCOMPARE(model->getWidgetCount(), 2);
        QCOMPARE(model->getWidgets(), (QList<QWidget *> { &first, &second }));
        QCOMPARE(model->getMdiSubWindowCount(), 0);

        // Removing a view emits widgetRemoved and one mdiSubWindowCountChanged, although adding
        // did not emit the count signal; lastWidgetRemoved waits until none are left.
        model->removeWidget(&first);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(counts.size(), 1);
        QCOMPARE(last.size(), 0);
        QCOMPARE(model->getWidgets(), QList<QWidget *> { &second });

        QPointer<Model> guard(model);
        // Removing the final view emits lastWidgetRemoved with that widget, then deletion follows
        // later; QTRY_VERIFY spins the event loop until the QPointer clears.
        model->removeWidget(&second);
        QCOMPARE(last.size(), 1);
        QCOMPARE(last.first().first().value<QWidget *>(), &second);
        QTRY_VERIFY(!guard);
    }

    void removingAnUnknownWidgetFromAnEmptyModelClosesIt()
    {
        QPointer<Model> model = new Model(nullptr);
        QSignalSpy removed(model.data(), &Model::widgetRemoved);
        QSignalSpy last(model.data(), &Model::lastWidgetRemoved);
        QSignalSpy closing(model.data(), &Model::modelClosing);
        QWidget stranger;
        // The widget was never registered, so no widgetRemoved is emitted, but lastWidgetRemoved
        // fires because the model has no views at all.
        model->removeWidget(&stranger);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(last.size(), 1);
        // Closing is deferred: never inside the signal of the last view.
        QVERIFY(model);
        QVERIFY(!model->isClosing());
        QTRY_VERIFY(!model);
        QCOMPARE(closing.size(), 1);
    }

    void destroyedViewIsForgottenAndClosesTheModel()
    {
        QPointer<Model> model = new Model(nullptr);
        auto *view = new QWidget;
        model->addWidget(view);
        QSignalSpy removed(model.data(), &Model::widgetRemoved);
        // The model follows the view's destruction and emits widgetRemoved synchronously, so the
        // count is already zero before the deferred close runs.
        delete view;
        QCOMPARE(removed.size(), 1);
        QCOMPARE(model->getWidgetCount(), 0);
        QTRY_VERIFY(!model);
    }

    void modelWithoutAutoCloseOutlivesItsViews()
    {
        QPointer<Model> model = new Model(nullptr);
        // With auto-close off, losing the last view schedules nothing; waiting on timers proves
        // that no close arrives, so the test must delete the model itself.
        QVERIFY(model->setProperty("isAutoClose", false));
        QVERIFY(!model->isAutoClose());
        auto *view = new QWidget;
        model->addWidget(view);
        delete view;
        QVERIFY(runTimersUpTo(5));
        QVERIFY(model);
        QVERIFY(!model->isClosing());
        delete model.data();
    }

    void viewAddedBeforeTheDeferredCloseKeepsTheModel()
    {
        QPointer<Model> model = new Model(nullptr);
        QWidget first;
        QWidget second;
        model->addWidget(&first);
        // A view added again before the deferred close fires cancels it, so the model survives
        // until its new last view goes.
        model->removeWidget(&first);
        model->addWidget(&second);
        QVERIFY(runTimersUpTo(5));
        QVERIFY(model);
        QVERIFY(!model->isClosing());
        model->removeWidget(&second);
        QTRY_VERIFY(!model);
    }

    void removedViewIsNoLongerWatched()
    {
        auto *model = new Model(nullptr);
        // Auto-close is off so that removing the view does not delete the model and the raw
        // pointer stays valid.
        model->setAutoClose(false);
        auto *view = new QWidget;
        model->addWidget(view);
        QSignalSpy last(model, &Model::lastWidgetRemoved);
        model->removeWidget(view);
        QCOMPARE(last.size(), 1);
        // Its end no longer reaches the model.
        delete view;
        QCOMPARE(last.size(), 1);
        delete model;
    }

    void hasDescendentWidgetLooksBelowTheGivenWidget()
    {
        Model model(nullptr);
        // A stack model whose view is destroyed during the test must not schedule its own
        // deletion, so auto-close is turned off.
        model.setAutoClose(false);
        QWidget window;
        auto *frame = new QWidget(&window);
        auto *view = new QWidget(frame);
        QWidget elsewhere;
        model.addWidget(view);
        // A widget matches when a registered view is that widget or lies below it in the parent
        // chain; unrelated widgets and null give false. The frame and view are owned by the window
        // and die with it.
        QVERIFY(model.hasDescendentWidget(&window));
        QVERIFY(model.hasDescendentWidget(frame));
        QVERIFY(model.hasDescendentWidget(view));
        QVERIFY(!model.hasDescendentWidget(&elsewhere));
        QVERIFY(!model.hasDescendentWidget(nullptr));
    }

    void closeModelAnnouncesAndDeletesLater()
    {
        QPointer<Model> model = new Model(nullptr);
        QSignalSpy closing(model.data(), &Model::modelClosing);
        // modelClosing is emitted synchronously with the model itself; the model is then marked
        // closing, auto-close is switched off, and deletion is deferred.
        model->closeModel();
        QCOMPARE(closing.size(), 1);
        QCOMPARE(closing.first().first().value<Model *>(), model.data());
        QVERIFY(model->isClosing());
        QVERIFY(!model->isAutoClose());
        QTRY_VERIFY(!model);
    }

    // Save-on-close --------------------------------------------------------

    void closeActionAnswers_data()
    {
        // Only Yes and No close the model. Yes saves once and, if that save fails, the model stays
        // open and modified. No drops the changes. Every other button counts as cancel: nothing is
        // saved and the model stays open and modified; this includes NoButton, which stands for
        // the box being dismissed.
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("saveSucceeds");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("modifiedAfter");
        QTest::addColumn<int>("saves");

        QTest::newRow("Yes saves and closes") << QMessageBox::Yes << true << true << false << 1;
        QTest::newRow("Yes, save fails") << QMessageBox::Yes << false << false << true << 1;
        QTest::newRow("No drops the changes") << QMessageBox::No << true << true << false << 0;
        QTest::newRow("Cancel") << QMessageBox::Cancel << true << false << true << 0;
        QTest::newRow("box closed (NoButton)")
            << QMessageBox::NoButton << true << false << true << 0;
        QTest::newRow("Escape") << QMessageBox::Escape << true << false << true << 0;
        QTest::newRow("Close") << QMessageBox::Close << true << false << true << 0;
        QTest::newRow("Abort") << QMessageBox::Abort << true << false << true << 0;
        QTest::newRow("Ok") << QMessageBox::Ok << true << false << true << 0;
    }

    void closeActionAnswers()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, saveSucceeds);
        QFETCH(bool, closes);
        QFETCH(bool, modifiedAfter);
        QFETCH(int, saves);

        // The guard is built before the setting changes, so the value it restores is the one from
        // before the test.
        AskSaveOnCloseGuard ask;
        Model::setAskSaveOnClose(true);
        ScriptedModalDriver modal;
        // The driver answers the next message box with the scripted button and records each box or
        // dialog it handles.
        modal.answerNextMessageBox(answer);
        QPointer<TextModel> model = new TextModel;
        const QString fileName = m_files.filePath(QStringLiteral("answers.txt"));
        // Because the model has a file name, Yes saves straight to it with no file dialog, and the
        // question quotes the full path.
        model->setFileName(fileName);
        model->setModified(true);
        model->saveSucceeds = saveSucceeds;
        QSignalSpy closing(model.data(), &Model::modelClosing);

        // onFileCloseAction returns whether the model is closing.
        QCOMPARE(model->onFileCloseAction(), closes);
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().first().kind, ScriptedModalDriver::Kind::MessageBox);
        QCOMPARE(modal.interactions().first().text,
            QStringLiteral("Do you want to save the changes you made to:\n'%1'?").arg(fileName));
        QCOMPARE(model->savedAs.size(), saves);
        QCOMPARE(model->isModified(), modifiedAfter);
        QCOMPARE(closing.size(), closes ? 1 : 0);
        QCOMPARE(model->isClosing(), closes);
        // A closed model must disappear once the deferred delete runs; an open one is checked to
        // survive the timers and is then deleted by hand.
        if (closes) {
            QTRY_VERIFY(!model);
        } else {
            QVERIFY(runTimersUpTo(5));
            QVERIFY(model);
            delete model.data();
        }
    }

    void closeActionOnAnUntitledModelAsksForAName_data()
    {
        // Yes on an untitled model brings up a file dialog. A chosen name is saved, taken as the
        // file name and closes the model; a cancelled dialog saves nothing and leaves the model
        // untitled, modified and alive.
        QTest::addColumn<bool>("nameGiven");
        QTest::newRow("name given") << true;
        QTest::newRow("file dialog cancelled") << false;
    }

    void closeActionOnAnUntitledModelAsksForAName()
    {
        QFETCH(bool, nameGiven);
        AskSaveOnCloseGuard ask;
        Model::setAskSaveOnClose(true);
        ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::Yes);
        const QString name = m_files.filePath(QStringLiteral("named.txt"));
        modal.answerNextFileDialog(nameGiven ? QStringList { name } : QStringList());
        QPointer<TextModel> model = new TextModel(QStringLiteral("Note"));
        model->setModified(true);
        // Read before the action, because a save with a chosen name changes the title.
        const QString title = model->getTitle();

        QCOMPARE(model->onFileCloseAction(), nameGiven);
        QCOMPARE(modal.interactions().size(), 2);
        // The question quotes the untitled title, which follows the opening quote mark.
        QVERIFY(modal.interactions().first().text.contains(QLatin1Char('\'') + title));
        QCOMPARE(modal.interactions().last().kind, ScriptedModalDriver::Kind::FileDialog);
        QCOMPARE(model->savedAs, nameGiven ? QStringList { name } : QStringList());
        QCOMPARE(model->isModified(), !nameGiven);
        if (nameGiven) {
            QCOMPARE(model->getFileName(), name);
            QTRY_VERIFY(!model);
        } else {
            QVERIFY(model->getFileName().isEmpty());
            delete model.data();
        }
    }

    void closeActionWithoutAskingDropsTheChanges()
    {
        AskSaveOnCloseGuard ask;
        ScriptedModalDriver modal;
        // With asking off, a modified model closes with no dialog and no save attempt, so its
        // changes are dropped.
        Model::setAskSaveOnClose(false);
        QVERIFY(!Model::askSaveOnClose());
        QPointer<TextModel> model = new TextModel;
        model->setModified(true);
        QVERIFY(model->onFileCloseAction());
        QCOMPARE(modal.interactions().size(), 0);
        QVERIFY(model->savedAs.isEmpty());
        QTRY_VERIFY(!model);
    }

    void closeActionOnAnUnmodifiedModelClosesAtOnce()
    {
        ScriptedModalDriver modal;
        QPointer<Model> model = new Model(nullptr);
        // An unmodified model closes at once with no dialog.
        QVERIFY(model->onFileCloseAction());
        QVERIFY(model->isClosing());
        QCOMPARE(modal.interactions().size(), 0);
        QTRY_VERIFY(!model);
    }

    void closingOneOfSeveralViewsDoesNotAsk()
    {
        ScriptedModalDriver modal;
        auto *model = new Model(nullptr);
        // Auto-close is off so that the model stays alive for the manual delete at the end.
        model->setAutoClose(false);
        QWidget first;
        QWidget second;
        model->addWidget(&first);
        model->addWidget(&second);
        model->setModified(true);
        first.show();
        // Closing one of two views of a modified model shows no save question; close returns true
        // because the window accepted the close.
        QVERIFY(first.close());
        QCOMPARE(modal.interactions().size(), 0);
        delete model;
    }

    // Saving -----------------------------------------------------------------

    void saveActionSavesOnlyWhatChanged()
    {
        ScriptedModalDriver modal;
        TextModel model;
        model.setAutoClose(false);
        const QString name = m_files.filePath(QStringLiteral("direct.txt"));
        model.setFileName(name);
        // An unmodified model reports success without calling saveFile.
        QVERIFY(model.onFileSaveAction());
        QVERIFY(model.savedAs.isEmpty());

        model.setModified(true);
        // A modified model with a file name saves straight to that name, with no dialog, and
        // clears the flag.
        QVERIFY(model.onFileSaveAction());
        QCOMPARE(model.savedAs, QStringList { name });
        QVERIFY(!model.isModified());
        QCOMPARE(modal.interactions().size(), 0);

        model.setModified(true);
        model.saveSucceeds = false;
        // A failed save makes the action return false and leaves the model modified.
        QVERIFY(!model.onFileSaveAction());
        QVERIFY(model.isModified());
    }

    void saveAsActionAlwaysAsks_data()
    {
        QTest::addColumn<bool>("nameGiven");
        QTest::newRow("name given") << true;
        QTest::newRow("cancelled") << false;
    }

    // Save-as shows a file dialog even when the model already has a name; when the dialog is
    // cancelled it returns false and keeps the original name.
    void saveAsActionAlwaysAsks()
    {
        QFETCH(bool, nameGiven);
        ScriptedModalDriver modal;
        const QString name = m_files.filePath(QStringLiteral("copy.txt"));
        modal.answerNextFileDialog(nameGiven ? QStringList { name } : QStringList());
        TextModel model;
        model.setAutoClose(false);
        const QString original = m_files.filePath(QStringLiteral("original.txt"));
        model.setFileName(original);

        QCOMPARE(model.onFileSaveAsAction(), nameGiven);
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().first().kind, ScriptedModalDriver::Kind::FileDialog);
        QCOMPARE(model.getFileName(), nameGiven ? name : original);
    }

    // Data requests ----------------------------------------------------------

    void modifiedModelAnswersRequestsAboutItsViews()
    {
        Model model(nullptr);
        // The view is declared after the model, so it is destroyed first; auto-close keeps that
        // from scheduling the deletion of a stack object.
        model.setAutoClose(false);
        QWidget view;
        QWidget otherView;
        model.addWidget(&view);

        {
            DataCollector request(DataCollector::ModifiedFileDataType);
            request.addWidget(&view);
            // An unmodified model adds nothing, even for its own view.
            model.onDataRequested(request);
            QCOMPARE(request.getModifiedFileDataList()->size(), 0);
        }

        model.setModified(true);
        {
            DataCollector request(DataCollector::ModifiedFileDataType);
            request.addWidget(&view);
            model.onDataRequested(request);
            // Answering the same request twice still leaves one record, so a model is listed once
            // per request.
            model.onDataRequested(request);
            QCOMPARE(request.getModifiedFileDataList()->size(), 1);
            const ModifiedFileData &record = request.getModifiedFileDataList()->first();
            QCOMPARE(record.receiver.data(), &model);
            QCOMPARE(record.fileName, model.getTitle());
            // The slots are stored in the text form the SLOT macro produces, whose leading "1"
            // marks a slot.
            QCOMPARE(record.saveSlot, QStringLiteral("1onFileSaveAction()"));
            QCOMPARE(record.setModifiedSlot, QStringLiteral("1setModified(bool)"));
        }
        {
            DataCollector request(DataCollector::ModifiedFileDataType);
            // A request that names only other widgets gets nothing from this model.
            request.addWidget(&otherView);
            model.onDataRequested(request);
            QCOMPARE(request.getModifiedFileDataList()->size(), 0);
        }
        {
            // With the second argument true, the model answers even though none of its views is
            // named.
            DataCollector exiting(DataCollector::ModifiedFileDataType, true);
            exiting.addWidget(&otherView);
            model.onDataRequested(exiting);
            QCOMPARE(exiting.getModifiedFileDataList()->size(), 1);
        }
        {
            // A request of another data type adds to neither list, even with the flag set.
            DataCollector other(DataCollector::NewFileDataType, true);
            model.onDataRequested(other);
            QCOMPARE(other.getModifiedFileDataList()->size(), 0);
            QCOMPARE(other.getSaveFileAsDataList()->size(), 0);
        }
    }

    void saveAsRequestCollectsTheModelsFileTypes()
    {
        TextModel text;
        DataCollector request(DataCollector::SaveFileAsDataType);
        // The model's override supplies the entry; the base Model adds none.
        text.onDataRequested(request);
        QCOMPARE(request.getSaveFileAsDataList()->size(), 1);
        QCOMPARE(request.getSaveFileAsDataList()->first().patterns, QStringLiteral("*.txt"));

        Model plain(nullptr);
        DataCollector none(DataCollector::SaveFileAsDataType);
        plain.onDataRequested(none);
        QCOMPARE(none.getSaveFileAsDataList()->size(), 0);
    }

    void slotsAreReachableByTheirSignatureText_data()
    {
        // Records name slots only as text, so each slot must be found from its normalized
        // signature, namespace and reference included.
        QTest::addColumn<QByteArray>("signature");
        QTest::newRow("onFileSaveAction") << QByteArray("onFileSaveAction()");
        QTest::newRow("onFileSaveAsAction") << QByteArray("onFileSaveAsAction()");
        QTest::newRow("onFileCloseAction") << QByteArray("onFileCloseAction()");
        QTest::newRow("setModified") << QByteArray("setModified(bool)");
        QTest::newRow("saveFile") << QByteArray("saveFile(QString)");
        QTest::newRow("openFile") << QByteArray("openFile(QString)");
        QTest::newRow("closeModel") << QByteArray("closeModel()");
        QTest::newRow("onDataRequested")
            << QByteArray("onDataRequested(Gui::Tarn::DataCollector&)");
    }

    void slotsAreReachableByTheirSignatureText()
    {
        QFETCH(QByteArray, signature);
        // indexOfSlot returns -1 for a signature that is not a slot, including one not written in
        // normalized form.
        QVERIFY(Model::staticMetaObject.indexOfSlot(signature.constData()) >= 0);
    }

    // Components -------------------------------------------------------------

    void componentModelAnswersItsInterfaces()
    {
        CModel model;
        // Both identifiers are fixed values compared literally, so changing either breaks code
        // that looks components up by them.
        QCOMPARE(CModel::InterfaceID(), Port::XUID(0x5948D24BE41249ACULL, 0xB7D46A0815E0AB8AULL));
        // The base identifier that every component of the family shares.
        QCOMPARE(CitI::IInterface::InterfaceID(),
            Port::XUID(0xC569A98287C54D45ULL, 0x8A2C17B796723BDCULL));
        CitI::IInterface *component = &model;
        // GetInterface returns the same object for the shared base identifier and for CModel's
        // own, and null for an unknown one.
        QCOMPARE(model.GetInterface(CitI::IInterface::InterfaceID()), component);
        QCOMPARE(model.GetInterface(CModel::InterfaceID()), component);
        QVERIFY(!model.GetInterface(Port::XUID(1, 2)));
        // The meta-object name is namespace-qualified; qt_metacast by the interface name reaches
        // the same object, and qobject_cast confirms that a CModel is a Model with no parent.
        QCOMPARE(QByteArray(model.metaObject()->className()), QByteArray("Gui::Tarn::CModel"));
        QCOMPARE(static_cast<CitI::IInterface *>(model.qt_metacast("CitI::IInterface")), component);
        QCOMPARE(qobject_cast<Model *>(&model), &model);
        QVERIFY(!model.parent());
    }

    // Names ------------------------------------------------------------------

    void nameGeneratorCountsPerBase_data()
    {
        // The format is printf-style with one integer, appended to the base. With numberFirst
        // false, the first name is the bare base and numbering goes on from firstNumber plus one,
        // so "-%d" with 5 gives "Base", "Base-6", "Base-7"; with "%03d" the numbers are
        // zero-padded.
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("firstNumber");
        QTest::addColumn<bool>("numberFirst");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("model titles")
            << " %d" << 1 << true << QStringList { "Base 1", "Base 2", "Base 3" };
        QTest::newRow("main-window names")
            << "%d" << 0 << false << QStringList { "Base", "Base1", "Base2" };
        QTest::newRow("first number unnumbered from 5")
            << "-%d" << 5 << false << QStringList { "Base", "Base-6", "Base-7" };
        QTest::newRow("zero-padded")
            << "%03d" << 0 << true << QStringList { "Base000", "Base001", "Base002" };
    }

    void nameGeneratorCountsPerBase()
    {
        QFETCH(QString, format);
        QFETCH(int, firstNumber);
        QFETCH(bool, numberFirst);
        QFETCH(QStringList, names);
        // A fresh generator for each row, so every count starts anew.
        NameGenerator generator;
        QCOMPARE(generator.objectName(), QStringLiteral("NameGenerator"));
        // The format is passed as a C string; formatText keeps its bytes alive through the loop.
        const QByteArray formatText = format.toLatin1();
        QStringList produced;
        for (int i = 0; i < names.size(); ++i)
            produced.append(generator.getNextName(
                QStringLiteral("Base"), formatText.constData(), firstNumber, numberFirst));
        QCOMPARE(produced, names);
    }

    void nameGeneratorKeepsBasesApart()
    {
        NameGenerator generator;
        QCOMPARE(generator.getNextName(QStringLiteral("A"), " %d", 1, true), QStringLiteral("A 1"));
        // Counts are kept per base and are case-sensitive, so "A", "B" and "a" each start at 1.
        QCOMPARE(generator.getNextName(QStringLiteral("B"), " %d", 1, true), QStringLiteral("B 1"));
        QCOMPARE(generator.getNextName(QStringLiteral("a"), " %d", 1, true), QStringLiteral("a 1"));
        QCOMPARE(generator.getNextName(QStringLiteral("A"), " %d", 1, true), QStringLiteral("A 2"));
        // A later call with another first number continues the stored count.
        QCOMPARE(
            generator.getNextName(QStringLiteral("A"), " %d", 0, false), QStringLiteral("A 3"));
    }

    void nameGeneratorReservesNumbers_data()
    {
        // After reserving, the next number is one above the higher of the reserved number and the
        // last handed out: one handed out and 3 reserved gives 4, while three handed out and 2
        // reserved gives 4. A negative number, or the largest int, leaves the count unchanged, so
        // the next is still 1.
        QTest::addColumn<int>("handedOut");
        QTest::addColumn<int>("reserved");
        QTest::addColumn<QString>("next");
        QTest::newRow("above the next") << 1 << 3 << "Base 4";
        QTest::newRow("the next itself") << 1 << 2 << "Base 3";
        QTest::newRow("one already handed out") << 3 << 2 << "Base 4";
        QTest::newRow("before any was handed out") << 0 << 5 << "Base 6";
        QTest::newRow("negative") << 0 << -4 << "Base 1";
        QTest::newRow("the largest number") << 0 << std::numeric_limits<int>::max() << "Base 1";
    }

    void nameGeneratorReservesNumbers()
    {
        QFETCH(int, handedOut);
        QFETCH(int, reserved);
        QFETCH(QString, next);
        NameGenerator generator;
        // Hands out the given number of names first, so the next number is handedOut plus one
        // before the reservation.
        for (int i = 0; i < handedOut; ++i)
            generator.getNextName(QStringLiteral("Base"), " %d", 1, true);
        generator.reserveName(QStringLiteral("Base"), reserved);
        QCOMPARE(generator.getNextName(QStringLiteral("Base"), " %d", 1, true), next);
    }

    void untitledModelTakesBackOnlyItsOwnFormOfTitle_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("taken");
        // Only "Untitled", the model's own base, a space and a plain positive number are taken
        // back. A leading zero, a sign, zero, any trailing text, a path, seven or more digits,
        // another base or an empty string are all refused.
        QTest::newRow("its own form") << "UntitledBack 7" << true;
        QTest::newRow("another kind of document") << "UntitledOther 7" << false;
        QTest::newRow("leading zero") << "UntitledBack 07" << false;
        QTest::newRow("sign") << "UntitledBack +7" << false;
        QTest::newRow("zero") << "UntitledBack 0" << false;
        QTest::newRow("trailing space") << "UntitledBack 7 " << false;
        QTest::newRow("control character") << "UntitledBack 7\n" << false;
        QTest::newRow("too many digits") << "UntitledBack 1234567" << false;
        QTest::newRow("a path") << "/etc/UntitledBack 7" << false;
        QTest::newRow("a path after the number") << "UntitledBack 7/../../x" << false;
        QTest::newRow("huge") << QStringLiteral("UntitledBack ") + QString(100000, QLatin1Char('9'))
                              << false;
        QTest::newRow("empty") << "" << false;
    }

    void untitledModelTakesBackOnlyItsOwnFormOfTitle()
    {
        QFETCH(QString, stored);
        QFETCH(bool, taken);
        Model model(nullptr, QStringLiteral("Back"));
        const QString own = model.getTitle();
        QSignalSpy titles(&model, &Model::titleChanged);
        // A refused title leaves the model's own; titleChanged is emitted only when the title is
        // taken and differs from the one the model already has.
        QCOMPARE(model.restoreUntitledTitle(stored), taken);
        QCOMPARE(model.getTitle(), taken ? stored : own);
        QCOMPARE(titles.size(), taken && stored != own ? 1 : 0);
    }

    void restoredUntitledTitleIsNotHandedOutAgain()
    {
        // A kind of document of its own: the generator has numbered none yet.
        Model restored(nullptr, QStringLiteral("Fresh"));
        QCOMPARE(restored.getTitle(), QStringLiteral("UntitledFresh 1"));
        // Restoring also reserves the number, so the next new model of this kind gets 4 rather
        // than 2.
        QVERIFY(restored.restoreUntitledTitle(QStringLiteral("UntitledFresh 3")));
        QCOMPARE(restored.getTitle(), QStringLiteral("UntitledFresh 3"));
        Model next(nullptr, QStringLiteral("Fresh"));
        QCOMPARE(next.getTitle(), QStringLiteral("UntitledFresh 4"));
        // Two documents never share a name: the second keeps its own.
        Model twin(nullptr, QStringLiteral("Fresh"));
        const QString twinTitle = twin.getTitle();
        // Number 3 already belongs to a live model, so the twin's restore is refused and it keeps
        // its own title.
        QVERIFY(!twin.restoreUntitledTitle(QStringLiteral("UntitledFresh 3")));
        QCOMPARE(twin.getTitle(), twinTitle);
    }

    void titledModelKeepsItsTitle()
    {
        QTemporaryDir directory;
        Model saved(nullptr, QStringLiteral("Kept"));
        // Only an untitled model without an explicit title takes a stored title back; a file name
        // or a set title makes the restore fail and keeps the current title.
        saved.setFileName(directory.filePath(QStringLiteral("notes.txt")));
        QVERIFY(!saved.restoreUntitledTitle(QStringLiteral("UntitledKept 2")));
        QCOMPARE(saved.getTitle(), QStringLiteral("notes.txt"));
        Model named(nullptr, QStringLiteral("Kept"));
        named.setTitle(QStringLiteral("Named"));
        QVERIFY(!named.restoreUntitledTitle(QStringLiteral("UntitledKept 2")));
        QCOMPARE(named.getTitle(), QStringLiteral("Named"));
    }
};

TARN_TEST_MAIN_WITH(TestModels, Application)

#include "test_models.moc"
