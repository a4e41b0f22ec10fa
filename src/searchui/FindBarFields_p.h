#ifndef GUI_TARN_FINDBARFIELDS_P_H
#define GUI_TARN_FINDBARFIELDS_P_H

// Pieces that the find bar and the find widget share: phrase histories, the red
// "not found" fields and the message pictures.

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtGui/QIcon>
#include <QtGui/QPalette>

#include <initializer_list>

class QComboBox;
class QKeyEvent;
class QLabel;
class QToolButton;
class QVariant;
class QWidget;

namespace Gui {
namespace Tarn {
namespace FindBarFields {

/** The most entries a history keeps. */
constexpr int historyCapacity = 20;

/**
 * A stored history as a clean list: a plain string counts as one entry, empty and
 * repeated entries go, and at most historyCapacity remain, the most recent first.
 */
QStringList cleanHistory(const QVariant &stored);

/**
 * @p history with @p text at the top: an equal entry (compared exactly) moves up,
 * otherwise the oldest goes when the history is full. An empty text changes nothing.
 */
QStringList pushToHistory(QStringList history, const QString &text);

/** The items of @p combo. */
QStringList itemsOf(const QComboBox *combo);

/**
 * Replaces the items of @p combo by @p history, with the signals of the combo and
 * its line edit blocked. The edit text stays, except that an empty one takes the
 * first entry, selected whole, when @p selectFirstWhenEmpty.
 */
void loadHistory(QComboBox *combo, const QStringList &history, bool selectFirstWhenEmpty);

/** Puts the edit text of @p combo at the top of its items, signals blocked. */
void pushEditText(QComboBox *combo);

/** An auto-raise tool button that takes no keyboard focus. */
QToolButton *toolButton(QWidget *parent, const char *name, const QString &text,
    const QString &toolTip, const QString &statusTip = QString());

QLabel *label(QWidget *parent, const char *name, const QString &text);

/** Whether @p event is one of @p keys without modifiers (the keypad's count as none). */
bool isPlainKey(const QKeyEvent *event, std::initializer_list<int> keys);

/** The image manager's picture @p name as an icon, read when first drawn; null without one. */
QIcon imageIcon(const QString &name);

/** The close picture, or the style's own when the installation has none. */
QIcon closeIcon(const QWidget *widget);

/** A fully transparent picture of @p size, for an empty message. */
QPixmap blankPixmap(const QSize &size);

/**
 * Paints fields light red to say that nothing was found, and gives each field its
 * own palette back afterwards. Base and Button are both set: Fusion paints a
 * non-editable combo box from the Button role.
 */
class ErrorHighlight
{
public:
    static QColor errorColor();

    void show(const QList<QWidget *> &fields);
    void clear();
    bool isShown() const { return m_shown; }

private:
    struct SavedPalette
    {
        QPointer<QWidget> widget;
        QPalette palette;
    };
    QList<SavedPalette> m_saved;
    bool m_shown = false;
};

} // namespace FindBarFields
} // namespace Tarn
} // namespace Gui

#endif
