#ifndef GUI_TARN_SHOWCHOICE_H
#define GUI_TARN_SHOWCHOICE_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/**
 * Whether a "do not show this again" dialog is to be shown: the answer a person
 * gave once, or Unknown when none was given. Its text forms are the ones kept
 * in the settings store ("DontShow", "Show", "Unknown") and translated ones for
 * display.
 *
 * @code
 * const Gui::Tarn::ShowChoice choice = Gui::Tarn::ShowChoice::decode("show");
 * if (choice.getValue(true) == Gui::Tarn::ShowChoice::Show) ...
 * @endcode
 */
class GUI_TARN_EXPORT ShowChoice
{
public:
    enum Value { DontShow = 0, Show = 1, Unknown = 2 };

    /** Unknown. */
    ShowChoice();
    /** Show for true, DontShow for false. */
    ShowChoice(bool show); // NOLINT: implicit, a choice is a yes or a no
    /** Any value other than DontShow and Show is stored as Unknown. */
    ShowChoice(Value value); // NOLINT: implicit, like the enumeration itself
    /** A number other than 0 (DontShow) and 1 (Show) gives Unknown, never a
     * bool's Show. */
    explicit ShowChoice(int value);
    ShowChoice(const ShowChoice &other);
    ShowChoice &operator=(const ShowChoice &other);

    void setValue(Value value);
    /** The value; Unknown becomes Show when @p unknownMeansShow. */
    Value getValue(bool unknownMeansShow = false) const;

    /** "DontShow", "Show" or "Unknown", after the mapping of getValue(). */
    static const char *encode(const ShowChoice &choice, bool unknownMeansShow = false);
    /** The value named by @p text in any case; Unknown for anything else or null.
     */
    static ShowChoice decode(const char *text);
    /** "Don't Show", "Show" or "Unknown" in the user's language. */
    static QString encodeAsLocalizedString(const ShowChoice &choice, bool unknownMeansShow = false);
    static ShowChoice decodeFromLocalizedString(const QString &text);

    friend bool operator==(const ShowChoice &a, const ShowChoice &b)
    {
        return a.m_value == b.m_value;
    }
    friend bool operator!=(const ShowChoice &a, const ShowChoice &b)
    {
        return a.m_value != b.m_value;
    }

private:
    Value m_value;
};

} // namespace Tarn
} // namespace Gui

#endif
