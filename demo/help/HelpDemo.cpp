/*
 * Builds the demo's help pieces: the help file name, a log panel with a field that looks up a tool
 * message through the help manager, and screen positions printed for the help smoke test. The
 * reports wait twice. They first wait for the main window's first showing, when its menus and tool
 * bars exist, and then for timers, so that menu entries and tool buttons have their geometry.
 */
#include "HelpDemo.h"

#include <gui/tarn/HelpManager.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/WindowMenu.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>

namespace HelpDemo {

namespace {

void report(const char *name, const QPoint &point)
{
    // No newline: callers put several reports on one line and end it themselves.
    std::printf("%s=%d,%d", name, point.x(), point.y());
}

QPoint centreOf(const QWidget *widget)
{
    // A null widget gives (-1, -1) instead of a position.
    return widget ? widget->mapToGlobal(widget->rect().center()) : QPoint(-1, -1);
}

QMenu *windowMenuOf(Gui::Tarn::MainWindow *window)
{
    for (QAction *entry : window->menuBar()->actions()) {
        // Only the menu bar's top-level entries are searched; null is returned when none has the
        // Window menu's object name.
        if (entry->menu() && entry->menu()->objectName() == Gui::Tarn::WindowMenu::Name())
            return entry->menu();
    }
    return nullptr;
}

} // namespace

QString helpFileName()
{
    return QStringLiteral("tarn-demo");
}

QWidget *withMessageLookUp(QPlainTextEdit *log, const std::function<void(const QString &)> &append)
{
    // The panel has no parent, so the caller must take it; the log is reparented into the panel's
    // layout.
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(log);
    auto *row = new QHBoxLayout;
    auto *field = new QLineEdit;
    field->setObjectName(QStringLiteral("MessageLookUpField"));
    field->setPlaceholderText(
        QCoreApplication::translate("HelpDemo", "ERROR:Place:12 Cannot place the cell"));
    field->setClearButtonEnabled(true);
    auto *label = new QLabel(QCoreApplication::translate("HelpDemo", "&Look up message:"));
    label->setBuddy(field);
    auto *button = new QPushButton(QCoreApplication::translate("HelpDemo", "Look Up"));
    row->addWidget(label);
    row->addWidget(field, 1);
    row->addWidget(button);
    layout->addLayout(row);

    // Enter and the button share this lambda. It holds append by value, so whatever append refers
    // to must outlive the panel.
    auto lookUp = [field, append] {
        const QString message = field->text().trimmed();
        if (message.isEmpty())
            return;
        Gui::Tarn::HelpManager *help = Gui::Tarn::HelpManager::getInstance();
        // The message goes in as UTF-8 and the address comes back as a std::string read as UTF-8;
        // an empty address means the text was not recognised as a tool message.
        const QString address =
            QString::fromUtf8(help->GetAnswerRecordUrl(message.toUtf8().constData()).c_str());
        if (address.isEmpty()) {
            append(QCoreApplication::translate("HelpDemo",
                "Not a tool message: tool messages start with ERROR:, WARNING:, FATAL_ERROR: or "
                "USER_FATAL_ERROR:"));
            return;
        }
        append(QCoreApplication::translate("HelpDemo", "Looking up %1").arg(address));
        help->openWebBrowser(address);
    };
    QObject::connect(field, &QLineEdit::returnPressed, panel, lookUp);
    QObject::connect(button, &QPushButton::clicked, panel, lookUp);
    return panel;
}

void reportHelpTargets(Gui::Tarn::MainWindow *window)
{
    if (!qEnvironmentVariableIsSet("TARN_DEMO_REPORT"))
        return;
    // The menus and tool bars exist once the window has been shown.
    QObject::connect(window, &Gui::Tarn::MainWindow::justShownFirstTime, window, [window] {
        QMenu *windowMenu = windowMenuOf(window);
        if (windowMenu) {
            // Each opening of the Window menu schedules one report 200 ms later.
            QObject::connect(windowMenu, &QMenu::aboutToShow, windowMenu, [windowMenu] {
                // The entries have their places once the menu is on the screen.
                QTimer::singleShot(200, windowMenu, [windowMenu] {
                    for (QAction *action : windowMenu->actions()) {
                        // Only the entry named window-cascade is reported, each on a line of its
                        // own.
                        if (action->objectName() != QLatin1String("window-cascade"))
                            continue;
                        report("window-cascade",
                            windowMenu->mapToGlobal(windowMenu->actionGeometry(action).center()));
                        std::printf("\n");
                        std::fflush(stdout);
                    }
                });
            });
        }
        // 500 ms after the first showing, one line gives all three targets: the editor viewport's
        // centre, the New button's centre and the Window menu title's centre.
        QTimer::singleShot(500, window, [window, windowMenu] {
            auto *editor = window->findChild<QPlainTextEdit *>(QStringLiteral("TextEditor"));
            auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("StandardToolBar"));
            QAction *fileNew = nullptr;
            // A missing tool bar gives an empty list and so no button; if several actions are
            // named file-new, the last one is used.
            for (QAction *action : toolBar ? toolBar->actions() : QList<QAction *>()) {
                if (action->objectName() == QLatin1String("file-new"))
                    fileNew = action;
            }
            std::printf("help-targets ");
            report("editor", centreOf(editor ? editor->viewport() : nullptr));
            std::printf(" ");
            report("button",
                centreOf(toolBar && fileNew ? toolBar->widgetForAction(fileNew) : nullptr));
            std::printf(" ");
            report("windowmenu",
                windowMenu ? window->menuBar()->mapToGlobal(
                    window->menuBar()->actionGeometry(windowMenu->menuAction()).center())
                           : QPoint(-1, -1));
            std::printf("\n");
            std::fflush(stdout);
        });
    });
}

} // namespace HelpDemo
