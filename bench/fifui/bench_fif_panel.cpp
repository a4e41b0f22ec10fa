// The find-in-files results panel under load.
//
//   tarn-bench-fif-panel [--hits N] [--files N]
//
// 1. A search with N hits (default 1 000 000: N/1000 files of 1000 matching lines) into
//    a shown results panel: the longest stall of the GUI thread while the hits arrive,
//    measured as the longest gap between the ticks of a 2 ms timer, against the same
//    search with no panel (the engine and its list alone); and the memory the panel's
//    list view adds per hit, against the memory of the list of hits itself.
// 2. A tree of N files (default 100 000; every 1000th file holds one match): the time
//    from Find in the dialog to the first hit painted in the panel, against the time of
//    the whole search, and against the first hit reaching the list with no panel.
//
// Runs on the offscreen platform (run.sh sets it); the trees are made in a temporary
// folder and removed afterwards.

#include <gui/tarn/FifDialog.h>
#include <gui/tarn/FifHitsModel.h>
#include <gui/tarn/FifHitsView.h>
#include <gui/tarn/FifInput.h>
#include <gui/tarn/FifJob.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

#include <cstdio>
#include <functional>
#include <malloc.h>

using namespace Gui::Tarn;

namespace {

/** The heap in use, the blocks the allocator maps on their own (large arrays) included. */
double heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

/** The longest gap between the ticks of a 2 ms timer, while it runs. */
class StallProbe : public QObject
{
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(2);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = qMax(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    /** The longest stall in milliseconds: the longest gap less the timer's own interval. */
    double stop()
    {
        m_timer.stop();
        return qMax(0.0, double(m_longest) / 1e6 - m_timer.interval());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

/** Runs the event loop until @p job's run has ended and @p rows hits are in its list. */
void waitForRun(FifJob &job, int rows)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!job.isRunning() && job.getLineHitCount() >= rows)
            loop.quit();
    });
    poll.start(20);
    loop.exec();
}

