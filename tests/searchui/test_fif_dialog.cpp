// The Find in Files dialog: what it restores, shows, refuses, starts and stores.

#include <gui/tarn/Application.h>
#include <gui/tarn/FifDialog.h>
#include <gui/tarn/FifInput.h>
#include <gui/tarn/FifJob.h>
#include <gui/tarn/FifSettings.h>
#include <gui/tarn/Settings.h>

#include "HeldJob.h"
#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <memory>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

namespace {

// Every test reads and writes this one application settings store, so init() has to clear the
// search keys between tests.
Settings *settings()
{
    return ApplicationBase::getInstance()->getSettings();
}

void clearStoredSearch()
{
    // FifSettings is used here only for its key paths. Removing these seven keys gives each new
    // dialog the absent-key defaults that the first restoresStoredValues row expects.
    const FifSettings names;
    for (const QString &key : { names.getFindWhatKeyPath(), names.getMatchCaseKeyPath(),
             names.getMatchWordKeyPath(), names.getMatchTypeKeyPath(), names.getWhereKeyPath(),
             names.getFilterKeyPath(), names.getIncludeSubFolderKeyPath() })
        settings()->remove(key);
}

// Looks a dialog widget up by object name and aborts the whole run with qFatal if none matches, so
// a renamed widget fails loudly instead of being dereferenced as null.
template<class Widget>
Widget *child(const QWidget &parent, const char *name)
{
    auto *widget = parent.findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// Keeps item texts in order, so a QCOMPARE against a QStringList checks both content and order.
QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// Counting starts at 1, e.g. numbered("w", 3) gives w1, w2, w3.
QStringList numbered(const QString &prefix, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list.append(QStringLiteral("%1%2").arg(prefix).arg(i));
    return list;
}

// Returns the object name of the first checked match-type button, or an empty string when none is
// checked, which then fails any comparison with a name.
QString checkedMatchType(const FifDialog &dialog)
{
    for (const char *name : { "literal", "wildcard", "regexp" }) {
        if (child<QRadioButton>(dialog, name)->isChecked())
            return QLatin1String(name);
    }
    return QString();
}

} // namespace

// Each private slot is a Qt Test function, and each _data slot supplies the rows for the function
// of the same name.
class TestFifDialog : public QObject
{
    Q_OBJECT

private:
    // One temporary directory for all tests of this object, used wherever an existing folder is
    // needed.
    QTemporaryDir folders;

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so a search stored by one
    // test never reaches the next.
    void init() { clearStoredSearch(); }

    // The dialog is built while the application font is 2.5 times larger, so its layout's minimum
    // width must exceed the 380 pixel minimum checked in showsThePartsOfASearch, and the dialog
    // must have grown its minimum and actual width to fit it.
    void growsToHoldTextsThatNeedMoreRoom()
    {
        const QFont usual = QApplication::font();
        QFont large = usual;
        large.setPointSizeF(usual.pointSizeF() * 2.5);
        QApplication::setFont(large);
        FifDialog dialog(settings(), nullptr);
        // Restored at once, so later tests keep the usual font.
        QApplication::setFont(usual);
        const QSize needed = dialog.layout()->minimumSize();
        QVERIFY(needed.width() > 380);
        QVERIFY(dialog.minimumWidth() >= needed.width());
        QVERIFY(dialog.width() >= needed.width());
    }

    // These object names are the ones child() looks up throughout the file, so renaming a widget
    // in the dialog breaks this test and the others.
    void showsThePartsOfASearch()
    {
        FifDialog dialog(settings(), nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Find in Files"));
        QCOMPARE(dialog.objectName(), QStringLiteral("gui-tarn-find-in-files-dialog"));
        QCOMPARE(dialog.minimumSize(), QSize(380, 386));
        QCOMPARE(dialog.getHelpTopic(), QStringLiteral("find-in-files-dialog"));
        QCOMPARE(dialog.getHelpButton(), child<QPushButton>(dialog, "help"));
        QVERIFY(child<QComboBox>(dialog, "what")->isEditable());
        QVERIFY(!child<QComboBox>(dialog, "filter")->isEditable());
        QVERIFY(child<QComboBox>(dialog, "where")->isEditable());
        QCOMPARE(child<QComboBox>(dialog, "where")->maxCount(), 20);
        QCOMPARE(
            child<QComboBox>(dialog, "where")->completer()->caseSensitivity(), Qt::CaseInsensitive);
        QCOMPARE(child<QPushButton>(dialog, "browse")->toolTip(), QStringLiteral("Browse"));
        QCOMPARE(child<QPushButton>(dialog, "append")->toolTip(), QStringLiteral("Append"));
        QVERIFY(child<QCheckBox>(dialog, "includeSubDir")->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, "matchCase")->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, "matchWord")->isChecked());
        QCOMPARE(checkedMatchType(dialog), QStringLiteral("literal"));
        QVERIFY(child<QPushButton>(dialog, "start")->isDefault());
        QCOMPARE(child<QPushButton>(dialog, "start")->text(), QStringLiteral("Find"));
        QCOMPARE(child<QPushButton>(dialog, "stop")->text(), QStringLiteral("Stop"));
        QCOMPARE(child<QPushButton>(dialog, "cancel")->text(), QStringLiteral("Cancel"));
    }

