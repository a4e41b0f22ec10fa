/*
 * Collects file and window data of the kinds a caller asks for with a bit mask, along with the
 * widgets already dealt with, and offers static helpers for file dialog filters. A caller builds
 * it with the wanted types, checks the wants methods before filling a list with append, and reads
 * the lists back through the get methods, whose pointers stay valid while the collector lives.
 * When exiting is set, every widget counts as contained.
 */
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/ExitAppData.h>
#include <gui/tarn/ModifiedFileData.h>
#include <gui/tarn/NewFileData.h>
#include <gui/tarn/NewWindowData.h>
#include <gui/tarn/OpenFileData.h>
#include <gui/tarn/SaveFileAsData.h>

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

namespace Gui {
namespace Tarn {

class DataCollectorImp
{
public:
    // A mask: a kind is wanted when its bit is set here.
    DataCollector::DesiredDataType desiredDataType;
    bool exiting;
    // propSheet and helpTarget are only held and returned; nothing here deletes them.
    PropSheet *propSheet;
    QObject *helpTarget;
    // Widgets already added; only the membership tests read it.
    QSet<const QWidget *> widgets;
    QList<NewFileData> newFileData;
    QList<OpenFileData> openFileData;
    QList<SaveFileAsData> saveFileAsData;
    QList<ModifiedFileData> modifiedFileData;
    QList<NewWindowData> newWindowData;
    QList<ExitAppData> exitAppData;

