#ifndef GUI_TARN_COLOR_H
#define GUI_TARN_COLOR_H

#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/port/StringBase.h>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>

namespace Gui {
namespace Tarn {

/**
 * A QColor that can be built from a colour name held in a portability-library
 * string, and that knows its English name. The colours of the highlight menu
 * come from here too.
 *
 * @code
 * const Gui::Tarn::Color color(Port::StringBase<char>("darkorange"));
 * menu->addAction(Gui::Tarn::Color::getEnglishName(color));
 * @endcode
 */
class GUI_TARN_EXPORT Color : public QColor
{
public:
    using QColor::QColor;
    Color(const QColor &color); // NOLINT: implicit, a Color is a QColor
    /**
     * The colour named @p name as QColor::fromString() reads it ("red",
     * "#ff0000"); an unknown name gives an invalid colour.
     */
    explicit Color(const Port::StringBase<char> &name);

    /**
     * The toolkit's global colours red, dark red, green, dark green, blue, dark
     * blue, cyan, dark cyan, magenta, dark magenta, yellow and dark yellow, in
     * this order.
     */
    static QList<QColor> getHighlightColors();

    /**
     * The name QColor::colorNames() gives a valid colour with the same red, green,
     * blue and alpha components; where several names share a colour, the one that
     * sorts first ("aqua" before "cyan", "gray" before "grey"). A colour without a
     * name gives its hexadecimal form, QColor::name().
     */
    static QString getEnglishName(const QColor &color);
    QString getEnglishName() const;
};

} // namespace Tarn
} // namespace Gui

#endif
