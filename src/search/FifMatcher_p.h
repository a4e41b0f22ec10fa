#ifndef GUI_TARN_FIFMATCHER_P_H
#define GUI_TARN_FIFMATCHER_P_H

#include "FifBytes_p.h"

#include <gui/tarn/FifInput.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <optional>

namespace Gui {
namespace Tarn {

/**
 * The matcher of one search, split for speed into a byte prefilter and a confirmation.
 *
 * The prefilter is a needle: an ASCII run that every match must contain, so a line
 * without it cannot match and is never decoded. Only lines that contain it (or, when
 * there is no needle, every line) are decoded and confirmed by the input's regular
 * expression, which alone defines what matches. For a plain ASCII literal the needle is
 * the whole expression and an occurrence is the match itself.
 */
class FifMatcher
{
public:
    explicit FifMatcher(const FifInput &input);

    bool isValid() const { return m_regex.isValid() && !m_emptyExpression; }
    /** Null when every line must be confirmed. */
    const FifNeedle *needle() const { return m_needle.isEmpty() ? nullptr : &m_needle; }

    /** The UTF-16 index of the first match in a decoded line, or -1. */
    qsizetype indexIn(const QString &line) const;

    /**
     * For an exact needle: the byte offset of the first match in a line's bytes, or
     * -1 for none. Empty when only the decoded line can tell, because a word boundary
     * borders on a non-ASCII character.
     */
    std::optional<qsizetype> exactMatchIn(const char *line, qsizetype size) const;
    bool isNeedleExact() const { return m_needleExact; }

    /**
     * The literal runs that every match of @p pattern contains, in pattern order;
     * empty when the pattern's structure is not simple enough to be sure.
     */
    static QStringList requiredLiterals(const QString &pattern);
    /** The needle for @p pattern: its best required run of bytes that compare as ASCII. */
    static QByteArray chooseNeedle(const QString &pattern, bool caseInsensitive);

private:
    QRegularExpression m_regex;
    FifNeedle m_needle;
    bool m_emptyExpression = true;
    bool m_needleExact = false;
    bool m_wordBounded = false;
};

} // namespace Tarn
} // namespace Gui

#endif
