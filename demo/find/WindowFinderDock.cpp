/*
 * Docks the library's find widget and uses it to pick MDI sub-windows by title. matches applies
 * the widget's case and match-type options to a title with any "[*]" marker removed. find walks
 * the area's windows in creation order, starting from the active one, and activates the next
 * match. selectAll, with its flag set, restores the matching windows and minimizes the rest.
 * m_area is a QPointer, so both methods do nothing once the area is gone.
 */
#include "WindowFinderDock.h"

#include <gui/tarn/FindBar.h>
#include <gui/tarn/FindWidget.h>

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QToolButton>

using Gui::Tarn::FindWidget;

WindowFinderDock::WindowFinderDock(QMdiArea *area, QWidget *parent)
    : QDockWidget(tr("Find Window"), parent)
    , m_area(area)
    , m_find(new FindWidget(this))
{
    // The fixed object name is what QMainWindow uses to save and restore the dock's place.
    setObjectName(QStringLiteral("FindWindowDock"));
    // Titles have no types to choose from.
    m_find->getTypeLabel()->hide();
    m_find->getTypeCombo()->hide();
    m_find->getAdvancedSearchButton()->hide();
    // Whole-word matching is not offered, and matches never reads it.
    m_find->setFindOptionsShown(FindWidget::MatchCaseShown | FindWidget::WildcardShown
        | FindWidget::RegularExpressionShown | FindWidget::LiteralShown);
    setWidget(m_find);
    // The dock stays open; its close button only clears the field.
    connect(m_find->getCloseButton(), &QAbstractButton::clicked, this, [this] {
        m_find->show();
        m_find->onResetComboAndMsgLabel();
    });
    connect(m_find, &FindWidget::findNextTriggered, this,
        [this](const QString &name) { find(name, true); });
    connect(m_find, &FindWidget::findPreviousTriggered, this,
        [this](const QString &name) { find(name, false); });
    connect(m_find, &FindWidget::selectAllTriggered, this,
        [this](bool all, const QString &name) { selectAll(all, name); });
}

bool WindowFinderDock::matches(const QMdiSubWindow *window, const QString &name) const
{
    // windowTitle returns a copy, so remove leaves the window's own title untouched; "[*]" is Qt's
    // placeholder for the modified mark.
    const QString title = window->windowTitle().remove(QStringLiteral("[*]"));
    const Qt::CaseSensitivity sensitivity =
        m_find->isMatchCase() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (m_find->getMatchType() == Gui::Tarn::FindBar::Literal)
        return title.contains(name, sensitivity);
    QString pattern = name;
    if (m_find->getMatchType() == Gui::Tarn::FindBar::Wildcard)
        Gui::Tarn::FindBar::WildcardToRegex(pattern);
    const QRegularExpression expression(pattern,
        sensitivity == Qt::CaseSensitive ? QRegularExpression::NoPatternOption
                                         : QRegularExpression::CaseInsensitiveOption);
    // An invalid pattern matches no window.
    return expression.isValid() && expression.match(title).hasMatch();
}

void WindowFinderDock::find(const QString &name, bool forward)
{
    if (!m_area || name.isEmpty())
        return;
    const QList<QMdiSubWindow *> windows = m_area->subWindowList(QMdiArea::CreationOrder);
    const int count = int(windows.size());
    // current is -1 when no window is active.
    const int current = int(windows.indexOf(m_area->activeSubWindow()));
    for (int step = 1; step <= count; ++step) {
        const int start = current < 0 ? (forward ? -1 : count) : current;
        // With no active window, the walk starts just outside the list, so forward begins at 0 and
        // backward at count-1. The double modulo keeps negative sums in range: for count 4,
        // current 0, a backward step of 1 gives ((0-1)%4+4)%4 = 3. At step == count the walk
        // reaches the current window itself.
        const int index = ((start + (forward ? step : -step)) % count + count) % count;
        if (!matches(windows.at(index), name))
            continue;
        // The person goes on typing in the find field: the document comes to the
        // front without taking the focus, or Enter would type into it.
        const QPointer<QWidget> typingIn = QApplication::focusWidget();
        m_area->setActiveSubWindow(windows.at(index));
        // Focus is handed back only if it was inside this dock.
        if (typingIn && isAncestorOf(typingIn))
            typingIn->setFocus(Qt::OtherFocusReason);
        // Going round means reaching an index not above the current one when moving forward, or
        // not below it when moving backward. For example, with 5 windows and current 3, a forward
        // match at 1 means the end was passed, and so does reactivating the only match.
        const bool wentRound = forward ? index <= current : index >= current;
        if (current >= 0 && wentRound)
            m_find->onEndOfData();
        return;
    }
    m_find->onObjectNotFound();
}

void WindowFinderDock::selectAll(bool all, const QString &name)
{
    if (!m_area)
        return;
    int shown = 0;
    for (QMdiSubWindow *window : m_area->subWindowList()) {
        // With all false, every window is kept, so each minimized one is restored and none is
        // minimized.
        const bool keep = !all || matches(window, name);
        if (keep)
            ++shown;
        if (keep && window->isMinimized())
            window->showNormal();
        else if (!keep)
            window->showMinimized();
    }
    // Tiling happens only if something matched; with no match, every window is now minimized and
    // the widget reports not found.
    if (all && shown == 0)
        m_find->onObjectNotFound();
    else if (all)
        m_area->tileSubWindows();
}
