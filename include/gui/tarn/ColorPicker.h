#ifndef GUI_TARN_COLORPICKER_H
#define GUI_TARN_COLORPICKER_H

#include <gui/tarn/ColorPickerButton.h>

namespace Gui {
namespace Tarn {

class ColorPickerImp;

/**
 * A colour picker button with one of the standard colour sets (17, 40 or 70
 * colours) and, optionally, a "Default" entry that stands for no colour at all
 * (an invalid QColor).
 *
 * @code
 * auto *background = new Gui::Tarn::ColorPicker(Gui::Tarn::ColorPicker::StandardColors40,
 *     this, "background", true, true);
 * connect(background, &Gui::Tarn::ColorPicker::colorChanged, view, [view](const QColor &c) {
 *     view->setBackgroundBrush(c.isValid() ? QBrush(c) : QBrush()); // Default: no brush
 * });
 * @endcode
 */
class GUI_TARN_EXPORT ColorPicker : public ColorPickerButton
{
    Q_OBJECT

public:
    /** The colour set a constructor inserts. */
    enum InitColors {
        NoColors = 0,
        StandardColors17 = 1,
        StandardColors40 = 2,
        StandardColors70 = 3,
    };
    Q_ENUM(InitColors)

    /** A picker with the 40-colour set. @p flag enables the colour dialog ("More..."). */
    explicit ColorPicker(QWidget *parent, const char *name = nullptr, bool flag = true,
        bool defaultColorVisible = false);
    /** A picker with @p columns columns (0 or less: automatic) and the set @p colors. */
    ColorPicker(int columns, InitColors colors, QWidget *parent = nullptr,
        const char *name = nullptr, bool flag = true, bool defaultColorVisible = false);
    explicit ColorPicker(InitColors colors = NoColors, QWidget *parent = nullptr,
        const char *name = nullptr, bool flag = true, bool defaultColorVisible = false);
    ~ColorPicker() override;

    /**
     * Adds the set @p colors after the colours already there; any other value adds
     * nothing. The 40 and 70 sets also set the columns (8 and 10). The "Default"
     * entry comes first, once, when it is visible.
     */
    void setStandardColors(InitColors colors);
    void setStandardColors17();
    void setStandardColors40();
    void setStandardColors70();

    bool isDefaultColorVisible() const;

    /** Custom colours are not kept; these do nothing. */
    static void loadCustomColors();
    static void saveCustomColors();

private:
    std::unique_ptr<ColorPickerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
