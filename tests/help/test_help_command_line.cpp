/*
 * Checks how HelpCommandLine turns a viewer command line from the settings into a program and its
 * arguments. split breaks the line into words and returns no value when a quote is left open.
 * withDocument puts the document in place of the first %1, or appends it when there is none, and
 * returns an empty list to refuse. cleanDocument removes line feeds and outer blanks. The rows pin
 * the cases where a document could otherwise become extra arguments, an option or a different
 * program.
 */
#include "HelpCommandLine_p.h"
#include "TestMain.h"

using Gui::Tarn::HelpCommandLine;

/*
 * Viewer command lines split the way users have written them in their settings,
 * and no document, however it is spelled, adds an argument, an option or a program.
 */
class TestHelpCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandLinesSplitIntoWords_data()
    {
        // Rows give the line, whether split succeeds, and the expected words when it does.
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("words");

        QTest::newRow("program alone") << "firefox" << true << QStringList { "firefox" };
        QTest::newRow("arguments")
            << "firefox -new-window %1" << true << QStringList { "firefox", "-new-window", "%1" };
        // Runs of blanks and tabs separate words, and leading or trailing runs add none.
        QTest::newRow("runs of blanks and tabs")
            << "  a \t b  " << true << QStringList { "a", "b" };
        QTest::newRow("quoted program with spaces")
            << "\"/opt/My Browser/browser\" %1" << true
            << QStringList { "/opt/My Browser/browser", "%1" };
        // Quotes only group text: --profile="a b"c becomes one word with the quotes removed.
        QTest::newRow("quotes inside a word")
            << "--profile=\"a b\"c" << true << QStringList { "--profile=a bc" };
        // Inside quotes, \" gives a literal quote and does not close the quoted text.
        QTest::newRow("escaped quote inside quotes")
            << "say \"a \\\"b\\\" c\"" << true << QStringList { "say", "a \"b\" c" };
        // Outside quotes a backslash is literal, so \"x" gives a backslash followed by quoted x,
        // that is "\x".
        QTest::newRow("backslash outside quotes is plain")
            << "C:\\Programs\\viewer.exe \\\"x\"" << true
            << QStringList { "C:\\Programs\\viewer.exe", "\\x" };
        // The final backslash escapes the closing quote, so the quote never closes and the line is
        // refused.
        QTest::newRow("backslash inside quotes before other text")
            << "\"C:\\dir\\\" x" << false << QStringList {};
        // Empty quotes make an empty word, whereas an empty or blank line gives no words at all.
        QTest::newRow("empty quotes are a word")
            << "prog \"\" %1" << true << QStringList { "prog", "", "%1" };
        QTest::newRow("empty") << "" << true << QStringList {};
        QTest::newRow("only blanks") << " \t " << true << QStringList {};
        QTest::newRow("unbalanced quote") << "\"/opt/browser %1" << false << QStringList {};
        QTest::newRow("unbalanced after words") << "browser \"%1" << false << QStringList {};
    }

    void commandLinesSplitIntoWords()
    {
        QFETCH(QString, commandLine);
        QFETCH(bool, valid);
        QFETCH(QStringList, words);
        const std::optional<QStringList> split = HelpCommandLine::split(commandLine);
        QCOMPARE(split.has_value(), valid);
        // Refused lines are only checked for having no value.
        if (valid)
            QCOMPARE(*split, words);
    }

    void theDocumentIsExactlyOneArgument_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QStringList>("program");

        // Each document carries something that could split or redirect a command: spaces, quotes,
        // a leading dash, its own %1, or a newline.
        const QString spaces = QStringLiteral("file:///tmp/my help/page one.html");
        const QString quotes = QStringLiteral("https://x.example/\"a\" \"b\"");
        const QString option = QStringLiteral("--remote-debugging-port=9222");
        const QString placeholder = QStringLiteral("https://x.example/%1%1");
        const QString newline = QStringLiteral("https://x.example/a\n-b");
        QTest::newRow("spaces appended")
            << "browser" << spaces << QStringList { "browser", spaces };
        QTest::newRow("spaces replacing the placeholder")
            << "browser --new-tab %1 --x" << spaces
            << QStringList { "browser", "--new-tab", spaces, "--x" };
        QTest::newRow("quotes") << "\"/opt/b b/browser\"" << quotes
                                << QStringList { "/opt/b b/browser", quotes };
        QTest::newRow("leading dash stays one argument")
            << "browser %1" << option << QStringList { "browser", option };
        QTest::newRow("placeholder inside a word")
            << "viewer --url=%1" << spaces << QStringList { "viewer", "--url=" + spaces };
        // Only the first placeholder is replaced, and the document's own %1 is not expanded again.
        QTest::newRow("document holding %1")
            << "browser %1 %1" << placeholder << QStringList { "browser", placeholder, "%1" };
        // The newline stays inside the document's argument instead of separating words.
        QTest::newRow("newline is not a separator")
            << "browser" << newline << QStringList { "browser", newline };
        // A placeholder that would make the document the program is refused, whether bare, quoted
        // or inside the program path.
        QTest::newRow("program alone is refused") << "%1" << spaces << QStringList {};
        QTest::newRow("quoted program placeholder is refused")
            << "\"%1\" --x" << spaces << QStringList {};
        QTest::newRow("placeholder inside the program is refused")
            << "/usr/bin/%1" << spaces << QStringList {};
        QTest::newRow("unbalanced quotes are refused")
            << "\"browser %1" << spaces << QStringList {};
        // Missing or empty programs and unbalanced quotes also yield an empty list, which is how
        // refusal is signalled.
        QTest::newRow("no program") << "" << spaces << QStringList {};
        QTest::newRow("empty program") << "\"\" %1" << spaces << QStringList {};
    }

    void theDocumentIsExactlyOneArgument()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, document);
        QFETCH(QStringList, program);
        QCOMPARE(HelpCommandLine::withDocument(commandLine, document), program);
    }

    void documentsLoseLineFeedsAndOuterBlanks_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("plain") << "https://x.example/"
                               << "https://x.example/";
        QTest::newRow("line feed inside") << "https://x.example/a\nb"
                                          << "https://x.example/ab";
        // Outer blanks, tabs, CRs and LFs are trimmed. Inside the text only line feeds are
        // removed, so an inner CR stays.
        QTest::newRow("outer blanks and CR") << " \t\r\nhttps://x.example/ \r\n"
                                             << "https://x.example/";
        QTest::newRow("inner CR stays") << "a\rb"
                                        << "a\rb";
    }

    void documentsLoseLineFeedsAndOuterBlanks()
    {
        QFETCH(QString, document);
        QFETCH(QString, cleaned);
        QCOMPARE(HelpCommandLine::cleanDocument(document), cleaned);
    }
};

TARN_TEST_CORE_MAIN(TestHelpCommandLine)

#include "test_help_command_line.moc"
