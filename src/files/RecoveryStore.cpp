/*
 * Stores each recovery copy as two files in one directory: "<id>.copy" holds the raw data and
 * "<id>.record" holds JSON metadata. An id is "pid-startTime-number", so ownerOfId and belongsTo
 * tell the writing process from the name alone. readRecord checks the JSON against the id, the
 * copy's size and the creator fields to decide readable and restorable. readCopy then checks the
 * data against the recorded size and SHA-256 hash.
 */
#include "RecoveryStore_p.h"

#include <gui/tarn/port/Port_Env.h>

#include "platform/InstallationTree_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>

#include <algorithm>

namespace Gui {
namespace Tarn {
namespace RecoveryStore {

namespace {

const char copySuffix[] = ".copy";
const char recordSuffix[] = ".record";
const char formatName[] = "tarn-recovery";
const int formatVersion = 1;
// Largest length, in characters, of any text field in a record; a longer value marks the record
// damaged.
const int maximumTextLength = 4096;

QString translatedText(const char *text)
{
    return QCoreApplication::translate("Gui::Tarn::RecoveryManager", text);
}

const QRegularExpression &idPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^([1-9][0-9]{0,9})-([0-9]{1,20})-([0-9]{1,10})$"));
    return pattern;
}

/** The slot form a layout's creator has: "1name(QMdiArea*)". */
bool isCreatorSlot(const QString &slot)
{
    static const QRegularExpression pattern(
        QStringLiteral("^1[A-Za-z_][A-Za-z0-9_]{0,200}\\(QMdiArea\\s?\\*\\)$"));
    return pattern.match(slot).hasMatch();
}

/** Reads at most @p limit bytes; false when the file is larger or unreadable. */
bool readBounded(const QString &fileName, qint64 limit, QByteArray *contents, QString *problem)
{
    QFile file(fileName);
    // Only regular files: nothing in the folder is trusted to be one.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        *problem = translatedText(QT_TRANSLATE_NOOP("Gui::Tarn::RecoveryManager", "The recovery data cannot be read."));
        return false;
    }
    // The size check before reading keeps a large file from being loaded. Reading limit + 1 bytes
    // then catches a file that grew after the check.
    if (file.size() > limit) {
        *problem = translatedText(QT_TRANSLATE_NOOP("Gui::Tarn::RecoveryManager", "The recovery data is too large."));
        return false;
    }
    *contents = file.read(limit + 1);
    if (contents->size() > limit || file.error() != QFileDevice::NoError) {
        *problem = translatedText(QT_TRANSLATE_NOOP("Gui::Tarn::RecoveryManager", "The recovery data cannot be read."));
        return false;
    }
    return true;
}

QString textField(const QJsonObject &object, const char *key, bool *valid)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing key is not a string either, so absent fields also clear @p valid. The flag is only
    // ever cleared, so several fields can share it.
    if (!value.isString() || value.toString().size() > maximumTextLength) {
        *valid = false;
        return QString();
    }
    return value.toString();
}

qint64 numberField(const QJsonObject &object, const char *key, bool *valid)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // JSON numbers are doubles: a string keeps 64-bit values exact.
    bool isNumber = false;
    // {"ownerPid": "4211"} gives 4211, while a bare JSON number 4211 clears @p valid, because only
    // strings are accepted.
    const qint64 number = value.toString().toLongLong(&isNumber);
    if (!value.isString() || !isNumber)
        *valid = false;
    return number;
}

} // namespace

QString copyFileName(const QString &directory, const QString &id)
{
    return directory + QLatin1Char('/') + id + QLatin1String(copySuffix);
}

QString recordFileName(const QString &directory, const QString &id)
{
    return directory + QLatin1Char('/') + id + QLatin1String(recordSuffix);
}

bool isValidId(const QString &id)
{
    return idPattern().match(id).hasMatch();
}

// A malformed id leaves the identity at its defaults. A 20-digit start time that does not fit
// qint64 becomes -1, which never equals the non-negative value belongsTo compares with.
Platform::ProcessIdentity ownerOfId(const QString &id)
{
    Platform::ProcessIdentity owner;
    const QRegularExpressionMatch match = idPattern().match(id);
    if (!match.hasMatch())
        return owner;
    owner.pid = match.captured(1).toLongLong();
    bool isNumber = false;
    const qint64 startTime = match.captured(2).toLongLong(&isNumber);
    owner.startTime = isNumber ? startTime : -1;
    return owner;
}

