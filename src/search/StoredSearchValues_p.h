#ifndef GUI_TARN_STOREDSEARCHVALUES_P_H
#define GUI_TARN_STOREDSEARCHVALUES_P_H

// Reading the search options that find in files and the find bar share in the
// settings. INI files give every value back as text, and a hand-edited file may
// hold anything: a value that is not what the key holds counts as absent.

#include <QtCore/QString>

#include <optional>

namespace Gui {
namespace Tarn {

class Settings;

/** "true"/"false" or "1"/"0" at @p key; nothing for an absent key or another value. */
std::optional<bool> storedBool(const Settings *settings, const QString &key);

/** A whole number at @p key; nothing for an absent key or another value. */
std::optional<int> storedInt(const Settings *settings, const QString &key);

} // namespace Tarn
} // namespace Gui

#endif
