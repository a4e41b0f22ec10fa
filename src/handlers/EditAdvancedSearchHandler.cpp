/*
 * Opens the advanced search dialog that a plug-in offers. doAction gets the plug-in's search
 * interface, creates a search-context component from a separately loaded library, asks that
 * component for its context object, and hands the context to the plug-in's dialog factory. A
 * ComponentKeeper parented to the dialog holds the component's reference until the dialog is
 * deleted. updateAction enables the command only while the plug-in provides the interface.
 */
#include <gui/tarn/EditAdvancedSearchAction.h>
#include <gui/tarn/EditAdvancedSearchHandler.h>
#include <gui/tarn/IAdvancedSearch.h>
#include <gui/tarn/ISearchContextSource.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/port/Factory.h>

#include "StandardHandlerLookUp_p.h"

#include <QtGui/QAction>
#include <QtWidgets/QWidget>

namespace Gui {
namespace Tarn {

namespace {

using SearchRef = CommonI::RefCountPtr<GuiI::IAdvancedSearch>;

/** The plug-in's search interface; null while the plug-in is not loaded or offers none. */
SearchRef advancedSearch()
{
    const PluginManager::Handle plugin =
        PluginManager::getInstance()->getPlugin(GuiI::IAdvancedSearch::pluginName());
    if (!plugin)
        return SearchRef();
    return SearchRef(static_cast<GuiI::IAdvancedSearch *>(
        plugin->GetInterface(GuiI::IAdvancedSearch::InterfaceID())));
}

// The component is stored in the out-parameter so the caller can keep it alive while the returned
// context is in use. Returns null when creation fails or the component has no context-source
// interface.
QObject *createSearchContext(CommonI::RefCountPtr<CitI::IInterface> &component)
{
    // The factory loads the library once per process and ignores later calls.
    CitP::Factory::LoadLibraryFactory(Port::StringBase<char>(
        GuiI::IAdvancedSearch::searchContextLibrary().toLatin1().constData()));
    component = CitP::Factory::CreateInstanceRef(GuiI::IAdvancedSearch::searchContextClassId());
    if (!component)
        return nullptr;
    CommonI::RefCountPtr<GuiI::ISearchContextSource> source(
        static_cast<GuiI::ISearchContextSource *>(
            component->GetInterface(GuiI::ISearchContextSource::InterfaceID())));
    return source ? source->GetSearchContext(QString()) : nullptr;
}

/** Keeps the search context's component alive as long as the dialog that uses it. */
class ComponentKeeper : public QObject
{
public:
    ComponentKeeper(QObject *dialog, CommonI::RefCountPtr<CitI::IInterface> component)
        : QObject(dialog)
        , m_component(std::move(component))
    {
    }

private:
    CommonI::RefCountPtr<CitI::IInterface> m_component;
};

} // namespace

TARN_STANDARD_HANDLER(EditAdvancedSearchHandler, EditAdvancedSearchAction)

void EditAdvancedSearchHandler::updateAction(QAction *action)
{
    if (action)
        action->setEnabled(bool(advancedSearch()));
}

bool EditAdvancedSearchHandler::doAction()
{
    const SearchRef search = advancedSearch();
    MainWindowBase *window = MainWindowBase::getInstance(nullptr);
    // The plug-in's interface is required, and so is a main window to parent the dialog.
    if (!search || !window)
        return false;
    CommonI::RefCountPtr<CitI::IInterface> component;
    QObject *context = createSearchContext(component);
    if (!context)
        return false;
    QWidget *dialog = search->CreateSearchDialog(context, window);
    if (!dialog)
        return false;
    // The dialog owns the keeper through QObject parenting, so the component's reference is
    // dropped when the dialog is deleted.
    new ComponentKeeper(dialog, std::move(component));
    dialog->show();
    dialog->raise();
    return true;
}

} // namespace Tarn
} // namespace Gui
