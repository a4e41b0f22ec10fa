/*
 * Fills a colour-picker button with one of three built-in colour sets: 17 Qt global colours, 40
 * RGB colours in 8 columns, or 70 RGB colours in 10 columns. All the constructors delegate to the
 * full one, which names the object, loads the requested set and left-aligns the button text. A
 * "Default" entry, an invalid QColor, is put first when the picker was created with the default
 * colour visible and no such entry exists yet.
 */
#include <gui/tarn/ColorPicker.h>

namespace Gui {
namespace Tarn {

namespace {

struct Rgb
{
    int red, green, blue;
};

// In the order of the grid, left to right and row by row.
// clang-format off
const Rgb colors40[] = {
    { 0, 0, 0 }, { 128, 64, 0 }, { 64, 64, 0 }, { 0, 64, 0 }, { 0, 64, 128 }, { 0, 0, 128 },
    { 64, 64, 128 }, { 64, 64, 64 },
    { 128, 0, 0 }, { 255, 128, 0 }, { 128, 128, 0 }, { 0, 128, 0 }, { 0, 128, 128 }, { 0, 0, 255 },
    { 128, 128, 192 }, { 128, 128, 128 },
    { 255, 0, 0 }, { 255, 160, 64 }, { 128, 192, 0 }, { 0, 128, 64 }, { 0, 255, 192 },
    { 0, 128, 255 }, { 128, 0, 128 }, { 160, 160, 160 },
    { 255, 0, 255 }, { 255, 192, 192 }, { 255, 255, 0 }, { 0, 255, 0 }, { 0, 255, 255 },
    { 0, 192, 255 }, { 192, 0, 128 }, { 192, 192, 192 },
    { 255, 128, 192 }, { 255, 192, 128 }, { 255, 255, 192 }, { 192, 255, 192 },
    { 192, 255, 255 }, { 128, 192, 255 }, { 255, 192, 255 }, { 255, 255, 255 },
};

const Rgb colors70[] = {
    { 255, 255, 255 }, { 255, 192, 192 }, { 255, 224, 192 }, { 255, 255, 192 }, { 192, 255, 192 },
    { 192, 255, 236 }, { 192, 236, 255 }, { 192, 192, 255 }, { 236, 192, 255 }, { 255, 192, 236 },
    { 212, 212, 212 }, { 255, 128, 128 }, { 255, 192, 128 }, { 255, 255, 128 }, { 128, 255, 128 },
    { 128, 255, 216 }, { 128, 216, 255 }, { 128, 128, 255 }, { 216, 128, 255 }, { 255, 128, 216 },
    { 170, 170, 170 }, { 255, 64, 64 }, { 255, 160, 64 }, { 255, 255, 64 }, { 64, 255, 64 },
    { 64, 255, 196 }, { 64, 196, 255 }, { 64, 64, 255 }, { 196, 64, 255 }, { 255, 64, 196 },
    { 128, 128, 128 }, { 255, 0, 0 }, { 255, 128, 0 }, { 255, 255, 0 }, { 0, 255, 0 },
    { 0, 255, 176 }, { 0, 176, 255 }, { 0, 0, 255 }, { 176, 0, 255 }, { 255, 0, 176 },
    { 84, 84, 84 }, { 192, 0, 0 }, { 192, 96, 0 }, { 192, 192, 0 }, { 0, 192, 0 },
    { 0, 192, 133 }, { 0, 133, 192 }, { 0, 0, 192 }, { 133, 0, 192 }, { 192, 0, 133 },
    { 42, 42, 42 }, { 128, 0, 0 }, { 128, 64, 0 }, { 128, 128, 0 }, { 0, 128, 0 },
    { 0, 128, 88 }, { 0, 88, 128 }, { 0, 0, 128 }, { 88, 0, 128 }, { 128, 0, 88 },
    { 0, 0, 0 }, { 64, 0, 0 }, { 64, 32, 0 }, { 64, 64, 0 }, { 0, 64, 0 },
    { 0, 64, 44 }, { 0, 44, 64 }, { 0, 0, 64 }, { 44, 0, 64 }, { 64, 0, 44 },
};

// The 17-colour set has no column count of its own; setStandardColors leaves the button's columns
// as they are for it.
const Qt::GlobalColor colors17[] = {
    Qt::black, Qt::white, Qt::red, Qt::darkRed, Qt::green, Qt::darkGreen, Qt::blue,
    Qt::darkBlue, Qt::cyan, Qt::darkCyan, Qt::magenta, Qt::darkMagenta, Qt::yellow,
    Qt::darkYellow, Qt::gray, Qt::darkGray, Qt::lightGray,
};
// clang-format on

} // namespace

class ColorPickerImp
{
public:
    explicit ColorPickerImp(bool defaultVisible)
        : defaultColorVisible(defaultVisible)
    {
    }

