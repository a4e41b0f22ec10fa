/*
 * Wraps QTest::qExec so that functions named in TARN_TEST_LEAVE_OUT can be left out of a run. When
 * that variable is set and no arguments are given, the test object's meta-object is searched for
 * the functions QTest would run, each name to leave out is checked against them, and qExec gets
 * the remaining functions as an explicit list.
 */
#include "TestSelection.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QStringList>
#include <QtTest/QTest>

namespace Tarn::Test {

namespace {

/** The functions QTest runs: private slots without parameters, apart from the fixtures. */
QStringList testFunctions(const QMetaObject *metaObject)
{
    // Names that QTest calls around the tests instead of as tests.
    static const QStringList fixtures = { QStringLiteral("initTestCase"),
        QStringLiteral("initTestCase_data"), QStringLiteral("cleanupTestCase"),
        QStringLiteral("init"), QStringLiteral("cleanup") };
    QStringList functions;
    // Starts after QObject's own methods, so slots inherited from QObject such as deleteLater are
    // never counted as tests.
    for (int i = QObject::staticMetaObject.methodCount(); i < metaObject->methodCount(); ++i) {
        const QMetaMethod method = metaObject->method(i);
        const QString name = QString::fromLatin1(method.name());
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private
            && method.parameterCount() == 0 && !name.endsWith(QLatin1String("_data"))
            && !fixtures.contains(name))
            functions.append(name);
    }
    return functions;
}

} // namespace

int runTests(QObject *testObject, int argc, char **argv)
{
    const QStringList leftOut =
        qEnvironmentVariable("TARN_TEST_LEAVE_OUT").split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Any command-line argument means the caller has already chosen what to run, so the variable
    // is ignored.
    if (argc > 1 || leftOut.isEmpty())
        return QTest::qExec(testObject, argc, argv);

    QStringList arguments { QString::fromLocal8Bit(argv[0]) };
    const QStringList functions = testFunctions(testObject->metaObject());
    for (const QString &function : leftOut) {
        // A name matching no test function fails the run, so a misspelt name cannot quietly let
        // that function run with the rest.
        if (!functions.contains(function)) {
            qCritical(
                "TARN_TEST_LEAVE_OUT names %s, which is no test function", qPrintable(function));
            return 1;
        }
    }
    for (const QString &function : functions) {
        if (!leftOut.contains(function))
            arguments.append(function);
    }
    // A list holding only the program name would make qExec run every function, so an empty
    // selection returns 0 instead.
    if (arguments.size() == 1)
        return 0; // every function has an entry of its own
    return QTest::qExec(testObject, arguments);
}

} // namespace Tarn::Test
