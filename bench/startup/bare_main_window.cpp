// The baselines of the start-up benchmark: bare Qt programs that quit as soon as their main
// window is shown, the way tarn-demo does under TARN_DEMO_QUIT_WHEN_SHOWN.
//
//   tarn-bench-bare-main-window            a QMainWindow with what the demo shows at start:
//                                          a menu bar of seven filled menus, five tool bars
//                                          of text buttons, a status bar, six docks with text
//                                          and one text document in a document area
//   tarn-bench-bare-main-window --empty    an empty QMainWindow, which draws no text at all
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>

#include <initializer_list>
#include <utility>

namespace {

class QuittingMainWindow : public QMainWindow
{
protected:
    void showEvent(QShowEvent *event) override
    {
        QMainWindow::showEvent(event);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

// As many entries as the demo's menus, tool bars and docks hold.
void fill(QMainWindow *window)
{
    const std::initializer_list<std::pair<const char *, int>> menus = { { "&File", 15 },
        { "&Edit", 25 }, { "&View", 20 }, { "&Window", 25 }, { "W&orkspace", 5 }, { "&Tools", 2 },
        { "&Help", 23 } };
    for (const auto &[title, entries] : menus) {
        QMenu *menu = window->menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < entries; ++i) {
            QAction *entry = menu->addAction(QStringLiteral("Command %1 of %2").arg(i).arg(title));
            if (i % 4 == 0)
                entry->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(Qt::Key_A + i)));
        }
    }
    const std::initializer_list<std::pair<const char *, int>> toolBars = { { "Standard", 9 },
        { "File", 7 }, { "Edit", 11 }, { "View", 9 }, { "Window", 9 } };
    for (const auto &[title, buttons] : toolBars) {
        QToolBar *toolBar = window->addToolBar(QString::fromLatin1(title));
        toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        for (int i = 0; i < buttons; ++i)
            toolBar->addAction(QStringLiteral("%1 %2").arg(title).arg(i));
    }
    const std::initializer_list<std::pair<const char *, Qt::DockWidgetArea>> docks = {
        { "Files", Qt::LeftDockWidgetArea }, { "Output", Qt::BottomDockWidgetArea },
        { "Find Window", Qt::BottomDockWidgetArea }, { "Find in Files", Qt::BottomDockWidgetArea },
        { "Table", Qt::RightDockWidgetArea }, { "Sample Plug-in", Qt::RightDockWidgetArea }
    };
    for (const auto &[title, area] : docks) {
        auto *dock = new QDockWidget(QString::fromLatin1(title), window);
        dock->setObjectName(QString::fromLatin1(title));
        dock->setWidget(new QLabel(QStringLiteral("The %1 tool window").arg(title)));
        window->addDockWidget(area, dock);
    }
    auto *documents = new QMdiArea;
    window->setCentralWidget(documents);
    QMdiSubWindow *document = documents->addSubWindow(new QPlainTextEdit);
    document->setWindowTitle(QStringLiteral("Untitled1"));
    document->showMaximized();
    window->statusBar()->showMessage(QStringLiteral("Ready"));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QuittingMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(1024, 768);
    if (!application.arguments().contains(QStringLiteral("--empty")))
        fill(&window);
    window.show();
    return application.exec();
}