// A negative start time is written as 0, so this id's middle part matches the pattern.
QString newId(const Platform::ProcessIdentity &self, int number)
{
    return QStringLiteral("%1-%2-%3")
        .arg(self.pid)
        .arg(qMax<qint64>(self.startTime, 0))
        .arg(number);
}

bool belongsTo(const QString &id, const Platform::ProcessIdentity &self)
{
    const Platform::ProcessIdentity owner = ownerOfId(id);
    // Both sides clamp a negative start time to 0, so a process whose start time is unknown still
    // recognises the ids it made.
    return owner.pid == self.pid && owner.startTime == qMax<qint64>(self.startTime, 0);
}

QByteArray hashOf(const QByteArray &copy)
{
    // Yields 64 lowercase hex characters, the length readRecord requires of copyHash.
    return QCryptographicHash::hash(copy, QCryptographicHash::Sha256).toHex();
}

QByteArray encodeRecord(const RecoveryRecord &record, const QString &ownerBootId, qint64 copySize,
    const QByteArray &copyHash)
{
    QJsonObject object;
    object.insert(QStringLiteral("format"), QLatin1String(formatName));
    object.insert(QStringLiteral("version"), formatVersion);
    object.insert(QStringLiteral("fileName"), record.fileName);
    object.insert(QStringLiteral("title"), record.title);
    object.insert(QStringLiteral("creatorPlugin"), record.creatorPlugin);
    object.insert(QStringLiteral("creatorSlot"), record.creatorSlot);
    // 64-bit values are written as strings, the form numberField reads back.
    object.insert(QStringLiteral("ownerPid"), QString::number(record.ownerPid));
    object.insert(QStringLiteral("ownerStartTime"), QString::number(record.ownerStartTime));
    object.insert(QStringLiteral("ownerBootId"), ownerBootId);
    // UTC ISO text with milliseconds, the form readRecord parses.
    object.insert(QStringLiteral("copyTime"), record.copyTime.toUTC().toString(Qt::ISODateWithMs));
    object.insert(QStringLiteral("copySize"), QString::number(copySize));
    object.insert(QStringLiteral("copyHash"), QString::fromLatin1(copyHash));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QStringList listIds(const QString &directory)
{
    // Lists files only, hidden and system ones included, oldest modification first. Each id
    // appears once, at the position of its older file, even when both its files exist. Other
    // suffixes and malformed ids are ignored.
    const QFileInfoList entries = QDir(directory).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System, QDir::Time | QDir::Reversed);
    QStringList ids;
    for (const QFileInfo &entry : entries) {
        QString name = entry.fileName();
        if (name.endsWith(QLatin1String(recordSuffix)))
            name.chop(int(qstrlen(recordSuffix)));
        else if (name.endsWith(QLatin1String(copySuffix)))
            name.chop(int(qstrlen(copySuffix)));
        else
            continue;
        if (isValidId(name) && !ids.contains(name))
            ids.append(name);
    }
    return ids;
}

