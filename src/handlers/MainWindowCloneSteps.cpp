#include "MainWindowCloneSteps_p.h"

#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>

#include "HandlerMainWindow_p.h"
#include "mainwindow/LayoutDocumentWriter_p.h"

#include <QtWidgets/QMdiSubWindow>
#include <QtXml/QDomDocument>

#include <algorithm>

namespace Gui {
namespace Tarn {

namespace {

bool isDescendantOf(const QObject *object, const QObject *ancestor)
{
    for (const QObject *parent = object ? object->parent() : nullptr; parent;
         parent = parent->parent()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

// Hosts parent a document's model to the window it was made in. Once every view of
// that model has left the window, the model goes along: a floated window closes as
// soon as it is empty, and it must not take a document, changes and all, with it.
void adoptModelsOfMovedDocument(QWidget *source, MainWindow *target)
{
    CentralMdiArea *to = target ? target->getCentralMdiArea() : nullptr;
    if (!source || !to)
        return;
    for (Model *model : Model::getModels()) {
        const QList<MdiSubWindow *> views = model->getMdiSubWindows();
        const bool allMoved = !views.isEmpty()
            && std::all_of(views.cbegin(), views.cend(),
                [to](MdiSubWindow *view) { return view && view->mdiArea() == to; });
        if (allMoved && isDescendantOf(model, source))
            model->setParent(target);
    }
}

} // namespace

bool hasSubWindows(const QObject *handler)
{
    MainWindow *window = handlerMainWindow<MainWindow>(handler);
    CentralMdiArea *area = window ? window->getCentralMdiArea() : nullptr;
    return area && !area->subWindowList().isEmpty();
}

QByteArray withoutDocuments(const QByteArray &layout)
{
    QDomDocument document;
    if (!document.setContent(layout)
        || document.documentElement()
               .firstChildElement(QLatin1String(LayoutNames::centralArea))
               .isNull())
        return layout;
    LayoutDocumentWriter::removeSubWindows(document);
    return document.toByteArray(1);
}

void moveDocument(QMdiSubWindow *subWindow, CentralMdiArea *from, MainWindow *target)
{
    CentralMdiArea *to = target ? target->getCentralMdiArea() : nullptr;
    if (!subWindow || !from || !to || subWindow->mdiArea() != from)
        return;
    if (CentralTabBar *tabs = CentralTabBar::getInstance(from))
        tabs->removeMdiSubWindow(subWindow);
    // A maximised window lends its title to the main window's and takes it back
    // when shown normal: leaving its area maximised, it would arrive untitled.
    const bool wasMaximized = subWindow->isMaximized();
    if (wasMaximized)
        subWindow->showNormal();
    const QString title = subWindow->windowTitle();
    from->removeSubWindow(subWindow);
    to->addSubWindow(subWindow);
    subWindow->setWindowTitle(title);
    subWindow->show();
    CentralMdiArea::setActiveSubWindowAndShowNonMinimized(to, subWindow, -1);
    if (wasMaximized && !subWindow->isMaximized())
        subWindow->showMaximized();
    adoptModelsOfMovedDocument(from->window(), target);
}

} // namespace Tarn
} // namespace Gui
