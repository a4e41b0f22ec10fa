// The results panel: its actions, progress and summary, walking the hits, saving them,
// and the jobs it follows.

#include <gui/tarn/Application.h>
#include <gui/tarn/ChaseWidget.h>
#include <gui/tarn/FifDialog.h>
#include <gui/tarn/FifHitsModel.h>
#include <gui/tarn/FifHitsView.h>
#include <gui/tarn/FifInput.h>
#include <gui/tarn/FifSettings.h>
#include <gui/tarn/Settings.h>

#include "HeldJob.h"
#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QTreeView>

#include <memory>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

namespace {

// The order of these names is the order the tool bar must show, and the order in which
// enabledActions() reports them, so expected lists in the tests must follow it too.
const char *const actionNames[] = { "clear-fifresults", "find-in-files", "show-next-fifhit",
    "show-previous-fifhit", "show-current-fifhit", "save-fifhits", "stop-fifjob" };

// Looks the action up by object name among all the panel's children. qFatal aborts the whole run
// when a name is wrong, so a misspelt name fails loudly instead of dereferencing null later.
QAction *action(const FifHitsView &panel, const char *name)
{
    auto *found = panel.findChild<QAction *>(QLatin1String(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

// Finds the results tree by its object name; every test relies on the panel having exactly this
// child name.
QTreeView *treeOf(const FifHitsView &panel)
{
    return panel.findChild<QTreeView *>(QStringLiteral("treeView"));
}

// Gives -1 when the tree has no current index, since an invalid QModelIndex reports row -1.
int currentRow(const FifHitsView &panel)
{
    return treeOf(panel)->currentIndex().row();
}

// Walks actionNames in order and keeps only the enabled ones, so the result can be compared
// directly with an ordered QStringList literal.
QStringList enabledActions(const FifHitsView &panel)
{
    QStringList enabled;
    for (const char *name : actionNames) {
        if (action(panel, name)->isEnabled())
            enabled.append(QLatin1String(name));
    }
    return enabled;
}

/** The fields of one CSV line as RFC 4180 writes them. */
QStringList csvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    // Walks one line character by character; quoted only tracks whether we are inside a quoted
    // section, and a field may mix quoted and unquoted parts.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            // Inside quotes a doubled quote stands for one literal quote; the index skips the
            // second one, so "a""b" yields a"b.
            if (c == QLatin1Char('"') && i + 1 < line.size()
                && line.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is appended after the loop, so an empty line yields one empty field and a
    // trailing comma yields a trailing empty field.
    fields.append(field);
    return fields;
}

} // namespace

// Each slot builds its own HeldJob and panel on the stack, so no panel or job state carries from
// one test to the next; only scratch and the application settings are shared.
class TestFifHitsView : public QObject
{
    Q_OBJECT

private:
    // One temporary directory for the whole class, used as a search root and as the target of
    // saved files; QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir scratch;

private Q_SLOTS:
    // Each row gives an action's object name, visible text, tool tip and whether it starts enabled
    // on a fresh panel with no hits and no run; only find-in-files is enabled then.
    void hasTheSevenActionsInItsToolBar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("clear") << "clear-fifresults"
                               << "Clear All"
                               << "Clear All" << false;
        QTest::newRow("find") << "find-in-files"
                              << "Find in Files"
                              << "Find Text in Files" << true;
        QTest::newRow("next") << "show-next-fifhit"
                              << "Show Next Result"
                              << "Show Next Result" << false;
        QTest::newRow("previous") << "show-previous-fifhit"
                                  << "Show Previous Result"
                                  << "Show Previous Result" << false;
        QTest::newRow("goto") << "show-current-fifhit"
                              << "Goto"
                              << "Show Current Result" << false;
        QTest::newRow("save") << "save-fifhits"
                              << "Save As..."
                              << "Save Results as a Text File" << false;
        QTest::newRow("stop") << "stop-fifjob"
                              << "Stop"
                              << "Stop Job" << false;
    }

    // Checks one action's strings and initial state per row; the tool bar order and the tree's
    // model are rechecked on every row, which is harmless.
    void hasTheSevenActionsInItsToolBar()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(bool, enabled);
        HeldJob job;
        FifHitsView panel(&job);
        QAction *found = action(panel, name.toLatin1().constData());
        QCOMPARE(found->text(), text);
        QCOMPARE(found->toolTip(), toolTip);
        QCOMPARE(found->isEnabled(), enabled);
        QToolBar *toolBar = panel.getToolBar();
        QCOMPARE(toolBar->objectName(), QStringLiteral("toolBar"));
        QStringList order;
        for (QAction *entry : toolBar->actions()) {
            // Entries without an object name, such as separators or the action holding the busy
            // indicator, are left out so only the seven commands are compared.
            if (!entry->objectName().isEmpty())
                order.append(entry->objectName());
        }
        QStringList expected;
        for (const char *n : actionNames)
            expected.append(QLatin1String(n));
        QCOMPARE(order, expected);
        // The tree must show the job's own hits model, not a copy, so rows appended to the job
        // appear in the panel at once.
        QCOMPARE(treeOf(panel)->model(), job.getHitsModel());
    }

    void enablesActionsByHitsAndRun()
    {
        HeldJob job;
        FifHitsView panel(&job);
        panel.resize(800, 300); // room for the busy indicator in the tool bar
        panel.show();
        // No hits and no run: every hit command is off and only a new search can be started.
        QCOMPARE(enabledActions(panel), QStringList { "find-in-files" });
        // With two hits present and no run, every command but stop becomes available.
        job.appendTestHits(2);
        QCOMPARE(enabledActions(panel),
            (QStringList { "clear-fifresults", "find-in-files", "show-next-fifhit",
                "show-previous-fifhit", "show-current-fifhit", "save-fifhits" }));
        // Hiding the panel turns the hit commands off again even though the hits remain.
        panel.hide();
        QCOMPARE(enabledActions(panel), QStringList { "find-in-files" });
        panel.show();
        // While a run is active the hit commands are off even with hits present; only a new search
        // and stop remain.
        job.startHeld();
        QCOMPARE(enabledActions(panel), (QStringList { "find-in-files", "stop-fifjob" }));
        auto *busy = panel.findChild<ChaseWidget *>();
        QTRY_VERIFY(busy->isVisible()); // once the tool bar has laid it out
        QVERIFY(busy->isAnimated());
        // Triggering stop only asks the job to stop; the panel reacts once the job's end has been
        // delivered through the event loop, hence the polling checks that follow.
        action(panel, "stop-fifjob")->trigger();
        QVERIFY(job.shouldStop());
        QTRY_VERIFY(!action(panel, "stop-fifjob")->isEnabled());
        QTRY_VERIFY(!busy->isVisible());
        QVERIFY(!busy->isAnimated());
    }

    // Every row works on four hits, rows 0 to 3. NoButton in answer means no wrap question is
    // expected; e.g. next on row 3 answered Yes ends on row 0 and emits one hit.
    void walkingTheHits_data()
    {
        QTest::addColumn<int>("startRow"); // -1: no current row
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("answer"); // the wrap question's answer, when one is asked
        QTest::addColumn<int>("reached");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("question");

        // The button values are stored as int because the answer column is declared int;
        // walkingTheHits() casts them back.
        const int none = int(QMessageBox::NoButton);
        const int yes = int(QMessageBox::Yes);
        const int no = int(QMessageBox::No);
        QTest::newRow("next without a current row: the first")
            << -1 << true << none << 0 << 1 << "";
        QTest::newRow("previous without a current row: the last")
            << -1 << false << none << 3 << 1 << "";
        QTest::newRow("next") << 1 << true << none << 2 << 1 << "";
        QTest::newRow("previous") << 1 << false << none << 0 << 1 << "";
        QTest::newRow("next on the last, yes: the first")
            << 3 << true << yes << 0 << 1 << "Reach bottom, continued from top?";
        QTest::newRow("next on the last, no: stays, shows nothing")
            << 3 << true << no << 3 << 0 << "Reach bottom, continued from top?";
        QTest::newRow("previous on the first, yes: the last")
            << 0 << false << yes << 3 << 1 << "Reach top, continued from bottom?";
        QTest::newRow("previous on the first, no: stays, shows nothing")
            << 0 << false << no << 0 << 0 << "Reach top, continued from bottom?";
    }

    void walkingTheHits()
    {
        QFETCH(int, startRow);
        QFETCH(bool, forward);
        QFETCH(int, answer);
        QFETCH(int, reached);
        QFETCH(int, shown);
        QFETCH(QString, question);
        // The driver answers modal boxes opened during the test and records each one, so the test
        // can check how many questions were asked and what they said.
        ScriptedModalDriver modal;
        // An answer is queued only for rows that expect the wrap question.
        if (answer != int(QMessageBox::NoButton))
            modal.answerNextMessageBox(QMessageBox::StandardButton(answer));
        HeldJob job;
        job.appendTestHits(4);
        FifHitsView panel(&job);
        QTreeView *tree = treeOf(panel);
        // With startRow -1 the tree keeps no current index, which is what the first two rows test.
        if (startRow >= 0)
            tree->setCurrentIndex(tree->model()->index(startRow, 0));
        QSignalSpy hits(&panel, &FifHitsView::showHit);

        // Exactly one of the two walks runs per data row.
        forward ? panel.next() : panel.previous();
        QCOMPARE(currentRow(panel), reached);
        QCOMPARE(hits.count(), shown);
        if (shown)
            QCOMPARE(hits.constFirst().constFirst().value<FifHit>().line, qint64(reached + 1));
        // The selection must follow the current row, including when a wrap is declined and the row
        // stays put.
        QCOMPARE(tree->selectionModel()->selectedRows().value(0).row(), reached);
        // The question is asked only when a walk hits either end, and then exactly once with Yes
        // and No buttons.
        QCOMPARE(modal.interactions().size(), question.isEmpty() ? 0 : 1);
        if (!question.isEmpty()) {
            QCOMPARE(modal.interactions().constFirst().text, question);
            QCOMPARE(modal.interactions().constFirst().buttons, QMessageBox::Yes | QMessageBox::No);
        }
    }

    // With no rows, every walk and show is a no-op: no hit is emitted and no question is asked.
    void walkingAnEmptyListDoesNothing()
    {
        ScriptedModalDriver modal;
        HeldJob job;
        FifHitsView panel(&job);
        QSignalSpy hits(&panel, &FifHitsView::showHit);
        panel.next();
        panel.previous();
        panel.showCurrentIndex();
        QCOMPARE(hits.count(), 0);
        QVERIFY(modal.interactions().isEmpty());
    }

    // Showing the current hit with no current row falls back to row 0 and emits it.
    void gotoWithoutCurrentRowShowsTheFirst()
    {
        HeldJob job;
        job.appendTestHits(3);
        FifHitsView panel(&job);
        QSignalSpy hits(&panel, &FifHitsView::showHit);
        panel.showCurrentIndex();
        QCOMPARE(currentRow(panel), 0);
        QCOMPARE(hits.count(), 1);
        treeOf(panel)->setCurrentIndex(treeOf(panel)->model()->index(2, 0));
        // The panel is never shown here, and a hidden panel keeps the hit commands disabled; a
        // disabled QAction ignores trigger(), so the action is enabled by hand first.
        action(panel, "show-current-fifhit")->setEnabled(true);
        action(panel, "show-current-fifhit")->trigger();
        QCOMPARE(hits.count(), 2);
        QCOMPARE(hits.at(1).constFirst().value<FifHit>().line, qint64(3));
    }

    void activatingARowShowsItsHitButNeverAnInvalidOne()
    {
        HeldJob job;
        job.appendTestHits(2);
        FifHitsView panel(&job);
        QSignalSpy hits(&panel, &FifHitsView::showHit);
        QTreeView *tree = treeOf(panel);
        // Activating a row, as a double click or Enter in the tree would, goes through the panel's
        // connection and emits that row's hit.
        Q_EMIT tree->activated(tree->model()->index(1, 0));
        QCOMPARE(hits.count(), 1);
        QVERIFY(hits.constFirst().constFirst().value<FifHit>().isValid());
        // A row that holds no hit, as insertRows() makes one.
        job.getHitsModel()->insertRows(2, 1);
        // Neither a row without a hit nor an invalid index may emit, so the count stays at the
        // single earlier hit.
        panel.showIndex(tree->model()->index(2, 0));
        panel.showIndex(QModelIndex());
        QCOMPARE(hits.count(), 1);
    }

    // lines is the number of hits appended, files the file-hit count and read the read-file count;
    // the German rows check that the catalogue picks singular and plural forms per number.
    void summarisesARun_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("summary");
        QTest::newRow("english") << 3 << 2 << 10 << "en"
                                 << "Found 3 line(s) in 2 file(s) out of 10 file(s)";
        QTest::newRow("german, plural") << 3 << 2 << 10 << "de"
                                        << "Gefunden: 3 Zeilen in 2 Dateien, 10 Dateien durchsucht";
        QTest::newRow("german, singular") << 1 << 1 << 1 << "de"
                                          << "Gefunden: 1 Zeile in 1 Datei, 1 Datei durchsucht";
        QTest::newRow("german, none") << 0 << 0 << 4 << "de"
                                      << "Gefunden: 0 Zeilen in 0 Dateien, 4 Dateien durchsucht";
    }

