#ifndef GUI_TARN_METAOBJECT_H
#define GUI_TARN_METAOBJECT_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/**
 * Calls a slot that is known only by its signature text, as data records and
 * configuration files name them ("1saveFile(const QString&)"). The arguments go
 * to the meta-object system unchanged; the slot's name is taken from the text.
 *
 * @code
 * bool saved = false;
 * const auto result = Gui::Tarn::MetaObject::call(record.receiver, record.slot,
 *                                                 Q_RETURN_ARG(bool, saved),
 *                                                 Q_ARG(QString, fileName));
 * @endcode
 */
class GUI_TARN_EXPORT MetaObject
{
public:
    enum CallResult {
        CallFailed = 0,
        CallSucceeded = 1,
    };

    /**
     * The method name of a signal or slot signature: one leading marker digit
     * dropped, cut at the first "(", white space trimmed. "2clicked()" gives "clicked".
     */
    static QByteArray normalizedName(const QString &signature);

    /**
     * Invokes the method named by @p slot on @p receiver. A null receiver or an
     * empty slot fails at once. When the matching method returns nothing it runs
     * without @p result (which stays untouched) and counts as success; otherwise
     * its value goes to @p result. A failed invocation is reported through
     * functionCallFailed().
     */
    static CallResult call(QObject *receiver, const QString &slot, QGenericReturnArgument result,
        QGenericArgument a0 = QGenericArgument(), QGenericArgument a1 = QGenericArgument(),
        QGenericArgument a2 = QGenericArgument(), QGenericArgument a3 = QGenericArgument(),
        QGenericArgument a4 = QGenericArgument(), QGenericArgument a5 = QGenericArgument(),
        QGenericArgument a6 = QGenericArgument(), QGenericArgument a7 = QGenericArgument(),
        QGenericArgument a8 = QGenericArgument(), QGenericArgument a9 = QGenericArgument());
    /** Invokes the method named by @p slot and ignores what it returns. */
    static CallResult call(QObject *receiver, const QString &slot,
        QGenericArgument a0 = QGenericArgument(), QGenericArgument a1 = QGenericArgument(),
        QGenericArgument a2 = QGenericArgument(), QGenericArgument a3 = QGenericArgument(),
        QGenericArgument a4 = QGenericArgument(), QGenericArgument a5 = QGenericArgument(),
        QGenericArgument a6 = QGenericArgument(), QGenericArgument a7 = QGenericArgument(),
        QGenericArgument a8 = QGenericArgument(), QGenericArgument a9 = QGenericArgument());

    /** True when @p receiver has a method of the name that @p slot names. */
    static bool hasMethod(const QObject *receiver, const QString &slot);
    /**
     * Checks a slot named by text where it is handed to the library, so that a typo
     * shows at once instead of as a command that silently does nothing. A missing
     * method is a programming error: it is reported as a critical message of the
     * logging category "gui.tarn.slots", which ends the program in debug builds of
     * the library and whenever QT_FATAL_CRITICALS is set (as in the test suite).
     * A null receiver or an empty slot passes. Returns whether the slot exists.
     */
    static bool checkSlot(const QObject *receiver, const char *slot);

    /** Reports a failed invocation of @p slot on @p receiver as a trace line. */
    static void functionCallFailed(QObject *receiver, const QString &slot);
};

} // namespace Tarn
} // namespace Gui

#endif
