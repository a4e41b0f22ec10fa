#ifndef GUI_TARN_COMMANDPALETTE_H
#define GUI_TARN_COMMANDPALETTE_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QStringList>
#include <QtWidgets/QFrame>

#include <memory>

namespace Gui {
namespace Tarn {

class CommandPaletteImp;
class MainWindowBase;

/**
 * A pop-up over a main window that finds any command by a few letters of its
 * name and runs it: a field to type into over a list of matching commands.
 *
 * Every typed word must match the start of a word of the command's text or menu
 * path, or occur in them as a subsequence, ignoring case and accents ("sav al"
 * finds "Save All"). Word-start matches rank before subsequences, recently used
 * commands first among equals, then menu order. Up and Down move, Enter runs the
 * chosen command through QAction::trigger(), Escape closes. Only enabled, visible
 * commands that the window reaches are offered or run.
 *
 * @code
 * CommandPalette::popUp(mainWindow); // what "tools-command-palette" does
 * @endcode
 */
class GUI_TARN_EXPORT CommandPalette : public QFrame
{
    Q_OBJECT

public:
    /** The most recently used command names kept in the settings. */
    static constexpr int maximumRecentCommands = 20;

    /** A palette over @p window, not yet shown. */
    explicit CommandPalette(MainWindowBase *window);
    ~CommandPalette() override;

    /** Opens a palette over @p window that deletes itself when closed; null without a window. */
    static CommandPalette *popUp(MainWindowBase *window);

    /** The names of the commands that @p query finds, best first. */
    QStringList matches(const QString &query) const;

    /**
     * Runs the command @p name when the window reaches it and it is enabled and
     * visible now; closes the palette first. False when nothing ran.
     */
    bool triggerCommand(const QString &name);

    /** The names last run from any palette, most recent first. */
    static QStringList recentCommands();

Q_SIGNALS:
    void commandTriggered(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<CommandPaletteImp> const d;
    friend class CommandPaletteImp;
};

} // namespace Tarn
} // namespace Gui

#endif
