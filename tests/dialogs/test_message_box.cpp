/*
 * Tests the message box, the dialog base class and the save-file helper of the modal driver in a
 * process with no Tarn application object. Some tests install a ScriptedModalDriver, which answers
 * dialogs from a script and records each interaction. The others open a real non-native
 * QFileDialog. For those, a zero-delay timer is queued before the blocking call, so its lambda
 * runs inside the dialog's own event loop and answers it there.
 */
#include <gui/tarn/Dialog.h>
#include <gui/tarn/MessageBox.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/Settings.h>

#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

namespace {

// Re-exports the protected geometry save and restore methods so the test can call them directly.
class PlainDialog : public Dialog
{
    Q_OBJECT

public:
    using Dialog::Dialog;
    using Dialog::restoreGeometryFromRegistry;
    using Dialog::saveGeometryToRegistry;
};

/** Answers the next real file dialog: picks @p filterIndex, types @p name and accepts. */
void answerRealFileDialog(const QString &name, int filterIndex)
{
    // The timer fires only once an event loop runs, and that loop is the one started by
    // getSaveFileName. The answer must therefore be queued before the call. If the active modal
    // widget is not a QFileDialog, the lambda does nothing and the dialog stays open.
    QTimer::singleShot(0, [name, filterIndex] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // A negative index keeps the filter the caller passed as selected; the data rows use -1
        // for that.
        if (filterIndex >= 0) {
            auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            if (combo) {
                combo->setCurrentIndex(filterIndex);
                // What the person's pick sends; setting the index alone does not.
                Q_EMIT combo->activated(filterIndex);
                Q_EMIT combo->textActivated(combo->currentText());
            }
        }
        // These object names belong to the widgets of the non-native dialog, which is why the
        // tests pass DontUseNativeDialog.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        // Accepting ends the dialog's nested loop, so the blocked getSaveFileName call returns the
        // chosen path.
        static_cast<QDialog *>(dialog)->accept();
    });
}

} // namespace

/** The message box and the dialog base in a process without a Tarn application object. */
class TestMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With no application object, question() shows a box with an empty title and Yes and No
    // buttons. The scripted answer No is returned, and the driver records exactly one interaction.
    void withoutAnApplicationTheBoxHasNoCaptionAndNoParent()
    {
        ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::No);
        QCOMPARE(MessageBox::question(QStringLiteral("Really?")), QMessageBox::No);
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().first().title, QString());
        QCOMPARE(modal.interactions().first().buttons, QMessageBox::Yes | QMessageBox::No);

        MessageBox box;
        QCOMPARE(box.parentWidget(), nullptr);
        QCOMPARE(box.windowTitle(), QString());
    }

    // With no Settings object, geometry save and restore both report failure. After setSettings,
    // both succeed on the same dialog.
    void withoutAStoreADialogDoesNotPersist()
    {
        PlainDialog dialog;
        QCOMPARE(dialog.getSettings(), nullptr);
        QVERIFY(!dialog.saveGeometryToRegistry());
        QVERIFY(!dialog.restoreGeometryFromRegistry());
        dialog.show();
        dialog.accept();

        Settings store("PlainDialogStore");
        dialog.setSettings(&store);
        QVERIFY(dialog.saveGeometryToRegistry());
        QVERIFY(dialog.restoreGeometryFromRegistry());
    }

    // Each row gives the text typed, the filter index to pick (-1 keeps the one passed), the file
    // name expected and the filter expected afterwards. For example, typing "table" with "Tables"
    // picked must save "table.csv". Typing "notes" under "All Files (*)" must still get the
    // default suffix, giving "notes.txt", because "*" supplies no suffix.
    void theRealSaveDialogAddsTheDefaultSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("selectedFilter");
        QTest::newRow("no suffix typed") << "report" << -1 << "report.txt"
                                         << "Text (*.txt)";
        QTest::newRow("own suffix kept") << "report.log" << -1 << "report.log"
                                         << "Text (*.txt)";
        QTest::newRow("another filter picked") << "table" << 1 << "table.csv"
                                               << "Tables (*.csv *.tsv)";
        QTest::newRow("all files keeps the default") << "notes" << 2 << "notes.txt"
                                                     << "All Files (*)";
    }

    // The filter is an in/out argument: it goes in as "Text (*.txt)" and must hold the finally
    // selected filter when the call returns.
    void theRealSaveDialogAddsTheDefaultSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(int, filterIndex);
        QFETCH(QString, saved);
        QFETCH(QString, selectedFilter);
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        answerRealFileDialog(typed, filterIndex);
        QString filter = QStringLiteral("Text (*.txt)");
        const QString answer = ModalDriver::getSaveFileName(nullptr, QStringLiteral("Save"),
            directory.path(), QStringLiteral("Text (*.txt);;Tables (*.csv *.tsv);;All Files (*)"),
            &filter, QFileDialog::DontUseNativeDialog, QStringLiteral("txt"));
        QCOMPARE(answer, directory.filePath(saved));
        QCOMPARE(filter, selectedFilter);
    }

    // A rejected dialog must return an empty path and leave the filter argument as it was.
    void aCancelledSaveDialogKeepsTheFilter()
    {
        QTimer::singleShot(0, [] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        QString filter = QStringLiteral("Text (*.txt)");
        const QString answer = ModalDriver::getSaveFileName(nullptr, QStringLiteral("Save"),
            QDir::tempPath(), QStringLiteral("Text (*.txt);;All Files (*)"), &filter,
            QFileDialog::DontUseNativeDialog, QStringLiteral("txt"));
        QCOMPARE(answer, QString());
        QCOMPARE(filter, QStringLiteral("Text (*.txt)"));
    }

    // No window is shown here. The scripted path is returned unchanged, its filter is written to
    // the out argument, and the recorded interaction must carry the default suffix, directory and
    // filter the caller passed.
    void theScriptSeesTheDefaultSuffix()
    {
        ScriptedModalDriver modal;
        modal.answerNextFileDialog(
            { QStringLiteral("/tmp/a.txt") }, QStringLiteral("Text (*.txt)"));
        QString filter;
        QCOMPARE(
            ModalDriver::getSaveFileName(nullptr, QStringLiteral("Save"), QStringLiteral("/tmp"),
                QStringLiteral("Text (*.txt)"), &filter, {}, QStringLiteral("txt")),
            QStringLiteral("/tmp/a.txt"));
        QCOMPARE(filter, QStringLiteral("Text (*.txt)"));
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().first().defaultSuffix, QStringLiteral("txt"));
        QCOMPARE(modal.interactions().first().directory, QStringLiteral("/tmp"));
        QCOMPARE(modal.interactions().first().filter, QStringLiteral("Text (*.txt)"));
    }
};

TARN_TEST_MAIN(TestMessageBox)

#include "test_message_box.moc"
