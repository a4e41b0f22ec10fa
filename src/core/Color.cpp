/*
 * Converts between colours and names: a colour made from a name goes through the toolkit's parser,
 * and getEnglishName() looks the colour's RGBA value up in a table of the toolkit's named colours,
 * built once. A colour with no entry falls back to the toolkit's "#rrggbb" form.
 */
#include <gui/tarn/Color.h>

#include <gui/tarn/String.h>

#include <QtCore/QHash>
#include <QtCore/QStringList>

namespace Gui {
namespace Tarn {

namespace {

const QHash<QRgb, QString> &namesByRgba()
{
    // The table is built on the first call, and the language makes this initialisation run once
    // even with concurrent callers.
    static const QHash<QRgb, QString> names = [] {
        QHash<QRgb, QString> byRgba;
        const QStringList colorNames = QColor::colorNames();
        for (const QString &name : colorNames) {
            const QColor color = QColor::fromString(name);
            if (!color.isValid())
                continue;
            // Several names share some colours (aqua and cyan, gray and grey); the
            // one that sorts first wins, whatever order the toolkit lists them in.
            auto existing = byRgba.find(color.rgba());
            if (existing == byRgba.end())
                byRgba.insert(color.rgba(), name);
            else if (name < *existing)
                *existing = name;
        }
        return byRgba;
    }();
    return names;
}

} // namespace

Color::Color(const QColor &color)
    : QColor(color)
{
}

Color::Color(const Port::StringBase<char> &name)
    : QColor(QColor::fromString(String::convert(name)))
{
}

QList<QColor> Color::getHighlightColors()
{
    return { Qt::red, Qt::darkRed, Qt::green, Qt::darkGreen, Qt::blue, Qt::darkBlue, Qt::cyan,
        Qt::darkCyan, Qt::magenta, Qt::darkMagenta, Qt::yellow, Qt::darkYellow };
}

QString Color::getEnglishName(const QColor &color)
{
    if (color.isValid()) {
        // The match is on the full RGBA value, so a colour whose alpha differs from every named
        // colour's finds no entry and gets its hex form.
        const auto found = namesByRgba().constFind(color.rgba());
        if (found != namesByRgba().constEnd())
            return *found;
    }
    return color.name();
}

QString Color::getEnglishName() const
{
    return getEnglishName(*this);
}

} // namespace Tarn
} // namespace Gui
