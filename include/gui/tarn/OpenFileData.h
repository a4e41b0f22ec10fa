#ifndef GUI_TARN_OPENFILEDATA_H
#define GUI_TARN_OPENFILEDATA_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>

namespace Gui {
namespace Tarn {

/**
 * A kind of file that File Open can open: the slot that opens it (one QString
 * argument, returns bool), a description and its patterns.
 *
 * @code
 * if (request.wantsOpenFileData())
 *     request.append(Gui::Tarn::OpenFileData(this, "1openTextFile(QString)",
 *                                            tr("Text files"), "*.txt *.log"));
 * @endcode
 */
class GUI_TARN_EXPORT OpenFileData
{
public:
    OpenFileData() = default;
    OpenFileData(
        QObject *receiver, const char *slot, const QString &description, const QString &patterns);
    /** Opens a file with @p open (given the file name), called only while @p receiver lives. */
    OpenFileData(QObject *receiver, std::function<bool(const QString &)> open,
        const QString &description, const QString &patterns);
    /** Opens a file with @p receiver's member function @p open. */
    template<class Receiver, class FileName>
    OpenFileData(Receiver *receiver, bool (Receiver::*open)(FileName), const QString &description,
        const QString &patterns)
        : OpenFileData(static_cast<QObject *>(receiver),
              std::function<bool(const QString &)>([receiver, open](const QString &fileName) {
                  return (receiver->*open)(fileName);
              }),
              description, patterns)
    {
    }

    /** True when the receiver is gone, or there is neither a slot nor a function. */
    bool isEmpty() const;

    QPointer<QObject> receiver;
    QString slot;
    /** Set by the function forms; called instead of the slot. */
    std::function<bool(const QString &)> function;
    QString description;
    /** Space-separated patterns such as "*.sch *.sym". */
    QString patterns;

    /**
     * The file-dialog filters of @p list joined with ";;". With @p addAllFilter,
     * records whose patterns are only "*.*" (or "*") are left out, and the list
     * ends with "All Quarva Files (...)" naming every pattern once and "All Files (*)".
     */
    static QString getFilters(const QList<OpenFileData> *list, bool addAllFilter);
    /** The index of the first record whose patterns match @p fileName, or -1. */
    static int getIndexUsingFileName(const QString &fileName, const QList<OpenFileData> *list);
};

} // namespace Tarn
} // namespace Gui

#endif
