#ifndef GUI_TARN_FIFINPUT_H
#define GUI_TARN_FIFINPUT_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaType>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>

namespace Gui {
namespace Tarn {

class Settings;

/**
 * What one find-in-files search looks for and where: the expression, the folders,
 * the file-type filter and the matching options. A plain value; it travels to the
 * search thread by copy.
 *
 * @code
 * Gui::Tarn::FifInput input(QStringLiteral("*.h;*.cpp"));
 * input.what = QStringLiteral("QAbstractItemModel");
 * input.where = QStringLiteral("/src/project");
 * input.matchWord = true;
 * if (input.isValid())
 *     manager->getJob(0)->start(input);
 * @endcode
 *
 * A stored @c matchType other than Wildcard or RegularExpression means Literal
 * everywhere (matcher, description, persistence), and a @c caseSensitivity other
 * than 1 means case-insensitive.
 */
class GUI_TARN_EXPORT FifInput
{
    Q_DECLARE_TR_FUNCTIONS(Gui::Tarn::FifInput)

public:
    /** The values of @c matchType. */
    enum MatchType : int {
        Wildcard = 1,
        Literal = 2,
        RegularExpression = 3,
    };

    /** Defaults: no expression, the current directory, @p filter (or "*"), literal,
     * case-insensitive, with sub-folders. */
    explicit FifInput(const QString &filter = QString());

    /** The one-line description of the search, for headers and status texts; empty without an
     * expression. */
    QString toString() const;
    /**
     * The matcher as a toolkit expression, for callers that want to match text
     * themselves: a Perl-compatible expression with Unicode properties (so that \\b and
     * \\w know every script), case-insensitive unless @c caseSensitivity is 1. Literal
     * text is escaped; in a wildcard only "*" and "?" are special. With @c matchWord the
     * expression is wrapped in "\\b(" and ")\\b".
     *
     * The search engine does not use this wrapped form. It compiles the expression alone
     * and checks the edges of each match instead: a whole-word match is one that no word
     * character (a Unicode letter or digit, or "_") precedes or follows, every match
     * length at a start counts, and nothing in the expression (a comment, an option, an
     * unbalanced group) can reach into a wrapper. The two agree where the expression
     * begins and ends with word characters; elsewhere "\\b" means "a word edge here",
     * which for an edge such as "-" or "(" is the opposite of what a user asks for.
     */
    QRegularExpression getRegExp() const;
    /**
     * True when there is an expression and it compiles on its own (as the search runs it,
     * whatever @c matchWord says).
     */
    bool isValid() const;
    /** Why the expression does not compile, as the search engine reports it; empty when it
     * does. */
    QString getErrorString() const;
    /** Overwrites the fields that @p settings holds a usable value for; a null store changes
     * nothing. */
    void setContents(const Settings *settings);

    QString what;
    /** Folders separated by ";"; also "Current Directory", "Home Directory" and "Root Directory".
     */
    QString where;
    /** File-name patterns separated by ";", matched without regard to case. */
    QString filter;
    /** 0 case-insensitive, 1 case-sensitive. */
    int caseSensitivity = 0;
    /** A MatchType value. */
    int matchType = Literal;
    bool includeSubFolders = true;
    bool matchWord = false;
    /**
     * The threads that scan files at once; 0 means one fewer than the processors (the
     * walk keeps one), so that on one or two processors the walk scans as it goes.
     */
    int scanThreads = 0;
};

} // namespace Tarn
} // namespace Gui

Q_DECLARE_METATYPE(Gui::Tarn::FifInput)

#endif
