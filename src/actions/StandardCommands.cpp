#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>

#include "StandardActionHeaders.inc"
#include "StandardCommands_p.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QLatin1String>
#include <QtGui/QAction>

namespace Gui {
namespace Tarn {
namespace StandardCommands {

namespace {

using ActionFactory = QAction *(*)(QObject *parent);

struct ActionClass
{
    const char *className;
    ActionFactory create;
};

// clang-format off
#define TARN_STANDARD_ACTION_CLASS(ClassName, kind)                                                \
    { #ClassName, [](QObject *parent) -> QAction * { return new ClassName(parent); } },
#define TARN_STANDARD_ACTION_OWN(ClassName) TARN_STANDARD_ACTION_CLASS(ClassName, Own)
const ActionClass actionClasses[] = {
#include "StandardActionClasses.inc"
};
#undef TARN_STANDARD_ACTION_CLASS
#undef TARN_STANDARD_ACTION_OWN
// clang-format on

ActionFactory actionFactory(const char *className)
{
    const QByteArray wanted(className);
    for (const ActionClass &actionClass : actionClasses) {
        if (wanted == actionClass.className)
            return actionClass.create;
    }
    return nullptr;
}

// Built on first use: the handlers register while the library's objects are constructed.
QHash<QByteArray, HandlerFactory> &handlerFactories()
{
    static QHash<QByteArray, HandlerFactory> factories;
    return factories;
}

} // namespace

bool registerHandler(const char *handlerClass, HandlerFactory factory)
{
    handlerFactories().insert(QByteArray(handlerClass), factory);
    return true;
}

HandlerFactory handlerFactory(const char *handlerClass)
{
    return handlerClass ? handlerFactories().value(QByteArray(handlerClass)) : nullptr;
}

QAction *createAction(const StandardActionData &row, QObject *parent)
{
    const ActionFactory create = actionFactory(row.className);
    Q_ASSERT(create);
    return create ? create(parent) : nullptr;
}

void addStandardCommands(ActionManager *actions, StandardActionScope scope, QObject *owner)
{
    // Every command first, then the handlers: a handler may look up its command as
    // it is made.
    for (int i = 0; i < standardActionCount; ++i) {
        const StandardActionData &row = standardActionTable[i];
        if (row.scope != scope)
            continue;
        // The manager does not own what it registers; the owner does, so that the
        // commands go with it rather than outliving it as leaks.
        if (row.binding == StandardActionBinding::Mediated)
            actions->addMediator(new ActionMediator(owner, createAction(row, nullptr)));
        else
            actions->addAction(createAction(row, owner));
    }
    for (int i = 0; i < standardActionCount; ++i) {
        const StandardActionData &row = standardActionTable[i];
        if (row.scope != scope || !row.handler)
            continue;
        const HandlerFactory makeHandler = handlerFactory(row.handler);
        // A handler that the table names and the library lacks is a build fault.
        Q_ASSERT_X(makeHandler, "addStandardCommands", row.handler);
        if (makeHandler)
            actions->addHandler(makeHandler(owner));
    }
}

void bindStandardCommands(ActionManager *actions, StandardActionScope scope)
{
    for (int i = 0; i < standardActionCount; ++i) {
        const StandardActionData &row = standardActionTable[i];
        // Every standard handler registers under the name of the command it serves.
        if (row.scope == scope && row.handler && row.binding == StandardActionBinding::Mediated) {
            const QString name = QLatin1String(row.name);
            actions->setMediatorHandler(name, name);
        }
    }
}

} // namespace StandardCommands
} // namespace Tarn
} // namespace Gui
