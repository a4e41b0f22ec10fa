#include "OpenDocuments_p.h"

#include <gui/tarn/DataCollector.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/ModifiedFileData.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtWidgets/QMdiArea>

#include <algorithm>

namespace Gui {
namespace Tarn {
namespace OpenDocuments {

namespace {

/** The live models of the calling thread: only those may be asked or shown from here. */
QList<Model *> modelsOfThisThread()
{
    QList<Model *> models = Model::getModels();
    models.removeIf([](const Model *model) { return model->thread() != QThread::currentThread(); });
    return models;
}

bool liesInside(const QWidget *view, const QList<QMdiSubWindow *> &windows)
{
    for (const QMdiSubWindow *window : windows) {
        if (window == view || window->isAncestorOf(view))
            return true;
    }
    return false;
}

bool hasAnswered(const QList<ModifiedFileData> &answers, const Model *model)
{
    const QString fileName = model->getNonEmptyFileName();
    for (const ModifiedFileData &answer : answers) {
        if (answer.receiver == model)
            return true;
        // Two models of one file are two sets of changes: only an editor's answer
        // stands for a model.
        if (answer.fileName == fileName && !qobject_cast<const Model *>(answer.receiver.data()))
            return true;
    }
    return false;
}

void showView(QWidget *view)
{
    QWidget *window = view->window();
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
    for (QWidget *widget = view; widget; widget = widget->parentWidget()) {
        auto *document = qobject_cast<QMdiSubWindow *>(widget);
        if (document && document->mdiArea()) {
            if (document->isMinimized())
                document->showNormal();
            document->mdiArea()->setActiveSubWindow(document);
            return;
        }
    }
    view->setFocus(Qt::OtherFocusReason);
}

} // namespace

QString absoluteFileName(const QString &fileName)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1String("://")))
        return fileName;
    return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
}

bool activateModelOfFile(const QString &fileName)
{
    // A model whose last view has just gone may linger until it closes: only a
    // model with a view shows the file.
    for (const Model *model : modelsOfThisThread()) {
        if (model->isClosing() || model->getWidgetCount() == 0 || !model->hasFileName(fileName))
            continue;
        // A document window shows the document best; any other view will do.
        const QList<MdiSubWindow *> documents = model->getMdiSubWindows();
        showView(!documents.isEmpty() ? documents.first() : model->getWidgets().first());
        return true;
    }
    return false;
}

QList<Model *> modelsShownOnlyIn(const QList<QMdiSubWindow *> &windows)
{
    QList<Model *> models;
    for (Model *model : modelsOfThisThread()) {
        const QList<QWidget *> views = model->getWidgets();
        if (!views.isEmpty()
            && std::all_of(views.cbegin(), views.cend(),
                [&windows](QWidget *view) { return liesInside(view, windows); }))
            models.append(model);
    }
    for (QMdiSubWindow *window : windows) {
        const auto *document = qobject_cast<MdiSubWindow *>(window);
        Model *model = document ? document->getModel() : nullptr;
        if (model && model->getWidgetCount() == 0 && !models.contains(model))
            models.append(model);
    }
    return models;
}

void addUnansweredModels(DataCollector &request, const QList<Model *> &models)
{
    if (!request.wantsModifiedFileData())
        return;
    // The models answer in host code, which may close other models meanwhile.
    const QList<QPointer<Model>> guarded(models.cbegin(), models.cend());
    for (const QPointer<Model> &model : guarded) {
        if (!model || model->thread() != QThread::currentThread() || !model->isModified()
            || model->isClosing() || hasAnswered(*request.getModifiedFileDataList(), model))
            continue;
        DataCollector question(DataCollector::ModifiedFileDataType, request.isExiting());
        for (QWidget *view : model->getWidgets())
            question.addWidget(view);
        model->onDataRequested(question);
        const QList<ModifiedFileData> *answers = question.getModifiedFileDataList();
        if (answers->isEmpty() && model) {
            // Modified yet silent (an override that answers nothing): its changes
            // are still asked about before they can go.
            request.append(ModifiedFileData(model, model->getNonEmptyFileName()));
            continue;
        }
        for (const ModifiedFileData &answer : *answers)
            request.append(answer);
    }
}

} // namespace OpenDocuments
} // namespace Tarn
} // namespace Gui
