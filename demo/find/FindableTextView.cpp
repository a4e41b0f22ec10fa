/*
 * Puts a find bar under a plain-text editor and carries out the bar's find and replace requests on
 * the editor's document. findFrom turns the bar's options into one QTextDocument::find call; the
 * options are case, whole word, and literal, wildcard or regular-expression matching. find wraps
 * round the document and compares each match with the position recorded at the first find of a
 * search to choose the bar's message. replace and replaceAll change the text and then move on
 * through find or findFrom. m_startPosition is cleared on each startNewFind and set by the first
 * find after it; the pass-top and pass-bottom state is read from the bar.
 */
#include "FindableTextView.h"

#include <gui/tarn/FindBar.h>

#include <QtCore/QRegularExpression>
#include <QtGui/QTextDocument>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>

using Gui::Tarn::FindBar;

namespace {

/** With TARN_DEMO_REPORT set, tells the smoke test what the find bar shows. */
void report(const FindBar *bar, const char *what)
{
    if (!qEnvironmentVariableIsSet("TARN_DEMO_REPORT"))
        return;
    // The field counts as red only when its base colour is exactly (255, 88, 85); any other
    // colour, however close, reports red=0.
    const bool red =
        bar->getFindCombo()->lineEdit()->palette().color(QPalette::Base) == QColor(255, 88, 85);
    // Buttons narrower than their text needs show it cut off.
    int clipped = 0;
    // Only visible buttons that have text are counted; icon-only and hidden buttons are skipped.
    for (const QToolButton *button : bar->findChildren<QToolButton *>()) {
        if (button->isVisible() && !button->text().isEmpty()
            && button->width() < button->sizeHint().width())
            ++clipped;
    }
    std::printf("find=%s red=%d clipped=%d\n", what, red ? 1 : 0, clipped);
    std::fflush(stdout);
}

} // namespace

