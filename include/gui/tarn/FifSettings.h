#ifndef GUI_TARN_FIFSETTINGS_H
#define GUI_TARN_FIFSETTINGS_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QString>

namespace Gui {
namespace Tarn {

class Settings;

/**
 * The names under which the last find-in-files search is kept in the settings.
 * The expression and the options live under the find bar's group ("FindBar") and are
 * shared with it; folders, filter and the sub-folder choice under "Find-In-Files".
 * Each key path is the group, "/", and the key.
 *
 * @code
 * Gui::Tarn::FifSettings names;
 * settings->setValue(names.getMatchCaseKeyPath(), true);
 * const QString lastExpression = names.getWhatString(settings);
 * @endcode
 */
class GUI_TARN_EXPORT FifSettings
{
public:
    /** A list of strings, the most recent expression first. */
    QString getFindWhatKeyPath() const;
    /** A bool. */
    QString getMatchCaseKeyPath() const;
    /** A bool. */
    QString getMatchWordKeyPath() const;
    /** An int: 0 regular expression, 1 wildcard, 2 literal. */
    QString getMatchTypeKeyPath() const;
    /** A list of strings, the most recent folder list first. */
    QString getWhereKeyPath() const;
    /** A string. */
    QString getFilterKeyPath() const;
    /** A bool. */
    QString getIncludeSubFolderKeyPath() const;
    /** An int: the threads that scan files (FifInput::scanThreads); 0 or absent, the default. */
    QString getScanThreadCountKeyPath() const;

    /** The most recent expression; empty when @p settings is null or holds none. */
    QString getWhatString(const Settings *settings) const;
    /** The most recent folder list; empty when @p settings is null or holds none. */
    QString getWhereString(const Settings *settings) const;
    /** The last filter; empty when @p settings is null or holds none. */
    QString getFilterString(const Settings *settings) const;
    /** The first string of the list stored at @p key; empty when there is none. */
    QString getFirstStringOfKey(const Settings *settings, const QString &key) const;
};

} // namespace Tarn
} // namespace Gui

#endif
