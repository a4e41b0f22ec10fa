#ifndef TARN_TEST_LAYOUTDIRECTIONROWS_H
#define TARN_TEST_LAYOUTDIRECTIONROWS_H

#include <QtTest/QTest>

namespace Tarn {
namespace Test {

/** The rows of a test that must hold in both layout directions: a "direction" column. */
inline void addLayoutDirectionRows()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

} // namespace Test
} // namespace Tarn

#endif
