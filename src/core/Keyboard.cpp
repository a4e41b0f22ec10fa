/*
 * Maps key codes to the toolkit's enumerator names and back, and answers whether a key is held
 * down. Two hash tables, built once from digits, letters, function keys and a listed set of named
 * keys, serve the name look-ups. To answer for a held key, modifier keys are asked of the toolkit
 * directly. Other keys come from a tracker object that filters every application event and records
 * presses and releases by scan code and key. The tracker is made on the first query and is only
 * used on the application's thread.
 */
#include <gui/tarn/Keyboard.h>

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>

namespace Gui {
namespace Tarn {

namespace {

struct KeyTable
{
    QHash<int, QString> nameOfKey;
    QHash<QString, Qt::Key> keyOfName;

    void add(Qt::Key key, const QString &name)
    {
        // Both directions are filled together; a repeated key or name keeps the last entry added.
        nameOfKey.insert(key, name);
        keyOfName.insert(name, key);
    }

    void addRange(Qt::Key first, int count, const QString &nameFormat, int firstNumber)
    {
        // For example, Key_F1 with count 35 and first number 1 gives Key_F1 as "Key_F1" up to
        // Key_F1 + 34 as "Key_F35", which relies on these codes being consecutive.
        for (int i = 0; i < count; ++i)
            add(Qt::Key(first + i), nameFormat.arg(firstNumber + i));
    }
};

// Every name is the toolkit's own enumerator name, spelt once through the macro.
// clang-format off
#define TARN_KEY(name) { Qt::Key_##name, "Key_" #name }

const struct
{
    Qt::Key key;
    const char *name;
} namedKeys[] = {
    // Modifiers and locks
    TARN_KEY(Alt), TARN_KEY(Control), TARN_KEY(Shift), TARN_KEY(Meta), TARN_KEY(Menu),
    TARN_KEY(Super_L), TARN_KEY(Super_R), TARN_KEY(Hyper_L), TARN_KEY(Hyper_R), TARN_KEY(CapsLock),
    TARN_KEY(NumLock), TARN_KEY(ScrollLock),
    // Editing and navigation
    TARN_KEY(Escape), TARN_KEY(Tab), TARN_KEY(Backtab), TARN_KEY(Backspace), TARN_KEY(Return),
    TARN_KEY(Enter), TARN_KEY(Insert), TARN_KEY(Delete), TARN_KEY(Pause), TARN_KEY(Print),
    TARN_KEY(SysReq), TARN_KEY(Clear), TARN_KEY(Home), TARN_KEY(End), TARN_KEY(Left), TARN_KEY(Up),
    TARN_KEY(Right), TARN_KEY(Down), TARN_KEY(PageUp), TARN_KEY(PageDown), TARN_KEY(Space),
    TARN_KEY(Help),
    // Browser and media
    TARN_KEY(Forward), TARN_KEY(Stop), TARN_KEY(Refresh), TARN_KEY(Search), TARN_KEY(HomePage),
    TARN_KEY(OpenUrl), TARN_KEY(TrebleUp), TARN_KEY(TrebleDown),
    // ASCII punctuation
    TARN_KEY(Exclam), TARN_KEY(QuoteDbl), TARN_KEY(NumberSign), TARN_KEY(Dollar), TARN_KEY(Percent),
    TARN_KEY(Ampersand), TARN_KEY(Apostrophe), TARN_KEY(ParenLeft), TARN_KEY(ParenRight),
    TARN_KEY(Asterisk), TARN_KEY(Plus), TARN_KEY(Comma), TARN_KEY(Minus), TARN_KEY(Period),
    TARN_KEY(Slash), TARN_KEY(Colon), TARN_KEY(Semicolon), TARN_KEY(Less), TARN_KEY(Equal),
    TARN_KEY(Greater), TARN_KEY(Question), TARN_KEY(At), TARN_KEY(BracketLeft), TARN_KEY(Backslash),
    TARN_KEY(BracketRight), TARN_KEY(AsciiCircum), TARN_KEY(Underscore), TARN_KEY(QuoteLeft),
    TARN_KEY(BraceLeft), TARN_KEY(Bar), TARN_KEY(BraceRight), TARN_KEY(AsciiTilde),
    // Latin-1 supplement, as the toolkit names it
    TARN_KEY(nobreakspace), TARN_KEY(exclamdown), TARN_KEY(cent), TARN_KEY(sterling),
    TARN_KEY(currency), TARN_KEY(yen), TARN_KEY(brokenbar), TARN_KEY(section), TARN_KEY(diaeresis),
    TARN_KEY(copyright), TARN_KEY(ordfeminine), TARN_KEY(guillemotleft), TARN_KEY(notsign),
    TARN_KEY(hyphen), TARN_KEY(registered), TARN_KEY(macron), TARN_KEY(degree), TARN_KEY(plusminus),
    TARN_KEY(twosuperior), TARN_KEY(threesuperior), TARN_KEY(acute), TARN_KEY(mu),
    TARN_KEY(paragraph), TARN_KEY(periodcentered), TARN_KEY(cedilla), TARN_KEY(onesuperior),
    TARN_KEY(masculine), TARN_KEY(guillemotright), TARN_KEY(onequarter), TARN_KEY(onehalf),
    TARN_KEY(threequarters), TARN_KEY(questiondown), TARN_KEY(Agrave), TARN_KEY(Aacute),
    TARN_KEY(Acircumflex), TARN_KEY(Atilde), TARN_KEY(Adiaeresis), TARN_KEY(Aring), TARN_KEY(AE),
    TARN_KEY(Ccedilla), TARN_KEY(Egrave), TARN_KEY(Eacute), TARN_KEY(Ecircumflex),
    TARN_KEY(Ediaeresis), TARN_KEY(Igrave), TARN_KEY(Iacute), TARN_KEY(Icircumflex),
    TARN_KEY(Idiaeresis), TARN_KEY(ETH), TARN_KEY(Ntilde), TARN_KEY(Ograve), TARN_KEY(Oacute),
    TARN_KEY(Ocircumflex), TARN_KEY(Otilde), TARN_KEY(Odiaeresis), TARN_KEY(multiply),
    TARN_KEY(Ooblique), TARN_KEY(Ugrave), TARN_KEY(Uacute), TARN_KEY(Ucircumflex),
    TARN_KEY(Udiaeresis), TARN_KEY(Yacute), TARN_KEY(THORN), TARN_KEY(ssharp), TARN_KEY(division),
    TARN_KEY(ydiaeresis),
};
// clang-format on

#undef TARN_KEY

const KeyTable &keyTable()
{
    static const KeyTable table = [] {
        KeyTable built;
        built.addRange(Qt::Key_0, 10, QStringLiteral("Key_%1"), 0);
        // Letters use their upper-case ASCII codes as key values, so 'A' gives Qt::Key(65), named
        // "Key_A".
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            built.add(Qt::Key(letter), QStringLiteral("Key_") + QLatin1Char(letter));
        built.addRange(Qt::Key_F1, 35, QStringLiteral("Key_F%1"), 1);
        // The named keys come last, so a name in this list replaces any earlier name for the same
        // key.
        for (const auto &entry : namedKeys)
            built.add(entry.key, QLatin1String(entry.name));
        return built;
    }();
    return table;
}

// Only these four keys have a keyboard-modifier flag. Every other key, including the lock keys and
// Super, gives NoModifier and is tracked through events.
Qt::KeyboardModifier modifierOfKey(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

} // namespace

/**
 * Watches every key event of the application and remembers the keys held down.
 * It is a child of the application object, so that it lives exactly as long as
 * the application whose events it sees.
 */
class KeyboardStateTracker : public QObject
{
    Q_OBJECT

public:
    // The tracker is found among the application's direct children, so repeated queries reuse one
    // tracker and install the filter once. A new tracker knows no keys, so a key already down
    // before it existed reads as up.
    static KeyboardStateTracker *forApplication(QCoreApplication *application)
    {
        auto *tracker =
            application->findChild<KeyboardStateTracker *>(QString(), Qt::FindDirectChildrenOnly);
        if (!tracker) {
            tracker = new KeyboardStateTracker(application);
            application->installEventFilter(tracker);
        }
        return tracker;
    }

