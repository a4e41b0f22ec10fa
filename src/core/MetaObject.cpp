/*
 * Calls slots by name through the toolkit's meta-object system and checks that named slots exist.
 * Slot names are normalised first by dropping a leading digit, the argument list and surrounding
 * blanks. Calls go through QMetaObject::invokeMethod with up to ten generic arguments, and a
 * failed call is traced to standard error through Debug. When checkSlot() finds a slot missing, it
 * stops debug builds and logs in release builds.
 */
#include <gui/tarn/MetaObject.h>

#include <gui/tarn/Debug.h>

#include <QtCore/QLoggingCategory>
#include <QtCore/QMetaMethod>
#include <QtCore/QMetaObject>

namespace Gui {
namespace Tarn {

namespace {

const int maximumArgumentCount = 10;

#ifdef QT_NO_DEBUG
// Debug builds stop at a missing slot instead of logging it.
Q_LOGGING_CATEGORY(lcSlots, "gui.tarn.slots", QtInfoMsg)
#endif

/**
 * The method QMetaObject::invokeMethod() will pick for these arguments, found
 * the way it finds it: by the signature built from the argument type names.
 */
QMetaMethod findMethod(const QObject *receiver, const QByteArray &name,
    const QGenericArgument (&arguments)[maximumArgumentCount])
{
    // Argument type names are joined in order up to the first unnamed argument: name "f" with
    // arguments int and QString gives "f(int,QString)".
    QByteArray signature = name + '(';
    for (const QGenericArgument &argument : arguments) {
        if (!argument.name() || !*argument.name())
            break;
        if (!signature.endsWith('('))
            signature += ',';
        signature += argument.name();
    }
    signature += ')';
    const QMetaObject *metaObject = receiver->metaObject();
    const int index =
        metaObject->indexOfMethod(QMetaObject::normalizedSignature(signature.constData()));
    // When no signature matches, an invalid method is returned; its return type is not Void, so
    // the caller keeps the result it asked for.
    return index < 0 ? QMetaMethod() : metaObject->method(index);
}

} // namespace

QByteArray MetaObject::normalizedName(const QString &signature)
{
    QByteArray name = signature.toLatin1();
    // The leading digit that the toolkit's SLOT() and SIGNAL() macros add is dropped:
    // "1onClicked(int)" gives "onClicked".
    if (!name.isEmpty() && name.at(0) >= '0' && name.at(0) <= '9')
        name.remove(0, 1);
    const int parenthesis = name.indexOf('(');
    if (parenthesis >= 0)
        name.truncate(parenthesis);
    return name.trimmed();
}

MetaObject::CallResult MetaObject::call(QObject *receiver, const QString &slot,
    QGenericReturnArgument result, QGenericArgument a0, QGenericArgument a1, QGenericArgument a2,
    QGenericArgument a3, QGenericArgument a4, QGenericArgument a5, QGenericArgument a6,
    QGenericArgument a7, QGenericArgument a8, QGenericArgument a9)
{
    if (!receiver || slot.isEmpty())
        return CallFailed;
    const QByteArray name = normalizedName(slot);
    const QGenericArgument arguments[maximumArgumentCount] = { a0, a1, a2, a3, a4, a5, a6, a7, a8,
        a9 };
    // Qt refuses to run a method that returns nothing when a result is asked
    // for, yet callers ask every handler for a result; such a method runs
    // without one.
    if (result.data()
        && findMethod(receiver, name, arguments).returnMetaType().id() == QMetaType::Void)
        result = QGenericReturnArgument();
    // With AutoConnection, a receiver living on another thread gets a queued call, so its slot may
    // run after this returns.
    if (QMetaObject::invokeMethod(receiver, name.constData(), Qt::AutoConnection, result, a0, a1,
            a2, a3, a4, a5, a6, a7, a8, a9))
        return CallSucceeded;
    functionCallFailed(receiver, slot);
    return CallFailed;
}

MetaObject::CallResult MetaObject::call(QObject *receiver, const QString &slot, QGenericArgument a0,
    QGenericArgument a1, QGenericArgument a2, QGenericArgument a3, QGenericArgument a4,
    QGenericArgument a5, QGenericArgument a6, QGenericArgument a7, QGenericArgument a8,
    QGenericArgument a9)
{
    return call(receiver, slot, QGenericReturnArgument(), a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

bool MetaObject::hasMethod(const QObject *receiver, const QString &slot)
{
    if (!receiver)
        return false;
    const QByteArray name = normalizedName(slot);
    if (name.isEmpty())
        return false;
    const QMetaObject *metaObject = receiver->metaObject();
    // Any method with this name counts, whatever its arguments, including signals and inherited
    // methods.
    for (int index = 0; index < metaObject->methodCount(); ++index) {
        if (metaObject->method(index).name() == name)
            return true;
    }
    return false;
}

bool MetaObject::checkSlot(const QObject *receiver, const char *slot)
{
    // When there is nothing to check, the answer is success, so a null receiver or an empty slot
    // never stops a debug build.
    if (!receiver || !slot || !*slot)
        return true;
    const QString text = QString::fromLatin1(slot);
    if (hasMethod(receiver, text))
        return true;
    const char *className = receiver->metaObject()->className();
#ifndef QT_NO_DEBUG
    qFatal(
        "Gui::Tarn: %s \"%s\" has no slot %s", className, qPrintable(receiver->objectName()), slot);
#else
    qCCritical(
        lcSlots, "%s \"%s\" has no slot %s", className, qPrintable(receiver->objectName()), slot);
#endif
    return false;
}

void MetaObject::functionCallFailed(QObject *receiver, const QString &slot)
{
    Debug::trace("Gui::Tarn::MetaObject: cannot call %s on %s \"%s\"", qPrintable(slot),
        receiver ? receiver->metaObject()->className() : "a null object",
        receiver ? qPrintable(receiver->objectName()) : "");
}

} // namespace Tarn
} // namespace Gui
