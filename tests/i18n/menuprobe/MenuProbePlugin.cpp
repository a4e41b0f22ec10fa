/*
 * A Qt "generic" plug-in that reports the menu bar of a running program:
 *
 *   QT_PLUGIN_PATH=<folder above generic/> QT_QPA_GENERIC_PLUGINS=tarnmenuprobe program
 *
 * Qt creates it while the application object is constructed. It waits until a
 * main window is visible and its menu titles have stopped changing, prints one
 * "MENU: <title>" line per title, and quits the program. It needs nothing from
 * the program, so the program can change freely.
 */
#include <QtCore/QTimer>
#include <QtGui/QGenericPlugin>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <cstdio>
#include <cstdlib>

namespace {

const int pollIntervalMs = 50;
const int giveUpAfterPolls = 600; // 30 seconds

class MenuProbe : public QObject
{
public:
    MenuProbe()
    {
        m_timer.setInterval(pollIntervalMs);
        connect(&m_timer, &QTimer::timeout, this, &MenuProbe::poll);
        m_timer.start();
    }

private:
    static QStringList menuTitles()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<QMainWindow *>(widget);
            if (!window || !window->isVisible())
                continue;
            auto *menuBar = qobject_cast<QMenuBar *>(window->menuWidget());
            if (!menuBar)
                continue;
            QStringList titles;
            for (QAction *action : menuBar->actions()) {
                if (action->menu() && action->isVisible())
                    titles.append(action->text());
            }
            if (!titles.isEmpty())
                return titles;
        }
        return {};
    }

    static QList<QAction *> firstMenuEntries()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<QMainWindow *>(widget);
            auto *menuBar = window && window->isVisible()
                ? qobject_cast<QMenuBar *>(window->menuWidget())
                : nullptr;
            if (!menuBar)
                continue;
            for (QAction *action : menuBar->actions()) {
                if (action->menu() && action->isVisible())
                    return action->menu()->actions();
            }
        }
        return {};
    }

    void poll()
    {
        const QStringList titles = menuTitles();
        // Menus may still be added while the window starts up; report once they settle.
        if (titles.isEmpty() || titles != m_lastTitles) {
            m_lastTitles = titles;
            if (++m_polls < giveUpAfterPolls)
                return;
            std::printf("NO MENU BAR\n");
            std::fflush(stdout);
            std::_Exit(3);
        }
        m_timer.stop();
        for (const QString &title : titles)
            std::printf("MENU: %s\n", title.toUtf8().constData());
        // The first menu's entries, and the question before unsaved text is lost,
        // as a person reads them.
        for (QAction *entry : firstMenuEntries()) {
            if (!entry->isSeparator() && entry->isVisible())
                std::printf("ITEM: %s\n", entry->text().toUtf8().constData());
        }
        std::printf("QUESTION: %s\n",
            QCoreApplication::translate("Gui::Tarn::ModifiedFileData",
                "Do you want to save the changes you made to:\n'%1'?")
                .simplified()
                .toUtf8()
                .constData());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QTimer m_timer;
    QStringList m_lastTitles;
    int m_polls = 0;
};

} // namespace

class MenuProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "menuprobe.json")

public:
    QObject *create(const QString &key, const QString &) override
    {
        if (key.compare(QLatin1String("tarnmenuprobe"), Qt::CaseInsensitive) != 0)
            return nullptr;
        // Qt owns what a generic plug-in creates and deletes it with the application.
        return new MenuProbe;
    }
};

#include "MenuProbePlugin.moc"
