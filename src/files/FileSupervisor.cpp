#include <gui/tarn/DataCollector.h>
#include <gui/tarn/FileSupervisor.h>

#include "FileCommands_p.h"
#include <gui/tarn/IFileEditor.h>
#include <gui/tarn/IFileEditorManager.h>
#include <gui/tarn/MessageBox.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/QueryListDialog.h>
#include <gui/tarn/RecentFileList.h>
#include <gui/tarn/port/InstanceTable.h>
#include <gui/tarn/port/RefCountPtr.h>

#include "core/ApplicationServices_p.h"
#include "core/ApplicationThreadGate_p.h"
#include "OpenDocuments_p.h"
#include "platform/ComponentInterface_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QStringDecoder>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <shared_mutex>

namespace Gui {
namespace Tarn {

namespace {

/** One registration: a manager under one identifier, holding one counted reference. */
struct Registration
{
    Registration(const Port::XUID &registeredId, GuiI::IFileEditorManager *registeredManager)
        : id(registeredId)
        , manager(registeredManager)
        , reference(registeredManager)
    {
    }

    const Port::XUID id;
    GuiI::IFileEditorManager *const manager;
    // Released when the last holder of the registration lets go of it: the registry
    // or a caller that is still asking the manager something.
    const CommonI::RefCountPtr<GuiI::IFileEditorManager> reference;
};

using RegistrationPtr = std::shared_ptr<const Registration>;
// A standard vector rather than an implicitly shared list: each copy holds its own
// counted reference to every entry, so a registration's last owner always sees the
// other owners let go (the toolkit's copy-on-write check does not synchronize).
using Registrations = std::vector<RegistrationPtr>;

std::mutex instanceMutex;
FileSupervisor *currentInstance = nullptr; // guarded by instanceMutex

/** The text of an 8-bit name; false in @p valid when it is not UTF-8 or holds a NUL. */
QString decodeName(const Port::StringBase<char> &name, bool *valid = nullptr)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder(QByteArrayView(name.data(), qsizetype(name.length())));
    if (valid)
        *valid = !decoder.hasError() && !text.contains(QChar(0));
    return text;
}

bool isValidName(const Port::StringBase<char> &name)
{
    bool valid = false;
    decodeName(name, &valid);
    return valid;
}

Port::StringBase<char> encodeName(const QString &name)
{
    const QByteArray bytes = name.toUtf8();
    return Port::StringBase<char>(bytes.constData(), std::size_t(bytes.size()));
}

/**
 * The form in which names cross to the application's thread: absolute and clean,
 * compared case-sensitively. A name that is empty or not valid UTF-8 stays as it is,
 * so that it fails the way it would have failed on the application's thread.
 */
Port::StringBase<char> normalizeName(const Port::StringBase<char> &name)
{
    bool valid = false;
    const QString text = decodeName(name, &valid);
    if (!valid || text.isEmpty())
        return name;
    return encodeName(QDir::cleanPath(QFileInfo(text).absoluteFilePath()));
}

QWidget *activeWindow()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) ? QApplication::activeWindow()
                                                                      : nullptr;
}

/** The name for rich text: escaped, and kept on one line. */
QString nonBreaking(const Port::StringBase<char> &fileName)
{
    return QStringLiteral("<nobr>") + decodeName(fileName).toHtmlEscaped()
        + QStringLiteral("</nobr>");
}

/** Removes @p fileName from the application's recent file list. */
void forgetRecentFile(const QString &fileName)
{
    if (RecentFileList *recentFiles = ApplicationServices::instance()->recentFileList())
        recentFiles->remove(fileName);
}

} // namespace

/** The registry of managers and the calls that cross to the application's thread. */
class FileSupervisorImp
{
public:
    explicit FileSupervisorImp(FileSupervisor *supervisor)
        : owner(supervisor)
    {
    }

    /** The registrations in order, each kept alive for as long as the copy lives. */
    Registrations snapshot()
    {
        std::shared_lock<std::shared_mutex> locker(lock);
        return registrations;
    }

    static GuiI::IFileEditor *findEditor(
        const Registrations &managers, const Port::StringBase<char> &fileName);
    static const Registration *findEditorManager(
        const Registrations &managers, const Port::StringBase<char> &fileName);

    /**
     * A request of @p type carried out by execFunction on the application's thread.
     * Its answer fields keep their initial values when the request was refused.
     */
    FileSupervisorExecData carryOut(int type, const Port::StringBase<char> &fileName,
        bool flag = true, const CitI::IInterface *context = nullptr,
        GuiI::IFileEditorManager *manager = nullptr);

