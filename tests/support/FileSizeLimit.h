#ifndef TARN_TEST_FILESIZELIMIT_H
#define TARN_TEST_FILESIZELIMIT_H

#include <csignal>
#include <sys/resource.h>

namespace Tarn::Test {

/**
 * Lowers the file-size limit of this process for its lifetime, so that writes past
 * it fail as on a full disk. Works as root too: the limit is the process's own.
 */
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved {};
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace Tarn::Test

#endif
