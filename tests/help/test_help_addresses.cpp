/*
 * Checks every web and file address the help system builds, through the HelpManager singleton and
 * the HelpAddresses helpers. Each test starts from init, which pins version 1.0.0, the product
 * name and a US English default locale, and removes any stored answer-record locale. cleanup
 * overwrites the version, product and install-root overrides that tests change. Data-driven slots
 * pair raw input with the exact expected address, so any change in escaping, locale choice or
 * truncation shows up as a string mismatch. Shown addresses are checked so that only web and
 * absolute file addresses pass.
 */
#include "HelpAddresses_p.h"
#include "TestMain.h"

#include <gui/tarn/HelpManager.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/port/QuarvaPath.h>
#include <gui/tarn/port/Version.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

using Gui::Tarn::HelpAddresses;
using Gui::Tarn::HelpManager;

namespace {

// Wraps the singleton's answer-record builder, which takes a C string and returns std::string, as
// a UTF-8 QString so rows compare against QString data. constData points into the caller's
// QByteArray, which outlives the call.
QString answerRecord(const QByteArray &message)
{
    return QString::fromUtf8(
        HelpManager::getInstance()->GetAnswerRecordUrl(message.constData()).c_str());
}

// Same wrapping for the translation-service builder, so translation rows also compare as QString.
QString translation(const QByteArray &message)
{
    return QString::fromUtf8(
        HelpManager::getInstance()->GetTranslationUrl(message.constData()).c_str());
}

// Expected start of every answer-record address under the pinned version 1.0.0 and the default
// English locale. The encoded message is appended after T=.
const QString errorNavigation =
    QStringLiteral("https://support.quarva.com/cgi-bin/search/errornav?E=1.0.0&B=HEAD&T=");
// Base of the English documentation redirect. Site page getters append "&topic=..." after it, and
// the bare base is the fallback for tutorials that are not installed.
const QString redirect =
    QStringLiteral("https://www.quarva.com/cgi-bin/SW_Docs_Redirect/sw_docs_redirect?locale=en");

} // namespace

/*
 * Every address that help builds, with the parts that come from outside (paths,
 * map values, product names, tool messages) encoded so that none of them changes
 * what the address means.
 */
