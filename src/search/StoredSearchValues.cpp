/*
 * Turns a stored value into a bool or an int, accepting it typed or as text, and gives an empty
 * optional for anything it cannot parse, so that the caller keeps its default.
 */
#include "StoredSearchValues_p.h"

#include <gui/tarn/Settings.h>

namespace Gui {
namespace Tarn {

std::optional<bool> storedBool(const Settings *settings, const QString &key)
{
    const QVariant value = settings->getValue(key);
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

std::optional<int> storedInt(const Settings *settings, const QString &key)
{
    const QVariant value = settings->getValue(key);
    bool ok = false;
    // An absent key gives empty text, which toInt rejects; " 42 " reads as 42.
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace Tarn
} // namespace Gui
