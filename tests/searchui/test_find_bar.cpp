// The find bar and the find widget: histories and options shared with find in
// files, the search protocol with the host editor, messages, modes and keys.

#include <gui/tarn/Application.h>
#include <gui/tarn/FindBar.h>
#include <gui/tarn/FindBarOptionsDialog.h>
#include <gui/tarn/FindWidget.h>
#include <gui/tarn/Settings.h>

#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace Gui::Tarn;

namespace {

// Tests the find bar and the find widget on their own, using the application's one Settings object
// as the shared store. A bar built with a group reads its histories and options from that group,
// cleans them on reading, and writes them back on searches, on writeSettings and on destruction. A
// bar without a group keeps everything in its widgets. The protocol tests drive the bar through
// buttons, keys and slots and watch its signals with QSignalSpy, with actAsHost doing an editor's
// part of recording a starting point. Later tests cover messages and their colours, mode layouts,
// the static wildcard conversion, and the FindWidget's own search and options.
const QString group = QStringLiteral("FindBar");
// The keys under the group where the bar is expected to store its find and replace histories. The
// tests read them to see what was written.
const QString findWhatKey = QStringLiteral("FindBar/Find what");
const QString replaceWithKey = QStringLiteral("FindBar/Replace with");

// Every test uses this one application-wide object, so it outlives each bar, and init has to clear
// it between tests.
Settings *settings()
{
    return ApplicationBase::getInstance()->getSettings();
}

// A missing key gives an invalid QVariant and therefore an empty list. A single stored string
// converts to a one-item list.
QStringList storedList(const QString &key)
{
    return settings()->getValue(key).toStringList();
}

QStringList comboItems(const QComboBox *combo)
{
    // Items in display order, so comparing them with a stored history also checks that the order
    // matches.
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

/** Types @p text into the find field, as the user would replace what is there. */
void setFindText(FindBar &bar, const QString &text)
{
    // setEditText changes only the edit text, not the items, so the history grows only when a
    // search pushes the phrase.
    bar.getFindCombo()->setEditText(text);
}

/** Names of the bar's widgets that are not hidden. */
QStringList shownWidgets(const FindBar &bar)
{
    QStringList names;
    for (const QWidget *widget : bar.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // isHidden is used instead of isVisible, so this also works for a bar that was never
        // shown, as in modesShowTheirWidgets. Only direct children with the find-bar- prefix
        // count, and sorting makes the comparison independent of child order.
        if (!widget->isHidden() && widget->objectName().startsWith(QLatin1String("find-bar-")))
            names.append(widget->objectName());
    }
    names.sort();
    return names;
}

/** A host editor that records where its search began, as editors do. */
void actAsHost(FindBar &bar)
{
    // Connected to the bar itself, so every find signal marks a starting point at once, before the
    // next click reaches the bar.
    QObject::connect(&bar, &FindBar::findNext, &bar, &FindBar::setHasStartingPoint);
    QObject::connect(&bar, &FindBar::findPrevious, &bar, &FindBar::setHasStartingPoint);
}

} // namespace

// The find bar tests. Every slot starts from settings in which the groups below have been removed.
class TestFindBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Both groups are removed before each test, because the shared Settings object keeps what
        // earlier tests and bars wrote.
        settings()->remove(group);
        settings()->remove(QStringLiteral("OtherGroup"));
    }

    // Histories

    void historyKeepsTwentyPhrasesMostRecentFirst()
    {
        // Twenty-one searches fill a history that keeps twenty, newest first. phrase 21 heads it,
        // phrase 2 ends it and phrase 1 is dropped. The combo shows the same list as the stored
        // key.
        FindBar bar(nullptr, {}, group);
        bar.show();
        for (int i = 1; i <= 21; ++i) {
            setFindText(bar, QStringLiteral("phrase %1").arg(i));
            bar.onFindNext();
        }
        QStringList history = storedList(findWhatKey);
        QCOMPARE(history.size(), 20);
        QCOMPARE(history.first(), QStringLiteral("phrase 21"));
        QCOMPARE(history.last(), QStringLiteral("phrase 2"));
        QVERIFY2(!history.contains(QStringLiteral("phrase 1")), "the oldest phrase goes");
        QCOMPARE(comboItems(bar.getFindCombo()), history);

        // Searching an entry that is already present moves it to the front without adding a copy.
        // The size stays 20, and phrase 21 moves to second place.
        setFindText(bar, QStringLiteral("phrase 5"));
        bar.onFindNext();
        history = storedList(findWhatKey);
        QCOMPARE(history.size(), 20);
        QCOMPARE(history.first(), QStringLiteral("phrase 5"));
        QCOMPARE(history.count(QStringLiteral("phrase 5")), 1);
        QCOMPARE(history.at(1), QStringLiteral("phrase 21"));

        // Case matters: "Phrase 5" is a phrase of its own.
        setFindText(bar, QStringLiteral("Phrase 5"));
        bar.onFindNext();
        QCOMPARE(storedList(findWhatKey).mid(0, 2),
            QStringList({ QStringLiteral("Phrase 5"), QStringLiteral("phrase 5") }));
    }

    // After alpha and beta are stored, Replace All and Find Next with both fields empty push
    // nothing. Each history keeps its single entry, and the combo gains no empty item.
    void emptyTextIsNeverPushed()
    {
        FindBar bar(nullptr, {}, group);
        bar.show();
        setFindText(bar, QStringLiteral("alpha"));
        bar.getReplaceCombo()->setEditText(QStringLiteral("beta"));
        bar.onFindNext();
        setFindText(bar, QString());
        bar.getReplaceCombo()->setEditText(QString());
        bar.onReplaceAll();
        bar.onFindNext();
        QCOMPARE(storedList(findWhatKey), QStringList { QStringLiteral("alpha") });
        QCOMPARE(storedList(replaceWithKey), QStringList { QStringLiteral("beta") });
        QVERIFY(!comboItems(bar.getFindCombo()).contains(QString()));
    }

    // Values written to both history keys before a bar is built, with the list the bar should make
    // of them. A string becomes one entry and an empty string nothing. Twenty-five entries keep
    // the first twenty. Empties and exact duplicates go, keeping first occurrences, so a, "", b,
    // a, "", B, b becomes a, b, B; case counts, so B stays. A number becomes its text.
    void storedHistoriesAreCleaned_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("expected");
        QStringList many;
        for (int i = 1; i <= 25; ++i)
            many.append(QStringLiteral("entry %1").arg(i));
        QTest::newRow("plain string")
            << QVariant(QStringLiteral("single")) << QStringList { "single" };
        QTest::newRow("empty string") << QVariant(QString()) << QStringList();
        QTest::newRow("25 entries") << QVariant(many) << many.mid(0, 20);
        QTest::newRow("duplicates and empties")
            << QVariant(QStringList { "a", "", "b", "a", "", "B", "b" })
            << QStringList { "a", "b", "B" };
        QTest::newRow("number") << QVariant(42) << QStringList { "42" };
    }

    // Builds a bar on the stored value and compares both combos with the cleaned list, and the
    // current text with its first entry. The inner scope destroys the bar, and the cleaned list
    // must then be what is stored.
    void storedHistoriesAreCleaned()
    {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, expected);
        settings()->setValue(findWhatKey, stored);
        settings()->setValue(replaceWithKey, stored);
        {
            FindBar bar(nullptr, {}, group);
            QCOMPARE(comboItems(bar.getFindCombo()), expected);
            QCOMPARE(comboItems(bar.getReplaceCombo()), expected);
            if (!expected.isEmpty())
                QCOMPARE(bar.getFindCombo()->currentText(), expected.first());
        }
        // Closing the bar stores the clean history.
        if (!expected.isEmpty()) {
            QCOMPARE(storedList(findWhatKey), expected);
            QCOMPARE(storedList(replaceWithKey), expected);
        }
    }

    // The older bar is destroyed after the newer one has stored its phrase, replacement and match
    // case, and after the match type was changed under both bars. The expectations show that the
    // older bar's final write merges histories, with its own phrase first and the newer one kept.
    // They also show it keeps the newer match case and the externally stored match type instead of
    // writing its own values.
    void destroyingTheOlderBarKeepsTheNewerOnesEntries()
    {
        settings()->setValue(QStringLiteral("FindBar/MatchType"), 2);
        auto *older = new FindBar(nullptr, {}, group);
        older->show();
        setFindText(*older, QStringLiteral("older"));
        older->onFindNext();

        FindBar newer(nullptr, {}, group);
        newer.show();
        setFindText(newer, QStringLiteral("newer"));
        newer.getReplaceCombo()->setEditText(QStringLiteral("replacement"));
        newer.onFindNext();
        newer.setMatchCase(true);
        newer.writeSettings();
        // Find in files stores a wildcard search meanwhile.
        settings()->setValue(QStringLiteral("FindBar/MatchType"), 1);

        delete older;
        const QStringList history = storedList(findWhatKey);
        QVERIFY2(history.contains(QStringLiteral("newer")), qPrintable(history.join(',')));
        QCOMPARE(history.first(), QStringLiteral("older"));
        QCOMPARE(storedList(replaceWithKey), QStringList { QStringLiteral("replacement") });
        QCOMPARE(settings()->getValue(QStringLiteral("FindBar/MatchCase")).toBool(), true);
        QCOMPARE(settings()->getValue(QStringLiteral("FindBar/MatchType")).toInt(), 1);
    }

    // Bars of one group see each other's entries. After first on one, second on two and third on
    // one, bar one lists third, second, first.
    void barsOfOneGroupShareTheirHistories()
    {
        FindBar one(nullptr, {}, group);
        FindBar two(nullptr, {}, group);
        one.show();
        two.show();
        setFindText(one, QStringLiteral("first"));
        one.onFindNext();
        setFindText(two, QStringLiteral("second"));
        two.onFindNext();
        setFindText(one, QStringLiteral("third"));
        one.onFindNext();
        QCOMPARE(comboItems(one.getFindCombo()),
            QStringList(
                { QStringLiteral("third"), QStringLiteral("second"), QStringLiteral("first") }));
    }

    // A bar built with no arguments has no group. Its history exists only in its combo, and
    // neither a new child group nor the find key appears in the settings afterwards.
    void withoutSettingsGroupNothingIsStored()
    {
        const QStringList before = settings()->getChildGroups(QString());
        {
            FindBar bar;
            bar.show();
            setFindText(bar, QStringLiteral("alpha"));
            bar.setMatchCase(true);
            bar.onFindNext();
            QCOMPARE(comboItems(bar.getFindCombo()), QStringList { QStringLiteral("alpha") });
        }
        QCOMPARE(settings()->getChildGroups(QString()), before);
        QVERIFY(!settings()->getValue(findWhatKey).isValid());
    }

    // Options

    void storedOptionsAreCheckedOnReading_data()
    {
        // Stored match type and find-in values, with the values the bar should use. Zero and zero
        // are kept. Text, a value too big, a negative value or an absent key falls back to match
        // type 2 and find-in 1.
        QTest::addColumn<QVariant>("matchType");
        QTest::addColumn<QVariant>("findIn");
        QTest::addColumn<int>("expectedMatchType");
        QTest::addColumn<int>("expectedFindIn");
        QTest::newRow("valid") << QVariant(0) << QVariant(0) << 0 << 0;
        QTest::newRow("text") << QVariant("abc") << QVariant("x") << 2 << 1;
        QTest::newRow("too big") << QVariant(7) << QVariant(2) << 2 << 1;
        QTest::newRow("negative") << QVariant(-1) << QVariant(-1) << 2 << 1;
        QTest::newRow("absent") << QVariant() << QVariant() << 2 << 1;
    }

    // A garbage MatchCase is read as false. AllFeatures is set so the bar reports the options as
    // read instead of narrowing them to what it offers, and writeSettings then stores the
    // corrected values.
    void storedOptionsAreCheckedOnReading()
    {
        QFETCH(QVariant, matchType);
        QFETCH(QVariant, findIn);
        QFETCH(int, expectedMatchType);
        QFETCH(int, expectedFindIn);
        if (matchType.isValid())
            settings()->setValue(QStringLiteral("FindBar/MatchType"), matchType);
        if (findIn.isValid())
            settings()->setValue(QStringLiteral("FindBar/FindIn"), findIn);
        settings()->setValue(QStringLiteral("FindBar/MatchCase"), QStringLiteral("garbage"));
        FindBar bar(nullptr, {}, group);
        bar.setFeatures(FindBar::AllFeatures);
        QCOMPARE(int(bar.getMatchType()), expectedMatchType);
        QCOMPARE(int(bar.getFindIn()), expectedFindIn);
        QCOMPARE(bar.isMatchCase(), false);
        // What the bar stores next is what it uses.
        bar.writeSettings();
        QCOMPARE(
            settings()->getValue(QStringLiteral("FindBar/MatchType")).toInt(), expectedMatchType);
        QCOMPARE(settings()->getValue(QStringLiteral("FindBar/FindIn")).toInt(), expectedFindIn);
    }

    // Without features set, the stored match type 1 and find-in 0 are reported as Literal and
    // CurrentFile, because the bar offers neither wildcard nor in-selection.
    void optionsTheBarDoesNotOfferAreReportedAsLiteralAndCurrentFile()
    {
        settings()->setValue(QStringLiteral("FindBar/MatchType"), 1);
        settings()->setValue(QStringLiteral("FindBar/FindIn"), 0);
        FindBar bar(nullptr, {}, group);
        bar.show();
        QCOMPARE(bar.getMatchType(), FindBar::Literal);
        QCOMPARE(bar.getFindIn(), FindBar::CurrentFile);

        // A search keeps what find in files stored.
        setFindText(bar, QStringLiteral("alpha"));
        // The narrowed Literal is not written back, so the stored 1 survives the search.
        bar.onFindNext();
        QCOMPARE(settings()->getValue(QStringLiteral("FindBar/MatchType")).toInt(), 1);

        // Once wildcard and in-selection are offered, the same stored values read as Wildcard and
        // Selection. So 1 is the wildcard type and 0 the selection.
        bar.setFeatures(
            FindBar::DefaultFindFeatures | FindBar::HasWildcard | FindBar::HasInSelection);
        QCOMPARE(bar.getMatchType(), FindBar::Wildcard);
        QCOMPARE(bar.getFindIn(), FindBar::Selection);

        // Without the regular expression the bar searches literally too.
        bar.setMatchType(FindBar::RegExp);
        bar.setFeatures(FindBar::HasMatchCase | FindBar::HasLiteral);
        QCOMPARE(bar.getMatchType(), FindBar::Literal);

        // The replace mode offers the replace features.
        bar.setFeatures(FindBar::AllFeatures);
        // With only the default replace feature, in-selection is off in replace mode. Offering all
        // replace features turns it on.
        bar.setReplaceFeatures(FindBar::DefaultReplaceFeature);
        bar.setMode(FindBar::ReplaceMode);
        QCOMPARE(bar.getFindIn(), FindBar::CurrentFile);
        QCOMPARE(bar.isReplaceInSelection(), false);
        bar.setReplaceFeatures(FindBar::AllFeatures);
        QCOMPARE(bar.isReplaceInSelection(), true);
    }

    // The match-word choice survives a detour through regular expressions. RegExp disables and
    // unchecks the box, and Literal enables it again and restores the remembered check. If the
    // user unchecks it before the detour, the unchecked state is what comes back.
    void optionsDialogKeepsMatchWordForLiteral()
    {
        FindBar bar;
        bar.setMatchWord(true);
        FindBarOptionsDialog dialog(&bar, FindBar::DefaultFindFeatures);
        auto *matchWord = dialog.findChild<QCheckBox *>(QStringLiteral("matchWordCheckBox"));
        auto *regExp = dialog.findChild<QRadioButton *>(QStringLiteral("regExpRadio"));
        auto *literal = dialog.findChild<QRadioButton *>(QStringLiteral("literalRadio"));
        auto *wildcard = dialog.findChild<QRadioButton *>(QStringLiteral("wildcardRadio"));
        QVERIFY(matchWord && regExp && literal && wildcard);
        QVERIFY(literal->isChecked());
        QVERIFY(matchWord->isEnabled() && matchWord->isChecked());
        // Only the default find features are offered, so the wildcard choice and the find-in group
        // are hidden.
        QVERIFY(wildcard->isHidden());
        QVERIFY(dialog.findChild<QGroupBox *>(QStringLiteral("findInGroup"))->isHidden());

        regExp->click();
        QVERIFY(!matchWord->isEnabled());
        QVERIFY(!matchWord->isChecked());
        literal->click();
        QVERIFY(matchWord->isEnabled());
        QVERIFY2(matchWord->isChecked(), "Literal brings back the choice");

        matchWord->click();
        regExp->click();
        literal->click();
        QVERIFY(!matchWord->isChecked());
    }

    // The driver picks RegExp, toggles match case and accepts. The bar takes the new options and
    // stores them at once, with RegExp stored as 0. Match word, which RegExp unchecks in the
    // dialog, is kept as the bar's choice.
    void optionsDialogOkSetsAndStoresTheOptions()
    {
        FindBar bar(nullptr, {}, group);
        bar.setMatchWord(true);
        Tarn::Test::ScriptedModalDriver modal;
        modal.answerNextDialog([](QDialog *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("regExpRadio"))->click();
            dialog->findChild<QCheckBox *>(QStringLiteral("matchCaseCheckBox"))->click();
            dialog->accept();
            return int(QDialog::Accepted);
        });
        bar.onFindOptions();
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().first().title, QStringLiteral("Find Options"));
        QCOMPARE(bar.getMatchType(), FindBar::RegExp);
        QVERIFY(bar.isMatchCase());
        QVERIFY2(bar.isMatchWord(), "the remembered choice stays");
        QCOMPARE(settings()->getValue(QStringLiteral("FindBar/MatchType")).toInt(), 0);
        QCOMPARE(settings()->getValue(QStringLiteral("FindBar/MatchCase")).toBool(), true);

        // A rejected dialog leaves the bar's match type as it was, even though Literal was clicked
        // inside it.
        modal.answerNextDialog([](QDialog *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("literalRadio"))->click();
            return int(QDialog::Rejected);
        });
        bar.onFindOptions();
        QCOMPARE(bar.getMatchType(), FindBar::RegExp);
    }

    // The search protocol

    void eachEditStartsANewFind()
    {
        FindBar bar;
        bar.show();
        QSignalSpy starts(&bar, &FindBar::startNewFind);
        // Each typed character emits startNewFind, so three keys give three signals. Clearing the
        // field emits none and disables Next and Previous, which need text.
        QTest::keyClicks(bar.getFindCombo()->lineEdit(), QStringLiteral("abc"));
        QCOMPARE(starts.size(), 3);
        QVERIFY(bar.getNextButton()->isEnabled());
        QVERIFY(bar.getPreviousButton()->isEnabled());
        bar.getFindCombo()->lineEdit()->clear();
        QCOMPARE(starts.size(), 3);
        QVERIFY(!bar.getNextButton()->isEnabled());
        QVERIFY(!bar.getPreviousButton()->isEnabled());
    }

    void repeatedNextStartsNoNewFind()
    {
        // The first click finds and, through actAsHost, sets a starting point. Later clicks only
        // emit findNext, so there is no startNewFind and three finds in all, each carrying the
        // phrase as its first argument.
        FindBar bar;
        actAsHost(bar);
        bar.show();
        setFindText(bar, QStringLiteral("abc"));
        QSignalSpy finds(&bar, &FindBar::findNext);
        bar.getNextButton()->click();
        QVERIFY(bar.hasStartingPoint());
        QSignalSpy starts(&bar, &FindBar::startNewFind);
        bar.getNextButton()->click();
        bar.getNextButton()->click();
        QCOMPARE(starts.size(), 0);
        QCOMPARE(finds.size(), 3);
        QCOMPARE(finds.last().at(0).toString(), QStringLiteral("abc"));

        // A new phrase is a new search, and clears the wrap-around state.
        bar.showPassBottomMsg();
        QVERIFY(bar.hasPassBottom());
        // Changing the phrase emits one startNewFind and resets the starting point, the
        // wrap-around flag and the message text.
        setFindText(bar, QStringLiteral("abcd"));
        QCOMPARE(starts.size(), 1);
        QVERIFY(!bar.hasStartingPoint());
        QVERIFY(!bar.hasPassBottom());
        QVERIFY(bar.getMsgTextLabel()->text().isEmpty());
    }

    void enterRepeatsTheLastDirection()
    {
        // Return in the find field repeats the direction clicked last. After Previous it emits
        // findPrevious again, and after Next a keypad Enter emits findNext. The counts are polled,
        // so the signal may arrive after the key press returns.
        FindBar bar;
        bar.show();
        setFindText(bar, QStringLiteral("abc"));
        QSignalSpy next(&bar, &FindBar::findNext);
        QSignalSpy previous(&bar, &FindBar::findPrevious);
        bar.getPreviousButton()->click();
        QCOMPARE(previous.size(), 1);
        QTest::keyClick(bar.getFindCombo()->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(previous.size(), 2);
        QCOMPARE(next.size(), 0);
        bar.getNextButton()->click();
        QTest::keyClick(bar.getFindCombo(), Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_COMPARE(next.size(), 2);
        QCOMPARE(previous.size(), 2);
    }

    void enterInTheReplaceFieldReplacesAgain()
    {
        // In replace mode, Return in the replace field repeats the last replace direction,
        // starting with next. The replace text is the third argument of replaceNext.
        FindBar bar;
        bar.setMode(FindBar::ReplaceMode);
        bar.show();
        setFindText(bar, QStringLiteral("abc"));
        bar.getReplaceCombo()->setEditText(QStringLiteral("xyz"));
        QSignalSpy replaceNext(&bar, &FindBar::replaceNext);
        QSignalSpy replacePrevious(&bar, &FindBar::replacePrevious);
        QTest::keyClick(bar.getReplaceCombo()->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(replaceNext.size(), 1);
        QCOMPARE(replaceNext.first().at(2).toString(), QStringLiteral("xyz"));
        bar.getReplacePreviousButton()->click();
        QTest::keyClick(bar.getReplaceCombo()->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(replacePrevious.size(), 2);
        QCOMPARE(replaceNext.size(), 1);
    }

    void escapeInEachFieldClosesTheBar_data()
    {
        // Object names of the three fields from which Escape must close the bar in replace mode.
        QTest::addColumn<QString>("field");
        QTest::newRow("find") << QStringLiteral("find-bar-find-what-line-edit");
        QTest::newRow("type") << QStringLiteral("find-bar-type-combo");
        QTest::newRow("replace") << QStringLiteral("find-bar-replace-with-line-edit");
    }

    void escapeInEachFieldClosesTheBar()
    {
        QFETCH(QString, field);
        // The bar sits in a window that owns an Escape shortcut. Escape in each field must hide
        // the bar without triggering that shortcut, and Shift+Escape must not press the close
        // button.
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *bar = new FindBar(&window);
        bar->setMode(FindBar::ReplaceMode);
        layout->addWidget(bar);
        // A window-wide Escape must not take the key from the bar.
        auto *windowEscape = new QAction(&window);
        windowEscape->setShortcut(Qt::Key_Escape);
        window.addAction(windowEscape);
        QSignalSpy windowShortcut(windowEscape, &QAction::triggered);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Real focus in an active window is needed, because key handling depends on the focused
        // field.
        auto *target = bar->findChild<QWidget *>(field);
        QVERIFY(target);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY2(!bar->getCloseButton()->isDown(), "Shift+Escape is not Escape");
        QTest::keyClick(target, Qt::Key_Escape);
        QTRY_VERIFY(bar->isHidden());
        QCOMPARE(windowShortcut.size(), 0);
    }

    void markAndSelectAllReportTheirState()
    {
        // Mark All and Select All report their checked state to the host, and Mark All also sends
        // the phrase and the type text. A search unchecks both without emitting either signal
        // again.
        FindBar bar;
        bar.show();
        bar.getMarkAllButton()->show();
        setFindText(bar, QStringLiteral("abc"));
        bar.getTypeCombo()->addItem(QStringLiteral("Block"));
        QSignalSpy marks(&bar, &FindBar::markAll);
        QSignalSpy selects(&bar, &FindBar::selectAll);
        bar.getMarkAllButton()->click();
        bar.getSelectAllButton()->click();
        QCOMPARE(marks.size(), 1);
        QCOMPARE(
            marks.first(), QVariantList({ true, QStringLiteral("abc"), QStringLiteral("Block") }));
        QCOMPARE(selects.first().at(0).toBool(), true);
        // A search unchecks both, without telling the host.
        bar.onFindNext();
        QVERIFY(!bar.getMarkAllButton()->isChecked());
        QVERIFY(!bar.getSelectAllButton()->isChecked());
        QCOMPARE(marks.size(), 1);
        QCOMPARE(selects.size(), 1);
    }

    // Messages

    void notFoundTurnsTheFieldsRedUntilCleared()
    {
        FindBar bar;
        bar.show();
        // The type combo gets its own green base first. This shows that clearing the message
        // restores each field's own palette rather than one common palette.
        QPalette own = bar.getTypeCombo()->palette();
        own.setColor(QPalette::Base, Qt::green);
        bar.getTypeCombo()->setPalette(own);
        const QColor normalBase = bar.getFindCombo()->palette().color(QPalette::Base);

        // With an empty phrase, Not Found shows no text and leaves the colours alone.
        bar.showTextNotFoundMsg();
        QVERIFY2(bar.getMsgTextLabel()->text().isEmpty(), "nothing to report for an empty phrase");
        QCOMPARE(bar.getFindCombo()->palette().color(QPalette::Base), normalBase);

        setFindText(bar, QStringLiteral("absent"));
        bar.showTextNotFoundMsg();
        // The red the bar is expected to use for the base and button colours of the find combo,
        // its line edit and the type combo.
        const QColor red(255, 88, 85);
        QCOMPARE(bar.getMsgTextLabel()->text(), QStringLiteral("Phrase not found"));
        for (QWidget *field : QList<QWidget *> {
                 bar.getFindCombo(), bar.getFindCombo()->lineEdit(), bar.getTypeCombo() }) {
            QCOMPARE(field->palette().color(QPalette::Base), red);
            QCOMPARE(field->palette().color(QPalette::Button), red);
        }

        // clearMsg drops the find field's set palette so it follows the application's palette
        // again, while the type combo keeps its green.
        bar.clearMsg();
        QCOMPARE(bar.getFindCombo()->palette().color(QPalette::Base), normalBase);
        QVERIFY2(!bar.getFindCombo()->testAttribute(Qt::WA_SetPalette),
            "the find field follows the application's palette again");
        QCOMPARE(bar.getTypeCombo()->palette().color(QPalette::Base), QColor(Qt::green));
        QVERIFY(bar.getMsgTextLabel()->text().isEmpty());
    }

    void messagesShowTheHostsTextsAsPlainText()
    {
        // Texts set by the host are shown as plain text, so markup appears literally. After
        // clearMsg, the icon label still holds a 16 by 16 pixmap that is transparent at its
        // centre.
        FindBar bar;
        bar.show();
        setFindText(bar, QStringLiteral("x"));
        bar.setTextNofFoundMsg(QStringLiteral("<b>missing</b>"));
        bar.showTextNotFoundMsg();
        QCOMPARE(bar.getMsgTextLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(bar.getMsgTextLabel()->text(), QStringLiteral("<b>missing</b>"));

        // The Replace All count is formatted into the message, 12 here.
        bar.showReplaceAllMsg(12);
        QCOMPARE(bar.getMsgTextLabel()->text(), QStringLiteral("Replaced 12 occurrence(s)"));
        bar.showPassTopMsg();
        QVERIFY(bar.hasPassTop());
        QCOMPARE(
            bar.getMsgTextLabel()->text(), QStringLiteral("Reached top, continued from bottom"));
        bar.showPassBottomMsg();
        QCOMPARE(
            bar.getMsgTextLabel()->text(), QStringLiteral("Reached bottom, continued from top"));
        bar.showReachStartMsg();
        QCOMPARE(bar.getMsgTextLabel()->text(), QStringLiteral("Reached start of search"));

        bar.clearMsg();
        const QImage blank = bar.getMsgIconLabel()->pixmap().toImage();
        QCOMPARE(blank.size(), QSize(16, 16));
        QCOMPARE(qAlpha(blank.pixel(8, 8)), 0);
    }

    void buttonsKeepTheirTextBesideALongMessage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("find") << int(FindBar::FindMode);
        QTest::newRow("replace") << int(FindBar::ReplaceMode);
    }

    void buttonsKeepTheirTextBesideALongMessage()
    {
        // In both find and replace mode, a long message must not squeeze any visible text button
        // below its size hint. The label takes the remaining width and carries its full text as a
        // tooltip.
        QFETCH(int, mode);
        QWidget document;
        auto *layout = new QVBoxLayout(&document);
        auto *bar = new FindBar(&document);
        layout->addWidget(bar);
        layout->addStretch();
        bar->setReplaceFeature(true);
        bar->setMode(FindBar::Mode(mode));
        // About the width a document of the demo's default window has.
        document.resize(980, 400);
        document.show();
        QVERIFY(QTest::qWaitForWindowExposed(&document));
        setFindText(*bar, QStringLiteral("x"));
        bar->setPassBottomMsg(QStringLiteral(
            "Reached the bottom of the document and continued the search from its top, "
            "where the first line begins"));
        bar->showPassBottomMsg();
        // Laid out again for the message.
        QTRY_VERIFY(bar->getMsgTextLabel()->width() > 50);
        for (QToolButton *button : bar->findChildren<QToolButton *>()) {
            // Hidden buttons and icon-only buttons are skipped.
            if (!button->isVisible() || button->text().isEmpty())
                continue;
            QVERIFY2(button->width() >= button->sizeHint().width(),
                qPrintable(QStringLiteral("%1 is %2 px wide, its text needs %3")
                               .arg(button->objectName())
                               .arg(button->width())
                               .arg(button->sizeHint().width())));
        }
        // The message shows as much of itself as fits, and all of it on hover.
        QCOMPARE(bar->getMsgTextLabel()->toolTip(), bar->getMsgTextLabel()->text());
    }

    // Modes

    void modesShowTheirWidgets_data()
    {
        // Each mode with the replace feature on or off, the layout the bar must use, and the
        // find-bar widgets it must show. Without the feature, the find label takes the mode
        // button's place and replace mode falls back to the find layout. The two-line mode shows
        // neither the mode button nor the advanced search button.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("replaceFeature");
        QTest::addColumn<QString>("layoutName");
        QTest::addColumn<QStringList>("shown");
        const QStringList common { "find-bar-close-button", "find-bar-find-combo",
            "find-bar-type-label", "find-bar-type-combo", "find-bar-next-button",
            "find-bar-previous-button", "find-bar-options-button", "find-bar-select-all-button",
            "find-bar-message-icon-label", "find-bar-message-text-label" };
        QTest::newRow("find") << int(FindBar::FindMode) << true << "findModeLayout"
                              << common
                + QStringList { "find-bar-mode-button", "find-bar-advanced-search-button" };
        QTest::newRow("find without replace")
            << int(FindBar::FindMode) << false << "findModeLayout"
            << common + QStringList { "find-bar-find-label", "find-bar-advanced-search-button" };
        QTest::newRow("replace") << int(FindBar::ReplaceMode) << true << "replaceModeLayout"
                                 << common
                + QStringList { "find-bar-mode-button", "find-bar-advanced-search-button",
                      "find-bar-replace-label", "find-bar-replace-combo",
                      "find-bar-replace-next-button", "find-bar-replace-previous-button",
                      "find-bar-replace-all-button" };
        QTest::newRow("replace without the feature")
            << int(FindBar::ReplaceMode) << false << "findModeLayout"
            << common + QStringList { "find-bar-find-label", "find-bar-advanced-search-button" };
        QTest::newRow("two lines") << int(FindBar::FindTwoLineMode) << true << "findMode2LineLayout"
                                   << common + QStringList { "find-bar-find-label" };
    }

    void modesShowTheirWidgets()
    {
        QFETCH(int, mode);
        QFETCH(bool, replaceFeature);
        QFETCH(QString, layoutName);
        QFETCH(QStringList, shown);
        // The bar is never shown, which shownWidgets handles by testing isHidden. The mode reports
        // replace exactly when the replace layout is in use.
        FindBar bar;
        bar.setReplaceFeature(replaceFeature);
        bar.setMode(FindBar::Mode(mode));
        shown.sort();
        QCOMPARE(shownWidgets(bar), shown);
        QVERIFY(bar.layout());
        QCOMPARE(bar.layout()->objectName(), layoutName);
        QCOMPARE(bar.getMode() == FindBar::ReplaceMode,
            layoutName == QLatin1String("replaceModeLayout"));
    }

    void fiftyModeChangesLeaveOneLayout()
    {
        // Fifty switches cycling through replace, two-line and find end on index 49 % 3 = 1, the
        // two-line mode, and leave exactly one layout. The two-line mode hides the Mark All button
        // the host showed. Going back to find mode shows it and the advanced search button again.
        FindBar bar;
        bar.getMarkAllButton()->show();
        bar.show();
        const FindBar::Mode modes[] = { FindBar::ReplaceMode, FindBar::FindTwoLineMode,
            FindBar::FindMode };
        for (int i = 0; i < 50; ++i)
            bar.setMode(modes[i % 3]);
        QCOMPARE(bar.findChildren<QLayout *>(Qt::FindDirectChildrenOnly).size(), 1);
        QCOMPARE(bar.layout()->objectName(), QStringLiteral("findMode2LineLayout"));
        QVERIFY(bar.getMarkAllButton()->isHidden());
        // Leaving the two-line mode brings back what the host showed.
        bar.setMode(FindBar::FindMode);
        QCOMPARE(bar.findChildren<QLayout *>(Qt::FindDirectChildrenOnly).size(), 1);
        QVERIFY(!bar.getMarkAllButton()->isHidden());
        QVERIFY(!bar.getAdvancedSearchButton()->isHidden());
    }

    void modeMenuSwitchesModes()
    {
        // The mode button's menu holds find, then replace, each unchecking the other. Turning off
        // the replace feature leaves replace mode. Triggering the checked find action then keeps
        // find mode and leaves it checked.
        FindBar bar;
        QMenu *menu = bar.getModeButton()->menu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("FindMode"));
        QAction *find = menu->actions().at(0);
        QAction *replace = menu->actions().at(1);
        replace->trigger();
        QCOMPARE(bar.getMode(), FindBar::ReplaceMode);
        QVERIFY(!find->isChecked());
        find->trigger();
        QCOMPARE(bar.getMode(), FindBar::FindMode);
        QVERIFY(!replace->isChecked());
        bar.setMode(FindBar::ReplaceMode);
        bar.setReplaceFeature(false);
        QCOMPARE(bar.getMode(), FindBar::FindMode);
        // Unchecking "Find" without the replace feature stays in the find mode, checked.
        find->trigger();
        QCOMPARE(bar.getMode(), FindBar::FindMode);
        QVERIFY(find->isChecked());
    }

    // Wildcards

    void wildcardToRegex_data()
    {
        // Only * and ? are converted, to .* and . respectively. Dots, brackets, backslashes,
        // anchors and non-ASCII letters are left as they are, and nothing is anchored. Each star
        // converts on its own, so two stars give .*.*.
        QTest::addColumn<QString>("wildcard");
        QTest::addColumn<QString>("regex");
        QTest::newRow("dot stays a dot") << "a.b*"
                                         << "a.b.*";
        QTest::newRow("question mark") << "?x?"
                                       << ".x.";
        QTest::newRow("star alone") << "*"
                                    << ".*";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("not escaped") << "[a]+(b)\\"
                                     << "[a]+(b)\\";
        QTest::newRow("not anchored") << "^ab$"
                                      << "^ab$";
        QTest::newRow("non-ASCII") << "ä*ß?"
                                   << "ä.*ß.";
        QTest::newRow("stars in a row") << "**"
                                        << ".*.*";
    }

    void wildcardToRegex()
    {
        QFETCH(QString, wildcard);
        QFETCH(QString, regex);
        // The conversion works in place, so the fetched string itself is compared.
        FindBar::WildcardToRegex(wildcard);
        QCOMPARE(wildcard, regex);
    }

    // The find widget

    void findWidgetEscapeClosesOnlyFromInside()
    {
        // A line edit beside the find widget has focus first. Escape there must neither press the
        // widget's close button nor hide the widget, while Escape in the find combo hides it.
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *other = new QLineEdit(&window);
        auto *find = new FindWidget(&window);
        layout->addWidget(other);
        layout->addWidget(find);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QTest::keyClick(other, Qt::Key_Escape);
        // The close button goes down at once when it is clicked by a key.
        QVERIFY2(
            !find->getCloseButton()->isDown(), "Escape in another field belongs to that field");
        QVERIFY(find->isVisible());

        find->getFindCombo()->setFocus();
        QTRY_VERIFY(find->getFindCombo()->hasFocus());
        QTest::keyClick(find->getFindCombo(), Qt::Key_Escape);
        QTRY_VERIFY(find->isHidden());
    }

    void findWidgetSearchesByDirection()
    {
        // The find widget sends the phrase and the type text with each direction. Return repeats
        // the last direction and is checked without polling. onFind unchecks Select All without a
        // second selectAllTriggered.
        FindWidget find;
        find.show();
        find.getFindCombo()->setEditText(QStringLiteral("Box 1"));
        find.getTypeCombo()->addItem(QStringLiteral("Box"));
        QSignalSpy next(&find, &FindWidget::findNextTriggered);
        QSignalSpy previous(&find, &FindWidget::findPreviousTriggered);
        QSignalSpy selects(&find, &FindWidget::selectAllTriggered);
        find.getPreviousButton()->click();
        QCOMPARE(previous.size(), 1);
        QCOMPARE(
            previous.first(), QVariantList({ QStringLiteral("Box 1"), QStringLiteral("Box") }));
        QTest::keyClick(find.getFindCombo()->lineEdit(), Qt::Key_Return);
        QCOMPARE(previous.size(), 2);
        find.getNextButton()->click();
        QCOMPARE(next.size(), 1);

        find.getSelectAllButton()->click();
        QCOMPARE(selects.size(), 1);
        find.onFind();
        QVERIFY(!find.getSelectAllButton()->isChecked());
        QCOMPARE(selects.size(), 1);

        // Not Found turns the find combo red, and editing the phrase clears both the message and
        // the red. End of data shows its message without the red.
        find.onObjectNotFound();
        QCOMPARE(find.getMsgTextLabel()->text(), QStringLiteral("Object not found"));
        QCOMPARE(find.getFindCombo()->palette().color(QPalette::Base), QColor(255, 88, 85));
        find.getFindCombo()->setEditText(QStringLiteral("Box 2"));
        QVERIFY(find.getMsgTextLabel()->text().isEmpty());
        QVERIFY(find.getFindCombo()->palette().color(QPalette::Base) != QColor(255, 88, 85));
        find.onEndOfData();
        QCOMPARE(find.getMsgTextLabel()->text(), QStringLiteral("Reached end of data"));
        QVERIFY(find.getFindCombo()->palette().color(QPalette::Base) != QColor(255, 88, 85));
        QCOMPARE(find.getMsgTextLabel()->textFormat(), Qt::PlainText);
    }

    void findWidgetOptions()
    {
        // The match type starts at 2. An out-of-range 7 reads back as 0, while 1 is kept.
        FindWidget find;
        QCOMPARE(find.getMatchType(), 2);
        find.setMatchType(7);
        QCOMPARE(find.getMatchType(), 0);
        find.setMatchType(1);
        QCOMPARE(find.getMatchType(), 1);

        Tarn::Test::ScriptedModalDriver modal;
        // With only match case and literal shown, the driver rejects if the match type group or
        // the match word box is visible. Otherwise it toggles match case and accepts, so a set
        // match case proves both were hidden. The match type then reads 2.
        find.setFindOptionsShown(FindWidget::MatchCaseShown | FindWidget::LiteralShown);
        modal.answerNextDialog([](QDialog *dialog) {
            if (!dialog->findChild<QGroupBox *>(QStringLiteral("matchTypeGroup"))->isHidden())
                return int(QDialog::Rejected);
            if (!dialog->findChild<QCheckBox *>(QStringLiteral("matchWordCheckBox"))->isHidden())
                return int(QDialog::Rejected);
            dialog->findChild<QCheckBox *>(QStringLiteral("matchCaseCheckBox"))->click();
            return int(QDialog::Accepted);
        });
        find.onFindOptions();
        QVERIFY(find.isMatchCase());
        QCOMPARE(find.getMatchType(), 2);

        // With all options shown, a rejected dialog leaves the match type at 2 even though RegExp
        // was clicked. An unansweredCount of 0 shows the dialog did open and take the answer.
        find.setFindOptionsShown(FindWidget::AllFindOptionsShown);
        modal.answerNextDialog([](QDialog *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("regExpRadio"))->click();
            return int(QDialog::Rejected);
        });
        find.onFindOptions();
        QCOMPARE(find.getMatchType(), 2);
        QCOMPARE(modal.unansweredCount(), 0);
    }
};

// Generates main() for this test class with an Application instance, whose settings every test
// here uses.
TARN_TEST_MAIN_WITH(TestFindBar, Application)

#include "test_find_bar.moc"
