/*
 * What the documents' safety nets cost, each against a baseline of the same run:
 *
 *  1. watching 1,000 open documents: the time to open them (read, note the
 *     file's look, watch it) against reading the same files into unwatched
 *     documents, and the memory the watching adds per document;
 *  2. a burst of 100 writes to a watched file: how many changes are reported;
 *  3. a recovery copy of a 10 MB text document: the time the GUI thread is
 *     blocked, against writing the same copy on the GUI thread.
 *
 *   build/bench/survive/bench_survive [rounds]
 *
 * Runs offscreen in a temporary HOME; prints medians in milliseconds (wall time for
 * opening, CPU time of the GUI thread for the recovery copy).
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/RecoveryManager.h>
#include <gui/tarn/SafeFileWriter.h>

#include "../support/BenchClock.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QTextDocument>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const int documentCount = 1000;
const int burstWrites = 100;
const int bigDocumentBytes = 10 * 1024 * 1024;

/** A text document as hosts write them: the text in a QTextDocument. */
class TextDocument : public Gui::Tarn::Model
{
public:
    TextDocument()
        : Model(nullptr, QStringLiteral("Text"))
    {
    }

    QTextDocument text;

    bool openFile(QString fileName) override
    {
        if (!readInto(fileName))
            return false;
        return Model::openFile(fileName);
    }

    bool readInto(const QString &fileName)
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        text.setPlainText(QString::fromUtf8(file.readAll()));
        return true;
    }

    bool supportsRecovery() const override { return true; }
    bool writeRecoveryData(QIODevice &device) const override
    {
        const QByteArray bytes = text.toPlainText().toUtf8();
        return device.write(bytes) == bytes.size();
    }
};

long residentKilobytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE *status = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(status, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(status);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void watchThousandDocuments(const QString &folder, int rounds)
{
    QStringList files;
    for (int i = 0; i < documentCount; ++i) {
        const QString name = QStringLiteral("%1/document%2.txt").arg(folder).arg(i);
        Gui::Tarn::SafeFileWriter::write(name, QByteArray("a small document, line ").repeated(40));
        files.append(name);
    }
    // One round: make the documents and open each, watched or not; the time taken.
    using Documents = std::vector<std::unique_ptr<TextDocument>>;
    auto openAll = [&files](bool watch, Documents *documents) {
        QElapsedTimer timer;
        timer.start();
        for (const QString &name : files) {
            documents->push_back(std::make_unique<TextDocument>());
            if (watch)
                documents->back()->openFile(name);
            else
                documents->back()->readInto(name);
        }
        return elapsedMs(timer);
    };
    std::vector<double> unwatched;
    std::vector<double> watched;
    for (int round = 0; round < rounds; ++round) {
        Documents plainDocuments;
        unwatched.push_back(openAll(false, &plainDocuments));
        Documents watchedDocuments;
        watched.push_back(openAll(true, &watchedDocuments));
    }
    // Memory: both sets alive at once, so that neither reuses what the other freed.
    const long start = residentKilobytes();
    Documents plainDocuments;
    openAll(false, &plainDocuments);
    const long afterUnwatched = residentKilobytes();
    Documents watchedDocuments;
    openAll(true, &watchedDocuments);
    const long unwatchedKb = afterUnwatched - start;
    const long watchedKb = residentKilobytes() - afterUnwatched;
    const double plain = median(unwatched);
    const double watching = median(watched);
    std::printf("1,000 documents: read unwatched %.1f ms, opened and watched %.1f ms "
                "(ratio %.2f); memory %ld KiB unwatched, %ld KiB watched "
                "(%.2f KiB more per document)\n",
        plain, watching, watching / plain, unwatchedKb, watchedKb,
        double(watchedKb - unwatchedKb) / documentCount);
}

void burstOfWrites(const QString &folder)
{
    const QString name = folder + QStringLiteral("/burst.txt");
    Gui::Tarn::SafeFileWriter::write(name, "before the burst\n");
    TextDocument document;
    document.openFile(name);
    int reported = 0;
    QObject::connect(&document, &Gui::Tarn::Model::fileChangedOnDisk, [&reported] { ++reported; });
    QElapsedTimer sinceLastWrite;
    std::thread writer([name, &sinceLastWrite] {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        for (int i = 0; i < burstWrites; ++i) {
            file.write(QByteArray::number(i) + " written in pieces\n");
            file.flush();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        sinceLastWrite.start();
    });
    QElapsedTimer limit;
    limit.start();
    while (reported == 0 && limit.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    writer.join();
    const double delay = sinceLastWrite.isValid() ? elapsedMs(sinceLastWrite) : -1;
    // Anything still on its way arrives within another quiet period or two.
    limit.restart();
    while (limit.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("burst of %d writes, 2 ms apart: %d change(s) reported, the first %.0f ms "
                "after the last write\n",
        burstWrites, reported, delay);
}

void recoveryOfBigDocument(const QString &folder, int rounds)
{
    QByteArray line("0123456789 the quick brown fox jumps over the lazy dog 0123456789\n");
    QByteArray contents = line.repeated(bigDocumentBytes / line.size());
    TextDocument document;
    document.text.setPlainText(QString::fromUtf8(contents));
    document.setModified(true);
    Gui::Tarn::RecoveryManager *manager =
        Gui::Tarn::Application::getInstance()->getRecoveryManager();

    std::vector<double> blocked;
    std::vector<double> serialising;
    std::vector<double> synchronous;
    for (int round = 0; round < rounds; ++round) {
        // A change each round, so that the copy is written again.
        document.text.setPlainText(document.text.toPlainText() + QLatin1Char('x'));
        // CPU time of the GUI thread: on a shared machine the clock counts others' work.
        const double start = Tarn::Bench::threadCpuMs();
        manager->saveRecoveryCopies();
        blocked.push_back(Tarn::Bench::threadCpuMs() - start);
        manager->waitForPendingWrites();

        double mark = Tarn::Bench::threadCpuMs();
        const QByteArray bytes = document.text.toPlainText().toUtf8();
        serialising.push_back(Tarn::Bench::threadCpuMs() - mark);

        // The baseline: the same copy hashed and written on the GUI thread.
        mark = Tarn::Bench::threadCpuMs();
        const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        Gui::Tarn::SafeFileWriter::write(folder + QStringLiteral("/synchronous.copy"), bytes);
        synchronous.push_back(Tarn::Bench::threadCpuMs() - mark + serialising.back());
        Q_UNUSED(hash)
    }
    const double onGuiThread = median(blocked);
    const double baseline = median(synchronous);
    std::printf("recovery copy of a %d MB text document: GUI thread blocked %.1f ms "
                "(of which the document's own toPlainText().toUtf8() %.1f ms); "
                "written on the GUI thread instead %.1f ms (ratio %.2f)\n",
        bigDocumentBytes / (1024 * 1024), onGuiThread, median(serialising), baseline,
        onGuiThread / baseline);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.path() + QStringLiteral("/.local/state")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Gui::Tarn::Application application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir folder;
    watchThousandDocuments(folder.path(), rounds);
    burstOfWrites(folder.path());
    recoveryOfBigDocument(folder.path(), rounds);
    return 0;
}
