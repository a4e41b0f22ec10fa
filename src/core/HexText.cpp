#include "HexText_p.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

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
    QByteArray bytes;
    const QStringList parts =
        text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    bytes.reserve(parts.size());
    for (const QString &part : parts) {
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
