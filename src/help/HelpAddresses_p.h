#ifndef GUI_TARN_HELPADDRESSES_P_H
#define GUI_TARN_HELPADDRESSES_P_H

#include <QtCore/QByteArray>
#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace Gui {
namespace Tarn {

/**
 * The web and file addresses of help: documents, the maker's documentation
 * redirect service and the message look-up pages.
 *
 * Every part that comes from outside (paths, map values, product names, messages)
 * is percent-encoded into its place, never pasted: a space, "#", "&" or "+" in it
 * cannot change what the address means.
 */
class HelpAddresses
{
public:
    /** The maker's documentation redirect service, with "locale" from @p locale. */
    static QString redirectUrl(const QLocale &locale);
    /** "jp", "kr", "tw", "cn" or "en" for @p locale. */
    static QString redirectLocale(const QLocale &locale);

    /** The address of the local file @p path, with @p anchor as its fragment when not empty. */
    static QString fileUrl(const QString &path, const QString &anchor = QString());

    /**
     * The web address of the map value @p value ("guide/start.html#intro") below
     * @p base. The value's path is encoded, "/" kept; its anchor becomes the fragment.
     */
    static QString webDocumentUrl(const QString &base, const QString &value);

    /**
     * @p address parsed, when it is an absolute http, https or file address: the
     * only kinds that may reach a browser. An invalid URL otherwise.
     */
    static QUrl showableUrl(const QString &address);

    /** @p text in UTF-8 with everything but letters, digits, "-", "." and "_" percent-encoded. */
    static QByteArray encoded(const QString &text);
    static QByteArray encoded(const QByteArray &utf8);

    /**
     * The error-navigation page that looks up the tool message @p message, or empty
     * when it is not one ("ERROR:", "WARNING:", "FATAL_ERROR:" or
     * "USER_FATAL_ERROR:" and at least two more characters). At most
     * maximumAnswerRecordLength characters, never cut inside an escape.
     */
    static QString answerRecordUrl(
        const QByteArray &message, const QString &answerRecordLocale, const QString &version);
    static constexpr int maximumAnswerRecordLength = 450;

    /**
     * The message translation page of "SEVERITY:Class:number text", or empty when
     * the message does not have that form.
     */
    static QString translationUrl(const QByteArray &message, const QString &version);

    /** The digits before the first dot of @p version, 12 when there are none. */
    static int majorVersion(const QString &version);
};

} // namespace Tarn
} // namespace Gui

#endif
