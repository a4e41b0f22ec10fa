/*
 * Writes messages to standard error as UTF-8: a header line with type, module and code, then the
 * text split at line breaks and wrapped to a maximum width. The header is left out when m_clean is
 * set.
 */
#include <gui/tarn/port/Port_MsgManData.h>
#include <gui/tarn/port/Port_MsgManDefault.h>

#include <cstdio>

namespace {

// Breaks @p line before @p width characters, at the last blank when there is one.
QStringList wrapLine(const QString &line, int width)
{
    if (width <= 0 || line.size() <= width)
        return { line };
    QStringList pieces;
    QString rest = line;
    while (rest.size() > width) {
        // Searches back from index width for a blank. With width 10, "aaaa bbbbbbbbbb" cuts at 4,
        // giving "aaaa" and then "bbbbbbbbbb" after trimming. A blank at index 0, or no blank at
        // all, forces a hard cut at width.
        qsizetype cut = rest.lastIndexOf(QLatin1Char(' '), width);
        if (cut <= 0)
            cut = width;
        pieces.append(rest.left(cut));
        rest = rest.mid(cut).trimmed();
    }
    if (!rest.isEmpty())
        pieces.append(rest);
    return pieces;
}

} // namespace

Port_MsgManDefault::Port_MsgManDefault() = default;

Port_MsgManDefault::~Port_MsgManDefault() = default;

void Port_MsgManDefault::output(const Port_MsgManData &message)
{
    const QString text = formatLines(message).join(QLatin1Char('\n')) + QLatin1Char('\n');
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QStringList Port_MsgManDefault::formatLines(const Port_MsgManData &message) const
{
    QStringList lines;
    if (!m_clean) {
        lines.append(QStringLiteral("%1 (%2 %3):")
                         .arg(message.getTypeName(), message.getModule())
                         .arg(message.getCode()));
    }
    QString text = message.getText();
    // One trailing newline is dropped so that it does not yield an empty last line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines.append(wrapLine(line, m_maxLineWidth));
    return lines;
}
