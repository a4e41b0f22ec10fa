#include "HexText_p.h"

#include <QtCore/QStringView>

namespace Gui {
namespace Tarn {

namespace {

const int hexBytesPerLine = 20;

} // namespace

QString hexTextFromBytes(const QByteArray &bytes)
{
    static const char digits[] = "0123456789abcdef";
    QString text;
    text.reserve(bytes.size() * 3 + (bytes.size() / hexBytesPerLine + 1) * 4 + 1);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i % hexBytesPerLine == 0)
            text += QLatin1String("\n   ");
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        text += QLatin1Char(digits[byte >> 4]);
        text += QLatin1Char(digits[byte & 0xf]);
        text += QLatin1Char(' ');
    }
    text += QLatin1Char('\n');
    return text;
}

QByteArray bytesFromHexText(const QString &text)
{
    // A layout holds thousands of these parts and is read at every start: walk the text
    // once rather than splitting it with a regular expression.
    const auto isSeparator = [](QChar c) {
        const char16_t u = c.unicode();
        return u == ' ' || (u >= '\t' && u <= '\r');
    };
    const auto digitValue = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= '0' && u <= '9' ? int(u - '0')
            : u >= 'a' && u <= 'f'  ? int(u - 'a' + 10)
            : u >= 'A' && u <= 'F'  ? int(u - 'A' + 10)
                                    : -1;
    };
    QByteArray bytes;
    bytes.reserve(text.size() / 3 + 1);
    const QStringView view(text);
    qsizetype at = 0;
    while (at < view.size()) {
        if (isSeparator(view.at(at))) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < view.size() && !isSeparator(view.at(end)))
            ++end;
        const QStringView part = view.mid(at, end - at);
        at = end;
        if (part.size() == 2 && digitValue(part.at(0)) >= 0 && digitValue(part.at(1)) >= 0) {
            bytes.append(char(digitValue(part.at(0)) << 4 | digitValue(part.at(1))));
            continue;
        }
        // Anything else reads as it always has: a hex number, of which the low byte counts.
        bool isNumber = false;
        const qulonglong value = part.toULongLong(&isNumber, 16);
        if (!isNumber)
            return QByteArray();
        bytes.append(char(value & 0xff));
    }
    return bytes;
}

} // namespace Tarn
} // namespace Gui
