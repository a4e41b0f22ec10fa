/*
 * Defines the standard menus through one macro that gives each one a constructor, a destructor and
 * a static Name(). Each menu's title is translated in the "QMenu" context when it is constructed,
 * and its class name serves as both its object name and its Name() result.
 */
#include <gui/tarn/EditMenu.h>
#include <gui/tarn/FileMenu.h>
#include <gui/tarn/HelpMenu.h>
#include <gui/tarn/ToolsMenu.h>
#include <gui/tarn/ViewMenu.h>
#include <gui/tarn/WindowMenu.h>
#include <gui/tarn/WorkspaceMenu.h>

#include <QtCore/QCoreApplication>

namespace Gui {
namespace Tarn {

// The titles translate in the toolkit menu's context, like the commands in the
// toolkit action's.
#define TARN_STANDARD_MENU(ClassName, title)                                                       \
    ClassName::ClassName(QWidget *parent)                                                          \
        : QMenu(QCoreApplication::translate("QMenu", title), parent)                               \
    {                                                                                              \
        setObjectName(Name());                                                                     \
    }                                                                                              \
    ClassName::~ClassName() = default;                                                             \
    QString ClassName::Name()                                                                      \
    {                                                                                              \
        return QStringLiteral(#ClassName);                                                         \
    }

// QT_TRANSLATE_NOOP only marks the literal for the extraction tools and yields it unchanged;
// translation happens in each constructor, against the translators installed at that moment. The
// ampersand marks the mnemonic letter, so "W&orkspace" takes Alt+O and stays clear of Alt+W for
// "&Window".
TARN_STANDARD_MENU(FileMenu, QT_TRANSLATE_NOOP("QMenu", "&File"))
TARN_STANDARD_MENU(EditMenu, QT_TRANSLATE_NOOP("QMenu", "&Edit"))
TARN_STANDARD_MENU(ViewMenu, QT_TRANSLATE_NOOP("QMenu", "&View"))
TARN_STANDARD_MENU(ToolsMenu, QT_TRANSLATE_NOOP("QMenu", "&Tools"))
TARN_STANDARD_MENU(WindowMenu, QT_TRANSLATE_NOOP("QMenu", "&Window"))
TARN_STANDARD_MENU(WorkspaceMenu, QT_TRANSLATE_NOOP("QMenu", "W&orkspace"))
TARN_STANDARD_MENU(HelpMenu, QT_TRANSLATE_NOOP("QMenu", "&Help"))

#undef TARN_STANDARD_MENU

} // namespace Tarn
} // namespace Gui
