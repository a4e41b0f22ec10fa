#ifndef TARN_TEST_STANDARDERRORCAPTURE_H
#define TARN_TEST_STANDARDERRORCAPTURE_H

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryFile>

namespace Tarn::Test {

/** Collects what is written to the standard error stream while it lives. */
class StandardErrorCapture
{
public:
    StandardErrorCapture();
    ~StandardErrorCapture();

    StandardErrorCapture(const StandardErrorCapture &) = delete;
    StandardErrorCapture &operator=(const StandardErrorCapture &) = delete;

    /** Ends the capture and returns what was written. */
    QByteArray text();

private:
    void restore();

    QTemporaryFile m_file;
    int m_savedDescriptor = -1;
};

} // namespace Tarn::Test

#endif