RecoveryRecord readRecord(const QString &directory, const QString &id, QString *ownerBootId)
{
    // Starts with what the id alone gives, so even an unreadable record has an owner, a title (the
    // id) and the copy file's time for the dialog.
    RecoveryRecord record;
    record.id = id;
    const Platform::ProcessIdentity owner = ownerOfId(id);
    record.ownerPid = owner.pid;
    record.ownerStartTime = owner.startTime;
    record.title = id;
    record.copyTime = QFileInfo(copyFileName(directory, id)).lastModified();
    if (ownerBootId)
        ownerBootId->clear();
    // Returns a copy of that fallback record, marked neither readable nor restorable, with the
    // reason the dialog shows.
    auto unreadable = [&record](const QString &problem) {
        record.readable = false;
        record.restorable = false;
        record.problem = problem;
        return record;
    };

    QByteArray text;
    QString problem;
    if (!readBounded(recordFileName(directory, id), maximumRecordSize, &text, &problem))
        return unreadable(problem);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return unreadable(translatedText(QT_TRANSLATE_NOOP("Gui::Tarn::RecoveryManager", "The recovery record is damaged.")));
    const QJsonObject object = document.object();
    // Starts from the format and version check; any bad field below clears it.
    bool valid = object.value(QStringLiteral("format")).toString() == QLatin1String(formatName)
        && object.value(QStringLiteral("version")).toInt() == formatVersion;
    RecoveryRecord read;
    read.id = id;
    read.fileName = textField(object, "fileName", &valid);
    read.title = textField(object, "title", &valid);
    read.creatorPlugin = textField(object, "creatorPlugin", &valid);
    read.creatorSlot = textField(object, "creatorSlot", &valid);
    read.ownerPid = numberField(object, "ownerPid", &valid);
    read.ownerStartTime = numberField(object, "ownerStartTime", &valid);
    const QString bootId = textField(object, "ownerBootId", &valid);
    read.copyTime = QDateTime::fromString(textField(object, "copyTime", &valid), Qt::ISODateWithMs);
    const qint64 copySize = numberField(object, "copySize", &valid);
    const QString copyHash = textField(object, "copyHash", &valid);
    // The record must speak of the owner its name gives, and of a copy that fits.
    if (!valid || read.ownerPid != owner.pid || read.ownerStartTime != owner.startTime
        || !read.copyTime.isValid() || copySize < 0 || copyHash.size() != 64)
        return unreadable(translatedText(QT_TRANSLATE_NOOP("Gui::Tarn::RecoveryManager", "The recovery record is damaged.")));
    // An oversized copy is refused from the record alone, before the copy file is read.
    if (copySize > maximumCopySize)
        return unreadable(translatedText(QT_TRANSLATE_NOOP("Gui::Tarn::RecoveryManager", "The recovery data is too large.")));
    const QFileInfo copy(copyFileName(directory, id));
    // Only the size is compared here, which catches a partly written copy; the hash is checked in
    // readCopy.
    if (!copy.isFile() || copy.size() != copySize)
        return unreadable(translatedText(QT_TRANSLATE_NOOP(
            "Gui::Tarn::RecoveryManager", "The recovery copy is missing or incomplete.")));
    if (read.title.isEmpty())
        read.title = QFileInfo(read.fileName).fileName();
    if (ownerBootId)
        *ownerBootId = bootId;

    read.readable = true;
    // Restorable only when the plug-in is a bare library name, the slot has creator form and the
    // library is found. Otherwise the record is still readable and can only be discarded.
    read.restorable = Platform::isBareLibraryName(read.creatorPlugin)
        && isCreatorSlot(read.creatorSlot)
        && !Port_Env::GetLibraryFileName(read.creatorPlugin).isEmpty();
    if (!read.restorable)
        read.problem = translatedText(QT_TRANSLATE_NOOP(
            "Gui::Tarn::RecoveryManager", "This document cannot be restored here."));
    return read;
}

bool readCopy(const QString &directory, const QString &id, QByteArray *copy, QString *problem)
{
    QString bootId;
    const RecoveryRecord record = readRecord(directory, id, &bootId);
    if (!record.readable) {
        *problem = record.problem;
        return false;
    }
    QByteArray text;
    QString recordProblem;
    // Reads the record a second time to take the expected size and hash. readRecord has already
    // validated it, so this read's result is not checked again.
    readBounded(recordFileName(directory, id), maximumRecordSize, &text, &recordProblem);
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    const QByteArray expectedHash = object.value(QStringLiteral("copyHash")).toString().toLatin1();
    const qint64 expectedSize = object.value(QStringLiteral("copySize")).toString().toLongLong();
    if (!readBounded(copyFileName(directory, id), maximumCopySize, copy, problem))
        return false;
    // Data that differs from its record in size or hash is cleared, so no partial copy reaches the
    // caller.
    if (copy->size() != expectedSize || hashOf(*copy) != expectedHash) {
        copy->clear();
        *problem = translatedText(QT_TRANSLATE_NOOP(
            "Gui::Tarn::RecoveryManager", "The recovery copy is missing or incomplete."));
        return false;
    }
    return true;
}

bool remove(const QString &directory, const QString &id)
{
    if (!isValidId(id))
        return false;
    bool found = false;
    bool removed = true;
    // Both files are tried even if the first removal fails. A symbolic link counts as present even
    // when its target is gone, so the link itself is removed.
    for (const QString &name : { recordFileName(directory, id), copyFileName(directory, id) }) {
        if (QFileInfo(name).isSymLink() || QFileInfo::exists(name)) {
            found = true;
            removed = QFile::remove(name) && removed;
        }
    }
    // False when neither file was present or any removal failed.
    return found && removed;
}

} // namespace RecoveryStore
} // namespace Tarn
} // namespace Gui
