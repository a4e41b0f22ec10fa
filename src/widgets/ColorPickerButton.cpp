/*
 * Implements a push button that offers a list of colour entries in a popup grid and shows the
 * chosen one as its own icon and label. ColorPickerButtonImp holds all shared state: the entries,
 * the current index, the column setting, whether the dialog is offered, and the open popup. Each
 * click runs showPopup, which builds a new frame of tool buttons. A tool button closes the frame
 * and passes its index to select, which repaints the button face and emits colorChanged. When
 * enabled, a "More..." button opens a colour dialog, and its result goes through setCurrentColor,
 * which appends a "Custom" entry for a colour not yet listed.
 */
#include <gui/tarn/Color.h>
#include <gui/tarn/ColorPickerButton.h>
#include <gui/tarn/ImageManager.h>
#include <gui/tarn/ModalDriver.h>

#include <QtCore/QPointer>
#include <QtCore/QtMath>
#include <QtGui/QScreen>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Gui {
namespace Tarn {

class ColorPickerButtonImp
{
public:
    struct Entry
    {
        QColor color;
        QString text;
    };

    explicit ColorPickerButtonImp(ColorPickerButton *button)
        : q(button)
    {
    }

    // Returns the first matching entry, so duplicates resolve to the earliest one, and -1 when
    // none matches; any invalid colour matches any invalid entry.
    int indexOf(const QColor &color) const
    {
        for (int i = 0; i < entries.size(); ++i) {
            // QColor compares invalid colours equal, whatever they were made from.
            if (entries.at(i).color.isValid() == color.isValid()
                && (!color.isValid() || entries.at(i).color == color))
                return i;
        }
        return -1;
    }

    QString label(int index) const
    {
        const Entry &entry = entries.at(index);
        // An entry without its own text is labelled with the colour's English name from
        // Color::getEnglishName.
        return entry.text.isEmpty() ? Color::getEnglishName(entry.color) : entry.text;
    }

    int gridColumns() const
    {
        if (columns > 0)
            return columns;
        // Without a positive column setting the grid is kept near square, e.g. 10 entries give
        // ceil(sqrt(10)) = 4 columns; no entries still give 1.
        return qMax(1, int(qCeil(qSqrt(qreal(entries.size())))));
    }

    void showCurrent()
    {
        // Covers both "nothing selected" (-1) and an index left stale; the face is then blank.
        if (current < 0 || current >= entries.size()) {
            q->setIcon(QIcon());
            q->setText(QString());
            return;
        }
        q->setIcon(ImageManager::getInstance()->getColorIcon(entries.at(current).color));
        q->setText(label(current));
    }

    void select(int index)
    {
        // Reselecting the current entry emits nothing; the index must be valid, as entries.at is
        // not checked here.
        if (index == current)
            return;
        current = index;
        showCurrent();
        Q_EMIT q->colorChanged(entries.at(index).color);
    }

    void chooseWithDialog()
    {
        // White starts the dialog when nothing valid is selected.
        const QColor initial = q->currentColor().isValid() ? q->currentColor() : QColor(Qt::white);
        const QColor chosen =
            ModalDriver::getColor(initial, nullptr, ColorPickerButton::tr("Select Color"));
        // An invalid result leaves the selection as it was.
        if (chosen.isValid())
            q->setCurrentColor(chosen);
    }

