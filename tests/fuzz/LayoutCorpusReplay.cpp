/*
 * Runs saved inputs through the layout reader, so that what the fuzzer once found
 * stays fixed. Built with the ordinary compiler.
 *
 *   layout_corpus_replay <corpus folder> <refused folder>
 *       Every input of both folders must be judged within a time bound, and the
 *       import command and the main window must judge it alike. Every input of the
 *       refused folder (what once crashed or froze the reader, hostile shapes) must
 *       be refused.
 *
 *   layout_corpus_replay --one <file> [--address-space <megabytes>]
 *       Judges one input, in a process whose address space is limited when asked,
 *       and prints "verdict=applied|refused" and "milliseconds=<n>".
 */
#include "LayoutFuzzEntry.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A hundred times what the slowest input takes under the sanitizers; the old
// reader took minutes on some.
const unsigned int secondsPerInput = 20;

// Written by the watchdog; prepared before each input, since a signal handler
// may not format.
char overdueMessage[512];

void reportOverdue(int)
{
    const ssize_t written = ::write(STDERR_FILENO, overdueMessage, std::strlen(overdueMessage));
    static_cast<void>(written);
    ::_exit(3);
}

QByteArray readInput(const QString &fileName, bool *ok)
{
    QFile file(fileName);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        std::fprintf(stderr, "cannot read %s\n", qPrintable(fileName));
    return *ok ? file.readAll() : QByteArray();
}

/** Judges one input under the watchdog; false when the two ways disagree. */
Tarn::Test::LayoutVerdict judge(const QString &fileName, const QByteArray &bytes, bool *agree)
{
    std::snprintf(overdueMessage, sizeof overdueMessage,
        "FAIL: %s was not judged within %u seconds\n", qPrintable(fileName), secondsPerInput);
    ::alarm(secondsPerInput);
    const Tarn::Test::LayoutVerdict verdict = Tarn::Test::feedLayout(
        reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
    ::alarm(0);
    *agree = verdict.applied != verdict.importRefused;
    if (!*agree) {
        std::fprintf(stderr, "FAIL: %s: the main window %s it, the import %s it\n",
            qPrintable(fileName), verdict.applied ? "applied" : "refused",
            verdict.importRefused ? "refused" : "applied");
    }
    return verdict;
}

int judgeOne(const QString &fileName, long addressSpaceMegabytes)
{
    if (addressSpaceMegabytes > 0) {
        const rlim_t bytes = rlim_t(addressSpaceMegabytes) * 1024 * 1024;
        const rlimit limit = { bytes, bytes };
        if (::setrlimit(RLIMIT_AS, &limit) != 0) {
            std::perror("setrlimit");
            return 2;
        }
    }
    bool ok = false;
    const QByteArray bytes = readInput(fileName, &ok);
    if (!ok)
        return 2;
    // The first input builds the window; it is not what is being timed.
    static const char nothing[] = "<layout/>";
    Tarn::Test::feedLayout(reinterpret_cast<const std::uint8_t *>(nothing), sizeof nothing - 1);
    QElapsedTimer timer;
    timer.start();
    bool agree = false;
    const Tarn::Test::LayoutVerdict verdict = judge(fileName, bytes, &agree);
    std::printf("verdict=%s\nmilliseconds=%lld\n", verdict.applied ? "applied" : "refused",
        static_cast<long long>(timer.elapsed()));
    return agree ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    std::signal(SIGALRM, reportOverdue);
    if (argc >= 3 && std::strcmp(argv[1], "--one") == 0) {
        const long megabytes =
            argc == 5 && std::strcmp(argv[3], "--address-space") == 0 ? std::atol(argv[4]) : 0;
        return judgeOne(QString::fromLocal8Bit(argv[2]), megabytes);
    }
    if (argc != 3) {
        std::fprintf(stderr,
            "usage: %s <corpus folder> <refused folder>\n"
            "       %s --one <file> [--address-space <megabytes>]\n",
            argv[0], argv[0]);
        return 2;
    }

    int applied = 0;
    int refused = 0;
    int failed = 0;
    for (int folderIndex = 1; folderIndex <= 2; ++folderIndex) {
        const bool mustRefuse = folderIndex == 2;
        const QDir folder(QString::fromLocal8Bit(argv[folderIndex]));
        const QStringList names = folder.entryList(QDir::Files, QDir::Name);
        if (names.isEmpty()) {
            std::fprintf(stderr, "FAIL: no inputs in %s\n", argv[folderIndex]);
            return 1;
        }
        for (const QString &name : names) {
            // The folder's explanation of its inputs.
            if (name.endsWith(QLatin1String(".md")))
                continue;
            bool ok = false;
            const QByteArray bytes = readInput(folder.filePath(name), &ok);
            bool agree = false;
            const Tarn::Test::LayoutVerdict verdict =
                ok ? judge(folder.filePath(name), bytes, &agree) : Tarn::Test::LayoutVerdict();
            if (!ok || !agree) {
                ++failed;
                continue;
            }
            if (mustRefuse && verdict.applied) {
                std::fprintf(stderr, "FAIL: %s was applied; it must be refused\n",
                    qPrintable(folder.filePath(name)));
                ++failed;
                continue;
            }
            ++(verdict.applied ? applied : refused);
        }
    }
    std::printf("%d applied, %d refused, %d failed\n", applied, refused, failed);
    return failed == 0 ? 0 : 1;
}
