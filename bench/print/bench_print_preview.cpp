/*
 * The print preview on large pages, on the offscreen platform.
 *
 *   build/bench/print/bench_print_preview next [steps]
 *   build/bench/print/bench_print_preview memory
 *
 * next: a 2 x 2 layout of A4 pages, each holding 5,000 lines of text (ten columns
 * of 500 lines). Each step is "Next page" followed by a synchronous repaint of the
 * dialog: the time until the new page is shown, before its smoothing. Beside it in
 * the same run: the client drawing one such page into an image of the same size
 * (what a step cannot avoid), a jump of two pages (all four pages drawn), and the
 * 16.7 ms of one frame at 60 Hz. Medians of wall time and of the GUI thread's CPU
 * time.
 *
 * memory: a 4 x 4 layout of A0 pages at the default multiplier, shown, every page
 * drawn and smoothed. Prints the peak resident memory of the process before the
 * preview and at the end, against what the page images would take without the
 * budget. Run it in a process of its own: the peak is the process's.
 */
#include <gui/tarn/PrintPreviewDialog.h>

#include "BenchClock.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using Gui::Tarn::PrintPreviewDialog;

namespace {

constexpr int linesPerPage = 5000;
constexpr int textColumns = 10;

/** Draws page @p index: 5,000 numbered lines of text in ten columns. */
void drawListingPage(int index, QPainter *painter, QPrinter *printer)
{
    const int rows = linesPerPage / textColumns;
    const double columnWidth = double(printer->width()) / textColumns;
    const double pitch = double(printer->height()) / rows;
    QFont font = painter->font();
    font.setPixelSize(std::max(1, int(pitch * 0.9)));
    painter->setFont(font);
    painter->setPen(Qt::black);
    for (int line = 0; line < linesPerPage; ++line) {
        const int column = line / rows;
        const int row = line % rows;
        painter->drawText(QPointF(column * columnWidth, (row + 1) * pitch),
            QStringLiteral("%1.%2 value %3").arg(index + 1).arg(line + 1).arg(line * 7 % 1000));
    }
}

QWidget *pageWidget(const QWidget *dialog, int slot)
{
    return dialog->findChild<QWidget *>(QStringLiteral("page %1").arg(slot));
}

bool allDrawn(const PrintPreviewDialog &dialog)
{
    for (int slot = 0; slot < dialog.getPreviewPageCount(); ++slot) {
        if (pageWidget(&dialog, slot)->property("needsDrawing").toBool())
            return false;
    }
    return true;
}

bool allSmoothed(const PrintPreviewDialog &dialog)
{
    for (int slot = 0; slot < dialog.getPreviewPageCount(); ++slot) {
        if (!pageWidget(&dialog, slot)->property("smoothedCopyReady").toBool())
            return false;
    }
    return true;
}

struct Timing
{
    double wallMs;
    double cpuMs;
};

Timing measure(const std::function<void()> &work)
{
    QElapsedTimer wall;
    const double cpu = Tarn::Bench::threadCpuMs();
    wall.start();
    work();
    return { wall.nsecsElapsed() / 1e6, Tarn::Bench::threadCpuMs() - cpu };
}

Timing median(std::vector<Timing> runs)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const Timing &run : runs) {
        wall.push_back(run.wallMs);
        cpu.push_back(run.cpuMs);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return { wall[wall.size() / 2], cpu[cpu.size() / 2] };
}

qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

std::unique_ptr<QPrinter> printerFor(QPageSize::PageSizeId paper)
{
    // As the application's printer: the screen's resolution.
    auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(paper));
    return printer;
}

