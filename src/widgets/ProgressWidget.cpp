/*
 * Shows a progress bar and a label that joins the caller's text with a percentage, plus, if asked,
 * a small dial that a timer steps to show activity. The constructor builds the layout and starts
 * the timer. setValue moves the bar and rewrites the label, and once the value reaches the bar's
 * maximum it stops the timer and restores the arrow cursor. reset rewinds the bar and restarts the
 * timer and wait cursor. setText only stores the text, which appears at the next setValue.
 */
#include <gui/tarn/ProgressWidget.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QDial>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

namespace Gui {
namespace Tarn {

namespace {

// The interval between dial steps.
const int dialPeriod = 20; // milliseconds

// In 64 bits: (value - minimum) * 100 overflows int on wide ranges.
int percentage(qint64 value, qint64 minimum, qint64 maximum)
{
    // An empty or inverted range counts as done. Otherwise, e.g. value 50 in 0..200 gives 25.
    if (maximum <= minimum)
        return 100;
    const qint64 share = (value - minimum) * 100 / (maximum - minimum);
    // Values below the minimum clamp to 0 and values above the maximum to 100.
    return int(qBound(qint64(0), share, qint64(100)));
}

} // namespace

class ProgressWidgetImp
{
public:
    // QPointers that stay null when the widget is built without a dial.
    QPointer<QDial> dial;
    QPointer<QTimer> dialTimer;
    // Created in the constructor as children of the widget and never null afterwards.
    QProgressBar *bar = nullptr;
    QLabel *label = nullptr;
    QString text;
    // The direction of the dial's sweep, which updateDial flips at either end.
    bool dialForward = true;
};

ProgressWidget::ProgressWidget(QWidget *parent, const char *name, bool withDial)
    : QWidget(parent)
    , d(new ProgressWidgetImp)
{
    // A null name falls back to a fixed object name.
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("ProgressWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);

    d->bar = new QProgressBar(this);
    d->bar->setObjectName(QStringLiteral("ProgressBar"));
    d->bar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    d->bar->setMinimumSize(100, 22);
    d->bar->setRange(0, 100);
    d->bar->setTextVisible(false);
    if (withDial) {
        auto *row = new QHBoxLayout;
        row->setSpacing(2);
        row->addWidget(d->bar);
        d->dial = new QDial(this);
        d->dial->setObjectName(QStringLiteral("Dial"));
        // The dial is a square as tall as the bar.
        const int side = qMax(d->bar->minimumHeight(), d->bar->sizeHint().height());
        d->dial->setFixedSize(side, side);
        d->dial->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        d->dial->setFocusPolicy(Qt::NoFocus);
        d->dial->setWrapping(true);
        // Tracking is off, as the dial only displays activity and the user never turns it.
        d->dial->setTracking(false);
        row->addWidget(d->dial);
        layout->addLayout(row);
        d->dialTimer = new QTimer(this);
        d->dialTimer->setObjectName(QStringLiteral("DialTimer"));
        connect(d->dialTimer, &QTimer::timeout, this, &ProgressWidget::updateDial);
    } else {
        layout->addWidget(d->bar);
    }
    d->label = new QLabel(this);
    d->label->setObjectName(QStringLiteral("Label"));
    d->label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    d->label->setAlignment(Qt::AlignCenter);
    // The caller's text is shown as it is, never as markup.
    d->label->setTextFormat(Qt::PlainText);
    layout->addWidget(d->label);

    setCursor(Qt::WaitCursor);
    setFocusPolicy(Qt::NoFocus);
    // The timer exists only when a dial was requested.
    if (d->dialTimer)
        d->dialTimer->start(dialPeriod);
}

ProgressWidget::~ProgressWidget() = default;

QProgressBar *ProgressWidget::getProgressBar() const
{
    return d->bar;
}

QDial *ProgressWidget::getDial() const
{
    return d->dial;
}

QLabel *ProgressWidget::getLabel() const
{
    return d->label;
}

void ProgressWidget::setMinimum(int minimum)
{
    d->bar->setMinimum(minimum);
}

int ProgressWidget::getMinimum() const
{
    return d->bar->minimum();
}

void ProgressWidget::setMaximum(int maximum)
{
    d->bar->setMaximum(maximum);
}

int ProgressWidget::getMaximum() const
{
    return d->bar->maximum();
}

void ProgressWidget::setRange(int minimum, int maximum)
{
    d->bar->setRange(minimum, maximum);
}

int ProgressWidget::getValue() const
{
    return d->bar->value();
}

void ProgressWidget::setText(const QString &text)
{
    // The label is not updated until the next setValue.
    d->text = text;
}

QString ProgressWidget::getText() const
{
    return d->text;
}

void ProgressWidget::setValue(int value)
{
    // The bar ignores values outside its range; an overshoot still means done.
    d->bar->setValue(qMin(value, d->bar->maximum()));
    // The label and the completion test use the value the bar actually holds, not the one passed
    // in.
    const int shown = d->bar->value();
    // One pass, so that a "%1" in the caller's text stays as it is.
    d->label->setText(QStringLiteral("%1 %2%").arg(
        d->text, QString::number(percentage(shown, d->bar->minimum(), d->bar->maximum()))));
    // Complete at the maximum of whatever range the caller set, not at 100.
    if (shown >= d->bar->maximum()) {
        // Once complete, the dial stops and the cursor goes back to an arrow.
        if (d->dialTimer)
            d->dialTimer->stop();
        setCursor(Qt::ArrowCursor);
    }
}

void ProgressWidget::reset()
{
    // QProgressBar::reset leaves the value below the minimum, so the label below reads 0%, because
    // percentage clamps it.
    d->bar->reset();
    if (d->dialTimer)
        d->dialTimer->start(dialPeriod);
    // The wait cursor is set after setValue, so it holds even if setValue just set the arrow.
    setValue(d->bar->value());
    setCursor(Qt::WaitCursor);
}

void ProgressWidget::updateDial()
{
    // Returns at once when the widget was built without a dial.
    if (!d->dial)
        return;
    const int value = d->dial->value();
    // The value rises by one per tick up to the maximum, then jumps to 0 and rises again; with
    // QDial's default 0..99 that is about 2 seconds per sweep at 20 ms.
    if (value >= d->dial->maximum())
        d->dialForward = false;
    else if (value <= 0)
        d->dialForward = true;
    d->dial->setValue(d->dialForward ? value + 1 : 0);
}

} // namespace Tarn
} // namespace Gui
