#ifndef GUI_TARN_PROGRESSWIDGET_H
#define GUI_TARN_PROGRESSWIDGET_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QWidget>

#include <memory>

class QDial;
class QLabel;
class QProgressBar;

namespace Gui {
namespace Tarn {

class ProgressWidgetImp;

/**
 * Progress of a long piece of work: a bar, optionally a dial that keeps turning
 * to show that the program is alive, and a line with the caller's text and the
 * percentage ("Reading 42%"). The widget shows the wait cursor until the value
 * reaches the maximum.
 *
 * @code
 * auto *progress = new Gui::Tarn::ProgressWidget(this);
 * progress->setRange(0, files.size());
 * progress->setText(tr("Reading"));
 * for (int i = 0; i < files.size(); ++i)
 *     progress->setValue(i + 1);
 * @endcode
 */
class GUI_TARN_EXPORT ProgressWidget : public QWidget
{
    Q_OBJECT

public:
    /** A null @p name gives the object name "ProgressWidget". */
    explicit ProgressWidget(
        QWidget *parent = nullptr, const char *name = nullptr, bool withDial = true);
    ~ProgressWidget() override;

    QProgressBar *getProgressBar() const;
    /** Null without a dial. */
    QDial *getDial() const;
    QLabel *getLabel() const;

    void setMinimum(int minimum);
    int getMinimum() const;
    void setMaximum(int maximum);
    int getMaximum() const;
    void setRange(int minimum, int maximum);
    int getValue() const;

    /** The text before the percentage; the label shows it from the next setValue(). */
    void setText(const QString &text);
    QString getText() const;

Q_SIGNALS:
    void valueChanged(int value);

public Q_SLOTS:
    /**
     * Moves the bar and shows the text with the percentage. A value beyond the
     * maximum counts as the maximum; a value below the minimum leaves the bar as
     * it is. At the maximum the work is complete: the dial stops and the arrow
     * cursor comes back.
     */
    void setValue(int value);
    /** Empties the bar and shows the wait cursor and the turning dial again. */
    void reset();
    /** Turns the dial one step; the dial timer calls it. */
    void updateDial();

private:
    std::unique_ptr<ProgressWidgetImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
