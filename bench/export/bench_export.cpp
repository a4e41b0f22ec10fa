/*
 * How long the table export takes for a large table, as CSV and as XML, compared
 * with the baseline of a bare QTextStream that writes the same cells joined by
 * commas without any quoting, to the same kind of file.
 *
 *   build/bench/export/bench_export [rows]
 *
 * A quarter of the cells need quoting (a comma or a quote); one in eight holds
 * non-ASCII text. Prints the median of five runs of each.
 */
#include <gui/tarn/ImExportDialog.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

const int columns = 5;

QString cellText(int row, int column)
{
    switch ((row + column) % 8) {
    case 0:
        return QStringLiteral("a, b %1").arg(row);
    case 1:
        return QStringLiteral("say \"%1\"").arg(row);
    case 2:
        return QStringLiteral("Grüße %1").arg(row);
    default:
        return QStringLiteral("cell %1/%2").arg(row).arg(column);
    }
}

double medianMilliseconds(const std::function<void()> &run)
{
    std::vector<double> rounds;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        rounds.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    QStandardItemModel model(rows, columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            model.setItem(row, column, new QStandardItem(cellText(row, column)));
    }
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("table.csv"));
    const QString xml = folder.filePath(QStringLiteral("table.xml"));
    const QString plain = folder.filePath(QStringLiteral("plain.txt"));

    const double baseline = medianMilliseconds([&] {
        QFile file(plain);
        file.open(QIODevice::WriteOnly);
        QTextStream out(&file);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                out << ',' << model.index(row, column).data().toString();
            out << '\n';
        }
    });
    bool written = true;
    const double csvTime = medianMilliseconds(
        [&] { written &= Gui::Tarn::ImExportDialog::exportToFile(model, QString(), csv); });
    const double xmlTime = medianMilliseconds(
        [&] { written &= Gui::Tarn::ImExportDialog::exportToFile(model, QString(), xml); });
    if (!written) {
        std::fprintf(stderr, "an export failed\n");
        return 1;
    }
    std::printf("%d rows x %d columns\n", rows, columns);
    std::printf("bare QTextStream: %8.1f ms  %9lld bytes\n", baseline,
        static_cast<long long>(QFileInfo(plain).size()));
    std::printf("CSV export:       %8.1f ms  %9lld bytes\n", csvTime,
        static_cast<long long>(QFileInfo(csv).size()));
    std::printf("XML export:       %8.1f ms  %9lld bytes\n", xmlTime,
        static_cast<long long>(QFileInfo(xml).size()));
    return 0;
}
