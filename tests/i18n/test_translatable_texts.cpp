/*
 * Checks findUntranslatedTexts against small source snippets whose findings are formatted as "line
 * call literal", then against every .cpp and .h file under the library's src and include/gui/tarn
 * folders, which must give no findings at all. The snippet rows pin down each rule of the scanner:
 * which calls count, which arguments start with a literal, and what is skipped as comment, string
 * or marked line.
 */
#include "TestMain.h"
#include "TranslatableTexts.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>

/*
 * Texts that a person reads are translated: the library's message boxes,
 * actions, menus and window titles take their texts from tr().
 */
class TestTranslatableTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsUntranslatedTexts_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("expected"); // "line call literal"

        QTest::newRow("title literal") << "setWindowTitle(\"Find in Files\");"
                                       << QStringList { "1 setWindowTitle Find in Files" };
        // The argument starts with tr, not with a literal.
        QTest::newRow("title through tr")
            << "setWindowTitle(tr(\"Find in Files\"));" << QStringList {};
        QTest::newRow("title through translate")
            << "w->setWindowTitle(QCoreApplication::translate(\"Ctx\", \"Find\"));"
            << QStringList {};
        // QStringLiteral starts the argument; the .arg after it does not matter, and the reported
        // text keeps %1 because markers are stripped only for the letter test.
        QTest::newRow("QStringLiteral with arg")
            << "setWindowTitle(QStringLiteral(\"About %1\").arg(name));"
            << QStringList { "1 setWindowTitle About %1" };
        // After removing %1 and %2, " -  [*]" is left, with no letter in it.
        QTest::newRow("only place markers and punctuation")
            << "setWindowTitle(QStringLiteral(\"%1 - %2 [*]\").arg(a, b));" << QStringList {};
        QTest::newRow("empty title") << "setWindowTitle(QString());" << QStringList {};
        QTest::newRow("message box text on a later line")
            << "int a;\nQMessageBox::warning(parent, tr(\"Error\"),\n    QLatin1String(\"Cannot write\"),\n"
               "    QMessageBox::Ok);"
            << QStringList { "2 QMessageBox::warning Cannot write" };
        QTest::newRow("library message box")
            << "MessageBox::critical(QStringLiteral(\"Crashed\"), QMessageBox::Ok);"
            << QStringList { "1 MessageBox::critical Crashed" };
        // The u prefix is accepted before the quote, and the _s after the closing quote is not
        // part of the text.
        QTest::newRow("modal seam")
            << "ModalDriver::ask(QMessageBox::Warning, parent, caption, u\"Disk full\"_s);"
            << QStringList { "1 ModalDriver::ask Disk full" };
        // The object form "QMessageBox box(" matches, and its call name is the class alone.
        QTest::newRow("message box object")
            << "QMessageBox box(QMessageBox::Warning, tr(\"Title\"), \"Text\");"
            << QStringList { "1 QMessageBox Text" };
        QTest::newRow("new action") << "auto *a = new QAction(QStringLiteral(\"&Open...\"), this);"
                                    << QStringList { "1 QAction &Open..." };
        // The icon's literal sits inside QIcon(...), so that argument starts with QIcon, not with
        // a literal.
        QTest::newRow("new action with icon and tr")
            << "auto *a = new QAction(QIcon(QStringLiteral(\":/open.png\")), tr(\"&Open...\"), this);"
            << QStringList {};
        // new QAction(this) has no literal, and setObjectName is not among the calls.
        QTest::newRow("action object name is not a text")
            << "auto *a = new QAction(this);\na->setObjectName(QStringLiteral(\"file-open\"));"
            << QStringList {};
        QTest::newRow("menu entry") << "menu->addAction(\"E&xit\", this, &QWidget::close);"
                                    << QStringList { "1 addAction E&xit" };
        QTest::newRow("menu title") << "menuBar()->addMenu(QString::fromUtf8(\"&File\"));"
                                    << QStringList { "1 addMenu &File" };
        QTest::newRow("menu object") << "auto *m = new QMenu(QLatin1String(\"&Window\"), this);"
                                     << QStringList { "1 QMenu &Window" };
        QTest::newRow("tool tip") << "b->setToolTip(\"Close the tab\");"
                                  << QStringList { "1 setToolTip Close the tab" };
        // Only the text between the quotes is taken, so the raw literal's brackets stay in the
        // reported text.
        QTest::newRow("raw literal")
            << "setStatusTip(R\"(Say \"hi\")\");" << QStringList { "1 setStatusTip (Say \"hi\")" };
        QTest::newRow("commented out")
            << "// setWindowTitle(\"Old\");\n/* addMenu(\"Old\"); */" << QStringList {};
        // The escaped quotes are skipped, so the whole qDebug string is blanked, call head
        // included.
        QTest::newRow("inside a string")
            << "qDebug(\"call setWindowTitle(\\\"x\\\") here\");" << QStringList {};
        // The "no-tr" comment shares the call head's line.
        QTest::newRow("marked on purpose")
            << "setWindowTitle(QStringLiteral(\"Tarn\")); // no-tr: the product's name"
            << QStringList {};
        // The argument starts with const, so the declaration reports nothing.
        QTest::newRow("declaration")
            << "void setTitle(const QString &title = QString());" << QStringList {};
        // Without the separator rule, 1'000 would open a literal up to the next quote; '(' is
        // blanked so that it counts as no bracket.
        QTest::newRow("digit separators and characters")
            << "int n = 1'000; char c = '('; setWindowTitle(\"Big\");"
            << QStringList { "1 setWindowTitle Big" };
    }

    void findsUntranslatedTexts()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, expected);
        QStringList found;
        for (const Tarn::Test::UntranslatedText &text : Tarn::Test::findUntranslatedTexts(source))
            found.append(QStringLiteral("%1 %2 %3").arg(text.line).arg(text.call, text.literal));
        QCOMPARE(found, expected);
    }

    void libraryTextsAreTranslatable()
    {
        const QString root = QStringLiteral(TARN_SOURCE_DIR);
        QStringList offenders;
        int files = 0;
        // Both folders are walked with their subfolders.
        for (const QString &folder :
            { QStringLiteral("/src"), QStringLiteral("/include/gui/tarn") }) {
            QDirIterator it(root + folder, { QStringLiteral("*.cpp"), QStringLiteral("*.h") },
                QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile file(path);
                // An unreadable file fails the test, naming its path.
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
                ++files;
                const QString source = QString::fromUtf8(file.readAll());
                for (const Tarn::Test::UntranslatedText &text :
                    Tarn::Test::findUntranslatedTexts(source)) {
                    // The path is made relative by dropping the root and its slash, giving lines
                    // such as src/x.cpp:12: setWindowTitle("Find").
                    offenders.append(QStringLiteral("%1:%2: %3(\"%4\")")
                                         .arg(path.mid(root.size() + 1))
                                         .arg(text.line)
                                         .arg(text.call, text.literal));
                }
            }
        }
        // Too few files means TARN_SOURCE_DIR points elsewhere, and an empty scan would otherwise
        // pass.
        QVERIFY2(files > 10, "the library's sources are found");
        QVERIFY2(offenders.isEmpty(),
            qPrintable(QStringLiteral("user-visible texts not wrapped in tr() (write tr(\"...\"), "
                                      "or end the line with // no-tr: <why> when the text must "
                                      "not be translated):\n")
                + offenders.join(QLatin1Char('\n'))));
    }
};

TARN_TEST_CORE_MAIN(TestTranslatableTexts)
#include "test_translatable_texts.moc"
