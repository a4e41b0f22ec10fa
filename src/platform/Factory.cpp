/*
 * Keeps a process-wide table from class identifier to creation function, plus a set of libraries
 * already loaded, both guarded by one mutex. LoadLibraryFactory loads a named plug-in library at
 * most once, and that library's static constructors register its classes. CreateInstanceRef then
 * looks up a creator and calls it, giving a null reference for an unknown class.
 */
#include <gui/tarn/port/Factory.h>
#include <gui/tarn/port/Port_Env.h>

#include <QtCore/QHash>
#include <QtCore/QLibrary>
#include <QtCore/QMutex>
#include <QtCore/QSet>

namespace CitP {

namespace {

struct Classes
{
    QMutex lock;
    QHash<Port::XUID, Factory::CreateFunction> creators;
    QSet<QString> loadedLibraries;
};

Classes &classes()
{
    static Classes table;
    return table;
}

} // namespace

// Registering a null creator removes the class, and registering an identifier again replaces its
// creator.
void Factory::RegisterClass(const Port::XUID &classId, CreateFunction create)
{
    Classes &table = classes();
    QMutexLocker locker(&table.lock);
    if (create)
        table.creators.insert(classId, create);
    else
        table.creators.remove(classId);
}

void Factory::UnRegisterClass(const Port::XUID &classId)
{
    Classes &table = classes();
    QMutexLocker locker(&table.lock);
    table.creators.remove(classId);
}

bool Factory::LoadLibraryFactory(const Port::StringBase<char> &name)
{
    const QString libraryName = QString::fromUtf8(name.data(), qsizetype(name.GetLength()));
    Classes &table = classes();
    {
        QMutexLocker locker(&table.lock);
        if (table.loadedLibraries.contains(libraryName))
            return true;
    }
    // The lock is released before the library loads, because loading runs its static constructors,
    // which call RegisterClass and take the same lock.
    const QString path = Port_Env::GetLibraryFileName(libraryName);
    if (path.isEmpty())
        return false;
    // The library registers its classes from its static constructors; it stays loaded.
    QLibrary library(path);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::ExportExternalSymbolsHint);
    if (!library.load())
        return false;
    QMutexLocker locker(&table.lock);
    table.loadedLibraries.insert(libraryName);
    return true;
}

CommonI::RefCountPtr<CitI::IInterface> Factory::CreateInstanceRef(const Port::XUID &classId)
{
    CreateFunction create = nullptr;
    {
        Classes &table = classes();
        QMutexLocker locker(&table.lock);
        create = table.creators.value(classId, nullptr);
    }
    // The creator runs unlocked: it may register further classes.
    return CommonI::RefCountPtr<CitI::IInterface>(create ? create() : nullptr);
}

} // namespace CitP
