#ifndef GUI_TARN_FINDWIDGET_H
#define GUI_TARN_FINDWIDGET_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QToolButton;

namespace Gui {
namespace Tarn {

class FindWidgetImp;

/**
 * A small find bar for finding objects by name, for tool windows such as object
 * trees: a name field, an optional type field, Next, Previous, Select All and a
 * message. It replaces nothing and keeps no settings.
 *
 * The widget searches nothing itself: the host connects findNextTriggered(),
 * findPreviousTriggered() and selectAllTriggered(), and reports back with
 * onObjectNotFound() (the fields turn red) or onEndOfData().
 *
 * @code
 * auto *find = new Gui::Tarn::FindWidget(toolWindow);
 * connect(find, &Gui::Tarn::FindWidget::findNextTriggered, tree, [=](const QString &name) {
 *     if (!tree->selectNext(name, find->isMatchCase()))
 *         find->onObjectNotFound();
 * });
 * @endcode
 *
 * Escape anywhere inside the widget closes it; Escape elsewhere in the window is
 * left to the window.
 */
class GUI_TARN_EXPORT FindWidget : public QWidget
{
    Q_OBJECT

public:
    enum FindOptionShown {
        NoFindOptionsShown = 0,
        MatchCaseShown = 1,
        MatchWordShown = 2,
        RegularExpressionShown = 4,
        WildcardShown = 8,
        LiteralShown = 16,
        AllFindOptionsShown = 31,
    };
    Q_DECLARE_FLAGS(FindOptionsShown, FindOptionShown)
    Q_FLAG(FindOptionsShown)

    explicit FindWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~FindWidget() override;

    /** The options that the options dialog offers. */
    void setFindOptionsShown(FindOptionsShown shown);
    FindOptionsShown getFindOptionsShown() const;

    bool isMatchCase() const;
    void setMatchCase(bool matchCase);
    bool isMatchWord() const;
    void setMatchWord(bool matchWord);
    /** 1 wildcard, 2 literal, 0 regular expression (for anything else). */
    int getMatchType() const;
    void setMatchType(int matchType);

    /** The text of onObjectNotFound(), "Object not found" by default. */
    void setObjectNotFoundText(const QString &text);
    /** The text of onEndOfData(), "Reached end of data" by default. */
    void setEndOfDataText(const QString &text);

    QToolButton *getCloseButton() const;
    QLabel *getFindLabel() const;
    QComboBox *getFindCombo() const;
    QLabel *getTypeLabel() const;
    QComboBox *getTypeCombo() const;
    QToolButton *getOptionsButton() const;
    QToolButton *getNextButton() const;
    QToolButton *getPreviousButton() const;
    QToolButton *getSelectAllButton() const;
    QToolButton *getAdvancedSearchButton() const;
    QLabel *getMsgIconLabel() const;
    QLabel *getMsgTextLabel() const;

Q_SIGNALS:
    void findNextTriggered(QString name, QString type);
    void findPreviousTriggered(QString name, QString type);
    void selectAllTriggered(bool all, QString name, QString type);

public Q_SLOTS:
    void onFindNext();
    void onFindPrevious();
    void onSelectAll(bool all);
    /** Clears the message and gives the fields their colours back. */
    void onResetComboAndMsgLabel();
    void onObjectNotFound();
    void onEndOfData();
    void setIconSize(QSize size);
    /** Finds in the last direction. */
    void onFind();
    void onFindOptions();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<FindWidgetImp> const d;
};

} // namespace Tarn
} // namespace Gui

Q_DECLARE_OPERATORS_FOR_FLAGS(Gui::Tarn::FindWidget::FindOptionsShown)

#endif
