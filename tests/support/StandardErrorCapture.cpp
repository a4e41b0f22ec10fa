/*
 * Sends the process's stderr descriptor into a temporary file for the capture's lifetime, then
 * puts the saved descriptor back and reads the file. restore() runs at most once, from either
 * text() or the destructor.
 */
#include "StandardErrorCapture.h"

#include <cstdio>
#include <unistd.h>

namespace Tarn::Test {

StandardErrorCapture::StandardErrorCapture()
{
    m_file.open();
    // Flushed first, so text buffered earlier reaches the real stderr and stays out of the
    // capture.
    std::fflush(stderr);
    m_savedDescriptor = ::dup(STDERR_FILENO);
    ::dup2(m_file.handle(), STDERR_FILENO);
}

StandardErrorCapture::~StandardErrorCapture()
{
    restore();
}

QByteArray StandardErrorCapture::text()
{
    restore();
    // Rewinds before reading the whole file.
    m_file.seek(0);
    return m_file.readAll();
}

void StandardErrorCapture::restore()
{
    if (m_savedDescriptor < 0)
        return;
    // Flushed again, so text still buffered lands in the file before the descriptor is switched
    // back.
    std::fflush(stderr);
    ::dup2(m_savedDescriptor, STDERR_FILENO);
    ::close(m_savedDescriptor);
    m_savedDescriptor = -1;
}

} // namespace Tarn::Test