FindableTextView::FindableTextView(QPlainTextEdit *editor, QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_bar(new FindBar(this, {}, QStringLiteral("FindBar")))
{
    // The editor is reparented into this widget's margin-free layout, so the bar sits flush under
    // the text.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(editor);
    layout->addWidget(m_bar);
    // A text has no object types, and the advanced search is find in files' job.
    m_bar->getTypeLabel()->hide();
    m_bar->getTypeCombo()->hide();
    m_bar->getAdvancedSearchButton()->hide();
    // The bar starts hidden and is shown only through showBar.
    m_bar->hide();
    // Focus given to the view goes on to the editor.
    setFocusProxy(editor);

    // Clearing the start makes the next find record a fresh one.
    connect(m_bar, &FindBar::startNewFind, this, [this] { m_startPosition = -1; });
    connect(m_bar, &FindBar::findNext, this, [this](const QString &phrase) { find(phrase, true); });
    connect(m_bar, &FindBar::findPrevious, this,
        [this](const QString &phrase) { find(phrase, false); });
    // The middle argument of the bar's replace signals is not used here.
    connect(m_bar, &FindBar::replaceNext, this,
        [this](const QString &phrase, const QString &, const QString &replacement) {
            replace(phrase, replacement, true);
        });
    connect(m_bar, &FindBar::replacePrevious, this,
        [this](const QString &phrase, const QString &, const QString &replacement) {
            replace(phrase, replacement, false);
        });
    connect(m_bar, &FindBar::replaceAll, this, &FindableTextView::replaceAll);
    // Closing the bar gives the text the keyboard back.
    connect(m_bar->getCloseButton(), &QAbstractButton::clicked, editor,
        [editor] { editor->setFocus(); });
}

void FindableTextView::showFind()
{
    showBar(FindBar::FindMode);
}

void FindableTextView::showFindReplace()
{
    showBar(FindBar::ReplaceMode);
}

void FindableTextView::findNext()
{
    m_bar->onFindNext();
}

void FindableTextView::findPrevious()
{
    m_bar->onFindPrevious();
}

void FindableTextView::showBar(int mode)
{
    const QTextCursor cursor = m_editor->textCursor();
    // A selection within one line becomes the phrase; a multi-line selection leaves the field as
    // it was.
    if (cursor.hasSelection() && !cursor.selectedText().contains(QChar::ParagraphSeparator))
        m_bar->getFindCombo()->setEditText(cursor.selectedText());
    // mode arrives as an int and is cast back to FindBar::Mode.
    m_bar->setMode(FindBar::Mode(mode));
    m_bar->show();
    m_bar->getFindCombo()->setFocus(Qt::ShortcutFocusReason);
    // Selecting the field's text lets typing replace the previous phrase at once.
    m_bar->getFindCombo()->lineEdit()->selectAll();
}

QTextCursor FindableTextView::findFrom(
    const QString &phrase, const QTextCursor &from, bool forward) const
{
    // Direction and case go into the flags for every match type; whole words apply only to literal
    // search.
    QTextDocument::FindFlags flags;
    if (!forward)
        flags |= QTextDocument::FindBackward;
    if (m_bar->isMatchCase())
        flags |= QTextDocument::FindCaseSensitively;
    QTextDocument *text = m_editor->document();
    const FindBar::MatchType type = m_bar->getMatchType();
    if (type == FindBar::Literal) {
        if (m_bar->isMatchWord())
            flags |= QTextDocument::FindWholeWords;
        return text->find(phrase, from, flags);
    }
    QString pattern = phrase;
    // A wildcard phrase is rewritten in place into a regular expression and then searched like
    // one.
    if (type == FindBar::Wildcard)
        FindBar::WildcardToRegex(pattern);
    // Case is also set on the pattern, because the regular-expression overload of find ignores
    // FindCaseSensitively.
    QRegularExpression expression(pattern,
        m_bar->isMatchCase() ? QRegularExpression::NoPatternOption
                             : QRegularExpression::CaseInsensitiveOption);
    // An invalid pattern, such as an unmatched "(", gives a null cursor, which callers treat as no
    // match.
    if (!expression.isValid())
        return QTextCursor();
    return text->find(expression, from, flags);
}

void FindableTextView::find(const QString &phrase, bool forward)
{
    if (phrase.isEmpty())
        return;
    QTextCursor current = m_editor->textCursor();
    if (!m_bar->hasStartingPoint()) {
        // Forward records the selection start and backward its end, so the match already selected
        // counts as the start. For example, with "cat" selected at 10–13, forward records 10, and
        // a later match at 10 ends the round.
        m_startPosition = forward ? current.selectionStart() : current.selectionEnd();
        m_bar->setHasStartingPoint();
    }
    QTextCursor found = findFrom(phrase, current, forward);
    bool wrapped = false;
    // With no match between the cursor and the edge, the search runs again from the document's
    // start (forward) or end (backward).
    if (found.isNull()) {
        QTextCursor edge(m_editor->document());
        edge.movePosition(forward ? QTextCursor::Start : QTextCursor::End);
        found = findFrom(phrase, edge, forward);
        wrapped = true;
    }
    // A null result after the wrap means there is no match anywhere in the text.
    if (found.isNull()) {
        m_bar->showTextNotFoundMsg();
        report(m_bar, "not-found");
        return;
    }
    m_editor->setTextCursor(found);
    // The start counts as passed once the bar has gone past the bottom (forward) or top (backward)
    // and the match is at or beyond the recorded start. This is checked before wrapped, so a wrap
    // that reaches the start shows the reach-start message instead of pass-bottom.
    const bool passedStart = forward
        ? m_bar->hasPassBottom() && found.selectionStart() >= m_startPosition
        : m_bar->hasPassTop() && found.selectionEnd() <= m_startPosition;
    if (passedStart) {
        m_bar->showReachStartMsg();
        report(m_bar, "start");
    } else if (wrapped) {
        if (forward)
            m_bar->showPassBottomMsg();
        else
            m_bar->showPassTopMsg();
        report(m_bar, forward ? "bottom" : "top");
    } else {
        report(m_bar, "found");
    }
}

bool FindableTextView::selectionMatches(const QString &phrase) const
{
    const QTextCursor selection = m_editor->textCursor();
    if (!selection.hasSelection())
        return false;
    QTextCursor from(m_editor->document());
    from.setPosition(selection.selectionStart());
    // Searching forward from the selection's start, the selection matches only if the first match
    // there has exactly the same bounds.
    const QTextCursor match = findFrom(phrase, from, true);
    return match.selectionStart() == selection.selectionStart()
        && match.selectionEnd() == selection.selectionEnd();
}

void FindableTextView::replace(const QString &phrase, const QString &replacement, bool forward)
{
    if (phrase.isEmpty())
        return;
    // Only a selection that is itself a match is replaced; otherwise the call just finds, so the
    // first Replace selects and the second one replaces.
    if (selectionMatches(phrase)) {
        QTextCursor selection = m_editor->textCursor();
        selection.insertText(replacement);
        if (!forward) {
            // After insertText the cursor sits at the replacement's end. Going backward, it is
            // moved to the replacement's start, so the backward search cannot land on the new
            // text: for example, "abc" at 20 becomes "xy" and the cursor goes from 22 to 20.
            selection.setPosition(selection.position() - replacement.size());
            m_editor->setTextCursor(selection);
        }
    }
    find(phrase, forward);
}

void FindableTextView::replaceAll(const QString &phrase, const QString &replacement)
{
    if (phrase.isEmpty())
        return;
    int count = 0;
    QTextCursor edit(m_editor->document());
    // One edit block around all the replacements, so a single undo restores them all.
    edit.beginEditBlock();
    // The first search starts at the document's start. Each later search starts from the end of
    // the text just inserted, so a replacement that contains the phrase is not matched again.
    QTextCursor found = findFrom(phrase, QTextCursor(m_editor->document()), true);
    while (!found.isNull()) {
        const bool empty = found.selectionStart() == found.selectionEnd();
        found.insertText(replacement);
        ++count;
        // An empty match, such as "x*" where there is no x, consumes no text. The cursor is
        // stepped one character on, or the next search would find the same empty spot forever.
        if (empty && !found.movePosition(QTextCursor::NextCharacter))
            break; // an empty match at the very end
        found = findFrom(phrase, found, true);
    }
    edit.endEditBlock();
    // count is the number of insertions, empty matches included.
    m_bar->showReplaceAllMsg(count);
    if (qEnvironmentVariableIsSet("TARN_DEMO_REPORT")) {
        std::printf("replaced=%d\n", count);
        std::fflush(stdout);
    }
}
