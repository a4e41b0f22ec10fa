/*
 * Tests three classes. QueryDialog asks for one answer through a line edit or a combo box.
 * DontShowMeAgainDialog remembers in Settings whether it should be shown again, under the key
 * "head/tail". ShowChoice converts that choice to and from stored and localized text. init
 * recreates the Settings object and removes both key heads before every test, so answers never
 * carry over between tests. Some dialogs run through a ScriptedModalDriver whose callback sets the
 * check box and clicks OK; others are shown and closed directly. Storing is always an explicit
 * call, because accepting alone writes nothing.
 */
#include <gui/tarn/DontShowMeAgainDialog.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/QueryDialog.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/ShowChoice.h>

#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

// Registers the enum with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(ShowChoice::Value)

namespace {

// The default key head; the tests build stored keys as this head, a slash and the dialog's tail.
const QString head = QStringLiteral("Dont Show Me Again Dialogs");

/** Opens the protected parts to the tests. */
class RememberingDialog : public DontShowMeAgainDialog
{
    Q_OBJECT

public:
    using DontShowMeAgainDialog::DontShowMeAgainDialog;
    using DontShowMeAgainDialog::saveWidgetState;
};

// The arguments are, in order: key tail (which also becomes the object name), title, text, no
// parent, the store, a visible middle button labelled "Skip", whether the middle button rejects,
// and whether a middle-button close still stores the choice.
std::unique_ptr<RememberingDialog> makeDialog(Settings *settings, const char *tail = "RunWarning",
    bool middleRejects = true, bool saveOnMiddle = false)
{
    return std::make_unique<RememberingDialog>(tail, QStringLiteral("Run"),
        QStringLiteral("The run takes long."), nullptr, settings, true, QStringLiteral("Skip"),
        middleRejects, saveOnMiddle);
}

/** Checks the box (or not) and closes the dialog with OK, through the modal
 * driver. */
int runAndPressOk(ScriptedModalDriver &modal, DontShowMeAgainDialog &dialog, bool check)
{
    // The callback runs in place of the modal loop. It returns the dialog's result after OK, so
    // exec reports Accepted.
    modal.answerNextDialog([check](QDialog *shown) {
        shown->findChild<QCheckBox *>(QStringLiteral("dontShowAgainCheck"))->setChecked(check);
        static_cast<Dialog *>(shown)->getOkButton()->click();
        return shown->result();
    });
    return ModalDriver::exec(&dialog);
}

} // namespace

class TestQueryDialogs : public QObject
{
    Q_OBJECT

private:
    // A fresh store for each test function, created in init.
    std::unique_ptr<Settings> m_settings;

private Q_SLOTS:
    // QTest calls init before every test function. "Own Head" is removed as well because
    // registryKeys switches a dialog to that head.
    void init()
    {
        m_settings = std::make_unique<Settings>("QueryDialogsTest");
        m_settings->remove(head);
        m_settings->remove(QStringLiteral("Own Head"));
    }

    // QueryDialog

