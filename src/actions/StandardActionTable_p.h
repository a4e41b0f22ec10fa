#ifndef GUI_TARN_STANDARDACTIONTABLE_P_H
#define GUI_TARN_STANDARDACTIONTABLE_P_H

class QAction;

namespace Gui {
namespace Tarn {

enum class StandardActionKind { Plain, Customized, Help, Own };

/**
 * Who registers a command with an action manager: the application, every standard
 * main window, or the code that uses it (a menu, a panel) when it needs it.
 */
enum class StandardActionScope { Caller, Application, Window };

/** How a registered command is held: bare (always enabled) or through a mediator. */
enum class StandardActionBinding { Bare, Mediated };

/** One row of the standard command catalogue; texts untranslated. */
struct StandardActionData
{
    const char *className;
    StandardActionKind kind;
    const char *name;
    const char *context;
    const char *text;
    const char *toolTip;
    const char *shortcut;
    const char *statusTip;
    /** The help manager slot that triggered() runs, by signature ("showHomePage()"). */
    const char *helpSlot;
    StandardActionScope scope;
    StandardActionBinding binding;
    /**
     * The standard handler class that the registering application or main window
     * makes with the command and binds to its mediator, or null; handlers are
     * registered under their command's name.
     */
    const char *handler;
    /** The freedesktop theme icon that the command's picture is drawn from. */
    const char *themeIcon;
};

extern const StandardActionData standardActionTable[];
extern const int standardActionCount;

/** The row of @p className; null when the table has none. */
const StandardActionData *findStandardAction(const char *className);

/**
 * Gives @p action the name, texts, shortcut and status tip of the row of
 * @p className. Texts are translated once per class, when its first instance is
 * made. The icon is the image manager's icon "gui-tarn-<name>", drawn when first shown.
 */
void setUpStandardAction(QAction *action, const char *className);

/** Connects @p action's triggered() to the help manager's slot of the row. */
void connectToHelpManager(QAction *action, const char *className);

} // namespace Tarn
} // namespace Gui

#endif