    /** Step 5 of the open flows: parameters, open, and the warning when nobody can. */
    GuiI::OpenFileResult openChosenFile(const Port::StringBase<char> &fileName);

    FileSupervisor *const owner;

    // A standard lock rather than QReadWriteLock, so that ThreadSanitizer can follow it.
    std::shared_mutex lock;
    // Guarded by lock:
    Registrations registrations;
    std::map<Port::XUID, RegistrationPtr> managersById;
};

GuiI::IFileEditor *FileSupervisorImp::findEditor(
    const Registrations &managers, const Port::StringBase<char> &fileName)
{
    for (const RegistrationPtr &registration : managers) {
        if (GuiI::IFileEditor *editor = registration->manager->GetFileEditor(fileName))
            return editor;
    }
    return nullptr;
}

const Registration *FileSupervisorImp::findEditorManager(
    const Registrations &managers, const Port::StringBase<char> &fileName)
{
    for (const RegistrationPtr &registration : managers) {
        if (registration->manager->GetFileEditor(fileName))
            return registration.get();
    }
    return nullptr;
}

FileSupervisorExecData FileSupervisorImp::carryOut(int type, const Port::StringBase<char> &fileName,
    bool flag, const CitI::IInterface *context, GuiI::IFileEditorManager *manager)
{
    FileSupervisorExecData data;
    data.type = type;
    data.fileName =
        type == FileSupervisorExecData::ShowMessageType ? fileName : normalizeName(fileName);
    data.flag = flag;
    data.context = context;
    data.manager = manager;
    FileSupervisorExecData *record = &data;
    ApplicationThreadGate::instance().run(owner, [this, record] {
        // By name, as the meta-object system knows it, so that a derived supervisor's
        // own execFunction runs.
        QMetaObject::invokeMethod(owner, "execFunction", Qt::DirectConnection,
            Q_ARG(Gui::Tarn::FileSupervisorExecData *, record));
    });
    return data;
}

GuiI::OpenFileResult FileSupervisorImp::openChosenFile(const Port::StringBase<char> &fileName)
{
    bool flag = true;
    CitI::IInterface *context = nullptr;
    owner->getOpenFileParameters(fileName, flag, context);
    const GuiI::OpenFileResult result = owner->OpenFile(fileName, flag, context);
    if (result == GuiI::NoManagerFound)
        owner->showNoManagersFoundError(fileName);
    return result;
}

FileSupervisor::FileSupervisor()
    : QObject(nullptr)
    , d(std::make_unique<FileSupervisorImp>(this))
{
    setObjectName(QStringLiteral("FileSupervisor"));
    QCoreApplication *application = QCoreApplication::instance();
    if (application) {
        // Requests are carried out on the application's thread, so the supervisor
        // lives there even when a worker thread asked for it first.
        if (QThread::currentThread() == application->thread()) {
            setParent(application);
        } else {
            moveToThread(application->thread());
            QPointer<FileSupervisor> self(this);
            QMetaObject::invokeMethod(
                application,
                [self, application] {
                    if (self)
                        self->setParent(application);
                },
                Qt::QueuedConnection);
        }
        ApplicationThreadGate::instance().bind(application);
    }
    ApplicationThreadGate::instance().addReceiver(this);
}

FileSupervisor::~FileSupervisor()
{
    ApplicationThreadGate::instance().removeReceiver(this);
    {
        std::lock_guard<std::mutex> locker(instanceMutex);
        if (currentInstance == this)
            currentInstance = nullptr;
    }
    CitP::InstanceTable::UnRegisterInstance(static_cast<GuiI::IFileSupervisor *>(this));
    Registrations released;
    {
        std::unique_lock<std::shared_mutex> locker(d->lock);
        released.swap(d->registrations);
        d->managersById.clear();
    }
}

FileSupervisor *FileSupervisor::getInstance()
{
    FileSupervisor *created = nullptr;
    {
        std::lock_guard<std::mutex> locker(instanceMutex);
        if (currentInstance)
            return currentInstance;
        created = new FileSupervisor;
        currentInstance = created;
    }
    setInstance(created);
    return created;
}

