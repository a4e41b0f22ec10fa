#ifndef GUI_TARN_RECOVERYSTORE_P_H
#define GUI_TARN_RECOVERYSTORE_P_H

#include <gui/tarn/RecoveryManager.h>

#include "platform/LocalFiles_p.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/**
 * The files of the recovery folder: for each document a copy ("<id>.copy", what
 * the model wrote) and a record ("<id>.record", a small JSON object that says
 * whose copy it is and how to re-create the window). The id is
 * "<pid>-<start time>-<number>", so that even a copy without a record names its
 * owner. The record is written after the copy and carries the copy's size and
 * hash: a copy is only ever taken whole.
 *
 * Everything read from the folder is checked, since anything may have been left
 * there: sizes are bounded, types checked, the creator must be a bare library
 * name and a slot of the one shape layouts use.
 */
namespace RecoveryStore {

constexpr qint64 maximumRecordSize = 64 * 1024;
constexpr qint64 maximumCopySize = qint64(512) * 1024 * 1024;

QString copyFileName(const QString &directory, const QString &id);
QString recordFileName(const QString &directory, const QString &id);

/** Whether @p id has the form of a copy's id (and is therefore a safe file name). */
bool isValidId(const QString &id);
/** The owner that @p id names (its boot unknown). */
Platform::ProcessIdentity ownerOfId(const QString &id);
/** A new id for a copy of this process. */
QString newId(const Platform::ProcessIdentity &self, int number);
/** Whether @p id is one of the copies of @p self. */
bool belongsTo(const QString &id, const Platform::ProcessIdentity &self);

/** The record's text for a copy of @p copySize bytes with hash @p copyHash. */
QByteArray encodeRecord(const RecoveryRecord &record, const QString &ownerBootId, qint64 copySize,
    const QByteArray &copyHash);
/** The hash a record names a copy by. */
QByteArray hashOf(const QByteArray &copy);

/** Every id with a record or a copy in @p directory, oldest files first. */
QStringList listIds(const QString &directory);

/**
 * The record of @p id, checked as far as it can be without reading the copy:
 * readable false (with the problem) for anything not whole. @p ownerBootId
 * receives the boot the owner ran in.
 */
RecoveryRecord readRecord(const QString &directory, const QString &id, QString *ownerBootId);

/** The copy of @p record, whole and matching its record, or false with @p problem. */
bool readCopy(const QString &directory, const QString &id, QByteArray *copy, QString *problem);

/** Removes the copy and record of @p id; true when there were some and none is left. */
bool remove(const QString &directory, const QString &id);

} // namespace RecoveryStore
} // namespace Tarn
} // namespace Gui

#endif
