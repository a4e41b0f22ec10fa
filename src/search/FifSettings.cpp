/*
 * Builds the settings key paths of the find bar and the find-in-files search as "group/key"
 * strings, and reads the stored what, where and filter strings through a Settings object. Each
 * reader returns an empty string when it is given no Settings object.
 */
#include <gui/tarn/FifSettings.h>
#include <gui/tarn/Settings.h>

#include <QtCore/QStringList>

namespace Gui {
namespace Tarn {

namespace {

const char findBarGroup[] = "FindBar";
const char findInFilesGroup[] = "Find-In-Files";

const char findWhatKey[] = "Find what";
const char matchCaseKey[] = "MatchCase";
const char matchWordKey[] = "MatchWord";
const char matchTypeKey[] = "MatchType";
const char whereKey[] = "WhereKey";
const char filterKey[] = "CurrentFilterKey";
const char includeSubFolderKey[] = "IncludeSubFolderKey";
const char scanThreadCountKey[] = "ScanThreadCount";

// Joins group and key with a slash, e.g. keyPath("FindBar", "MatchCase") gives
// "FindBar/MatchCase"; an empty group yields an empty string, for which getFirstStringOfKey()
// returns an empty result without asking the settings.
QString keyPath(const char *group, const char *key)
{
    if (!*group)
        return QString();
    return QLatin1String(group) + QLatin1Char('/') + QLatin1String(key);
}

} // namespace

QString FifSettings::getFindWhatKeyPath() const
{
    return keyPath(findBarGroup, findWhatKey);
}

QString FifSettings::getMatchCaseKeyPath() const
{
    return keyPath(findBarGroup, matchCaseKey);
}

QString FifSettings::getMatchWordKeyPath() const
{
    return keyPath(findBarGroup, matchWordKey);
}

QString FifSettings::getMatchTypeKeyPath() const
{
    return keyPath(findBarGroup, matchTypeKey);
}

QString FifSettings::getWhereKeyPath() const
{
    return keyPath(findInFilesGroup, whereKey);
}

QString FifSettings::getFilterKeyPath() const
{
    return keyPath(findInFilesGroup, filterKey);
}

QString FifSettings::getScanThreadCountKeyPath() const
{
    return keyPath(findInFilesGroup, scanThreadCountKey);
}

QString FifSettings::getIncludeSubFolderKeyPath() const
{
    return keyPath(findInFilesGroup, includeSubFolderKey);
}

QString FifSettings::getWhatString(const Settings *settings) const
{
    return getFirstStringOfKey(settings, getFindWhatKeyPath());
}

QString FifSettings::getWhereString(const Settings *settings) const
{
    return getFirstStringOfKey(settings, getWhereKeyPath());
}

QString FifSettings::getFilterString(const Settings *settings) const
{
    if (!settings)
        return QString();
    // The filter is read as one string, while what and where are read as lists of which only the
    // first entry counts.
    return settings->getValue(getFilterKeyPath()).toString();
}

QString FifSettings::getFirstStringOfKey(const Settings *settings, const QString &key) const
{
    if (!settings || key.isEmpty())
        return QString();
    // A key that was never written gives an empty list and so an empty string; a value stored as a
    // single string becomes a one-entry list.
    const QStringList values = settings->getValue(key).toStringList();
    return values.isEmpty() ? QString() : values.first();
}

} // namespace Tarn
} // namespace Gui