    void queryDialogFormHasItsNamesAndSizes()
    {
        // A default QueryDialog has fixed object and widget names, a 400x177 form inside a
        // horizontal layout and a hidden 30-pixel "..." button. Geometry persistence is off, and
        // the help topic is the qualified class name.
        QueryDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("QueryDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Query"));
        QVERIFY(!dialog.saveAndRestoreGeometry());
        QCOMPARE(dialog.getType(), QueryDialog::LineEdit);
        QWidget *form = dialog.getImpWidget();
        QCOMPARE(form->objectName(), QStringLiteral("QueryDialogUi"));
        QCOMPARE(form->size(), QSize(400, 177));
        QCOMPARE(dialog.layout()->metaObject()->className(), "QHBoxLayout");
        QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("lineEdit")), dialog.getLineEdit());
        QCOMPARE(form->findChild<QComboBox *>(QStringLiteral("comboBox")), dialog.getComboBox());
        QCOMPARE(
            form->findChild<QToolButton *>(QStringLiteral("rightButton")), dialog.getRightButton());
        QCOMPARE(dialog.getRightButton()->text(), QStringLiteral("..."));
        QCOMPARE(dialog.getRightButton()->width(), 30);
        QVERIFY(!dialog.getRightButton()->isVisibleTo(&dialog));
        QCOMPARE(dialog.getTopLabelText(), QStringLiteral("Top Text"));
        QCOMPARE(dialog.getLeftLabelText(), QStringLiteral("Left Text"));
        QCOMPARE(form->findChild<QPushButton *>(QStringLiteral("okButton")), dialog.getOkButton());
        QCOMPARE(form->findChild<QPushButton *>(QStringLiteral("cancelButton")),
            dialog.getCancelButton());
        QCOMPARE(
            form->findChild<QPushButton *>(QStringLiteral("helpButton")), dialog.getHelpButton());
        QCOMPARE(dialog.getOkButton()->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.getHelpButton()->text(), QStringLiteral("Help"));
        QCOMPARE(dialog.getHelpTopic(), QStringLiteral("Gui::Tarn::QueryDialog"));
    }

    void theTypeChoosesTheField()
    {
        // isVisibleTo works before the dialog is shown, so switching the type can be checked
        // without opening a window.
        QueryDialog dialog(QueryDialog::ComboBox);
        QVERIFY(dialog.getComboBox()->isVisibleTo(&dialog));
        QVERIFY(!dialog.getLineEdit()->isVisibleTo(&dialog));
        dialog.setType(QueryDialog::LineEdit);
        QVERIFY(!dialog.getComboBox()->isVisibleTo(&dialog));
        QVERIFY(dialog.getLineEdit()->isVisibleTo(&dialog));
    }

    void labels()
    {
        QueryDialog dialog;
        dialog.setTopLabelText(QStringLiteral("Name the copy:"));
        dialog.setLeftLabelText(QStringLiteral("Name"));
        QCOMPARE(dialog.getTopLabelText(), QStringLiteral("Name the copy:"));
        QCOMPARE(dialog.getLeftLabelText(), QStringLiteral("Name"));
        QVERIFY(dialog.isTopLabelVisible());
        QVERIFY(dialog.isLeftLabelVisible());
        dialog.setTopLabelVisibility(false);
        dialog.setLeftLabelVisibility(false);
        QVERIFY(!dialog.isTopLabelVisible());
        QVERIFY(!dialog.isLeftLabelVisible());
    }

    // An answer missing from the list is appended and selected, and the line edit shows it too:
    // {A,B} plus "C" gives {A,B,C}.
    void aStoredAnswerJoinsThePossibleOnes()
    {
        QueryDialog dialog(QueryDialog::ComboBox);
        dialog.setPossibleAnswers({ QStringLiteral("A"), QStringLiteral("B") });
        dialog.setAnswer(QStringLiteral("C"));
        QCOMPARE(dialog.getPossibleAnswers(),
            QStringList({ QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }));
        QCOMPARE(dialog.getComboBox()->currentText(), QStringLiteral("C"));
        QCOMPARE(dialog.getLineEdit()->text(), QStringLiteral("C"));

        // Set before the list: the list takes it in and keeps it selected.
        QueryDialog early(QueryDialog::ComboBox);
        // Matching is case-sensitive. With "b" set first and the list {a,B,b}, nothing is appended
        // and index 2 is selected, not the "B" at index 1.
        early.setAnswer(QStringLiteral("b"));
        early.setPossibleAnswers({ QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("b") });
        QCOMPARE(early.getPossibleAnswers(),
            QStringList({ QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("b") }));
        QCOMPARE(early.getComboBox()->currentIndex(), 2);
        // Replacing the list keeps the earlier answer: {x} becomes {x,b} with "b" still selected.
        early.setPossibleAnswers({ QStringLiteral("x") });
        QCOMPARE(
            early.getPossibleAnswers(), QStringList({ QStringLiteral("x"), QStringLiteral("b") }));
        QCOMPARE(early.getComboBox()->currentText(), QStringLiteral("b"));
    }

    // Both rows fill both fields the same way. Only the field matching the type decides the
    // answer: "typed" for the line edit, and index 1, "B", for the combo.
    void acceptingTakesTheVisibleField_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("answer");
        QTest::newRow("line edit") << int(QueryDialog::LineEdit) << QStringLiteral("typed");
        QTest::newRow("combo box") << int(QueryDialog::ComboBox) << QStringLiteral("B");
    }

    void acceptingTakesTheVisibleField()
    {
        QFETCH(int, type);
        QFETCH(QString, answer);
        ScriptedModalDriver modal;
        modal.answerNextDialog([](QDialog *shown) {
            auto *query = static_cast<QueryDialog *>(shown);
            query->getLineEdit()->setText(QStringLiteral("typed"));
            query->getComboBox()->setCurrentIndex(1);
            query->getOkButton()->click();
            return query->result();
        });
        QueryDialog dialog { QueryDialog::Type(type) };
        dialog.setPossibleAnswers({ QStringLiteral("A"), QStringLiteral("B") });
        // Before the dialog is accepted, the answer is empty, even with possible answers set.
        QCOMPARE(dialog.getAnswer(), QString());
        QCOMPARE(ModalDriver::exec(&dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.getAnswer(), answer);
    }

    // Text typed into the combo becomes the answer but is not added to the possible answers.
    void aTypedComboAnswerIsTheAnswer()
    {
        QueryDialog dialog(QueryDialog::ComboBox);
        dialog.setPossibleAnswers({ QStringLiteral("A") });
        dialog.getComboBox()->setEditText(QStringLiteral("free text"));
        dialog.accept();
        QCOMPARE(dialog.getAnswer(), QStringLiteral("free text"));
        QCOMPARE(dialog.getPossibleAnswers(), QStringList({ QStringLiteral("A") }));
    }

    // Cancel discards the edited field and keeps the last answer that was set.
    void cancellingKeepsTheAnswer()
    {
        QueryDialog dialog;
        dialog.setAnswer(QStringLiteral("kept"));
        dialog.getLineEdit()->setText(QStringLiteral("changed"));
        dialog.getCancelButton()->click();
        QCOMPARE(dialog.getAnswer(), QStringLiteral("kept"));
    }

    // setInstance returns the previous instance. Deleting a replaced dialog ("first") leaves the
    // current instance alone, while deleting the current one ("third") resets it to null. The
    // opening check needs the shared instance to start out null.
    void theSharedInstanceIsForgottenWithItsDialog()
    {
        QCOMPARE(QueryDialog::getInstance(), nullptr);
        auto *first = new QueryDialog;
        QCOMPARE(QueryDialog::setInstance(first), nullptr);
        QCOMPARE(QueryDialog::getInstance(), first);
        QueryDialog second;
        QCOMPARE(QueryDialog::setInstance(&second), first);
        delete first;
        QCOMPARE(QueryDialog::getInstance(), &second);

        auto *third = new QueryDialog;
        QCOMPARE(QueryDialog::setInstance(third), &second);
        delete third;
        QCOMPARE(QueryDialog::getInstance(), nullptr);
    }

    // DontShowMeAgainDialog

    void dontShowMeAgainFormHasItsNamesAndSizes()
    {
        // The form is 359x119 and the check box starts unchecked. The middle button sits right
        // after OK in the button layout, and nothing counts as a middle-button close yet.
        auto dialog = makeDialog(m_settings.get());
        QCOMPARE(dialog->objectName(), QStringLiteral("RunWarning"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Run"));
        QCOMPARE(dialog->getText(), QStringLiteral("The run takes long."));
        QVERIFY(!dialog->saveAndRestoreGeometry());
        QWidget *form = dialog->findChild<QWidget *>(QStringLiteral("DontShowMeAgainDialogUi"));
        QVERIFY(form);
        QCOMPARE(form->size(), QSize(359, 119));
        auto *label = form->findChild<QLabel *>(QStringLiteral("textLabel"));
        QVERIFY(label && label->wordWrap());
        auto *check = form->findChild<QCheckBox *>(QStringLiteral("dontShowAgainCheck"));
        QVERIFY(check);
        QCOMPARE(check->text(), QStringLiteral("Do not show this dialog box again"));
        QVERIFY(!check->isChecked());
        QCOMPARE(form->findChild<QPushButton *>(QStringLiteral("middleButton")),
            dialog->getMiddleButton());
        QCOMPARE(dialog->getMiddleButtonText(), QStringLiteral("Skip"));
        QVERIFY(dialog->isMiddleButtonVisible());
        QCOMPARE(dialog->getOkButton()->text(), QStringLiteral("OK"));
        QCOMPARE(dialog->getButtonLayout()->indexOf(dialog->getMiddleButton()),
            dialog->getButtonLayout()->indexOf(dialog->getOkButton()) + 1);
        QVERIFY(!dialog->middleButtonClicked());
        QVERIFY(!dialog->saveShowChoiceInRegistryWhenMiddleButtonClicked());

        // Middle button hidden, saving on a middle-button close on, and an explicit object name
        // replacing the tail.
        DontShowMeAgainDialog named("Tail", QString(), QString(), nullptr, nullptr, false,
            QString(), true, true, "OwnName");
        QCOMPARE(named.objectName(), QStringLiteral("OwnName"));
        QVERIFY(!named.isMiddleButtonVisible());
        QVERIFY(named.saveShowChoiceInRegistryWhenMiddleButtonClicked());
        named.setMiddleButtonVisibility(true);
        named.setMiddleButtonText(QStringLiteral("Later"));
        QVERIFY(named.isMiddleButtonVisible());
        QCOMPARE(named.getMiddleButtonText(), QStringLiteral("Later"));
    }

    // The static builder joins head and tail with a slash, and an empty head yields the tail
    // alone.
    void registryKeys()
    {
        QCOMPARE(DontShowMeAgainDialog::getDefaultRegistryKeyHead(), head);
        QCOMPARE(DontShowMeAgainDialog::buildRegistryKey(QStringLiteral("RunWarning")),
            QStringLiteral("Dont Show Me Again Dialogs/RunWarning"));
        QCOMPARE(DontShowMeAgainDialog::buildRegistryKey(QStringLiteral("H"), QStringLiteral("T")),
            QStringLiteral("H/T"));
        QCOMPARE(DontShowMeAgainDialog::buildRegistryKey(QString(), QStringLiteral("T")),
            QStringLiteral("T"));

        auto dialog = makeDialog(m_settings.get());
        QCOMPARE(dialog->getRegistryKeyHead(), head);
        QCOMPARE(dialog->getRegistryKeyTail(), QStringLiteral("RunWarning"));
        QCOMPARE(dialog->getRegistryKey(), QStringLiteral("Dont Show Me Again Dialogs/RunWarning"));
        dialog->setRegistryKeyHead("Own Head");
        dialog->setRegistryKeyTail("Other");
        QCOMPARE(dialog->getRegistryKey(), QStringLiteral("Own Head/Other"));
        // A null head restores the default head rather than leaving the head empty.
        dialog->setRegistryKeyHead(nullptr);
        QCOMPARE(dialog->getRegistryKeyHead(), head);
    }

    // With nothing stored, the choice reads Unknown and the dialog is shown. Checking the box and
    // pressing OK gives DontShow, which is stored as the text "DontShow".
    void checkingTheBoxRemembersDontShow()
    {
        ScriptedModalDriver modal;
        auto dialog = makeDialog(m_settings.get());
        QVERIFY(dialog->showMeAgain(true));
        QCOMPARE(dialog->getShowChoiceFromRegistry().getValue(), ShowChoice::Unknown);
        QCOMPARE(runAndPressOk(modal, *dialog, true), int(QDialog::Accepted));
        QCOMPARE(dialog->getShowChoiceFromCheckBox().getValue(), ShowChoice::DontShow);
        QVERIFY(dialog->saveShowChoiceInRegistry());
        QCOMPARE(m_settings->getValue(QStringLiteral("Dont Show Me Again Dialogs/RunWarning"))
                     .toString(),
            QStringLiteral("DontShow"));

        // Every dialog with the same key now stays away, whatever it is asked.
        auto other = makeDialog(m_settings.get());
        // Once DontShow is stored under the key, showMeAgain returns false for either argument.
        QVERIFY(!other->showMeAgain(true));
        QVERIFY(!other->showMeAgain(false));
        // Another key is not concerned.
        auto unrelated = makeDialog(m_settings.get(), "OtherWarning");
        QVERIFY(unrelated->showMeAgain(false));
    }

    // Pressing OK with the box unchecked stores "Show", and a later dialog with the same key is
    // shown.
    void leavingTheBoxUncheckedRemembersShow()
    {
        ScriptedModalDriver modal;
        auto dialog = makeDialog(m_settings.get());
        runAndPressOk(modal, *dialog, false);
        QVERIFY(dialog->saveShowChoiceInRegistry());
        QCOMPARE(m_settings->getValue(QStringLiteral("Dont Show Me Again Dialogs/RunWarning"))
                     .toString(),
            QStringLiteral("Show"));
        QVERIFY(makeDialog(m_settings.get())->showMeAgain(false));
    }

    // Stored text is compared without regard to case, so "dontshow" and "SHOW" are recognised. The
    // localized "Don't Show", other words, the number 0 and a list all read as Unknown. The number
    // 0 is Unknown here even though ShowChoice(0) is DontShow, because the stored value is read as
    // text.
    void storedTextIsRead_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<ShowChoice::Value>("choice");
        QTest::newRow("nothing") << QVariant() << ShowChoice::Unknown;
        QTest::newRow("DontShow") << QVariant(QStringLiteral("DontShow")) << ShowChoice::DontShow;
        QTest::newRow("dontshow") << QVariant(QStringLiteral("dontshow")) << ShowChoice::DontShow;
        QTest::newRow("show") << QVariant(QStringLiteral("show")) << ShowChoice::Show;
        QTest::newRow("SHOW") << QVariant(QStringLiteral("SHOW")) << ShowChoice::Show;
        QTest::newRow("Unknown") << QVariant(QStringLiteral("Unknown")) << ShowChoice::Unknown;
        QTest::newRow("empty") << QVariant(QString()) << ShowChoice::Unknown;
        QTest::newRow("other text") << QVariant(QStringLiteral("Never")) << ShowChoice::Unknown;
        QTest::newRow("localized") << QVariant(QStringLiteral("Don't Show")) << ShowChoice::Unknown;
        QTest::newRow("number") << QVariant(0) << ShowChoice::Unknown;
        QTest::newRow("list") << QVariant(
            QStringList({ QStringLiteral("DontShow"), QStringLiteral("x") }))
                              << ShowChoice::Unknown;
    }

    void storedTextIsRead()
    {
        QFETCH(QVariant, stored);
        QFETCH(ShowChoice::Value, choice);
        // The invalid-variant row writes nothing, so the key stays absent as init left it.
        if (stored.isValid())
            m_settings->setValue(QStringLiteral("Dont Show Me Again Dialogs/RunWarning"), stored);
        auto dialog = makeDialog(m_settings.get());
        QCOMPARE(dialog->getShowChoiceFromRegistry().getValue(), choice);
        QCOMPARE(dialog->showMeAgain(false), choice != ShowChoice::DontShow);
    }

    // 0 presses Escape, 1 clicks the middle button and 2 closes the window.
    void closingWithoutOkStoresNothing_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Escape") << 0;
        QTest::newRow("middle button") << 1;
        QTest::newRow("close button") << 2;
    }

    void closingWithoutOkStoresNothing()
    {
        QFETCH(int, way);
        auto dialog = makeDialog(m_settings.get());
        dialog->show();
        // The Escape key needs an exposed window to reach the dialog.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->findChild<QCheckBox *>()->setChecked(true);
        if (way == 0)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else if (way == 1)
            dialog->getMiddleButton()->click();
        else
            dialog->close();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // All three ways reject the dialog, and all three must report middleButtonClicked. With
        // storing on middle-button close turned off, the checked box is then never saved.
        QVERIFY(dialog->middleButtonClicked());
        QVERIFY(!dialog->saveShowChoiceInRegistry());
        QVERIFY(!m_settings->getValue(QStringLiteral("Dont Show Me Again Dialogs/RunWarning"))
                     .isValid());
    }

    // With the last constructor flag on, a checked box followed by a middle-button close is stored
    // as DontShow.
    void aMiddleButtonThatIsStoredWhenAsked()
    {
        auto dialog = makeDialog(m_settings.get(), "RunWarning", true, true);
        dialog->show();
        dialog->findChild<QCheckBox *>()->setChecked(true);
        dialog->getMiddleButton()->click();
        QVERIFY(dialog->middleButtonClicked());
        QVERIFY(dialog->saveShowChoiceInRegistry());
        QVERIFY(!makeDialog(m_settings.get())->showMeAgain(true));
    }

    // When the middle button does not reject, clicking it leaves the dialog open and does not
    // count as a middle-button close.
    void aMiddleButtonThatDoesNotReject()
    {
        auto dialog = makeDialog(m_settings.get(), "RunWarning", false, false);
        dialog->show();
        dialog->getMiddleButton()->click();
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->middleButtonClicked());
    }

    void anEmptyKeyTailRemembersNothing_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("null") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
    }

    // Both a null and an empty tail are tried.
    void anEmptyKeyTailRemembersNothing()
    {
        QFETCH(QByteArray, tail);
        ScriptedModalDriver modal;
        // What a dialog without tail would otherwise share with every other such
        // dialog.
        m_settings->setValue(head + QLatin1Char('/'), QStringLiteral("DontShow"));
        // Both entries are seeded with DontShow. If an empty tail produced one of these keys, the
        // dialog would read DontShow instead of Unknown.
        m_settings->setValue(head, QStringLiteral("DontShow"));
        auto dialog = makeDialog(m_settings.get(), tail.isNull() ? nullptr : tail.constData());
        QCOMPARE(dialog->getShowChoiceFromRegistry().getValue(), ShowChoice::Unknown);
        QVERIFY(dialog->showMeAgain(false));
        runAndPressOk(modal, *dialog, true);
        QVERIFY2(!dialog->saveShowChoiceInRegistry(), "an answer without a key must not be stored");
        // Nothing may have been written below the head either.
        QCOMPARE(m_settings->getChildKeys(head), QStringList());
    }

    // Without a store, the dialog always reads Unknown, is shown, and reports failure when asked
    // to save.
    void withoutAStoreTheDialogIsShown()
    {
        ScriptedModalDriver modal;
        auto dialog = makeDialog(nullptr);
        QCOMPARE(dialog->getSettings(), nullptr);
        QCOMPARE(dialog->getShowChoiceFromRegistry().getValue(), ShowChoice::Unknown);
        QVERIFY(dialog->showMeAgain(false));
        runAndPressOk(modal, *dialog, true);
        QVERIFY(!dialog->saveShowChoiceInRegistry());
    }

    void anAnswerThatCannotBeWrittenIsAFailure()
    {
        Settings store("UnwritableAnswerStore");
        const QString fileName = store.getFileName();
        // Creating a directory at the store's file path makes the write fail.
        QFile::remove(fileName);
        QVERIFY(QDir().mkpath(fileName));
        auto dialog = makeDialog(&store);
        dialog->findChild<QCheckBox *>()->setChecked(true);
        dialog->accept();
        const bool saved = dialog->saveShowChoiceInRegistry();
        const bool stateSaved = dialog->saveWidgetState();
        // The directory is removed before the checks, so a failing check still leaves no directory
        // behind.
        QDir(fileName).removeRecursively();
        QVERIFY2(!saved, "an answer that did not reach the disk must not be reported as saved");
        QVERIFY(!stateSaved);
    }

    void saveWidgetStateStoresTheAnswer()
    {
        auto dialog = makeDialog(m_settings.get());
        dialog->findChild<QCheckBox *>()->setChecked(true);
        dialog->accept();
        // Geometry persistence is off, so the dialog state stores nothing and
        // succeeds.
        QVERIFY(dialog->saveWidgetState());
        // saveWidgetState writes the answer, so a new dialog with the same key then stays hidden.
        QVERIFY(!makeDialog(m_settings.get())->showMeAgain(true));
    }

    // accept only records the check box; nothing reaches the store until a save is called.
    void theDialogDoesNotStoreOnItsOwn()
    {
        auto dialog = makeDialog(m_settings.get());
        dialog->findChild<QCheckBox *>()->setChecked(true);
        dialog->accept();
        QVERIFY(!m_settings->getValue(QStringLiteral("Dont Show Me Again Dialogs/RunWarning"))
                     .isValid());
    }

    // ShowChoice

    void showChoiceConstruction()
    {
        // A bool maps true to Show and false to DontShow. Ints map 1 to Show, 0 to DontShow and
        // anything else to Unknown.
        QCOMPARE(ShowChoice().getValue(), ShowChoice::Unknown);
        QCOMPARE(ShowChoice(true).getValue(), ShowChoice::Show);
        QCOMPARE(ShowChoice(false).getValue(), ShowChoice::DontShow);
        QCOMPARE(ShowChoice(ShowChoice::DontShow).getValue(), ShowChoice::DontShow);
        // Stored answers arrive as numbers; anything but 0 and 1 is Unknown.
        QCOMPARE(ShowChoice(7).getValue(), ShowChoice::Unknown);
        QCOMPARE(ShowChoice(-1).getValue(), ShowChoice::Unknown);
        QCOMPARE(ShowChoice(1).getValue(), ShowChoice::Show);
        QCOMPARE(ShowChoice(0).getValue(), ShowChoice::DontShow);

        ShowChoice choice(true);
        choice = ShowChoice(9);
        QCOMPARE(choice.getValue(), ShowChoice::Unknown);
        ShowChoice copy(choice);
        QCOMPARE(copy.getValue(), ShowChoice::Unknown);
        copy = ShowChoice(false);
        QCOMPARE(copy.getValue(), ShowChoice::DontShow);
        // A ShowChoice compares equal to a plain enum value as well as to another ShowChoice.
        QVERIFY(copy == ShowChoice::DontShow);
        QVERIFY(copy != choice);
    }

    // With unknownMeansShow set, Unknown is encoded as "Show". This includes 7, which the
    // constructor already turned into Unknown. DontShow is never changed, and "Don't Show" is its
    // localized text.
    void showChoiceEncoding_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("unknownMeansShow");
        QTest::addColumn<QString>("encoded");
        QTest::addColumn<QString>("localized");
        QTest::newRow("DontShow") << int(ShowChoice::DontShow) << false << "DontShow"
                                  << "Don't Show";
        QTest::newRow("Show") << int(ShowChoice::Show) << false << "Show"
                              << "Show";
        QTest::newRow("Unknown") << int(ShowChoice::Unknown) << false << "Unknown"
                                 << "Unknown";
        QTest::newRow("Unknown as Show") << int(ShowChoice::Unknown) << true << "Show"
                                         << "Show";
        QTest::newRow("7 as Show") << 7 << true << "Show"
                                   << "Show";
        QTest::newRow("7") << 7 << false << "Unknown"
                           << "Unknown";
        QTest::newRow("DontShow stays") << int(ShowChoice::DontShow) << true << "DontShow"
                                        << "Don't Show";
    }

    void showChoiceEncoding()
    {
        QFETCH(int, value);
        QFETCH(bool, unknownMeansShow);
        QFETCH(QString, encoded);
        QFETCH(QString, localized);
        const ShowChoice choice(value);
        // encode returns Latin-1 bytes, so the result is converted before the comparison.
        QCOMPARE(QString::fromLatin1(ShowChoice::encode(choice, unknownMeansShow)), encoded);
        QCOMPARE(ShowChoice::encodeAsLocalizedString(choice, unknownMeansShow), localized);
    }

    // Decoding ignores case but needs the whole word. "Show " with a trailing space and "1" both
    // decode to Unknown, and so do a null pointer and an empty string.
    void showChoiceDecoding_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<ShowChoice::Value>("value");
        QTest::newRow("null") << QByteArray() << ShowChoice::Unknown;
        QTest::newRow("empty") << QByteArray("") << ShowChoice::Unknown;
        QTest::newRow("DontShow") << QByteArray("DontShow") << ShowChoice::DontShow;
        QTest::newRow("dONTsHOW") << QByteArray("dONTsHOW") << ShowChoice::DontShow;
        QTest::newRow("show") << QByteArray("show") << ShowChoice::Show;
        QTest::newRow("unknown") << QByteArray("unknown") << ShowChoice::Unknown;
        QTest::newRow("Show with space") << QByteArray("Show ") << ShowChoice::Unknown;
        QTest::newRow("1") << QByteArray("1") << ShowChoice::Unknown;
    }

    void showChoiceDecoding()
    {
        QFETCH(QByteArray, text);
        QFETCH(ShowChoice::Value, value);
        QCOMPARE(ShowChoice::decode(text.isNull() ? nullptr : text.constData()).getValue(), value);
    }

    // Localized decoding ignores case but accepts only the localized words: the stored form
    // "DontShow" decodes to Unknown here.
    void showChoiceLocalizedDecoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ShowChoice::Value>("value");
        QTest::newRow("Show") << "Show" << ShowChoice::Show;
        QTest::newRow("SHOW") << "SHOW" << ShowChoice::Show;
        QTest::newRow("Don't Show") << "Don't Show" << ShowChoice::DontShow;
        QTest::newRow("don't show") << "don't show" << ShowChoice::DontShow;
        QTest::newRow("DontShow") << "DontShow" << ShowChoice::Unknown;
        QTest::newRow("Unknown") << "Unknown" << ShowChoice::Unknown;
        QTest::newRow("empty") << QString() << ShowChoice::Unknown;
    }

    void showChoiceLocalizedDecoding()
    {
        QFETCH(QString, text);
        QFETCH(ShowChoice::Value, value);
        QCOMPARE(ShowChoice::decodeFromLocalizedString(text).getValue(), value);
    }
};

TARN_TEST_MAIN(TestQueryDialogs)

#include "test_query_dialogs.moc"
