#include <gui/tarn/String.h>

namespace Gui {
namespace Tarn {

Port::StringBase<char> String::convert(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    return Port::StringBase<char>(bytes.constData(), std::size_t(bytes.size()));
}

QString String::convert(const Port::StringBase<char> &text)
{
    return QString::fromLocal8Bit(text.data(), qsizetype(text.length()));
}

int String::compare(const QString &a, const QString &b, Port::StringBase<char>::CompareType type)
{
    switch (type) {
    case Port::StringBase<char>::CompareExact:
        return QString::compare(a, b, Qt::CaseSensitive);
    case Port::StringBase<char>::CompareIgnoreCase:
        return QString::compare(a, b, Qt::CaseInsensitive);
    default:
        return convert(a).Compare(convert(b), type);
    }
}

} // namespace Tarn
} // namespace Gui
