#ifndef GUI_TARN_IADVANCEDSEARCH_H
#define GUI_TARN_IADVANCEDSEARCH_H

#include <gui/tarn/port/IInterface.h>

#include <QtCore/QString>

class QWidget;

namespace GuiI {

/**
 * The advanced-search dialog, offered by the component of the plug-in
 * "libGuiC_TarnPlugin". Edit > Advanced Search is enabled while that plug-in is
 * loaded and its component answers GetInterface() for this interface.
 *
 * The search runs on a search context, an object that the task-support
 * component library makes: the library named by searchContextLibrary() is loaded
 * once, an instance of searchContextClassId() is created, and its
 * ISearchContextSource gives the context.
 */
class GUI_TARN_EXPORT IAdvancedSearch : public CitI::IInterface
{
public:
    static const Port::XUID &InterfaceID();
    /** "libGuiC_TarnPlugin", the plug-in that offers the dialog. */
    static QString pluginName();
    /** The task-support component library that makes search contexts. */
    static QString searchContextLibrary();
    /** The class of the task-support component that gives the search context. */
    static const Port::XUID &searchContextClassId();

    /** A new search dialog on @p searchContext, a child of @p parent; null on failure. */
    virtual QWidget *CreateSearchDialog(QObject *searchContext, QWidget *parent) = 0;
};

} // namespace GuiI

#endif
