#ifndef GUI_TARN_SETTINGS_H
#define GUI_TARN_SETTINGS_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <memory>

namespace Gui {
namespace Tarn {

/**
 * Access to the persistent per-user settings.
 *
 * A store lives in the native settings file of the organisation ("Quarva") and of
 * the product (or "Common"), inside a group named after the release version and a
 * group named after the store. On Linux that is the INI file
 * `$XDG_CONFIG_HOME/Quarva/<product>.conf`. All Settings objects of one identity share
 * one backing object, so a value written through one is read through another at once.
 *
 * A settings file that holds what the INI reader cannot read (binary garbage, a line
 * without "=") is not silently cut down to what it could read: before the first write
 * over it, its bytes are kept beside it as "<name>.conf.unreadable", and the trace says
 * so. When no copy can be kept, nothing is written to it and getStatus() reports an
 * access error.
 *
 * INI values come back as text: convert them with QVariant's conversions, and check
 * the stored type only for sizes and byte arrays.
 *
 * @code
 * Gui::Tarn::Settings settings("MyTool");
 * settings.setValue("Last Folder", dir);
 * const int capacity = settings.getValue("Capacity", 4).toInt();
 * @endcode
 */
class GUI_TARN_EXPORT Settings
{
public:
    enum Product : qint32 {
        ProductCurrent = 0,
        ProductVel = 1,
        ProductBrio = 2,
        ProductVantor = 3,
    };

    explicit Settings(const char *name = nullptr, bool productSpecific = true,
        bool secondFlag = true, bool versionSpecific = true);
    Settings(Product product, const char *name, bool productSpecific, bool secondFlag,
        bool versionSpecific);
    virtual ~Settings();

    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

    void initialize(const char *name, bool productSpecific, bool secondFlag, bool versionSpecific);
    void initialize(Product product, const char *name, bool productSpecific, bool secondFlag,
        bool versionSpecific);

    /** The stored value, or @p fallback when the key is absent. */
    QVariant getValue(const QString &key, const QVariant &fallback = QVariant()) const;
    void setValue(const QString &key, const QVariant &value);
    /** Deletes a key, or a group with everything below it. An empty key deletes nothing. */
    void remove(const QString &key);
    QStringList getChildKeys(const QString &group) const;
    QStringList getChildGroups(const QString &group) const;
    /** Writes pending changes and reads changes made by others. */
    void sync();
    /** Whether the last writes reached the store; pending changes are written first. */
    QSettings::Status getStatus() const;

    /** The group path of this store inside the settings file, for example "1.0/Gui_Tarn". */
    QString getGroupPath() const;
    /** The file that holds this store. */
    QString getFileName() const;

private:
    /** Tags the application's own store, which has no name group whatever the application's name.
     */
    struct UnnamedStore
    { };
    explicit Settings(UnnamedStore);
    friend class ApplicationBaseImp;

    std::unique_ptr<class SettingsImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
