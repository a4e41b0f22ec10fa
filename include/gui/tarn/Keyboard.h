#ifndef GUI_TARN_KEYBOARD_H
#define GUI_TARN_KEYBOARD_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/**
 * Names of the keys the library knows ("Key_A", "Key_F12", "Key_Alt", ...) and
 * whether such a key is held down right now, for code that has no key event at
 * hand (a drag that changes mode while Control is held, for example).
 *
 * @code
 * const Qt::Key key = Gui::Tarn::Keyboard::getKey(settings.getValue("Pan Key").toString());
 * if (Gui::Tarn::Keyboard::isKeyPressedAsync(key))
 *     startPanning();
 * @endcode
 */
class GUI_TARN_EXPORT Keyboard
{
public:
    /** The toolkit's enumerator name of @p key, or an empty string for a key the library does not
     * know. */
    static QString getKeyName(Qt::Key key);
    /** The key named @p name, or Qt::Key_unknown for a name the library does not know. */
    static Qt::Key getKey(const QString &name);

    /**
     * Whether @p key is down. Shift, Control, Alt and Meta are asked of the window
     * system. Other keys are those the application has seen pressed and not yet
     * released: tracking starts with the first call, and the application forgets
     * them whenever it loses activation. False for a key the library does not know,
     * without a GUI application, and outside the application's thread.
     */
    static bool isKeyPressedAsync(Qt::Key key);
};

} // namespace Tarn
} // namespace Gui

#endif
