// What a search looks for: FifInput's defaults, matcher, description and persistence.

#include <gui/tarn/FifInput.h>
#include <gui/tarn/FifSettings.h>
#include <gui/tarn/Settings.h>

#include "TestMain.h"

#include <QtCore/QDir>

using namespace Gui::Tarn;

namespace {

// Sets only the search text, type, word and case options, so every other field keeps the default
// that defaultSearchesCurrentDirectoryForLiteralWithoutCase checks: current directory, filter "*"
// and subfolders on.
FifInput inputFor(const QString &what, int matchType, bool word = false, int caseSensitivity = 0)
{
    FifInput input;
    input.what = what;
    input.matchType = matchType;
    input.matchWord = word;
    input.caseSensitivity = caseSensitivity;
    return input;
}

} // namespace

class TestFifInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function. It removes both groups the tests write under
    // "FifInputTest", so values stored by one test never reach the restore of the next.
    void cleanup()
    {
        Settings settings("FifInputTest");
        settings.remove(QStringLiteral("FindBar"));
        settings.remove(QStringLiteral("Find-In-Files"));
    }

    void defaultSearchesCurrentDirectoryForLiteralWithoutCase()
    {
        const FifInput input;
        QCOMPARE(input.what, QString());
        QCOMPARE(input.where, QDir::toNativeSeparators(QDir::currentPath()));
        QCOMPARE(input.filter, QStringLiteral("*"));
        QCOMPARE(input.caseSensitivity, 0);
        QCOMPARE(input.matchType, int(FifInput::Literal));
        QVERIFY(input.includeSubFolders);
        QVERIFY(!input.matchWord);
        // An empty search text is enough to make the input invalid, so a default input can never
        // start a search.
        QVERIFY(!input.isValid());
        // The constructor taking a string sets only the filter; the other fields keep the defaults
        // checked above.
        QCOMPARE(FifInput(QStringLiteral("*.h")).filter, QStringLiteral("*.h"));
    }

    // Each row gives a type, search text, word and case options, the text to search, and the index
    // where the first match starts, or -1 for no match.
    void matcherFollowsTypeAndOptions_data()
    {
        QTest::addColumn<int>("matchType");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("word");
        QTest::addColumn<int>("caseSensitivity");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        const int literal = FifInput::Literal;
        const int regex = FifInput::RegularExpression;
        const int wildcard = FifInput::Wildcard;
        // As a literal the dot is escaped, so "axb" at index 0 does not match and the first match
        // is "a.b" at 4.
        QTest::newRow("literal is fixed text") << literal << "a.b" << false << 0 << "axb a.b" << 4;
        QTest::newRow("literal ignores case")
            << literal << "ALPHA" << false << 0 << "an alpha" << 3;
        QTest::newRow("literal with case") << literal << "ALPHA" << false << 1 << "an alpha" << -1;
        // With match word on, "a.b" inside "xa.b" follows a word character and is skipped, so the
        // match is the standalone copy at index 5.
        QTest::newRow("literal word") << literal << "a.b" << true << 0 << "xa.b a.b" << 5;
        // The é counts as a letter, so the "b" after it is not at a word edge; the match is the
        // lone "b" at index 3 (é is one UTF-16 unit, the space is at 2).
        QTest::newRow("word is Unicode-aware")
            << literal << "b" << true << 0 << QString::fromUtf8("éb b") << 3;
        QTest::newRow("wildcard star and question mark")
            << wildcard << "foo*bar?" << false << 0 << "fooXYbarZ" << 0;
        QTest::newRow("wildcard brackets are literal")
            << wildcard << "[ab]" << false << 0 << "a [ab]" << 2;
        // "b?d" matches "bcd" inside "abcde" at index 1 instead of having to cover the whole text.
        QTest::newRow("wildcard is not anchored")
            << wildcard << "b?d" << false << 0 << "abcde" << 1;
        // The C++ text is a backslash followed by a star: the backslash must match itself and the
        // star still matches any run, so the match starts at 0.
        QTest::newRow("wildcard backslash is literal")
            << wildcard << "a\\*" << false << 0 << "a\\xyz" << 0;
        // Case sensitive: in "QStringListModel" the lowercase run stops at "L", so only
        // "QAbstractModel" matches; it starts at 19 ("a " is 2 units, the first name 16, then a
        // space).
        QTest::newRow("regex") << regex << "Q[A-Z][a-z]+Model" << false << 1
                               << "a QStringListModel QAbstractModel" << 19;
        // "in" inside "input" is followed by a word character, so with match word the first match
        // is "out" at index 6.
        QTest::newRow("regex word") << regex << "in|out" << true << 0 << "input out" << 6;
        // Type values outside the named ones, such as 0 here and -1 below, behave as literal: the
        // dot and the star stay plain characters.
        QTest::newRow("unknown type is literal") << 0 << "a.b" << false << 0 << "axb" << -1;
        QTest::newRow("negative type is literal") << -1 << "a*" << false << 0 << "a*" << 0;
        // Only the value 1 is shown to turn case on; 2 still matches "X" against "x".
        QTest::newRow("other case value ignores case") << literal << "X" << false << 2 << "x" << 0;
        // The nested quantifier on 5000 a's followed by "b" backtracks without end; the row
        // expects a valid matcher that reports no match instead of hanging or failing.
        QTest::newRow("catastrophic backtracking is no match")
            << regex << "(a+)+$" << false << 0 << QString(5000, u'a') + u'b' << -1;
    }

    void matcherFollowsTypeAndOptions()
    {
        QFETCH(int, matchType);
        QFETCH(QString, what);
        QFETCH(bool, word);
        QFETCH(int, caseSensitivity);
        QFETCH(QString, text);
        QFETCH(int, index);
        const QRegularExpression matcher =
            inputFor(what, matchType, word, caseSensitivity).getRegExp();
        // The error string from PCRE2 is printed if the built expression does not compile, before
        // its match position is compared.
        QVERIFY2(matcher.isValid(), qPrintable(matcher.errorString()));
        QCOMPARE(matcher.match(text).capturedStart(), qsizetype(index));
    }

    void literalWordBecomesEscapedWordPattern()
    {
        // Word mode escapes the literal and puts it in a group between \b anchors, so "a.b"
        // becomes \b(a\.b)\b.
        QCOMPARE(inputFor(QStringLiteral("a.b"), FifInput::Literal, true).getRegExp().pattern(),
            QStringLiteral("\\b(a\\.b)\\b"));
    }

    void validityNeedsExpressionThatCompiles_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("matchType");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << "" << int(FifInput::Literal) << false;
        // An unbalanced parenthesis is valid as a literal because it is escaped, but the same text
        // as a regular expression fails to compile.
        QTest::newRow("literal with brackets") << "a(b" << int(FifInput::Literal) << true;
        QTest::newRow("broken regex") << "a(b" << int(FifInput::RegularExpression) << false;
        QTest::newRow("regex") << "a(b)" << int(FifInput::RegularExpression) << true;
        // A wildcard's parenthesis is likewise taken as a plain character, so "(*" is valid.
        QTest::newRow("wildcard") << "(*" << int(FifInput::Wildcard) << true;
    }

    void validityNeedsExpressionThatCompiles()
    {
        QFETCH(QString, what);
        QFETCH(int, matchType);
        QFETCH(bool, valid);
        QCOMPARE(inputFor(what, matchType).isValid(), valid);
    }

    void descriptionListsTheOptions_data()
    {
        QTest::addColumn<int>("matchType");
        QTest::addColumn<int>("caseSensitivity");
        QTest::addColumn<bool>("word");
        QTest::addColumn<bool>("subFolders");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("description");
        // Parts appear in a fixed order, joined by ", ": type with text, case, word, subfolders,
        // folders, then file type.
        QTest::newRow("all")
            << int(FifInput::RegularExpression) << 1 << true << true << "/src"
            << "*.h"
            << "Find regular expression \"x\", case sensitive, match word, include subfolders, "
               "in folders \"/src\", in file type \"*.h\"";
        // Empty folders and filter drop their parts, and options that are off add nothing.
        QTest::newRow("wildcard, plain") << int(FifInput::Wildcard) << 0 << false << false << ""
                                         << ""
                                         << "Find wildcard \"x\"";
        // A literal search has no type word before the quoted text; the folder list is quoted as
        // stored, semicolon and all.
        QTest::newRow("literal")
            << int(FifInput::Literal) << 0 << false << true << "a;b"
            << "*"
            << "Find \"x\", include subfolders, in folders \"a;b\", in file type \"*\"";
        // Type 9 is described as a literal, as the matcher treats unknown types.
        QTest::newRow("unknown type reads as literal") << 9 << 0 << false << false << ""
                                                       << ""
                                                       << "Find \"x\"";
    }

    void descriptionListsTheOptions()
    {
        QFETCH(int, matchType);
        QFETCH(int, caseSensitivity);
        QFETCH(bool, word);
        QFETCH(bool, subFolders);
        QFETCH(QString, where);
        QFETCH(QString, filter);
        QFETCH(QString, description);
        FifInput input = inputFor(QStringLiteral("x"), matchType, word, caseSensitivity);
        input.includeSubFolders = subFolders;
        input.where = where;
        input.filter = filter;
        QCOMPARE(input.toString(), description);
        // Clearing the search text makes the whole description empty, whatever the other options
        // are.
        input.what.clear();
        QCOMPARE(input.toString(), QString());
    }

    void settingsKeysAreGroupSlashKey()
    {
        // Find-what and the match options live in the "FindBar" group, folders, filter and
        // subfolders in "Find-In-Files"; cleanup removes both.
        const FifSettings names;
        QCOMPARE(names.getFindWhatKeyPath(), QStringLiteral("FindBar/Find what"));
        QCOMPARE(names.getMatchCaseKeyPath(), QStringLiteral("FindBar/MatchCase"));
        QCOMPARE(names.getMatchWordKeyPath(), QStringLiteral("FindBar/MatchWord"));
        QCOMPARE(names.getMatchTypeKeyPath(), QStringLiteral("FindBar/MatchType"));
        QCOMPARE(names.getWhereKeyPath(), QStringLiteral("Find-In-Files/WhereKey"));
        QCOMPARE(names.getFilterKeyPath(), QStringLiteral("Find-In-Files/CurrentFilterKey"));
        QCOMPARE(names.getIncludeSubFolderKeyPath(),
            QStringLiteral("Find-In-Files/IncludeSubFolderKey"));
    }

    void settingsStringsAreEmptyWithoutStoreOrValue()
    {
        const FifSettings names;
        // A null settings pointer yields empty strings rather than failing.
        QCOMPARE(names.getWhatString(nullptr), QString());
        QCOMPARE(names.getWhereString(nullptr), QString());
        QCOMPARE(names.getFilterString(nullptr), QString());
        Settings settings("FifInputTest");
        QCOMPARE(names.getWhatString(&settings), QString());
        // A list stored under the find-what key yields its first element, "newest"; the filter is
        // stored as a single string and comes back whole.
        settings.setValue(names.getFindWhatKeyPath(),
            QStringList { QStringLiteral("newest"), QStringLiteral("older") });
        settings.setValue(names.getFilterKeyPath(), QStringLiteral("*.h, *.cpp"));
        QCOMPARE(names.getWhatString(&settings), QStringLiteral("newest"));
        QCOMPARE(names.getFilterString(&settings), QStringLiteral("*.h, *.cpp"));
        // An empty key yields an empty string even with a store present.
        QCOMPARE(names.getFirstStringOfKey(&settings, QString()), QString());
    }

    void restoringTakesOnlyUsableStoredValues_data()
    {
        QTest::addColumn<QVariant>("matchCase");
        QTest::addColumn<QVariant>("matchType");
        QTest::addColumn<QVariant>("subFolders");
        QTest::addColumn<int>("caseSensitivity");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("includeSubFolders");
        // An invalid QVariant in a row means the key is never written, so the input keeps its
        // defaults: case off, literal, subfolders on.
        QTest::newRow("absent keys change nothing")
            << QVariant() << QVariant() << QVariant() << 0 << int(FifInput::Literal) << true;
        // The stored match type has its own numbering: 0 restores RegularExpression and 1
        // Wildcard, while 3 below leaves the default.
        QTest::newRow("stored 0 is regular expression")
            << QVariant(true) << QVariant(0) << QVariant(false) << 1
            << int(FifInput::RegularExpression) << false;
        QTest::newRow("stored 1 is wildcard") << QVariant(false) << QVariant(1) << QVariant(true)
                                              << 0 << int(FifInput::Wildcard) << true;
        QTest::newRow("other stored type changes nothing")
            << QVariant() << QVariant(3) << QVariant() << 0 << int(FifInput::Literal) << true;
        // Text values are ignored for all three keys; the defaults stay even though the strings
        // are not empty.
        QTest::newRow("values that are not numbers or booleans")
            << QVariant("sometimes") << QVariant("zero") << QVariant("maybe") << 0
            << int(FifInput::Literal) << true;
    }

    void restoringTakesOnlyUsableStoredValues()
    {
        QFETCH(QVariant, matchCase);
        QFETCH(QVariant, matchType);
        QFETCH(QVariant, subFolders);
        QFETCH(int, caseSensitivity);
        QFETCH(int, type);
        QFETCH(bool, includeSubFolders);
        Settings settings("FifInputTest");
        const FifSettings names;
        const QList<QPair<QString, QVariant>> stored = { { names.getMatchCaseKeyPath(), matchCase },
            { names.getMatchTypeKeyPath(), matchType },
            { names.getIncludeSubFolderKeyPath(), subFolders } };
        // Only valid values are written, so an absent row stays absent instead of being stored as
        // an empty value.
        for (const auto &[key, value] : stored) {
            if (value.isValid())
                settings.setValue(key, value);
        }
        FifInput input;
        input.setContents(&settings);
        QCOMPARE(input.caseSensitivity, caseSensitivity);
        QCOMPARE(input.matchType, type);
        QCOMPARE(input.includeSubFolders, includeSubFolders);
    }

    void restoringOverwritesTextsOnlyWhenStored()
    {
        Settings settings("FifInputTest");
        const FifSettings names;
        FifInput input(QStringLiteral("*.txt"));
        input.what = QStringLiteral("kept");
        // Restoring from an empty store and from a null pointer must both leave the search text
        // and filter untouched.
        input.setContents(&settings);
        input.setContents(nullptr);
        QCOMPARE(input.what, QStringLiteral("kept"));
        QCOMPARE(input.filter, QStringLiteral("*.txt"));

        settings.setValue(names.getFindWhatKeyPath(),
            QStringList { QStringLiteral("stored"), QStringLiteral("old") });
        // Folders stored as a one-element list come back as that element's text, "/a;/b", while
        // the filter is read as a plain string.
        settings.setValue(names.getWhereKeyPath(), QStringList { QStringLiteral("/a;/b") });
        settings.setValue(names.getFilterKeyPath(), QStringLiteral("*.h"));
        settings.setValue(names.getMatchWordKeyPath(), true);
        // Once the keys hold values, the same call overwrites the text fields and the match-word
        // flag with them.
        input.setContents(&settings);
        QCOMPARE(input.what, QStringLiteral("stored"));
        QCOMPARE(input.where, QStringLiteral("/a;/b"));
        QCOMPARE(input.filter, QStringLiteral("*.h"));
        QVERIFY(input.matchWord);
    }
};

TARN_TEST_CORE_MAIN(TestFifInput)

#include "test_fif_input.moc"
