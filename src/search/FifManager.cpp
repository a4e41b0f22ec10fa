#include "FifJob_p.h"

#include <gui/tarn/FifJob.h>
#include <gui/tarn/FifManager.h>

#include "core/ApplicationServices_p.h"

#include <QtCore/QPointer>

namespace Gui {
namespace Tarn {

class FifManagerImp
{
public:
    explicit FifManagerImp(FifManager *manager)
        : actionMapper(ApplicationServices::instance()->createFifActionMapper(manager))
    {
    }

    QList<QPointer<FifJob>> jobs;
    QStringList filters;
    // Made by the shell, which knows the panels it routes to. A child of the manager,
    // so it lives exactly as long as the manager, as it did when it was a member.
    FifActionMapper *const actionMapper;
};

FifManager::FifManager(MainWindowBase *mainWindow)
    : QObject(ApplicationServices::instance()->objectOf(mainWindow))
    , d(std::make_unique<FifManagerImp>(this))
{
    registerFifMetaTypes();
}

FifManager::~FifManager() = default;

FifJob *FifManager::getJob(int index)
{
    if (index < 0)
        return nullptr;
    if (index < d->jobs.size()) {
        if (!d->jobs.at(index))
            d->jobs[index] = new FifJob(this);
        return d->jobs.at(index);
    }
    auto *job = new FifJob(this);
    d->jobs.append(job);
    return job;
}

FifJob *FifManager::replaceJob(int index, FifJob *job)
{
    if (index < 1)
        return nullptr;
    FifJob *previous = getJob(index);
    if (index < d->jobs.size())
        d->jobs[index] = job;
    return previous;
}

int FifManager::getJobCount() const
{
    return int(d->jobs.size());
}

QStringList FifManager::getFilters() const
{
    return d->filters;
}

void FifManager::setFilters(const QStringList &filters)
{
    d->filters = filters;
}

FifActionMapper *FifManager::getActionMapper() const
{
    return d->actionMapper;
}

MainWindow *FifManager::getMainWindow() const
{
    return ApplicationServices::instance()->mainWindowOf(parent());
}

void FifManager::emitGetInput(FifInput &input)
{
    Q_EMIT getInput(input);
}

} // namespace Tarn
} // namespace Gui
