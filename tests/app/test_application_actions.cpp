/*
 * Checks the actions the application registers when it initializes, looked up through its action
 * manager. Each data-driven case lists command names: a plain name must have an action and no
 * mediator, a mediated name must have a mediator holding the manager's action of that name, and
 * every mediated name plus find-in-files must have a handler that its mediator is bound to.
 * initTestCase initializes the application before any row queries the manager.
 */
#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/Application.h>

#include "TestMain.h"

#include <QtGui/QAction>

using namespace Gui::Tarn;

class TestApplicationActions : public QObject
{
    Q_OBJECT

private:
    // Every case goes through the application's single instance, so all rows see the same
    // registrations.
    static ActionManager *actions() { return Application::getInstance()->getActionManager(); }

private Q_SLOTS:
    void initTestCase() { Application::getInstance()->initialize(); }

    void plainActions_data()
    {
        QTest::addColumn<QString>("name");
        // Each name serves as both the row tag and the value that the test fetches as name.
        for (const char *name : { "insertion-point", "help-topics", "help-software-manuals",
                 "help-search-manuals", "help-homepage", "help-product", "help-releasenotes",
                 "help-knowledgebase", "help-support", "help-request", "help-tutorials",
                 "help-training", "help-forum", "help-downloads", "help-licensing", "help-contact",
                 "help-gettingstarted", "help-about", "help-sysinfo" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Always enabled: registered bare, with no mediator to disable them.
    void plainActions()
    {
        QFETCH(QString, name);
        QAction *action = actions()->getAction(name);
        QVERIFY(action);
        QCOMPARE(action->objectName(), name);
        // No mediator is what marks an action as plain, so nothing can disable it.
        QVERIFY(!actions()->getMediator(name));
        // The manager owns nothing, so without the application as parent the
        // action would outlive it.
        QCOMPARE(action->parent(), Application::getInstance());
        // An invisible action reports itself disabled; the marker is never triggered.
        QCOMPARE(action->isEnabled(), action->isVisible());
    }

    void insertionPointIsAnInvisibleMarker()
    {
        QVERIFY(!actions()->getAction(QStringLiteral("insertion-point"))->isVisible());
    }

    void mediatedActions_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : { "file-new", "file-open", "file-save-all", "file-exit",
                 "file-quit", "edit-preferences", "edit-advanced-search",
                 "view-toolbar-large-icons", "help-whats-this" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void mediatedActions()
    {
        QFETCH(QString, name);
        ActionMediator *mediator = actions()->getMediator(name);
        QVERIFY(mediator);
        QCOMPARE(mediator->parent(), Application::getInstance());
        QVERIFY(mediator->getAction());
        QCOMPARE(mediator->getAction()->objectName(), name);
        // The command's action by its name, although a mediator holds it.
        QCOMPARE(actions()->getAction(name), mediator->getAction());
    }

    void mediatedActionsAreBoundToTheApplicationsHandlers_data()
    {
        // Reuses every mediated row and adds find-in-files, so that command must also have a
        // mediator and a handler even though mediatedActions does not list it.
        mediatedActions_data();
        QTest::newRow("find-in-files") << QStringLiteral("find-in-files");
    }

    // A handler the library failed to make would leave its command disabled for good.
    void mediatedActionsAreBoundToTheApplicationsHandlers()
    {
        QFETCH(QString, name);
        ActionMediator *mediator = actions()->getMediator(name);
        QVERIFY(mediator);
        ActionHandler *handler = actions()->getHandler(name);
        // The message names the command, so a failing row says which handler is absent.
        QVERIFY2(handler, qPrintable(name + QStringLiteral(" has no handler")));
        QCOMPARE(handler->parent(), Application::getInstance());
        // The mediator must hold the very handler object that the manager returns by name, not
        // just one with the same name.
        QCOMPARE(mediator->getHandler(), handler);
    }
};

TARN_TEST_MAIN_WITH(TestApplicationActions, Application)
#include "test_application_actions.moc"
