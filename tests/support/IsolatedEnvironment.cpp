#include "IsolatedEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdio>
#include <cstdlib>

namespace Tarn::Test {

IsolatedEnvironment::IsolatedEnvironment()
    : m_root(QDir::tempPath() + QStringLiteral("/tarn-test-XXXXXX"))
{
    if (!m_root.isValid()) {
        std::fprintf(stderr, "cannot create the test's temporary home: %s\n",
            qPrintable(m_root.errorString()));
        std::abort();
    }
    const QString base = m_root.path();
    const struct
    {
        const char *variable;
        const char *folder;
    } folders[] = {
        { "HOME", "home" },
        { "XDG_CONFIG_HOME", "home/.config" },
        { "XDG_DATA_HOME", "home/.local/share" },
        { "XDG_CACHE_HOME", "home/.cache" },
        { "XDG_STATE_HOME", "home/.local/state" },
        { "XDG_RUNTIME_DIR", "runtime" },
    };
    for (const auto &folder : folders) {
        const QString path = base + QLatin1Char('/') + QLatin1String(folder.folder);
        QDir().mkpath(path);
        qputenv(folder.variable, QFile::encodeName(path));
    }
    QFile::setPermissions(base + QStringLiteral("/runtime"),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QRV_GUI_INSTALL_ROOTS", QFile::encodeName(installRoot()));
    // English texts and C number formats whatever the developer's locale: the
    // application object installs the catalogues of the user's language.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    // A slot named by a text the receiver lacks is reported as a critical
    // message; in a test it must end the run, not leave a dead command behind.
    qputenv("QT_FATAL_CRITICALS", "1");
    // A test decides itself whether crashes are contained.
    qunsetenv("QRV_GUI_DISABLE_CRASH_PREVENT");
}

IsolatedEnvironment::~IsolatedEnvironment() = default;

QString IsolatedEnvironment::home() const
{
    return m_root.path() + QStringLiteral("/home");
}

QString IsolatedEnvironment::configHome() const
{
    return home() + QStringLiteral("/.config");
}

QString IsolatedEnvironment::installRoot()
{
    return QStringLiteral(TARN_TEST_INSTALL_ROOT);
}

} // namespace Tarn::Test
