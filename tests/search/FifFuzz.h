#ifndef TARN_TEST_FIFFUZZ_H
#define TARN_TEST_FIFFUZZ_H

#include <gui/tarn/FifInput.h>

#include "FifReference.h"

#include <QtCore/QByteArray>
#include <QtCore/QRandomGenerator>
#include <QtCore/QString>

/**
 * Differential fuzzing of the engine's matching against the reference: expressions from
 * a rich grammar (classes, alternation, quantifiers including {,m}, groups, escapes,
 * anchors, look-arounds, inline options, case-insensitive and Unicode) on texts with
 * every kind of line the scanner handles. Each case is one file scanned by the engine
 * (with small and large blocks) and by the reference; any difference is a failure.
 */
namespace FifFuzz {

QString randomExpression(QRandomGenerator &random);
QByteArray randomText(QRandomGenerator &random, int pieces);

/**
 * The hits of @p content scanned by the engine's scanner with @p blockBytes blocks; with
 * @p positions false they carry none (-1).
 */
QList<FifReference::Hit> scanWithEngine(const QByteArray &content, const Gui::Tarn::FifInput &input,
    qint64 blockBytes, bool positions = true);

/**
 * Runs @p rounds expressions from @p seed, each on @p textsPerExpression texts; returns
 * the first difference found, described, or an empty string.
 */
QString run(quint32 seed, int rounds, int textsPerExpression, int *compared = nullptr);

} // namespace FifFuzz

#endif
