/*
 * Reruns the current QTest function as the user "nobody" when the process is root, so that tests
 * of refused file access can still see a refusal. The child is this same test program, started
 * with "function:tag" as its only argument. Before exec, the child drops its supplementary groups,
 * group and user. The child's exit status and merged output are then mapped to an UnprivilegedRun
 * outcome.
 */
#include "UnprivilegedRun.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QProcess>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace Tarn::Test {

namespace {

// The child's exit status when it could not give up root's rights.
const int cannotDropRights = 77;
// 100 seconds.
const int childTimeoutMs = 100000;

} // namespace

bool filePermissionsApply()
{
    // An effective user id of 0 is root.
    return geteuid() != 0;
}

UnprivilegedRun runCurrentTestUnprivileged()
{
    const passwd *nobody = getpwnam("nobody");
    if (!nobody)
        return { UnprivilegedRun::Impossible, QStringLiteral("there is no user \"nobody\"") };
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;

    // QTest accepts "function:tag" on the command line and runs just that data row.
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (const char *row = QTest::currentDataTag())
        function += QLatin1Char(':') + QString::fromLocal8Bit(row);
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({ function });
    child.setWorkingDirectory(QDir::tempPath());
    // stdout and stderr are merged, so the one readAll() below returns the child's whole report in
    // order.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the forked child before the program starts: only async-signal-safe calls.
    child.setChildProcessModifier([uid, gid] {
        // The groups and group go first, because once setuid has dropped root the process may no
        // longer change them.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) {
            static const char message[] = "cannot give up root's rights\n";
            [[maybe_unused]] const ssize_t written =
                write(STDERR_FILENO, message, sizeof message - 1);
            // _exit, not exit, skips atexit handlers and stdio flushing, which belong to the
            // parent's copy of the process.
            _exit(cannotDropRights);
        }
    });
    child.start();
    if (!child.waitForStarted())
        return { UnprivilegedRun::Impossible, child.errorString() };
    const bool finished = child.waitForFinished(childTimeoutMs);
    if (!finished)
        child.kill();
    // Waits again after kill() so the killed child is reaped and its output can still be read.
    child.waitForFinished();
    const QString output = QStringLiteral("as \"nobody\": ") + function + QLatin1Char('\n')
        + QString::fromLocal8Bit(child.readAll());
    if (!finished)
        return { UnprivilegedRun::Failed, output + QStringLiteral("\n(no end in time)") };
    // Checked before the general failure test, so a child that could not drop its rights counts as
    // Impossible instead of Failed.
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == cannotDropRights)
        return { UnprivilegedRun::Impossible, output };
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return { UnprivilegedRun::Failed, output };
    // QTest prints "SKIP   : " at the start of a line for a skipped function; the output always
    // begins with the header line, so the leading newline still matches a first line of test
    // output.
    if (output.contains(QLatin1String("\nSKIP   : ")))
        return { UnprivilegedRun::Skipped, output };
    return { UnprivilegedRun::Passed, output };
}

} // namespace Tarn::Test