void FileSupervisor::setInstance(FileSupervisor *supervisor)
{
    qRegisterMetaType<Gui::Tarn::FileSupervisorExecData *>("Gui::Tarn::FileSupervisorExecData*");
    FileSupervisor *previous = nullptr;
    {
        std::lock_guard<std::mutex> locker(instanceMutex);
        previous = std::exchange(currentInstance, supervisor);
    }
    if (previous && previous != supervisor)
        CitP::InstanceTable::UnRegisterInstance(static_cast<GuiI::IFileSupervisor *>(previous));
    if (supervisor) {
        CitP::InstanceTable::RegisterInstance(
            GuiI::IFileSupervisor::InstanceID(), static_cast<GuiI::IFileSupervisor *>(supervisor));
    }
}

const Port::XUID &FileSupervisor::InterfaceID()
{
    return GuiI::IFileSupervisor::InterfaceID();
}

CitI::IInterface *FileSupervisor::GetInterface(const Port::XUID &interfaceId)
{
    return answerInterface(static_cast<GuiI::IFileSupervisor *>(this), interfaceId, InterfaceID());
}

bool FileSupervisor::IsCandidateForOpening(const Port::StringBase<char> &fileName)
{
    if (!isValidName(fileName))
        return false;
    for (const RegistrationPtr &registration : d->snapshot()) {
        if (registration->manager->IsCandidateForOpening(fileName) != 0)
            return true;
    }
    return false;
}

GuiI::OpenFileResult FileSupervisor::OpenFile(
    const Port::StringBase<char> &fileName, bool flag, const CitI::IInterface *context)
{
    if (!isValidName(fileName))
        return GuiI::NoManagerFound;
    // The copy keeps every manager alive until the open is over, without a lock held
    // while managers run or the person chooses.
    const Registrations managers = d->snapshot();
    if (GuiI::IFileEditor *editor = FileSupervisorImp::findEditor(managers, fileName)) {
        editor->Activate();
        return GuiI::Opened;
    }
    // A document opened by another route (the File Open broadcast) is open too:
    // a second copy of it would take edits that the first never sees. Models and
    // their views belong to the application's thread.
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread()
        && OpenDocuments::activateModelOfFile(decodeName(fileName)))
        return GuiI::Opened;

    std::vector<GuiI::IFileEditorManager *> candidates;
    std::vector<GuiI::IFileEditorManager *> possible;
    for (const RegistrationPtr &registration : managers) {
        const int level = registration->manager->IsCandidateForOpening(fileName);
        if (level == GuiI::IFileEditorManager::PreferredCandidate)
            candidates.push_back(registration->manager);
        else if (level == GuiI::IFileEditorManager::PossibleCandidate)
            possible.push_back(registration->manager);
    }
    candidates.insert(candidates.end(), possible.begin(), possible.end());
    if (candidates.empty())
        return GuiI::NoManagerFound;

    GuiI::IFileEditorManager *chosen = candidates.front();
    if (candidates.size() > 1) {
        chosen = getUsersFileEditorManagerChoiceForOpenFile(candidates, fileName, flag, nullptr);
        if (!chosen)
            return GuiI::OpenCancelled;
    }
    return chosen->OpenFile(fileName, flag, context) != 0 ? GuiI::Opened : GuiI::OpenFailed;
}

qint64 FileSupervisor::CloseFile(const Port::StringBase<char> &fileName)
{
    if (!isValidName(fileName))
        return 1;
    const Registrations managers = d->snapshot();
    if (const Registration *owner = FileSupervisorImp::findEditorManager(managers, fileName))
        owner->manager->CloseFile(fileName);
    return 1;
}

GuiI::IFileEditor *FileSupervisor::GetFileEditor(const Port::StringBase<char> &fileName)
{
    if (!isValidName(fileName))
        return nullptr;
    return FileSupervisorImp::findEditor(d->snapshot(), fileName);
}

qint64 FileSupervisor::ActivateFileEditorWindow(const Port::StringBase<char> &fileName)
{
    if (!isValidName(fileName))
        return 1;
    const Registrations managers = d->snapshot();
    if (const Registration *owner = FileSupervisorImp::findEditorManager(managers, fileName))
        return owner->manager->ActivateFileEditorWindow(fileName);
    return 1;
}

int FileSupervisor::GetFileEditorManagerCount()
{
    std::shared_lock<std::shared_mutex> locker(d->lock);
    return int(d->registrations.size());
}

GuiI::IFileEditorManager *FileSupervisor::GetFileEditorManager(int index)
{
    std::shared_lock<std::shared_mutex> locker(d->lock);
    if (index < 0 || std::size_t(index) >= d->registrations.size())
        return nullptr;
    return d->registrations[std::size_t(index)]->manager;
}

