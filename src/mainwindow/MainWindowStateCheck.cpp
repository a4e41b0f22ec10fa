#include "MainWindowStateCheck_p.h"

#include <QtCore/QtEndian>

namespace Gui {
namespace Tarn {

namespace {

// The toolkit writes its state with QDataStream (version Qt_5_0, big endian):
// integers are 32 bits, a name is its length in bytes (0xffffffff for a null
// name) followed by UTF-16 code units.
const qint32 versionMarker = 0xff;
const quint8 dockAreaMarker = 0xfd;
const quint8 floatingTabGroupMarker = 0xf9;
// Tool bars with their floating geometry; Qt 6 writes no other tool-bar block.
const quint8 toolBarMarker = 0xfc;
const quint8 sequenceMarker = 0xfc;
const quint8 tabGroupMarker = 0xfa;
const quint8 dockWidgetMarker = 0xfb;
const quint32 nullName = 0xffffffff;

// Flags of a dock widget: visible, floating. Of a tool bar: shown, vertical.
const quint8 twoFlagBits = 0x3;
const quint8 floatingFlag = 0x2;

// The toolkit's four dock and tool-bar areas, by their place in its arrays.
const qint32 areaCount = 4;
enum AreaPlace : qint32 { LeftPlace, RightPlace, TopPlace, BottomPlace };
// Qt::Horizontal and Qt::Vertical.
const quint8 horizontal = 1;
const quint8 vertical = 2;

// No widget is larger than QWIDGETSIZE_MAX; a position or extent beyond it was
// not measured on a screen.
const qint32 largestExtent = 16777215;

/** Reads the toolkit's stream encoding from a byte array, never past its end. */
class StateReader
{
public:
    explicit StateReader(const QByteArray &bytes)
        : bytes(bytes)
    {
    }

    bool atEnd() const { return position == bytes.size(); }
    qsizetype remaining() const { return bytes.size() - position; }

    bool byte(quint8 &value)
    {
        if (remaining() < 1)
            return fail("the state ends early");
        value = quint8(bytes.at(position++));
        return true;
    }

    bool unsigned32(quint32 &value)
    {
        if (remaining() < 4)
            return fail("the state ends early");
        value = qFromBigEndian<quint32>(bytes.constData() + position);
        position += 4;
        return true;
    }

    bool signed32(qint32 &value)
    {
        quint32 raw = 0;
        if (!unsigned32(raw))
            return false;
        value = qint32(raw);
        return true;
    }

    /** A signed integer within [@p lowest, @p highest]. */
    bool integer(qint32 &value, qint32 lowest, qint32 highest, const char *what)
    {
        if (!signed32(value))
            return false;
        return (value >= lowest && value <= highest) || fail(what);
    }

    /** Positions and extents in pixels. */
    bool extents(int count)
    {
        for (int i = 0; i < count; ++i) {
            qint32 value = 0;
            if (!integer(
                    value, -largestExtent, largestExtent, "a position or size is out of range"))
                return false;
        }
        return true;
    }

    /** Integers the toolkit writes and never reads back: any value. */
    bool ignored(int count)
    {
        quint32 value = 0;
        for (int i = 0; i < count; ++i) {
            if (!unsigned32(value))
                return false;
        }
        return true;
    }

    /** A count of entries, each of which takes at least @p entryBytes. */
    bool count(qint32 &value, qint32 lowest, int entryBytes)
    {
        if (!signed32(value))
            return false;
        if (value < lowest || qint64(value) * entryBytes > remaining())
            return fail("a count does not fit the state");
        return true;
    }

    /** An object name: skipped, only its length is checked. */
    bool name()
    {
        quint32 length = 0;
        if (!unsigned32(length))
            return false;
        if (length == nullName)
            return true;
        if (length % 2 != 0 || length > quint64(remaining()))
            return fail("a name does not fit the state");
        position += qsizetype(length);
        return true;
    }

    bool fail(const char *why)
    {
        if (!failure)
            failure = why;
        return false;
    }

    const char *failure = nullptr;

private:
    const QByteArray &bytes;
    qsizetype position = 0;
};

// The smallest encodings of the repeated entries, to judge counts before the loop.
const int smallestDockItemBytes = 1 + 4 + 1 + 4 * 4;
const int smallestDockAreaBytes = 4 + 2 * 4 + 1 + 1 + 4;
const int smallestToolBarLineBytes = 4 + 4;
const int smallestToolBarBytes = 4 + 1 + 4 * 4;

class StateGrammar
{
public:
    StateGrammar(const QByteArray &state, const MainWindowStateCheck::Window &window)
        : reader(state)
        , window(window)
    {
    }

    bool state()
    {
        qint32 marker = 0;
        qint32 version = 0;
        if (!reader.signed32(marker) || !reader.signed32(version))
            return false;
        if (marker != versionMarker)
            return reader.fail("no version marker");
        if (version != window.version)
            return reader.fail("the state is of another version");
        if (!dockAreas())
            return false;
        quint8 marker8 = 0;
        if (!reader.byte(marker8))
            return false;
        while (marker8 == floatingTabGroupMarker) {
            if (!window.floatingTabGroups)
                return reader.fail("a floating tab group in a window that has none");
            if (!reader.extents(4) || !dockItems(1, noPlace, true) || !reader.byte(marker8))
                return false;
        }
        if (marker8 != toolBarMarker)
            return reader.fail("no tool-bar block after the dock areas");
        if (!toolBars())
            return false;
        return reader.atEnd() || reader.fail("bytes after the tool bars");
    }

    StateReader reader;

private:
    static constexpr qint32 noPlace = -1;

