#ifndef GUI_TARN_HEXTEXT_P_H
#define GUI_TARN_HEXTEXT_P_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/**
 * Byte arrays as the layout document keeps them: two lower-case hex digits and a blank
 * per byte, twenty bytes to an indented line.
 */
QString hexTextFromBytes(const QByteArray &bytes);
/** The bytes of @p text written by hexTextFromBytes(); empty when any part is not hex. */
QByteArray bytesFromHexText(const QString &text);

} // namespace Tarn
} // namespace Gui

#endif