    void summarisesARun()
    {
        QFETCH(int, lines);
        QFETCH(int, files);
        QFETCH(int, read);
        QFETCH(QString, language);
        QFETCH(QString, summary);
        // The translator is installed before the panel is built and removed at the end, so later
        // tests see English texts again.
        QTranslator german;
        if (language == QLatin1String("de")) {
            QVERIFY(german.load(QStringLiteral(TARN_LIBRARY_QM_DIR "/gui-tarn_de.qm")));
            QCoreApplication::installTranslator(&german);
        }
        HeldJob job;
        FifHitsView panel(&job);
        job.startHeld();
        // A run that has just started has found nothing yet and shows no summary.
        QCOMPARE(panel.getStatusLabel()->text(), QString());
        job.appendTestHits(lines);
        for (int i = 0; i < read; ++i)
            job.incrementReadFileCount();
        for (int i = 0; i < files; ++i)
            job.incrementFileHitCount();
        job.finish();
        // The summary is written when the panel handles the job's end, which arrives through the
        // event loop; waiting for stop to turn off marks that point.
        QTRY_VERIFY(!action(panel, "stop-fifjob")->isEnabled());
        QCOMPARE(panel.getStatusLabel()->text(), summary);
        QCoreApplication::removeTranslator(&german);
    }