    // An invalid QVariant in a row means the key is left absent. The rows cover a plain string
    // read as a one-item list, truncation to 20 items, and removal of empty entries and exact
    // duplicates, where the comparison is case-sensitive so "b" and "B" both stay.
    void restoresStoredValues_data()
    {
        QTest::addColumn<QVariant>("storedWhat");
        QTest::addColumn<QVariant>("storedWhere");
        QTest::addColumn<QVariant>("storedMatchType");
        QTest::addColumn<QStringList>("whatItems");
        QTest::addColumn<QStringList>("whereItems");
        QTest::addColumn<QString>("matchType");

        const QVariant absent;
        QTest::newRow("absent keys")
            << absent << absent << absent << QStringList() << QStringList() << "literal";
        QTest::newRow("a string where a list belongs")
            << QVariant(QStringLiteral("alpha")) << QVariant(QStringLiteral("/src")) << absent
            << QStringList { "alpha" } << QStringList { "/src" } << "literal";
        QTest::newRow("25 items keep the first 20")
            << QVariant(numbered("w", 25)) << QVariant(numbered("/f", 25)) << absent
            << numbered("w", 20) << numbered("/f", 20) << "literal";
        QTest::newRow("duplicates and empty entries go")
            << QVariant(QStringList { "a", "", "b", "a", "B" })
            << QVariant(QStringList { "/x", "/x", "" }) << absent << QStringList { "a", "b", "B" }
            << QStringList { "/x" } << "literal";
        // Stored match type 0 means regexp and 1 means wildcard, while any other value, numeric or
        // not, falls back to literal. These codes differ from the FifInput values, where setInput
        // treats 0 as unknown.
        QTest::newRow("match type 0 is a regular expression")
            << absent << absent << QVariant(0) << QStringList() << QStringList() << "regexp";
        // The string "1" counts the same as the number 1, so the stored value is converted rather
        // than type-checked.
        QTest::newRow("match type 1 is a wildcard")
            << absent << absent << QVariant(QStringLiteral("1")) << QStringList() << QStringList()
            << "wildcard";
        QTest::newRow("match type x is literal")
            << absent << absent << QVariant(QStringLiteral("x")) << QStringList() << QStringList()
            << "literal";
        QTest::newRow("match type 7 is literal")
            << absent << absent << QVariant(7) << QStringList() << QStringList() << "literal";
    }

    void restoresStoredValues()
    {
        QFETCH(QVariant, storedWhat);
        QFETCH(QVariant, storedWhere);
        QFETCH(QVariant, storedMatchType);
        QFETCH(QStringList, whatItems);
        QFETCH(QStringList, whereItems);
        QFETCH(QString, matchType);
        const FifSettings names;
        // Only valid variants are written, so the absent rows test missing keys rather than keys
        // holding a null value.
        if (storedWhat.isValid())
            settings()->setValue(names.getFindWhatKeyPath(), storedWhat);
        if (storedWhere.isValid())
            settings()->setValue(names.getWhereKeyPath(), storedWhere);
        if (storedMatchType.isValid())
            settings()->setValue(names.getMatchTypeKeyPath(), storedMatchType);

        FifDialog dialog(settings(), nullptr);
        QCOMPARE(itemsOf(child<QComboBox>(dialog, "what")), whatItems);
        QCOMPARE(itemsOf(child<QComboBox>(dialog, "where")), whereItems);
        // value(0) gives an empty string for an empty list, so rows without items also require an
        // empty edit text, and otherwise the first restored item must be current.
        QCOMPARE(child<QComboBox>(dialog, "what")->currentText(), whatItems.value(0));
        QCOMPARE(checkedMatchType(dialog), matchType);
    }

