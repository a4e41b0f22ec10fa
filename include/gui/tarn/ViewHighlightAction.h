#ifndef GUI_TARN_VIEWHIGHLIGHTACTION_H
#define GUI_TARN_VIEWHIGHLIGHTACTION_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtGui/QAction>
#include <QtGui/QColor>

#include <memory>

namespace Gui {
namespace Tarn {

class ActionManager;
class ViewHighlightActionImp;

/**
 * The standard command "view-highlight": highlight the selected objects with the
 * highlight colour. The action carries that colour (yellow at first), shows it as
 * its icon, and offers a drop-down HighlightColorMenu to pick another; picking one
 * sets the colour and triggers the action. Hosts read the colour in their
 * handler with getColor().
 *
 * The drop-down menu lives exactly as long as the action.
 */
class GUI_TARN_EXPORT ViewHighlightAction : public QAction
{
    Q_OBJECT

public:
    explicit ViewHighlightAction(QObject *parent = nullptr);
    ~ViewHighlightAction() override;

    /** The action name, "view-highlight", under which the command is registered. */
    static QString Name();
    /** Sets the first colour and creates the drop-down menu; the constructor calls it last. */
    void customize();

    QColor getColor() const;
    /**
     * The colour of the "view-highlight" action found through @p manager's chain,
     * as a plain action or as a mediator's action; invalid when there is none.
     */
    static QColor getColor(ActionManager *manager);

public Q_SLOTS:
    /** Stores @p color and shows it as the icon; emits colorChanged() when it differs. */
    void setColor(const QColor &color);
    /** setColor(@p color), then triggers the action. */
    void onColorSelected(const QColor &color);

Q_SIGNALS:
    void colorChanged(const QColor &color);

private:
    std::unique_ptr<ViewHighlightActionImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
