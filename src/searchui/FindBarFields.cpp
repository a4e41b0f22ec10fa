/*
 * Helpers for a find bar's editable combo boxes, tool buttons, labels, key checks and icons, plus
 * a palette-based error highlight. cleanHistory turns stored history into a list, pushToHistory
 * moves new text to the front, and loadHistory and pushEditText rebuild a combo's items while
 * signals from the combo and its line edit are blocked. ErrorHighlight saves field palettes on the
 * first show after a clear and restores them on clear, so show may be called repeatedly in
 * between.
 */
#include "FindBarFields_p.h"

#include <gui/tarn/ImageManager.h>

#include <QtCore/QSignalBlocker>
#include <QtCore/QVariant>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

namespace Gui {
namespace Tarn {
namespace FindBarFields {

// Accepts a single string or a list, drops empty entries and case-sensitive duplicates (the first
// occurrence wins), and stops at historyCapacity entries. For example {"a", "", "b", "a"} gives
// {"a", "b"}.
QStringList cleanHistory(const QVariant &stored)
{
    QStringList history;
    const bool isList =
        stored.typeId() == QMetaType::QStringList || stored.typeId() == QMetaType::QVariantList;
    const QStringList entries = isList ? stored.toStringList() : QStringList { stored.toString() };
    for (const QString &entry : entries) {
        if (history.size() >= historyCapacity)
            break;
        if (!entry.isEmpty() && !history.contains(entry, Qt::CaseSensitive))
            history.append(entry);
    }
    return history;
}

QStringList pushToHistory(QStringList history, const QString &text)
{
    if (text.isEmpty())
        return history;
    history.removeAll(text);
    // Old copies are removed first, then the list is trimmed to capacity minus one, so the result
    // never exceeds historyCapacity. With capacity 3, pushing "w" onto {"x", "y", "z"} gives {"w",
    // "x", "y"}, while pushing "y" gives {"y", "x", "z"}.
    while (history.size() >= historyCapacity)
        history.removeLast();
    history.prepend(text);
    return history;
}

QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    items.reserve(combo->count());
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

void loadHistory(QComboBox *combo, const QStringList &history, bool selectFirstWhenEmpty)
{
    const QSignalBlocker comboBlocker(combo);
    const QSignalBlocker lineEditBlocker(combo->lineEdit());
    // The typed text is read before clear() empties it. It is put back unless it was empty and
    // selectFirstWhenEmpty is set; in that case the newest entry is shown fully selected, so
    // typing replaces it.
    const QString kept = combo->currentText();
    combo->clear();
    combo->addItems(history);
    if (kept.isEmpty() && selectFirstWhenEmpty && combo->count() > 0) {
        combo->setCurrentIndex(0);
        if (combo->lineEdit())
            combo->lineEdit()->selectAll();
    } else {
        combo->setEditText(kept);
    }
}

void pushEditText(QComboBox *combo)
{
    const QString text = combo->currentText();
    if (text.isEmpty())
        return;
    const QSignalBlocker comboBlocker(combo);
    const QSignalBlocker lineEditBlocker(combo->lineEdit());
    // Rebuilding the items moves the text to index 0 without duplicates, and setCurrentIndex(0)
    // then shows it. Empty text returns early and leaves the combo unchanged.
    const QStringList items = pushToHistory(itemsOf(combo), text);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(0);
}

QToolButton *toolButton(QWidget *parent, const char *name, const QString &text,
    const QString &toolTip, const QString &statusTip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(toolTip);
    button->setStatusTip(statusTip);
    button->setAutoRaise(true);
    // Clicking the button does not take keyboard focus away from the search field.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(name));
    return result;
}

bool isPlainKey(const QKeyEvent *event, std::initializer_list<int> keys)
{
    // The keypad modifier is ignored, so the keypad's Enter counts like the main Enter. Any other
    // modifier, such as Shift, makes the key not plain.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    for (int key : keys) {
        if (event->key() == key)
            return true;
    }
    return false;
}

QIcon imageIcon(const QString &name)
{
    // Read when first drawn: most find bars and results panels are never shown.
    return ImageManager::getInstance()->getIcon(name);
}

QIcon closeIcon(const QWidget *widget)
{
    // Without a picture the auto-raise close button would not be seen at all.
    const QIcon icon = imageIcon(QStringLiteral("gui-tarn-fwclose"));
    return icon.isNull() ? widget->style()->standardIcon(QStyle::SP_TitleBarCloseButton) : icon;
}

QPixmap blankPixmap(const QSize &size)
{
    // A new pixmap holds whatever the memory held: clear it.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QColor ErrorHighlight::errorColor()
{
    return QColor(255, 88, 85);
}

void ErrorHighlight::show(const QList<QWidget *> &fields)
{
    // Saving only on the first show keeps a repeated show from recording the red palette as the
    // original. Fields that first appear in a later call before clear are not saved.
    if (!m_shown) {
        m_saved.clear();
        for (QWidget *field : fields)
            m_saved.append({ field, field->palette() });
    }
    for (QWidget *field : fields) {
        QPalette red = field->palette();
        red.setColor(QPalette::Base, errorColor());
        red.setColor(QPalette::Button, errorColor());
        field->setPalette(red);
    }
    m_shown = true;
}

void ErrorHighlight::clear()
{
    if (!m_shown)
        return;
    for (const SavedPalette &saved : std::as_const(m_saved)) {
        // Entries whose widget pointer is null are skipped.
        if (!saved.widget)
            continue;
        // An inherited palette resolves nothing: the field follows its parent again.
        saved.widget->setPalette(saved.palette);
    }
    m_saved.clear();
    m_shown = false;
}

} // namespace FindBarFields
} // namespace Tarn
} // namespace Gui