    bool dockAreas()
    {
        quint8 marker = 0;
        if (!reader.byte(marker))
            return false;
        if (marker != dockAreaMarker)
            return reader.fail("no dock-area block");
        qint32 areas = 0;
        if (!reader.count(areas, 0, smallestDockAreaBytes))
            return false;
        if (areas > areaCount)
            return reader.fail("more dock areas than a window has");
        qint32 previous = noPlace;
        for (qint32 i = 0; i < areas; ++i) {
            qint32 place = 0;
            if (!reader.integer(place, 0, areaCount - 1, "no such dock area"))
                return false;
            // Written in the order of the toolkit's array, each area once.
            if (place <= previous)
                return reader.fail("dock areas out of order");
            previous = place;
            if (!reader.extents(2) || !dockItems(1, place, true))
                return false;
        }
        if (!reader.extents(2))
            return false;
        // Each corner belongs to one of the two areas that meet there.
        const qint32 cornerAreas[4][2] = {
            { Qt::TopDockWidgetArea, Qt::LeftDockWidgetArea },
            { Qt::TopDockWidgetArea, Qt::RightDockWidgetArea },
            { Qt::BottomDockWidgetArea, Qt::LeftDockWidgetArea },
            { Qt::BottomDockWidgetArea, Qt::RightDockWidgetArea },
        };
        for (const auto &allowed : cornerAreas) {
            qint32 area = 0;
            if (!reader.signed32(area))
                return false;
            if (area != allowed[0] && area != allowed[1])
                return reader.fail("a corner belongs to no area that meets there");
        }
        return true;
    }

    /**
     * One sequence or tab group: its marker, orientation and items. An area's own
     * group (@p place) runs along the area; nested ones may turn.
     */
    bool dockItems(int depth, qint32 place, bool needsItems)
    {
        if (depth > MainWindowStateCheck::maximumNesting)
            return reader.fail("dock areas nested too deeply");
        quint8 marker = 0;
        if (!reader.byte(marker))
            return false;
        if (marker != sequenceMarker && marker != tabGroupMarker)
            return reader.fail("no sequence or tab-group marker");
        qint32 currentTab = -1;
        if (marker == tabGroupMarker && !reader.signed32(currentTab))
            return false;
        quint8 orientation = 0;
        if (!reader.byte(orientation))
            return false;
        if (orientation != horizontal && orientation != vertical)
            return reader.fail("no such orientation");
        if (place != noPlace) {
            const bool sideArea = place == LeftPlace || place == RightPlace;
            if (orientation != (sideArea ? vertical : horizontal))
                return reader.fail("an area turned across its side");
        }
        qint32 items = 0;
        if (!reader.count(items, needsItems ? 1 : 0, smallestDockItemBytes))
            return false;
        if (currentTab < -1 || currentTab >= items)
            return reader.fail("the current tab is not in its group");
        for (qint32 i = 0; i < items; ++i) {
            quint8 itemMarker = 0;
            if (!reader.byte(itemMarker))
                return false;
            if (itemMarker == dockWidgetMarker) {
                quint8 flags = 0;
                if (!reader.name() || !reader.byte(flags))
                    return false;
                if (flags & ~twoFlagBits)
                    return reader.fail("unknown dock widget flags");
                // Floating: x, y, width, height. Docked: position and size, then the
                // minimum and maximum, which are not read back (the maximum of a
                // group is a sum and may be anything).
                const bool floating = flags & floatingFlag;
                if (!reader.extents(floating ? 4 : 2) || !reader.ignored(floating ? 0 : 2))
                    return false;
            } else if (itemMarker == sequenceMarker) {
                if (!reader.extents(2) || !reader.ignored(2)
                    || !dockItems(depth + 1, noPlace, false))
                    return false;
            } else {
                return reader.fail("no dock widget or sequence marker");
            }
        }
        return true;
    }

    bool toolBars()
    {
        qint32 lines = 0;
        if (!reader.count(lines, 0, smallestToolBarLineBytes))
            return false;
        qint32 previous = 0;
        for (qint32 i = 0; i < lines; ++i) {
            qint32 place = 0;
            if (!reader.integer(place, 0, areaCount - 1, "no such tool-bar area"))
                return false;
            // Lines are written area by area.
            if (place < previous)
                return reader.fail("tool-bar lines out of order");
            previous = place;
            qint32 toolBarCount = 0;
            if (!reader.count(toolBarCount, 0, smallestToolBarBytes))
                return false;
            for (qint32 k = 0; k < toolBarCount; ++k) {
                quint8 shown = 0;
                if (!reader.name() || !reader.byte(shown))
                    return false;
                if (shown & ~twoFlagBits)
                    return reader.fail("unknown tool-bar flags");
                // Position and preferred size (-1 when the person never resized it).
                if (!reader.extents(2))
                    return false;
                // The floating geometry packed in two words; both 0 when docked.
                quint32 packed0 = 0;
                quint32 packed1 = 0;
                if (!reader.unsigned32(packed0) || !reader.unsigned32(packed1))
                    return false;
                if (!(packed0 & 1) && (packed0 != 0 || packed1 != 0))
                    return reader.fail("a docked tool bar with a floating geometry");
            }
        }
        return true;
    }

    const MainWindowStateCheck::Window window;
};

} // namespace

bool MainWindowStateCheck::isSound(const QByteArray &state, const Window &window, QString *reason)
{
    StateGrammar grammar(state, window);
    const bool sound = grammar.state();
    if (!sound && reason)
        *reason = QString::fromLatin1(grammar.reader.failure);
    return sound;
}

} // namespace Tarn
} // namespace Gui
