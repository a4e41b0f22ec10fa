#ifndef GUI_TARN_STANDARDCOMMANDS_P_H
#define GUI_TARN_STANDARDCOMMANDS_P_H

#include "StandardActionTable_p.h"

class QAction;
class QObject;

namespace Gui {
namespace Tarn {

class ActionHandler;
class ActionManager;

/**
 * Registering the standard commands from the catalogue table. The application and
 * every standard main window call addStandardCommands() for their scope while they
 * create their actions, and bindStandardCommands() while they connect them.
 *
 * The handlers live on the top floor: each standard handler class registers its
 * factory under its class name when the library loads (TARN_REGISTER_STANDARD_HANDLER),
 * so that this floor makes the handler a row names without knowing the class.
 */
namespace StandardCommands {

using HandlerFactory = ActionHandler *(*)(QObject *parent);

/**
 * Makes @p factory the maker of the handler class @p handlerClass (as the table's
 * handler column spells it). Returns true, so that a registration can initialise a
 * variable at load time; a second registration of a class replaces the first.
 */
bool registerHandler(const char *handlerClass, HandlerFactory factory);

/** The factory registered for @p handlerClass; null when none is. */
HandlerFactory handlerFactory(const char *handlerClass);

/** A new action of the row's class, owned by @p parent. */
QAction *createAction(const StandardActionData &row, QObject *parent);

/**
 * Registers with @p actions every command of @p scope: a bare action owned by
 * @p owner, or a mediator owned by @p owner around a new action, and the row's
 * handler, made with @p owner as its parent.
 */
void addStandardCommands(ActionManager *actions, StandardActionScope scope, QObject *owner);

/** Binds the mediator of every command of @p scope that has a handler to that handler. */
void bindStandardCommands(ActionManager *actions, StandardActionScope scope);

} // namespace StandardCommands
} // namespace Tarn
} // namespace Gui

/**
 * Registers the standard handler class @p Handler (constructible from a QObject
 * parent) under its name; used once, next to the class's constructor.
 */
#define TARN_REGISTER_STANDARD_HANDLER(Handler)                                                    \
    namespace {                                                                                    \
    [[maybe_unused]] const bool registered##Handler =                                              \
        ::Gui::Tarn::StandardCommands::registerHandler(#Handler,                                   \
            [](QObject *parent) -> ::Gui::Tarn::ActionHandler * { return new Handler(parent); });  \
    }

#endif