void writeManyHits(const QString &root, int files, int lines)
{
    QByteArray content;
    for (int line = 0; line < lines; ++line)
        content +=
            "a matching line with the word hit in it, number " + QByteArray::number(line) + '\n';
    for (int i = 0; i < files; ++i) {
        QFile file(QStringLiteral("%1/f%2.txt").arg(root).arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
}

void writeWideTree(const QString &root, int files)
{
    const int perFolder = 1000;
    for (int i = 0; i < files; ++i) {
        const QString folder = QStringLiteral("%1/d%2").arg(root).arg(i / perFolder);
        if (i % perFolder == 0)
            QDir().mkpath(folder);
        QFile file(QStringLiteral("%1/f%2.txt").arg(folder).arg(i));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
        file.write(i % 1000 == 999 ? "a line with the needle\n" : "nothing to see here\n");
    }
}

FifInput inputFor(const QString &what, const QString &where)
{
    FifInput input;
    input.what = what;
    input.where = where;
    return input;
}

void manyHits(int hits)
{
    QTemporaryDir tree;
    const int files = qMax(1, hits / 1000);
    writeManyHits(tree.path(), files, hits / files);
    const FifInput input = inputFor(QStringLiteral("hit"), tree.path());
    StallProbe probe;

    // The baseline: the engine and its list of hits, no panel.
    FifJob bare;
    bare.getHitsModel();
    const double beforeModel = heapBytes();
    QElapsedTimer clock;
    probe.start();
    clock.start();
    bare.start(input);
    waitForRun(bare, hits);
    const double bareStall = probe.stop();
    const double bareSeconds = clock.elapsed() / 1000.0;
    const double modelBytes = heapBytes() - beforeModel;

    // The list view the panel adds on a list that holds them all already.
    const double beforeView = heapBytes();
    {
        QTreeView view;
        view.setUniformRowHeights(true);
        view.setRootIsDecorated(false);
        // The tree view lays out every row again whenever rows arrive: one such layout
        // of the whole list is the least a stall can be while the list grows.
        clock.restart();
        view.setModel(bare.getHitsModel());
        view.resize(1000, 600);
        view.show();
        QCoreApplication::processEvents();
        const double layoutMs = clock.nsecsElapsed() / 1e6;
        view.scrollToBottom();
        QCoreApplication::processEvents();
        const double viewBytes = heapBytes() - beforeView;
        std::printf("a plain tree view lays out the whole list in %.1f ms\n", layoutMs);
        std::printf("memory: the list of hits keeps %.1f bytes per hit; the panel's view adds "
                    "%.1f bytes per hit (%.2f of the list's)\n",
            modelBytes / bare.getLineHitCount(), viewBytes / bare.getLineHitCount(),
            viewBytes / modelBytes);
    }

    // The same search into a shown panel.
    FifJob job;
    FifHitsView panel(&job);
    panel.resize(1000, 600);
    panel.show();
    QCoreApplication::processEvents();
    probe.start();
    clock.restart();
    job.start(input);
    waitForRun(job, hits);
    const double panelStall = probe.stop();
    const double panelSeconds = clock.elapsed() / 1000.0;
    std::printf("%d hits in %d files: longest GUI-thread stall %.1f ms with the panel, %.1f ms "
                "without (engine and list alone); whole search %.2f s with the panel, %.2f s "
                "without (%.2f)\n",
        job.getLineHitCount(), files, panelStall, bareStall, panelSeconds, bareSeconds,
        panelSeconds / bareSeconds);
}

void firstHit(int files)
{
    QTemporaryDir tree;
    writeWideTree(tree.path(), files);
    const FifInput input = inputFor(QStringLiteral("needle"), tree.path());

    // The baseline: the first hit reaching the list of a job, no panel, and the whole run.
    FifJob bare;
    QElapsedTimer clock;
    double bareFirst = -1;
    QObject::connect(bare.getHitsModel(), &QAbstractItemModel::rowsInserted, &bare, [&] {
        if (bareFirst < 0)
            bareFirst = clock.nsecsElapsed() / 1e6;
    });
    clock.start();
    bare.start(input);
    waitForRun(bare, files / 1000);
    const double bareTotal = clock.nsecsElapsed() / 1e6;

    // Find in the dialog, until the panel has painted a hit.
    FifJob job;
    FifHitsView panel(&job);
    panel.resize(1000, 600);
    panel.show();
    QCoreApplication::processEvents();
    auto *view = panel.findChild<QTreeView *>(QStringLiteral("treeView"));
    double shownFirst = -1;
    struct PaintWatch : QObject
    {
        std::function<void()> painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted();
            return false;
        }
    } watch;
    watch.painted = [&] {
        if (shownFirst < 0 && job.getLineHitCount() > 0)
            shownFirst = clock.nsecsElapsed() / 1e6;
    };
    view->viewport()->installEventFilter(&watch);
    FifDialog dialog(nullptr, &panel);
    dialog.setJob(&job);
    dialog.setInput(input);
    clock.restart();
    dialog.findChild<QPushButton *>(QStringLiteral("start"))->click();
    waitForRun(job, files / 1000);
    const double total = clock.nsecsElapsed() / 1e6;
    std::printf("%d files, %d hits: first hit painted %.1f ms after Find, whole search %.0f ms "
                "(%.3f of it); without the panel the first hit reached the list after %.1f ms, "
                "whole search %.0f ms\n",
        job.getReadFileCount(), job.getLineHitCount(), shownFirst, total, shownFirst / total,
        bareFirst, bareTotal);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int hits = 1000000;
    int files = 100000;
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--hits"))
            hits = arguments.at(i + 1).toInt();
        else if (arguments.at(i) == QLatin1String("--files"))
            files = arguments.at(i + 1).toInt();
    }
    manyHits(hits);
    firstHit(files);
    return 0;
}
