#ifndef GUI_TARN_NEWFILEDATA_H
#define GUI_TARN_NEWFILEDATA_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>

namespace Gui {
namespace Tarn {

/**
 * A kind of document that File New can create: what creates it (a member
 * function, a functor, or a slot named by text: "1newSchematic()", no arguments,
 * returns bool) and the text the user sees. Nothing is called once the receiver is
 * gone.
 *
 * @code
 * if (request.wantsNewFileData())
 *     request.append(Gui::Tarn::NewFileData(this, &TextHost::newTextDocument, tr("Text document")));
 * @endcode
 */
class GUI_TARN_EXPORT NewFileData
{
public:
    NewFileData() = default;
    NewFileData(QObject *receiver, const char *slot, const QString &description);
    /** Creates the document with @p create, called only while @p receiver lives. */
    NewFileData(QObject *receiver, std::function<bool()> create, const QString &description);
    /** Creates the document with @p receiver's member function @p create. */
    template<class Receiver>
    NewFileData(Receiver *receiver, bool (Receiver::*create)(), const QString &description)
        : NewFileData(static_cast<QObject *>(receiver),
              std::function<bool()>([receiver, create] { return (receiver->*create)(); }),
              description)
    {
    }

    /** True when the receiver is gone, or there is neither a slot nor a function. */
    bool isEmpty() const;

    QPointer<QObject> receiver;
    QString slot;
    /** Set by the function forms; called instead of the slot. */
    std::function<bool()> function;
    QString description;
};

} // namespace Tarn
} // namespace Gui

#endif
