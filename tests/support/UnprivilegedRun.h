#ifndef TARN_TEST_UNPRIVILEGEDRUN_H
#define TARN_TEST_UNPRIVILEGEDRUN_H

#include <QtCore/QString>
#include <QtTest/QTest>

namespace Tarn::Test {

/** How the current test function fared when run again without root's rights. */
struct UnprivilegedRun
{
    enum Outcome {
        Passed,
        Failed,
        Skipped,
        /** No child could be started as an unprivileged user. */
        Impossible,
    };
    Outcome outcome = Impossible;
    /** What the child wrote, or why it could not run. */
    QString output;
};

/** Whether file modes bind this process: false for root, which may read and write anything. */
bool filePermissionsApply();

/**
 * Runs the current test function (and data row) of this test program again, in a
 * child process that has given up root's rights for those of the user "nobody".
 */
UnprivilegedRun runCurrentTestUnprivileged();

} // namespace Tarn::Test

/**
 * Put first in a test of what file permissions refuse. As root, whom no permission
 * refuses anything, the test function runs again as the user "nobody" in a child
 * process; its outcome becomes this run's, and the function returns.
 */
#define TARN_RUN_WHERE_FILE_PERMISSIONS_APPLY()                                                    \
    do {                                                                                           \
        if (!::Tarn::Test::filePermissionsApply()) {                                               \
            const ::Tarn::Test::UnprivilegedRun run = ::Tarn::Test::runCurrentTestUnprivileged();  \
            if (run.outcome == ::Tarn::Test::UnprivilegedRun::Impossible                           \
                || run.outcome == ::Tarn::Test::UnprivilegedRun::Skipped)                          \
                QSKIP(qPrintable(run.output));                                                     \
            QVERIFY2(                                                                              \
                run.outcome == ::Tarn::Test::UnprivilegedRun::Passed, qPrintable(run.output));     \
            return;                                                                                \
        }                                                                                          \
    } while (false)

#endif
