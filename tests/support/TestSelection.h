#ifndef TARN_TEST_TESTSELECTION_H
#define TARN_TEST_TESTSELECTION_H

class QObject;

namespace Tarn::Test {

/**
 * Runs the test functions of @p testObject as QTest::qExec() does. Run without
 * arguments, it leaves out the functions named in the environment variable
 * TARN_TEST_LEAVE_OUT (separated by commas): tarn_add_test(... ALONE ...) gives each
 * of them a ctest entry of its own, where a skipped function is reported as skipped
 * instead of vanishing among the passes of the others.
 */
int runTests(QObject *testObject, int argc, char **argv);

} // namespace Tarn::Test

#endif
