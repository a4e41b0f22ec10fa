#ifndef GUI_TARN_LAYOUTRESTOREMARK_P_H
#define GUI_TARN_LAYOUTRESTOREMARK_P_H

#include <QtCore/QString>

namespace Gui {
namespace Tarn {

class Settings;

/**
 * A small file beside the settings file that says "a stored layout is being
 * applied now", so that a start which dies while applying one does not die the
 * same way at the next start.
 *
 * begin() writes the layout's settings key into the mark and holds a lock on it;
 * the destructor (or end()) removes it. A mark that is still there when no running
 * program holds its lock was left by a program that died while it applied that
 * layout: takeUnfinished() moves the stored layout aside to "<key>.broken" in the
 * settings, removes the mark and returns the key, so the caller starts with the
 * default layout and tells the person.
 *
 * A store without a file (no settings file name) has no mark.
 */
class LayoutRestoreMark
{
public:
    explicit LayoutRestoreMark(Settings *settings);
    ~LayoutRestoreMark();

    LayoutRestoreMark(const LayoutRestoreMark &) = delete;
    LayoutRestoreMark &operator=(const LayoutRestoreMark &) = delete;

    /**
     * The key of a layout that a program died applying, now set aside, or an empty
     * string. Does nothing while another running program holds the mark.
     */
    QString takeUnfinished();
    /** Marks the layout under @p key as being applied; false when no mark could be made. */
    bool begin(const QString &key);
    /** Removes the mark: the layout has been applied. */
    void end();

    /** The settings key a layout set aside is kept under. */
    static QString brokenKey(const QString &key);
    /** The file name of the mark for @p settings, empty when the store has no file. */
    static QString fileName(Settings *settings);

private:
    Settings *const settings;
    const QString markFile;
    int lockedHandle = -1;
};

} // namespace Tarn
} // namespace Gui

#endif
