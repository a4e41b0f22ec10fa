#ifndef GUI_TARN_FINDBAR_H
#define GUI_TARN_FINDBAR_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QFrame>

#include <memory>

class QComboBox;
class QLabel;
class QToolButton;

namespace Gui {
namespace Tarn {

class FindBarImp;

/**
 * The slim find and replace bar that an editor shows above or below its text.
 *
 * The bar searches nothing itself. It collects the phrase, an optional type, the
 * replacement and the match options, emits them as signals, and shows what the
 * editor reports back: not found (the fields turn red), wrapped at the bottom or
 * top, back at the start of the search, or the number of replacements.
 *
 * With a settings group the bar keeps its histories and options in the
 * application's settings. The group "FindBar" shares the phrase history and the
 * options with find in files.
 *
 * @code
 * auto *bar = new Gui::Tarn::FindBar(this, {}, QStringLiteral("FindBar"));
 * connect(bar, &Gui::Tarn::FindBar::startNewFind, editor, &Editor::forgetStartingPoint);
 * connect(bar, &Gui::Tarn::FindBar::findNext, editor, [=](const QString &phrase) {
 *     if (!editor->find(phrase, bar->isMatchCase()))
 *         bar->showTextNotFoundMsg();
 * });
 * @endcode
 *
 * Enter in the find field repeats the last direction, Enter in the replace field
 * the last replace direction, and Escape closes the bar.
 */
class GUI_TARN_EXPORT FindBar : public QFrame
{
    Q_OBJECT

public:
    enum Feature {
        None = 0,
        HasMatchCase = 1,
        HasMatchWord = 2,
        HasRegExp = 4,
        HasWildcard = 8,
        HasLiteral = 16,
        HasInSelection = 32,
        AllFeatures = 63,
        DefaultFindFeatures = HasMatchCase | HasMatchWord | HasRegExp | HasLiteral,
        DefaultReplaceFeature = DefaultFindFeatures,
    };
    Q_DECLARE_FLAGS(Features, Feature)
    Q_FLAG(Features)

    /** The values that find in files stores too. */
    enum MatchType { RegExp = 0, Wildcard = 1, Literal = 2 };
    Q_ENUM(MatchType)

    enum FindIn { Selection = 0, CurrentFile = 1 };
    Q_ENUM(FindIn)

    enum Mode {
        FindMode = 0, ///< find only, one row
        ReplaceMode = 1, ///< find and replace, two rows
        FindTwoLineMode = 2, ///< find only, two rows for narrow places
    };
    Q_ENUM(Mode)

    /** Keeps nothing in the settings when @p settingsGroup is empty. */
    explicit FindBar(QWidget *parent = nullptr, Qt::WindowFlags flags = {},
        const QString &settingsGroup = QString());
    /** Adds the bar's own phrase and replacement to the stored histories. */
    ~FindBar() override;

    bool isMatchCase() const;
    void setMatchCase(bool matchCase);
    bool isMatchWord() const;
    void setMatchWord(bool matchWord);
    /** The match type to search with: Literal when the stored type is not offered. */
    MatchType getMatchType() const;
    void setMatchType(MatchType matchType);
    /** Where to search: CurrentFile unless searching the selection is offered. */
    FindIn getFindIn() const;
    void setFindIn(FindIn findIn);
    /** Whether the replace features offer the selection and it is chosen. */
    bool isReplaceInSelection() const;

    /** The options offered in the find modes. */
    Features getFeatures() const;
    void setFeatures(Features features);
    /** The options offered in the find and replace mode. */
    Features getReplaceFeatures() const;
    void setReplaceFeatures(Features features);

    Mode getMode() const;
    /** Lays the bar out for @p mode; does nothing when the mode is unchanged unless @p force. */
    void setMode(Mode mode, bool force = false);
    /** Whether the mode button offers find and replace. */
    bool hasReplaceFeature() const;
    /** Without the replace feature the bar stays in FindMode. */
    void setReplaceFeature(bool replaceFeature);

    // Wrap-around state of the current search, kept for the host.
    bool hasStartingPoint() const;
    void setHasStartingPoint();
    bool hasPassTop() const;
    bool hasPassBottom() const;

    void setTextNofFoundMsg(const QString &message);
    void setPassBottomMsg(const QString &message);
    void setPassTopMsg(const QString &message);
    void setReachStartMsg(const QString &message);
    /** "%1" in @p message stands for the number of replacements. */
    void setReplaceAllMsg(const QString &message);

    /** Shows "Phrase not found" and turns the fields red; nothing when the find field is empty. */
    void showTextNotFoundMsg();
    /** A forward search went on from the top; sets the passed-bottom flag. */
    void showPassBottomMsg();
    /** A backward search went on from the bottom; sets the passed-top flag. */
    void showPassTopMsg();
    void showReachStartMsg();
    void showReplaceAllMsg(int count);

    /** Loads the histories and options from the settings group. */
    void readSettings();
    /** Pushes the current texts onto the histories and stores them and the options. */
    void writeSettings();

    /**
     * Turns a wildcard into a regular expression in place: "*" becomes ".*", "?"
     * becomes ".", and every other character stays as it is (a "." keeps its
     * regular-expression meaning). The result is not anchored.
     */
    static void WildcardToRegex(QString &pattern);

    QToolButton *getCloseButton() const;
    QLabel *getFindLabel() const;
    QComboBox *getFindCombo() const;
    QLabel *getTypeLabel() const;
    QComboBox *getTypeCombo() const;
    QToolButton *getOptionsButton() const;
    QToolButton *getNextButton() const;
    QToolButton *getPreviousButton() const;
    QToolButton *getMarkAllButton() const;
    QToolButton *getSelectAllButton() const;
    QToolButton *getAdvancedSearchButton() const;
    QLabel *getMsgIconLabel() const;
    QLabel *getMsgTextLabel() const;
    QToolButton *getModeButton() const;
    QLabel *getReplaceLabel() const;
    QComboBox *getReplaceCombo() const;
    QToolButton *getReplaceNextButton() const;
    QToolButton *getReplacePreviousButton() const;
    QToolButton *getReplaceAllButton() const;

Q_SIGNALS:
    void findNext(QString name, QString type);
    void findPrevious(QString name, QString type);
    void markAll(bool all, QString name, QString type);
    void selectAll(bool all, QString name, QString type);
    void replaceNext(QString name, QString type, QString replace);
    void replacePrevious(QString name, QString type, QString replace);
    void replaceAll(QString name, QString type, QString replace);
    /** The phrase changed or the bar was shown: the editor forgets its starting point. */
    void startNewFind();

public Q_SLOTS:
    void clearMsg();
    /** Finds in the last direction. */
    void onFind();
    void onFindNext();
    void onFindPrevious();
    void onMarkAll(bool all);
    void onSelectAll(bool all);
    void onReplaceNext();
    void onReplacePrevious();
    void onReplaceAll();
    void setIconSize(QSize size);
    void emitStartNewFind();
    /** Replaces in the last direction. */
    void onReplace();
    void onFindOptions();
    void onFindOnlyMode();
    void onFindReplaceMode();
    void onModeButtonClicked();
    /** Clicks the button of the last find direction. */
    void onFindAgain();
    /** Clicks the button of the last replace direction. */
    void onReplaceAgain();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<FindBarImp> const d;
};

} // namespace Tarn
} // namespace Gui

Q_DECLARE_OPERATORS_FOR_FLAGS(Gui::Tarn::FindBar::Features)

#endif
