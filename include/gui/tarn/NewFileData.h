#ifndef GUI_TARN_NEWFILEDATA_H
#define GUI_TARN_NEWFILEDATA_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QPointer>
#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/**
 * A kind of document that File New can create: the slot that creates it
 * ("1newSchematic()", no arguments, returns bool) and the text the user sees.
 *
 * @code
 * if (request.wantsNewFileData())
 *     request.append(Gui::Tarn::NewFileData(this, "1newTextDocument()", tr("Text document")));
 * @endcode
 */
class GUI_TARN_EXPORT NewFileData
{
public:
    NewFileData() = default;
    NewFileData(QObject *receiver, const char *slot, const QString &description);

    /** True when the receiver is gone or the slot is empty. */
    bool isEmpty() const;

    QPointer<QObject> receiver;
    QString slot;
    QString description;
};

} // namespace Tarn
} // namespace Gui

#endif
