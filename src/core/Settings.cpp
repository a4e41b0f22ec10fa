#include <gui/tarn/Settings.h>
#include <gui/tarn/port/Version.h>

#include "SettingsFileGuard_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutex>

namespace Gui {
namespace Tarn {

namespace {

const char defaultOrganization[] = "Quarva";
const char commonApplication[] = "Common";
const char fallbackProduct[] = "VEL";

} // namespace

/** The identity of a store: where in the settings it lives. */
class SettingsImp
{
public:
    QString name;
    Settings::Product product = Settings::ProductCurrent;
    bool productSpecific = true;
    bool secondFlag = true;
    bool versionSpecific = true;
    mutable QStringList resolvedLocation;

    bool operator==(const SettingsImp &other) const
    {
        return name == other.name && product == other.product
            && productSpecific == other.productSpecific && secondFlag == other.secondFlag
            && versionSpecific == other.versionSpecific;
    }

    QString productName() const
    {
        QString result;
        switch (product) {
        case Settings::ProductCurrent:
            result = Port::Version::getValue("product");
            break;
        case Settings::ProductVel:
            result = QStringLiteral("VEL");
            break;
        case Settings::ProductBrio:
            result = QStringLiteral("Brio");
            break;
        case Settings::ProductVantor:
            result = QStringLiteral("Vantor");
            break;
        }
        return result.isEmpty() ? QString::fromLatin1(fallbackProduct) : result;
    }

    // "12.3.4" and "12.34" give "12.3"; a version without a dot keeps its first character.
    static QString versionGroup()
    {
        const QString version = Port::Version::getValue("version");
        const qsizetype dot = version.indexOf(QLatin1Char('.'));
        if (dot < 0)
            return version.left(1);
        return version.left(dot + 2);
    }

    QString groupPath() const
    {
        QStringList groups;
        if (versionSpecific)
            groups.append(versionGroup());
        groups.append(name);
        groups.removeAll(QString());
        return groups.join(QLatin1Char('/'));
    }

    static QString organization()
    {
        const QString name = QCoreApplication::organizationName();
        return name.isEmpty() ? QString::fromLatin1(defaultOrganization) : name;
    }

    QString application() const
    {
        return productSpecific ? productName() : QString::fromLatin1(commonApplication);
    }

    /**
     * Where the store lives: organisation, application and group path. Resolved on
     * first use and kept, since it costs two version look-ups; a new identity
     * (initialize()) resolves it again. Guarded by the shared backing store's lock.
     */
    const QStringList &location() const
    {
        if (resolvedLocation.isEmpty())
            resolvedLocation = { organization(), application(), groupPath() };
        return resolvedLocation;
    }

    std::unique_ptr<QSettings> createBackingStore(const QStringList &where) const
    {
        auto store = std::make_unique<QSettings>(
            QSettings::NativeFormat, QSettings::UserScope, where.at(0), where.at(1));
        if (!where.at(2).isEmpty())
            store->beginGroup(where.at(2));
        return store;
    }
};

namespace {

/**
 * The one backing object shared by all stores of the identity it was made for.
 * Every access holds the lock for the whole operation.
 */
struct SharedBackingStore
{
    QMutex lock;
    std::unique_ptr<QSettings> store; // guarded by lock
    std::unique_ptr<SettingsImp> identity; // guarded by lock
    bool cleanupRegistered = false; // guarded by lock
    SettingsFileGuard fileGuard; // guarded by lock

    QSettings *storeFor(const SettingsImp &wanted)
    {
        // Stores of one identity resolved at different times (the organisation or
        // version changed in between) live in different places.
        const QStringList &wantedLocation = wanted.location();
        if (!identity || !(*identity == wanted) || identity->location() != wantedLocation) {
            // Dropping the old object writes its pending changes back.
            store.reset();
            identity = std::make_unique<SettingsImp>(wanted);
        }
        if (!store) {
            store = identity->createBackingStore(identity->location());
            registerCleanup();
        }
        return store.get();
    }

    // The backing object must be written and released while the toolkit still runs.
    void registerCleanup()
    {
        if (cleanupRegistered || !QCoreApplication::instance())
            return;
        cleanupRegistered = true;
        qAddPostRoutine([] {
            SharedBackingStore &shared = instance();
            QMutexLocker locker(&shared.lock);
            shared.store.reset();
            shared.cleanupRegistered = false;
        });
    }

