#ifndef GUI_TARN_COLORPICKERBUTTON_H
#define GUI_TARN_COLORPICKERBUTTON_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtGui/QColor>
#include <QtWidgets/QPushButton>

#include <memory>

namespace Gui {
namespace Tarn {

class ColorPickerButtonImp;

/**
 * A push button that drops down a grid of colours. The button shows the current
 * colour's swatch and text; picking a colour in the grid makes it current and
 * emits colorChanged(). With the colour dialog enabled, the grid ends in
 * "More...", which asks for any other colour.
 *
 * @code
 * auto *picker = new Gui::Tarn::ColorPickerButton(this);
 * picker->insertColor(Qt::red, tr("Red"));
 * picker->insertColor(Qt::blue, tr("Blue"));
 * connect(picker, &Gui::Tarn::ColorPickerButton::colorChanged, view, &View::setBackground);
 * @endcode
 *
 * An invalid colour may be an entry of its own (a "no colour" choice); it has no
 * swatch.
 */
class GUI_TARN_EXPORT ColorPickerButton : public QPushButton
{
    Q_OBJECT

public:
    /**
     * @p columns of the grid, 0 or less for as many as make it square;
     * @p enableColorDialog adds "More..." to the grid.
     */
    explicit ColorPickerButton(
        QWidget *parent = nullptr, int columns = -1, bool enableColorDialog = true);
    ~ColorPickerButton() override;

    /** Inserts an entry before @p index (at the end when out of range). */
    void insertColor(const QColor &color, const QString &text = QString(), int index = -1);
    /** Inserts an entry without text before @p index. */
    void insertColor(const QColor &color, int index);

    int colorCount() const;
    /** The colour of entry @p index; invalid when out of range. */
    QColor color(int index) const;
    /** The text of entry @p index as inserted (empty when inserted without text). */
    QString colorText(int index) const;

    /** 0 or less: as many columns as make the grid square. */
    void setColumns(int columns);
    int columns() const;

    void setColorDialogEnabled(bool enabled);
    bool colorDialogEnabled() const;

    /** The current colour; invalid while none is chosen or when the invalid entry is. */
    QColor currentColor() const;
    /** The index of the current entry, -1 while none is chosen. */
    int currentIndex() const;

    /** The grid while it is open, else null. */
    QWidget *popup() const;

public Q_SLOTS:
    /**
     * Makes @p color current and emits colorChanged() when that changes the current
     * entry. A colour that is no entry yet is added once, with the text "Custom";
     * an invalid colour selects the invalid entry and is ignored when there is none.
     */
    void setCurrentColor(const QColor &color);
    /** Drops the grid down below the button. */
    void showPopup();

Q_SIGNALS:
    void colorChanged(const QColor &color);

private:
    std::unique_ptr<ColorPickerButtonImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
