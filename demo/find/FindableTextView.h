#ifndef TARN_DEMO_FINDABLETEXTVIEW_H
#define TARN_DEMO_FINDABLETEXTVIEW_H

#include <QtWidgets/QWidget>

class QPlainTextEdit;
class QTextCursor;

namespace Gui {
namespace Tarn {
class FindBar;
}
} // namespace Gui

/**
 * A text editor with the library's find bar below it. It answers the bar's
 * requests on the editor's text: finds with wrap-around messages, replaces one
 * phrase at a time or all at once, and reports what happened back to the bar.
 * The text documents bind Find (Ctrl+F), Find and Replace (Ctrl+H), Find Next (F3)
 * and Find Previous (Shift+F3) to its slots.
 */
class FindableTextView : public QWidget
{
    Q_OBJECT

public:
    FindableTextView(QPlainTextEdit *editor, QWidget *parent);

    Gui::Tarn::FindBar *findBar() const { return m_bar; }

public Q_SLOTS:
    void showFind();
    void showFindReplace();
    void findNext();
    void findPrevious();

private:
    void showBar(int mode);
    void find(const QString &phrase, bool forward);
    void replace(const QString &phrase, const QString &replacement, bool forward);
    void replaceAll(const QString &phrase, const QString &replacement);
    QTextCursor findFrom(const QString &phrase, const QTextCursor &from, bool forward) const;
    bool selectionMatches(const QString &phrase) const;

    QPlainTextEdit *m_editor;
    Gui::Tarn::FindBar *m_bar;
    int m_startPosition = -1;
};

#endif
