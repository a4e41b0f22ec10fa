// Without the library's application object there is no settings store: the find
// bar works, and writes nothing anywhere.

#include <gui/tarn/FindBar.h>

#include "TestMain.h"

#include <QtCore/QDirIterator>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QComboBox>

using namespace Gui::Tarn;

class TestFindBarWithoutApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchesWithoutStoringAnything()
    {
        // Read before the bar is built, so the scan after the block looks in this same folder.
        const QString config = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
        {
            // The inner block destroys the bar before the folder is scanned, so a write made on
            // destruction would be caught too.
            FindBar bar(nullptr, {}, QStringLiteral("FindBar"));
            bar.show();
            bar.getFindCombo()->setEditText(QStringLiteral("alpha"));
            bar.onFindNext();
            bar.onReplaceAll();
            // The searched text still heads the combo's in-memory history.
            QCOMPARE(bar.getFindCombo()->itemText(0), QStringLiteral("alpha"));
        }
        QDirIterator files(config, QDir::Files, QDirIterator::Subdirectories);
        // On failure, the message names the first file found.
        QVERIFY2(!files.hasNext(), qPrintable(files.hasNext() ? files.next() : QString()));
    }
};

TARN_TEST_MAIN(TestFindBarWithoutApplication)

#include "test_find_bar_without_application.moc"