int benchNextPage(int steps)
{
    auto printer = printerFor(QPageSize::A4);
    PrintPreviewDialog dialog(printer.get(), 4 * steps + 8);
    QObject::connect(&dialog, &PrintPreviewDialog::printPage, &dialog,
        [](int index, QPainter *painter, QPrinter *pagePrinter) {
            drawListingPage(index, painter, pagePrinter);
        });
    dialog.setPreviewLayout(2, 2);
    dialog.resize(1280, 1000);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)
        || !QTest::qWaitFor([&] { return allDrawn(dialog); }))
        return 1;

    const QSize imageSize = pageWidget(&dialog, 0)->property("imageSize").toSize();
    std::vector<Timing> clientOnly;
    std::vector<Timing> nextStep;
    std::vector<Timing> jump;
    QImage image(imageSize, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(printer->logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(int(printer->logicalDpiY() / 0.0254));
    for (int step = 0; step < steps; ++step) {
        clientOnly.push_back(measure([&] {
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.scale(double(image.width()) / printer->width(),
                double(image.height()) / printer->height());
            drawListingPage(step, &painter, printer.get());
        }));
        nextStep.push_back(measure([&] {
            dialog.onNextPage();
            dialog.repaint();
        }));
        // Let the smoothing of the step run, as between a person's clicks.
        QTest::qWait(120);
    }
    for (int step = 0; step < steps / 2; ++step) {
        jump.push_back(measure([&] {
            dialog.setFirstVisiblePageIndex(dialog.getFirstVisiblePageIndex() + 2);
            dialog.repaint();
        }));
        QTest::qWait(150);
    }
    const Timing client = median(clientOnly);
    const Timing next = median(nextStep);
    const Timing jumped = median(jump);
    const double frame = 1000.0 / 60;
    std::printf("page image %d x %d pixels, %d lines of text per page, %d steps\n",
        imageSize.width(), imageSize.height(), linesPerPage, steps);
    std::printf("%-44s %10s %10s %14s\n", "", "wall ms", "cpu ms", "wall / frame");
    auto row = [frame](const char *name, const Timing &timing) {
        std::printf("%-44s %10.2f %10.2f %14.2f\n", name, timing.wallMs, timing.cpuMs,
            timing.wallMs / frame);
    };
    row("one frame at 60 Hz (baseline)", { frame, frame });
    row("client draws one page into an image", client);
    row("Next page, shown unsmoothed", next);
    row("jump of two pages (four pages drawn)", jumped);
    return 0;
}

int benchMemory()
{
    const qint64 before = statusKiB("VmHWM:");
    auto printer = printerFor(QPageSize::A0);
    PrintPreviewDialog dialog(printer.get(), 32);
    QObject::connect(&dialog, &PrintPreviewDialog::printPage, &dialog,
        [](int index, QPainter *painter, QPrinter *pagePrinter) {
            painter->setPen(Qt::black);
            for (int line = 0; line < 200; ++line)
                painter->drawText(QPointF(50, 50 + line * 20),
                    QStringLiteral("A0 page %1, line %2").arg(index + 1).arg(line + 1));
            painter->drawRect(QRect(10, 10, pagePrinter->width() - 20, pagePrinter->height() - 20));
        });
    dialog.setPreviewLayout(4, 4);
    dialog.resize(1280, 1000);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)
        || !QTest::qWaitFor([&] { return allDrawn(dialog) && allSmoothed(dialog); }, 120000))
        return 1;
    const qint64 after = statusKiB("VmHWM:");
    const QSize image = pageWidget(&dialog, 0)->property("imageSize").toSize();
    const QSize full = dialog.getPageSize();
    const double unbudgetedMiB = 16.0 * full.width() * full.height() * 4 / (1024.0 * 1024.0);
    const double imagesMiB = 16.0 * image.width() * image.height() * 4 / (1024.0 * 1024.0);
    std::printf("A0 at multiplier %.1f: page %d x %d, image %d x %d pixels\n",
        dialog.getPageSizeMultiplier(), full.width(), full.height(), image.width(), image.height());
    std::printf("page images of the 4 x 4 preview:   %8.1f MiB (budget %lld MiB)\n", imagesMiB,
        PrintPreviewDialog::PageImageBudget >> 20);
    std::printf("without the budget they would take: %8.1f MiB\n", unbudgetedMiB);
    std::printf("peak resident memory before:        %8.1f MiB\n", before / 1024.0);
    std::printf("peak resident memory with preview:  %8.1f MiB (+%.1f MiB)\n", after / 1024.0,
        (after - before) / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QString mode = arguments.value(1, QStringLiteral("next"));
    if (mode == QLatin1String("memory"))
        return benchMemory();
    if (mode == QLatin1String("next"))
        return benchNextPage(std::max(4, arguments.value(2, QStringLiteral("20")).toInt()));
    std::fprintf(stderr, "usage: bench_print_preview next [steps] | memory\n");
    return 2;
}