    bool wants(DataCollector::DesiredDataType type) const { return (desiredDataType & type) != 0; }
};

DataCollector::DataCollector(
    DesiredDataType desiredDataType, bool exiting, PropSheet *propSheet, QObject *helpTarget)
    : d(std::make_unique<DataCollectorImp>())
{
    d->desiredDataType = desiredDataType;
    d->exiting = exiting;
    d->propSheet = propSheet;
    d->helpTarget = helpTarget;
}

DataCollector::~DataCollector() = default;

DataCollector::DesiredDataType DataCollector::getDesiredDataType() const
{
    return d->desiredDataType;
}

bool DataCollector::wantsNewFileData() const
{
    return d->wants(NewFileDataType);
}

bool DataCollector::wantsOpenFileData() const
{
    return d->wants(OpenFileDataType);
}

bool DataCollector::wantsSaveFileAsData() const
{
    return d->wants(SaveFileAsDataType);
}

bool DataCollector::wantsModifiedFileData() const
{
    return d->wants(ModifiedFileDataType);
}

bool DataCollector::wantsNewWindowData() const
{
    return d->wants(NewWindowDataType);
}

bool DataCollector::wantsPropItemData() const
{
    return d->wants(PropItemDataType);
}

bool DataCollector::wantsHelpData() const
{
    return d->wants(HelpDataType);
}

bool DataCollector::wantsExitAppData() const
{
    return d->wants(ExitAppDataType);
}

bool DataCollector::isExiting() const
{
    return d->exiting;
}

PropSheet *DataCollector::getPropSheet() const
{
    return d->propSheet;
}

QObject *DataCollector::getHelpTarget() const
{
    return d->helpTarget;
}

void DataCollector::addWidget(QWidget *widget)
{
    d->widgets.insert(widget);
}

bool DataCollector::containsWidget(QWidget *widget) const
{
    // While exiting, any widget counts as contained, even one never added.
    return d->exiting || d->widgets.contains(widget);
}

bool DataCollector::containsWidgets(const QList<QWidget *> &widgets) const
{
    if (d->exiting)
        return true;
    // An empty list passes; otherwise every widget must have been added.
    for (const QWidget *widget : widgets) {
        if (!d->widgets.contains(widget))
            return false;
    }
    return true;
}

void DataCollector::append(const NewFileData &data)
{
    d->newFileData.append(data);
}

void DataCollector::append(const OpenFileData &data)
{
    d->openFileData.append(data);
}

void DataCollector::append(const SaveFileAsData &data)
{
    d->saveFileAsData.append(data);
}

void DataCollector::append(const ModifiedFileData &data)
{
    d->modifiedFileData.append(data);
}

void DataCollector::append(const NewWindowData &data)
{
    d->newWindowData.append(data);
}

void DataCollector::append(const ExitAppData &data)
{
    d->exitAppData.append(data);
}

const QList<NewFileData> *DataCollector::getNewFileDataList() const
{
    return &d->newFileData;
}

const QList<OpenFileData> *DataCollector::getOpenFileDataList() const
{
    return &d->openFileData;
}

const QList<SaveFileAsData> *DataCollector::getSaveFileAsDataList() const
{
    return &d->saveFileAsData;
}

const QList<ModifiedFileData> *DataCollector::getModifiedFileDataList() const
{
    return &d->modifiedFileData;
}

const QList<NewWindowData> *DataCollector::getNewWindowDataList() const
{
    return &d->newWindowData;
}

const QList<ExitAppData> *DataCollector::getExitAppDataList() const
{
    return &d->exitAppData;
}

// ---------------------------------------------------------------------------
// Filter texts

void DataCollector::parseFilter(const QString &filter, QString &description, QString &patterns)
{
    // Uses the first '(' and the first ')': "Text files (*.txt *.log)" gives description "Text
    // files" and patterns "*.txt *.log".
    const qsizetype open = filter.indexOf(QLatin1Char('('));
    const qsizetype close = filter.indexOf(QLatin1Char(')'));
    if (open >= 0 && close > open) {
        description = filter.left(open).simplified();
        patterns = filter.mid(open + 1, close - open - 1).simplified();
    } else {
        // Without an opening and a later closing bracket, the whole text is the description and
        // there are no patterns.
        description = filter;
        patterns.clear();
    }
}

QStringList DataCollector::parseExtensions(const QString &patterns, bool dotted)
{
    static const QRegularExpression undottedSeparators(QStringLiteral("[\\s\\.\\*\\;]"));
    static const QRegularExpression dottedSeparators(QStringLiteral("[\\s\\;]"));
    // Undotted, dots and stars are separators too: "*.txt;*.log" gives "txt" and "log", and a bare
    // "*" leaves nothing.
    if (!dotted)
        return patterns.split(undottedSeparators, Qt::SkipEmptyParts);

    QStringList extensions;
    for (const QString &pattern : patterns.split(dottedSeparators, Qt::SkipEmptyParts)) {
        // A bare "*" is this platform's way of saying "any file", like "*.*".
        if (pattern == QLatin1String("*")) {
            extensions.append(pattern);
            continue;
        }
        // Everything after the first dot counts, so "*.tar.gz" gives "tar.gz"; "*." and a pattern
        // without a dot add nothing.
        const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
        if (dot >= 0 && dot + 1 < pattern.size())
            extensions.append(pattern.mid(dot + 1));
    }
    return extensions;
}

QString DataCollector::buildFilter(const QString &description, const QString &patterns)
{
    // The inverse of parseFilter: "Text files" and "*.txt" give "Text files (*.txt)".
    return description + QLatin1String(" (") + patterns + QLatin1Char(')');
}

bool DataCollector::isExtension(
    const QString &ext, const QString &patterns, bool dotted, QString *matched)
{
    const QString wanted = ext.toLower();
    // Both sides are lowercased, so "TXT" matches "*.txt"; a "*" entry, kept only in dotted mode,
    // matches any extension.
    for (const QString &extension : parseExtensions(patterns.toLower(), dotted)) {
        if (extension == wanted || extension == QLatin1String("*")) {
            // matched receives the lowercased pattern entry that matched, "*" included.
            if (matched)
                *matched = extension;
            return true;
        }
    }
    return false;
}

bool DataCollector::hasExtension(
    const QString &fileName, const QString &patterns, bool dotted, QString *matched)
{
    // Compared with the end of the name rather than with its last suffix, so that
    // an extension with a dot of its own ("tar.gz") can match.
    const QString name = QFileInfo(fileName).fileName().toLower();
    for (const QString &extension : parseExtensions(patterns.toLower(), dotted)) {
        // "Archive.TAR.GZ" becomes "archive.tar.gz" and matches both "tar.gz" and "gz".
        if (extension == QLatin1String("*") || name.endsWith(QLatin1Char('.') + extension)) {
            if (matched)
                *matched = extension;
            return true;
        }
    }
    return false;
}

bool DataCollector::appendExtensionIfNeeded(
    QString &name, const QString &patterns, const QString &extension, bool force)
{
    if (name.isEmpty() || extension.isEmpty())
        return false;
    // A name ending in a dot only gets the extension: "report." becomes "report.txt".
    if (name.endsWith(QLatin1Char('.'))) {
        name += extension;
        return true;
    }
    const bool hasSuffix = !QFileInfo(name).suffix().isEmpty();
    // "report" becomes "report.txt"; "report.doc" is kept unless force is set and "doc" is not in
    // the patterns, in which case it becomes "report.doc.txt".
    if (!hasSuffix || (force && !hasExtension(name, patterns, true))) {
        name += QLatin1Char('.') + extension;
        return true;
    }
    // Returns true only when the name was changed.
    return false;
}

} // namespace Tarn
} // namespace Gui
