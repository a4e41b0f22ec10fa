/*
 * Checks Dialog, CDialog and MessageBox inside a running Application. GeometryDialog and
 * OpenDialog subclass Dialog to get a class name, and with it a geometry key, of their own and to
 * reach protected members; OpenDialog also records each help request before passing it on.
 * Geometry is kept in the application's Settings under "Settings/<class>Geometry": init() removes
 * that group before each test, and geometryOnDisk() syncs and reads the file back with QSettings
 * to prove a value reached disk. ScriptedModalDriver answers modal dialogs and message boxes and
 * records each interaction, so help and message boxes can be checked with no one at the screen.
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/CDialog.h>
#include <gui/tarn/Dialog.h>
#include <gui/tarn/MessageBox.h>
#include <gui/tarn/Settings.h>

#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

namespace {

/** A dialog of its own class, so that it has a geometry entry of its own. */
class GeometryDialog : public Dialog
{
    Q_OBJECT

public:
    // False makes the dialog non-modal, as the modal case of constructionDefaults shows.
    explicit GeometryDialog(Settings *settings = nullptr)
        : Dialog(nullptr, settings, "GeometryDialog", false)
    {
        // Gives the dialog content and a layout, so it has a real size to save and restore.
        createLayout(
            new QLabel(QStringLiteral("content")), QLayout::SetDefaultConstraint, VBoxLayout);
    }

    using Dialog::getGeometryKey;
    using Dialog::restoreGeometryFromRegistry;
    using Dialog::saveGeometryToRegistry;
};

/** Opens the protected parts of the base class to the tests. */
class OpenDialog : public Dialog
{
    Q_OBJECT

public:
    explicit OpenDialog(Settings *settings = nullptr, Qt::WindowFlags flags = {})
        : Dialog(nullptr, settings, nullptr, false, flags)
    {
    }

    void help() override
    {
        // Records the file and topic as they are at the moment of the request, then runs the base
        // behaviour.
        helpRequests.append({ getHelpFileName(), getHelpTopic() });
        Dialog::help();
    }

    // One entry per help() call: the help file name, then the topic.
    QList<QStringList> helpRequests;

    using Dialog::createLayout;
    using Dialog::getGeometryKey;
    using Dialog::getLayout;
    using Dialog::restoreGeometryFromRegistry;
    using Dialog::saveGeometryToRegistry;
    using Dialog::setCancelButton;
    using Dialog::setHelpButton;
    using Dialog::setLayout;
    using Dialog::setOkButton;
};

Settings *applicationSettings()
{
    return ApplicationBase::getInstance()->getSettings();
}

/** The geometry stored for GeometryDialog, read the way another process would read it. */
QByteArray geometryOnDisk()
{
    Settings *settings = applicationSettings();
    // Writes pending values first, so the file read below holds them.
    settings->sync();
    QSettings file(settings->getFileName(), QSettings::NativeFormat);
    const QString group = settings->getGroupPath();
    // With an empty group path the key has no leading slash.
    const QString key = (group.isEmpty() ? QString() : group + QLatin1Char('/'))
        + QStringLiteral("Settings/GeometryDialogGeometry");
    return file.value(key).toByteArray();
}

} // namespace

class TestDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Removes every stored geometry, so no test restores what an earlier one saved.
        applicationSettings()->remove(QStringLiteral("Settings"));
        ApplicationBase::setHelpFileName(QString());
    }

    void constructionDefaults()
    {
        // A window that really is active, because a dialog without a parent takes the active
        // window as its parent.
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Checks the defaults: name "Dialog", parent the active window, non-modal, geometry kept,
        // no OK button, no help button shown, application settings.
        Dialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("Dialog"));
        QCOMPARE(dialog.parentWidget(), &window);
        QVERIFY(!dialog.isModal());
        QVERIFY(dialog.saveAndRestoreGeometry());
        QVERIFY(!dialog.getOkButton());
        QVERIFY(!dialog.isHelpButtonVisible());
        QCOMPARE(dialog.getSettings(), applicationSettings());

        // True makes the dialog modal.
        Dialog named(&window, nullptr, "Named", true);
        QCOMPARE(named.objectName(), QStringLiteral("Named"));
        QVERIFY(named.isModal());

        // The caption is the window title.
        named.setCaption(QStringLiteral("Caption"));
        QCOMPARE(named.getCaption(), QStringLiteral("Caption"));
        QCOMPARE(named.windowTitle(), QStringLiteral("Caption"));
    }

    void windowFlagsBringACloseButton_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("default") << 0 << true;
        QTest::newRow("title and system menu")
            << int(Qt::WindowTitleHint | Qt::WindowSystemMenuHint) << true;
        // Title without system menu: no close button is added.
        QTest::newRow("title only") << int(Qt::WindowTitleHint) << false;
    }

    void windowFlagsBringACloseButton()
    {
        QFETCH(int, given);
        QFETCH(bool, closeButton);
        OpenDialog dialog(nullptr, Qt::WindowFlags(given));
        const Qt::WindowFlags flags = dialog.windowFlags();
        QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), closeButton);
        QVERIFY(flags & Qt::WindowTitleHint);
        // Whatever flags are given, the window type stays Dialog.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        // Only when no flags are given is the system menu added.
        if (!given)
            QVERIFY(flags & Qt::WindowSystemMenuHint);
    }

    void settingsFallBackToTheApplication()
    {
        Settings own("DialogTest");
        OpenDialog dialog;
        QCOMPARE(dialog.getSettings(), applicationSettings());
        dialog.setSettings(&own);
        QCOMPARE(dialog.getSettings(), &own);
        // A null Settings brings back the application's own.
        dialog.setSettings(nullptr);
        QCOMPARE(dialog.getSettings(), applicationSettings());
    }

    void geometryKeyIsPerClass()
    {
        // The key is "Settings/" plus the class name plus "Geometry".
        QCOMPARE(
            GeometryDialog().getGeometryKey(), QStringLiteral("Settings/GeometryDialogGeometry"));
        QCOMPARE(OpenDialog().getGeometryKey(), QStringLiteral("Settings/OpenDialogGeometry"));
    }

    void theBaseClassStoresNoGeometry()
    {
        Dialog dialog;
        dialog.show();
        dialog.accept();
        QVERIFY(!applicationSettings()
                     ->getChildKeys(QStringLiteral("Settings"))
                     .contains(QStringLiteral("Gui::Tarn::DialogGeometry")));
        // The base class writes nothing at all under "Settings", not even under its own class
        // name.
        QVERIFY(applicationSettings()->getChildKeys(QStringLiteral("Settings")).isEmpty());
    }

    void geometryIsRestoredAtTheFirstShow()
    {
        const QRect stored(40, 50, 321, 234);
        {
            GeometryDialog first;
            first.show();
            // Set after show(), because the first show restores any stored geometry.
            first.setGeometry(stored);
            QCOMPARE(first.geometry(), stored);
            first.accept();
        }
        QVERIFY2(!geometryOnDisk().isEmpty(), "closing a dialog writes its geometry through");

        GeometryDialog second;
        second.show();
        // The first show of a new dialog restores the stored geometry.
        QCOMPARE(second.geometry(), stored);

        // Later shows keep what the person did since.
        const QRect moved(60, 70, 300, 200);
        second.setGeometry(moved);
        second.hide();
        second.show();
        // Later shows do not restore again, so the moved geometry stays.
        QCOMPARE(second.geometry(), moved);
    }

    void everyWayOfClosingSavesTheGeometry_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("accept") << 0;
        QTest::newRow("reject") << 1;
        QTest::newRow("close") << 2;
    }

    void everyWayOfClosingSavesTheGeometry()
    {
        QFETCH(int, way);
        GeometryDialog dialog;
        dialog.show();
        // A width of 280 + way differs per row, so the next dialog's width proves that this row's
        // close saved it.
        dialog.setGeometry(30, 30, 280 + way, 190);
        if (way == 0)
            dialog.accept();
        else if (way == 1)
            dialog.reject();
        else
            dialog.close();
        QVERIFY(!geometryOnDisk().isEmpty());
        GeometryDialog next;
        next.show();
        QCOMPARE(next.width(), 280 + way);
    }

    void aDialogThatDoesNotPersistNeitherReadsNorWrites()
    {
        const QRect stored(40, 50, 321, 234);
        {
            GeometryDialog first;
            first.show();
            first.setGeometry(stored);
            first.accept();
        }
        const QByteArray before = geometryOnDisk();

        GeometryDialog dialog;
        // Turned off before the first show: nothing is restored, so the size stays 250 by 180, and
        // accept writes nothing.
        dialog.setSaveAndRestoreGeometryFlag(false);
        dialog.resize(250, 180);
        dialog.show();
        QCOMPARE(dialog.size(), QSize(250, 180));
        dialog.setGeometry(10, 10, 260, 190);
        dialog.accept();
        QCOMPARE(geometryOnDisk(), before);
    }

    void restoringReportsWhatTheToolkitDid_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("restored");
        // None of these values is a geometry, so restoring reports false and leaves the size
        // alone.
        QTest::newRow("nothing stored") << QVariant() << false;
        QTest::newRow("empty") << QVariant(QByteArray()) << false;
        QTest::newRow("garbage bytes") << QVariant(QByteArray("not a geometry")) << false;
        QTest::newRow("text") << QVariant(QStringLiteral("800x600")) << false;
        QTest::newRow("number") << QVariant(42) << false;
    }

    void restoringReportsWhatTheToolkitDid()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, restored);
        // The "nothing stored" row leaves the key absent.
        if (stored.isValid())
            applicationSettings()->setValue(
                QStringLiteral("Settings/GeometryDialogGeometry"), stored);
        GeometryDialog dialog;
        dialog.resize(222, 111);
        QCOMPARE(dialog.restoreGeometryFromRegistry(), restored);
        QCOMPARE(dialog.size(), QSize(222, 111));
        dialog.show();
        // Showing must not apply the bad value either.
        QCOMPARE(dialog.size(), QSize(222, 111));
    }

    void restoringAGoodGeometryReportsSuccess()
    {
        GeometryDialog source;
        source.setGeometry(20, 20, 300, 200);
        applicationSettings()->setValue(
            QStringLiteral("Settings/GeometryDialogGeometry"), source.saveGeometry());
        GeometryDialog dialog;
        QVERIFY(dialog.restoreGeometryFromRegistry());
        QCOMPARE(dialog.size(), QSize(300, 200));
    }

    void withoutAKeyNothingPersists()
    {
        OpenDialog open;
        // Saving comes first, so the restore that follows finds a stored value.
        QVERIFY(open.saveGeometryToRegistry());
        QVERIFY(open.restoreGeometryFromRegistry());
        // An empty geometry key makes both saving and restoring fail.
        struct NoKey : OpenDialog
        {
            QString getGeometryKey() const override { return QString(); }
        } noKey;
        QVERIFY(!noKey.saveGeometryToRegistry());
        QVERIFY(!noKey.restoreGeometryFromRegistry());
    }

    void aGeometryThatCannotBeWrittenIsAFailure()
    {
        Settings store("UnwritableDialogStore");
        const QString fileName = store.getFileName();
        QVERIFY(!fileName.isEmpty());
        // Removes any old file, so a directory can be made at its path.
        QFile::remove(fileName);
        // A directory where the settings file should be: no user, not even root, can write it.
        QVERIFY(QDir().mkpath(fileName));
        GeometryDialog dialog(&store);
        dialog.resize(200, 150);
        const bool saved = dialog.saveGeometryToRegistry();
        // Cleans up before the check, so a failure does not leave the directory for later runs.
        QDir(fileName).removeRecursively();
        QVERIFY2(!saved, "a geometry that did not reach the disk must not be reported as saved");
    }

    void standardButtonsAreWired()
    {
        OpenDialog dialog;
        auto *ok = new QPushButton(QStringLiteral("form ok"), &dialog);
        auto *cancel = new QPushButton(QStringLiteral("form cancel"), &dialog);
        auto *help = new QPushButton(QStringLiteral("&Help"), &dialog);
        dialog.setOkButton(ok);
        dialog.setCancelButton(cancel);
        dialog.setHelpButton(help);
        // Setting a standard button renames it: "OK", "Cancel", and "Help" with F1 as its
        // shortcut.
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(help->text(), QStringLiteral("Help"));
        QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(dialog.getOkButton(), ok);
        QCOMPARE(dialog.getCancelButton(), cancel);
        QCOMPARE(dialog.getHelpButton(), help);

        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        dialog.show();
        ok->click();
        QCOMPARE(accepted.count(), 1);
        // Shown again, since accepting hid the dialog.
        dialog.show();
        cancel->click();
        QCOMPARE(rejected.count(), 1);

        // Help may raise a message box; the driver answers each one with Ok.
        ScriptedModalDriver modal;
        modal.answerAllMessageBoxes(QMessageBox::Ok);
        dialog.show();
        help->click();
        QCOMPARE(dialog.helpRequests.size(), 1);
    }

    void replacingAButtonDisconnectsTheOldOne()
    {
        OpenDialog dialog;
        auto *oldOk = new QPushButton(&dialog);
        auto *newOk = new QPushButton(&dialog);
        dialog.setOkButton(oldOk);
        dialog.setOkButton(newOk);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.show();
        oldOk->click();
        // The replaced OK button must no longer accept the dialog.
        QCOMPARE(accepted.count(), 0);
        newOk->click();
        QCOMPARE(accepted.count(), 1);

        auto *oldHelp = new QPushButton(&dialog);
        dialog.setHelpButton(oldHelp);
        // A null help button removes it; clicking the old one must not ask for help.
        dialog.setHelpButton(nullptr);
        oldHelp->click();
        QVERIFY(dialog.helpRequests.isEmpty());
        QVERIFY(!dialog.getHelpButton());
    }

    void aDeletedButtonIsForgotten()
    {
        OpenDialog dialog;
        auto *ok = new QPushButton(&dialog);
        auto *help = new QPushButton(&dialog);
        dialog.setOkButton(ok);
        dialog.setHelpButton(help);
        delete ok;
        delete help;
        // Deleted buttons read back as null.
        QVERIFY(!dialog.getOkButton());
        QVERIFY(!dialog.getHelpButton());
        QVERIFY(!dialog.isHelpButtonVisible());
        // Called while no help button is left.
        dialog.setHelpButtonVisibility(true);
        // Replacing a deleted button must not touch it.
        auto *replacement = new QPushButton(&dialog);
        dialog.setOkButton(replacement);
        QCOMPARE(dialog.getOkButton(), replacement);
    }

    void helpButtonVisibility()
    {
        OpenDialog dialog;
        auto *help = new QPushButton(&dialog);
        dialog.setHelpButton(help);
        // Setting a help button makes it visible.
        QVERIFY(dialog.isHelpButtonVisible());
        dialog.setHelpButtonVisibility(false);
        QVERIFY(!dialog.isHelpButtonVisible());
        dialog.setHelpButtonVisibility(true);
        QVERIFY(dialog.isHelpButtonVisible());
    }

    void f1AsksForTheClassTopic()
    {
        ScriptedModalDriver modal;
        modal.answerAllMessageBoxes(QMessageBox::Ok);
        // The dialog has no help file of its own, so the application's is used.
        ApplicationBase::setHelpFileName(QStringLiteral("tool.hlp"));
        OpenDialog dialog;
        auto *help = new QPushButton(&dialog);
        dialog.setHelpButton(help);
        // Put into the layout so it is visible and F1 can reach it.
        dialog.createLayout(help, QLayout::SetDefaultConstraint, Dialog::HBoxLayout);
        dialog.show();
        dialog.activateWindow();
        // Key events reach the dialog only once it is active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_F1);
        // A shortcut presses the button visibly, and clicks when it comes up again.
        QTRY_COMPARE(dialog.helpRequests.size(), 1);
        // The topic defaults to the class name, "OpenDialog".
        QCOMPARE(dialog.helpRequests.first(),
            QStringList({ QStringLiteral("tool.hlp"), QStringLiteral("OpenDialog") }));
        // The help manager was asked for that topic of the application's help file.
        QCOMPARE(modal.interactions().size(), 1);
        QVERIFY2(modal.interactions().first().text.contains(QLatin1String("topic OpenDialog")),
            qPrintable(modal.interactions().first().text));
    }

    void helpFileAndTopicFallBack()
    {
        OpenDialog dialog;
        QCOMPARE(dialog.getHelpFileName(), QString());
        QCOMPARE(dialog.getHelpTopic(), QStringLiteral("OpenDialog"));
        ApplicationBase::setHelpFileName(QStringLiteral("tool.hlp"));
        QCOMPARE(dialog.getHelpFileName(), QStringLiteral("tool.hlp"));
        dialog.setHelpFileName(QStringLiteral("own.hlp"));
        dialog.setHelpTopic(QStringLiteral("own-topic"));
        QCOMPARE(dialog.getHelpFileName(), QStringLiteral("own.hlp"));
        QCOMPARE(dialog.getHelpTopic(), QStringLiteral("own-topic"));
        dialog.setHelpFileNameAndTopic(QStringLiteral("b.hlp"), QStringLiteral("b"));
        QCOMPARE(dialog.getHelpFileName(), QStringLiteral("b.hlp"));
        QCOMPARE(dialog.getHelpTopic(), QStringLiteral("b"));
        dialog.setHelpFileNameAndTopic(QString(), QString());
        // An empty topic falls back to the class name again.
        QCOMPARE(dialog.getHelpTopic(), QStringLiteral("OpenDialog"));

        // The base class itself has no topic of its own.
        QCOMPARE(Dialog().getHelpTopic(), QString());
        // CDialog's topic is its fully qualified class name.
        QCOMPARE(CDialog().getHelpTopic(), QStringLiteral("Gui::Tarn::CDialog"));
    }

    void createLayoutMakesOneTopLayout_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("className");
        QTest::newRow("0 horizontal") << 0 << QStringLiteral("QHBoxLayout");
        QTest::newRow("1 vertical") << 1 << QStringLiteral("QVBoxLayout");
        QTest::newRow("2 grid") << 2 << QStringLiteral("QGridLayout");
        // Type 7 is no known layout type and gives a horizontal layout.
        QTest::newRow("7 horizontal") << 7 << QStringLiteral("QHBoxLayout");
    }

    void createLayoutMakesOneTopLayout()
    {
        QFETCH(int, type);
        QFETCH(QString, className);
        OpenDialog dialog;
        QVERIFY(!dialog.getLayout());
        auto *content = new QLabel;
        QLayout *layout =
            dialog.createLayout(content, QLayout::SetFixedSize, Dialog::LayoutType(type));
        QVERIFY(layout);
        QCOMPARE(QString::fromLatin1(layout->metaObject()->className()), className);
        QCOMPARE(dialog.getLayout(), layout);
        QCOMPARE(dialog.layout(), layout);
        // The layout holds just the content, which now belongs to the dialog.
        QCOMPARE(layout->count(), 1);
        QCOMPARE(content->parentWidget(), &dialog);

        auto *second = new QLabel(&dialog);
        QCOMPARE(
            dialog.createLayout(second, QLayout::SetDefaultConstraint, Dialog::VBoxLayout), layout);
        QCOMPARE(layout->count(), 1);

        auto *other = new QVBoxLayout;
        // setLayout is ignored once a layout is installed, so the test deletes the unused layout
        // itself.
        dialog.setLayout(other);
        QCOMPARE(dialog.getLayout(), layout);
        delete other;
    }

    void setLayoutInstallsTheFirstLayoutOnly()
    {
        OpenDialog dialog;
        auto *layout = new QGridLayout;
        dialog.setLayout(layout);
        QCOMPARE(dialog.getLayout(), layout);
        QCOMPARE(dialog.layout(), layout);
        // createLayout also returns a layout installed with setLayout.
        QCOMPARE(dialog.createLayout(new QLabel(&dialog)), layout);
    }

    void runsThroughTheModalDriver()
    {
        ScriptedModalDriver modal;
        // The script accepts the dialog and reports its result.
        modal.answerNextDialog([](QDialog *dialog) {
            dialog->accept();
            return dialog->result();
        });
        GeometryDialog dialog;
        dialog.setCaption(QStringLiteral("Scripted"));
        // exec goes through the modal driver, which records the class name and the caption.
        QCOMPARE(ModalDriver::exec(&dialog), int(QDialog::Accepted));
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().first().className, QStringLiteral("GeometryDialog"));
        QCOMPARE(modal.interactions().first().title, QStringLiteral("Scripted"));
    }

    void cDialogIsAComponent()
    {
        CDialog dialog;
        CitI::IInterface *component = &dialog;
        // The base interface ID and CDialog's own ID both give the dialog itself; an unknown ID
        // gives null.
        QCOMPARE(dialog.GetInterface(CitI::IInterface::InterfaceID()), component);
        QCOMPARE(dialog.GetInterface(CDialog::InterfaceID()), component);
        QCOMPARE(dialog.GetInterface(Port::XUID(1, 2)), nullptr);
        QCOMPARE(
            static_cast<CitI::IInterface *>(dialog.qt_metacast("CitI::IInterface")), component);
        // The interface ID must keep this fixed value.
        QCOMPARE(CDialog::InterfaceID(), Port::XUID(0x0833EFCF58A14269ULL, 0xA2E73A07C6B36775ULL));
        QCOMPARE(QString::fromLatin1(dialog.metaObject()->className()),
            QStringLiteral("Gui::Tarn::CDialog"));
        struct OpenCDialog : CDialog
        {
            using CDialog::getGeometryKey;
        };
        // The geometry key uses the fully qualified class name.
        QCOMPARE(
            OpenCDialog().getGeometryKey(), QStringLiteral("Settings/Gui::Tarn::CDialogGeometry"));
    }

    void messageBoxesUseTheApplicationName_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::newRow("information") << 0 << int(QMessageBox::Information);
        QTest::newRow("question") << 1 << int(QMessageBox::Question);
        QTest::newRow("warning") << 2 << int(QMessageBox::Warning);
        QTest::newRow("critical") << 3 << int(QMessageBox::Critical);
    }

    void messageBoxesUseTheApplicationName()
    {
        QFETCH(int, kind);
        QFETCH(int, icon);
        ScriptedModalDriver modal;
        // Each helper returns the scripted answer, Retry.
        modal.answerNextMessageBox(QMessageBox::Retry);
        const QString text = QStringLiteral("Something <b>happened</b>");
        const QMessageBox::StandardButtons buttons = QMessageBox::Retry | QMessageBox::Abort;
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        switch (kind) {
        case 0:
            answer = MessageBox::information(text, buttons);
            break;
        case 1:
            answer = MessageBox::question(text, buttons);
            break;
        case 2:
            answer = MessageBox::warning(text, buttons);
            break;
        default:
            answer = MessageBox::critical(text, buttons);
            break;
        }
        QCOMPARE(answer, QMessageBox::Retry);
        QCOMPARE(modal.interactions().size(), 1);
        const ScriptedModalDriver::Interaction &box = modal.interactions().first();
        // Each box is titled with the application's name, which must not be empty.
        QCOMPARE(box.title, ApplicationBase::getApplicationName());
        QVERIFY(!box.title.isEmpty());
        QCOMPARE(box.text, text);
        QCOMPARE(int(box.icon), icon);
        QCOMPARE(box.buttons, buttons);
    }

    void debugBoxIsTitledDebug()
    {
        ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::Ok);
        MessageBox::debug(QStringLiteral("value=3"));
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().first().title, QStringLiteral("DEBUG"));
        QCOMPARE(modal.interactions().first().text, QStringLiteral("value=3"));
        // The debug box offers only Ok and uses the information icon.
        QCOMPARE(
            modal.interactions().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(modal.interactions().first().icon, QMessageBox::Information);
    }

    void messageBoxConstructorsTakeTheApplicationName()
    {
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        MessageBox plain;
        // Without a parent the box takes the active window as its parent.
        QCOMPARE(plain.parentWidget(), &window);
        QCOMPARE(plain.windowTitle(), ApplicationBase::getApplicationName());

        MessageBox full(QMessageBox::Warning, QString(), QStringLiteral("text"),
            QMessageBox::Ok | QMessageBox::Cancel, nullptr, "WarningBox");
        QCOMPARE(full.parentWidget(), &window);
        QCOMPARE(full.objectName(), QStringLiteral("WarningBox"));
        // An empty title is replaced by the application's name; a given title such as "Own" is
        // kept.
        QCOMPARE(full.windowTitle(), ApplicationBase::getApplicationName());
        QCOMPARE(full.standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);

        MessageBox titled(QMessageBox::Warning, QStringLiteral("Own"), QStringLiteral("text"));
        QCOMPARE(titled.windowTitle(), QStringLiteral("Own"));
    }
};

TARN_TEST_MAIN_WITH(TestDialog, Application)

#include "test_dialog.moc"
