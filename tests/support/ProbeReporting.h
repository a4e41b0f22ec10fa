#ifndef TARN_TEST_PROBEREPORTING_H
#define TARN_TEST_PROBEREPORTING_H

#include <gui/tarn/ModalDriver.h>

#include <cstdio>
#include <functional>

namespace Tarn::Test {

/**
 * The probe side of ProbeProcess.h: what a probe program reports on stdout, in
 * the lines that ProbeRun reads.
 */

/** Prints "key=value". */
inline void printProbeValue(const char *key, const QString &value)
{
    std::printf("%s=%s\n", key, qPrintable(value));
    std::fflush(stdout);
}

/** Answers every message box with OK and reports it as "BOX: <text>", lines joined by " | ". */
class ReportingModalDriver : public Gui::Tarn::ModalDriver
{
public:
    QMessageBox::StandardButton messageBox(const MessageBoxRequest &request) override
    {
        QString text = request.text;
        std::printf(
            "BOX: %s\n", qPrintable(text.replace(QLatin1Char('\n'), QStringLiteral(" | "))));
        std::fflush(stdout);
        if (onBox)
            onBox();
        return QMessageBox::Ok;
    }
    /** Runs after each box has been reported. */
    std::function<void()> onBox;
};

} // namespace Tarn::Test

#endif
