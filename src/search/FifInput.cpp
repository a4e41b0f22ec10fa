/*
 * Builds and describes a find-in-files query. The constructor defaults the folder to the current
 * directory with native separators and the filter to "*". setContents then overlays stored
 * settings, keeping each current value where nothing usable is stored. getRegExp, isValid and
 * getErrorString all take the pattern text from FifMatcher, so wildcard and literal escaping is
 * done in one place.
 */
#include "FifMatcher_p.h"
#include "StoredSearchValues_p.h"

#include <gui/tarn/FifInput.h>
#include <gui/tarn/FifSettings.h>
#include <gui/tarn/Settings.h>

#include <QtCore/QDir>

#include <optional>

namespace Gui {
namespace Tarn {

namespace {

// The stored match types of the find bar's settings.
constexpr int storedRegularExpression = 0;
constexpr int storedWildcard = 1;
constexpr int storedLiteral = 2;

} // namespace

FifInput::FifInput(const QString &filter)
    : where(QDir::toNativeSeparators(QDir::currentPath()))
    , filter(filter.isEmpty() ? QStringLiteral("*") : filter)
{
}

QString FifInput::toString() const
{
    // With no search text there is nothing to describe, so an empty string is returned rather than
    // a list of options.
    if (what.isEmpty())
        return QString();
    QString description;
    if (matchType == RegularExpression)
        description = tr("Find regular expression \"%1\"").arg(what);
    else if (matchType == Wildcard)
        description = tr("Find wildcard \"%1\"").arg(what);
    else
        description = tr("Find \"%1\"").arg(what);
    // Only the value 1 means case sensitive; any other value counts as insensitive, matching the
    // test in getRegExp.
    if (caseSensitivity == 1)
        description += tr(", case sensitive");
    if (matchWord)
        description += tr(", match word");
    if (includeSubFolders)
        description += tr(", include subfolders");
    if (!where.isEmpty())
        description += tr(", in folders \"%1\"").arg(where);
    if (!filter.isEmpty())
        description += tr(", in file type \"%1\"").arg(filter);
    return description;
}

QRegularExpression FifInput::getRegExp() const
{
    QString pattern = FifMatcher::expressionOf(*this);
    // The group keeps alternatives inside both boundaries: "a|b" becomes "\b(a|b)\b", not
    // "\ba|b\b".
    if (matchWord)
        pattern = QLatin1String("\\b(") + pattern + QLatin1String(")\\b");
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (caseSensitivity != 1)
        options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(pattern, options);
}

bool FifInput::isValid() const
{
    return !what.isEmpty() && FifMatcher(*this).isValid();
}

QString FifInput::getErrorString() const
{
    // Compiles a fresh matcher for the same input; the message is empty when compilation succeeds.
    return FifMatcher(*this).errorString();
}

void FifInput::setContents(const Settings *settings)
{
    if (!settings)
        return;
    const FifSettings names;
    const QString storedWhat = names.getWhatString(settings);
    // An empty stored string leaves the current value, so stored settings can never clear a field.
    if (!storedWhat.isEmpty())
        what = storedWhat;
    const QString storedWhere = names.getWhereString(settings);
    if (!storedWhere.isEmpty())
        where = storedWhere;
    const QString storedFilter = names.getFilterString(settings);
    if (!storedFilter.isEmpty())
        filter = storedFilter;
    if (const std::optional<bool> matchCase = storedBool(settings, names.getMatchCaseKeyPath()))
        caseSensitivity = *matchCase ? 1 : 0;
    if (const std::optional<bool> word = storedBool(settings, names.getMatchWordKeyPath()))
        matchWord = *word;
    if (const std::optional<int> type = storedInt(settings, names.getMatchTypeKeyPath())) {
        // An unknown stored number leaves matchType unchanged.
        if (*type == storedRegularExpression)
            matchType = RegularExpression;
        else if (*type == storedWildcard)
            matchType = Wildcard;
        else if (*type == storedLiteral)
            matchType = Literal;
    }
    if (const std::optional<bool> subFolders =
            storedBool(settings, names.getIncludeSubFolderKeyPath()))
        includeSubFolders = *subFolders;
    if (const std::optional<int> threads = storedInt(settings, names.getScanThreadCountKeyPath())) {
        // A negative stored count is ignored and the current value is kept.
        if (*threads >= 0)
            scanThreads = *threads;
    }
}

} // namespace Tarn
} // namespace Gui
