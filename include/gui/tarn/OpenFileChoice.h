#ifndef GUI_TARN_OPENFILECHOICE_H
#define GUI_TARN_OPENFILECHOICE_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>

namespace Gui {
namespace Tarn {

class OpenFileData;

/** A file to open and the slot that opens it, as File Open decided. */
class GUI_TARN_EXPORT OpenFileChoice
{
public:
    OpenFileChoice() = default;
    OpenFileChoice(const OpenFileData &data, const QString &fileName);

    /** Takes the receiver, slot and function of @p data. */
    void set(const OpenFileData &data, const QString &fileName);
    /** True when the receiver is gone, there is neither a slot nor a function, or the
     *  file name is empty. */
    bool isEmpty() const;

    QPointer<QObject> receiver;
    QString slot;
    std::function<bool(const QString &)> function;
    QString fileName;
};

} // namespace Tarn
} // namespace Gui

#endif
