#ifndef TARN_TEST_ISOLATEDENVIRONMENT_H
#define TARN_TEST_ISOLATEDENVIRONMENT_H

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

namespace Tarn::Test {

/**
 * Gives a test process its own HOME and XDG directories in a temporary folder,
 * the offscreen platform, the C locale (English texts), and the fake
 * installation tree of the build directory.
 * Create it first thing in main(), before the application object.
 */
class IsolatedEnvironment
{
public:
    IsolatedEnvironment();
    ~IsolatedEnvironment();

    QString home() const;
    QString configHome() const;
    /** The fake installation root laid out in the build tree. */
    static QString installRoot();

private:
    QTemporaryDir m_root;
};

} // namespace Tarn::Test

#endif