    // Fixed at construction. It decides whether setStandardColors adds the "Default" entry.
    const bool defaultColorVisible;
};

ColorPicker::ColorPicker(QWidget *parent, const char *name, bool flag, bool defaultColorVisible)
    : ColorPicker(-1, StandardColors40, parent, name, flag, defaultColorVisible)
{
}

ColorPicker::ColorPicker(int columns, InitColors colors, QWidget *parent, const char *name,
    bool flag, bool defaultColorVisible)
    : ColorPickerButton(parent, columns, flag)
    , d(new ColorPickerImp(defaultColorVisible))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setStandardColors(colors);
    // The style sheet left-aligns the button text.
    setStyleSheet(QStringLiteral("QPushButton { text-align: left center }"));
}

ColorPicker::ColorPicker(
    InitColors colors, QWidget *parent, const char *name, bool flag, bool defaultColorVisible)
    : ColorPicker(-1, colors, parent, name, flag, defaultColorVisible)
{
}

ColorPicker::~ColorPicker() = default;

void ColorPicker::setStandardColors(InitColors colors)
{
    // Any other value returns at once and changes nothing, including the Default entry.
    if (colors != StandardColors17 && colors != StandardColors40 && colors != StandardColors70)
        return;
    // Each set starts with "Default", but a picker needs only one.
    int index = 0;
    bool hasDefault = false;
    // An invalid colour marks an existing Default entry. The scan stops at the first one found, so
    // a second Default is never inserted.
    for (int i = 0; i < colorCount() && !hasDefault; ++i)
        hasDefault = !color(i).isValid();
    // The Default entry goes to position 0, ahead of every other colour.
    if (d->defaultColorVisible && !hasDefault)
        insertColor(QColor(), tr("Default"), index);
    // The set's colours are appended after everything already in the picker, including the Default
    // entry just inserted.
    index = colorCount();
    switch (colors) {
    case StandardColors17:
        for (Qt::GlobalColor global : colors17)
            insertColor(QColor(global), index++);
        break;
    case StandardColors40:
        for (const Rgb &rgb : colors40)
            insertColor(QColor(rgb.red, rgb.green, rgb.blue), index++);
        // 40 colours in 8 columns give 5 full rows, in the order of the table.
        setColumns(8);
        break;
    case StandardColors70:
        for (const Rgb &rgb : colors70)
            insertColor(QColor(rgb.red, rgb.green, rgb.blue), index++);
        // 70 colours in 10 columns give 7 full rows.
        setColumns(10);
        break;
    default:
        break;
    }
}

void ColorPicker::setStandardColors17()
{
    setStandardColors(StandardColors17);
}

void ColorPicker::setStandardColors40()
{
    setStandardColors(StandardColors40);
}

void ColorPicker::setStandardColors70()
{
    setStandardColors(StandardColors70);
}

bool ColorPicker::isDefaultColorVisible() const
{
    return d->defaultColorVisible;
}

void ColorPicker::loadCustomColors()
{
}

void ColorPicker::saveCustomColors()
{
}

} // namespace Tarn
} // namespace Gui
