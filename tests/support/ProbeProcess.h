#ifndef TARN_TEST_PROBEPROCESS_H
#define TARN_TEST_PROBEPROCESS_H

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Tarn::Test {

/**
 * What one run of a probe program showed. Probes are small host programs that
 * tests start as separate processes to observe what only a whole process shows:
 * exit status, what reaches stderr, state that lives once per process. They
 * report "key=value" lines, and modal questions as "BOX: <text>" lines.
 */
struct ProbeRun
{
    int exitCode = -1; // -2: crashed; -1: did not finish
    QString output;
    QString errors;

    /** The value of the first "key=value" line, or "<missing>". */
    QString value(const QString &key) const;
    /** How many "BOX: " lines begin with @p start. */
    int boxes(const QString &start) const;
};

/**
 * Runs @p program with @p arguments, the mode @p mode in TARN_PROBE_MODE and the
 * test's environment changed by @p environment, and waits for it to end.
 */
ProbeRun runProbe(const QString &program, const QByteArray &mode, const QStringList &arguments = {},
    const QMap<QString, QString> &environment = {});

} // namespace Tarn::Test

#endif
