// Differential fuzzing of find in files' matching against PCRE2 called directly:
//
//   fif_fuzz [ROUNDS [SEED]]
//
// Prints the first difference and exits with 1, or the number of cases compared.

#include "FifFuzz.h"

#include <QtCore/QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int rounds = arguments.size() > 1 ? arguments.at(1).toInt() : 20000;
    const quint32 seed = arguments.size() > 2 ? arguments.at(2).toUInt() : 1;
    int compared = 0;
    const QString failure = FifFuzz::run(seed, rounds, 6, &compared);
    if (!failure.isEmpty()) {
        // The texts may hold NUL characters: write every byte.
        const QByteArray bytes = failure.toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        return 1;
    }
    std::printf("%d expressions, %d cases: no difference\n", rounds, compared);
    return 0;
}
