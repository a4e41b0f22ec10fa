/*
 * Tests Keyboard's table of key names and its tracking of which keys are down. Key events are sent
 * to a KeySink widget owned by the test object, and Keyboard::isKeyPressedAsync is asked after
 * each event. The cases cover press and release, auto-repeat, a release reported under another key
 * with the same scan code, the application losing activation, and modifiers. The pressed-key tests
 * start by checking that their key is up and end with it released or forgotten, so no state
 * carries into the next test function.
 */
#include <gui/tarn/Keyboard.h>

#include "TestMain.h"

#include <QtCore/QMetaEnum>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QWidget>

using Gui::Tarn::Keyboard;

// Lets Qt::Key serve as a QTest data column type.
Q_DECLARE_METATYPE(Qt::Key)

namespace {

/** A widget that takes every key, as a focused editor would. */
class KeySink : public QWidget
{
protected:
    // Accepting every press and release stands in for a focused editor that consumes the keys.
    void keyPressEvent(QKeyEvent *event) override { event->accept(); }
    void keyReleaseEvent(QKeyEvent *event) override { event->accept(); }
};

// Builds the key event by hand so a test can choose the scan code and the auto-repeat flag, which
// QTest::keyPress does not take; the native virtual key and native modifiers are zero and the text
// is empty.
void sendKey(
    QWidget *receiver, QEvent::Type type, Qt::Key key, quint32 scanCode, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, QString(), autoRepeat);
    // sendEvent delivers the event at once, so the query that follows already sees it.
    QApplication::sendEvent(receiver, &event);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private:
    // The sink is never shown or focused; every event is sent to it directly.
    KeySink m_sink;

private Q_SLOTS:
    void keyNameIsTheToolkitEnumeratorName_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("digit") << Qt::Key_0 << "Key_0";
        QTest::newRow("letter") << Qt::Key_A << "Key_A";
        QTest::newRow("last letter") << Qt::Key_Z << "Key_Z";
        QTest::newRow("function key") << Qt::Key_F12 << "Key_F12";
        QTest::newRow("last function key") << Qt::Key_F35 << "Key_F35";
        QTest::newRow("modifier") << Qt::Key_Alt << "Key_Alt";
        QTest::newRow("navigation") << Qt::Key_PageDown << "Key_PageDown";
        QTest::newRow("media") << Qt::Key_TrebleDown << "Key_TrebleDown";
        QTest::newRow("punctuation") << Qt::Key_AsciiTilde << "Key_AsciiTilde";
        // Key_nobreakspace (0xa0) through Key_ydiaeresis (0xff) bound the Latin-1 keys of Qt::Key.
        QTest::newRow("first latin-1") << Qt::Key_nobreakspace << "Key_nobreakspace";
        QTest::newRow("latin-1 letter") << Qt::Key_Ooblique << "Key_Ooblique";
        QTest::newRow("last latin-1") << Qt::Key_ydiaeresis << "Key_ydiaeresis";
    }

    void keyNameIsTheToolkitEnumeratorName()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, name);
        QCOMPARE(Keyboard::getKeyName(key), name);
        // The name must also map back to the same key.
        QCOMPARE(Keyboard::getKey(name), key);
    }

    void keyOutsideTheTableHasNoNameAndIsNeverPressed_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("unknown key") << Qt::Key_unknown;
        QTest::newRow("volume key") << Qt::Key_VolumeUp;
        QTest::newRow("alt gr") << Qt::Key_AltGr;
        QTest::newRow("back") << Qt::Key_Back;
        // 0xf8 has no enumerator in Qt::Key, so it is outside any table built from enumerator
        // names.
        QTest::newRow("no enumerator") << Qt::Key(0xf8);
    }

    void keyOutsideTheTableHasNoNameAndIsNeverPressed()
    {
        QFETCH(Qt::Key, key);
        QCOMPARE(Keyboard::getKeyName(key), QString());
        // The key is pressed and then checked to be still up; the release that follows keeps the
        // sink's event pairs balanced.
        sendKey(&m_sink, QEvent::KeyPress, key, 0);
        QVERIFY2(!Keyboard::isKeyPressedAsync(key), "a key outside the table is never down");
        sendKey(&m_sink, QEvent::KeyRelease, key, 0);
    }

    void nameOutsideTheTableGivesUnknownKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("made up") << "Key_Nothing";
        QTest::newRow("toolkit name outside the table") << "Key_VolumeUp";
        // Key_Any shares its value with Key_Space, and the table uses the name Key_Space, so the
        // alias is not accepted.
        QTest::newRow("alias of a key in the table") << "Key_Any";
        // Name lookup is case-sensitive.
        QTest::newRow("wrong case") << "key_a";
    }

    void nameOutsideTheTableGivesUnknownKey()
    {
        QFETCH(QString, name);
        // 0x1ffffff is the value of Qt::Key_unknown.
        QCOMPARE(int(Keyboard::getKey(name)), 0x1ffffff);
    }

    void tableHoldsTheToolkitNamesOf211Keys()
    {
        const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
        int named = 0;
        for (int i = 0; i < keys.keyCount(); ++i) {
            const auto key = Qt::Key(keys.value(i));
            const QString name = Keyboard::getKeyName(key);
            // A key with no name lies outside the table and is skipped.
            if (name.isEmpty())
                continue;
            // Every name in the table must be a real enumerator of that value and must map back to
            // the key.
            QCOMPARE(keys.keyToValue(name.toLatin1().constData()), int(key));
            QCOMPARE(Keyboard::getKey(name), key);
            // Enumerators that share a value (Key_Space and Key_Any) are counted once: at Key_Any
            // the table gives "Key_Space", which does not match, so exactly the 211 names the
            // table holds are counted.
            if (name == QLatin1String(keys.key(i)))
                ++named;
        }
        QCOMPARE(named, 211);
    }

    void keyIsPressedFromPressUntilRelease_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("letter") << Qt::Key_A;
        QTest::newRow("digit") << Qt::Key_5;
        QTest::newRow("function key") << Qt::Key_F5;
        QTest::newRow("space") << Qt::Key_Space;
        QTest::newRow("super") << Qt::Key_Super_L;
        QTest::newRow("lock") << Qt::Key_CapsLock;
        QTest::newRow("latin-1") << Qt::Key_ydiaeresis;
    }

    void keyIsPressedFromPressUntilRelease()
    {
        QFETCH(Qt::Key, key);
        QVERIFY2(!Keyboard::isKeyPressedAsync(key), "not down before it is pressed");
        QTest::keyPress(&m_sink, key);
        QVERIFY2(Keyboard::isKeyPressedAsync(key), "down once pressed");
        // Key_B appears in no row, so it must stay up whatever was pressed.
        QVERIFY2(!Keyboard::isKeyPressedAsync(Qt::Key_B), "other keys stay up");
        QTest::keyRelease(&m_sink, key);
        QVERIFY2(!Keyboard::isKeyPressedAsync(key), "up once released");
    }

    void keyStaysPressedThroughAutoRepeat()
    {
        QVERIFY(!Keyboard::isKeyPressedAsync(Qt::Key_Down));
        sendKey(&m_sink, QEvent::KeyPress, Qt::Key_Down, 0);
        // A repeated key arrives as a release and a press both flagged auto-repeat; that release
        // must not put the key up.
        sendKey(&m_sink, QEvent::KeyRelease, Qt::Key_Down, 0, true);
        sendKey(&m_sink, QEvent::KeyPress, Qt::Key_Down, 0, true);
        QVERIFY(Keyboard::isKeyPressedAsync(Qt::Key_Down));
        sendKey(&m_sink, QEvent::KeyRelease, Qt::Key_Down, 0);
        QVERIFY(!Keyboard::isKeyPressedAsync(Qt::Key_Down));
    }

    void keyReleasedUnderAnotherNameIsReleased()
    {
        // Shift+1 is pressed as "!"; Shift goes up first, so the release reports "1".
        const quint32 scanCodeOfOne = 10;
        QVERIFY(!Keyboard::isKeyPressedAsync(Qt::Key_Exclam));
        sendKey(&m_sink, QEvent::KeyPress, Qt::Key_Exclam, scanCodeOfOne);
        QVERIFY(Keyboard::isKeyPressedAsync(Qt::Key_Exclam));
        // The release is matched to the press by scan code 10, not by key, and it leaves neither
        // Key_Exclam nor Key_1 down.
        sendKey(&m_sink, QEvent::KeyRelease, Qt::Key_1, scanCodeOfOne);
        QVERIFY(!Keyboard::isKeyPressedAsync(Qt::Key_Exclam));
        QVERIFY(!Keyboard::isKeyPressedAsync(Qt::Key_1));
    }

    void heldKeysAreForgottenWhenApplicationLosesActivation_data()
    {
        QTest::addColumn<int>("state");
        // -1 selects a plain ApplicationDeactivate event; the other rows send an application state
        // change with that state.
        QTest::newRow("deactivated") << -1;
        QTest::newRow("inactive") << int(Qt::ApplicationInactive);
        QTest::newRow("hidden") << int(Qt::ApplicationHidden);
        QTest::newRow("suspended") << int(Qt::ApplicationSuspended);
    }

    void heldKeysAreForgottenWhenApplicationLosesActivation()
    {
        QFETCH(int, state);
        QVERIFY(!Keyboard::isKeyPressedAsync(Qt::Key_Q));
        QTest::keyPress(&m_sink, Qt::Key_Q);
        QVERIFY(Keyboard::isKeyPressedAsync(Qt::Key_Q));
        // The key goes up while another program has the keyboard: no release arrives.
        if (state < 0) {
            QEvent deactivate(QEvent::ApplicationDeactivate);
            QApplication::sendEvent(qApp, &deactivate);
        } else {
            QApplicationStateChangeEvent change { Qt::ApplicationState(state) };
            QApplication::sendEvent(qApp, &change);
        }
        QVERIFY2(
            !Keyboard::isKeyPressedAsync(Qt::Key_Q), "a deactivated application holds no keys");
    }

    void heldKeysSurviveReactivation()
    {
        QTest::keyPress(&m_sink, Qt::Key_W);
        // Becoming active again must not clear keys that are held.
        QApplicationStateChangeEvent change(Qt::ApplicationActive);
        QApplication::sendEvent(qApp, &change);
        QVERIFY(Keyboard::isKeyPressedAsync(Qt::Key_W));
        QTest::keyRelease(&m_sink, Qt::Key_W);
    }

    void modifierFollowsTheKeyboardModifiers_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("modifier");
        QTest::newRow("shift") << Qt::Key_Shift << int(Qt::ShiftModifier);
        QTest::newRow("control") << Qt::Key_Control << int(Qt::ControlModifier);
        QTest::newRow("alt") << Qt::Key_Alt << int(Qt::AltModifier);
        QTest::newRow("meta") << Qt::Key_Meta << int(Qt::MetaModifier);
    }

    void modifierFollowsTheKeyboardModifiers()
    {
        // Other platforms take the modifier state from the real keyboard, so the synthesised
        // modifiers would not show there.
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("only the offscreen platform takes its modifier state from synthesised events");
        QFETCH(Qt::Key, key);
        QFETCH(int, modifier);
        QVERIFY(!Keyboard::isKeyPressedAsync(key));
        // Only X is sent as a key; the modifier key is expected to count as down because the event
        // carries its modifier.
        QTest::keyPress(&m_sink, Qt::Key_X, Qt::KeyboardModifiers(modifier));
        QVERIFY2(Keyboard::isKeyPressedAsync(key), "down while the modifier is held");
        QTest::keyRelease(&m_sink, Qt::Key_X, Qt::KeyboardModifiers(modifier));
        // A synthesised modifier release still carries its modifier, as X11 does; the
        // next key event shows the modifier up.
        QTest::keyClick(&m_sink, Qt::Key_X);
        QVERIFY2(!Keyboard::isKeyPressedAsync(key), "up once the modifier is released");
    }
};

TARN_TEST_MAIN(TestKeyboard)

#include "test_keyboard.moc"