    // A stored bool and the string "true" both check a box. The what box's completer follows
    // matchCase live and becomes case-insensitive as soon as the box is unchecked.
    void restoresOptionsAndCaseOfCompletion()
    {
        const FifSettings names;
        settings()->setValue(names.getMatchCaseKeyPath(), true);
        settings()->setValue(names.getMatchWordKeyPath(), QStringLiteral("true"));
        settings()->setValue(names.getIncludeSubFolderKeyPath(), false);
        FifDialog dialog(settings(), nullptr);
        QVERIFY(child<QCheckBox>(dialog, "matchCase")->isChecked());
        QVERIFY(child<QCheckBox>(dialog, "matchWord")->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, "includeSubDir")->isChecked());
        QComboBox *what = child<QComboBox>(dialog, "what");
        QCOMPARE(what->completer()->caseSensitivity(), Qt::CaseSensitive);
        child<QCheckBox>(dialog, "matchCase")->setChecked(false);
        QCOMPARE(what->completer()->caseSensitivity(), Qt::CaseInsensitive);
    }

    // Values that cannot be read as a bool, such as "maybe" or a list, leave the constructor
    // defaults: matchCase off and includeSubDir on.
    void wrongTypedOptionsLeaveTheDefaults()
    {
        const FifSettings names;
        settings()->setValue(names.getMatchCaseKeyPath(), QStringLiteral("maybe"));
        settings()->setValue(names.getIncludeSubFolderKeyPath(), QStringList { "a", "b" });
        FifDialog dialog(settings(), nullptr);
        QVERIFY(!child<QCheckBox>(dialog, "matchCase")->isChecked());
        QVERIFY(child<QCheckBox>(dialog, "includeSubDir")->isChecked());
    }

    // Rows pair FifInput match-type values with the button setInput must check. The value 0 is not
    // one of the three, so it falls back to literal.
    void setInputShowsTheInput_data()
    {
        QTest::addColumn<int>("matchType");
        QTest::addColumn<QString>("checked");
        QTest::newRow("literal") << int(FifInput::Literal) << "literal";
        QTest::newRow("wildcard") << int(FifInput::Wildcard) << "wildcard";
        QTest::newRow("regular expression") << int(FifInput::RegularExpression) << "regexp";
        QTest::newRow("an unknown type is literal, as the engine reads it") << 0 << "literal";
    }

    void setInputShowsTheInput()
    {
        QFETCH(int, matchType);
        QFETCH(QString, checked);
        FifDialog dialog(settings(), nullptr);
        // The input's filter is not among these two, so setInput must append it as a third item
        // and make it current instead of replacing the list.
        dialog.setFilters({ QStringLiteral("*.h;*.cpp"), QStringLiteral("*") });
        FifInput input(QStringLiteral("*.txt"));
        input.what = QStringLiteral("needle");
        input.where = folders.path();
        // A caseSensitivity of 1 shows as matchCase checked.
        input.caseSensitivity = 1;
        input.matchType = matchType;
        input.matchWord = true;
        input.includeSubFolders = false;
        dialog.setInput(input);
        QCOMPARE(child<QComboBox>(dialog, "what")->currentText(), QStringLiteral("needle"));
        QCOMPARE(child<QComboBox>(dialog, "where")->currentText(), folders.path());
        QCOMPARE(itemsOf(child<QComboBox>(dialog, "filter")),
            (QStringList { "*.h;*.cpp", "*", "*.txt" }));
        QCOMPARE(child<QComboBox>(dialog, "filter")->currentText(), QStringLiteral("*.txt"));
        QVERIFY(child<QCheckBox>(dialog, "matchCase")->isChecked());
        QVERIFY(child<QCheckBox>(dialog, "matchWord")->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, "includeSubDir")->isChecked());
        QCOMPARE(checkedMatchType(dialog), checked);
    }

    // Both histories already hold their limit of 20. setInput must place the input's texts first
    // and keep the count at 20. The stored folders do not exist, so a start that used them would
    // be refused instead of reaching the job.
    void setInputOnFullListsSearchesTheInputsFolder()
    {
        const FifSettings names;
        settings()->setValue(names.getFindWhatKeyPath(), numbered("w", 20));
        settings()->setValue(names.getWhereKeyPath(), numbered("/no/such/folder", 20));
        FifDialog dialog(settings(), nullptr);
        HeldJob job;
        dialog.setJob(&job);
        FifInput input;
        input.what = QStringLiteral("needle");
        input.where = folders.path();
        dialog.setInput(input);

        QComboBox *where = child<QComboBox>(dialog, "where");
        QCOMPARE(where->count(), 20);
        QCOMPARE(where->itemText(0), folders.path());
        QCOMPARE(child<QComboBox>(dialog, "what")->itemText(0), QStringLiteral("needle"));
        // Starting gets past the folder check only because the where text is the existing
        // temporary folder, and the job's input then records what was searched.
        dialog.onStartClicked();
        QCOMPARE(job.getInput().where, folders.path());
        QCOMPARE(job.getInput().what, QStringLiteral("needle"));
    }

    // Empty input texts leave each combo box as restored. what keeps its stored item, while where
    // and filter had nothing stored or set and stay empty.
    void setInputLeavesFieldsOfEmptyTexts()
    {
        settings()->setValue(FifSettings().getFindWhatKeyPath(), QStringList { "kept" });
        FifDialog dialog(settings(), nullptr);
        FifInput input;
        input.what.clear();
        input.where.clear();
        input.filter.clear();
        dialog.setInput(input);
        QCOMPARE(itemsOf(child<QComboBox>(dialog, "what")), QStringList { "kept" });
        QCOMPARE(child<QComboBox>(dialog, "what")->currentText(), QStringLiteral("kept"));
        QCOMPARE(child<QComboBox>(dialog, "where")->count(), 0);
        QCOMPARE(child<QComboBox>(dialog, "filter")->count(), 0);
    }

    // Each row names a refusal, the message box title, a part of its text, and the combo box that
    // gets focus afterwards. The markup-like expression shows that it is quoted as typed and that
    // the box uses plain text.
    void startRefuses_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("matchType");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("textPart");
        QTest::addColumn<QString>("focus");

        QTest::newRow("empty expression")
            << ""
            << "literal"
            << "."
            << "Empty Expression"
            << "Please enter the search expression in the \"Find what:\" field."
            << "what";
        QTest::newRow("bad expression, with the matcher's error and the expression as they are")
            << "<b>("
            << "regexp"
            << "."
            << "Bad Expression"
            << ": \"<b>(\""
            << "what";
        // Neither folder exists, and the message must quote the where text exactly as typed,
        // including the empty segment between the separators.
        QTest::newRow("no existing folder") << "needle"
                                            << "literal"
                                            << "/no/such/folder;;/nor/this"
                                            << "No Folder to Search"
                                            << "/no/such/folder;;/nor/this"
                                            << "where";
    }

    void startRefuses()
    {
        QFETCH(QString, what);
        QFETCH(QString, matchType);
        QFETCH(QString, where);
        QFETCH(QString, title);
        QFETCH(QString, textPart);
        QFETCH(QString, focus);
        // The driver answers the single expected message box with Ok and records it, so the box is
        // checked without a user.
        ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::Ok);
        FifDialog dialog(settings(), nullptr);
        HeldJob job;
        dialog.setJob(&job);
        child<QComboBox>(dialog, "what")->setEditText(what);
        child<QComboBox>(dialog, "where")->setEditText(where);
        // Row values double as radio button object names, so the match type is chosen by name.
        child<QRadioButton>(dialog, matchType.toLatin1().constData())->setChecked(true);
        // Counting aboutToStart shows that the job was never started.
        QSignalSpy started(&job, &FifJob::aboutToStart);

        dialog.onStartClicked();
        QCOMPARE(started.count(), 0);
        QCOMPARE(modal.interactions().size(), 1);
        const ScriptedModalDriver::Interaction &box = modal.interactions().constFirst();
        QCOMPARE(box.title, title);
        QVERIFY2(box.text.contains(textPart), qPrintable(box.text));
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(dialog.focusWidget(), child<QComboBox>(dialog, focus.toLatin1().constData()));
        // A refused start must store nothing: the what key stays absent, as init() left it.
        QCOMPARE(settings()->getValue(FifSettings().getFindWhatKeyPath()), QVariant());
    }

    // The expected message is built from the error FifInput reports for the same expression: the
    // matcher's text followed by the quoted expression. The bad text must stay selected in the
    // what box for correction.
    void badExpressionShowsTheMatchersError()
    {
        ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::Ok);
        FifDialog dialog(settings(), nullptr);
        HeldJob job;
        dialog.setJob(&job);
        child<QComboBox>(dialog, "what")->setEditText(QStringLiteral("a(b"));
        child<QRadioButton>(dialog, "regexp")->setChecked(true);
        dialog.onStartClicked();
        FifInput bad;
        bad.what = QStringLiteral("a(b");
        bad.matchType = FifInput::RegularExpression;
        QVERIFY(!bad.getErrorString().isEmpty());
        QCOMPARE(modal.interactions().value(0).text,
            QStringLiteral("%1: \"a(b\"").arg(bad.getErrorString()));
        QCOMPARE(
            child<QComboBox>(dialog, "what")->lineEdit()->selectedText(), QStringLiteral("a(b"));
    }

    // Without setJob there is nothing to start, so even a valid expression shows no box and stores
    // nothing.
    void startWithoutJobDoesNothing()
    {
        ScriptedModalDriver modal;
        FifDialog dialog(settings(), nullptr);
        child<QComboBox>(dialog, "what")->setEditText(QStringLiteral("needle"));
        dialog.onStartClicked();
        QVERIFY(modal.interactions().isEmpty());
        QCOMPARE(settings()->getValue(FifSettings().getFindWhatKeyPath()), QVariant());
    }

    // job.reset() runs HeldJob's destructor, which ends the held run and waits for its thread. The
    // dialog must then drop its pointer and re-enable its inputs, and later stop and start clicks
    // must neither use the deleted job nor show any box.
    void deletedJobCountsAsNoJob()
    {
        ScriptedModalDriver modal;
        FifDialog dialog(settings(), nullptr);
        auto job = std::make_unique<HeldJob>();
        dialog.setJob(job.get());
        job->startHeld();
        QVERIFY(!child<QPushButton>(dialog, "start")->isEnabled());
        job.reset();
        QCOMPARE(dialog.getJob(), nullptr);
        QVERIFY(child<QPushButton>(dialog, "start")->isEnabled());
        QVERIFY(!child<QPushButton>(dialog, "stop")->isEnabled());
        child<QComboBox>(dialog, "what")->setEditText(QStringLiteral("needle"));
        child<QPushButton>(dialog, "stop")->click();
        dialog.onStartClicked();
        QVERIFY(modal.interactions().isEmpty());
    }

    // The dialog is shown so that a successful start can be seen to hide it. The chosen options
    // must reach the job's input, with wildcard as its FifInput value, and be stored with match
    // type 1.
    void startStartsStoresAndCloses()
    {
        FifDialog dialog(settings(), nullptr);
        dialog.setFilters({ QStringLiteral("*.txt"), QStringLiteral("*") });
        HeldJob job;
        dialog.setJob(&job);
        dialog.show();
        child<QComboBox>(dialog, "what")->setEditText(QStringLiteral("needle"));
        child<QComboBox>(dialog, "where")->setEditText(folders.path());
        child<QCheckBox>(dialog, "matchCase")->setChecked(true);
        child<QRadioButton>(dialog, "wildcard")->setChecked(true);
        child<QCheckBox>(dialog, "includeSubDir")->setChecked(false);

        dialog.onStartClicked();
        QVERIFY(!dialog.isVisible());
        const FifInput input = job.getInput();
        QCOMPARE(input.what, QStringLiteral("needle"));
        QCOMPARE(input.where, folders.path());
        QCOMPARE(input.filter, QStringLiteral("*.txt"));
        QCOMPARE(input.caseSensitivity, 1);
        QCOMPARE(input.matchType, int(FifInput::Wildcard));
        QVERIFY(!input.includeSubFolders);
        // The run started by onStartClicked would otherwise last until the job is destroyed.
        job.finish();

        const FifSettings names;
        QCOMPARE(settings()->getValue(names.getFindWhatKeyPath()).toStringList(),
            QStringList { "needle" });
        QCOMPARE(settings()->getValue(names.getWhereKeyPath()).toStringList(),
            QStringList { folders.path() });
        QCOMPARE(
            settings()->getValue(names.getFilterKeyPath()).toString(), QStringLiteral("*.txt"));
        QCOMPARE(settings()->getValue(names.getMatchTypeKeyPath()).toInt(), 1);
        QCOMPARE(settings()->getValue(names.getMatchCaseKeyPath()).toBool(), true);
        QCOMPARE(settings()->getValue(names.getIncludeSubFolderKeyPath()).toBool(), false);
    }

    // A repeated what text moves to the front without a duplicate: a, b, c becomes c, a, b. A new
    // folder on a full where history goes first and the last entry drops, giving the temporary
    // folder followed by /f1 to /f19.
    void startMovesARepeatedSearchToTheTop()
    {
        const FifSettings names;
        settings()->setValue(names.getFindWhatKeyPath(), QStringList { "a", "b", "c" });
        settings()->setValue(names.getWhereKeyPath(), numbered("/f", 20));
        FifDialog dialog(settings(), nullptr);
        HeldJob job;
        dialog.setJob(&job);
        child<QComboBox>(dialog, "what")->setEditText(QStringLiteral("c"));
        child<QComboBox>(dialog, "where")->setEditText(folders.path());
        dialog.onStartClicked();
        job.finish();
        QCOMPARE(settings()->getValue(names.getFindWhatKeyPath()).toStringList(),
            (QStringList { "c", "a", "b" }));
        QStringList where = numbered("/f", 19);
        where.prepend(folders.path());
        QCOMPARE(settings()->getValue(names.getWhereKeyPath()).toStringList(), where);
    }

    // The job is already running when it is attached, so the dialog must read the running state in
    // setJob and not only from later signals. While it runs, only stop and cancel are usable, and
    // stop is the default button.
    void offersOnlyStopAndCancelWhileItsJobRuns()
    {
        FifDialog dialog(settings(), nullptr);
        HeldJob job;
        job.startHeld();
        dialog.setJob(&job);
        dialog.show();
        QVERIFY(child<QPushButton>(dialog, "stop")->isEnabled());
        QVERIFY(child<QPushButton>(dialog, "stop")->isDefault());
        QVERIFY(!child<QPushButton>(dialog, "start")->isEnabled());
        QVERIFY(!child<QPushButton>(dialog, "start")->isDefault());
        QVERIFY(child<QPushButton>(dialog, "cancel")->isEnabled());
        for (const char *input : { "what", "filter", "where" })
            QVERIFY2(!child<QComboBox>(dialog, input)->isEnabled(), input);
        for (const char *input : { "browse", "append" })
            QVERIFY2(!child<QPushButton>(dialog, input)->isEnabled(), input);
        for (const char *input : { "includeSubDir", "matchCase", "matchWord" })
            QVERIFY2(!child<QCheckBox>(dialog, input)->isEnabled(), input);
        for (const char *input : { "literal", "wildcard", "regexp" })
            QVERIFY2(!child<QRadioButton>(dialog, input)->isEnabled(), input);

        // After stopping, focus must land on the what box whatever had been given focus before.
        child<QPushButton>(dialog, "start")->setFocus();
        child<QPushButton>(dialog, "stop")->click();
        // Stop only requests the stop, and run() notices it within one 5 ms wait, so the return of
        // the inputs has to be awaited with QTRY_VERIFY.
        QVERIFY(job.shouldStop());
        QTRY_VERIFY(child<QPushButton>(dialog, "start")->isEnabled());
        QVERIFY(child<QPushButton>(dialog, "start")->isDefault());
        QVERIFY(!child<QPushButton>(dialog, "stop")->isEnabled());
        QVERIFY(child<QComboBox>(dialog, "where")->isEnabled());
        QVERIFY(child<QRadioButton>(dialog, "regexp")->isEnabled());
        QCOMPARE(dialog.focusWidget(), child<QComboBox>(dialog, "what"));
    }

    // A run started directly on the job, not through the dialog, must still disable start at once,
    // because startHeld() returns only after run() has begun. The end of the run arrives later,
    // hence QTRY_VERIFY.
    void aRunStartedElsewhereDisablesTheInputs()
    {
        FifDialog dialog(settings(), nullptr);
        HeldJob job;
        dialog.setJob(&job);
        QVERIFY(child<QPushButton>(dialog, "start")->isEnabled());
        job.startHeld();
        QVERIFY(!child<QPushButton>(dialog, "start")->isEnabled());
        QVERIFY(child<QPushButton>(dialog, "stop")->isEnabled());
        job.finish();
        QTRY_VERIFY(child<QPushButton>(dialog, "start")->isEnabled());
    }

    // %1 in the expected text stands for the chosen folder. Browse replaces the where text. Append
    // trims the text first and then joins with ';' unless the text is empty or already ends with
    // one, so "  /a  " becomes "/a;" followed by the folder.
    void choosingAFolder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("whereText");
        QTest::addColumn<QString>("expected");

        QTest::newRow("browse replaces the list") << "browse"
                                                  << "/a;/b"
                                                  << "%1";
        QTest::newRow("append to an empty list gives the folder") << "append"
                                                                  << ""
                                                                  << "%1";
        QTest::newRow("append adds a separator") << "append"
                                                 << "/a"
                                                 << "/a;%1";
        QTest::newRow("append after a separator adds none") << "append"
                                                            << "/a;"
                                                            << "/a;%1";
        QTest::newRow("append trims the list") << "append"
                                               << "  /a  "
                                               << "/a;%1";
    }

    void choosingAFolder()
    {
        QFETCH(QString, button);
        QFETCH(QString, whereText);
        QFETCH(QString, expected);
        ScriptedModalDriver modal;
        // The file dialog answers with the temporary folder, and the result must become both the
        // edit text and the first history item.
        modal.answerNextFileDialog({ folders.path() });
        FifDialog dialog(settings(), nullptr);
        QComboBox *where = child<QComboBox>(dialog, "where");
        where->setEditText(whereText);
        child<QPushButton>(dialog, button.toLatin1().constData())->click();
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().constFirst().title, QStringLiteral("Find Directory"));
        QCOMPARE(where->currentText(), expected.arg(folders.path()));
        QCOMPARE(where->itemText(0), expected.arg(folders.path()));
    }

    // %1 stands for the temporary folder and %2 for the current directory. The chooser opens in
    // the last listed folder that exists, skipping missing and empty segments, or in the current
    // directory when none exists or the text is empty.
    void chooserStartsInTheLastExistingFolder_data()
    {
        QTest::addColumn<QString>("whereText");
        QTest::addColumn<QString>("start");
        QTest::newRow("last existing part") << "%1;/no/such;;"
                                            << "%1";
        QTest::newRow("none exists: the current folder") << "/no/such;/nor/this"
                                                         << "%2";
        QTest::newRow("empty") << ""
                               << "%2";
    }

    void chooserStartsInTheLastExistingFolder()
    {
        QFETCH(QString, whereText);
        QFETCH(QString, start);
        ScriptedModalDriver modal;
        // An empty answer acts as a cancelled file dialog, so where must keep its text and gain no
        // item.
        modal.answerNextFileDialog({}); // cancelled
        FifDialog dialog(settings(), nullptr);
        QComboBox *where = child<QComboBox>(dialog, "where");
        const QString text = QString(whereText).replace(QLatin1String("%1"), folders.path());
        where->setEditText(text);
        child<QPushButton>(dialog, "browse")->click();
        QCOMPARE(modal.interactions().value(0).directory,
            start.replace(QLatin1String("%1"), folders.path())
                .replace(QLatin1String("%2"), QDir::currentPath()));
        QCOMPARE(where->currentText(), text); // cancelled: unchanged
        QCOMPARE(where->count(), 0);
    }

    // A folder whose name holds the ';' separator cannot go into the list. The file dialog is
    // followed by a message box naming that folder, and where stays unchanged with no item added.
    void aFolderNameHoldingTheSeparatorIsRefused()
    {
        QVERIFY(QDir(folders.path()).mkdir(QStringLiteral("one;two")));
        const QString odd = folders.filePath(QStringLiteral("one;two"));
        ScriptedModalDriver modal;
        modal.answerNextFileDialog({ odd });
        modal.answerNextMessageBox(QMessageBox::Ok);
        FifDialog dialog(settings(), nullptr);
        QComboBox *where = child<QComboBox>(dialog, "where");
        where->setEditText(QStringLiteral("/a"));
        child<QPushButton>(dialog, "append")->click();
        QCOMPARE(modal.interactions().size(), 2);
        QCOMPARE(modal.interactions().at(1).kind, ScriptedModalDriver::Kind::MessageBox);
        QVERIFY(modal.interactions().at(1).text.contains(odd));
        QCOMPARE(where->currentText(), QStringLiteral("/a"));
        QCOMPARE(where->count(), 0);
    }
};

TARN_TEST_MAIN_WITH(TestFifDialog, Application)

#include "test_fif_dialog.moc"
