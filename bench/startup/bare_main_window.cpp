// The baselines of the start-up benchmark: bare Qt programs that quit as soon as their main
// window is shown and print when ("shown-at=" and nanoseconds of the real-time clock), the way
// tarn-demo does under TARN_DEMO_QUIT_WHEN_SHOWN.
//
//   tarn-bench-bare-main-window            a QMainWindow with what the demo shows at start:
//                                          a menu bar of seven filled menus, five tool bars
//                                          of text buttons, a status bar, six docks with text
//                                          and one text document in a document area
//   tarn-bench-bare-main-window --same-screen ICONS
//                                          the fair baseline with what the demo's first
//                                          window holds besides: item views with the demo's
//                                          rows, the find and output panels, a tab for the
//                                          document and tool-bar pictures read from ICONS
//                                          (the library's image folder), written in plain Qt
//   tarn-bench-bare-main-window --empty    an empty QMainWindow, which draws no text at all
//   ... --stay                             any of these, staying open until closed
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QFontDatabase>
#include <QtGui/QIcon>
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <utility>

namespace {

class QuittingMainWindow : public QMainWindow
{
public:
    bool quitsWhenShown = true;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMainWindow::showEvent(event);
        // As tarn-demo does: quit once shown, and say when.
        if (quitsWhenShown) {
            QTimer::singleShot(0, qApp, [] {
                timespec now {};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf(
                    "shown-at=%lld%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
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

// A panel of @p widgets in a row, as the find and output tool windows are.
QWidget *row(std::initializer_list<QWidget *> widgets)
{
    auto *panel = new QWidget;
    auto *layout = new QHBoxLayout(panel);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    return panel;
}

// What the demo's first window shows besides the fair baseline, built by hand.
void fillAsTheDemosScreen(QMainWindow *window, const QString &iconFolder)
{
    const QStringList pictures =
        QDir(iconFolder).entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
    // One tool bar of text as the demo has, the rest with pictures (read when drawn).
    const QList<QToolBar *> toolBars = window->findChildren<QToolBar *>();
    const QStringList words = { QStringLiteral("New"), QStringLiteral("Save"),
        QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"),
        QStringLiteral("Cascade"), QStringLiteral("Tile"), QStringLiteral("Open"),
        QStringLiteral("Close") };
    const QList<QAction *> textButtons = toolBars.constFirst()->actions();
    for (qsizetype i = 0; i < textButtons.size(); ++i)
        textButtons.at(i)->setText(words.value(i, textButtons.at(i)->text()));
    int picture = 0;
    for (int bar = 1; bar < toolBars.size(); ++bar) {
        toolBars.at(bar)->setToolButtonStyle(Qt::ToolButtonIconOnly);
        for (QAction *action : toolBars.at(bar)->actions()) {
            if (picture < pictures.size())
                action->setIcon(QIcon(iconFolder + QLatin1Char('/') + pictures.at(picture++)));
        }
    }
    auto *layouts = new QComboBox;
    layouts->addItem(QStringLiteral("Default"));
    toolBars.constLast()->addWidget(layouts);

    const auto dock = [window](const char *name) {
        return window->findChild<QDockWidget *>(QString::fromLatin1(name));
    };
    dock("Files")->setWidget(new QTreeView);

    auto *table = new QTableWidget(5, 2);
    table->setHorizontalHeaderLabels({ QStringLiteral("Item"), QStringLiteral("Text, with comma") });
    const char *const rows[5][2] = { { "comma", "a,b" }, { "quote", "say \"hi\"" },
        { "break", "two\nlines" }, { "non-ASCII", "Gr\u00fc\u00dfe, \u65e5\u672c" },
        { "formula", "=SUM(A1:A2)" } };
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 2; ++c)
            table->setItem(r, c, new QTableWidgetItem(QString::fromUtf8(rows[r][c])));
    }
    table->resizeRowsToContents();
    auto *tablePanel = new QWidget;
    auto *tableLayout = new QVBoxLayout(tablePanel);
    tableLayout->addWidget(table);
    tableLayout->addWidget(new QPushButton(QStringLiteral("Export...")), 0, Qt::AlignRight);
    dock("Table")->setWidget(tablePanel);

    auto *findText = new QComboBox;
    findText->setEditable(true);
    auto *close = new QToolButton;
    close->setIcon(window->style()->standardIcon(QStyle::SP_DialogCloseButton));
    dock("Find Window")->setWidget(row({ close, new QLabel(QStringLiteral("&Find:")), findText,
        new QPushButton(QStringLiteral("Next")), new QPushButton(QStringLiteral("Previous")),
        new QPushButton(QStringLiteral("Options")), new QPushButton(QStringLiteral("Select All")) }));

    auto *messages = new QListWidget;
    messages->addItems({ QStringLiteral("23:34:26  MainWindow opened"),
        QStringLiteral("23:34:26  Loaded plug-in libTarnDemoPlugin") });
    auto *lookUp = new QLineEdit;
    lookUp->setPlaceholderText(QStringLiteral("ERROR:Place:12 Cannot open"));
    auto *outputPanel = new QWidget;
    auto *outputLayout = new QVBoxLayout(outputPanel);
    outputLayout->addWidget(messages);
    outputLayout->addWidget(row({ new QLabel(QStringLiteral("Look up message:")), lookUp,
        new QPushButton(QStringLiteral("Look Up")) }));
    dock("Output")->setWidget(outputPanel);

    // The document: fixed-width text under its tab.
    auto *documents = qobject_cast<QMdiArea *>(window->centralWidget());
    auto *area = new QWidget;
    auto *areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    documents->setParent(nullptr);
    areaLayout->addWidget(documents);
    auto *tabs = new QTabBar;
    tabs->setTabsClosable(true);
    tabs->addTab(QStringLiteral("UntitledText 1"));
    areaLayout->addWidget(tabs);
    window->setCentralWidget(area);
    if (QMdiSubWindow *document = documents->subWindowList().value(0))
        document->widget()->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QuittingMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(1024, 768);
    const QStringList arguments = application.arguments();
    if (!arguments.contains(QStringLiteral("--empty")))
        fill(&window);
    const qsizetype sameScreen = arguments.indexOf(QStringLiteral("--same-screen"));
    if (sameScreen > 0)
        fillAsTheDemosScreen(&window, arguments.value(sameScreen + 1));
    // --stay keeps the window open, to compare it with the demo's by eye.
    window.quitsWhenShown = !arguments.contains(QStringLiteral("--stay"));
    window.show();
    return application.exec();
}