    // The status label must treat text as plain, so a path holding markup-like text is shown
    // literally and not rendered.
    void showsTheFileBeingSearchedAsPlainText()
    {
        HeldJob job;
        FifHitsView panel(&job);
        QLabel *status = panel.getStatusLabel();
        QCOMPARE(status->textFormat(), Qt::PlainText);
        job.startHeld();
        const QString odd = QStringLiteral("/tmp/Searching (scratch)<b>x</b>.txt");
        Q_EMIT job.searching(odd);
        // The status is "Searching " followed by the path, with no escaping of its brackets.
        QCOMPARE(status->text(), QStringLiteral("Searching %1").arg(odd));
        job.finish();
    }

    // A row's tool tip must show the matched line's markup as text: the tool tip carries escaped
    // HTML such as &lt;b&gt; rather than bold text.
    void showsALinesToolTipAsPlainText()
    {
        HeldJob job;
        job.appendHits({ job.hit(
            QStringLiteral("/tmp/page.html"), 1, QStringLiteral("<b>bold</b> & <i>more</i>")) });
        FifHitsView panel(&job);
        panel.resize(600, 300);
        panel.show();
        // visualRect() is only meaningful once the window is exposed and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTreeView *tree = treeOf(panel);
        const QRect row = tree->visualRect(tree->model()->index(0, 0));
        // A synthetic tool-tip help event at the centre of the first row, sent to the viewport
        // where the tree handles tool tips.
        QHelpEvent tip(QEvent::ToolTip, row.center(), tree->viewport()->mapToGlobal(row.center()));
        QCoreApplication::sendEvent(tree->viewport(), &tip);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")),
            qPrintable(QToolTip::text()));
        QToolTip::hideText();
    }

    void restartWhileRunningKeepsStopEnabled()
    {
        HeldJob job;
        FifHitsView panel(&job);
        panel.show();
        int endsDelivered = 0;
        // Connected after the panel: delivered after the panel has seen the same end.
        connect(&job, &QThread::finished, this, [&endsDelivered] { ++endsDelivered; });
        job.startHeld();
        job.startHeld(); // the first run's end is still queued when the second starts
        // The first run's end has now reached both the panel and the counting lambda; the panel
        // must not take it as the end of the second run.
        QTRY_COMPARE(endsDelivered, 1);
        QVERIFY(job.isRunning());
        QVERIFY(action(panel, "stop-fifjob")->isEnabled());
        QVERIFY(panel.findChild<ChaseWidget *>()->isAnimated());
        // The panel still follows the rows of the run in progress.
        job.appendTestHits(2);
        QVERIFY(action(panel, "show-next-fifhit")->isEnabled());
        job.finish();
        QTRY_COMPARE(endsDelivered, 2);
        QVERIFY(!action(panel, "stop-fifjob")->isEnabled());
        // The summary counts the second run's two hits, written when its own end arrives.
        QVERIFY(panel.getStatusLabel()->text().startsWith(QStringLiteral("Found 2 line(s)")));
    }

    void followsANewJobAndLetsGoOfTheOld()
    {
        HeldJob first;
        HeldJob second;
        FifHitsView panel(&first);
        // A second panel on the same job shows that setJob() detaches only the panel it is called
        // on.
        FifHitsView other(&first);
        panel.show();
        panel.setJob(&second);
        QCOMPARE(panel.getJob(), &second);
        QCOMPARE(treeOf(panel)->model(), second.getHitsModel());
        first.startHeld();
        // After setJob() the panel no longer reacts to the old job's start.
        QVERIFY(!action(panel, "stop-fifjob")->isEnabled());
        QVERIFY(action(other, "stop-fifjob")->isEnabled()); // the other panel still follows it
        first.finish();
        // The new job's rows reach the panel, so it now follows the second model.
        second.appendTestHits(2);
        QVERIFY(action(panel, "show-next-fifhit")->isEnabled());
    }

    // The panel must notice its job being destroyed and report no job afterwards; every entry
    // point then does nothing.
    void aDeletedJobCountsAsNoJob()
    {
        ScriptedModalDriver modal;
        auto job = std::make_unique<HeldJob>();
        job->appendTestHits(3);
        FifHitsView panel(job.get());
        panel.show();
        job->startHeld();
        QVERIFY(action(panel, "stop-fifjob")->isEnabled());
        // Destroying the job while its run is active must leave the panel as if it never had a
        // job: no stop, no busy indicator.
        job.reset();
        QCOMPARE(panel.getJob(), nullptr);
        QCOMPARE(enabledActions(panel), QStringList { "find-in-files" });
        QVERIFY(!panel.findChild<ChaseWidget *>()->isVisible());
        QSignalSpy hits(&panel, &FifHitsView::showHit);
        // Each public entry point is called once with no job; none may emit a hit or open a dialog
        // or message box.
        panel.next();
        panel.previous();
        panel.showCurrentIndex();
        panel.removeAllRows();
        panel.saveAs();
        panel.onFifAction();
        panel.onEnded();
        QCOMPARE(hits.count(), 0);
        QVERIFY(modal.interactions().isEmpty());
    }

    void searchesAgainWithTheJobsLastInput()
    {
        ScriptedModalDriver modal;
        HeldJob job; // a host's own job: no manager, no presets
        // The constructor argument becomes the file filter the dialog shows, as the last check
        // confirms.
        FifInput last(QStringLiteral("*.log"));
        last.what = QStringLiteral("previous");
        last.where = scratch.path();
        // Starting and finishing the run leaves the job holding this input as its last one, which
        // a new search is expected to reuse.
        job.start(last);
        job.finish();
        FifHitsView panel(&job);
        QString shownWhat;
        QString shownFilter;
        FifJob *dialogJob = nullptr;
        // The callback reads what the dialog shows and rejects it, so no new run starts.
        modal.answerNextDialog([&](QDialog *dialog) {
            auto *fif = qobject_cast<FifDialog *>(dialog);
            dialogJob = fif ? fif->getJob() : nullptr;
            shownWhat = dialog->findChild<QComboBox *>(QStringLiteral("what"))->currentText();
            shownFilter = dialog->findChild<QComboBox *>(QStringLiteral("filter"))->currentText();
            return int(QDialog::Rejected);
        });
        action(panel, "find-in-files")->trigger();
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(
            modal.interactions().constFirst().className, QStringLiteral("Gui::Tarn::FifDialog"));
        // The dialog is opened on the panel's own job, not on a job of its own.
        QCOMPARE(dialogJob, &job);
        QCOMPARE(shownWhat, QStringLiteral("previous"));
        QCOMPARE(shownFilter, QStringLiteral("*.log"));
    }

    void searchesAgainFromTheSettingsWhenTheLastInputIsUnusable()
    {
        ScriptedModalDriver modal;
        // Writes a stored search history into the application settings; the value stays in the
        // settings for the rest of the run.
        ApplicationBase::getInstance()->getSettings()->setValue(
            FifSettings().getFindWhatKeyPath(), QStringList { "stored" });
        HeldJob job; // never started: an empty expression
        FifHitsView panel(&job);
        QString shownWhat;
        modal.answerNextDialog([&](QDialog *dialog) {
            shownWhat = dialog->findChild<QComboBox *>(QStringLiteral("what"))->currentText();
            return int(QDialog::Rejected);
        });
        // The job was never started, so its last input has no expression and the dialog falls back
        // to the first stored entry.
        panel.onFifAction();
        QCOMPARE(shownWhat, QStringLiteral("stored"));
    }

    void clearAllEmptiesTheList()
    {
        HeldJob job;
        job.appendTestHits(3);
        FifHitsView panel(&job);
        panel.show();
        // Puts text into the status label so that clearing can be seen to empty it too.
        panel.getStatusLabel()->setText(QStringLiteral("something"));
        action(panel, "clear-fifresults")->trigger();
        QCOMPARE(job.getHitsModel()->rowCount(), 0);
        QCOMPARE(panel.getStatusLabel()->text(), QString());
        QCOMPARE(enabledActions(panel), QStringList { "find-in-files" });
    }

    // The hits cover a comma in a path, commas and doubled quotes in a line, non-ASCII text and a
    // line starting with #, so the saved file must quote and encode each one for csvFields() to
    // read it back unchanged.
    void savesHitsAsCsvThatReadsBack()
    {
        HeldJob job;
        const QList<FifHit> hits {
            job.hit(QStringLiteral("/src/a,b.cpp"), 3, QStringLiteral("call(a, b, c);")),
            job.hit(QStringLiteral("/src/q.cpp"), 7, QStringLiteral("say(\"hi, \"\"you\"\"\");")),
            job.hit(QStringLiteral("/src/ü.txt"), 12, QStringLiteral("Grüße, 東京 ∑")),
            job.hit(QStringLiteral("/src/h.txt"), 1, QStringLiteral("#define X 1")),
        };
        job.appendHits(hits);
        FifHitsView panel(&job);
        panel.show();
        const QString file = scratch.filePath(QStringLiteral("hits.csv"));
        ScriptedModalDriver modal;
        // The driver answers the save dialog with this path; the suffix and filter it was opened
        // with are checked next.
        modal.answerNextFileDialog({ file });
        action(panel, "save-fifhits")->trigger();
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().constFirst().defaultSuffix, QStringLiteral("csv"));
        QCOMPARE(modal.interactions().constFirst().filter, QStringLiteral("CSV File (*.csv)"));

        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file is read as UTF-8 and split on newlines; this works because no hit text holds a
        // newline.
        QStringList lines = QString::fromUtf8(saved.readAll()).split(QLatin1Char('\n'));
        // Blank lines and lines starting with # are dropped before counting.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                        [](const QString &line) {
                            return line.isEmpty() || line.startsWith(QLatin1Char('#'));
                        }),
            lines.end());
        // The first remaining line is the title, so hit i is on line i + 1.
        QCOMPARE(lines.size(), hits.size() + 1); // the title line, then one per hit
        for (int i = 0; i < hits.size(); ++i) {
            const QStringList fields = csvFields(lines.at(i + 1));
            // Each hit line has two fields, and the second must equal the hit's own string form.
            QCOMPARE(fields.size(), 2);
            QCOMPARE(fields.at(1), hits.at(i).toString());
        }
    }

    void reportsAFailedSave()
    {
        HeldJob job;
        job.appendTestHits(2);
        FifHitsView panel(&job);
        panel.show();
        ScriptedModalDriver modal;
        // A path inside a folder that does not exist, so the file cannot be created.
        modal.answerNextFileDialog({ scratch.filePath(QStringLiteral("no/such/folder/hits.csv")) });
        // The answer for the warning that the failed save is expected to show.
        modal.answerNextMessageBox(QMessageBox::Ok);
        panel.saveAs();
        // First the file dialog, then one warning box about the failed write.
        QCOMPARE(modal.interactions().size(), 2);
        QCOMPARE(modal.interactions().at(1).icon, QMessageBox::Warning);
        // The failed save must not leave a file behind.
        QVERIFY(!QFile::exists(scratch.filePath(QStringLiteral("no/such/folder/hits.csv"))));
    }

    void contextMenuListsTheCommands()
    {
        HeldJob job;
        FifHitsView panel(&job);
        panel.show();
        QContextMenuEvent event(
            QContextMenuEvent::Mouse, QPoint(5, 5), panel.mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(&panel, &event);
        // The context menu is created as a child of the panel, so it can be found while open.
        auto *menu = panel.findChild<QMenu *>();
        QVERIFY(menu);
        QStringList entries;
        for (QAction *entry : menu->actions())
            entries.append(entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
        // The menu's order differs from the tool bar's: the three walk commands come first, then a
        // separator, then the rest.
        QCOMPARE(entries,
            (QStringList { "show-current-fifhit", "show-next-fifhit", "show-previous-fifhit", "-",
                "stop-fifjob", "save-fifhits", "find-in-files", "clear-fifresults" }));
        QCOMPARE(menu->defaultAction(), action(panel, "show-current-fifhit"));
        // The menu is closed so that it does not stay open after the test.
        menu->close();
    }

    void iconSizeReachesTheToolBar()
    {
        HeldJob job;
        FifHitsView panel(&job);
        // The panel passes a new icon size on to its tool bar.
        panel.setIconSize(QSize(32, 32));
        QCOMPARE(panel.getToolBar()->iconSize(), QSize(32, 32));
        auto *busy = panel.findChild<ChaseWidget *>();
        // The busy indicator is kept at its size hint after the icon size changes.
        QCOMPARE(busy->minimumSize(), busy->sizeHint());
    }
};

// The test runs under the application class, which the settings lookup in
// searchesAgainFromTheSettingsWhenTheLastInputIsUnusable() needs.
TARN_TEST_MAIN_WITH(TestFifHitsView, Application)

#include "test_fif_hits_view.moc"
