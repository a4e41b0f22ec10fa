/*
 * How much a read through Gui::Tarn::Settings costs compared with a read from a
 * QSettings object kept open by the caller (the baseline), both in the same run.
 *
 *   build/bench/settings/bench_settings [reads]
 *
 * Runs in a temporary HOME, so the user's settings are not touched.
 */
#include <gui/tarn/Settings.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

// Each timed round reads these five keys in turn, and both the baseline and the Settings run read
// the same ones.
const char *const keys[] = { "Recent File List", "Icon Size", "Settings/MainWindowGeometry",
    "Find-In-Files/MatchCase", "Dont Show Me Again Dialogs/Overwrite" };

// Runs seven rounds of @p reads calls to @p read, records each round's nanoseconds per read, and
// returns the middle value.
template<typename Read>
double medianNanosecondsPerRead(int reads, Read read)
{
    std::vector<double> rounds;
    for (int round = 0; round < 7; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < reads; ++i)
            read(keys[i % std::size(keys)]);
        rounds.push_back(double(timer.nsecsElapsed()) / reads);
    }
    std::sort(rounds.begin(), rounds.end());
    // After sorting seven rounds, index 3 is the median.
    return rounds[rounds.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quarva"));
    // A missing, zero or non-numeric count becomes at least 1, so the division per round never
    // divides by zero.
    const int reads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200000;

    Gui::Tarn::Settings settings("Bench");
    for (const char *key : keys)
        settings.setValue(QString::fromLatin1(key), QStringLiteral("value"));
    // Writes the values to disk so the separate QSettings below finds them.
    settings.sync();

    // Opens the same file by organization and the file's base name, then enters the same group, so
    // both sides read identical keys.
    QSettings direct(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quarva"),
        QFileInfo(settings.getFileName()).completeBaseName());
    direct.beginGroup(settings.getGroupPath());

    // The reads' results feed a volatile sink so the loops cannot be dropped as unused.
    volatile qsizetype sink = 0;
    const double baseline = medianNanosecondsPerRead(reads,
        [&](const char *key) { sink = sink + direct.value(QLatin1String(key)).toString().size(); });
    const double tarn = medianNanosecondsPerRead(reads, [&](const char *key) {
        sink = sink + settings.getValue(QLatin1String(key)).toString().size();
    });

    std::printf("reads per round          %d (median of 7 rounds)\n", reads);
    std::printf("QSettings::value (base)  %8.1f ns per read\n", baseline);
    std::printf("Settings::getValue       %8.1f ns per read\n", tarn);
    std::printf("ratio to the baseline    %8.2f\n", tarn / baseline);
    return 0;
}
