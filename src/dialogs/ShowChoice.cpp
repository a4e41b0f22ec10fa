/*
 * Holds a three-way show, don't-show or unknown choice and converts it to and from fixed names for
 * storage and translated names for display. Every constructor and setter that takes a value goes
 * through checkedValue, so anything other than the two known choices becomes Unknown.
 */
#include <gui/tarn/ShowChoice.h>

#include <QtCore/QCoreApplication>

namespace Gui {
namespace Tarn {

namespace {

// Indexed by the Value itself, so the order here has to follow the enum's order.
const char *const encodedNames[] = { "DontShow", "Show", "Unknown" };

ShowChoice::Value checkedValue(int value)
{
    // Any other int maps to Unknown.
    return value == ShowChoice::DontShow || value == ShowChoice::Show ? ShowChoice::Value(value)
                                                                      : ShowChoice::Unknown;
}

QString localizedName(ShowChoice::Value value)
{
    switch (value) {
    case ShowChoice::DontShow:
        return QCoreApplication::translate(
            "Gui::Tarn::ShowChoice", "Don't Show", "ShowChoiceValue");
    case ShowChoice::Show:
        return QCoreApplication::translate("Gui::Tarn::ShowChoice", "Show", "ShowChoiceValue");
    default:
        return QCoreApplication::translate("Gui::Tarn::ShowChoice", "Unknown", "ShowChoiceValue");
    }
}

} // namespace

ShowChoice::ShowChoice()
    : m_value(Unknown)
{
}

ShowChoice::ShowChoice(bool show)
    : m_value(show ? Show : DontShow)
{
}

ShowChoice::ShowChoice(Value value)
    : m_value(checkedValue(value))
{
}

ShowChoice::ShowChoice(int value)
    : m_value(checkedValue(value))
{
}

ShowChoice::ShowChoice(const ShowChoice &other) = default;

ShowChoice &ShowChoice::operator=(const ShowChoice &other) = default;

void ShowChoice::setValue(Value value)
{
    m_value = checkedValue(value);
}

ShowChoice::Value ShowChoice::getValue(bool unknownMeansShow) const
{
    // With unknownMeansShow set, Unknown reads as Show; a known value comes back as it is.
    return m_value == Unknown && unknownMeansShow ? Show : m_value;
}

const char *ShowChoice::encode(const ShowChoice &choice, bool unknownMeansShow)
{
    return encodedNames[choice.getValue(unknownMeansShow)];
}

ShowChoice ShowChoice::decode(const char *text)
{
    const QString name = QString::fromUtf8(text ? text : "");
    // Only DontShow and Show are matched, ignoring case, so "show" gives Show while "Unknown", an
    // empty text and a null text all give Unknown.
    for (int value = DontShow; value <= Show; ++value) {
        if (name.compare(QLatin1String(encodedNames[value]), Qt::CaseInsensitive) == 0)
            return ShowChoice(Value(value));
    }
    return ShowChoice(Unknown);
}

QString ShowChoice::encodeAsLocalizedString(const ShowChoice &choice, bool unknownMeansShow)
{
    return localizedName(choice.getValue(unknownMeansShow));
}

ShowChoice ShowChoice::decodeFromLocalizedString(const QString &text)
{
    // Compared against the current translations, so a text written under another language can
    // decode as Unknown.
    if (text.compare(localizedName(Show), Qt::CaseInsensitive) == 0)
        return ShowChoice(Show);
    if (text.compare(localizedName(DontShow), Qt::CaseInsensitive) == 0)
        return ShowChoice(DontShow);
    return ShowChoice(Unknown);
}

} // namespace Tarn
} // namespace Gui
