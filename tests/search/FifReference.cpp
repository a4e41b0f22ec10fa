#include "FifReference.h"

#include <QtCore/QFile>
#include <QtCore/QStringDecoder>
#include <QtCore/QStringEncoder>

namespace FifReference {

namespace {

struct Line
{
    QByteArray bytes; // without the terminator
    bool hasLineFeed = false;
};

QString decodeUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8,
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString decodeLine(const QByteArray &bytes)
{
    return isValidUtf8(bytes) ? decodeUtf8(bytes) : QString::fromLatin1(bytes);
}

QList<Line> splitLines(const QByteArray &text)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype newline = text.indexOf('\n', start);
        if (newline < 0) {
            lines.append({ text.mid(start), false });
            break;
        }
        lines.append({ text.mid(start, newline - start), true });
        start = newline + 1;
    }
    return lines;
}

int bomSize(const QByteArray &content, QStringConverter::Encoding *encoding)
{
    *encoding = QStringConverter::Utf8;
    if (content.startsWith("\xEF\xBB\xBF"))
        return 3;
    if (content.startsWith("\xFF\xFE")) {
        *encoding = QStringConverter::Utf16LE;
        return 2;
    }
    if (content.startsWith("\xFE\xFF")) {
        *encoding = QStringConverter::Utf16BE;
        return 2;
    }
    return 0;
}

QString hitText(const QString &line, qsizetype index)
{
    const qsizetype limit = 4096;
    if (line.size() <= limit)
        return line;
    qsizetype start = qBound<qsizetype>(0, index - limit / 4, line.size() - limit);
    qsizetype length = limit;
    if (start > 0 && line.at(start).isLowSurrogate()) {
        ++start;
        --length;
    }
    if (line.at(start + length - 1).isHighSurrogate())
        --length;
    return line.mid(start, length);
}

bool isPseudoFileSystemPath(const QString &absolutePath)
{
    for (const char *root : { "/proc", "/sys", "/dev" }) {
        const QString prefix = QLatin1String(root);
        if (absolutePath == prefix || absolutePath.startsWith(prefix + QLatin1Char('/')))
            return true;
    }
    return false;
}

struct Walk
{
    QRegularExpression matcher;
    QStringList nameFilters;
    bool includeSubFolders = true;
    QDir workingDir;
    Result result;

    QString absolute(const QString &path) const
    {
        return QDir::cleanPath(
            QDir::isRelativePath(path) ? workingDir.absoluteFilePath(path) : path);
    }

    void searchFolder(const QString &folder)
    {
        const QString absolutePath = absolute(folder);
        if (isPseudoFileSystemPath(absolutePath))
            return;
        QDir dir(absolutePath);
        dir.setNameFilters(nameFilters);
        dir.setFilter(
            QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
        dir.setSorting(QDir::Unsorted);
        for (const QFileInfo &entry : dir.entryInfoList()) {
            const QString path = folder.endsWith(QLatin1Char('/'))
                ? folder + entry.fileName()
                : folder + QLatin1Char('/') + entry.fileName();
            if (entry.isFile()) {
                QFile file(entry.absoluteFilePath());
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray content = file.readAll();
                if (!looksLikeText(content))
                    continue;
                ++result.readFileCount;
                const QList<Hit> hits = scanContent(content, matcher, path);
                if (!hits.isEmpty())
                    ++result.fileHitCount;
                result.hits += hits;
            } else if (entry.isDir() && includeSubFolders) {
                searchFolder(path);
            }
        }
    }
};

} // namespace

QString Hit::toString() const
{
    return QStringLiteral("%1:%2 @%3/%4 [%5]")
        .arg(file)
        .arg(line)
        .arg(position)
        .arg(rawPosition)
        .arg(text.left(60));
}

bool isValidUtf8(const QByteArray &bytes)
{
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    return QByteArray(encoder.encode(decodeUtf8(bytes))) == bytes;
}

bool looksLikeText(const QByteArray &content)
{
    QStringConverter::Encoding encoding;
    const int bom = bomSize(content, &encoding);
    const QByteArray window = content.mid(bom, 4096);
    QString text;
    if (encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(encoding,
            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        text = decoder.decode(window.left(window.size() & ~qsizetype(1)));
    } else {
        const bool cut = content.size() > bom + 4096;
        for (const Line &line : splitLines(window)) {
            QByteArray bytes = line.bytes;
            if (!line.hasLineFeed && cut) {
                // A character cut by the window: the shortest chop that makes the piece valid.
                for (int chop = 1; chop <= 3 && chop < bytes.size(); ++chop) {
                    if (!isValidUtf8(bytes) && isValidUtf8(bytes.chopped(chop))) {
                        bytes.chop(chop);
                        break;
                    }
                }
            }
            text += decodeLine(line.hasLineFeed ? bytes + '\n' : bytes);
        }
    }
    text = text.left(400);
    if (text.isEmpty())
        return false;
    int controls = 0;
    for (const QChar c : text)
        controls += c.category() == QChar::Other_Control && !c.isSpace();
    return float(controls) / float(text.size()) < 0.5f;
}

QList<Hit> scanContent(
    const QByteArray &content, const QRegularExpression &matcher, const QString &file)
{
    QStringConverter::Encoding encoding;
    const int bom = bomSize(content, &encoding);
    // Every line as decoded text, with whether a LF ended it.
    QList<QPair<QString, bool>> lines;
    if (encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
        const QString text = decoder.decode(content.mid(bom));
        qsizetype start = 0;
        while (start < text.size()) {
            const qsizetype newline = text.indexOf(QLatin1Char('\n'), start);
            if (newline < 0) {
                lines.append({ text.mid(start), false });
                break;
            }
            lines.append({ text.mid(start, newline - start), true });
            start = newline + 1;
        }
    } else {
        for (const Line &line : splitLines(content.mid(bom)))
            lines.append({ decodeLine(line.bytes), line.hasLineFeed });
    }
    QList<Hit> hits;
    qint64 position = 0;
    qint64 rawPosition = 0;
    qint64 number = 1;
    for (const auto &[raw, hasLineFeed] : lines) {
        const bool crLf = hasLineFeed && raw.endsWith(QLatin1Char('\r'));
        const QString text = crLf ? raw.chopped(1) : raw;
        const qsizetype index = matcher.match(text).capturedStart();
        if (index >= 0)
            hits.append(
                { file, number, position + index, rawPosition + index, hitText(text, index) });
        rawPosition += raw.size() + (hasLineFeed ? 1 : 0);
        position += text.size() + (hasLineFeed ? 1 : 0);
        ++number;
    }
    return hits;
}

Result search(const Gui::Tarn::FifInput &input, const QDir &workingDir)
{
    Walk walk;
    walk.matcher = input.getRegExp();
    if (input.what.isEmpty() || !walk.matcher.isValid())
        return {};
    for (const QString &pattern : input.filter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!pattern.trimmed().isEmpty())
            walk.nameFilters.append(pattern.trimmed());
    }
    walk.includeSubFolders = input.includeSubFolders;
    walk.workingDir = workingDir;
    QStringList folders;
    for (const QString &part : input.where.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString folder = part;
        if (part == QLatin1String("Current Directory"))
            folder = workingDir.path();
        else if (part == QLatin1String("Home Directory"))
            folder = QDir::homePath();
        else if (part == QLatin1String("Root Directory"))
            folder = QDir::rootPath();
        if (QFileInfo(walk.absolute(folder)).isDir())
            folders.append(folder);
    }
    for (const QString &folder : folders)
        walk.searchFolder(folder);
    return walk.result;
}

} // namespace FifReference
