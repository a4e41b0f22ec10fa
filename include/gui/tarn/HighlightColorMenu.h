#ifndef GUI_TARN_HIGHLIGHTCOLORMENU_H
#define GUI_TARN_HIGHLIGHTCOLORMENU_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMenu>

#include <memory>

namespace Gui {
namespace Tarn {

class HighlightColorMenuImp;

/**
 * The drop-down menu of the highlight command (ViewHighlightAction): one entry
 * with a swatch per highlight colour (Color::getHighlightColors()), then "Choose
 * Color..." for any other colour. Picking one emits colorSelected(). The entries
 * are rebuilt each time the menu opens.
 */
class GUI_TARN_EXPORT HighlightColorMenu : public QMenu
{
    Q_OBJECT

public:
    explicit HighlightColorMenu(QWidget *parent);
    ~HighlightColorMenu() override;

    /** The object name, "HighlightColorMenu". */
    static QString Name();
    /** Connects the menu's signals; the constructor calls it. */
    void customize();

Q_SIGNALS:
    void colorSelected(const QColor &color);

public Q_SLOTS:
    /** Rebuilds the entries. */
    virtual void onAboutToShow();
    /** Emits colorSelected() with highlight colour @p index; out-of-range indexes are ignored. */
    virtual void onSignalMapped(int index);
    /** Asks for a colour in the colour dialog and emits it unless cancelled. */
    virtual void onChooseColor();

private:
    std::unique_ptr<HighlightColorMenuImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
