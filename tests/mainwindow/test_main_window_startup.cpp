/*
 * Checks that a main window polished while application start-up is still running waits for
 * start-up to finish instead of building itself early. ReentrantApplication runs the duringStartUp
 * hook from inside initializeSettings, and both classes append to the shared startUpLog from
 * createActions, so the log records the order in which the application's and each window's
 * commands were built.
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/MainWindow.h>

#include "TestMain.h"

#include <QtTest/QSignalSpy>

using namespace Gui::Tarn;

namespace {

QStringList startUpLog;

/** An application whose start-up runs events, as showing a splash screen does. */
class ReentrantApplication : public Application
{
public:
    using Application::Application;
    std::function<void()> duringStartUp;

protected:
    // The hook runs before the base settings are set up, so whatever it triggers sees an
    // application that is not yet initialized.
    void initializeSettings() override
    {
        if (duringStartUp)
            duringStartUp();
        Application::initializeSettings();
    }
    void createActions() override
    {
        startUpLog << QStringLiteral("application commands");
        Application::createActions();
    }
};

class LoggingWindow : public MainWindow
{
public:
    explicit LoggingWindow(const QString &name)
        : MainWindow(false)
        , name(name)
    {
    }
    const QString name;

protected:
    void createActions() override
    {
        startUpLog << name + QStringLiteral(" commands");
        MainWindow::createActions();
    }
};

} // namespace

class TestMainWindowStartUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowPolishedDuringApplicationStartUpWaitsForIt()
    {
        auto *application = static_cast<ReentrantApplication *>(ApplicationBase::getInstance());
        QSignalSpy configured(application, &Application::mainWindowConfigured);
        LoggingWindow first(QStringLiteral("first"));
        LoggingWindow second(QStringLiteral("second"));
        application->duringStartUp = [&second] {
            second.ensurePolished();
            startUpLog << (second.isInitialized() ? QStringLiteral("second built too early")
                                                  : QStringLiteral("second waits"));
        };

        first.ensurePolished();
        QVERIFY(application->isInitialized());
        QCOMPARE(
            startUpLog, (QStringList { "second waits", "application commands", "first commands" }));

        // The second window is built later from the event loop, so this polls; once both windows
        // are built, mainWindowConfigured has fired once for each, giving the count of two.
        QTRY_VERIFY(second.isInitialized());
        QCOMPARE(startUpLog.last(), QStringLiteral("second commands"));
        QCOMPARE(configured.count(), 2);
        QVERIFY(second.getCentralMdiArea());
    }
};

TARN_TEST_MAIN_WITH(TestMainWindowStartUp, ReentrantApplication)

#include "test_main_window_startup.moc"