    static SharedBackingStore &instance()
    {
        static SharedBackingStore shared;
        return shared;
    }
};

template<typename Operation>
auto withStore(const SettingsImp &identity, Operation operation)
{
    SharedBackingStore &shared = SharedBackingStore::instance();
    QMutexLocker locker(&shared.lock);
    return operation(*shared.storeFor(identity));
}

/** Runs @p operation, which writes, unless the store's file must stay as it is. */
template<typename Operation>
void withWritableStore(const SettingsImp &identity, Operation operation)
{
    SharedBackingStore &shared = SharedBackingStore::instance();
    QMutexLocker locker(&shared.lock);
    QSettings &store = *shared.storeFor(identity);
    if (shared.fileGuard.mayWrite(store.fileName()))
        operation(store);
}

QString nameOrApplicationName(const char *name)
{
    if (name && *name)
        return QString::fromUtf8(name);
    return QCoreApplication::applicationName();
}

} // namespace

Settings::Settings(const char *name, bool productSpecific, bool secondFlag, bool versionSpecific)
    : Settings(ProductCurrent, name, productSpecific, secondFlag, versionSpecific)
{
}

Settings::Settings(
    Product product, const char *name, bool productSpecific, bool secondFlag, bool versionSpecific)
    : d(std::make_unique<SettingsImp>())
{
    initialize(product, name, productSpecific, secondFlag, versionSpecific);
}

Settings::Settings(UnnamedStore)
    : d(std::make_unique<SettingsImp>())
{
}

Settings::~Settings() = default;

void Settings::initialize(
    const char *name, bool productSpecific, bool secondFlag, bool versionSpecific)
{
    initialize(ProductCurrent, name, productSpecific, secondFlag, versionSpecific);
}

void Settings::initialize(
    Product product, const char *name, bool productSpecific, bool secondFlag, bool versionSpecific)
{
    // A fresh identity: nothing resolved for the one before may carry over.
    SettingsImp identity;
    identity.name = nameOrApplicationName(name);
    identity.product = product;
    identity.productSpecific = productSpecific;
    identity.secondFlag = secondFlag;
    identity.versionSpecific = versionSpecific;
    *d = std::move(identity);
}

QVariant Settings::getValue(const QString &key, const QVariant &fallback) const
{
    return withStore(*d, [&](QSettings &store) { return store.value(key, fallback); });
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    withWritableStore(*d, [&](QSettings &store) { store.setValue(key, value); });
}

void Settings::remove(const QString &key)
{
    // QSettings::remove("") would erase every key of the store's group.
    if (key.isEmpty())
        return;
    withWritableStore(*d, [&](QSettings &store) { store.remove(key); });
}

QStringList Settings::getChildKeys(const QString &group) const
{
    return withStore(*d, [&](QSettings &store) {
        store.beginGroup(group);
        const QStringList keys = store.childKeys();
        store.endGroup();
        return keys;
    });
}

QStringList Settings::getChildGroups(const QString &group) const
{
    return withStore(*d, [&](QSettings &store) {
        store.beginGroup(group);
        const QStringList groups = store.childGroups();
        store.endGroup();
        return groups;
    });
}

void Settings::sync()
{
    withStore(*d, [](QSettings &store) { store.sync(); });
}

QSettings::Status Settings::getStatus() const
{
    // Without the sync a write that is still pending would look like a success.
    SharedBackingStore &shared = SharedBackingStore::instance();
    QMutexLocker locker(&shared.lock);
    QSettings &store = *shared.storeFor(*d);
    if (shared.fileGuard.isRefused(store.fileName()))
        return QSettings::AccessError;
    store.sync();
    return store.status();
}

QString Settings::getGroupPath() const
{
    SharedBackingStore &shared = SharedBackingStore::instance();
    QMutexLocker locker(&shared.lock);
    return d->location().at(2);
}

QString Settings::getFileName() const
{
    return withStore(*d, [](QSettings &store) { return store.fileName(); });
}

} // namespace Tarn
} // namespace Gui