    ColorPickerButton *q;
    QList<Entry> entries;
    // columns at -1 or any value up to 0 means gridColumns chooses; current at -1 means no
    // selection.
    int columns = -1;
    int current = -1;
    bool dialogEnabled = true;
    // The popup deletes itself on close, and the QPointer then reads null, which is how showPopup
    // and popup() tell whether one is open.
    QPointer<QFrame> popup;
};

ColorPickerButton::ColorPickerButton(QWidget *parent, int columns, bool enableColorDialog)
    : QPushButton(parent)
    , d(new ColorPickerButtonImp(this))
{
    d->columns = columns;
    d->dialogEnabled = enableColorDialog;
    // Every click builds a new popup, so the grid always reflects the current entries and
    // selection.
    connect(this, &QPushButton::clicked, this, &ColorPickerButton::showPopup);
}

ColorPickerButton::~ColorPickerButton() = default;

void ColorPickerButton::insertColor(const QColor &color, const QString &text, int index)
{
    // An index out of range, negative included, appends: with 3 entries, index 7 becomes 3.
    if (index < 0 || index > d->entries.size())
        index = d->entries.size();
    d->entries.insert(index, { color, text });
    // Keeps current on the same colour: inserting at 1 while current is 2 moves it to 3, with no
    // signal, since the selected colour is unchanged.
    if (d->current >= index)
        ++d->current;
}

void ColorPickerButton::insertColor(const QColor &color, int index)
{
    insertColor(color, QString(), index);
}

int ColorPickerButton::colorCount() const
{
    return d->entries.size();
}

QColor ColorPickerButton::color(int index) const
{
    // Out of range gives an invalid QColor, so currentColor returns one while nothing is selected.
    return index >= 0 && index < d->entries.size() ? d->entries.at(index).color : QColor();
}

QString ColorPickerButton::colorText(int index) const
{
    return index >= 0 && index < d->entries.size() ? d->entries.at(index).text : QString();
}

void ColorPickerButton::setColumns(int columns)
{
    d->columns = columns;
}

int ColorPickerButton::columns() const
{
    return d->columns;
}

void ColorPickerButton::setColorDialogEnabled(bool enabled)
{
    d->dialogEnabled = enabled;
}

bool ColorPickerButton::colorDialogEnabled() const
{
    return d->dialogEnabled;
}

QColor ColorPickerButton::currentColor() const
{
    return color(d->current);
}

int ColorPickerButton::currentIndex() const
{
    return d->current;
}

QWidget *ColorPickerButton::popup() const
{
    return d->popup;
}

void ColorPickerButton::setCurrentColor(const QColor &color)
{
    // A listed colour is selected in place; an unlisted valid colour is added and selected; an
    // invalid colour with no invalid entry is ignored.
    int index = d->indexOf(color);
    if (index < 0) {
        if (!color.isValid())
            return;
        // The new entry is taken to be the last one, which the next line relies on.
        insertColor(color, tr("Custom"));
        index = d->entries.size() - 1;
    }
    d->select(index);
}

void ColorPickerButton::showPopup()
{
    // Closing deletes the old frame, so at most one popup exists.
    if (d->popup)
        d->popup->close();
    // A Qt::Popup frame closes itself when the user clicks outside it.
    auto *popup = new QFrame(this, Qt::Popup);
    popup->setObjectName(QStringLiteral("ColorPickerPopup"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto *grid = new QGridLayout;
    grid->setSpacing(1);
    layout->addLayout(grid);
    const int columns = d->gridColumns();
    int row = 0;
    int column = 0;
    for (int i = 0; i < d->entries.size(); ++i) {
        auto *entry = new QToolButton(popup);
        entry->setObjectName(QStringLiteral("ColorPickerEntry%1").arg(i));
        entry->setAutoRaise(true);
        entry->setCheckable(true);
        entry->setChecked(i == d->current);
        entry->setToolTip(d->label(i));
        const QColor color = d->entries.at(i).color;
        if (color.isValid()) {
            entry->setIcon(ImageManager::getInstance()->getColorIcon(color));
            grid->addWidget(entry, row, column);
            // Colour entries fill a row left to right and wrap after columns entries.
            if (++column == columns) {
                column = 0;
                ++row;
            }
        } else {
            // The "no colour" entry reads as its text, on a row of its own.
            entry->setText(d->label(i));
            entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // An invalid entry first ends a partly filled row and then spans the full width: with
            // 3 columns and red, green, none, blue, red and green sit on row 0, none fills row 1
            // and blue starts row 2.
            if (column > 0) {
                column = 0;
                ++row;
            }
            grid->addWidget(entry, row++, 0, 1, columns);
        }
        // i is captured by value; the popup is closed before select, so it is already closing when
        // colorChanged reaches its receivers.
        connect(entry, &QToolButton::clicked, this, [this, popup, i] {
            popup->close();
            d->select(i);
        });
    }
    if (d->dialogEnabled) {
        auto *more = new QToolButton(popup);
        more->setObjectName(QStringLiteral("ColorPickerMore"));
        more->setText(tr("More..."));
        more->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(more, &QToolButton::clicked, this, [this, popup] {
            popup->close();
            d->chooseWithDialog();
        });
        layout->addWidget(more);
    }
    d->popup = popup;
    // The size must be final before the height and width are used for placement.
    popup->adjustSize();
    QPoint position = mapToGlobal(rect().bottomLeft());
    if (QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        // A popup that would run past the screen's bottom opens above the button instead.
        if (position.y() + popup->height() > available.bottom())
            position.setY(mapToGlobal(QPoint(0, 0)).y() - popup->height());
        // Keeps the right edge on screen but never moves the left edge past the screen's left:
        // available 0..1919, width 300, x 1800 gives 1619.
        position.setX(qBound(available.left(), position.x(),
            qMax(available.left(), available.right() - popup->width())));
    }
    popup->move(position);
    popup->show();
}

} // namespace Tarn
} // namespace Gui
