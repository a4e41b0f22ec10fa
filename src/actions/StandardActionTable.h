#ifndef GUI_TARN_STANDARDACTIONTABLE_H
#define GUI_TARN_STANDARDACTIONTABLE_H

class QAction;

namespace Gui {
namespace Tarn {

/** One row of the standard command catalogue; texts untranslated. */
struct StandardActionData
{
    const char *className;
    bool customized;
    const char *name;
    const char *context;
    const char *text;
    const char *toolTip;
    const char *shortcut;
    const char *statusTip;
};

extern const StandardActionData standardActionTable[];
extern const int standardActionCount;

/** The row of @p className; null when the table has none. */
const StandardActionData *findStandardAction(const char *className);

/**
 * Gives @p action the name, texts, shortcut and status tip of the row of
 * @p className. Texts are translated once per class, when its first instance is
 * made.
 */
void setUpStandardAction(QAction *action, const char *className);

} // namespace Tarn
} // namespace Gui

#endif
