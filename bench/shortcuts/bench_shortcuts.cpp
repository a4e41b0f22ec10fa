/*
 * User shortcuts and the command palette.
 *
 * Filtering: one main window with 2,000 commands in 20 menus; the palette's
 * matches() for each keystroke of a typed query, against a baseline in the same
 * run that does the least a filter can do by hand: a case-insensitive substring
 * test of the query against each of the 2,000 command texts.
 *
 * Applying: 4 main windows, each with the same 500 commands; importing a scheme
 * file that changes all 500 shortcuts (so 2,000 live actions change), against a
 * baseline that only calls setShortcut() on the same 2,000 actions by hand.
 *
 * Times are CPU time of the GUI thread, median of many runs.
 *
 *   tarn-bench-shortcuts [--quick]
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/CommandPalette.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/ShortcutScheme.h>

#include "../support/BenchClock.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QMenuBar>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace Gui::Tarn;
using Tarn::Bench::medianMs;

namespace {

const char *const verbs[] = { "Save", "Open", "Close", "Export", "Import", "Align", "Rotate",
    "Group", "Measure", "Simulate" };
const char *const nouns[] = { "All", "Others", "Layer", "Net", "Part", "Sheet", "View", "Model",
    "Library", "Report" };

QString commandText(int i)
{
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(verbs[i % 10]), QLatin1String(nouns[(i / 10) % 10]))
        .arg(i / 100);
}

QAction *addCommand(MainWindow *window, QMenu *menu, const QString &name, const QString &text)
{
    auto *action = new QAction(text, window);
    action->setObjectName(name);
    window->getActionManager()->addAction(action);
    window->getActionManager()->addToMenu(menu, name);
    return action;
}

} // namespace

int main(int argc, char **argv)
{
    Application application(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int runs = quick ? 21 : 201;
    application.initialize();

    // Filtering.
    const int commandCount = 2000;
    MainWindow window(false);
    QStringList texts;
    for (int m = 0; m < 20; ++m) {
        QMenu *menu = window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(m));
        for (int i = m * 100; i < (m + 1) * 100; ++i) {
            texts.append(commandText(i));
            addCommand(&window, menu, QStringLiteral("bench-%1").arg(i), texts.last());
        }
    }
    CommandPalette palette(&window);
    const QString typed = QStringLiteral("sav lib 1");
    std::vector<double> palettePerKey;
    std::vector<double> baselinePerKey;
    int found = 0;
    for (int length = 1; length <= typed.size(); ++length) {
        const QString query = typed.left(length);
        palettePerKey.push_back(
            medianMs(runs, [&] { found = int(palette.matches(query).size()); }));
        baselinePerKey.push_back(medianMs(runs, [&] {
            QStringList hits;
            for (const QString &text : std::as_const(texts)) {
                if (text.contains(query, Qt::CaseInsensitive))
                    hits.append(text);
            }
        }));
    }
    double worstPalette = 0;
    double worstBaseline = 0;
    for (size_t i = 0; i < palettePerKey.size(); ++i) {
        worstPalette = std::max(worstPalette, palettePerKey[i]);
        worstBaseline = std::max(worstBaseline, baselinePerKey[i]);
        std::printf("filter \"%s\": palette %.3f ms, substring baseline %.3f ms, ratio %.1f\n",
            qPrintable(typed.left(int(i) + 1)), palettePerKey[i], baselinePerKey[i],
            palettePerKey[i] / baselinePerKey[i]);
    }
    std::printf("filter %d commands, slowest keystroke: palette %.3f ms, baseline %.3f ms "
                "(last query found %d)\n",
        commandCount, worstPalette, worstBaseline, found);
    const QString longQuery(1000, QLatin1Char('s'));
    std::printf("filter a 1,000-character query: %.3f ms\n",
        medianMs(runs, [&] { found = int(palette.matches(longQuery).size()); }));

    // Applying a scheme of 500 changed shortcuts over 4 windows.
    const int changed = 500;
    std::vector<std::unique_ptr<MainWindow>> windows;
    std::vector<QAction *> actions;
    for (int w = 0; w < 4; ++w) {
        auto target = std::make_unique<MainWindow>(false);
        QMenu *menu = target->menuBar()->addMenu(QStringLiteral("Commands"));
        for (int i = 0; i < changed; ++i) {
            actions.push_back(
                addCommand(target.get(), menu, QStringLiteral("apply-%1").arg(i), commandText(i)));
        }
        windows.push_back(std::move(target));
    }
    QTemporaryDir folder;
    const QString schemes[2] = { folder.filePath(QStringLiteral("a.xml")),
        folder.filePath(QStringLiteral("b.xml")) };
    for (int s = 0; s < 2; ++s) {
        QByteArray xml("<shortcut-scheme version=\"1\">\n");
        for (int i = 0; i < changed; ++i) {
            xml += QStringLiteral("<command name=\"apply-%1\"><key>%2+F%3</key></command>\n")
                       .arg(i)
                       .arg(QLatin1String(s == 0 ? "Ctrl+Alt" : "Ctrl+Shift"))
                       .arg(1 + i % 12)
                       .toUtf8();
        }
        xml += "</shortcut-scheme>\n";
        QFile file(schemes[s]);
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
            return 1;
    }
    ShortcutScheme *scheme = application.getShortcutScheme();
    const int applyRuns = quick ? 5 : 21;
    int flip = 0;
    const double apply = medianMs(applyRuns, [&] { scheme->importScheme(schemes[flip++ % 2]); });
    const double bare = medianMs(applyRuns, [&] {
        const QKeySequence key(
            flip++ % 2 ? QStringLiteral("Ctrl+Alt+F1") : QStringLiteral("Ctrl+Shift+F1"));
        for (QAction *action : actions)
            action->setShortcut(key);
    });
    std::printf("apply %d changed shortcuts over 4 windows (%zu actions): import %.2f ms, "
                "bare setShortcut baseline %.2f ms, ratio %.1f\n",
        changed, actions.size(), apply, bare, apply / bare);
    scheme->resetAll();
    return 0;
}