    bool isDown(Qt::Key key) const
    {
        for (const HeldKey &held : m_heldKeys) {
            if (held.key == key)
                return true;
        }
        return false;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto *keyEvent = static_cast<QKeyEvent *>(event);
            // Auto-repeat events are skipped: a repeated release would otherwise drop a key the
            // user still holds.
            if (!keyEvent->isAutoRepeat())
                noteKey(*keyEvent);
            break;
        }
        // Once the application is inactive it sees no more releases, so every held key is
        // forgotten rather than left down.
        case QEvent::ApplicationDeactivate:
            m_heldKeys.clear();
            break;
        case QEvent::ApplicationStateChange:
            if (static_cast<QApplicationStateChangeEvent *>(event)->applicationState()
                != Qt::ApplicationActive)
                m_heldKeys.clear();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit KeyboardStateTracker(QObject *parent)
        : QObject(parent)
    {
    }

    struct HeldKey
    {
        quint32 scanCode;
        int key;
    };

    void noteKey(const QKeyEvent &event)
    {
        const quint32 scanCode = event.nativeScanCode();
        const int key = event.key();
        if (event.type() == QEvent::KeyPress) {
            // The same event reaches the filter once per widget it propagates to.
            for (const HeldKey &held : m_heldKeys) {
                if (held.scanCode == scanCode && held.key == key)
                    return;
            }
            // Each entry keeps both values, so that a release can match by either.
            m_heldKeys.append({ scanCode, key });
            return;
        }
        // A physical key may be released under another name than it was pressed
        // with ("!" pressed, Shift let go, "1" released): its scan code still
        // matches. Synthesised events have no scan code and match by key.
        m_heldKeys.removeIf([scanCode, key](const HeldKey &held) {
            // A release with scan code 30 removes every entry with scan code 30, whatever its key.
            // A release with scan code 0 removes only entries without a scan code that have its
            // key, never the entry of a physical key.
            return scanCode != 0 ? held.scanCode == scanCode
                                 : held.scanCode == 0 && held.key == key;
        });
    }

    QList<HeldKey> m_heldKeys;
};

QString Keyboard::getKeyName(Qt::Key key)
{
    // A key with no name gives an empty string.
    return keyTable().nameOfKey.value(key);
}

Qt::Key Keyboard::getKey(const QString &name)
{
    // An unknown name gives Qt::Key_unknown; the match is case-sensitive.
    return keyTable().keyOfName.value(name, Qt::Key_unknown);
}

bool Keyboard::isKeyPressedAsync(Qt::Key key)
{
    // Only keys that have a name in the table are ever reported as down.
    if (!keyTable().nameOfKey.contains(key))
        return false;
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    // The tracker's list is only read and written on the application's thread, so calls from other
    // threads, or without a GUI application, answer false.
    if (!application || QThread::currentThread() != application->thread())
        return false;
    const Qt::KeyboardModifier modifier = modifierOfKey(key);
    if (modifier != Qt::NoModifier)
        return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
    return KeyboardStateTracker::forApplication(application)->isDown(key);
}

} // namespace Tarn
} // namespace Gui

#include "Keyboard.moc"
