#include <gui/tarn/port/Port_Env.h>
#include <gui/tarn/port/Version.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QMutex>

namespace Port {

namespace {

const char versionFile[] = "version.conf";

struct VersionValues
{
    QMutex lock;
    bool loaded = false;
    QHash<QString, QString> fromInstallation;
    QHash<QString, QString> overrides;
};

VersionValues &values()
{
    static VersionValues table;
    return table;
}

QHash<QString, QString> builtInDefaults()
{
    return {
        { QStringLiteral("version"), QStringLiteral(TARN_VERSION) },
        { QStringLiteral("pdfViewer"), QStringLiteral("xdg-open") },
    };
}

QHash<QString, QString> readVersionFile()
{
    QHash<QString, QString> result = builtInDefaults();
    QFile file(Port_Env::GetDataFileName(QLatin1String(versionFile)));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return result;
    // A version file is a few lines; refuse to read a huge one whole.
    const QByteArray contents = file.read(64 * 1024);
    for (const QByteArray &rawLine : contents.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        result.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return result;
}

} // namespace

QString Version::getValue(const char *key)
{
    if (!key)
        return QString();
    const QString name = QString::fromUtf8(key);
    VersionValues &table = values();
    QMutexLocker locker(&table.lock);
    const auto overridden = table.overrides.constFind(name);
    if (overridden != table.overrides.constEnd())
        return *overridden;
    if (!table.loaded) {
        table.fromInstallation = readVersionFile();
        table.loaded = true;
    }
    const auto installed = table.fromInstallation.constFind(name);
    if (installed != table.fromInstallation.constEnd())
        return *installed;
    // Without an installation that names its product, the program is its own
    // product: its settings are then its own, not a file every such host shares.
    // Asked each time, as the name may be set after the first look-up.
    if (name == QLatin1String("product"))
        return QCoreApplication::applicationName();
    return QString();
}

void Version::setOverride(const char *key, const QString &value)
{
    if (!key)
        return;
    VersionValues &table = values();
    QMutexLocker locker(&table.lock);
    if (value.isNull())
        table.overrides.remove(QString::fromUtf8(key));
    else
        table.overrides.insert(QString::fromUtf8(key), value);
}

void Version::reload()
{
    VersionValues &table = values();
    QMutexLocker locker(&table.lock);
    table.loaded = false;
    table.fromInstallation.clear();
}

} // namespace Port
