/*
 * Runs a helper program as a child process in a chosen mode and reads back what it prints.
 * runProbe adds TARN_PROBE_MODE and the caller's variables to the system environment, waits up to
 * a minute, and fills a ProbeRun; value and boxes then scan that output line by line.
 */
#include "ProbeProcess.h"

#include <QtCore/QProcess>

namespace Tarn::Test {

QString ProbeRun::value(const QString &key) const
{
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QStringLiteral("<missing>");
}

int ProbeRun::boxes(const QString &start) const
{
    int count = 0;
    for (const QString &line : output.split(QLatin1Char('\n')))
        count += line.startsWith(QStringLiteral("BOX: ") + start) ? 1 : 0;
    return count;
}

ProbeRun runProbe(const QString &program, const QByteArray &mode, const QStringList &arguments,
    const QMap<QString, QString> &environment)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARN_PROBE_MODE"), QString::fromLatin1(mode));
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ProbeRun run;
    // On timeout the child is killed and reaped, and a default ProbeRun with empty output is
    // returned.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash becomes -2 rather than the probe's own exit code.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace Tarn::Test
