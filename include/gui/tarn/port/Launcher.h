#ifndef GUI_TARN_PORT_LAUNCHER_H
#define GUI_TARN_PORT_LAUNCHER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QStringList>

#include <functional>

class QObject;

namespace Port {

/**
 * The one place that starts other programs: browsers, PDF readers, the help
 * viewer and the system-information tool. No shell is involved: every argument
 * reaches the program exactly as given.
 *
 * Tests and scripting hosts install an override; while one is set nothing is
 * started, the override receives each program with its arguments and its result
 * stands for "started":
 *
 * @code
 * QList<QStringList> started;
 * Port::Launcher::setOverride([&](const QString &program, const QStringList &arguments) {
 *     started.append(QStringList(program) + arguments);
 *     return true;
 * });
 * ...
 * Port::Launcher::setOverride(nullptr);
 * @endcode
 *
 * GUI thread only.
 */
class GUI_TARN_EXPORT Launcher
{
public:
    using Override = std::function<bool(const QString &program, const QStringList &arguments)>;

    /**
     * Starts @p program as a process of its own that outlives this one. A bare name
     * is looked up with findExecutable(). True when the program started.
     */
    static bool startDetached(const QString &program, const QStringList &arguments);

    /**
     * Starts @p program as a child process owned by @p owner. The process object is
     * freed when the program ends or fails to start, and at the latest with
     * @p owner. True when the program started.
     */
    static bool startChild(const QString &program, const QStringList &arguments, QObject *owner);

    /** Installs @p override; nullptr restores real starting. */
    static void setOverride(Override override);

    /**
     * The absolute folders of the PATH variable, in order. Empty and relative
     * entries are left out: they would mean the current folder.
     */
    static QStringList executableSearchPath();

    /**
     * The executable file @p name ("xdg-open", "unwrapped/velhelpviewer") in the
     * folders of executableSearchPath(); an absolute @p name is only checked. Empty
     * when there is none.
     */
    static QString findExecutable(const QString &name);
};

} // namespace Port

#endif