GuiI::IFileEditorManager *FileSupervisor::FindFileEditorManager(const Port::XUID &id)
{
    std::shared_lock<std::shared_mutex> locker(d->lock);
    const auto found = d->managersById.find(id);
    return found == d->managersById.end() ? nullptr : found->second->manager;
}

qint64 FileSupervisor::RegisterFileEditorManager(
    const Port::XUID &id, GuiI::IFileEditorManager *manager)
{
    if (!manager)
        return 0;
    // Counted before the lock is taken: taking the reference calls the manager.
    auto registration = std::make_shared<const Registration>(id, manager);
    // Registrations that go are released after the lock is given back, since the
    // last release may destroy a manager, and its destructor may unregister.
    Registrations released;
    std::unique_lock<std::shared_mutex> locker(d->lock);
    const auto found = d->managersById.find(id);
    if (found != d->managersById.end()) {
        if (found->second->manager == manager) {
            released.push_back(registration); // registered already: keep its one reference
            locker.unlock();
            return 1;
        }
        // Exactly the (id, previous manager) entry goes; the previous manager keeps
        // its other identifiers.
        released.push_back(found->second);
        d->registrations.erase(
            std::find(d->registrations.begin(), d->registrations.end(), found->second));
        d->managersById.erase(found);
    }
    d->managersById.emplace(id, registration);
    d->registrations.push_back(registration);
    locker.unlock();
    return 1;
}

qint64 FileSupervisor::UnregisterFileEditorManager(GuiI::IFileEditorManager *manager)
{
    Registrations released;
    std::unique_lock<std::shared_mutex> locker(d->lock);
    for (const RegistrationPtr &registration : d->registrations) {
        if (registration->manager != manager)
            continue;
        released.push_back(registration);
        const auto found = d->managersById.find(registration->id);
        if (found != d->managersById.end() && found->second == registration)
            d->managersById.erase(found);
    }
    d->registrations.erase(std::remove_if(d->registrations.begin(), d->registrations.end(),
                               [manager](const RegistrationPtr &registration) {
                                   return registration->manager == manager;
                               }),
        d->registrations.end());
    locker.unlock();
    return 1;
}

GuiI::IFileEditor *FileSupervisor::GetFileEditorCall(const Port::StringBase<char> &fileName)
{
    return d->carryOut(FileSupervisorExecData::GetFileEditorType, fileName).editor;
}

GuiI::OpenFileResult FileSupervisor::ExecOpenFileCall(const Port::StringBase<char> &fileName,
    bool flag, const CitI::IInterface *context, GuiI::IFileEditorManager *manager, unsigned int)
{
    const FileSupervisorExecData data =
        d->carryOut(FileSupervisorExecData::OpenFileType, fileName, flag, context, manager);
    return GuiI::OpenFileResult(data.openResult);
}

qint64 FileSupervisor::ExecCloseFileCall(const Port::StringBase<char> &fileName)
{
    return d->carryOut(FileSupervisorExecData::CloseFileType, fileName).result;
}

qint64 FileSupervisor::ExecActivateFileEditorWindowCall(const Port::StringBase<char> &fileName)
{
    return d->carryOut(FileSupervisorExecData::ActivateFileEditorWindowType, fileName).result;
}

void FileSupervisor::execMessageBox(const Port::StringBase<char> &text)
{
    d->carryOut(FileSupervisorExecData::ShowMessageType, text);
}

void FileSupervisor::execFunction(Gui::Tarn::FileSupervisorExecData *data)
{
    if (!data)
        return;
    switch (data->type) {
    case FileSupervisorExecData::OpenFileType:
        if (data->manager) {
            if (isValidName(data->fileName)
                && data->manager->OpenFile(data->fileName, data->flag, data->context) != 0)
                data->openResult = GuiI::Opened;
        } else {
            data->openResult = OpenFile(data->fileName, data->flag, data->context);
        }
        break;
    case FileSupervisorExecData::CloseFileType:
        data->result = CloseFile(data->fileName);
        break;
    case FileSupervisorExecData::GetFileEditorType:
        data->editor = GetFileEditor(data->fileName);
        break;
    case FileSupervisorExecData::ActivateFileEditorWindowType:
        data->result = ActivateFileEditorWindow(data->fileName);
        break;
    case FileSupervisorExecData::ShowMessageType:
        MessageBox::information(decodeName(data->fileName), QMessageBox::Ok);
        break;
    default:
        break;
    }
}

