#include "FifJobImp.h"

#include <gui/tarn/FifActionMapper.h>
#include <gui/tarn/FifJob.h>
#include <gui/tarn/FifManager.h>
#include <gui/tarn/MainWindow.h>

namespace Gui {
namespace Tarn {

class FifManagerImp
{
public:
    explicit FifManagerImp(FifManager *manager)
        : actionMapper(manager)
    {
    }

    QList<QPointer<FifJob>> jobs;
    QStringList filters;
    FifActionMapper actionMapper;
};

FifManager::FifManager(MainWindowBase *mainWindow)
    : QObject(mainWindow)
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
    return &d->actionMapper;
}

MainWindow *FifManager::getMainWindow() const
{
    return qobject_cast<MainWindow *>(parent());
}

void FifManager::emitGetInput(FifInput &input)
{
    Q_EMIT getInput(input);
}

} // namespace Tarn
} // namespace Gui