class TestHelpAddresses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Pinning the version and product makes values such as E=1.0.0 and ver=1.0 in the expected
        // strings independent of the build being tested.
        Port::Version::setOverride("version", QStringLiteral("1.0.0"));
        Port::Version::setOverride("product", QStringLiteral("Tarn"));
        // A US English default gives answer-record locale "en" and the redirect's "locale=en",
        // which the constants above assume.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // SetAnswerRecordLocale in one test stores a setting that would otherwise carry into later
        // tests. Removing it here makes the answer-record locale follow QLocale's default again.
        Gui::Tarn::Settings("Gui_Tarn").remove(QStringLiteral("AnswerRecordLocale"));
    }

    void cleanup()
    {
        // Overwrites the version and product overrides that individual tests change, so one test's
        // values cannot reach the next one's expectations.
        Port::Version::setOverride("version", QString());
        Port::Version::setOverride("product", QString());
        // Replaces the install root set by webHelpPagesThatAreInstalled, whose temporary directory
        // is deleted when that test ends.
        Port::QuarvaPath::setOverride({});
    }

    // Each row holds a raw tool message and its exact expected address. An empty expected address
    // means no answer record is offered.
    void answerRecordAddresses_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("address");

        // "ERROR:" and "ERROR:x" give nothing while "ERROR:xy" gives an address, so at least two
        // characters must follow the prefix.
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("prefix alone") << QByteArray("ERROR:") << QString();
        QTest::newRow("one character more") << QByteArray("ERROR:x") << QString();
        // Only the listed prefixes count, and the match is case-sensitive, so NOTE: and lower-case
        // error: are refused.
        QTest::newRow("not a tool message") << QByteArray("NOTE:Place:1 text") << QString();
        QTest::newRow("prefix case") << QByteArray("error:Place:1 text") << QString();
        // The whole message, prefix included, is encoded into T=, so the colon becomes %3A.
        QTest::newRow("two characters more")
            << QByteArray("ERROR:xy") << errorNavigation + "ERROR%3Axy";
        QTest::newRow("warning") << QByteArray("WARNING:Net:7 x")
                                 << errorNavigation + "WARNING%3ANet%3A7%20x";
        QTest::newRow("fatal") << QByteArray("FATAL_ERROR:A:1")
                               << errorNavigation + "FATAL_ERROR%3AA%3A1";
        QTest::newRow("user fatal")
            << QByteArray("USER_FATAL_ERROR:A:1") << errorNavigation + "USER_FATAL_ERROR%3AA%3A1";
        // Spaces become %20, not '+'.
        QTest::newRow("spaces") << QByteArray("ERROR:Place:1 a b")
                                << errorNavigation + "ERROR%3APlace%3A1%20a%20b";
        // A literal "%20" in the message has its percent sign encoded as %25. The server therefore
        // receives the three characters rather than a space.
        QTest::newRow("percent first")
            << QByteArray("ERROR:a %20 b") << errorNavigation + "ERROR%3Aa%20%2520%20b";
        // Every character in this row is percent-encoded, so none of them can end the T= value,
        // add a parameter or start a fragment.
        QTest::newRow("every listed character") << QByteArray("ERROR:;/?@=&<>\"#{}|\\^~[]`")
                                                << errorNavigation
                + "ERROR%3A%3B%2F%3F%40%3D%26%3C%3E%22%23%7B%7D%7C%5C%5E%7E%5B%5D%60";
        // '+' becomes %2B, since an unencoded plus in a query is commonly read as a space.
        QTest::newRow("plus is not a space")
            << QByteArray("ERROR:a+b") << errorNavigation + "ERROR%3Aa%2Bb";
        // Line breaks, tabs and other control bytes are encoded byte by byte rather than dropped.
        QTest::newRow("line breaks")
            << QByteArray("ERROR:a\r\nb") << errorNavigation + "ERROR%3Aa%0D%0Ab";
        QTest::newRow("control character")
            << QByteArray("ERROR:a\tb\x01") << errorNavigation + "ERROR%3Aa%09b%01";
        // Non-ASCII text is encoded from its UTF-8 bytes, so "é" becomes %C3%A9.
        QTest::newRow("non-ASCII")
            << QByteArray("ERROR:caf\xC3\xA9") << errorNavigation + "ERROR%3Acaf%C3%A9";
    }

    void answerRecordAddresses()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, address);
        QCOMPARE(answerRecord(message), address);
    }

    void answerRecordsFollowTheirLocale()
    {
        HelpManager *help = HelpManager::getInstance();
        QCOMPARE(help->GetAnswerRecordLocale(), QStringLiteral("en"));
        // Switching the default locale to Japanese changes the code to "jp" and moves the address
        // to the Japanese support host.
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        QCOMPARE(help->GetAnswerRecordLocale(), QStringLiteral("jp"));
        QVERIFY(answerRecord("ERROR:xy")
                    .startsWith(QLatin1String(
                        "https://support.quarva.co.jp/cgi-bin/search/errornav?E=1.0.0&")));
        // An explicit setting takes precedence over the default locale, which is still Japanese
        // here. init removes the setting again before the next test.
        help->SetAnswerRecordLocale(QStringLiteral("en"));
        QCOMPARE(help->GetAnswerRecordLocale(), QStringLiteral("en"));
        QCOMPARE(answerRecord("ERROR:xy"), errorNavigation + "ERROR%3Axy");
    }

    void answerRecordsWithoutVersionSayUnknown()
    {
        // An empty version is reported as "unknown" in E=.
        Port::Version::setOverride("version", QStringLiteral(""));
        QCOMPARE(answerRecord("ERROR:xy"),
            QStringLiteral(
                "https://support.quarva.com/cgi-bin/search/errornav?E=unknown&B=HEAD&T=ERROR%3Axy"));
        // The version is encoded too, so "&x" stays inside E instead of adding a parameter.
        Port::Version::setOverride("version", QStringLiteral("2.0 beta&x"));
        QVERIFY(answerRecord("ERROR:xy").contains(QLatin1String("?E=2.0%20beta%26x&B=HEAD&")));
    }

    void longAnswerRecordsAreCutBetweenEscapes()
    {
        // Matches only when every '%' starts a complete two-hex-digit escape. A cut that splits
        // "%C3%A9" therefore fails the match.
        const QRegularExpression wholeEscapes(QStringLiteral("^[^%]*(%[0-9A-F]{2}[^%]*)*$"));
        // Each padding moves the cut to another place within the escapes of "é".
        for (int padding = 0; padding < 6; ++padding) {
            // Each "é" becomes six characters (%C3%A9), so paddings 0 to 5 place the 450-character
            // limit at every offset within one character's escapes.
            const QByteArray message = "ERROR:" + QByteArray(padding, 'a')
                + QByteArray(1000, 'x').replace("x", "\xC3\xA9");
            const QString address = answerRecord(message);
            // Dropping a partial escape removes at most two characters, so the length must be
            // between 448 and 450.
            QVERIFY2(address.size() <= 450 && address.size() >= 448,
                qPrintable(QString::number(address.size())));
            QVERIFY2(wholeEscapes.match(address).hasMatch(), qPrintable(address.right(12)));
            QVERIFY(address.startsWith(errorNavigation + "ERROR%3A"));
        }
        // Plain characters need no dropping, so the cut lands exactly on 450.
        const QString plain = answerRecord("ERROR:" + QByteArray(1000, 'y'));
        QCOMPARE(plain.size(), 450);
    }

    // Rows give the message, a version override and the expected translation address. An empty
    // address means none is built.
    void translationAddresses_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("address");
        const QString service = QStringLiteral("https://support.quarva.co.jp/cgi-bin/jmessage?");
        // The message class is lower-cased, the number is kept, and sw_ver is the version's
        // leading integer: "1.0.0" gives 1 and "14.2" gives 14.
        QTest::newRow("tool message") << QByteArray("ERROR:Place:123 Cannot place") << "1.0.0"
                                      << service + "message_class=place&message_num=123&sw_ver=1";
        QTest::newRow("no text after the number") << QByteArray(
            "WARNING:Net:7") << "14.2" << service + "message_class=net&message_num=7&sw_ver=14";
        // An address needs a class and a number between colons, and both must be non-empty. Text
        // after the number is optional.
        QTest::newRow("no colons") << QByteArray("just text") << "1.0" << QString();
        QTest::newRow("one colon") << QByteArray("ERROR:only one") << "1.0" << QString();
        QTest::newRow("empty class") << QByteArray("ERROR::12 x") << "1.0" << QString();
        QTest::newRow("empty number") << QByteArray("ERROR:Cls: x") << "1.0" << QString();
        // The class is encoded, so its '&' and '=' cannot add parameters.
        QTest::newRow("class with an ampersand")
            << QByteArray("ERROR:A&b=c:12 x") << "3.1"
            << service + "message_class=a%26b%3Dc&message_num=12&sw_ver=3";
        // When the version has no leading unsigned number ("beta", empty, "+5.1"), sw_ver falls
        // back to 12.
        QTest::newRow("version without a number") << QByteArray(
            "ERROR:A:1 x") << "beta" << service + "message_class=a&message_num=1&sw_ver=12";
        QTest::newRow("no version") << QByteArray("ERROR:A:1 x") << ""
                                    << service + "message_class=a&message_num=1&sw_ver=12";
        QTest::newRow("signed version") << QByteArray("ERROR:A:1 x") << "+5.1"
                                        << service + "message_class=a&message_num=1&sw_ver=12";
    }

    void translationAddresses()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, version);
        QFETCH(QString, address);
        Port::Version::setOverride("version", version);
        QCOMPARE(translation(message), address);
    }

    // German has no code of its own and falls back to "en". The other listed locales get their own
    // codes.
    void redirectServiceFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "jp";
        QTest::newRow("Korean") << QLocale(QLocale::Korean, QLocale::SouthKorea) << "kr";
        QTest::newRow("Taiwan") << QLocale(QLocale::Chinese, QLocale::Taiwan) << "tw";
        QTest::newRow("China") << QLocale(QLocale::Chinese, QLocale::China) << "cn";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "en";
    }

    void redirectServiceFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, code);
        QLocale::setDefault(locale);
        QCOMPARE(HelpManager::getInstance()->GetRedirectUrl(),
            QStringLiteral(
                "https://www.quarva.com/cgi-bin/SW_Docs_Redirect/sw_docs_redirect?locale=")
                + code);
    }

    void webHelpPagesOfTheSite()
    {
        HelpManager *help = HelpManager::getInstance();
        // Topics write spaces as '+', and the release-notes version keeps two parts, so 1.0.0
        // gives ver=1.0.
        QCOMPARE(help->getQuarvaHomePageUrl(), redirect + "&topic=home");
        QCOMPARE(help->getQuarvaKnowledgeBaseUrl(), redirect + "&topic=knowledge+base");
        QCOMPARE(help->getQuarvaReleaseNotesUrl(), redirect + "&topic=release+notes&ver=1.0");
        // The product name is encoded with %20, %26 and %3D, so "&admin=1" stays inside the
        // product value.
        Port::Version::setOverride("product", QStringLiteral("Tarn Demo&admin=1"));
        QCOMPARE(help->getQuarvaProductPageUrl(),
            redirect + "&topic=product&product=Tarn%20Demo%26admin%3D1");
        // The remaining site pages are only checked to be topic redirects on the same base.
        for (const QString &address :
            { help->getQuarvaSupportUrl(), help->getQuarvaSupportRequestUrl(),
                help->getQuarvaTrainingUrl(), help->getQuarvaForumUrl(),
                help->getQuarvaDownloadsUrl(), help->getQuarvaContactUrl() })
            QVERIFY2(address.startsWith(redirect + "&topic="), qPrintable(address));
    }

    void webHelpPagesThatAreInstalled()
    {
        HelpManager *help = HelpManager::getInstance();
        QTemporaryDir root;
        // Installed pages are looked up under this root, which is empty at first.
        Port::QuarvaPath::setOverride({ root.path() });
        // With nothing installed, tutorials fall back to the bare redirect and licensing to an
        // empty address.
        QCOMPARE(help->getQuarvaTutorialsUrl(), redirect);
        QCOMPARE(help->getQuarvaLicensingUrl(), QString());
        QDir().mkpath(root.filePath(QStringLiteral("doc/usenglish/tutorials")));
        // Opening for writing creates the empty file. The temporary QFile closes it at the end of
        // the statement.
        QFile(root.filePath(QStringLiteral("doc/usenglish/tutorials/index.html")))
            .open(QIODevice::WriteOnly);
        QFile(root.filePath(QStringLiteral("doc/licensing.html"))).open(QIODevice::WriteOnly);
        // Once the files exist, both pages become fully encoded local file addresses built the
        // same way as QUrl::fromLocalFile.
        QCOMPARE(help->getQuarvaTutorialsUrl(),
            QUrl::fromLocalFile(root.filePath(QStringLiteral("doc/usenglish/tutorials/index.html")))
                .toString(QUrl::FullyEncoded));
        QCOMPARE(help->getQuarvaLicensingUrl(),
            QUrl::fromLocalFile(root.filePath(QStringLiteral("doc/licensing.html")))
                .toString(QUrl::FullyEncoded));
    }

    void fileAddresses_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << "/usr/share/doc/a.html"
                               << ""
                               << "file:///usr/share/doc/a.html";
        QTest::newRow("space and anchor") << "/opt/my help/page.html"
                                          << "anchor"
                                          << "file:///opt/my%20help/page.html#anchor";
        // '#', '?' and '%' in the path are encoded ('%' as %25), so they stay part of the path
        // instead of starting a fragment or query or forming an escape. The anchor's space becomes
        // %20.
        QTest::newRow("hash, query and percent in the path")
            << "/opt/a#b/c?d/e%20f.html"
            << "sec 2"
            << "file:///opt/a%23b/c%3Fd/e%2520f.html#sec%202";
        QTest::newRow("non-ASCII") << "/opt/\u00FCber.html"
                                   << ""
                                   << "file:///opt/%C3%BCber.html";
    }

    void fileAddresses()
    {
        QFETCH(QString, path);
        QFETCH(QString, anchor);
        QFETCH(QString, address);
        // Every built file address must also pass showableUrl, so the viewer would accept each
        // one.
        QCOMPARE(HelpAddresses::fileUrl(path, anchor), address);
        QVERIFY(HelpAddresses::showableUrl(address).isValid());
    }

    void webDocumentAddresses_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("address");
        // The value is resolved against the base, and an anchor after '#' is kept as the fragment.
        QTest::newRow("relative path and anchor")
            << "https://docs.example/tool/"
            << "guide/start.html#intro"
            << "https://docs.example/tool/guide/start.html#intro";
        QTest::newRow("spaces") << "https://docs.example/"
                                << "my page.html#sec 2"
                                << "https://docs.example/my%20page.html#sec%202";
        // '?', '=' and '&' in the value are encoded into the path rather than starting a query.
        QTest::newRow("query and ampersand stay in the path")
            << "https://docs.example/"
            << "a?x=1&y.html"
            << "https://docs.example/a%3Fx%3D1%26y.html";
        // Only the last '#' starts the anchor. Earlier ones are encoded as %23 into the path.
        QTest::newRow("last hash is the anchor") << "https://docs.example/"
                                                 << "a#b#c"
                                                 << "https://docs.example/a%23b#c";
    }

    void webDocumentAddresses()
    {
        QFETCH(QString, base);
        QFETCH(QString, value);
        QFETCH(QString, address);
        QCOMPARE(HelpAddresses::webDocumentUrl(base, value), address);
    }

    // showableUrl returns an invalid QUrl for every address it refuses, so validity alone tells
    // shown from refused.
    void onlyWebAndFileAddressesAreShown_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("shown");
        // Accepted schemes are http and https in any letter case, plus file with an absolute path.
        QTest::newRow("http") << "http://x.example/a" << true;
        QTest::newRow("https upper case") << "HTTPS://X.EXAMPLE/a" << true;
        QTest::newRow("file") << "file:///opt/doc/a.html#x" << true;
        // Script schemes, addresses without a scheme, bare paths, option-like strings, ftp, smb
        // and empty input are all refused.
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no scheme") << "www.x.example/a" << false;
        QTest::newRow("path") << "/opt/doc/a.html" << false;
        QTest::newRow("option") << "--new-window" << false;
        QTest::newRow("ftp") << "ftp://x.example/a" << false;
        // http without a host and file with a relative path are refused even though their scheme
        // is allowed.
        QTest::newRow("http without host") << "http:///a" << false;
        QTest::newRow("relative file") << "file:a.html" << false;
        QTest::newRow("smb") << "smb://server/share" << false;
        QTest::newRow("empty") << "" << false;
        // An unencoded space does not make an otherwise valid web address refused.
        QTest::newRow("space is encoded") << "https://x.example/a b" << true;
    }

    void onlyWebAndFileAddressesAreShown()
    {
        QFETCH(QString, address);
        QFETCH(bool, shown);
        QCOMPARE(HelpAddresses::showableUrl(address).isValid(), shown);
    }
};

TARN_TEST_CORE_MAIN(TestHelpAddresses)

#include "test_help_addresses.moc"