GuiI::OpenFileResult FileSupervisor::doOpenFileActions(bool addAllFilters)
{
    const QString filters = getOpenFileFilters(addAllFilters);
    QString selectedFilter = FileCommands::rememberedFilter();
    const QString fileName = ModalDriver::getOpenFileName(activeWindow(), QString(),
        FileCommands::rememberedDirectory(), filters, &selectedFilter);
    if (fileName.isEmpty())
        return GuiI::OpenCancelled;
    FileCommands::rememberDialogChoice(fileName, selectedFilter);
    return d->openChosenFile(encodeName(fileName));
}

GuiI::OpenFileResult FileSupervisor::doOpenMruFileActions(const QString &fileName)
{
    const GuiI::OpenFileResult result = d->openChosenFile(encodeName(fileName));
    if (result == GuiI::NoManagerFound)
        forgetRecentFile(fileName);
    return result;
}

QString FileSupervisor::getOpenFileFilters(bool addAllFilters)
{
    QStringList filters;
    std::set<QString> extensions;
    for (const RegistrationPtr &registration : d->snapshot()) {
        GuiI::IFileEditorManager *manager = registration->manager;
        const int count = manager->GetOpenFileFilterCount();
        for (int index = 0; index < count; ++index) {
            const QString filter = decodeName(manager->GetOpenFileFilter(index));
            if (filter.trimmed().isEmpty())
                continue; // would leave an empty entry between two ";;"
            QString description;
            QString patterns;
            DataCollector::parseFilter(filter, description, patterns);
            const QStringList filterExtensions =
                DataCollector::parseExtensions(patterns.toLower(), true);
            if (filterExtensions == QStringList { QStringLiteral("*") })
                continue;
            if (filterExtensions.size() == 1 && extensions.count(filterExtensions.first()))
                continue;
            filters.append(filter);
            extensions.insert(filterExtensions.begin(), filterExtensions.end());
        }
    }

    QString result = filters.join(QStringLiteral(";;"));
    if (!addAllFilters)
        return result;
    if (!extensions.empty()) {
        QString combined = tr("All Quarva Files") + QStringLiteral(" (");
        for (const QString &extension : extensions)
            combined += QStringLiteral("*.") + extension + QLatin1Char(' ');
        result.prepend(combined + QStringLiteral(");;"));
    }
    if (!result.isEmpty())
        result += QStringLiteral(";;");
    result += tr("All Files") + QStringLiteral(" (*.*)");
    return result;
}

void FileSupervisor::getOpenFileParameters(
    const Port::StringBase<char> &, bool &, CitI::IInterface *&)
{
}

GuiI::IFileEditorManager *FileSupervisor::getUsersFileEditorManagerChoiceForOpenFile(
    const std::vector<GuiI::IFileEditorManager *> &managers, const Port::StringBase<char> &fileName,
    bool, const CitI::IInterface *)
{
    QueryListDialog dialog(QueryListDialog::ListWidget, activeWindow());
    dialog.setModal(true);
    dialog.setCaption(tr("Choose Opener"));
    dialog.setHelpButtonVisibility(false);
    dialog.setTopLabelText(QStringLiteral("<qt>") + tr("How do you want to open the file named")
        + QStringLiteral(" \n<nobr>") + decodeName(fileName).toHtmlEscaped()
        + QStringLiteral("?</nobr>"));
    QListWidget *list = dialog.getListWidget();
    connect(list, &QListWidget::itemDoubleClicked, &dialog, [list, &dialog](QListWidgetItem *item) {
        // The entry double-clicked is the one chosen.
        list->setCurrentItem(item);
        dialog.accept();
    });
    for (std::size_t position = 0; position < managers.size(); ++position) {
        dialog.addItem(decodeName(managers[position]->GetDescription()),
            reinterpret_cast<void *>(quintptr(position)));
    }
    if (ModalDriver::exec(&dialog) != QDialog::Accepted)
        return nullptr;
    const int selected = dialog.getSelectedIndex();
    if (selected < 0)
        return nullptr;
    const quintptr position = reinterpret_cast<quintptr>(dialog.getItemData(selected));
    return position < managers.size() ? managers[position] : nullptr;
}

void FileSupervisor::showNoManagersFoundError(const Port::StringBase<char> &fileName)
{
    const QString richText = QStringLiteral("<qt>"); // no-tr: markup
    MessageBox::warning(
        richText + tr("This application cannot open the file named %1").arg(nonBreaking(fileName)),
        QMessageBox::Ok);
}

} // namespace Tarn
} // namespace Gui
