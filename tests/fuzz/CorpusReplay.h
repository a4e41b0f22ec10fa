#ifndef TARN_TEST_CORPUSREPLAY_H
#define TARN_TEST_CORPUSREPLAY_H

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace Tarn::Test {

/**
 * main() of a corpus replay: runs every file of the saved fuzzing corpus named on
 * the command line through @p feed, so that what the fuzzer once found stays
 * fixed. Built with the ordinary compiler.
 */
inline int replayCorpus(int argc, char **argv, void (*feed)(const std::uint8_t *, std::size_t))
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        std::fprintf(stderr, "no corpus files in %s\n", argv[1]);
        return 1;
    }
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        feed(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
    }
    std::printf("%lld passed, 0 failed\n", static_cast<long long>(names.size()));
    return 0;
}

} // namespace Tarn::Test

#endif
