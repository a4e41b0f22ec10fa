// How many bytes of memory the hits model keeps per hit.
//
//   fif_model_memory [HITS]
//
// Appends HITS hits (default 1 000 000) in batches of 100, as a search does: twenty hits
// per file, on lines of 40 to 80 ASCII characters, and prints the heap growth per hit.

#include <gui/tarn/FifHitsModel.h>
#include <gui/tarn/FifJob.h>

#include <QtCore/QCoreApplication>

#include <cstdio>
#include <malloc.h>

using namespace Gui::Tarn;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int total = argc > 1 ? QByteArray(argv[1]).toInt() : 1000000;
    FifJob job;
    FifHitsModel model;
    const size_t before = mallinfo2().uordblks;
    FifHitList batch;
    QString file;
    for (int i = 0; i < total; ++i) {
        if (i % 20 == 0)
            file = QStringLiteral("/usr/include/some/folder/header_%1.h").arg(i / 20);
        const QString text = QStringLiteral("    struct value_%1 *next; /* the line */").arg(i)
            + QString(i % 40, QLatin1Char(' '));
        batch.append(FifHit(file, i % 1000 + 1, text, i * 50, i * 51, &job));
        if (batch.size() == 100) {
            model.appendHits(batch);
            batch = FifHitList();
        }
    }
    model.appendHits(batch);
    const size_t after = mallinfo2().uordblks;
    std::printf("%d hits: %.1f bytes per hit\n", model.rowCount(), double(after - before) / total);
    return 0;
}
