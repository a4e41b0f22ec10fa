/*
 * Builds help addresses: the documentation redirect with a locale code, local file URLs with an
 * optional fragment, web document URLs below a base, and the error-navigation and
 * message-translation look-ups for tool messages. Every outside part goes through encoded, which
 * percent-encodes UTF-8 and leaves only letters, digits, "-", "." and "_" plain. showableUrl
 * filters addresses down to absolute http, https and file ones.
 */
#include "HelpAddresses_p.h"

#include <QtCore/QStringList>

namespace Gui {
namespace Tarn {

namespace {

const QLatin1String redirectService(
    "https://www.quarva.com/cgi-bin/SW_Docs_Redirect/sw_docs_redirect");
const QLatin1String errorNavigation("https://support.quarva.com/cgi-bin/search/errornav");
const QLatin1String japaneseErrorNavigation("https://support.quarva.co.jp/cgi-bin/search/errornav");
const QLatin1String messageTranslation("https://support.quarva.co.jp/cgi-bin/jmessage");
const char *const messagePrefixes[] = { "ERROR:", "WARNING:", "FATAL_ERROR:", "USER_FATAL_ERROR:" };
// majorVersion returns this when the version's first part has a non-digit, is empty or does not
// fit an int.
const int defaultMajorVersion = 12;

} // namespace

QString HelpAddresses::redirectLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Japanese:
        return QStringLiteral("jp");
    case QLocale::Korean:
        return QStringLiteral("kr");
    case QLocale::Chinese:
        // Chinese in Taiwan gets "tw"; every other territory, an unspecified one included, gets
        // "cn".
        return locale.territory() == QLocale::Taiwan ? QStringLiteral("tw") : QStringLiteral("cn");
    default:
        return QStringLiteral("en");
    }
}

QString HelpAddresses::redirectUrl(const QLocale &locale)
{
    return redirectService + QLatin1String("?locale=") + redirectLocale(locale);
}

QString HelpAddresses::fileUrl(const QString &path, const QString &anchor)
{
    QUrl url = QUrl::fromLocalFile(path);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    // FullyEncoded makes spaces and other special characters in the path come out percent-encoded.
    return url.toString(QUrl::FullyEncoded);
}

QString HelpAddresses::webDocumentUrl(const QString &base, const QString &value)
{
    // The last "#" splits the path from the anchor. For example, "a#b#c" gives the path "a#b",
    // whose "#" is then encoded as %23, and the anchor "c".
    const qsizetype hash = value.lastIndexOf(QLatin1Char('#'));
    const QString path = hash < 0 ? value : value.left(hash);
    // Excluding "/" from encoding keeps the value's folder separators as separators.
    QString url = base + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
    if (hash >= 0)
        url += QLatin1Char('#') + QString::fromLatin1(encoded(value.mid(hash + 1)));
    return url;
}

QUrl HelpAddresses::showableUrl(const QString &address)
{
    const QUrl url(address, QUrl::TolerantMode);
    // Relative or unparseable addresses give an invalid URL.
    if (!url.isValid() || url.isRelative())
        return QUrl();
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return url.path().startsWith(QLatin1Char('/')) ? url : QUrl();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty())
        return url;
    return QUrl();
}

QByteArray HelpAddresses::encoded(const QString &text)
{
    return encoded(text.toUtf8());
}

QByteArray HelpAddresses::encoded(const QByteArray &utf8)
{
    // Passing "~" to the include set makes toPercentEncoding encode the tilde too, which it would
    // otherwise leave plain.
    return QUrl::toPercentEncoding(QString::fromUtf8(utf8), QByteArray(), QByteArray("~"));
}

QString HelpAddresses::answerRecordUrl(
    const QByteArray &message, const QString &answerRecordLocale, const QString &version)
{
    bool isToolMessage = false;
    for (const char *prefix : messagePrefixes) {
        const qsizetype length = qsizetype(qstrlen(prefix));
        // The prefix alone is not enough. "ERROR:" needs at least two more bytes, so "ERROR:x" is
        // refused and "ERROR:xy" is accepted.
        if (message.startsWith(prefix) && message.size() >= length + 2)
            isToolMessage = true;
    }
    if (!isToolMessage)
        return QString();
    QByteArray url =
        (answerRecordLocale == QLatin1String("jp") ? japaneseErrorNavigation : errorNavigation)
            .latin1();
    url += "?E=" + encoded(version.isEmpty() ? QStringLiteral("unknown") : version) + "&B=HEAD"
        + "&T=" + encoded(message);
    // The URL is pure ASCII after encoding, so byte count equals character count. Example: with
    // "%" at index 448, a cut at 450 would leave "%2", so cut becomes 448 and the partial escape
    // is dropped.
    if (url.size() > maximumAnswerRecordLength) {
        qsizetype cut = maximumAnswerRecordLength;
        // Every "%" begins a three-character escape: keep escapes whole.
        if (url.at(cut - 1) == '%')
            cut -= 1;
        else if (url.at(cut - 2) == '%')
            cut -= 2;
        url.truncate(cut);
    }
    return QString::fromLatin1(url);
}

QString HelpAddresses::translationUrl(const QByteArray &message, const QString &version)
{
    const QString text = QString::fromUtf8(message);
    // Example: "ERROR:Common:17 text" gives the class "Common", sent lowercased as "common", and
    // the number "17". A message with fewer than two colons gives an empty string.
    const qsizetype firstColon = text.indexOf(QLatin1Char(':'));
    const qsizetype secondColon =
        firstColon < 0 ? -1 : text.indexOf(QLatin1Char(':'), firstColon + 1);
    if (secondColon < 0)
        return QString();
    qsizetype space = text.indexOf(QLatin1Char(' '), secondColon + 1);
    // When no space follows the number, the number runs to the end of the message.
    if (space < 0)
        space = text.size();
    const QString messageClass = text.mid(firstColon + 1, secondColon - firstColon - 1).trimmed();
    const QString number = text.mid(secondColon + 1, space - secondColon - 1).trimmed();
    if (messageClass.isEmpty() || number.isEmpty())
        return QString();
    return messageTranslation + QLatin1String("?message_class=")
        + QString::fromLatin1(encoded(messageClass.toLower())) + QLatin1String("&message_num=")
        + QString::fromLatin1(encoded(number)) + QLatin1String("&sw_ver=")
        + QString::number(majorVersion(version));
}

int HelpAddresses::majorVersion(const QString &version)
{
    const QString major = version.section(QLatin1Char('.'), 0, 0);
    // Any non-digit, a sign included, gives the default. An empty first part passes this loop but
    // then fails toInt; "2024.1" gives 2024.
    for (const QChar c : major) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return defaultMajorVersion;
    }
    bool ok = false;
    const int value = major.toInt(&ok);
    return ok ? value : defaultMajorVersion;
}

} // namespace Tarn
} // namespace Gui
