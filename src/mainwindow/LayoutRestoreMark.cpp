#include "LayoutRestoreMark_p.h"

#include <gui/tarn/Settings.h>

#include <QtCore/QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Gui {
namespace Tarn {

namespace {

// A settings key is one line; the mark holds nothing else.
const int largestMark = 4096;

/** True when @p handle is the file that @p path names now (it was not replaced meanwhile). */
bool isStillNamed(int handle, const QByteArray &path)
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(handle, &opened) == 0 && ::lstat(path.constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

LayoutRestoreMark::LayoutRestoreMark(Settings *settings)
    : settings(settings)
    , markFile(fileName(settings))
{
}

LayoutRestoreMark::~LayoutRestoreMark()
{
    end();
}

QString LayoutRestoreMark::fileName(Settings *settings)
{
    const QString settingsFile = settings ? settings->getFileName() : QString();
    return settingsFile.isEmpty() ? QString() : settingsFile + QLatin1String(".layout-restore");
}

QString LayoutRestoreMark::brokenKey(const QString &key)
{
    return key + QLatin1String(".broken");
}

QString LayoutRestoreMark::takeUnfinished()
{
    if (markFile.isEmpty() || lockedHandle >= 0)
        return QString();
    const QByteArray path = QFile::encodeName(markFile);
    const int handle = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (handle < 0)
        return QString();
    // The lock dies with the program that held it: a mark nobody holds is the
    // trace of a start that did not finish applying its layout. A mark that is
    // held belongs to another instance applying its layout right now.
    struct stat status = {};
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0 || !isStillNamed(handle, path)
        || ::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        return QString();
    }
    QByteArray contents(largestMark, Qt::Uninitialized);
    const ssize_t length = ::read(handle, contents.data(), std::size_t(contents.size()));
    contents.resize(length > 0 ? qsizetype(length) : 0);
    const QString key = QString::fromUtf8(contents.left(contents.indexOf('\n'))).trimmed();

    bool setAside = false;
    if (!key.isEmpty() && settings) {
        const QVariant stored = settings->getValue(key);
        if (stored.isValid()) {
            settings->setValue(brokenKey(key), stored);
            settings->remove(key);
            // On disk before the mark goes: dying now must not bring the layout back.
            settings->sync();
            setAside = true;
        }
    }
    ::unlink(path.constData());
    ::close(handle);
    return setAside ? key : QString();
}

bool LayoutRestoreMark::begin(const QString &key)
{
    end();
    if (markFile.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(markFile);
    const int handle =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (handle < 0)
        return false;
    // Emptied only once it is ours: another instance may be applying its own.
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0 || ::ftruncate(handle, 0) != 0) {
        ::close(handle);
        return false;
    }
    const QByteArray line = key.toUtf8() + '\n';
    if (::write(handle, line.constData(), std::size_t(line.size())) != ssize_t(line.size())) {
        ::unlink(path.constData());
        ::close(handle);
        return false;
    }
    lockedHandle = handle;
    return true;
}

void LayoutRestoreMark::end()
{
    if (lockedHandle < 0)
        return;
    ::unlink(QFile::encodeName(markFile).constData());
    ::close(lockedHandle);
    lockedHandle = -1;
}

} // namespace Tarn
} // namespace Gui
