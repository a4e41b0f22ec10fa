/*
 * Macros that write main() for a QTest object. They create, in this order, an isolated
 * environment, the application object and the test object, then run the tests through
 * Tarn::Test::runTests, which honours TARN_TEST_LEAVE_OUT. Locals are destroyed in reverse order,
 * so the test object goes first and the application next, and the isolated environment outlives
 * both.
 */
#ifndef TARN_TEST_TESTMAIN_H
#define TARN_TEST_TESTMAIN_H

#include "IsolatedEnvironment.h"
#include "TestSelection.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

/**
 * main() for a test object that needs an application object of class AppClass
 * (QApplication, QCoreApplication, Gui::Tarn::Application, ...). The process gets
 * its own HOME, XDG directories and installation root before AppClass exists.
 */
#define TARN_TEST_MAIN_WITH(TestObject, AppClass)                                                  \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        Tarn::Test::IsolatedEnvironment isolatedEnvironment;                                       \
        AppClass app(argc, argv);                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject testObject;                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return Tarn::Test::runTests(&testObject, argc, argv);                                      \
    }

/* The common case: a widget test running under a plain QApplication, with AA_Use96Dpi set so that
   sizes derived from fonts do not depend on the display's DPI. */
#define TARN_TEST_MAIN(TestObject) TARN_TEST_MAIN_WITH(TestObject, QApplication)

/* For tests without widgets: a QCoreApplication, and no DPI attribute, since that attribute only
   concerns widgets. */
#define TARN_TEST_CORE_MAIN(TestObject)                                                            \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        Tarn::Test::IsolatedEnvironment isolatedEnvironment;                                       \
        QCoreApplication app(argc, argv);                                                          \
        TestObject testObject;                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return Tarn::Test::runTests(&testObject, argc, argv);                                      \
    }

#endif
